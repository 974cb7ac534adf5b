// Kernel surfaces as B-surfaces and B-spline surface records, and such records back as kernel surfaces.
#pragma once

#include "kernel/pk/surfaces.h"
#include "records/geometry/parameter_range.h"
#include "records/surfaces.h"

namespace ostrel {

inline ParameterBox ParameterBoxOf(const PK_UVBOX_t& box) { return {{box.u.low, box.u.high}, {box.v.low, box.v.high}}; }
inline PK_UVBOX_t UvBoxOf(const ParameterBox& box) { return {{box.u.start, box.u.end}, {box.v.start, box.v.end}}; }

PK_UVBOX_t ClippedBox(const PK_UVBOX_t& box, const PK_UVBOX_t& limits);

// The class of a surface; for an offset, that of the surface beneath it.
PK_CLASS_t UnderlyingPkClass(PK_ENTITY_t surface);

// It takes a face too.
bool IsOffsetOfBsurf(PK_ENTITY_t tag);

PkResult<PkMadeBsurf> MakePkBsurfOverBox(PK_ENTITY_t surface, const PK_UVBOX_t& box, bool polynomial, double tolerance);

// The attempts to get a B-surface from a kernel that refuses. Each keeps the answer of its last call.
class PkBsurfAttempts {
 public:
  PkBsurfAttempts(PK_ENTITY_t surface, const PK_UVBOX_t& box);

  const PkResult<PkMadeBsurf>& result() const { return result_; }
  // The box that the B-surface covers.
  const PK_UVBOX_t& box() const { return box_; }

  bool Try(double tolerance, bool polynomial = false);
  // Over the box cut to the surface's own, and then over that. A cylinder's own box is shrunk to a size that a model
  // can have, with a report line, and so is a plane's on request.
  bool TryWithinSurface(double tolerance, bool shrink_plane);
  // Ten attempts, before each of which the tolerance grows. One that fails for its box, or on request for any reason,
  // is repeated over the surface's own box.
  bool TryLoosening(double& tolerance, double step, bool own_box_after_any_failure);

  // All of these, as the kernel's answers call for them, starting at the finest tolerance that suits the surface.
  bool TryEverything(bool shrink_plane);

 private:
  bool TryOwnBox(double tolerance);

  PK_ENTITY_t surface_;
  PK_UVBOX_t box_;
  PK_UVBOX_t own_box_;
  PkResult<PkMadeBsurf> result_{PK_ERROR_missing_geom};
};

// In the model's unit.
Ref<st_b_spline_surface> SplineRecord(const PK_BSURF_sf_t& form);

// Fills the select with a rectangular trimmed surface over a clamped B-spline surface, and makes the kernel's B-surface
// the current surface. Answers 0, or the kernel's last code.
int ConvertPkSurfaceToBsplineRecord(PK_ENTITY_t surface, st_surface_select& select, const PK_UVBOX_t& box);

// A direction that the kernel will not have as periodic is made plain.
PkResult<PK_ENTITY_t> CreatePkBsurf(PK_BSURF_sf_t form);
PkResult<PK_ENTITY_t> CreatePkBsurfFromRecord(const st_b_spline_surface& record);

// A kernel B-surface made by the entity model's own conversion, with u round the axis. Null when there is none.
PK_ENTITY_t RemakePkCylinderOrConeAsBsurf(PK_ENTITY_t surface, const PK_UVBOX_t& box);
PK_ENTITY_t RemakePkCylinderAsBsurf(PK_ENTITY_t cylinder, const PK_UVBOX_t& box);
PK_ENTITY_t RemakePkConeAsBsurf(PK_ENTITY_t cone, const PK_UVBOX_t& box);

}  // namespace ostrel
