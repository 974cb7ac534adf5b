// Points, curves and transformations. A standard form ("sf") gives geometry as it is stored, whichever way
// the edges and faces on it run.
#pragma once

#include <array>

#include "kernel/pk/types.h"

namespace ostrel {

PkResult<Zel_Point3D> PK_POINT_ask(PK_ENTITY_t point);

struct PK_LINE_sf_t {
  Zel_Point3D location;
  Zel_Vector3D axis;
};
PkResult<PK_LINE_sf_t> PK_LINE_ask(PK_ENTITY_t line);

struct PK_CIRCLE_sf_t {
  PK_AXIS2_sf_t basis_set;
  double radius = 0;
};
PkResult<PK_CIRCLE_sf_t> PK_CIRCLE_ask(PK_ENTITY_t circle);

struct PK_ELLIPSE_sf_t {
  PK_AXIS2_sf_t basis_set;
  double first_radius = 0;  // Along the reference direction.
  double second_radius = 0;
};
PkResult<PK_ELLIPSE_sf_t> PK_ELLIPSE_ask(PK_ENTITY_t ellipse);

struct PK_BCURVE_sf_t {
  int degree = 0;
  // The doubles of one vertex: three coordinates, or two in a surface's parameters, and the weight of a rational curve.
  int vertex_dim = 0;
  bool is_rational = false;
  PkArray<double> vertices;  // Rational ones are multiplied by their weight.
  PkArray<double> knots;     // Distinct.
  PkArray<int> knot_mults;
  bool is_periodic = false;  // It is not clamped then.
  bool is_closed = false;
  bool self_intersecting = false;  // Known to be.
};
PkResult<PK_BCURVE_sf_t> PK_BCURVE_ask(PK_ENTITY_t bcurve);

// The whole range; 10 km to either side for a line.
PkResult<PK_INTERVAL_t> PK_CURVE_ask_interval(PK_ENTITY_t curve);

PkResult<Zel_Point3D> PK_CURVE_eval(PK_ENTITY_t curve, double t);

// PK_ERROR_not_on_curve for a position that is further from the curve than a tolerant vertex can be.
PkResult<double> PK_CURVE_parameterise_vector(PK_ENTITY_t curve, const Zel_Point3D& position);

// The rising interval between two positions on a curve; from the first to the second where the curve is periodic.
PkResult<PK_INTERVAL_t> PK_CURVE_find_vector_interval(PK_ENTITY_t curve, const Zel_Point3D& start,
                                                      const Zel_Point3D& end);

struct PK_CURVE_make_bcurve_o_t {
  bool cubic = false;  // Whatever degree would give the curve exactly.
  bool exact = true;   // A rational curve may be made where that gives it exactly.
  double tolerance = 1e-7;
};
struct PkMadeBcurve {
  PK_ENTITY_t bcurve = PK_ENTITY_null;  // The caller deletes it.
  bool exact = false;
};

// A clamped B-curve over the same interval. It has the curve's parameter, except that a rational arc has it only at
// its knots, which divide the angle evenly. PK_ERROR_bad_parameter for an interval that does not rise or is not on the
// curve or runs far out of the box that holds every model, as the whole of a line does; PK_ERROR_cant_make_bspline when
// the tolerance cannot be met.
PkResult<PkMadeBcurve> PK_CURVE_make_bcurve(PK_ENTITY_t curve, PK_INTERVAL_t interval,
                                            const PK_CURVE_make_bcurve_o_t& options);

// The two belong to the SP-curve, and are deleted with it.
struct PK_SPCURVE_sf_t {
  PK_ENTITY_t surface = PK_ENTITY_null;
  PK_ENTITY_t curve = PK_ENTITY_null;  // A B-curve in the surface's parameters.
};
PkResult<PK_SPCURVE_sf_t> PK_SPCURVE_ask(PK_ENTITY_t spcurve);

// The projection of a stretch of a curve onto a surface, running with the curve: one SP-curve, or several where it
// passes through a pole. On a periodic surface it runs on beyond the seam. PK_ERROR_failed_to_create_sp for a curve
// that is not on the surface, or cannot be followed within the tolerance.
PkResult<PkTags> PK_CURVE_make_spcurves(PK_ENTITY_t curve, PK_INTERVAL_t interval, PK_ENTITY_t surface,
                                        double tolerance);

// A moved copy of a curve. It is exact, for the transformations that `PK_BODY_transform` takes.
PkResult<PK_ENTITY_t> PK_GEOM_transform(PK_ENTITY_t curve, PK_ENTITY_t transf);

// Deletes a curve or surface that belongs to no body.
PK_ERROR_code_t PK_GEOM_delete_single(PK_ENTITY_t geometry);

// By rows. The columns are the images of the three axes and the translation; the last row is {0, 0, 0, scale}, and the
// scale multiplies the axes.
using PK_TRANSF_sf_t = std::array<std::array<double, 4>, 4>;
PkResult<PK_ENTITY_t> PK_TRANSF_create(const PK_TRANSF_sf_t& matrix);

// A right-handed turn about the line through `location`.
PkResult<PK_ENTITY_t> PK_TRANSF_create_rotation(const Zel_Point3D& location, const Zel_Vector3D& axis, double angle);

// A new transformation: `first`, then `second`.
PkResult<PK_ENTITY_t> PK_TRANSF_transform(PK_ENTITY_t first, PK_ENTITY_t second);

}  // namespace ostrel
