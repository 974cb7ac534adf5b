// What the steps of one read share.

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "nx/partfile/display_header.h"
#include "nx/partfile/field_values.h"
#include "nx/partfile/part_context.h"
#include "nx/partfile/record_fields.h"
#include "nx/records/object_record.h"
#include "nx/records/tables/object_table.h"

namespace ostrel {

struct ObjectReading {
  UgPartContext& part;
  UgObjectEntry& entry;
  UgObjectRecord& record;
  RecordCursor in;
  UgRecordHead head;
  UgDisplayHeader display;
  bool has_label_arrowheads = false;  // the label settings have set them, and the frame settings must not

  int32_t object() const { return in.object_index(); }

  std::span<const int32_t> Ints(UgFieldKey key) const { return GetUgFieldInts(head.fields, key); }
  std::span<const double> Doubles(UgFieldKey key) const { return GetUgFieldDoubles(head.fields, key); }
  std::vector<int32_t> Refs(UgFieldKey key) const { return GetUgFieldRefs(head.fields, key, object()); }

  // Each of these changes its target only when the field is there and holds enough values.
  void TakeFirstRef(UgFieldKey key, int32_t& target) const;
  void TakeOnlyRef(UgFieldKey key, int32_t& target) const;  // and no more than one
  void TakeRefs(UgFieldKey key, std::vector<int32_t>& target) const;
  void TakeDoubles(UgFieldKey key, std::vector<double>& target, size_t at_least = 1) const;
  void TakeStrings(UgFieldKey key, std::vector<std::string>& target) const;

  void DecodeDisplayHeader();
};

}  // namespace ostrel
