/*
 * Builds a symbol from a placed instance and the master that it links to. ConvertInstance adds the
 * master's curves and hatches, then its texts, and last the leaders that the instance refers to.
 * The two entry points differ in the record that the leaders go by and in the view: the sheet
 * variant replaces the sheet's shared view transform during the conversion, and applies the real
 * one to the finished symbol.
 */
#include "nx/annotations/symbols/user_symbol.h"

#include <optional>
#include <string>

#include "nx/annotations/curves/drawing_curve.h"
#include "nx/annotations/curves/hatch.h"
#include "nx/annotations/pmi/symbol_merging.h"
#include "nx/annotations/symbols/label_leader.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/annotations/text/annotation_object.h"
#include "nx/annotations/text/text_objects.h"
#include "nx/annotations/text/user_symbols.h"
#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/record_links.h"
#include "nx/records/views/sheet_state.h"
#include "records/transform/transform.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// The places in a master's `textLists`.
constexpr size_t kCurves = 0;
constexpr size_t kTexts = 2;

// Whose plane and name the leaders go by.
enum class LeaderOwner { Instance, Master };

// A curve that converts to no entity adds nothing. In the model a curve is turned by the matrix of
// the instance, not of the master, so it follows the placed symbol.
void AddMasterCurve(int32_t object, const UgObjectRecord& instance, st_symbol& symbol) {
  if (IsUgObjectOfKind(object, ObjectKind::ANN_XHATCH)) {
    const Ref<st_geometric_set> hatch = ConvertUgHatch(object);
    symbol.elements.insert(symbol.elements.end(), hatch->elements.begin(), hatch->elements.end());
  } else if (const Ref<st_curve_select> curve = ConvertUgCurve(object); curve->entity) {
    if (CurrentPart().sheet_mode == UgSheetMode::Model) PlaceEntityInView(instance.viewId, *curve);
    symbol.elements.push_back(st_new_tagged_select(curve));
  }
}

void AddMasterText(int32_t object, st_symbol& symbol) {
  const Ref<st_composite_text> text = ConvertUgAnnotation(FindUgObjectIndex(GetUgMainTextRef(object))).text;
  if (!text) return;
  // The name comes from the text object itself, not from the annotation that it refers to.
  const std::string name = ReadUgObject(object).mainText;
  for (const Ref<st_text_occurrence>& run : text->collected_text) run->header.name = name;
  AppendCompositeTextToSymbol(text, symbol);
}

Ref<st_symbol> ConvertInstance(int32_t object, LeaderOwner owner) {
  const UgObjectRecord instance = ReadUgObject(object);
  Ref<st_symbol> symbol = MakeObjectSymbol(object, instance);
  symbol->header.name = "ANN_USRSYM";
  // Such an instance is drawn from its own record: no master is read and no leaders are added.
  if (instance.labelValue4 != 0) {
    symbol->elements = DrawUgAnnotationUserSymbol(instance);
    return symbol;
  }

  UgObjectRecord master = ReadUgObject(FindUgObjectIndex(instance.linkedRef));
  // Changes the local copy alone. It counts where the leaders go by the master, since curves and
  // texts are converted from their indexes.
  master.symbolScale = instance.symbolScale;
  for (const int32_t curve : master.textLists[kCurves]) AddMasterCurve(curve, instance, *symbol);
  for (const int32_t text : master.textLists[kTexts]) AddMasterText(text, *symbol);
  const UgObjectRecord& label = owner == LeaderOwner::Master ? master : instance;
  for (const int32_t leader : instance.refs) {
    if (auto terminator = ConvertSheetLabel(ReadUgObjectFirstRef(leader), label).terminator) {
      symbol->leaders.push_back(terminator);
    }
  }
  return symbol;
}

}  // namespace

Ref<st_symbol> ConvertUgUserSymbol(int32_t object) { return ConvertInstance(object, LeaderOwner::Instance); }

Ref<st_symbol> ConvertSheetUserSymbol(int32_t object) {
  // Curves come in model coordinates, so the texts and leaders are made there too, and all are moved together.
  const std::optional<st_transformation> view = CurrentPart().sheet->view_transform;
  // `view` must be copied before this line replaces the transform, or the last step would not
  // apply the sheet's own.
  const ScopedValue in_model(CurrentPart().sheet->view_transform, st_transformation());
  Ref<st_symbol> symbol = ConvertInstance(object, LeaderOwner::Master);
  st_transform_entity(view, symbol.get());
  return symbol;
}

}  // namespace ostrel
