// The operations of our IRIT layer.
#include "ci/irit/irit.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

#include "nurbs/cubic_fit.h"
#include "nurbs/my_nurbs/checks.h"
#include "nurbs/my_nurbs/create.h"
#include "nurbs/my_nurbs/curve/cutting.h"
#include "nurbs/my_nurbs/curve/elevation.h"
#include "nurbs/my_nurbs/curve/evaluation.h"

namespace ostrel {
namespace {

using bspline::Homogeneous;

// An absolute limit around a weight of 1, so PointTypeFor still calls a weight of 1 + 5e-11
// Euclidean.
constexpr double kWeightTolerance = 1e-10;
// A fraction of the domain's length; SnapOnto turns it into a distance between knots.
constexpr double kRelativeKnotTolerance = 1e-10;
constexpr double kRelativeCubicTolerance = 1e-6;
constexpr std::size_t kMaxCubicPieces = 100000;

// An empty list of weights has nothing to differ from 1 and gives Euclidean. Callers can therefore
// index the weights whenever the answer is Projective.
IritPointType PointTypeFor(std::span<const double> weights) {
  const bool rational =
      std::ranges::any_of(weights, [](double weight) { return std::abs(weight - 1.0) > kWeightTolerance; });
  return rational ? IritPointType::Projective : IritPointType::Euclidean;
}

// A Euclidean point gets the kNoWeight mark in place of its w. Reading a record back goes through
// Unmarked, so the mark does not reach an IritCurve or IritSurface.
MyNurbsPoint Stored(const Homogeneous& point, IritPointType type) {
  return {point.x, point.y, point.z, type == IritPointType::Projective ? point.w : MyNurbsPoint::kNoWeight};
}

// The test of w comes first, so that no point with w = 0 is passed on for conversion.
bool IsAffine(const MyNurbsPoint& point) { return point.w != 0.0 && IsFinite(my_N_to_cartesian(point)); }

// The type is a parameter of its own, so that IritMakeCompatible can store a Euclidean curve as a
// projective one; its points then keep their w of 1.
MyNurbsCurveRecord ToRecord(const IritCurve& curve, IritPointType type) {
  MyNurbsCurveRecord record{.knots = {curve.order - 1, curve.knots}};
  for (const Homogeneous& point : curve.points) record.points.push_back(Stored(point, type));
  return record;
}

IritCurve FromRecord(const MyNurbsCurveRecord& record) {
  IritCurve curve{.point_type = record.IsRational() ? IritPointType::Projective : IritPointType::Euclidean,
                  .order = record.Degree() + 1,
                  .knots = record.knots.values};
  std::ranges::transform(record.points, std::back_inserter(curve.points), &MyNurbsPoint::Unmarked);
  return curve;
}

// Works in place, the record being both source and target of the extraction. The consistency check
// must stay first: the domain is read from the knots only once it has passed. EditNetLines also
// takes this function, to clamp a surface line by line.
MyNurbsStatus Clamp(MyNurbsCurveRecord& record) {
  if (Failed(my_N_crv_consistency(record)) || Failed(my_N_knots_range_check(record.knots, record.knots.Domain()))) {
    return MyNurbsStatus::Failed;
  }
  return my_N_crv_extract(record, record.knots.Domain(), record);
}

// Moves each knot that all but lies on one of `targets` onto it, so that the union has no sliver spans.
void SnapOnto(MyNurbsKnots& knots, const MyNurbsKnots& targets) {
  // With a domain of length 10 the tolerance is 1e-9.
  const double tolerance = kRelativeKnotTolerance * targets.Domain().Length();
  for (double& knot : knots.values) {
    // Finds the lowest target that is not below the knot by more than the tolerance, which needs
    // ascending targets. With targets 0, 0.5, 1 and a tolerance of 1e-10, a knot at 0.5 + 4e-11
    // becomes 0.5 and one at 0.5 + 3e-10 stays.
    const auto target = std::ranges::lower_bound(targets.values, knot - tolerance);
    // A knot that already equals a target stays put; otherwise it could be pulled to a lower
    // target within the tolerance.
    if (target != targets.values.end() && *target <= knot + tolerance &&
        !std::ranges::binary_search(targets.values, knot)) {
      knot = *target;
    }
  }
}

}  // namespace

std::optional<IritCurve> MakeIritCurve(const bspline::CurveData& data) {
  auto knots = bspline::FittingKnots(data.knots, data.degree, data.points.size());
  if (!knots || !bspline::HasWholeNet(data)) return std::nullopt;
  IritCurve curve{.point_type = PointTypeFor(data.weights), .order = data.degree + 1, .knots = std::move(*knots)};
  for (std::size_t i = 0; i < data.points.size(); ++i) {
    // Missing weights count as 1.
    curve.points.push_back(bspline::Weighted(data.points[i], data.weights.empty() ? 1.0 : data.weights[i]));
    // Weights within the tolerance of 1 are still multiplied into the point, but w is then set to
    // exactly 1, as every Euclidean object requires.
    if (curve.point_type == IritPointType::Euclidean) curve.points.back().w = 1.0;
  }
  return curve;
}

std::optional<IritSurface> MakeIritSurface(const bspline::SurfaceData& data) {
  if (!bspline::HasWholeNet(data)) return std::nullopt;
  auto u_knots = bspline::FittingKnots(data.u_knots, data.u_degree, data.u_count);
  auto v_knots = bspline::FittingKnots(data.v_knots, data.v_degree, data.v_count);
  if (!u_knots || !v_knots) return std::nullopt;
  IritSurface surface{PointTypeFor(data.weights), data.u_degree + 1,  data.v_degree + 1, data.u_count, data.v_count, {},
                      std::move(*u_knots),        std::move(*v_knots)};
  for (std::size_t j = 0; j < data.v_count; ++j) {
    // The source net has v running fastest and the IRIT net has u running fastest, so this steps
    // through the source by v_count. For 2 points along u and 3 along v, the source numbers are
    // taken in the order 0, 3, 1, 4, 2, 5.
    for (std::size_t k = j; k < data.points.size(); k += data.v_count) {
      const bool rational = surface.point_type == IritPointType::Projective;
      // The weights are read only for a projective surface, because they may be empty for a
      // Euclidean one.
      surface.points.push_back(bspline::Weighted(data.points[k], rational ? data.weights[k] : 1.0));
    }
  }
  return surface;
}

bspline::CurveData ReadIritCurve(const IritCurve& curve) {
  bspline::CurveData data{.degree = curve.order - 1, .knots = bspline::GatherKnots(curve.knots)};
  for (const Homogeneous& point : curve.points) {
    data.points.push_back(point.Cartesian());
    // Euclidean curves get their weights too, all of them 1.
    data.weights.push_back(point.w);
  }
  return data;
}

bspline::SurfaceData ReadIritSurface(const IritSurface& surface) {
  bspline::SurfaceData data{.u_degree = surface.u_order - 1,
                            .v_degree = surface.v_order - 1,
                            .u_knots = bspline::GatherKnots(surface.u_knots),
                            .v_knots = bspline::GatherKnots(surface.v_knots),
                            .u_count = surface.u_length,
                            .v_count = surface.v_length};
  for (std::size_t i = 0; i < surface.u_length; ++i) {
    // Reverses the exchange made by MakeIritSurface: for 2 points along u and 3 along v, it takes
    // numbers 0, 2, 4, 1, 3, 5.
    for (std::size_t k = i; k < surface.points.size(); k += surface.u_length) {
      data.points.push_back(surface.points[k].Cartesian());
      data.weights.push_back(surface.points[k].w);
    }
  }
  return data;
}

std::optional<IritCurve> IritOpenEnd(const IritCurve& curve) {
  MyNurbsCurveRecord record = ToRecord(curve, curve.point_type);
  // The points are tested after clamping, because the clamped control points are the ones handed
  // out, and a w of 0 among them has no Cartesian point.
  if (Failed(Clamp(record)) || !std::ranges::all_of(record.points, IsAffine)) return std::nullopt;
  return FromRecord(record);
}

std::optional<IritSurface> IritOpenEnd(const IritSurface& surface) {
  // A record keeps its net the other way round, so it holds this surface with u and v exchanged.
  MyNurbsSurfaceRecord record{.u_count = static_cast<int>(surface.v_length),
                              .v_count = static_cast<int>(surface.u_length),
                              .u_knots = {surface.v_order - 1, surface.v_knots},
                              .v_knots = {surface.u_order - 1, surface.u_knots}};
  for (const Homogeneous& point : surface.points) record.net.push_back(Stored(point, surface.point_type));
  // The net must be consistent before its lines are edited. The two directions are clamped one
  // after the other, the second on the result of the first.
  if (Failed(my_N_srf_consistency(record)) || Failed(EditNetLines(record, MyNurbsDirection::U, Clamp)) ||
      Failed(EditNetLines(record, MyNurbsDirection::V, Clamp)) || !std::ranges::all_of(record.net, IsAffine)) {
    return std::nullopt;
  }
  // Exchanges u and v back. The lengths come from the record and not from the input, since
  // clamping may change the number of control points.
  IritSurface clamped{.point_type = surface.point_type,
                      .u_order = surface.u_order,
                      .v_order = surface.v_order,
                      .u_length = static_cast<std::size_t>(record.v_count),
                      .v_length = static_cast<std::size_t>(record.u_count),
                      .u_knots = record.v_knots.values,
                      .v_knots = record.u_knots.values};
  std::ranges::transform(record.net, std::back_inserter(clamped.points), &MyNurbsPoint::Unmarked);
  return clamped;
}

// All work is done on two records, and the arguments are assigned only after the last step that
// can fail. That is what leaves both curves untouched when the result is false.
bool IritMakeCompatible(IritCurve& first, IritCurve& second) {
  // Relies on Projective having the larger enum value: one projective curve makes both projective.
  const IritPointType type = std::max(first.point_type, second.point_type);
  const int degree = std::max(first.order, second.order) - 1;
  MyNurbsCurveRecord leader = ToRecord(first, type);
  MyNurbsCurveRecord follower = ToRecord(second, type);
  if (std::min(first.order, second.order) < 2 || Failed(Clamp(leader)) || Failed(Clamp(follower))) return false;
  // The knots can be compared only once both curves run over the same domain, so this precedes the
  // snapping and the union.
  my_N_knots_remap(follower.knots, leader.knots.Domain());
  // Must come before the multiplicities are fixed, as snapping can make neighbouring knots
  // coincide.
  SnapOnto(follower.knots, leader.knots);
  for (MyNurbsCurveRecord* record : {&leader, &follower}) {
    my_N_crv_fix_multiplicity(*record);
    // With orders 3 and 4 the common degree is 3, so the first curve is raised by 1 and the second
    // by 0.
    if (Failed(my_N_crv_elevate(*record, degree - record->Degree(), *record))) return false;
  }
  MyNurbsKnots common{.degree = degree};
  // Takes each knot as often as the curve that has it more often: once in one and twice in the
  // other gives twice. Both vectors are thus contained in the union, and refinement only has to
  // insert knots, which keeps the shapes. Elevation comes earlier because it changes
  // multiplicities.
  std::ranges::set_union(leader.knots.values, follower.knots.values, std::back_inserter(common.values));
  first = FromRecord(RefineKnots(leader, common));
  second = FromRecord(RefineKnots(follower, common));
  return true;
}

IritCurveList IritCubicApproximation(const IritCurve& curve, double max_length) {
  MyNurbsCurveRecord record = ToRecord(curve, curve.point_type);
  if (Failed(Clamp(record))) return {};
  std::vector<MyNurbsCurveRecord> segments(static_cast<std::size_t>(my_N_count_segments(record.knots)));
  if (Failed(my_N_crv_bezier(record, segments))) return {};

  // The fitting tolerance scales with the extent of the control polygon, so a curve and its
  // enlarged copy are treated alike.
  const double size = 2.0 * my_N_crv_polygon_bounds(record).max_distance;
  const bspline::CubicFitLimits limits{kRelativeCubicTolerance * size, kMaxCubicPieces, max_length};
  std::vector<bspline::CubicPiece> pieces;
  // Fitting goes segment by segment, so no cubic has to span a knot, where the curve may be less
  // smooth. The pieces of all segments gather in one vector, in the order of the curve.
  for (MyNurbsCurveRecord& segment : segments) {
    my_N_knots_remap(segment.knots, {0.0, 1.0});
    // One segment that cannot be fitted discards the pieces of all the others, so a caller never
    // gets part of a curve.
    if (!bspline::FitCubics([&](double t) { return my_N_crv_point(segment, t); }, 0.0, 1.0, limits, pieces)) return {};
  }
  IritCurveList cubics;
  for (const bspline::CubicPiece& piece : pieces) {
    IritCurve& cubic = cubics.emplace_back(IritCurve{.order = 4, .knots = BezierKnots(3).values});
    for (const Zel_Point3D& point : piece.points) cubic.points.push_back(bspline::Weighted(point));
  }
  return cubics;
}

}  // namespace ostrel
