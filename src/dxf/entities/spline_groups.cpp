// What the SPLINE entity and the spline edge of a hatch have in common.
#include "dxf/entities/spline_groups.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "dxf/group_codes.h"
#include "records/geometry/curves/control_points.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

bool IsConsistent(const st_b_spline_curve& spline) {
  const auto& multiplicities = spline.knot_multiplicities;
  const auto points = std::ssize(spline.control_points_list);
  // The tests build on each other. The degree is checked before KnotCount adds it to an unsigned
  // size, and negative multiplicities are ruled out before the sum, where they could cancel
  // others. With 4 points of degree 3, multiplicities 4 and 4 give 8 = 4 + 3 + 1. Knots and
  // weights may be longer than needed; the surplus is not written.
  return spline.degree > 0 && spline.degree < points && std::ssize(spline.weights_data) >= points &&
         spline.knots.size() >= multiplicities.size() &&
         std::ranges::all_of(multiplicities, [](int multiplicity) { return multiplicity >= 0; }) &&
         std::accumulate(multiplicities.begin(), multiplicities.end(), std::uint64_t{0}) == KnotCount(spline);
}

}  // namespace

bool AcceptSpline(const st_b_spline_curve& spline) {
  // LeaveOutSpline gives false, so a failed test both warns and refuses.
  return (IsConsistent(spline) && st_bspline_holds_numbers(spline)) || LeaveOutSpline();
}

bool AcceptSplineNumbers(const st_b_spline_curve& spline) {
  return st_bspline_holds_numbers(spline) || LeaveOutSpline();
}

bool LeaveOutSpline() {
  WriteReadReportWarning("A spline whose knots, control points or weights are damaged was left out.");
  return false;
}

void LeaveOutUncutSpline() {
  WriteReadReportWarning("A trimmed spline that could not be cut to its trims was left out.");
}

void WriteKnotGroups(DxfStream& out, const st_b_spline_curve& spline) {
  // Knots 0 and 1 with multiplicities 4 and 4 are written as 0 0 0 0 1 1 1 1.
  for (std::size_t i = 0; i < spline.knot_multiplicities.size(); ++i) {
    for (int n = 0; n < spline.knot_multiplicities[i]; ++n)
      WriteExactRealGroup(out, group::spline::kKnot, spline.knots[i]);
  }
}

}  // namespace ostrel
