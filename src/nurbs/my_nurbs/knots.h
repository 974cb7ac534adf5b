// The knot vector of a record of the my_N_ routines, and what is asked of it or done to it alone.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "nurbs/basis.h"
#include "nurbs/my_nurbs/status.h"

namespace ostrel {

// Knots closer than this share of the range of their vector are read back as one, and a parameter that close to a
// knot is taken to be on it: a fixed distance would be the whole of a short range, or less than the rounding of a
// long one.
inline constexpr double kMyNurbsKnotShare = 1e-12;

struct MyNurbsKnots {
  int degree = -1;
  std::vector<double> values;  // flat

  operator bspline::Knots() const { return View(); }
  bspline::Knots View() const { return {values, degree}; }
  KitInterval Domain() const { return {View().Start(), View().End()}; }
  bool operator==(const MyNurbsKnots&) const = default;
};

// The distance below which knots are one: the share of the range from the first knot to the last, 0 for no knots.
double my_N_knot_resolution(const bspline::Knots& knots);

// The knots of one Bezier segment.
MyNurbsKnots BezierKnots(int degree, KitInterval interval = {0.0, 1.0});

// Fails with error BadOption for a side that is neither of the two.
std::optional<int> my_N_find_span(const bspline::Knots& knots, double u, bspline::Side side);

struct MyNurbsSpan {
  int index = 0;
  int multiplicity = 0;  // of u; degree + 1 at the end of the domain that the side leaves open
};
std::optional<MyNurbsSpan> my_N_span_mult(const bspline::Knots& knots, double u, bspline::Side side);

// Fails with error ParameterOutside unless u lies strictly between the first and the last knot.
MyNurbsStatus my_N_param_inside(const bspline::Knots& knots, double u, std::string_view context = {});

// The number of non-empty spans, which is that of the Bezier segments.
int my_N_count_segments(const bspline::Knots& knots);

// Fails with error BadKnots unless the knots ascend and `interval` is a non-empty part of their domain.
MyNurbsStatus my_N_knots_range_check(const bspline::Knots& knots, KitInterval interval);

// Fails with error BadKnots unless the knots ascend, both ends have the multiplicity degree + 1 and no other knot has
// more than the degree.
MyNurbsStatus my_N_knots_check(const bspline::Knots& knots);

// Maps clamped knots linearly onto the interval, whose ends they then hit exactly.
void my_N_knots_remap(MyNurbsKnots& knots, KitInterval interval);

// Moves every knot that is closer than `tolerance` to its predecessor onto it.
void my_N_snap_knots(MyNurbsKnots& knots, double tolerance);

bspline::DistinctKnots my_N_distinct_knots(const bspline::Knots& knots);

}  // namespace ostrel
