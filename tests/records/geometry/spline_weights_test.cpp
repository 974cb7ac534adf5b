// The one test of whether a spline can be evaluated, held against the evaluator that it stands for: the weighted sum
// of the basis functions that a point is divided by must stay above its bound on the whole domain.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "nurbs/basis.h"
#include "records/geometry/curves/bspline_evaluation.h"
#include "records/geometry/curves/control_points.h"
#include "support/spline_samples.h"

namespace ostrel::test {
namespace {

Ref<st_b_spline_curve> SplineOn(int degree, const std::vector<double>& flat_knots, const std::vector<double>& weights) {
  Ref<st_b_spline_curve> spline = MakeRecord<st_b_spline_curve>();
  const bspline::DistinctKnots distinct = bspline::GatherKnots(flat_knots);
  spline->degree = degree;
  spline->knots = distinct.values;
  spline->knot_multiplicities = distinct.multiplicities;
  for (std::size_t i = 0; i < weights.size(); ++i) spline->control_points_list.emplace_back(2.0 * i, i % 2, 0);
  spline->weights_data = weights;
  return spline;
}

// The smallest weighted sum at dense samples of the domain, each span's ends among them, by the bare basis.
double SmallestSampledSum(const st_b_spline_curve& spline, const std::vector<double>& flat_knots) {
  const bspline::Knots knots{flat_knots, spline.degree};
  double smallest = std::numeric_limits<double>::infinity();
  for (const double t : Samples(knots.Start(), knots.End(), 800)) {
    const int span = bspline::FindSpan(knots, t);
    bspline::BasisRow row;
    bspline::BasisValues(knots, span, t, row);
    double sum = 0;
    for (int j = 0; j <= spline.degree; ++j) sum += row[j] * spline.weights_data[span - spline.degree + j];
    smallest = std::min(smallest, sum);
  }
  return smallest;
}

struct Case {
  std::string name;
  int degree;
  std::vector<double> knots;
  std::vector<double> weights;
};

const std::vector<double> kClamped = {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4};
const std::vector<double> kUnclamped = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<double> kBezier = {0, 0, 0, 0, 1, 1, 1, 1};
// A knot of full multiplicity splits the quadratic into two pieces; one of the degree's makes a corner.
const std::vector<double> kBroken = {0, 0, 0, 1, 1, 1, 2, 2, 2};
const std::vector<double> kCornered = {0, 0, 0, 1, 1, 2, 2, 2};

const Case kCases[] = {
    {"weights of 1", 3, kClamped, {1, 1, 1, 1, 1, 1, 1}},
    {"every weight 1e-9", 3, kClamped, {1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9, 1e-9}},
    {"every weight 5e-324", 3, kClamped, std::vector<double>(7, 5e-324)},
    {"every weight 1.5e-8, just above the bound", 3, kClamped, std::vector<double>(7, 1.5e-8)},
    {"every weight 1e-8, the bound", 3, kClamped, std::vector<double>(7, 1e-8)},
    {"a tiny weight inside, which its neighbours outweigh", 3, kClamped, {1, 1, 1, 1e-9, 1, 1, 1}},
    {"a tiny weight at the clamped start", 3, kClamped, {1e-10, 1, 1, 1, 1, 1, 1}},
    {"tiny weights of the last span only", 3, kClamped, {1, 1, 1, 1e-9, 1e-9, 1e-9, 1e-9}},
    {"a tiny weight at an unclamped start, which the domain only begins to reach",
     3,
     kUnclamped,
     {1e-9, 1, 1, 1, 1, 1, 1}},
    {"every weight of an unclamped cubic 1e-9", 3, kUnclamped, std::vector<double>(7, 1e-9)},
    // Both ends are above the bound, and only the middle of the span falls below it: 4.4e-8 / 4 and 3.6e-8 / 4.
    {"a sum that dips inside its span, and stays above", 3, kBezier, {4.4e-8, 1e-13, 1e-13, 4.4e-8}},
    {"a sum that dips inside its span below the bound", 3, kBezier, {3.6e-8, 1e-13, 1e-13, 3.6e-8}},
    {"a broken quadratic whose first piece is tiny", 2, kBroken, {1e-9, 1e-9, 1e-9, 1, 1, 1}},
    {"a broken quadratic whose second piece starts tiny", 2, kBroken, {1, 1, 1, 1e-9, 1, 1}},
    {"a quadratic whose tiny weight is its corner", 2, kCornered, {1, 1, 1e-9, 1, 1}},
    {"a quintic with one tiny weight at each end",
     5,
     {0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2},
     {1e-9, 1, 1, 1, 1, 1, 1e-9}},
};

TEST(SplineWeights, ASplineHoldsNumbersWhereTheEvaluatorCanDivideAllOverItsDomain) {
  for (const Case& c : kCases) {
    const Ref<st_b_spline_curve> spline = SplineOn(c.degree, c.knots, c.weights);
    const double smallest = SmallestSampledSum(*spline, c.knots);
    EXPECT_EQ(st_bspline_holds_numbers(*spline), smallest > kLeastWeightSum) << c.name << ": " << smallest;
    if (!st_bspline_holds_numbers(*spline)) continue;
    const BsplineEvaluator evaluator(*spline);
    const bspline::Knots knots{c.knots, c.degree};
    for (const double t : Samples(knots.Start(), knots.End(), 800)) {
      ASSERT_TRUE(evaluator.WithDerivative(t)) << c.name << " at " << t;
    }
  }
}

// The evaluator multiplies each point by its weight before it adds them, so a product that overflows gives no point.
TEST(SplineWeights, APointThatOverflowsWithItsWeightIsNoNumber) {
  const Ref<st_b_spline_curve> spline = SplineOn(3, kClamped, std::vector<double>(7, 1.0));
  spline->control_points_list[3].y = 1e300;
  EXPECT_TRUE(st_bspline_holds_numbers(*spline));
  EXPECT_TRUE(BsplineEvaluator(*spline)(2.0));
  spline->weights_data[3] = 1e10;
  EXPECT_FALSE(st_bspline_holds_numbers(*spline));
  spline->weights_data.clear();
  EXPECT_TRUE(st_bspline_holds_numbers(*spline)) << "without weights, every weight is 1";
}

}  // namespace
}  // namespace ostrel::test
