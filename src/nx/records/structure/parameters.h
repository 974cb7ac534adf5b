// The parameter objects of a part: its unit, its work layer and the state of its layers.
#pragma once

#include "nx/partfile/field_values.h"
#include "nx/partfile/part_context.h"

namespace ostrel {

// Fills the context's `units`, `work_layer` and its three layer tables. False when the part has no parameter class.
bool ReadUgParameters(UgPartContext& part);

// Take the unit and the work layer, or the layer tables, from the fields of a parameter object. False, with nothing
// changed, when the fields do not hold them.
bool ReadUgWorkLayerField(UgPartContext& part, const UgFieldValueList& fields);
bool ReadUgLayerTablesField(UgPartContext& part, const UgFieldValueList& fields);

// Gives a part that is opened from another one the format, the layers and the path of that one.
void CopyUgPartSettings(UgPartContext& target, const UgPartContext& source);

}  // namespace ostrel
