/*
 * Builds the linked set of record, replica and symbol that a tolerance conversion fills, and
 * gathers the ids of the faces it refers to. The three are joined when they are made, so later
 * steps can fill the symbol through its own reference.
 */
#include "nx/annotations/pmi/tolerance_fdt.h"

#include <unordered_set>

#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/records/object_counts.h"
#include "nx/records/read_object.h"
#include "util/zel_string.h"

namespace ostrel {
namespace {

void AppendNewIds(const std::vector<int32_t>& ids, std::vector<int32_t>& list) {
  // Seeded with the list and extended on the way, so repeats within `ids` are dropped too: 1, 2
  // with 2, 3, 3 added becomes 1, 2, 3.
  std::unordered_set<int32_t> known(list.begin(), list.end());
  for (const int32_t id : ids) {
    if (known.insert(id).second) list.push_back(id);
  }
}

}  // namespace

ToleranceFdt NewToleranceFdt(const UgObjectRecord& object) {
  ToleranceFdt fdt{.record = st_new_fdt(), .symbol = st_new_symbol()};
  fdt.replica = st_new_drawing_replica(fdt.symbol);
  fdt.record->entries.push_back(st_new_tagged_select(fdt.replica));
  SetEntityColourAndLayer(object.colour, object.layer, *fdt.symbol);
  CountUgObjectType(ObjectKind::ANN_SYMBOL_anchor);
  return fdt;
}

std::wstring WideName(std::string_view text) { return std::wstring(Zel_String(text).wide()); }

int32_t OwnerOfInstance(const UgObjectRecord& instance) {
  // A `labelValue3` of zero means that it is not set, and `labelValue1` takes its place.
  return instance.labelValue3 != 0 ? instance.labelValue3 : instance.labelValue1;
}

std::vector<int32_t> CollectInstanceDatumIds(const UgObjectRecord& feature) {
  return ReadUgObject(feature.spareValue2).textList1;
}

std::vector<int32_t> CollectTolFeatureDatumIds(const UgObjectRecord& feature) {
  std::vector<int32_t> ids = CollectInstanceDatumIds(feature);
  // The feature's own ids stay in front, and those of `targetRef` are added where they are new.
  if (feature.targetRef != 0) AppendNewIds(CollectInstanceDatumIds(ReadUgObject(feature.targetRef)), ids);
  return ids;
}

void MergeUgIdLists(st_record& target, const st_record& source) {
  // Leaving early keeps GetOrCreate from giving the target an empty list of values.
  if (!source.header.values || source.header.values->integers.empty()) return;
  AppendNewIds(source.header.values->integers, target.header.values.GetOrCreate().integers);
}

void CopySymbolColourToReplicas(const ToleranceFdtList& fdts) {
  // Run this after the symbols are finished, since a conversion may still change their colour and
  // layer.
  for (const ToleranceFdt& fdt : fdts) CopyEntityColourAndLayer(*fdt.replica, *fdt.symbol);
}

}  // namespace ostrel
