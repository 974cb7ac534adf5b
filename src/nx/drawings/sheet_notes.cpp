/*
 * Converts a note in one of three ways. In the first view, a note that faces the reader is placed
 * directly, and one that faces away is laid out in its own plane and wrapped in a replica that
 * carries its matrix. In a later view the note is laid out at scale 1 and then transformed into
 * the view. The layout mode and the scale are passed through the shared part context, and hold
 * only during the conversion.
 */
#include "nx/drawings/sheet_notes.h"

#include <string>

#include "nx/annotations/symbols/notes_and_dimensions.h"
#include "nx/partfile/part_context.h"
#include "nx/records/geometry/entity_builders.h"
#include "nx/records/object_counts.h"
#include "nx/records/read_object.h"
#include "nx/records/views/view_clipping.h"
#include "nx/records/views/view_transforms.h"
#include "records/transform/transform.h"
#include "records/vector_algebra.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// The values of the part context's `annotation_mode`.
constexpr int32_t kPlacedOnSheet = 0;
constexpr int32_t kLeftInOwnPlane = 2;

Ref<st_record> ConvertNote(int32_t note, int32_t annotation_mode) {
  const ScopedValue mode(CurrentPart().annotation_mode, annotation_mode);
  Ref<st_record> entity = ConvertSheetNote(note);
  // A symbol keeps the note's index as its id, but a composite text keeps it as digits in its
  // name: note 412 becomes "412".
  if (As<st_symbol>(entity) != nullptr) entity->header.id = note;
  if (As<st_composite_text>(entity) != nullptr) entity->header.name = std::to_string(note);
  return entity;
}

Ref<st_record> ConvertReversedNote(int32_t note, const UgMatrix& matrix) {
  const Ref<st_record> entity = ConvertNote(note, kLeftInOwnPlane);
  if (!entity) return nullptr;
  if (As<st_composite_text>(entity) != nullptr) entity->header.info = st_new_header_info();
  CountUgObjectType(ObjectKind::ANN_SYMBOL_anchor);
  return st_new_drawing_replica(entity, MakeUgViewTransform(matrix));
}

// The view's scale is applied to the finished note.
Ref<st_record> ConvertUnscaledNote(int32_t note) {
  // The view transform applied later contains the scale, so converting with it would count it
  // twice: at 0.5, a height of 10 would end as 2.5 and not 5.
  const ScopedValue scale(CurrentPart().sheet->view_transform.value().scale, 1.0);
  return ConvertNote(note, kLeftInOwnPlane);
}

Ref<st_record> ConvertNoteOfLaterView(int32_t note, const UgMatrix& matrix) {
  Ref<st_record> entity = ConvertUnscaledNote(note);
  if (!entity) return nullptr;
  st_transformation into_view = PlacementToMatrices(MakeUgViewTransform(matrix));
  // The note's own matrix acts first and the view transform second. The scale override has ended
  // by now, so the view's real scale is used.
  st_compose_transformation(CurrentPart().sheet->view_transform.value(), into_view);
  st_transform_entity(into_view, *entity);
  st_composite_text* text = As<st_composite_text>(entity);
  // Only a composite text is tested against the view; a symbol is kept wherever it lies.
  return text == nullptr || IsCompositeTextInView(text) ? entity : nullptr;
}

}  // namespace

Ref<st_record> ConvertNoteInView(int32_t note, bool is_first_view) {
  const UgMatrix& matrix = GetUgViewMatrix(ReadUgObject(note).viewId);
  if (!is_first_view) return ConvertNoteOfLaterView(note, matrix);
  return IsUgViewMatrixReversed(matrix) ? ConvertReversedNote(note, matrix) : ConvertNote(note, kPlacedOnSheet);
}

bool IsUgViewMatrixReversed(const UgMatrix& matrix) {
  // A plane that is seen nearly edge-on does not count.
  constexpr double kFacingAway = -0.1;
  // With this limit, a z of -0.05 still counts as seen from the front, and -0.2 as seen from
  // behind.
  return UgMatrixRow(matrix, 2).z < kFacingAway;
}

}  // namespace ostrel
