// The parameter ranges of curves and surfaces, and their linear change.
#include "records/geometry/parameter_range.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "records/surfaces.h"

namespace ostrel {
namespace {

// Finds a range by the kind of record, following records that wrap another until one states a
// range, and moves knots and trims linearly from one range to another. A range missing at the end
// of such a chain comes back to the caller as nothing, unless trims supply both ends. The
// recursive functions hold a NestingGuard, which ends a chain that is too deep. Reparameterizing
// changes the records in place through RangeMap and, where the caller names no old range, takes it
// from the knots or from the basis curve.
std::optional<ParameterRange> KnotRange(const std::vector<double>& knots) {
  if (knots.empty()) return std::nullopt;
  return ParameterRange{knots.front(), knots.back()};
}

// Four points of degree 3 give 0 to 1, and seven give 0 to 4. The count becomes a double before
// the subtraction, so too few points give a negative end instead of wrapping round as an unsigned
// number would.
ParameterRange UniformRange(int degree, std::size_t point_count) {
  return {0.0, static_cast<double>(point_count) - degree};
}

// One unit for each Bezier piece.
ParameterRange QuasiUniformRange(int degree, std::size_t point_count) {
  // Seven points of degree 3 give 3 / 3 + 1 = 2 pieces. An eighth point gives 4 / 3, which is cut
  // to 1, so the range stays 0 to 2. The lower bound of 1 keeps degree 0 from dividing by zero.
  return {0.0, std::trunc((static_cast<double>(point_count) - degree - 1) / std::max(degree, 1)) + 1};
}

std::optional<ParameterBox> BoxOf(const std::optional<ParameterRange>& u, const std::optional<ParameterRange>& v) {
  if (!u || !v) return std::nullopt;
  return ParameterBox{*u, *v};
}

std::optional<ParameterRange> BsplineRange(const st_b_spline_curve& bspline) {
  switch (bspline.type()) {
    case ZEL_TYPE_BEZIER_CURVE:
      return ParameterRange{};
    case ZEL_TYPE_UNIFORM_CURVE:
    case ZEL_TYPE_RATIONAL_B_SPLINE_CURVE:
      return UniformRange(bspline.degree, bspline.control_points_list.size());
    case ZEL_TYPE_QUASI_UNIFORM_CURVE:
      return QuasiUniformRange(bspline.degree, bspline.control_points_list.size());
    case ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS:
    case ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS:
      return KnotRange(bspline.knots);
    default:
      return std::nullopt;
  }
}

std::optional<ParameterRange> TrimmedRange(const st_trimmed_curve& trimmed) {
  // A parameter counts only where the trim does not lead with a point. With two such parameters
  // the basis is not asked, so a trimmed ellipse has a range though the ellipse itself has none.
  // Otherwise the basis fills the gap: a circle with a start of 0.5 and an end given by a point
  // runs from 0.5 to a full turn.
  const bool has_start = trimmed.trim_1.parameter && !trimmed.trim_1.LeadsWithPoint();
  const bool has_end = trimmed.trim_2.parameter && !trimmed.trim_2.LeadsWithPoint();
  auto range = has_start && has_end ? ParameterRange{} : st_curve_parameter_range(trimmed.basis_curve);
  if (range && has_start) range->start = *trimmed.trim_1.parameter;
  if (range && has_end) range->end = *trimmed.trim_2.parameter;
  return range;
}

std::optional<ParameterBox> BsplineBox(const st_b_spline_surface& surface) {
  switch (surface.type()) {
    case ZEL_TYPE_BEZIER_SURFACE:
      return ParameterBox{};
    case ZEL_TYPE_B_SPLINE_SURFACE_WITH_KNOTS:
    case ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS:
      return BoxOf(KnotRange(surface.u_knots), KnotRange(surface.v_knots));
    case ZEL_TYPE_QUASI_UNIFORM_SURFACE:
      return BoxOf(QuasiUniformRange(surface.u_degree, surface.u_count()),
                   QuasiUniformRange(surface.v_degree, surface.v_count()));
    default:
      // A held form of a more definite kind decides the box. One of the base kind would add
      // nothing, so the uniform formula is then applied to this record's own degrees and counts.
      if (surface.specific && surface.specific->type() != ZEL_TYPE_B_SPLINE_SURFACE) {
        return BsplineBox(*surface.specific);
      }
      return BoxOf(UniformRange(surface.u_degree, surface.u_count()),
                   UniformRange(surface.v_degree, surface.v_count()));
  }
}

void MapKnots(std::vector<double>& knots, const std::optional<ParameterRange>& from, const ParameterRange& to) {
  // The fallback below is worked out even when an old range is given, and it needs a first and a
  // last knot.
  if (knots.empty()) return;
  // The map holds copies of both ranges, so overwriting the knots in place does not disturb it.
  std::ranges::transform(knots, knots.begin(), RangeMap{from.value_or(*KnotRange(knots)), to});
}

}  // namespace

double RangeMap::operator()(double value) const {
  // From the range 2 to 6 onto 0 to 1, the value 3 becomes 1 / 4 * 1 + 0 = 0.25. A range without
  // length skips the division by zero.
  const double offset = value - from.start;
  // Dividing first takes the end of one range exactly onto that of the other.
  return (from.Length() == 0.0 ? offset : offset / from.Length() * to.Length()) + to.start;
}

std::optional<ParameterRange> st_curve_parameter_range(AnyCurve curve) {
  const NestingGuard nesting;
  // The depth is shared by all operations that use the guard, so a chain that passes from surfaces
  // to curves is counted as one. Records that refer to each other in a circle end here with
  // nothing instead of exhausting the stack.
  if (nesting.TooDeep()) return std::nullopt;
  if (curve.kind() == ZEL_TYPE_LINE) return ParameterRange{};
  if (curve.kind() == ZEL_TYPE_CIRCLE) return kFullTurn;
  if (const auto* polyline = curve.Get<st_polyline>()) return UniformRange(0, polyline->points.size());
  if (const auto* bspline = curve.Get<st_b_spline_curve>()) return BsplineRange(*bspline);
  if (const auto* trimmed = curve.Get<st_trimmed_curve>()) return TrimmedRange(*trimmed);
  // Replicas and offset curves keep the parameters of the curve that they derive from, so its
  // range holds for them unchanged.
  if (const auto* replica = curve.Get<st_curve_replica>()) return st_curve_parameter_range(replica->parent_curve);
  if (const auto* offset = curve.Get<st_offset_curve>()) return st_curve_parameter_range(offset->basis_curve);
  return std::nullopt;
}

std::optional<ParameterBox> st_surface_parameter_range(AnySurface surface) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) return std::nullopt;
  if (const auto* bspline = surface.Get<st_b_spline_surface>()) return BsplineBox(*bspline);
  switch (surface.kind()) {
    case ZEL_TYPE_PLANE: {
      const auto& extents = surface.Get<st_plane>()->extents;
      return ParameterBox{{0.0, extents[0]}, {0.0, extents[1]}};
    }
    case ZEL_TYPE_TOROIDAL_SURFACE:
      return ParameterBox{kFullTurn, {-kPi, kPi}};
    case ZEL_TYPE_SURFACE_OF_LINEAR_EXTRUSION:
    case ZEL_TYPE_RULED_SURFACE:
      return ParameterBox{};
    case ZEL_TYPE_SURFACE_OF_REVOLUTION:
      // The profile runs along u and the angle along v. A profile without a range, such as an
      // ellipse, leaves the surface without a box as well.
      return BoxOf(st_curve_parameter_range(surface.Get<st_surface_of_revolution>()->swept_curve), kFullTurn);
    case ZEL_TYPE_RECTANGULAR_TRIMMED_SURFACE: {
      const auto& trimmed = *surface.Get<st_rectangular_trimmed_surface>();
      return ParameterBox{{trimmed.u_min, trimmed.u_max}, {trimmed.v_min, trimmed.v_max}};
    }
    case ZEL_TYPE_PARAMETRIC_SURFACE: {
      const auto& parametric = *surface.Get<st_parametric_surface>();
      return ParameterBox{{parametric.u_start, parametric.u_end}, {parametric.v_start, parametric.v_end}};
    }
    case ZEL_TYPE_OFFSET_SURFACE:
      return st_surface_parameter_range(surface.Get<st_offset_surface>()->basis_surface);
    case ZEL_TYPE_SURFACE_REPLICA:
      return st_surface_parameter_range(surface.Get<st_surface_replica>()->parent_surface);
    case ZEL_TYPE_SUPER_SURFACE:
      return st_surface_parameter_range(surface.Get<st_super_surface>()->b_spline_surface);
    default:
      return std::nullopt;
  }
}

