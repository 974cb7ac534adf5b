/*
 * Builds the toolkit's symbols and placed containers from entity records. ConvertUgDatumToFdt
 * prepares a replica and its symbol record, PlaceSymbolRecord sets the symbol in the replica's
 * axes, and MakeZelSymbolFromRecord fills it with geometry, leaders and texts. The record's header
 * is copied onto each piece of geometry, so names and other header values have to be final before
 * the symbol is made.
 */
#include "nx/annotations/pmi/toolkit_symbols.h"

#include <string>
#include <utility>

#include "nx/annotations/pmi/fdt_attributes.h"
#include "nx/records/geometry/entity_builders.h"
#include "records/annotation/dimension_to_symbol.h"
#include "records/annotation/symbol_glyphs.h"
#include "records/entity.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/transform/transform.h"
#include "runtime/config.h"
#include "util/number_text.h"

namespace ostrel {
namespace {

void AddGeometry(const st_symbol& record, Zel_Symbol& symbol) {
  for (const Ref<st_tagged_select>& element : record.elements) {
    if (!element) continue;
    // The header is overwritten below, so this works on a copy and the record's own element keeps
    // its header.
    Ref<st_tagged_select> copy = CopyRecord(element);
    copy->header = record.header;
    st_set_entity_header(copy->entity.get(), record.header);
    symbol.AddRecord(std::move(copy));
  }
}

// Strokes go in as they are, except trimmed curves, which are first turned into B-splines over
// their range. One that gives no B-spline is left out.
void AddGlyphCurves(st_composite_text& text, Zel_Symbol& symbol) {
  for (const Ref<st_geometric_set>& glyphs : st_symbol_texts_to_geometric_sets(text)) {
    for (const Ref<st_tagged_select>& stroke : glyphs->elements) {
      if (stroke->kind() != ZEL_TYPE_TRIMMED_CURVE) {
        symbol.AddRecord(stroke);
      } else if (Ref<st_b_spline_curve> arc = st_curve_to_bspline_in_range(*stroke->entity)) {
        symbol.AddRecord(st_new_tagged_select(std::move(arc)));
      }
    }
  }
}

void AddTexts(st_composite_text& text, Zel_Symbol& symbol) {
  // Has to come before the loop: it takes the symbol characters out of the text, and they would
  // otherwise be added both as curves and as text.
  if (CurrentOptions().transformation.gdt_to_symbol == 1) AddGlyphCurves(text, symbol);
  for (const Ref<st_text_occurrence>& occurrence : text.collected_text) {
    symbol.GetTexts().Append(Zel_Text(occurrence.get()));
  }
}

}  // namespace

Zel_AxisSystem MakeAxisSystemFromPlacement(const std::optional<st_transformation>& placement) {
  return placement ? st_transformation_to_axis_system(*placement) : Zel_AxisSystem();
}

// The record is not const because drawing its glyphs as curves changes its text.
Zel_SmartPtr<Zel_Symbol> MakeZelSymbolFromRecord(st_symbol& record, bool with_leaders) {
  Zel_SmartPtr<Zel_Symbol> symbol = Zel_Symbol::Create();
  AddGeometry(record, *symbol);
  if (with_leaders) AddLeadersToZelSymbol(record, *symbol);
  if (record.text) AddTexts(*record.text, *symbol);
  AddSymbolIdAttributes(*symbol, record);
  return symbol;
}

void AddLeadersToZelSymbol(const st_symbol& record, Zel_Symbol& symbol) {
  for (const Ref<st_leader_terminator>& leader : record.leaders) symbol.AddLeader(Zel_Leader::Create(leader.get()));
}

Zel_SmartPtr<Zel_Fdt> PlaceSymbolRecord(st_symbol& record, const st_drawing_replica& replica) {
  Zel_SmartPtr<Zel_Fdt> fdt =
      Zel_Fdt::Create(MakeAxisSystemFromPlacement(replica.transformation), MakeZelSymbolFromRecord(record));
  fdt->SetInfo(Zel_Info::Create());
  // Fetched back from the container, so that what is later written to the dictionary holds for
  // both.
  fdt->GetEntity()->SetInfo(fdt->GetInfo());
  SetFdtColourAndLayer(*fdt, replica.header.colour, replica.header.layer);
  return fdt;
}

Zel_SmartPtr<Zel_Fdt> ConvertUgDatumToFdt(int32_t object, Ref<st_drawing_replica> replica) {
  if (KindOf(replica) == ZEL_TYPE_LINEAR_DIMENSION) {
    // The replica's entity is replaced in place, so a caller that still holds the replica sees a
    // symbol instead of the dimension.
    replica->entity = st_dimension_to_symbol(st_new_tagged_select(replica->entity));
  }
  st_symbol* record = HeldAs<st_symbol>(replica);
  if (!record) return nullptr;

  st_header& header = replica->header;
  if (header.name.empty()) {
    std::string number;
    AppendInteger(number, object);
    // The record gets the number as well, since AddGeometry hands the record's header to the
    // elements. For object 57 both are named "57".
    header.name = record->header.name = number;
  }
  // Must precede PlaceSymbolRecord, which reads the replica's transformation.
  MergeEntityPlacement(st_new_identity_transformation(), *replica);

  Zel_SmartPtr<Zel_Fdt> fdt = PlaceSymbolRecord(*record, *replica);
  Zel_Info& info = fdt->Attributes();
  info.SetName(Zel_String(header.name.view()));
  info.SetId(header.id);
  // The status is written only for a blanked replica; otherwise no entry is made here.
  if (header.IsBlanked()) info.SetBlankedStatus(1);
  AddSymbolIdAttributes(*fdt, *replica);
  return fdt;
}

}  // namespace ostrel
