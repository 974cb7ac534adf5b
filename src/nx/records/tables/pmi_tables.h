// The tables through which product and manufacturing information finds its geometry and its numbers, and the lists
// of materials. All are read through the object table.
#pragma once

#include "nx/partfile/part_context.h"

namespace ostrel {

void BuildUgSmspTable(UgPartContext& part);

// Start `numberedObjects`: first the subfeatures, which carry their numbers, then the datums, which are numbered in
// the order of their letters. The subfeatures need the SMSP table.
void NumberUgSubfeatureTolerances(UgPartContext& part);
void NumberUgDatums(UgPartContext& part);

void ReadUgLabelTexts(UgPartContext& part);
void BuildUgDatumTable(UgPartContext& part);

void CollectUgMaterials(UgPartContext& part);

}  // namespace ostrel
