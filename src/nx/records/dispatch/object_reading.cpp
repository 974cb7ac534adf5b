/*
 * Copies decoded field values of one record into members chosen by the caller, so that a default
 * or the result of an earlier step stays where the record holds nothing usable.
 */
#include "nx/records/dispatch/object_reading.h"

#include <utility>

namespace ostrel {

void ObjectReading::TakeFirstRef(UgFieldKey key, int32_t& target) const {
  if (const UgFieldValue* field = FindUgField(head.fields, key, UgFieldKind::Ints)) target = field->Ref(0, object());
}

void ObjectReading::TakeOnlyRef(UgFieldKey key, int32_t& target) const {
  const UgFieldValue* field = FindUgField(head.fields, key, UgFieldKind::Ints);
  if (field && field->count() == 1) target = field->Ref(0, object());
}

void ObjectReading::TakeRefs(UgFieldKey key, std::vector<int32_t>& target) const {
  if (!Ints(key).empty()) target = Refs(key);
}

void ObjectReading::TakeDoubles(UgFieldKey key, std::vector<double>& target, size_t at_least) const {
  const std::span<const double> values = Doubles(key);
  if (values.size() >= at_least) target.assign(values.begin(), values.end());
}

void ObjectReading::TakeStrings(UgFieldKey key, std::vector<std::string>& target) const {
  // Presence alone decides here; the number of texts is not looked at.
  if (FindUgField(head.fields, key, UgFieldKind::Strings)) target = GetUgFieldStrings(head.fields, key);
}

// Needs the record head and `entityKind` to be set already. The lead values are moved out, so
// later steps must look for them in `spareList5`, not in `display`.
void ObjectReading::DecodeDisplayHeader() {
  display = DecodeUgDisplayHeader(part, in, head.header_ids, record.entityKind);
  record.statusFlag = display.view_dependent;
  record.spareList5 = std::move(display.lead_values);
}

}  // namespace ostrel
