// The FDT record into which one tolerance instance or datum is converted, and the ids that tie it to the model.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/annotations.h"
#include "records/drawing.h"

namespace ostrel {

struct UgObjectRecord;

// The record has one entry, the replica, which holds the symbol.
struct ToleranceFdt {
  Ref<st_fdt> record;
  Ref<st_drawing_replica> replica;
  Ref<st_symbol> symbol;
};

using ToleranceFdtList = std::vector<ToleranceFdt>;

// With an empty symbol in the colour and on the layer of the object.
ToleranceFdt NewToleranceFdt(const UgObjectRecord& object);

// A text of the part as the name of a record.
std::wstring WideName(std::string_view text);

// The feature that an instance annotates.
int32_t OwnerOfInstance(const UgObjectRecord& instance);

// The members of the set that a feature names: the faces that it is made of.
std::vector<int32_t> CollectInstanceDatumIds(const UgObjectRecord& feature);
// The same, followed by what the feature that it belongs to adds.
std::vector<int32_t> CollectTolFeatureDatumIds(const UgObjectRecord& feature);

// Gives the target those of the source's reference sets that it does not have yet.
void MergeUgIdLists(st_record& target, const st_record& source);

void CopySymbolColourToReplicas(const ToleranceFdtList& fdts);

}  // namespace ostrel
