// The knots where a spline may break apart, found whatever values a damaged file gives them.
#include <gmock/gmock.h>

#include <chrono>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "nurbs/basis.h"
#include "support/time_bound.h"

namespace ostrel::test {
namespace {

// Runs ForEachBreakKnot over quadratic knot vectors, some with infinite, descending or NaN values,
// and compares the index runs it hands to the callback with those expected.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

using Runs = std::vector<std::pair<std::size_t, std::size_t>>;

TEST(BreakKnots, AreTheRunsInsideTheDomainLongerThanTheDegreeAndTheWalkEndsOnAnyValues) {
  const struct {
    std::string name;
    std::vector<double> knots;
    // Each pair holds the first index of a run and one past its last. In the first case the three
    // ones fill places 3 to 5, which gives {3, 6}, while the runs at both ends bound the domain
    // and are left out.
    Runs runs;
  } cases[] = {
      {"a clamped quadratic with a knot of multiplicity 3", {0, 0, 0, 1, 1, 1, 2, 2, 2}, {{3, 6}}},
      {"a double knot does not break a quadratic", {0, 0, 0, 1, 1, 2, 2, 2}, {}},
      {"runs at the ends of an unclamped quadratic lie outside", {0, 0, 0, 1, 2, 3, 3, 3}, {}},
      {"a knot that is not a number", {0, 0, 0, kNaN, 1, 1, 1, 2, 2, 2}, {{4, 7}}},
      {"a run of knots that are not numbers", {0, 0, 0, kNaN, kNaN, kNaN, 2, 2, 2}, {}},
      {"every knot not a number", {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN}, {}},
      {"infinite knots", {-kInfinity, -kInfinity, -kInfinity, 1, 1, 1, kInfinity, kInfinity, kInfinity}, {{3, 6}}},
      {"knots that go back", {2, 2, 2, 1, 1, 1, 0, 0, 0}, {}},
  };
  for (const auto& test : cases) {
    Runs runs;
    // NaN is not equal even to itself, so a walk that moves on by comparing knots could stand
    // still; the time bound makes that a failure.
    RunWithin(std::chrono::seconds(10), [&] {
      bspline::ForEachBreakKnot({test.knots, 2},
                                [&](std::size_t first, std::size_t end) { runs.emplace_back(first, end); });
    });
    EXPECT_EQ(runs, test.runs) << test.name;
  }
}

}  // namespace
}  // namespace ostrel::test
