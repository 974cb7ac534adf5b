// The walk over a drawing: it places the entities of each view on the sheet and hands each to the writer of its kind.
// The records are moved and changed on the way, so a drawing can be written only once.
#pragma once

#include <optional>

#include "dxf/writer_context.h"
#include "records/drawing.h"
#include "records/sets.h"

namespace ostrel {

// Writes a view whose origin lies at `place` on the sheet.
void WriteView(DxfWriterContext& writer, st_view& view, const Zel_Point3D& place);

// Writes what the select holds; it may be absent. The view's transformation serves the MAT_ options only.
void WriteEntity(DxfWriterContext& writer, const Ref<st_tagged_select>& select,
                 const std::optional<st_transformation>& view_transformation = {});

// A block of the elements.
void WriteGeometricSet(DxfWriterContext& writer, st_geometric_set& set);

}  // namespace ostrel
