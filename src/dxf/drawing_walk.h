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

// Writes what the select holds; it may be absent. The view's transformation serves the MAT_ options only. What it
// writes goes into the file whole or not at all, and the user is told of an entity that is left out.
void WriteEntity(DxfWriterContext& writer, const Ref<st_tagged_select>& select,
                 const std::optional<st_transformation>& view_transformation = {});

// The same for a piece of an entity that the caller is writing, such as a stroke of a symbol that it draws. Nothing is
// taken back here: a piece that cannot be written leaves out the whole entity, at the gate of WriteEntity above it.
void WritePartOfEntity(DxfWriterContext& writer, const Ref<st_tagged_select>& select);

// Whether each element of a set is an entity of its own, that goes alone, or a piece of the entity that the set is
// written for.
enum class SetElements { Alone, Together };

// A block of the elements.
void WriteGeometricSet(DxfWriterContext& writer, st_geometric_set& set, SetElements elements = SetElements::Alone);

}  // namespace ostrel
