// Surfaces: their standard forms, new ones, and B-surfaces made from them. A curve or surface that a standard form
// names belongs to the surface that was asked, and is deleted with it.
#pragma once

#include "kernel/pk/types.h"

namespace ostrel {

PkResult<PK_AXIS2_sf_t> PK_PLANE_ask(PK_ENTITY_t plane);

// The standard form of a cylinder, a cone, a sphere and a torus. A cone has its radius at the location and widens along
// the axis. u is the angle about the axis.
struct PkRoundSurface {
  PK_AXIS2_sf_t basis_set;
  double radius = 0;  // Of a torus, the major one.
  double semi_angle = 0;
  double minor_radius = 0;
};
PkResult<PkRoundSurface> PK_CYL_ask(PK_ENTITY_t cylinder);
PkResult<PkRoundSurface> PK_CONE_ask(PK_ENTITY_t cone);
PkResult<PkRoundSurface> PK_SPHERE_ask(PK_ENTITY_t sphere);
PkResult<PkRoundSurface> PK_TORUS_ask(PK_ENTITY_t torus);

// PK_ERROR_bad_parameter for a radius that is not positive, or directions that are no perpendicular unit vectors.
PkResult<PK_ENTITY_t> PK_CYL_create(const PkRoundSurface& form);
PkResult<PK_ENTITY_t> PK_SPHERE_create(const PkRoundSurface& form);
PkResult<PK_ENTITY_t> PK_TORUS_create(const PkRoundSurface& form);

struct PK_OFFSET_sf_t {
  PK_ENTITY_t underlying_surface = PK_ENTITY_null;
  double offset_distance = 0;
};
PkResult<PK_OFFSET_sf_t> PK_OFFSET_ask(PK_ENTITY_t offset);
PkResult<PK_ENTITY_t> PK_OFFSET_create(const PK_OFFSET_sf_t& form);

// u is the parameter of the curve, and v the distance along the direction.
struct PK_SWEPT_sf_t {
  PK_ENTITY_t curve = PK_ENTITY_null;
  Zel_Vector3D direction;
};
PkResult<PK_SWEPT_sf_t> PK_SWEPT_ask(PK_ENTITY_t swept);
PkResult<PK_ENTITY_t> PK_SWEPT_create(const PK_SWEPT_sf_t& form);

// u is the parameter of the curve, and v the angle.
struct PK_SPUN_sf_t {
  PK_ENTITY_t curve = PK_ENTITY_null;
  Zel_Point3D location;
  Zel_Vector3D axis;
};
PkResult<PK_SPUN_sf_t> PK_SPUN_ask(PK_ENTITY_t spun);
PkResult<PK_ENTITY_t> PK_SPUN_create(const PK_SPUN_sf_t& form);

// The radius of the rolling ball.
PkResult<double> PK_BLENDSF_ask(PK_ENTITY_t blend);

struct PkSplineDirection {
  int degree = 0;
  int vertex_count = 0;
  PkArray<double> knots;  // Distinct.
  PkArray<int> knot_mults;
  bool is_periodic = false;  // It is not clamped then.
  bool is_closed = false;
};
struct PK_BSURF_sf_t {
  PkSplineDirection u;
  PkSplineDirection v;
  int vertex_dim = 0;        // 3, or 4 with the weight of a rational surface.
  PkArray<double> vertices;  // v runs fastest. Rational ones are multiplied by their weight.
};
PkResult<PK_BSURF_sf_t> PK_BSURF_ask(PK_ENTITY_t bsurf);

// PK_ERROR_periodic_not_smooth for a direction that is said to be periodic and whose sides do not meet smoothly.
PkResult<PK_ENTITY_t> PK_BSURF_create(const PK_BSURF_sf_t& form);

// Stretches the parameters of a B-surface that belongs to no body over a box.
PK_ERROR_code_t PK_BSURF_reparameterise(PK_ENTITY_t bsurf, const PK_UVBOX_t& box);

// The whole range; 10 km to either side where the surface is straight.
PkResult<PK_UVBOX_t> PK_SURF_ask_uvbox(PK_ENTITY_t surface);

PkResult<Zel_Point3D> PK_SURF_eval(PK_ENTITY_t surface, double u, double v);

struct PK_SURF_make_bsurf_o_t {
  bool polynomial = false;  // Even where a rational surface would be exact.
  double tolerance = 1e-7;
};
struct PkMadeBsurf {
  PK_ENTITY_t bsurf = PK_ENTITY_null;  // The caller deletes it.
  bool exact = false;
};

// A clamped B-surface over the box. It has the surface's parameters, except that a rational arc has its angle only at
// its knots. PK_ERROR_bad_uvbox for a box that is empty or wider than any model, as the whole of a plane is;
// PK_ERROR_cant_make_bspline when the tolerance cannot be met.
PkResult<PkMadeBsurf> PK_SURF_make_bsurf(PK_ENTITY_t surface, const PK_UVBOX_t& box,
                                         const PK_SURF_make_bsurf_o_t& options);

}  // namespace ostrel
