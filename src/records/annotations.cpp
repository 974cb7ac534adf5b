// The annotation constructors that take arguments.

#include "records/annotations.h"

#include <utility>

namespace ostrel {

// Builds annotation records that start out with a part already in place, a plain dimension inside
// an associative one or an annotation inside a replica, and looks up the position of a text by its
// index.
Ref<st_associative_dimension> st_new_associative_dimension(TypeCode type) {
  // The associative kinds are numbered in the order of the plain ones.
  constexpr int kCodeOffset = ZEL_TYPE_ASSOCIATIVE_ANGULAR_DIMENSION - ZEL_TYPE_ANGULAR_DIMENSION;
  Ref<st_associative_dimension> record = MakeRecord<st_associative_dimension>(type);
  record->dimension = st_new_dimension(static_cast<TypeCode>(type - kCodeOffset));
  return record;
}

Ref<st_drawing_replica> st_new_drawing_replica(Ref<st_record> annotation,
                                               const std::optional<st_transformation>& transformation) {
  Ref<st_drawing_replica> replica = MakeSelect<st_drawing_replica>(std::move(annotation));
  replica->transformation = transformation;
  return replica;
}

Zel_Point3D* GetItemLeafWord(const st_composite_text& text, std::size_t index) {
  if (index >= text.collected_text.size() || !text.collected_text[index]) return nullptr;
  // Points into the occurrence itself, so writing through it moves the text. The pointer is good
  // only as long as that occurrence lives.
  return &text.collected_text[index]->position();
}

}  // namespace ostrel
