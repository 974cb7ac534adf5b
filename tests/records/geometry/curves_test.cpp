// Evaluation, projection, reversal and the small edits of curve records.
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/control_points.h"
#include "records/geometry/curves/plane_mapping.h"
#include "records/geometry/curves/reversal.h"
#include "shapes.h"

namespace ostrel::test {
namespace {

using ::testing::ElementsAre;

TEST(CurveEvaluation, ConicsLieInTheirOwnPlane) {
  EXPECT_THAT(st_evaluate_curve(TiltedCircle(), kPi / 2), IsAt(OnTilted(0, 2)));
  EXPECT_THAT(st_evaluate_curve(TiltedEllipse(), kPi), IsAt(OnTilted(-3, 0)));
  // For the hyperbola, y = 1.5 gives x = 3 * hypot(1, 1.5 / 2) = 3.75. The parabola's y below
  // follows from y * y = 8x, on the negative side for a negative parameter.
  EXPECT_THAT(st_evaluate_curve(TiltedHyperbola(), 1.5), IsAt(OnTilted(3.75, 1.5)));
  EXPECT_THAT(st_evaluate_curve(TiltedParabola(), -6), IsAt(OnTilted(3.6, -std::sqrt(8 * 3.6))));
}

TEST(CurveEvaluation, RefusesOtherKindsAndInconsistentSplines) {
  const auto line = MakeLine({0, 0, 0}, {4, 0, 0});
  // A composite of one curve is evaluated as that curve. With two segments the parameter would not
  // say which one is meant, so there is no result.
  EXPECT_THAT(st_evaluate_curve(Composite({line}), 0.5), IsAt({2, 0, 0}));
  EXPECT_FALSE(st_evaluate_curve(Composite({line, line}), 0.5));
  EXPECT_FALSE(st_evaluate_curve(st_new_curve_select(), 0));
  // Each damage breaks one agreement between the fields. Raising a multiplicity to 2, for example,
  // makes the sum 12 where seven points of a cubic need 11, and weights that are all zero leave
  // nothing to divide by.
  const std::function<void(st_b_spline_curve&)> damages[] = {
      [](auto& c) { c.knot_multiplicities[1] = 2; },  [](auto& c) { c.knots.pop_back(); },
      [](auto& c) { c.weights_data.pop_back(); },     [](auto& c) { c.degree = 2000000000; },
      [](auto& c) { c.weights_data.assign(7, 0.0); }, [](auto& c) { c.control_points_list.clear(); }};
  for (const auto& damage : damages) {
    // Damages work in place, so each one needs a fresh curve.
    const auto curve = Wave();
    damage(*curve);
    EXPECT_FALSE(st_evaluate_curve(curve, 1.2));
    EXPECT_FALSE(st_project_point_on_bspline_curve({1, 1, 1}, *curve).converged);
  }
}

TEST(CurveEvaluation, BsplineAgreesWithItsBasisAndItsDifferences) {
  const auto curve = Wave();
  // The knots written out by multiplicity. The basis function takes the order, 4 for a cubic, and
  // the last index of this array, 10.
  const double flat[] = {0, 0, 0, 0, 1, 1.5, 3, 4, 4, 4, 4};
  const BsplineEvaluator at(*curve);
  // None of the samples is a knot, because the bare basis counts an inner knot in both
  // neighbouring spans, as the last check of this test shows.
  for (const double t : {0.3, 1.2, 3.9}) {
    bspline::Homogeneous sum;
    for (std::size_t i = 0; i < 7; ++i) {
      sum.AddScaled(st_bspline_basis(i, 4, t, flat, 10),
                    bspline::Weighted(curve->control_points_list[i], curve->weights_data[i]));
    }
    EXPECT_THAT(at(t), IsAt(sum.Cartesian()));
    // A central difference stands in for the derivative, hence the looser tolerance.
    EXPECT_THAT(at.WithDerivative(t)->derivative, IsWithin(1e-6, (*at(t + 1e-6) - *at(t - 1e-6)) / 2e-6));
  }
  // Parameters past the end are held at the last point.
  EXPECT_THAT(at(99), IsAt({6, 3, 2}));
  EXPECT_EQ(st_bspline_basis(3, 1, 1.0, flat, 10) + st_bspline_basis(4, 1, 1.0, flat, 10), 2);
}

// The domain of an unclamped cubic runs from its fourth knot to its eighth; beyond, there is no curve.
TEST(CurveEvaluation, AnUnclampedCurveEndsWhereItsDomainDoesAndTheSeamIsAveraged) {
  const auto curve = Wave(ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS);
  curve->knots = {0, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1};
  curve->knot_multiplicities.assign(11, 1);
  // At the first domain knot a uniform cubic weighs three points by 1/6, 4/6 and 1/6. For y that
  // is (0 + 4 * 2 + 2) / 6 = 10/6. Parameters before 0.03 are held there.
  for (const double t : {0.0, 0.03}) EXPECT_THAT(st_evaluate_curve(curve, t), IsAt({1, 10.0 / 6, 1.0 / 6})) << t;
  for (const double t : {0.07, 0.095}) EXPECT_THAT(st_evaluate_curve(curve, t), IsAt({5, 1, 1.0 / 3})) << t;
  curve->closed_curve = Logical::True;
  // The seam of a closed curve is the mean of the two domain ends: x = (1 + 5) / 2 = 3 and z =
  // (1/6 + 1/3) / 2 = 0.25.
  EXPECT_THAT(st_evaluate_curve(curve, 0.1), IsAt({3, 4.0 / 3, 0.25}));
}

TEST(CurveProjection, FindsTheParameterOfAPointOnTheCurve) {
  const Ref<st_record> curves[] = {st_new_line_from_points({1, 1, 0}, {4, 5, 0}), TiltedCircle(), TiltedEllipse(),
                                   Wave(), Trimmed(Wave(ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS), 0, 1)};
  for (const auto& curve : curves) {
    // The last curve is trimmed to 0 and 1, yet 3.8 must come back as 3.8: neither evaluation nor
    // projection is held to the trims.
    for (const double t : {0.4, kPi / 2, 2.5, kPi, 3.8}) {
      const auto found = st_project_point_on_curve(*st_evaluate_curve(curve, t), curve);
      ASSERT_TRUE(found && found->converged) << curve->type();
      EXPECT_NEAR(found->parameter, t, 1e-7) << curve->type();
    }
  }
  EXPECT_NEAR(st_project_point_on_curve(HyperbolaPoint(*TiltedHyperbola(), -0.7), TiltedHyperbola())->parameter, -0.7,
              1e-12);
  EXPECT_EQ(st_circle_angle_of_point(*TiltedCircle(), OnTilted(2, 0)), kAngleOnReference);
  EXPECT_EQ(st_ellipse_angle_of_point(*TiltedEllipse(), OnTilted(3, 0)), kAngleOnReference);
  // The point lies beyond the end of the curve, so the answer is the end of the domain.
  EXPECT_EQ(st_project_point_on_curve({9, 9, 6}, Wave())->parameter, 4);
  EXPECT_FALSE(st_project_point_on_curve({}, TiltedParabola()));

  const auto stationary = Wave();
  // With all control points in one place the derivative is zero everywhere, so no step can be
  // worked out. The search has to stop and say that it did not converge.
  stationary->control_points_list.assign(7, {});
  const CurveProjection stuck = st_project_point_on_bspline_curve({1, 0, 0}, *stationary);
  EXPECT_FALSE(stuck.converged);
  EXPECT_EQ(stuck.parameter, 0);
}

TEST(CurveEnds, FollowWrappers) {
  const auto line = MakeLine({1, 0, 0}, {2, 0, 0});
  auto arc = Trimmed(TiltedCircle(), 0, kPi);
  arc->sense_agreement = false;
  auto replica = MakeRecord<st_curve_replica>();
  replica->parent_curve = st_new_curve_select(line);
  // The axis of length 5 only gives a direction. The quarter turn takes (2, 0) to (0, 2), and the
  // origin then moves it to (1, 3).
  replica->transformation = st_transformation{.axis1 = {0, 5, 0}, .local_origin = {1, 1, 0}, .two_dimensional = true};
  auto offset = st_new_offset_curve_3d();
  offset->basis_curve = replica->parent_curve;
  offset->distance = 3;
  // The length 2 must not count either: the ends move by the distance 3 along this direction, not
  // by 6.
  offset->ref_direction = {0, 0, 2};
  auto pcurve = MakeRecord<st_pcurve>();
  // The segments do not meet. The ends are simply the start of the first and the end of the last.
  pcurve->reference_to_curve.items = {st_new_curve_select(Composite({line, Wave()}))};
  auto both = MakeRecord<st_super_curve>();
  both->exact_curve = replica->parent_curve;
  // An empty B-spline form must not hide the exact curve, which supplies the ends here.
  both->b_spline_curve = st_new_curve_select();

  const struct {
    Ref<st_record> curve;
    Zel_Point3D start, end;
  } cases[] = {{arc, OnTilted(-2, 0), OnTilted(2, 0)},
               {replica, {1, 2, 0}, {1, 3, 0}},
               {offset, {1, 0, 3}, {2, 0, 3}},
               {pcurve, {1, 0, 0}, {6, 3, 2}},
               {both, {1, 0, 0}, {2, 0, 0}}};
  for (const auto& c : cases) {
    EXPECT_THAT(st_curve_start_point(c.curve), IsAt(c.start)) << c.curve->type();
    EXPECT_THAT(st_curve_end_point(c.curve), IsAt(c.end)) << c.curve->type();
  }
  EXPECT_FALSE(st_curve_start_point(TiltedHyperbola()));
}

TEST(CurveEnds, GiveUpOnACurveThatHoldsItself) {
  const auto loop = Composite({nullptr});
  // The composite's only segment now leads back to the composite, so following wrappers without a
  // limit would never return.
  loop->segments[0]->parent_curve->entity = loop;
  EXPECT_FALSE(st_curve_end_point(loop));
  EXPECT_FALSE(st_evaluate_curve(loop, 0));
  EXPECT_FALSE(st_curve_to_bspline(loop));
  st_reverse_curve(loop);
  // Breaks the circle of references, through which the composite would go on holding itself.
  loop->segments.clear();
}

TEST(CurveReversal, RunsTheSameShapeBackwardsAndTwiceChangesNothing) {
  std::vector<Ref<st_record>> curves = {st_new_polyline({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}),
                                        Trimmed(MakeLine({0, 0, 0}, {4, 4, 0}), 0.1, 0.6),
                                        Trimmed(TiltedCircle(), 0.5, 2.0),
                                        Trimmed(TiltedEllipse(), 0.5, 2.0),
                                        Trimmed(TiltedCircle(), OnTilted(0, 2), OnTilted(-2, 0)),
                                        Wave(),
                                        Composite({Wave()})};
  for (const TypeCode type : {ZEL_TYPE_UNIFORM_CURVE, ZEL_TYPE_QUASI_UNIFORM_CURVE, ZEL_TYPE_BEZIER_CURVE,
                              ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS, ZEL_TYPE_RATIONAL_B_SPLINE_CURVE}) {
    // The trims fit the shortest range, 0 to 1 for the Bezier curve, and are not symmetric, so a
    // reversal that left them unmapped would show.
    curves.push_back(Trimmed(Wave(type), 0.2, 0.7));
  }
  // Points are compared by fraction of the knot range, as reversal may change the knots. Fraction
  // 0.3 must turn up at 0.7; the middle would prove nothing, since it maps to itself.
  const auto point_at = [](AnyCurve curve, double fraction) {
    const auto bspline = st_curve_to_bspline_default(curve);
    return *st_evaluate_curve(bspline, std::lerp(bspline->knots.front(), bspline->knots.back(), fraction));
  };
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const Zel_Point3D early = point_at(curves[i], 0.3);
    st_reverse_curve(curves[i]);
    // Arcs are interpolated, and rounding may give a quarter turn one span or two.
    EXPECT_THAT(point_at(curves[i], 0.7), IsWithin(1e-4, early)) << i;
    st_reverse_curve(curves[i]);
    EXPECT_THAT(point_at(curves[i], 0.3), IsWithin(1e-9, early)) << i;
  }
}

TEST(CurveReversal, TurnsEverySegmentAndASharedFormOnce) {
  const auto triangle = Polygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  auto both = MakeRecord<st_super_curve>();
  // Both fields share one curve. Turning it once for each field would restore the original
  // direction.
  both->exact_curve = both->b_spline_curve = st_new_curve_select(triangle);
  st_reverse_curve(both);
  // The order of the sides turns round as well as each side: the side from (0, 1) to (0, 0) comes
  // first and now ends at (0, 1).
  EXPECT_THAT(st_curve_end_point(triangle->segments[0]), IsAt({0, 1, 0}));
  EXPECT_THAT(st_curve_end_point(triangle->segments[1]), IsAt({1, 0, 0}));
}

TEST(ParameterRange, FollowsTheKindAndMapsKnotsWithTrims) {
  // Seven points of a cubic make 7 - 3 = 4 uniform spans, but only (7 - 1) / 3 = 2 quasi-uniform
  // ones.
  EXPECT_EQ(st_curve_parameter_range(Wave(ZEL_TYPE_UNIFORM_CURVE)), (ParameterRange{0, 4}));
  EXPECT_EQ(st_curve_parameter_range(Wave(ZEL_TYPE_QUASI_UNIFORM_CURVE)), (ParameterRange{0, 2}));
  EXPECT_EQ(st_curve_parameter_range(Trimmed(TiltedCircle(), OnTilted(0, 2), OnTilted(-2, 0))), kFullTurn);
  EXPECT_FALSE(st_curve_parameter_range(TiltedEllipse()));

  const auto trimmed = Trimmed(Wave(), 1, 3);
  ASSERT_TRUE(st_reparameterize_curve(trimmed));
  // The knots 0 to 4 are mapped to 0 to 1, and the trims 1 and 3 must follow to 0.25 and 0.75 or
  // the part would change.
  EXPECT_EQ(st_curve_parameter_range(trimmed), (ParameterRange{0.25, 0.75}));
  EXPECT_THAT(st_curve_start_point(trimmed), IsAt(*st_evaluate_curve(Wave(), 1)));
  const auto arc = Trimmed(TiltedCircle(), 1, 3);
  // A circle has no knots to map, so the call fails and must leave the trims alone.
  EXPECT_FALSE(st_reparameterize_curve(arc));
  EXPECT_EQ(arc->trim_2.parameter, 3);
}

TEST(ControlPoints, AreReadThroughWrappers) {
  const auto trimmed = Trimmed(Wave(), 1, 3);
  EXPECT_EQ(st_curve_degree(trimmed), 3);
  EXPECT_THAT(st_get_curve_control_point(trimmed, 6), IsAt({6, 3, 2}));
  EXPECT_FALSE(st_get_curve_control_point(MakeLine({}, {1, 0, 0}), 2));
  EXPECT_EQ(st_curve_control_point_count(TiltedCircle()), 0u);
}

TEST(ControlPoints, OnlyAStraightPolygonBecomesALine) {
  const auto with_y = [](std::vector<double> x, double last_y) {
    auto curve = Wave();
    for (std::size_t i = 0; i < 7; ++i) curve->control_points_list[i] = {x[i], i == 6 ? last_y : 0, 0};
    return curve;
  };
  const auto straight = with_y({0, 1, 2, 3, 4, 5, 6}, 0);
  // The polygon decides and the trims play no part: the line runs to the last control point at 6,
  // not to parameter 2.
  EXPECT_THAT(st_curve_end_point(st_bspline_curve_as_line(Trimmed(straight, 1, 2))), IsAt({6, 0, 0}));
  // The points share one line but step back from 3 to 1... a polygon that doubles back is not a
  // straight run.
  EXPECT_FALSE(st_bspline_curve_as_line(with_y({0, 1, 2, 1, 4, 5, 6}, 0)));
  EXPECT_FALSE(st_straighten_bspline_curve(with_y({0, 1, 2, 3, 4, 4, 4}, 5), 1e-8)) << "a corner at a repeated point";
  ASSERT_TRUE(st_straighten_bspline_curve(straight, 1e-8));
  // Only the two ends remain, and the range 0 to 4 is kept, so parameter 2 is the middle of 0 to
  // 6.
  EXPECT_THAT(straight->knots, ElementsAre(0, 4));
  EXPECT_THAT(st_evaluate_curve(straight, 2), IsAt({3, 0, 0}));
}

TEST(PlaneMapping, MovesEveryPointOfTheCurve) {
  const auto round = st_new_circle_xy(1, 1, 2);
  // An empty source window counts as 0 to 1 both ways. The point (3, 1) goes to (1 + 3 * 3, 3 * 1)
  // = (10, 3), and the equal factors keep the circle round.
  ASSERT_TRUE(st_map_curve_to_window(round, {}, {{1, 4}, {0, 3}}));
  EXPECT_THAT(st_evaluate_curve(round, 0), IsAt({10, 3, 0}));

  const Ref<st_record> curves[] = {MakeLine({1, 2, 0}, {4, 3, 0}), Wave(), Trimmed(TiltedEllipse(), 0, 1)};
  for (const auto& curve : curves) {
    // Read before the swap, which changes the curve in place.
    const Zel_Point3D p = *st_evaluate_curve(curve, 0.4);
    ASSERT_TRUE(st_swap_curve_xy(curve));
    EXPECT_THAT(st_evaluate_curve(curve, 0.4), IsAt({p.y, p.x, p.z}));
    if (curve->type() == ZEL_TYPE_TRIMMED_CURVE) continue;  // An ellipse cannot follow unequal factors.
    ASSERT_TRUE(st_map_curve_to_window(curve, {{0, 1}, {0, 2}}, {{1, 4}, {0, 1}}));
    // After the swap the point is (p.y, p.x). The first window stretches 0..1 to 1..4 and the
    // second shrinks 0..2 to 0..1.
    EXPECT_THAT(st_evaluate_curve(curve, 0.4), IsAt({1 + 3 * p.y, p.x / 2, p.z}));
  }
}

TEST(PlaneMapping, ATrimmedCircleIsSwappedOnlyAsABspline) {
  const auto arc = st_new_curve_select(Trimmed(st_new_circle_xy(5, 0, 1), Zel_Point3D(6, 0, 0), Zel_Point3D(5, 1, 0)));
  // The refusal must leave the arc as it was, since the same selection is converted next.
  EXPECT_FALSE(st_swap_curve_xy(arc));
  EXPECT_THAT(st_curve_start_point(arc), IsAt({6, 0, 0}));
  ASSERT_TRUE(SwapCurveXyAsBspline(*arc));
  EXPECT_THAT(st_curve_end_point(arc), IsAt({1, 5, 0}));
  // The spline put in place of the arc still takes the angle as its parameter, so a quarter turn
  // reaches its end.
  EXPECT_THAT(st_evaluate_curve(arc, kPi / 2), IsAt({1, 5, 0}));
}

}  // namespace
}  // namespace ostrel::test
