// The attribute dictionary and its stored form.
#include "util/zel_info.h"

#include "util/zel_stream.h"

namespace ostrel {
namespace {

// Keeps typed values under text keys and moves them to and from a stream. The same Serialize
// methods write and read: a value is its kind number and then its payload, a dictionary is a count
// and then its entries. The named getters fetch a value by key and then read it through ValueOr,
// which gives a fallback and status -1 when the payload is of another kind. The colour entry is
// stored differently, with key words in place of its number.
template <typename T>
T ValueOr(const Zel_InfoValue::Payload& payload, T other_kind, Zel_ErrorStatus& status) {
  const T* value = std::get_if<T>(&payload);
  status = value ? Zel_ErrorStatus::kOk : Zel_ErrorStatus::kFailed;
  return value ? *value : other_kind;
}

// The payload's value when writing, a new one to read into when reading.
template <typename T>
T& Field(const Zel_Stream& stream, Zel_InfoValue::Payload& payload) {
  // When writing, the kind comes from the payload itself, so std::get finds the type it asks for.
  // When reading, emplace discards the former value.
  return stream.IsWriting() ? std::get<T>(payload) : payload.emplace<T>();
}

void SerializeKey(Zel_Stream& stream, Zel_Key& key) {
  for (std::int32_t& word : key.words) stream.Transfer(word);
}

Zel_Key KeyOrZeros(const std::optional<Zel_Key>& key) { return key.value_or(Zel_Key(0, 0, 0, 0)); }

}  // namespace

Zel_InfoValue Zel_InfoValue::Of(Payload payload) {
  Zel_InfoValue value;
  value.payload_ = std::move(payload);
  return value;
}

int Zel_InfoValue::GetInt(Zel_ErrorStatus& status) const { return ValueOr(payload_, 0, status); }

double Zel_InfoValue::GetDouble(Zel_ErrorStatus& status) const { return ValueOr(payload_, 0.0, status); }

Zel_String Zel_InfoValue::GetString(Zel_ErrorStatus& status) const {
  return ValueOr(payload_, Zel_String(L""), status);
}

int Zel_InfoValue::Serialize(Zel_Stream& stream) {
  auto kind = static_cast<std::int32_t>(GetKind());
  stream.Transfer(kind);
  // After a failure the kind may not have been read, so the payload is left alone.
  if (stream.failed()) return stream.Status();
  switch (static_cast<Kind>(kind)) {
    case Kind::Int:
      stream.Transfer(Field<int>(stream, payload_));
      break;
    case Kind::Byte:
      stream.Transfer(Field<std::uint8_t>(stream, payload_));
      break;
    case Kind::Double:
      stream.Transfer(Field<double>(stream, payload_));
      break;
    case Kind::String:
      SerializeString(stream, Field<Zel_String>(stream, payload_));
      break;
    case Kind::Key:
      SerializeKey(stream, Field<Zel_Key>(stream, payload_));
      break;
    default:
      // For these kinds only the number is written, so the reader must not look for a payload
      // after it.
      if (stream.IsReading()) payload_ = std::monostate();
  }
  return stream.Status();
}

void Zel_Info::DeepCopy(const Zel_SmartPtr<Zel_Info>& source, Zel_SmartPtr<Zel_Info>& destination) {
  if (source) destination = source->Clone();
}

int Zel_Info::Serialize(Zel_Stream& stream) {
  constexpr std::size_t kSmallestEntry = 6;  // an empty key and a kind
  const std::size_t count = stream.TransferCount(entries_.size(), kSmallestEntry);
  if (stream.IsWriting()) {
    for (auto& [stored_key, value] : entries_) {
      // The map's keys are const, while SerializeEntry needs a key it could also read into, hence
      // the copy.
      Zel_String key = stored_key;
      SerializeEntry(stream, key, value);
    }
    return stream.Status();
  }
  for (std::size_t i = 0; i < count && !stream.failed(); ++i) {
    Zel_String key;
    Zel_InfoValue value;
    SerializeEntry(stream, key, value);
    // An entry that fails halfway is dropped, but those read before it stay. A key that is already
    // present gets the stored value.
    if (!stream.failed()) SetAttribute(key, value);
  }
  return stream.Status();
}

void Zel_Info::SerializeEntry(Zel_Stream& stream, Zel_String& key, Zel_InfoValue& value) {
  // The key must go first, since its text decides the form of what follows.
  SerializeString(stream, key, true);
  if (key != kColourKey) {
    value.Serialize(stream);
    return;
  }
  // When reading, `value` is still empty, so this colour is a mere placeholder that SerializeKey
  // fills from the stream.
  Zel_Key colour = KeyOrZeros(LookupKeyWords(value.GetInt()));
  SerializeKey(stream, colour);
  if (stream.IsReading() && !stream.failed()) value = LookupKeyNumber(colour);
}

Zel_ErrorStatus Zel_Info::GetAttribute(const Zel_String& key, Zel_InfoValue& value) const {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return Status::kFailed;
  value = entry->second;
  return Status::kOk;
}

std::unique_ptr<Zel_Info::Iterator> Zel_Info::Begin() const {
  return MakeIterator<Zel_String, Zel_InfoValue>(entries_.begin());
}

std::unique_ptr<Zel_Info::Iterator> Zel_Info::End() const {
  return MakeIterator<Zel_String, Zel_InfoValue>(entries_.end());
}

std::unique_ptr<Zel_Info::Iterator> Zel_Info::Find(const Zel_String& key) const {
  return MakeIterator<Zel_String, Zel_InfoValue>(entries_.find(key));
}

int Zel_Info::GetInt(const Zel_String& key, int missing, Status& status) const {
  Zel_InfoValue value;
  status = GetAttribute(key, value);
  // The second status replaces the first, so a text stored under "Zel_Id" gives 0 with -1, while a
  // missing key gives the default -1.
  return status.IsError() ? missing : value.GetInt(status);
}

Zel_String Zel_Info::GetName(Status& status) const {
  Zel_InfoValue value;
  // The status can be ignored here: a missing name leaves `value` empty, and GetString then
  // reports -1 itself.
  GetAttribute(L"Zel_Name", value);
  return value.GetString(status);
}

Zel_Key Zel_Info::GetColorKey(Status& status) const {
  const int number = GetColorId(status);
  if (status.IsError()) return {};
  const std::optional<Zel_Key> key = LookupKeyWords(number);
  // The number was found, so the status is 0 up to here and the failed lookup has to set it.
  if (!key) status.SetError();
  return KeyOrZeros(key);
}

}  // namespace ostrel
