// The faceted bodies of a part. Each lies in a section of its own, which is a small class block: one record for its
// vertices and one for its polygons.
#pragma once

#include <cstddef>
#include <span>

#include "nx/partfile/sections.h"
#include "toolkit/mesh/mesh.h"

namespace ostrel {

// Fills the current part's `facet_slots`, and then attaches their headers. It needs the object table.
void ReadUgFacetSections(std::span<const UgDirectoryEntry> directory);

// Gives the slots the display attributes of the facet objects, when there are as many of the one as of the other.
// A solid body joins the reference sets of the facets that stand for it.
void AttachUgFacetHeaders();

// 0 without a part.
std::size_t GetUgFacetBodyCount();

// Adds a faceted body to the mesh, which is made when it is null. Lengths are in the part's unit. Nothing happens for
// an index that names no slot.
void BuildUgFacetMesh(std::size_t slot, Zel_SmartPtr<Zel_Mesh>& mesh);

}  // namespace ostrel
