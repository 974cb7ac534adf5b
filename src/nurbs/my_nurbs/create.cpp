// Creation of curve and surface records: checks, clamping and the clean-up of multiplicities.
#include "nurbs/my_nurbs/create.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>

#include "nurbs/my_nurbs/checks.h"
#include "nurbs/my_nurbs/curve/cutting.h"

namespace ostrel {
namespace {

using bspline::Knots;

// Turns plain arrays into curve and surface records of a fixed form. Degrees, counts, weights and
// ranges are judged first; then the record is filled, trimmed to the wanted interval and rid of
// surplus knots. Trimming has to come before the clean-up, which counts on clamped ends when it
// allows them one knot more than the inside. Surfaces go through the same curve routines, which
// EditNetLines applies to the lines of the net in u and then in v.
bool IsUsableDegree(const Knots& knots) { return knots.degree >= 1 && knots.degree <= bspline::kMaxDegree; }

// A domain takes at least degree + 1 points, so a cubic with 3 has none.
bool HasDomain(const Knots& knots) { return knots.PointCount() > knots.degree; }

MyNurbsKnots Own(const Knots& knots) { return {knots.degree, {knots.values.begin(), knots.values.end()}}; }

void StorePoints(std::span<const Zel_Point3D> points, std::span<const double> weights, std::span<MyNurbsPoint> stored) {
  // A weight common to all points cancels out, so 2, 2, 2 is stored as no weight at all. Comparing
  // neighbours is enough, as equality carries along the row.
  const bool rational = std::ranges::adjacent_find(weights, std::not_equal_to{}) != weights.end();
  for (std::size_t i = 0; i < points.size(); ++i) {
    stored[i] = my_N_make_point(points[i], rational ? weights[i] : MyNurbsPoint::kNoWeight);
  }
}

}  // namespace

MyNurbsStatus my_N_crv_create(const Knots& knots, std::span<const double> weights, std::span<const Zel_Point3D> points,
                              KitInterval interval, MyNurbsCurveRecord& curve) {
  if (!IsUsableDegree(knots)) return my_N_error_hook(MyNurbsError::BadDegree);
  if (!knots.Fits(points.size()) || weights.size() != points.size()) {
    return ReportNurbsError(MyNurbsError::InconsistentCurve);
  }
  if (!std::ranges::all_of(weights, IsAdmissibleWeight)) return my_N_error_hook(MyNurbsError::BadWeight);
  // The range is judged before my_N_crv_ensure, so that bad knots are found while the record is
  // still untouched.
  if (Failed(my_N_knots_range_check(knots, interval)) || Failed(my_N_crv_ensure(curve, points.size(), knots.degree))) {
    return MyNurbsStatus::Failed;
  }
  curve.knots = Own(knots);
  StorePoints(points, weights, curve.points);
  if (Failed(my_N_crv_trim(curve, interval))) return MyNurbsStatus::Failed;
  my_N_crv_fix_multiplicity(curve);
  return MyNurbsStatus::Ok;
}

MyNurbsStatus my_N_srf_create(const Knots& u_knots, const Knots& v_knots, std::span<const double> weights,
                              std::span<const Zel_Point3D> points, const KitUvBox& domain,
                              MyNurbsSurfaceRecord& surface) {
  if (!IsUsableDegree(u_knots) || !IsUsableDegree(v_knots)) return my_N_error_hook(MyNurbsError::BadDegree);
  const MyNurbsSurfaceShape shape{u_knots.PointCount(), v_knots.PointCount(), u_knots.degree, v_knots.degree};
  // The counts come from the knots, so the points are compared with their product, taken in 64
  // bits against overflow.
  if (!HasDomain(u_knots) || !HasDomain(v_knots) || weights.size() != points.size() ||
      std::int64_t{shape.u_count} * shape.v_count != std::ssize(points)) {
    return ReportNurbsError(MyNurbsError::InconsistentSurface);
  }
  if (!std::ranges::all_of(weights, IsAdmissibleWeight)) return my_N_error_hook(MyNurbsError::BadWeight);
  if (Failed(my_N_knots_range_check(u_knots, domain.u)) || Failed(my_N_knots_range_check(v_knots, domain.v)) ||
      Failed(my_N_srf_ensure(surface, shape))) {
    return MyNurbsStatus::Failed;
  }
  surface.u_knots = Own(u_knots);
  surface.v_knots = Own(v_knots);
  StorePoints(points, weights, surface.net);
  if (Failed(my_N_srf_trim(surface, domain))) return MyNurbsStatus::Failed;
  my_N_srf_fix_multiplicity(surface);
  return MyNurbsStatus::Ok;
}

MyNurbsStatus my_N_crv_trim(MyNurbsCurveRecord& curve, KitInterval interval) {
  // The outermost knots have no bearing on the curve, so an end is as good as clamped without them.
  std::vector<double>& knots = curve.knots.values;
  const KitInterval domain = curve.knots.Domain();
  // For degree 2, the knots -1, 0, 0, 1, 1, 2 with the interval 0 to 1 count as clamped, and just
  // the outer two are set to 0 and 1. The comparisons are exact: an end that is off by rounding
  // goes through my_N_crv_extract.
  const bool clamped_at_start = domain.start == interval.start && knots[1] == interval.start;
  const bool clamped_at_end = domain.end == interval.end && knots[knots.size() - 2] == interval.end;
  if (!clamped_at_start || !clamped_at_end) return my_N_crv_extract(curve, interval, curve);
  knots.front() = interval.start;
  knots.back() = interval.end;
  return MyNurbsStatus::Ok;
}

MyNurbsStatus my_N_srf_trim(MyNurbsSurfaceRecord& surface, const KitUvBox& domain) {
  const auto trim = [&](MyNurbsDirection direction, KitInterval interval) {
    return EditNetLines(surface, direction, [&](MyNurbsCurveRecord& line) { return my_N_crv_trim(line, interval); });
  };
  if (Failed(trim(MyNurbsDirection::U, domain.u))) return MyNurbsStatus::Failed;
  return trim(MyNurbsDirection::V, domain.v);
}

void my_N_crv_fix_multiplicity(MyNurbsCurveRecord& curve) {
  const bspline::DistinctKnots runs = bspline::GatherKnots(curve.knots.values);
  // A lone run would be first and last at once, so such a record is left as it is.
  if (runs.values.size() < 2) return;
  const MyNurbsCurveRecord old = my_N_crv_release_arrays(curve);
  curve.knots.values.reserve(old.knots.values.size());
  curve.points.reserve(old.points.size());
  curve.knots.degree = old.Degree();

  // The first old point not yet copied or merged. Without any excess it stays at the beginning,
  // and the insertion after the loop copies all points.
  auto next_point = old.points.begin();
  int run_start = 0;
  for (std::size_t run = 0; run < runs.values.size(); ++run) {
    const bool is_first = run == 0;
    const bool is_last = run + 1 == runs.values.size();
    const int multiplicity = runs.multiplicities[run];
    // With degree 2 and knots 0, 0, 0, 1, 1, 1, 2, 2, 2, the run of 1 has an excess of 1: points 2
    // and 3 become their mean, and 8 knots with 5 points remain. Each dropped knot takes one point
    // with it, which keeps the counts fitting.
    const int excess = std::max(0, multiplicity - old.Degree() - (is_first || is_last ? 1 : 0));
    curve.knots.values.insert(curve.knots.values.end(), static_cast<std::size_t>(multiplicity - excess),
                              runs.values[run]);
    if (excess > 0) {
      // Inside, the excess + 1 points that meet at this knot become one. At an end, the excess points beyond it have
      // no bearing on the curve, which starts at the last of the first excess + 1 points and ends at the first of the
      // last ones.
      const auto first = old.points.begin() + std::max(0, run_start - 1);
      const auto last = first + excess;
      curve.points.insert(curve.points.end(), next_point, first + 1);
      if (is_first) {
        curve.points.back() = *last;
      } else if (!is_last) {
        curve.points.back() = std::accumulate(first + 1, last + 1, curve.points.back()) * (1.0 / (excess + 1));
      }
      next_point = last + 1;
    }
    run_start += multiplicity;
  }
  curve.points.insert(curve.points.end(), next_point, old.points.end());
  my_N_crv_compact(curve);
}

void my_N_srf_fix_multiplicity(MyNurbsSurfaceRecord& surface) {
  for (const auto direction : {MyNurbsDirection::U, MyNurbsDirection::V}) {
    // The lines of one direction share their knots, so each loses the same number of points and
    // the net stays rectangular.
    EditNetLines(surface, direction, [](MyNurbsCurveRecord& line) {
      my_N_crv_fix_multiplicity(line);
      return MyNurbsStatus::Ok;
    });
  }
  my_N_srf_compact(surface);
}

}  // namespace ostrel
