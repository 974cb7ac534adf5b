// Kernel surfaces as the records of their own class, in the model's unit. Each converter answers 0, the kernel's code
// or kPkSurfaceRefused.
#pragma once

#include "kernel/pk/types.h"
#include "records/geometry/parameter_range.h"
#include "records/surfaces.h"

namespace ostrel {

inline constexpr int kPkSurfaceRefused = 1;

// Whether a coordinate's magnitude is above the limit.
bool ReachesBeyond(const Zel_Point3D& point, double limit);

Ref<st_rectangular_trimmed_surface> MakeTrimmedSurface(Ref<st_record> basis, const ParameterBox& box);

// Unbounded. A cylinder or a cone that is placed more than 10 m away is refused.
int ConvertPkPlane(PK_ENTITY_t plane, st_plane& record);
int ConvertPkCylinder(PK_ENTITY_t cylinder, st_cylindrical_surface& record);
int ConvertPkCone(PK_ENTITY_t cone, st_conical_surface& record);
int ConvertPkSphere(PK_ENTITY_t sphere, st_spherical_surface& record);
int ConvertPkTorus(PK_ENTITY_t torus, st_toroidal_surface& record);

int ConvertPkSpun(PK_ENTITY_t spun, st_surface_of_revolution& record, const PK_UVBOX_t& box);
int ConvertPkSweptSurface(PK_ENTITY_t swept, st_surface_of_linear_extrusion& record, const PK_UVBOX_t& box);

// Bounded. `form` is the surface's B-spline form over the box, whose corners bound what is straight.
int ConvertPkPlaneBounded(PK_ENTITY_t plane, const st_surface_select& form, st_plane& record);
int ConvertPkCylinderAsRevolution(PK_ENTITY_t cylinder, const st_surface_select& form,
                                  st_rectangular_trimmed_surface& record, const PK_UVBOX_t& box);
int ConvertPkConeAsRevolution(PK_ENTITY_t cone, const st_surface_select& form, st_rectangular_trimmed_surface& record,
                              const PK_UVBOX_t& box);
int ConvertPkSphereAsRevolution(PK_ENTITY_t sphere, st_rectangular_trimmed_surface& record, const PK_UVBOX_t& box);
int ConvertPkTorusAsRevolution(PK_ENTITY_t torus, st_rectangular_trimmed_surface& record, const PK_UVBOX_t& box);
int ConvertPkSpunAsRevolution(PK_ENTITY_t spun, st_rectangular_trimmed_surface& record, const PK_UVBOX_t& box);

// The B-spline surface in a select, also under a rectangular trim; null when there is none.
st_b_spline_surface* SplineWithin(const st_surface_select& select);

}  // namespace ostrel
