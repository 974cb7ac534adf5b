// From the entity records of an annotation to the toolkit's objects.
#pragma once

#include <cstdint>
#include <optional>

#include "records/annotations.h"
#include "toolkit/annotation/zel_fdt.h"
#include "toolkit/annotation/zel_symbol.h"

namespace ostrel {

// The identity when there is no placement.
Zel_AxisSystem MakeAxisSystemFromPlacement(const std::optional<st_transformation>& placement);

// The symbol gets copies of the record's geometry, all under the record's header. With GDT_TO_SYMBOL set, the
// characters of the symbol fonts are taken out of the record's texts and drawn as curves.
Zel_SmartPtr<Zel_Symbol> MakeZelSymbolFromRecord(st_symbol& record, bool with_leaders = true);
void AddLeadersToZelSymbol(const st_symbol& record, Zel_Symbol& symbol);

// Places the symbol. The container and the symbol share one new dictionary, with the replica's colour and layer.
Zel_SmartPtr<Zel_Fdt> PlaceSymbolRecord(st_symbol& record, const st_drawing_replica& replica);

// The replica of an object as a placed symbol; null when there is none, or it holds no symbol or dimension. A replica
// without a name is named for the object's index.
Zel_SmartPtr<Zel_Fdt> ConvertUgDatumToFdt(int32_t object, Ref<st_drawing_replica> replica);

}  // namespace ostrel
