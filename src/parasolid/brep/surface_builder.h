// Kernel surfaces as toolkit surfaces, in the model's unit and with the surface's tag as their identity. The builders
// leave, as the current kernel surface, one whose parameters agree with what they made. They throw "NULL Pointer" when
// the toolkit refuses the data.
#pragma once

#include "kernel/pk/types.h"
#include "records/surfaces.h"
#include "toolkit/surfaces/surface.h"

namespace ostrel {

// Null with kPkSurfaceRefused or the kernel's code.
using BuiltSurface = PkResult<Zel_SmartPtr<Zel_Surface>>;

struct BrepSurfaces {
  int answer = PK_ERROR_no_errors;  // 0 when there is either, or the class has no exact form.
  Zel_SmartPtr<Zel_Surface> nurbs;
  Zel_SmartPtr<Zel_Surface> exact;
  Ref<st_plane> FacePlaneRecord;  // When the surface was built as a plane.
};

// While there is a configuration only planes get an exact surface, and any other class switches ANY_SURFACE_TO_NURBS
// and READ_SPLINE_SURF on. The box is moved along when the surface's seam is.
BrepSurfaces BuildBrepSurface(PK_ENTITY_t surface, PK_UVBOX_t& box);

// Over the unit square. The kernel's B-surface becomes the current surface when there is none yet.
BuiltSurface BuildBrepNurbsSurface(PK_ENTITY_t surface, const PK_UVBOX_t& box);

// These refuse a surface that is placed more than 1 m away, and a torus that crosses its axis. A cylinder, a sphere or
// a torus whose box crosses the seam is built on a kernel copy that has its seam where the box begins.
BuiltSurface BuildBrepPlane(PK_ENTITY_t plane, const PK_UVBOX_t& box);
BuiltSurface BuildBrepCylinder(PK_ENTITY_t cylinder, PK_UVBOX_t& box);
BuiltSurface BuildBrepCone(PK_ENTITY_t cone);
BuiltSurface BuildBrepSphere(PK_ENTITY_t sphere, const PK_UVBOX_t& box);
BuiltSurface BuildBrepTorus(PK_ENTITY_t torus, const PK_UVBOX_t& box);

BuiltSurface BuildBrepOffsetSurface(PK_ENTITY_t offset, PK_UVBOX_t& box);
BuiltSurface BuildBrepSweptSurface(PK_ENTITY_t swept, const PK_UVBOX_t& box);
// A box that reaches beyond a full turn is brought back, and the profile turned to match.
BuiltSurface BuildBrepSpunSurface(PK_ENTITY_t spun, PK_UVBOX_t& box);

}  // namespace ostrel
