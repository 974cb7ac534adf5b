/*
 * Gathers the curves, texts and leaders of an annotation into symbol records. Leaders and text
 * have places of their own in a symbol; whatever else is added goes to its elements, wrapped in a
 * tagged select. BuildUgViewSymbol joins the steps: it fetches an edge, gives it a header, adds it
 * to a new symbol, then scales and turns that symbol.
 */
#include "nx/annotations/symbols/symbol_parts.h"

#include <utility>
#include <vector>

#include "nx/annotations/text/output_lines.h"
#include "nx/partfile/part_context.h"
#include "nx/records/geometry/entity_builders.h"
#include "nx/records/object_record.h"
#include "nx/records/tables/component_tables.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/units.h"
#include "nx/records/views/view_transforms.h"
#include "records/entity.h"
#include "records/transform/transform.h"

namespace ostrel {

void CopyEntityColourAndLayer(st_record& target, const st_record& source) {
  SetEntityColourAndLayer(source.header.colour, source.header.layer, target);
}

Ref<st_symbol> MakeObjectSymbol(int32_t object, const UgObjectRecord& record) {
  Ref<st_symbol> symbol = st_new_symbol();
  symbol->header.id = object;
  SetEntityColourAndLayer(record.colour, record.layer, *symbol);
  return symbol;
}

// The set's items come first, as the assignment replaces the elements, and the dimension's curves
// follow. Contents that are neither a terminator nor a dimension curve are left out.
Ref<st_symbol> MakeSymbolEntity(const st_dimension& dimension, const st_geometric_set* set) {
  Ref<st_symbol> symbol = st_new_symbol();
  symbol->text = st_add_reference(dimension.text());
  if (set) symbol->elements = set->elements;
  for (const Ref<st_record>& part : dimension.contents) {
    if (As<st_leader_terminator>(part) || As<st_dimension_curve>(part)) {
      AppendSymbolPart(st_new_tagged_select(part), *symbol);
    }
  }
  return symbol;
}

// A text without runs adds nothing, so a set that holds just such texts gives null as an empty set
// does. The runs are joined in the order of the set.
Ref<st_symbol> GeometricSetToSymbol(const st_geometric_set& set) {
  Ref<st_symbol> symbol = st_new_symbol();
  symbol->header = set.header;
  for (const Ref<st_tagged_select>& item : set.elements) {
    const st_composite_text* text = HeldAs<st_composite_text>(item);
    if (!text) {
      symbol->elements.push_back(item);
    } else if (!text->collected_text.empty()) {
      if (!symbol->text) symbol->text = st_new_composite_text();
      auto& joined = symbol->text->collected_text;
      joined.insert(joined.end(), text->collected_text.begin(), text->collected_text.end());
    }
  }
  return symbol->text || !symbol->elements.empty() ? symbol : nullptr;
}

void AddGeometricSetItem(const Ref<st_record>& entity, st_symbol& symbol) {
  if (!entity) return;
  st_header header = st_get_entity_header(entity.get());
  // The whole info is replaced, while the header's other fields, such as id, colour and layer, are
  // kept.
  header.info = st_header_info{.mark = st_header_info::kAddedToSymbol};
  st_set_entity_header(entity.get(), header);
  symbol.elements.push_back(st_new_tagged_select(entity));
}

void AddPolylinesToSymbol(std::span<const Ref<st_polyline>> polylines, st_symbol& symbol) {
  for (const Ref<st_polyline>& polyline : polylines) AddGeometricSetItem(polyline, symbol);
}

void AddSymbolItem(Ref<st_geometric_set>& set, Ref<st_record> entity) {
  if (!set) set = st_new_geometric_set();
  set->elements.push_back(st_new_tagged_select(std::move(entity)));
}

void AppendSymbolPart(const Ref<st_tagged_select>& item, st_symbol& symbol) {
  if (st_leader_terminator* terminator = HeldAs<st_leader_terminator>(item)) {
    symbol.leaders.push_back(st_add_reference(terminator));
  } else if (item) {
    symbol.elements.push_back(item);
  }
}

void AddCurveToSymbol(const Ref<st_curve_select>& curve, st_symbol& symbol) {
  if (!curve || !curve->entity) return;
  symbol.elements.push_back(st_new_tagged_select(curve->entity));
  symbol.elements.back()->header = curve->entity->header;
}

// Needs the part's `receive_edge`, and gives null unless that yields exactly one curve. The curve
// gets the id of the associated object, but the colour and layer of the annotation.
Ref<st_symbol> BuildUgViewSymbol(const UgObjectRecord& record) {
  UgPartContext& part = CurrentPart();
  const auto& receive_edge = part.components->receive_edge;
  if (part.sheet_objects_pass || !receive_edge || !IsUgObjectOfKind(record.assocObject, ObjectKind::SOLID_edge)) {
    return nullptr;
  }
  const std::vector<Ref<st_record>> curves = receive_edge(record.assocObject);
  if (curves.size() != 1) return nullptr;

  Ref<st_symbol> symbol = st_new_symbol();
  // The header goes on before the edge is added: AddGeometricSetItem keeps it and sets the mark,
  // which the reverse order would overwrite.
  st_set_entity_header(curves.front().get(), MakeObjectSymbol(record.assocObject, record)->header);
  AddGeometricSetItem(curves.front(), *symbol);
  // The annotation is still in the unit of its part.
  st_transform_entity(st_transformation{.scale = 1 / GetUgUnitScale()}, *symbol);
  PlaceEntityInView(record.viewId, *symbol);
  return symbol;
}

void PlaceEntityInView(int32_t matrix_object, st_record& entity) {
  // The exchange works on `orientation` in place, so it must come before the conversion to
  // matrices, whose result is what turns the entity.
  st_transformation orientation = MakeUgViewTransform(GetUgViewMatrix(matrix_object));
  ExchangeEntityParameters(orientation);
  st_transform_entity(PlacementToMatrices(orientation), entity);
}

}  // namespace ostrel
