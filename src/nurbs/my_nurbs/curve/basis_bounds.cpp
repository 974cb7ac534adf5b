// Single basis functions. Each rises to one maximum and falls again, which is all that the bounds rest on.
#include "nurbs/my_nurbs/curve/basis_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ostrel {
namespace {

using bspline::Knots;
using bspline::Side;

// The search brackets the peak by marching, then runs Newton's method on the slope from the middle
// of the bracket. When Newton leaves the support or uses up its steps, the bracket is marched
// again in ten parts, so the next pass starts from one a tenth as long.
constexpr int kSearchPasses = 20;
constexpr int kNewtonSteps = 20;
constexpr int kMarchSteps = 10;

MyNurbsStatus CheckIndex(const Knots& knots, int index) {
  return index >= 0 && index < knots.PointCount() ? MyNurbsStatus::Ok : ReportNurbsError(MyNurbsError::BadIndex);
}

// With all inner knots of its support in one place, the function is 1 there.
bool PeaksAtKnot(const Knots& knots, int index) { return knots[index + 1] == knots[index + knots.degree]; }

// The value, the slope and the second derivative.
std::array<double, 3> Jet(const Knots& knots, int index, double u) {
  // The cells start at zero and the status is dropped, since my_N_basis_max has checked the index
  // before it comes here.
  std::array<double, 3> jet{};
  my_N_ders_one_basis(knots, index, u, Side::Right, jet);
  return jet;
}

// The first of `steps` equal parts of the range at whose end the function falls; else the last.
KitInterval BracketPeak(const Knots& knots, int index, KitInterval range, int steps) {
  KitInterval bracket{range.start, range.start};
  for (int step = 1; step <= steps; ++step) {
    bracket = {bracket.end, std::lerp(range.start, range.end, static_cast<double>(step) / steps)};
    // The slope was not negative at the part's start, so with a single maximum the peak lies
    // within this part.
    if (Jet(knots, index, bracket.end)[1] < 0.0) break;
  }
  return bracket;
}

}  // namespace

MyNurbsStatus my_N_ders_one_basis(const Knots& knots, int index, double u, Side side, std::span<double> derivatives) {
  if (Failed(CheckIndex(knots, index))) return MyNurbsStatus::Failed;
  if (side != Side::Right && side != Side::Left) return ReportNurbsError(MyNurbsError::BadOption);
  // At the ends of the domain the side that looks inwards replaces the caller's choice.
  if (u == knots.Start()) side = Side::Right;
  if (u == knots.End()) side = Side::Left;
  bspline::OneBasisDerivatives(knots, index, u, side, derivatives);
  return MyNurbsStatus::Ok;
}

std::optional<double> my_N_one_basis(const Knots& knots, int index, double u, Side side) {
  double value = 0.0;
  if (Failed(my_N_ders_one_basis(knots, index, u, side, {&value, 1}))) return std::nullopt;
  return value;
}

std::optional<MyNurbsBasisPeak> my_N_basis_max(const Knots& knots, int index, double tolerance) {
  if (Failed(CheckIndex(knots, index))) return std::nullopt;
  if (PeaksAtKnot(knots, index)) return MyNurbsBasisPeak{1.0, knots[index + 1]};

  const KitInterval support{knots[index], knots[index + knots.degree + 1]};
  // For example, the middle function of degree 2 on the knots 0 0 0 1 1 1 is 2u(1 - u). The march
  // in 20 parts stops at 0.55, Newton starts at 0.525, and the slope -0.1 over the bend -4 takes
  // it to 0.5, where the value is 0.5.
  KitInterval bracket = BracketPeak(knots, index, support, kMarchSteps * knots.degree);
  for (int pass = 0; pass < kSearchPasses; ++pass) {
    double u = 0.5 * (bracket.start + bracket.end);
    for (int step = 0; step < kNewtonSteps && support.start < u && u < support.end; ++step) {
      const auto [value, slope, bend] = Jet(knots, index, u);
      // Towards the ends of the support the slope can fade together with the function, so a place
      // with next to no value is not taken for the peak.
      if (std::abs(slope) < tolerance && value > tolerance) return MyNurbsBasisPeak{value, u};
      if (bend == 0.0) {
        ReportNurbsError(MyNurbsError::UnsafeDivision);
        return std::nullopt;
      }
      u -= slope / bend;
    }
    bracket = BracketPeak(knots, index, bracket, kMarchSteps);
  }
  return std::nullopt;
}

std::optional<MyNurbsBasisBounds> my_N_basis_bounds(const Knots& knots, int index, double tolerance) {
  const auto peak = my_N_basis_max(knots, index, tolerance);
  if (!peak) return std::nullopt;

  MyNurbsBasisBounds bounds{.peak_parameter = peak->parameter};
  if (PeaksAtKnot(knots, index)) {
    for (int k = 0; k <= knots.degree; ++k) {
      bounds.greatest[k] = 1.0;
      // An empty span sits on the peak itself, while a span with length reaches down to 0 at the
      // far end of the support. Index 0 of degree 2 on 0 0 0 1 1 1 gets the least values 1, 1, 0.
      bounds.least[k] = knots.degree > 1 && knots[index + k] == knots[index + k + 1] ? 1.0 : 0.0;
    }
    return bounds;
  }
  // One side serves both ends of a span: the function can only jump where degree + 1 of its knots
  // coincide, and PeaksAtKnot has caught that case.
  const auto value_at = [&](double u) { return my_N_one_basis(knots, index, u, Side::Right).value_or(0.0); };
  for (int k = 0; k <= knots.degree; ++k) {
    const KitInterval span{knots[index + k], knots[index + k + 1]};
    const double at_start = value_at(span.start);
    const double at_end = value_at(span.end);
    // With one maximum and no dip, the least value on a span is at one of its ends. The greatest
    // is there too, unless the peak falls inside.
    bounds.least[k] = std::min(at_start, at_end);
    bounds.greatest[k] = std::max({at_start, at_end, span.Contains(peak->parameter) ? peak->value : 0.0});
  }
  return bounds;
}

}  // namespace ostrel
