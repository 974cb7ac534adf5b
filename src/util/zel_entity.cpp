// The part that all toolkit entities have in common, and its stored form.
#include "util/zel_entity.h"

#include "util/zel_stream.h"

namespace ostrel {

// Numbers the entities, and stores and copies the part they share; a stored entity is a marker,
// its number, a flag and, if the flag is set, its dictionary.
std::uint32_t Zel_Entity::NextObjectNumber() {
  static std::uint32_t last = 1;
  return ++last;
}

int Zel_Entity::GetStreamSize() const {
  return Zel_Object::GetStreamSize() + 20 + (info_ ? info_->GetStreamSize() : 0);
}

int Zel_Entity::Serialize(Zel_Stream& stream) {
  std::uint32_t marker = 0xEEEEEEEE;
  bool has_attributes = stream.IsWriting() && info_;
  stream.Transfer(marker);
  stream.Transfer(object_number_);
  stream.Transfer(has_attributes);
  if (!has_attributes) return stream.Status();
  // Zel_Info::Serialize adds to what is there, so reading starts from a new dictionary.
  if (stream.IsReading()) info_ = Zel_Info::Create();
  return info_->Serialize(stream);
}

Zel_Info& Zel_Entity::Attributes() {
  if (!info_) info_ = Zel_Info::Create();
  return *info_;
}

void Zel_Entity::CopyBody(const Zel_Entity& other) {
  // If the other has no dictionary, this entity keeps its own.
  Zel_Info::DeepCopy(other.info_, info_);
  carried_value_ = other.carried_value_;
}

}  // namespace ostrel
