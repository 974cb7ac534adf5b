/*
 * Converts notes and dimensions to the simplest record that can hold them, and wraps them in a
 * symbol when there is geometry or an edge to keep as well. Texts decide whether anything is
 * drawn: a note loses the texts that start outside the view, while an ordinate dimension stays as
 * long as one corner of a text is inside.
 */
#include "nx/annotations/symbols/notes_and_dimensions.h"

#include <algorithm>
#include <vector>

#include "nx/annotations/dimensions/dimension.h"
#include "nx/annotations/pmi/symbol_merging.h"
#include "nx/annotations/symbols/annotation_geometry.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/annotations/text/annotation_object.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/views/view_clipping.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

// The box is taken as upright, whatever the angle of its text. A box that surrounds the view with
// all four corners outside does not count as visible.
bool HasCornerInView(const Ref<st_text_occurrence>& run) {
  const Zel_Point3D& corner = run->position();
  const Zel_Vector3D width = kUnitX * run->style.box_width;
  const Zel_Vector3D height = kUnitY * run->style.box_height;
  return IsUgPointInView(corner) || IsUgPointInView(corner + width) || IsUgPointInView(corner + width + height) ||
         IsUgPointInView(corner + height);
}

}  // namespace

Ref<st_record> ConvertSheetNote(int32_t object) {
  const UgObjectRecord record = ReadUgObject(object);
  const auto [text, geometry] = ConvertUgAnnotation(object);
  if (!text) return nullptr;
  if (CurrentPart().annotation_mode == 0) {
    // Texts go one by one here, so a note can be drawn in part. Other values of `annotation_mode`
    // keep them all.
    std::erase_if(text->collected_text, [](const auto& run) { return !IsUgPointInView(run->position()); });
    if (text->collected_text.empty()) return nullptr;
  }
  if (!geometry) {
    SetEntityColourAndLayer(record.colour, record.layer, *text);
    return text;
  }
  Ref<st_symbol> symbol = MakeObjectSymbol(object, record);
  symbol->text = text;
  symbol->elements = geometry->elements;
  return symbol;
}

Ref<st_record> ConvertSheetDimension(int32_t object) {
  const UgObjectRecord record = ReadUgObject(object);
  const auto [dimension, geometry] = ConvertUgDimension(object);
  if (!dimension) return nullptr;
  dimension->header.id = object;
  dimension->header.use = 0;
  SetEntityColourAndLayer(record.colour, record.layer, *dimension);

  const Ref<st_symbol> edge = BuildUgViewSymbol(record);
  const bool is_bare_text = dimension->contents.size() == 1;
  // The dimension stays as it is only if nothing has to be added to it, it is more than a single
  // text, and the options do not ask for a symbol.
  if (!geometry && !edge && !is_bare_text && CurrentOptions().transformation.dim_to_bloc != 1) return dimension;

  // The geometry can be null here, when the edge, the bare text or the option alone calls for a
  // symbol.
  Ref<st_symbol> symbol = MakeSymbolEntity(*dimension, geometry.get());
  symbol->header.id = object;
  CopyEntityColourAndLayer(*symbol, *dimension);
  MergeIntoSymbolEntity(*symbol, edge);
  return symbol;
}

Ref<st_symbol> ConvertSheetOrdinateDimension(int32_t object) {
  UgObjectRecord record = ReadUgObject(object);
  Ref<st_symbol> symbol = MakeObjectSymbol(object, record);
  symbol->text = ConvertUgAnnotation(object).text;
  // Also covers a missing text, and comes before any line is added.
  if (!IsUgTextBoxInView(symbol->text.get())) return nullptr;
  AddAnnotationGeometry(*symbol, record);
  return symbol;
}

bool IsUgTextBoxInView(const st_composite_text* text) {
  // An ordinate dimension with an empty composite passes, so its lines are still drawn.
  return text && (text->collected_text.empty() || std::ranges::any_of(text->collected_text, HasCornerInView));
}

}  // namespace ostrel
