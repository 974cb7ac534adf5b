/*
 * Looks up the role code of an annotation's piece in a fixed table and overwrites the kind in the
 * piece's object entry with the one found there, choosing between a line and an arc kind by the
 * shape.
 */
#include "nx/records/annotation_lines.h"

#include <algorithm>
#include <iterator>

#include "nx/records/tables/object_table.h"

namespace ostrel {
namespace {

using enum ObjectKind;

struct Role {
  int32_t code;  // the low byte names the element, the high byte which one of them it is
  ObjectKind line;
  // A row with two values gives arcs the line kind as well: 0x0105 is a stub line in either shape.
  ObjectKind arc = line;
};

constexpr Role kRoles[] = {
    {0x0103, ANN_LINE_extension_line1, ANN_ARC_extension_arc1},
    {0x0203, ANN_LINE_extension_line2, ANN_ARC_extension_arc2},
    {0x0104, ANN_LINE_dimension_line1, ANN_ARC_dimension_arc1},
    {0x0204, ANN_LINE_dimension_line2, ANN_ARC_dimension_arc2},
    {0x0105, ANN_LINE_stub_line},
    {0x0109, ANN_LINE_centerline},
    {0x6509, ANN_LINE_centerline},
    {0x0309, ANN_LINE_crosshatch_line},
    {0x0006, ANN_LINE_tolerance_line},
    {0x0007, ANN_LINE_dual_bracket},
};

}  // namespace

void SetUgAnnotationLineKind(int32_t object, int32_t role, UgPieceShape shape) {
  UgObjectEntry* const entry = FindUgObjectEntry(object);
  const Role* const found = std::ranges::find(kRoles, role, &Role::code);
  if (!entry || found == std::end(kRoles)) return;
  // This must come before the new kind is set, because the test needs the old one. What was
  // attached to the entry as a category is dropped with that kind.
  if (entry->kind == LAYER_category) entry->attached.reset();
  entry->kind = shape == UgPieceShape::Arc ? found->arc : found->line;
}

}  // namespace ostrel
