// The reader session's registry of converted kernel entities: how many of each class, and the records made from some.
// Without a session nothing is registered or found.
#pragma once

#include <cstddef>
#include <optional>

#include "kernel/pk/types.h"
#include "records/record.h"

namespace ostrel {

// Counts the entity and gives its class. A record, where one is given, is kept in place of any earlier one.
PK_CLASS_t RegisterKernelEntity(PK_ENTITY_t tag, Ref<st_record> record = nullptr);

Ref<st_record> FindConvertedRecord(PK_ENTITY_t tag);
// In the order in which the tags were first kept.
std::optional<std::size_t> FindConvertedIndex(PK_ENTITY_t tag);

// Records are shared only when READ_TOPO asks for topology.
bool IsKernelEntityConverted(PK_ENTITY_t tag);

// The counts stay.
void ForgetConvertedRecords();

// Lists the counts in the read report, when there are any.
void WriteXmtEntityInventory();
inline void ReportUgKernelEntities() { WriteXmtEntityInventory(); }

}  // namespace ostrel
