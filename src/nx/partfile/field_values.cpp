// The look-ups in a record's decoded fields. A record has a handful of fields, so they are searched in turn.
#include "nx/partfile/field_values.h"

#include <utility>

#include "nx/partfile/packed_coding.h"

namespace ostrel {

// A reference stored in one byte is relative and is resolved by AbsoluteUgRef against the holding
// object. Any other size gives the number back as stored. An index past the integers throws from
// at(), while a missing size counts as four and so as absolute.
std::int32_t UgFieldValue::Ref(std::size_t index, std::int32_t object_index) const {
  const std::int32_t stored = ints.at(index);
  return StoredSize(index) == 1 ? AbsoluteUgRef(stored, object_index) : stored;
}

const UgFieldValue* FindUgField(const UgFieldValueList& fields, UgFieldKey key, UgFieldKind kind) {
  // Going backwards lets a later entry win over an earlier one of the same key, and an entry
  // without values never hides a filled one. The pointer given back lasts only until the list
  // grows or is destroyed.
  for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
    if (field->key == key && field->kind == kind && field->count() != 0) return &*field;
  }
  return nullptr;
}

std::span<const std::int32_t> GetUgFieldInts(const UgFieldValueList& fields, UgFieldKey key) {
  const UgFieldValue* field = FindUgField(fields, key, UgFieldKind::Ints);
  return field ? field->ints : std::span<const std::int32_t>();
}

std::span<const double> GetUgFieldDoubles(const UgFieldValueList& fields, UgFieldKey key) {
  const UgFieldValue* field = FindUgField(fields, key, UgFieldKind::Doubles);
  return field ? field->doubles : std::span<const double>();
}

std::size_t GetUgFieldIntCount(const UgFieldValueList& fields, UgFieldKey key) {
  return GetUgFieldInts(fields, key).size();
}

std::vector<std::int32_t> GetUgFieldRefs(const UgFieldValueList& fields, UgFieldKey key, std::int32_t object_index) {
  const UgFieldValue* field = FindUgField(fields, key, UgFieldKind::Ints);
  // A missing field makes the list empty, so the loop below never touches the null pointer.
  std::vector<std::int32_t> refs(field ? field->ints.size() : 0);
  for (std::size_t i = 0; i < refs.size(); ++i) refs[i] = field->Ref(i, object_index);
  return refs;
}

std::vector<std::string> GetUgFieldStrings(const UgFieldValueList& fields, UgFieldKey key) {
  const UgFieldValue* field = FindUgField(fields, key, UgFieldKind::Strings);
  if (!field) return {};
  std::vector<std::string> texts;
  texts.reserve(field->strings.size());
  for (const std::optional<std::string>& text : field->strings) {
    // A stored empty text must stay distinct from an unset one: "" becomes " ", while an unset one
    // becomes "".
    texts.push_back(text && text->empty() ? " " : text.value_or(""));
  }
  return texts;
}

std::string GetUgFieldString(const UgFieldValueList& fields, UgFieldKey key) {
  std::vector<std::string> texts = GetUgFieldStrings(fields, key);
  // Two or more texts give an empty result, not the first of them.
  return texts.size() == 1 ? std::move(texts.front()) : std::string();
}

}  // namespace ostrel
