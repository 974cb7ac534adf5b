// Kernel faces and loops as toolkit ones.
#pragma once

#include "kernel/pk/faces.h"
#include "parasolid/brep/coedge_builder.h"
#include "parasolid/part_lookups.h"
#include "toolkit/topology/faces.h"

namespace ostrel {

struct BuiltBrepFace {
  Zel_SmartPtr<Zel_Face> face;  // Null when it has no surface, or that does not convert.
  bool orientation = true;      // Its normal is that of its surface.
};

// With its colour, name, layer and properties.
BuiltBrepFace BuildBrepFace(PK_ENTITY_t face, BrepShellContext& shell, const PkPartLookups& part);
BuiltBrepFace BuildBrepFaceGeometry(PK_ENTITY_t face, BrepShellContext& shell);

// Null for a vertex loop, and for one of which no fin gives a coedge.
Zel_SmartPtr<Zel_Loop> BuildBrepLoop(PK_ENTITY_t loop, bool orientation, BrepShellContext& shell,
                                     const BrepFaceContext& face);

// The knots of a NURBS surface, else the box of the curves in parameter space. On a cone their v becomes the length
// along the ruling first.
void SetBrepFaceUvBox(Zel_Face& face);

struct PkFaceSurface {
  PK_ENTITY_t surface = PK_ENTITY_null;
  bool orientation = true;
  PK_UVBOX_t box;
};
// In place of a blend, the surface of the kernel's trimmed output, when there is one.
PkFaceSurface AskPkFaceSurfaceAndBox(PK_ENTITY_t face);

}  // namespace ostrel
