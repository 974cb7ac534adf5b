/*
 * Checks the spline curves and surfaces against the spline core, which evaluates the same points
 * and knots independently. Wavy sample shapes are built from two knot vectors, then evaluated,
 * cut, reversed, interpolated or repaired, and compared at a fixed set of fractions of their
 * range. Two conventions run through it: the classes leave out the outermost knot at each end,
 * which the core needs, and their derivatives refer to a parameter that runs from 0 to 1, so the
 * core's must be scaled by the length of the knot range.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "ci/surfaces/s_nurbs.h"

namespace ostrel::ci {
namespace {

// Both knot vectors below have a domain of length 4, so 0.25 falls on a knot of each, 0.5 on a
// knot of the unclamped one only, and 0 and 1 on the ends.
constexpr double kFractions[] = {0, 0.13, 0.25, 0.5, 0.77, 1};

// The tolerance is absolute near the origin and grows with the distance from it.
MATCHER_P(IsAt, expected, "") { return Distance(arg.xyz(), expected) < 1e-9 * (1 + Zel_Vector3D(expected).Length()); }

M_POINT WavyPoint(int i, int j, bool rational) {
  return {3.0 * i, 2.0 * j + std::sin(i), std::cos(i + 2.0 * j), rational ? 1 + 0.2 * ((i + 2 * j) % 3) : 1};
}

// With one knot left out at each end, there are knots - degree + 1 points: 9 knots of degree 3
// give 7. The matrices count from 1.
C_BSPLINE WavyCurve(int degree, const std::vector<double>& knots) {
  Ci_MAT_MPOINT points(static_cast<int>(knots.size()) - degree + 1, 1);
  for (int i = 1; i <= points.rows(); ++i) points(i) = WavyPoint(i, i, true);
  return {degree, points, Ci_MAT_DOUBLE(knots)};
}

const std::vector<double> kClamped{0, 0, 0, 1, 2.5, 2.5, 4, 4, 4};
// For degree 2 the domain runs from the second knot to the last but one, 1 to 5; the knots outside
// it still shape the curve near its ends.
const std::vector<double> kUnclamped{0, 1, 2, 3, 4.5, 5, 6};

S_NURBS WavySurface(bool rational) {
  Ci_MAT_MPOINT net(7, 6);
  for (int i = 1; i <= net.rows(); ++i) {
    for (int j = 1; j <= net.cols(); ++j) net(i, j) = WavyPoint(i, j, rational);
  }
  return {3, 2, net, Ci_MAT_DOUBLE(kClamped), Ci_MAT_DOUBLE(kUnclamped)};
}

// Repeats the end knots to give the core its count of points + degree + 1, here 7 + 3 + 1 = 11.
// The added knots have no influence inside the domain, so this holds for unclamped ends too.
std::vector<double> Full(std::vector<double> knots) {
  knots.insert(knots.begin(), knots.front());
  knots.push_back(knots.back());
  return knots;
}

std::vector<double> Values(const Ci_MAT_DOUBLE& column) { return {column.cells().begin(), column.cells().end()}; }

// Takes t in the range of the knots, unlike PointAt, which takes a fraction of it.
POINT At(const C_NURBS& curve, double t) {
  POINT point;
  curve.evalue_param(t, {&point});
  return point;
}

TEST(CiCurve, DerivativesAreThoseOfTheNormalisedParameter) {
  const C_BSPLINE curve = WavyCurve(3, kClamped);
  const std::vector<double> knots = Full(kClamped);
  for (const double u : kFractions) {
    POINT point;
    L_VECTEUR first, second;
    U_VECTEUR normal;
    curve.evalue(u, {&point, &first, &normal, &second});
    // The core counts points from 0 and wants them multiplied by their weights. Its parameter is
    // 4u, so by the chain rule the first derivative gains a factor 4 and the second 16.
    const auto jet =
        bspline::CurveDerivatives({knots, 3}, 4 * u, 2, [&](int i) { return curve.points()(i + 1).weighted(); });
    EXPECT_THAT(point, IsAt(jet[0]));
    EXPECT_THAT(first, IsAt(jet[1] * 4));
    EXPECT_THAT(second, IsAt(jet[2] * 16));
    EXPECT_NEAR(normal.xyz().Dot(jet[1]), 0, 1e-9);
    // The normal points to the side towards which the curve bends.
    EXPECT_GT(normal.xyz().Dot(jet[2]), 0);
  }

  const C_BSPLINE segment = WavyCurve(1, {0, 1});
  for (const double u : kFractions) {
    // Starts away from zero, so that the zero second derivative of a straight segment must really
    // be written.
    L_VECTEUR second(Zel_Point3D(1, 1, 1));
    segment.evalue(u, {.second = &second});
    EXPECT_THAT(second, IsAt(Zel_Point3D()));
  }
}

TEST(CiCurve, KnotOperationsKeepTheShape) {
  const std::function<void(C_NURBS&)> changes[] = {
      [](C_NURBS& curve) { curve.insere_noeud(2.5); },
      [](C_NURBS& curve) { curve.insere_noeud(curve.t_max() - 0.1); },
      [](C_NURBS& curve) { curve.bloque_extremites(); },
      [](C_NURBS& curve) { curve.repolage(0.2500001, 0.9); },
      [](C_NURBS& curve) { curve.repolage(-1, 0.3); },
      [](C_NURBS& curve) {
        // Completing and reducing the knots must give the same answer, whether or not there was
        // anything to complete.
        const bool completed = curve.noeuds_complets();
        EXPECT_EQ(curve.noeuds_reduits(), completed);
      },
  };
  for (const C_BSPLINE& source : {WavyCurve(3, kClamped), WavyCurve(2, kUnclamped), WavyCurve(1, kUnclamped)}) {
    for (const auto& change : changes) {
      C_NURBS changed = source;
      change(changed);
      for (const double u : kFractions) {
        // A change may shorten the range, so both curves are compared at the same knot value: on a
        // range from 1 to 3.6, u = 0.5 stands for 2.3.
        EXPECT_THAT(changed.PointAt(u), IsAt(At(source, std::lerp(changed.t_min(), changed.t_max(), u)).xyz()));
      }
    }
  }
  C_NURBS cut = WavyCurve(3, kClamped);
  // 0.2500001 · 4 lies so close to the knot 1 that the cut lands on it instead of leaving a tiny
  // span; 0.75 · 4 = 3 becomes a new end of full multiplicity.
  cut.repolage(0.2500001, 0.75);
  EXPECT_THAT(cut.knots().cells(), ::testing::ElementsAre(1, 1, 1, 2.5, 2.5, 3, 3, 3));
  // An empty interval still leaves a valid curve, with the knots of a single cubic segment from 0
  // to 1.
  cut.repolage(0.5, 0.5);
  EXPECT_THAT(cut.knots().cells(), ::testing::ElementsAre(0, 0, 0, 1, 1, 1));
}

TEST(CiCurve, ReversesMovesAndFindsFootPoints) {
  const C_BSPLINE source = WavyCurve(3, kClamped);
  C_NURBS changed = source;
  Ci_MAT_DOUBLE shift(4, 4);
  shift.unite();
  // Points are multiplied as rows, so the translation stands in the fourth row; this one moves z
  // by 5.
  shift(4, 3) = 5;
  changed.inverse();
  changed.transforme(shift);
  // Maps x from 0..2 to 0..1, which halves it, and leaves y as it is.
  changed.normalise(0, 2, 0, 1);
  for (const double u : kFractions) {
    const POINT point = source.PointAt(u);
    EXPECT_THAT(changed.PointAt(1 - u), IsAt(Zel_Point3D(point.x() / 2, point.y(), point.z() + 5)));
    // The starting values of the curve's own search and of the base class's must both be good
    // enough for param_proche, which refines its argument in place.
    for (double found : {source.param_depart(point), source.COURBE::param_depart(point)}) {
      source.param_proche(point, found);
      EXPECT_NEAR(found, u, 1e-6);
    }
  }
  EXPECT_THAT(source.point_proche({100, 100, 0}), IsAt(source.PointAt(1).xyz()));
}

TEST(CiCurve, InterpolatesWeightedPointsOrSaysThatItCannot) {
  const C_BSPLINE through = WavyCurve(3, {0, 0, 0, 0.5, 1, 1, 1});
  const Ci_MAT_DOUBLE parameters({0, 0.2, 0.5, 0.8, 1});
  std::optional<Ci_MAT_DOUBLE> cache, no_cache;
  const auto curve = interpole_courbe(through.points(), parameters, through.knots(), 3, cache);
  ASSERT_TRUE(curve && cache);
  for (int k = 1; k <= 5; ++k) EXPECT_THAT(At(*curve, parameters(k)), IsAt(through.points()(k).xyz()));
  // All five parameters lie below the inner knot 0.5, where the last basis function is zero, so
  // the system has no unique solution.
  EXPECT_FALSE(
      interpole_courbe(through.points(), Ci_MAT_DOUBLE({0, 0.1, 0.2, 0.3, 0.4}), through.knots(), 3, no_cache));
  // Two parameters cannot determine five points.
  EXPECT_FALSE(through.matN_inv_p(Ci_MAT_DOUBLE(std::vector{0.0, 1.0})));
}

TEST(CiSurface, PatchesIsoCurvesAndTheSplineCoreAgree) {
  const std::vector<double> knots_u = Full(kClamped), knots_v = Full(kUnclamped);
  for (const bool rational : {false, true}) {
    S_NURBS surface = WavySurface(rational);
    // There are three spans in u and four in v, so this is the last patch; it is of the rational
    // kind only if the weights differ.
    EXPECT_EQ(surface.Decompose()(3, 4).patch->is_a(PATCHR::kClass.code), rational);
    for (const double s : kFractions) {
      for (const double t : kFractions) {
        const double u = 4 * s, v = 1 + 4 * t;
        // The second derivatives in v jump at the simple knots of degree 2, which t = 0.25 and 0.5
        // hit, so the core must be told which side to take.
        const auto jet = bspline::SurfaceDerivatives(
            {knots_u, 3}, {knots_v, 2}, u, v, 2, 2,
            [&](int i, int j) { return surface.net()(i + 1, j + 1).weighted(); }, bspline::Side::Left,
            bspline::Side::Left);
        POINT point;
        L_VECTEUR du, dv, duu, dvv, duv;
        U_VECTEUR normal;
        const SurfaceOutputs all{&point, &du, &dv, &normal, &duu, &dvv, &duv};
        for (const bool direct : {false, true}) {
          // The direct call takes knot values and the other one fractions, yet both give
          // derivatives by the fractions.
          ASSERT_EQ(direct ? surface.evalue_direct(u, v, all) : surface.evalue_normalise(s, t, all),
                    PointStatus::Regular);
          EXPECT_THAT(point, IsAt(jet[0][0]));
          EXPECT_THAT(du, IsAt(jet[1][0] * 4));
          EXPECT_THAT(dv, IsAt(jet[0][1] * 4));
          EXPECT_THAT(duu, IsAt(jet[2][0] * 16));
          EXPECT_THAT(dvv, IsAt(jet[0][2] * 16));
          EXPECT_THAT(duv, IsAt(jet[1][1] * 16));
          EXPECT_THAT(normal, IsAt(Normalized(jet[1][0].Cross(jet[0][1]))));
        }
        // Holding u leaves a curve that runs along v, and the other way round.
        EXPECT_THAT(surface.courbe_iso_u(s)->PointAt(t), IsAt(jet[0][0]));
        EXPECT_THAT(surface.courbe_iso_v(t)->PointAt(s), IsAt(jet[0][0]));
      }
    }
  }
}

TEST(CiSurface, RestrictionAndExchangeKeepTheShape) {
  S_NURBS source = WavySurface(true), part = source, snapped = source;
  part.restreint(0.1, 0.625, 0.25, 1);
  // Each box edge reaches full multiplicity and no more; 0.625 · 4 and 0.25 · 4 + 1 are knots already.
  EXPECT_THAT(Values(part.knots_u()), testing::ElementsAre(0.4, 0.4, 0.4, 1, 2.5, 2.5, 2.5));
  EXPECT_THAT(Values(part.knots_v()), testing::ElementsAre(2, 2, 3, 4.5, 5, 5));
  EXPECT_EQ(part.nb_points_u(), 5);
  EXPECT_EQ(part.nb_points_v(), 5);
  // An edge within the snap tolerance of a knot lands on it.
  snapped.restreint(0.1, 0.625 + 1e-6, 0.25 - 1e-6, 1);
  EXPECT_EQ(snapped.knots_u().cells().back(), 2.5);
  EXPECT_EQ(snapped.knots_v().cells().front(), 2);
  EXPECT_EQ(snapped.nb_points_u(), 5);
  // A box that covers the domain to within the tolerance leaves the knots alone, even those of an unclamped end.
  S_NURBS whole = source;
  whole.restreint(0, 1, 1e-6, 1 - 1e-6);
  EXPECT_TRUE(whole.is_equal(source));
  part.permute_uv();
  for (const double s : kFractions) {
    for (const double t : kFractions) {
      EXPECT_THAT(part.point_normalise(t, s),
                  IsAt(source.point_normalise(std::lerp(0.1, 0.625, s), std::lerp(0.25, 1, t)).xyz()));
    }
  }
  EXPECT_THROW(part.restreint(0, 2, 0, 1), Zel_Ci_ERR_MATRICE_PARAMETRE);
  // A surface built without a net has nothing to evaluate.
  EXPECT_THROW(S_NURBS().point_normalise(0, 0), Zel_Ci_ERR_MATRICE_INVALIDE);

  double s = 0, t = 0;
  source.param_depart(source.point_normalise(0.3, 0.6), s, t);
  // This is only a start for a search, hence the wide tolerance.
  EXPECT_NEAR(s, 0.3, 0.05);
  EXPECT_NEAR(t, 0.6, 0.05);
  EXPECT_EQ(source.genre_surface(), 3);

  // The base class tries the inner points of an 11-part grid, and keeps the first of equal distances.
  source.SURFACE::param_depart(source.point_normalise(3.0 / 11, 7.0 / 11), s, t);
  EXPECT_EQ(s, 3.0 / 11);
  EXPECT_EQ(t, 7.0 / 11);
  Ci_MAT_MPOINT one_place(2, 2);
  // With every point in one place all distances are equal, and the first grid point must win.
  for (M_POINT& point : one_place.cells()) point = POINT(1, 2, 3);
  S_NURBS(1, 1, one_place, BezierKnots(1), BezierKnots(1)).SURFACE::param_depart(POINT(), s, t);
  EXPECT_EQ(s, 1.0 / 11);
  EXPECT_EQ(t, 1.0 / 11);
}

// A pyramid, open below, whose apex and seam are each off by a hair.
TEST(CiSurface, TheAnalysisRepairsANearlyClosedSurfaceWithAPole) {
  const Zel_Point3D corners[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 1e-5, 0}};
  Ci_MAT_MPOINT net(2, 5);
  for (int j = 1; j <= 5; ++j) {
    net(1, j) = POINT(1e-6 * j, 0, 1);
    net(2, j) = POINT(corners[j - 1]);
  }
  // The knot ranges differ from 0..1 in both directions, so a mix-up of knot values and fractions
  // would show.
  S_NURBS pyramid(1, 1, net, Ci_MAT_DOUBLE(std::vector{-2.0, -1.0}), Ci_MAT_DOUBLE({0, 1, 2, 3, 4}));
  EXPECT_TRUE(pyramid.est_fermee_v() && pyramid.bord_u_min_degenere());
  EXPECT_FALSE(pyramid.est_fermee_u() || pyramid.bord_u_max_degenere() || pyramid.bord_v_min_degenere());
  // The last corner was given 1e-5 away from the first; agreement this close shows that the seam
  // was joined.
  EXPECT_THAT(pyramid.point_normalise(1, 1), IsAt(corners[0]));
  // A closed direction wraps round, even after a million turns.
  EXPECT_THAT(pyramid.point_normalise(0.5, -1e6 + 0.25), IsAt(pyramid.point_normalise(0.5, 0.25).xyz()));

  U_VECTEUR at_apex;
  // At the apex the derivative along v vanishes, so the cross product gives no normal. At v = 0.5
  // it must be that of the first face, which lies in the plane x + y + z = 1.
  EXPECT_EQ(pyramid.evalue_robuste(-2, 0.5, {.normal = &at_apex}), PointStatus::Degenerate);
  EXPECT_TRUE(at_apex.xyz().IsEqual(Normalized({1, 1, 1}), 1e-4));
}

}  // namespace
}  // namespace ostrel::ci
