// Sorts the parts of each kind of dimension into the lists of a symbol.

#include "records/annotation/dimension_to_symbol.h"

#include <cstddef>
#include <vector>

#include "runtime/config.h"

namespace ostrel {
namespace {

// Builds a symbol from whatever a select holds. A dimension is sorted by type: terminators become
// leaders, curves become elements, and the slot numbers in each function fix which part is looked
// for where. The parts are added by reference, not copied, so a change made here to an arrowhead
// or a form flag is also seen through the dimension.
constexpr int32_t kExtensionLineForm = 11;

void AddTerminator(const st_dimension& dimension, std::size_t slot, st_symbol& symbol) {
  // An empty slot adds nothing, so a leader's place in the list need not match its slot.
  if (st_leader_terminator* terminator = dimension.terminator(slot)) {
    symbol.leaders.push_back(st_add_reference(terminator));
  }
}

void AddCurve(const st_dimension& dimension, std::size_t slot, st_symbol& symbol) {
  if (st_dimension_curve* curve = dimension.curve(slot)) {
    symbol.elements.push_back(st_new_tagged_select(st_add_reference(curve)));
  }
}

// Whether the two dimension lines end in one arrowhead, so that the first stands for both.
bool AreJoined(const st_leader_terminator* first, const st_leader_terminator* second) {
  // With the option at 0, or either terminator missing, the lines are kept apart and both are
  // added.
  if (!first || !second || CurrentOptions().attribute.coul_txt_cot == 0) return false;
  const st_polyline* second_line = second->polyline();
  // The second line must be a bare two-point polyline, and the arrowhead locations must match
  // exactly, without a tolerance.
  return second_line && second_line->points.size() == 2 && first->symbol.location == second->symbol.location;
}

// A joined line whose third point comes back to the arrowhead has the arrowhead put at its second point.
void MoveArrowheadToTurningPoint(st_leader_terminator& terminator) {
  st_polyline* line = terminator.polyline();
  if (!line || line->points.size() < 3 || line->points[2] != terminator.symbol.location) return;
  // The order matters, as each step reads a value that a later one overwrites. With the arrowhead
  // at (0, 0) and the line (0, 0), (5, 0), (0, 0), the arrowhead moves to (5, 0) and the line
  // becomes (5, 0), (0, 0), (5, 0).
  std::vector<Zel_Point3D>& points = line->points;
  terminator.symbol.location = points[1];
  points[1] = points.back();
  points.front() = points.back() = terminator.symbol.location;
}

void st_angular_dimension_to_symbol(const st_dimension& dimension, st_symbol& symbol) {
  AddCurve(dimension, 1, symbol);
  AddCurve(dimension, 2, symbol);
  AddTerminator(dimension, 3, symbol);
  AddTerminator(dimension, 4, symbol);
}

void st_curve_dimension_to_symbol(const st_dimension& dimension, st_symbol& symbol) {
  // Starts at slot 1, and a dimension without contents adds nothing.
  for (std::size_t slot = 1; slot < dimension.contents.size(); ++slot) AddTerminator(dimension, slot, symbol);
}

void st_linear_dimension_to_symbol(const st_dimension& dimension, st_symbol& symbol) {
  AddTerminator(dimension, 1, symbol);
  if (AreJoined(dimension.terminator(1), dimension.terminator(2))) {
    // AreJoined has checked that the first terminator exists, so it can be dereferenced. The
    // second is left out of the symbol.
    MoveArrowheadToTurningPoint(*dimension.terminator(1));
  } else {
    AddTerminator(dimension, 2, symbol);
  }
  AddCurve(dimension, 3, symbol);
  AddCurve(dimension, 4, symbol);
  // Has to follow both AddCurve calls. The symbol was new and empty, so its elements are just the
  // curves from slots 3 and 4.
  for (const Ref<st_tagged_select>& element : symbol.elements) element->entity->header.form_flag = kExtensionLineForm;
}

void st_radius_dimension_to_symbol(const st_dimension& dimension, st_symbol& symbol) {
  AddTerminator(dimension, 1, symbol);
}

void st_ordinate_dimension_to_symbol(const st_dimension& dimension, st_symbol& symbol) {
  AddCurve(dimension, 1, symbol);
}

void FillFromDimension(const st_dimension& dimension, st_symbol& symbol) {
  symbol.header = dimension.header;
  symbol.text = st_add_reference(dimension.text());
  switch (dimension.type()) {
    case ZEL_TYPE_ANGULAR_DIMENSION:
      return st_angular_dimension_to_symbol(dimension, symbol);
    case ZEL_TYPE_LINEAR_DIMENSION:
      return st_linear_dimension_to_symbol(dimension, symbol);
    case ZEL_TYPE_RADIUS_DIMENSION:
      return st_radius_dimension_to_symbol(dimension, symbol);
    case ZEL_TYPE_ORDINATE_DIMENSION:
      return st_ordinate_dimension_to_symbol(dimension, symbol);
    default:  // a curve or a diameter dimension
      return st_curve_dimension_to_symbol(dimension, symbol);
  }
}

}  // namespace

Ref<st_symbol> st_dimension_to_symbol(const Ref<st_tagged_select>& select) {
  if (!select || !select->entity) return nullptr;
  // A symbol goes back as the same object, before a new one is made.
  if (Ref<st_symbol> held = RefAs<st_symbol>(select->entity)) return held;
  Ref<st_symbol> symbol = st_new_symbol();
  if (const auto* dimension = select->Get<st_dimension>()) {
    FillFromDimension(*dimension, *symbol);
  } else if (select->kind() == ZEL_TYPE_COMPOSITE_TEXT) {
    symbol->text = RefAs<st_composite_text>(select->entity);
  } else {
    // The select itself is stored, not a new one around its entity.
    symbol->elements.push_back(select);
  }
  return symbol;
}

}  // namespace ostrel