bool st_reparameterize_curve(MutableCurve curve, std::optional<ParameterRange> old_range,
                             const ParameterRange& new_range) {
  if (curve.kind() == ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS ||
      curve.kind() == ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) {
    MapKnots(curve.Get<st_b_spline_curve>()->knots, old_range, new_range);
    return true;
  }
  const NestingGuard nesting;
  auto* trimmed = curve.Get<st_trimmed_curve>();
  if (!trimmed || nesting.TooDeep()) return false;
  // Settled before the basis changes, because afterwards the basis would report its new range, and
  // the trims need the same map as the knots.
  if (!old_range) old_range = st_curve_parameter_range(trimmed->basis_curve);
  // The trims are touched only once the basis has been mapped, so that they go on naming the same
  // points of it.
  if (!old_range || !st_reparameterize_curve(trimmed->basis_curve, old_range, new_range)) return false;
  for (st_trim* trim : {&trimmed->trim_1, &trimmed->trim_2}) {
    // With an old range of 0 to 4 and a new one of 0 to 1, trims at 2 and 3 become 0.5 and 0.75. A
    // trim given by a point alone needs no change.
    if (trim->parameter) trim->parameter = RangeMap{*old_range, new_range}(*trim->parameter);
  }
  return true;
}

bool st_reparameterize_surface(MutableSurface surface, std::optional<ParameterBox> old_box,
                               const ParameterBox& new_box) {
  if (surface.kind() == ZEL_TYPE_B_SPLINE_SURFACE_WITH_KNOTS ||
      surface.kind() == ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS) {
    auto& bspline = *surface.Get<st_b_spline_surface>();
    // The directions are mapped independently. Without an old box, the first and last knot of each
    // direction serve as its old range.
    MapKnots(bspline.u_knots, old_box ? std::optional(old_box->u) : std::nullopt, new_box.u);
    MapKnots(bspline.v_knots, old_box ? std::optional(old_box->v) : std::nullopt, new_box.v);
    return true;
  }
  const NestingGuard nesting;
  auto* trimmed = surface.Get<st_rectangular_trimmed_surface>();
  if (!trimmed || nesting.TooDeep()) return false;
  st_reparameterize_surface(trimmed->basis_surface, old_box, new_box);
  trimmed->u_min = new_box.u.start;
  trimmed->u_max = new_box.u.end;
  trimmed->v_min = new_box.v.start;
  trimmed->v_max = new_box.v.end;
  return true;
}

}  // namespace ostrel
