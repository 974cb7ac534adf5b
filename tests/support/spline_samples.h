// Irregular B-splines for tests, and their points by the bare evaluation core.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "nurbs/evaluate.h"
#include "nurbs/spline_data.h"
#include "support/near_point.h"

namespace ostrel::test {

// The knots and the degree decide how many points there are. The coordinates are fixed formulas of
// the index, so each call with the same arguments gives the same curve. Rational weights stay
// between 0.5 and 1.5, and so above zero.
inline bspline::CurveData WavyCurve(int degree, const std::vector<double>& flat_knots, bool rational = false) {
  bspline::CurveData data{.degree = degree, .knots = bspline::GatherKnots(flat_knots)};
  for (int i = 0; i < bspline::Knots{flat_knots, degree}.PointCount(); ++i) {
    data.points.emplace_back(2.0 * i, std::sin(1.7 * i), 0.5 * std::cos(2.3 * i));
    data.weights.push_back(rational ? 1.0 + 0.5 * std::sin(3.1 * i + 1.0) : 1.0);
  }
  return data;
}

// Quadratic in u and cubic in v.
inline bspline::SurfaceData WavySurface(const std::vector<double>& u_knots, const std::vector<double>& v_knots,
                                        bool rational = true) {
  // Each count is the number of knots less the degree plus one: 6 knots in u leave 3 rows, and 8
  // in v leave 4 points in each.
  bspline::SurfaceData data{
      2, 3, bspline::GatherKnots(u_knots), bspline::GatherKnots(v_knots), u_knots.size() - 3, v_knots.size() - 4};
  // The indices are doubles so that they enter the formulas without casts. The inner loop runs
  // over v, the order in which the surface form of `PointOf` looks points up.
  for (double i = 0; i < static_cast<double>(data.u_count); ++i) {
    for (double j = 0; j < static_cast<double>(data.v_count); ++j) {
      data.points.emplace_back(2.0 * i, 3.0 * j, std::sin(1.3 * i + 0.7 * j * j));
      data.weights.push_back(rational ? 1.0 + 0.4 * std::cos(2.0 * i + j) : 1.0);
    }
  }
  return data;
}

// At a knot where the curve breaks apart, the point of the piece that starts there, or of the one that ends there.
inline Zel_Point3D PointOf(const bspline::CurveData& data, double t, bspline::Side side = bspline::Side::Right) {
  const auto knots = bspline::FittingKnots(data.knots, data.degree, data.points.size()).value();
  // The evaluation core asks for points by index and gets them already weighted. A curve without
  // weights counts as having 1 everywhere.
  return bspline::CurvePoint(
      {knots, data.degree}, t,
      [&](int i) { return bspline::Weighted(data.points[i], data.weights.empty() ? 1.0 : data.weights[i]); }, side);
}

inline Zel_Point3D PointOf(const bspline::SurfaceData& data, double u, double v) {
  const auto u_knots = bspline::FittingKnots(data.u_knots, data.u_degree, data.u_count).value();
  const auto v_knots = bspline::FittingKnots(data.v_knots, data.v_degree, data.v_count).value();
  return bspline::SurfacePoint({u_knots, data.u_degree}, {v_knots, data.v_degree}, u, v, [&](int i, int j) {
    // Rows of constant u lie one after another: with a `v_count` of 4, point (2, 1) is at 2 * 4 +
    // 1 = 9.
    const std::size_t k = static_cast<std::size_t>(i) * data.v_count + static_cast<std::size_t>(j);
    return bspline::Weighted(data.points[k], data.weights.empty() ? 1.0 : data.weights[k]);
  });
}

// Evenly spaced, both ends included.
inline std::vector<double> Samples(double start, double end, int steps = 37) {
  std::vector<double> samples;
  // There is one more value than there are steps, 38 by default. At the last one the fraction is
  // exactly 1, for which lerp gives `end` itself; `ExpectPieceOf` compares with that value for
  // equality.
  for (int i = 0; i <= steps; ++i) samples.push_back(std::lerp(start, end, static_cast<double>(i) / steps));
  return samples;
}

// Expects `piece` to be clamped, and to follow `whole` parameter by parameter, up to where it ends.
inline void ExpectPieceOf(const bspline::CurveData& piece, const bspline::CurveData& whole, double tolerance = 1e-11) {
  // A knot repeated degree + 1 times at each end is what clamps the piece.
  EXPECT_EQ(piece.knots.multiplicities.front(), piece.degree + 1);
  EXPECT_EQ(piece.knots.multiplicities.back(), piece.degree + 1);
  const double end = piece.knots.values.back();
  for (const double t : Samples(piece.knots.values.front(), end)) {
    // The whole curve may break apart where the piece ends. There the piece has to match what
    // comes before the break, so the left side is taken; everywhere else the right side is.
    const bspline::Side side = t == end ? bspline::Side::Left : bspline::Side::Right;
    ASSERT_THAT(PointOf(piece, t), IsWithin(tolerance, PointOf(whole, t, side))) << "at " << t;
  }
}

// Compares an 8 by 8 grid of points, both ends included. Unlike the form for curves, it does not
// check that the piece is clamped, and it chooses no side at a break.
inline void ExpectPieceOf(const bspline::SurfaceData& piece, const bspline::SurfaceData& whole) {
  for (const double u : Samples(piece.u_knots.values.front(), piece.u_knots.values.back(), 7)) {
    for (const double v : Samples(piece.v_knots.values.front(), piece.v_knots.values.back(), 7)) {
      ASSERT_THAT(PointOf(piece, u, v), IsWithin(1e-11, PointOf(whole, u, v))) << "at " << u << ", " << v;
    }
  }
}

}  // namespace ostrel::test
