// Curve and surface records through IRIT and through the NURBS kit.
#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/bridges/irit_bridge.h"
#include "records/bridges/kit_curves.h"
#include "records/bridges/kit_records.h"
#include "records/bridges/kit_surfaces.h"
#include "records/bridges/short_spans.h"
#include "records/bridges/spline_records.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/spline_window.h"
#include "support/spline_samples.h"

namespace ostrel::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// A cubic over [0, 1] with one inner knot at 0.5.
bspline::CurveData Clamped() { return WavyCurve(3, {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, true); }
// Eleven single knots leave 7 points for a cubic, whose domain runs from the fourth knot to the
// fourth from the end: 3 to 7.
bspline::CurveData Unclamped() { return WavyCurve(3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true); }
bspline::SurfaceData ClampedSurface() { return WavySurface({0, 0, 0, 0.5, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1}); }
// In v the start is clamped and the end is open: the domain is 0 to 2, while the knots go on to 5.
bspline::SurfaceData UnclampedSurface() { return WavySurface({0, 0, 0, 0.5, 1, 1, 1}, {0, 0, 0, 0, 1, 2, 3, 4, 5}); }

bspline::CurveData Misfit() {
  auto data = Clamped();
  // The multiplicities now add up to 16, where 5 points of degree 3 need 9, so the knots no longer
  // fit the points.
  data.knots.multiplicities = {3, 9, 4};
  return data;
}

Ref<st_trimmed_curve> Trimmed(Ref<st_record> basis, double start, double end) {
  return st_new_trimmed_curve(st_new_curve_select(std::move(basis)), st_trim::AtParameter(start),
                              st_trim::AtParameter(end));
}

// The end knots are compared exactly. They are also a check on clamping, because the first knot of
// an open end lies before the start of the domain. A caller may pass the pointer of a temporary
// result, which lives until the call is over.
void ExpectPiece(const st_b_spline_curve* piece, const bspline::CurveData& whole, KitInterval range) {
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->knots.front(), range.start);
  EXPECT_EQ(piece->knots.back(), range.end);
  ExpectPieceOf(ToSplineData(*piece), whole);
}

TEST(ClampCurve, KeepsThePointsOfTheDomainAndTakesTheHeaderOfTheSelect) {
  const auto whole = st_new_curve_select(ToSplineRecord(Unclamped()));
  // The end lies a ten-millionth beyond the domain of the basis and is expected to be drawn back
  // to 7.
  const auto trimmed = st_new_curve_select(Trimmed(ToSplineRecord(Unclamped()), 4.5, 7 + 1e-7));
  for (const auto& [select, start] : {std::pair{whole, 3.0}, {trimmed, 4.5}}) {
    select->header.layer = 12;
    EXPECT_TRUE(IsBsplineCurveUnclamped(*select));
    EXPECT_EQ(ClampBsplineCurve(*select), ClampResult::Done);
    EXPECT_FALSE(IsBsplineCurveUnclamped(*select));
    // The select must now hold the spline itself, also where it held a trimmed curve before, and
    // the layer set through the select has to reach the new record.
    ExpectPiece(select->Get<st_b_spline_curve>(), Unclamped(), {start, 7});
    EXPECT_EQ(select->entity->header.layer, 12);
  }
  // This quadratic is clamped at its start and open at its end, and does not count as unclamped. A
  // surface with one such open end in v does, as the surface test below shows.
  EXPECT_FALSE(IsBsplineCurveUnclamped(*st_new_curve_select(ToSplineRecord(WavyCurve(2, {0, 0, 0, 1, 2, 3, 4})))));
}

// A spline whose knots do not fit its points is told apart from a curve that is no spline: the
// first reports NoIritObject, and the second reports Done and keeps its kind.
TEST(ClampCurve, LeavesAloneWhatHasNoUsableSpline) {
  const auto misfit = st_new_curve_select(ToSplineRecord(Misfit()));
  EXPECT_EQ(ClampBsplineCurve(*misfit), ClampResult::NoIritObject);
  const auto offset = st_new_curve_select(st_new_offset_curve_3d());
  EXPECT_EQ(ClampBsplineCurve(*offset), ClampResult::Done);
  EXPECT_EQ(offset->kind(), ZEL_TYPE_OFFSET_CURVE_3D);
}

// A weight of 0, or below, is a damaged file's: the spline is neither clamped nor sampled, so that the writer leaves it
// out with a warning. It was sampled into a polyline, which went on as if it were the curve.
TEST(ClampCurve, LeavesADamagedSplineAsItIs) {
  for (const double weight : {0.0, -1.0}) {
    auto data = Unclamped();
    for (double& knot : data.knots.values) knot /= 10;
    data.weights[3] = weight;
    const auto spline = ToSplineRecord(data);
    const auto select = st_new_curve_select(spline);
    // Done does not prove that anything was clamped. A caller who needs a clamped curve has to ask
    // IsBsplineCurveUnclamped afterwards.
    EXPECT_EQ(ClampBsplineCurve(*select), ClampResult::Done) << weight;
    EXPECT_EQ(select->entity, spline) << weight;
    EXPECT_TRUE(IsBsplineCurveUnclamped(*select)) << weight;
  }
}

TEST(ClampSurface, ReplacesTheTrimmedSurfaceByItsClampedBasis) {
  const auto basis = ToSplineRecord(UnclampedSurface());
  basis->v_closed = Logical::True;
  const auto trimmed = st_new_rectangular_trimmed_surface();
  trimmed->basis_surface = st_new_surface_select(basis);
  const auto select = st_new_surface_select(trimmed);
  EXPECT_TRUE(IsBsplineSurfaceUnclamped(*select));
  ASSERT_EQ(ClampBsplineSurface(*select), ClampResult::Done);
  EXPECT_FALSE(IsBsplineSurfaceUnclamped(*select));
  const st_b_spline_surface& clamped = *select->Get<st_b_spline_surface>();
  // The cubic direction has 5 points, so its domain ends at the sixth flat knot, 2. The knots 3, 4
  // and 5 beyond it are gone after clamping.
  EXPECT_THAT(clamped.v_knots, ElementsAre(0, 1, 2));
  EXPECT_EQ(clamped.v_closed, Logical::True);
  ExpectPieceOf(ToSplineData(clamped), UnclampedSurface());

  // The clamp above replaced the entity of the outer select and left this basis as it was, so it
  // can be spoiled step by step. The knots 0, 9, 2 no longer rise, and opening the end fails.
  basis->v_knots[1] = 9;
  EXPECT_EQ(ClampBsplineSurface(*trimmed->basis_surface), ClampResult::OpenEndFailed);
  EXPECT_FALSE(SurfaceEntityToKit(basis));
  // A shorter row makes the net uneven. That is reported ahead of the falling knots, which are
  // still there.
  basis->control_points_list[1].pop_back();
  EXPECT_EQ(ClampBsplineSurface(*trimmed->basis_surface), ClampResult::NoIritObject);
}

TEST(CubicBeziers, AreExactForCubicsAndCloseForCircles) {
  const auto cubic = WavyCurve(3, {0, 0, 0, 0, 1, 2, 2, 2, 2});
  // A Bezier piece is evaluated as a cubic with the knots 0 and 1, each four times, so its
  // parameter runs from 0 to 1.
  const auto point_of = [](const Ref<st_b_spline_curve>& piece, double t) {
    return PointOf({3, {{0, 1}, {4, 4}}, piece->control_points_list}, t);
  };
  const auto pieces = BsplineCurveToCubicBeziers(*ToSplineRecord(cubic));
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1]->type(), ZEL_TYPE_BEZIER_CURVE);
  // The second piece covers 1 to 2 of the original, so its 0.2 is the original's 1.2. A cubic is
  // split without approximation, hence the exact comparison.
  EXPECT_EQ(point_of(pieces[1], 0.2), PointOf(cubic, 1.2));

  // Cubics without weights cannot trace a circle exactly. One for each quarter would err by about
  // 2.7e-4 of the radius, so the bound of 3e-6 takes more than four pieces.
  const auto arcs = BsplineCurveToCubicBeziers(*KitCurveToEntity(*KitBSplineCurve::Arc({}, 1, 1, {0, 360})));
  EXPECT_GT(arcs.size(), 4u);
  for (const auto& arc : arcs) EXPECT_NEAR(Distance(point_of(arc, 0.2), {}), 1, 3e-6);
  // A straight line is split as well: a length of 350 gives 4 pieces, although one cubic could
  // hold it.
  EXPECT_EQ(BsplineCurveToCubicBeziers(*KitCurveToEntity(*KitBSplineCurve::Line({}, {350, 0, 0}))).size(), 4u);
  EXPECT_TRUE(BsplineCurveToCubicBeziers(*ToSplineRecord(Misfit())).empty());
}

// An end span goes when it is shorter than the given 1e-5. The knot 2 + 1e-6 disappears and
// 2.0001, at ten times that length, stays. The double knot near 3 goes as a whole, and the range
// stays 2 to 3.
TEST(ShortEndSpans, GoWhileTheEndsAndTheRangeStay) {
  const struct {
    std::vector<double> interior, expected;
  } cases[] = {{{2 + 1e-6, 2.5}, {2, 2.5, 3}}, {{2 + 1e-6, 3 - 1e-6, 3 - 1e-6}, {2, 3}}, {{2.0001}, {2, 2.0001, 3}}};
  for (const auto& c : cases) {
    std::vector<double> knots{2, 2, 2, 2, 3, 3, 3, 3};
    // The inner knots go in after the four copies of 2 and before the four of 3, which keeps the
    // sequence in order.
    knots.insert(knots.begin() + 4, c.interior.begin(), c.interior.end());
    const auto data = WavyCurve(3, knots);
    const auto curve = ToSplineRecord(data);
    RemoveShortEndKnotSpans(*curve, 1e-5);
    EXPECT_THAT(curve->knots, Pointwise(DoubleNear(1e-12), c.expected));
    // The curve is clamped, so the values at 2 and 3 are the first and the last control point, and
    // removing knots must not move them.
    EXPECT_EQ(PointOf(ToSplineData(*curve), 2), data.points.front());
    EXPECT_EQ(PointOf(ToSplineData(*curve), 3), data.points.back());
  }
}

// Two rules are compared. Extraction sorts the trims and cuts them to the domain: {0.8, 0.2} gives
// 0.2 to 0.8, and {-1, 0.3} gives 0 to 0.3. Restriction gives the whole curve for both of these.
// It also snaps a trim to a knot very close by, so 0.5000001 becomes 0.5 and 5e-7 becomes 0, where
// extraction keeps the trims as they are.
TEST(TrimmedSplines, AreCutToTheirTrims) {
  const struct {
    KitInterval trims, extracted, restricted;
  } cases[] = {
      {{0.2, 0.8}, {0.2, 0.8}, {0.2, 0.8}},
      {{0.8, 0.2}, {0.2, 0.8}, {0, 1}},
      {{0, 0.3}, {0, 0.3}, {0, 0.3}},
      {{0.3, 1}, {0.3, 1}, {0.3, 1}},
      {{-1e-7, 0.3}, {0, 0.3}, {0, 0.3}},
      {{0.2, 0.5000001}, {0.2, 0.5000001}, {0.2, 0.5}},
      {{-1, 2}, {0, 1}, {0, 1}},
      {{-1, 0.3}, {0, 0.3}, {0, 1}},
      {{0.4, 0.4 + 1e-9}, {0.4, 0.4 + 1e-9}, {0.4, 0.4 + 1e-9}},
      // Trims without a length between them ask for no cut.
      {{0.4, 0.4}, {0, 1}, {0, 1}},
      {{5e-7, 1}, {5e-7, 1}, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.trims.start << " to " << c.trims.end);
    const auto basis = ToSplineRecord(Clamped());
    const auto trimmed = Trimmed(basis, c.trims.start, c.trims.end);
    ExpectPiece(ExtractCurveInterval(*trimmed).get(), Clamped(), c.extracted);
    ExpectPiece(TrimmedCurveToBspline(*trimmed).get(), Clamped(), c.restricted);
    // The result is a new record even when no cut is made, so a caller may change it without
    // touching the basis.
    EXPECT_NE(TrimmedCurveToBspline(*trimmed), basis);
    // This comes last because it replaces the basis of the trimmed curve; the calls above would
    // otherwise cut a piece of a piece.
    RestrictTrimmedCurveBasis(*trimmed);
    ExpectPiece(HeldAs<st_b_spline_curve>(trimmed->basis_curve), Clamped(), c.restricted);
  }
  // Trims that the domain of a basis that is not clamped narrows to nothing ask for no cut.
  const auto whole = TrimmedCurveToBspline(*Trimmed(ToSplineRecord(Unclamped()), 3 - 9e-7, 3 - 2e-7));
  // Both trims lie less than a millionth before the domain, which starts at 3. Drawn into it, they
  // would both be 3.
  ASSERT_TRUE(whole);
  for (const double t : Samples(3, 7)) {
    EXPECT_THAT(PointOf(ToSplineData(*whole), t), IsWithin(1e-11, PointOf(Unclamped(), t))) << "at " << t;
  }
}

// Narrowing drops the knots far from the range so that the cut has less to do. The pieces are
// compared without a tolerance, so the knots it keeps must lead to the same arithmetic as the
// whole spline does.
TEST(TrimmedSplines, GiveTheVerySamePieceFromANarrowedBasis) {
  std::vector<double> knots(4, 0.0);
  // Every seventh knot is triple, which puts the ends of the range 70 to 77 on triple knots, while
  // 100.25 to 100.5 lies within a single span.
  for (int i = 1; i < 200; ++i) knots.insert(knots.end(), i % 7 == 0 ? 3 : 1, i);
  knots.insert(knots.end(), 4, 200.0);
  const auto whole = ToSplineRecord(WavyCurve(3, knots, true));
  for (const ParameterRange range : {ParameterRange{0, 3.5}, {70, 77}, {100.25, 100.5}, {190.5, 200}}) {
    const auto narrowed = NarrowSplineToPiece(whole, range);
    EXPECT_LT(narrowed->knots.size(), 40u);
    const auto expected = TrimmedCurveToBspline(*Trimmed(whole, range.start, range.end));
    const auto piece = TrimmedCurveToBspline(*Trimmed(narrowed, range.start, range.end));
    ASSERT_TRUE(expected && piece);
    EXPECT_EQ(piece->knots, expected->knots);
    EXPECT_EQ(piece->control_points_list, expected->control_points_list);
    EXPECT_EQ(piece->weights_data, expected->weights_data);
  }
  // A range that takes in most of the curve is not narrowed, and the same record comes back.
  EXPECT_EQ(NarrowSplineToPiece(whole, {10, 190}), whole);
  // With a point missing, the spline no longer fits its knots, and it is handed back unchanged
  // instead of being narrowed.
  whole->control_points_list.pop_back();
  EXPECT_EQ(NarrowSplineToPiece(whole, {190.5, 200}), whole);
}

// The degree is what the knots and the points leave.
bspline::CurveData Spline(const std::vector<double>& flat_knots, std::vector<Zel_Point3D> points,
                          std::vector<double> weights = {}) {
  // Nine knots and 6 points give 9 - 6 - 1 = 2, a quadratic; twelve knots and 8 points give a
  // cubic.
  const int degree = static_cast<int>(flat_knots.size() - points.size()) - 1;
  return {degree, bspline::GatherKnots(flat_knots), std::move(points), std::move(weights)};
}

// The kit makes its curve of a spline with a knot inside that comes more often than the degree by averaging the points
// that meet there, weights and all, and so would change the curve on both sides of the knot.
TEST(TrimmedSplines, FollowTheOriginalAcrossTheKnotsWhereItMayBreak) {
  // The knot 1 comes three times, once more than the degree. The third point therefore ends the
  // first piece and the fourth starts the second, and the two need not meet.
  const std::vector<double> twice{0, 0, 0, 1, 1, 1, 2, 2, 2};
  // Two quadratics that meet at a corner at (2, 0), the first ending there with the weight 2 and the second starting
  // with 0.7; and two that leave a gap there.
  const std::vector<Zel_Point3D> corner{{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}, {2, 0, 0}, {2.5, -1, 0}, {3, 0, 0}};
  const std::vector<Zel_Point3D> apart{{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}, {2.2, 0.4, 0}, {2.5, -1, 0}, {3, 0, 0}};
  const std::vector<double> weights{1, 0.5, 2, 0.7, 1.5, 1};
  const std::vector<Zel_Point3D> cubic_corner{{0, 0, 0}, {1, 0.5, 0},  {1.5, 0.2, 0},  {2, 0, 0},
                                              {2, 0, 0}, {2.5, -1, 0}, {2.8, -0.3, 0}, {3, 0, 0}};
  const std::vector<double> cubic_weights{1, 0.5, 1.2, 2, 0.7, 1.5, 0.8, 1};
  const std::vector<Zel_Point3D> three_apart{{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0},   {2.2, 0.4, 0}, {2.5, -1, 0},
                                             {3, 0, 0}, {3, 0, 0},   {3.5, 1, 0}, {4, 0.2, 0}};
  const std::vector<double> three_weights{1, 0.5, 2, 0.7, 1.5, 1, 3, 0.4, 1};
  const std::vector<double> kit_apart{0, 0, 0, 1, 1 + 1e-13, 1 + 1e-13, 2, 2, 2};
  const std::vector<double> reader_apart{0, 0, 0, 1, 1 + 5e-8, 1 + 5e-8, 2, 2, 2};
  const struct {
    std::string name;
    bspline::CurveData spline;
    KitInterval trims, extracted, restricted;
  } cases[] = {
      {"a rational quadratic with a knot of multiplicity 3", Spline(twice, corner, weights), {0.5, 1.5}},
      {"the same with a gap at the knot", Spline(twice, apart, weights), {0.5, 1.5}},
      {"a rational cubic with a knot of multiplicity 4",
       Spline({0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}, cubic_corner, cubic_weights),
       {0.5, 1.5}},
      {"a plain quadratic with a gap", Spline(twice, apart), {0.5, 1.5}},
      {"a trim that ends at the joint", Spline(twice, corner, weights), {0.5, 1}},
      {"a trim that starts at the gap", Spline(twice, apart, weights), {1, 1.5}},
      {"a trim within one piece", Spline(twice, apart, weights), {1.2, 1.8}},
      {"a trim across two breaks",
       Spline({0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3}, three_apart, three_weights),
       {0.5, 2.5}},
      {"an unclamped quadratic with a gap", Spline({-2, -1, 0, 1, 1, 1, 2, 3, 4}, apart, weights), {0.5, 1.5}},
      {"a reversed trim, which leaves the basis whole where it is restricted",
       Spline(twice, apart, weights),
       {1.5, 0.5},
       {0.5, 1.5},
       {0, 2}},
      {"knots that the kit takes as one", Spline(kit_apart, apart, weights), {0.5, 1.5}},
      {"knots that the reader would have taken as one", Spline(reader_apart, apart, weights), {0.5, 1.5}},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    // A case that names no expected ranges has intervals of length 0 here, and both rules must
    // then return the trims themselves. The loop takes its case by value because this line fills
    // them in.
    if (c.extracted.Length() == 0) c.extracted = c.restricted = c.trims;
    // As the reader takes its knots: all but the last case are that already.
    bspline::CurveData original = c.spline;
    original.knots =
        bspline::GatherKnots(bspline::FittingKnots(c.spline.knots, c.spline.degree, c.spline.points.size()).value(),
                             bspline::kKnotMergeDistance);
    const auto trimmed = Trimmed(ToSplineRecord(c.spline), c.trims.start, c.trims.end);
    ExpectPiece(ExtractCurveInterval(*trimmed).get(), original, c.extracted);
    // This conversion follows the rule of extraction, and the one that ends in _in_range follows
    // that of restriction. The reversed trim shows the difference: 0.5 to 1.5 against the whole 0
    // to 2.
    ExpectPiece(st_curve_to_bspline(*trimmed).get(), original, c.extracted);
    ExpectPiece(TrimmedCurveToBspline(*trimmed).get(), original, c.restricted);
    ExpectPiece(st_curve_to_bspline_in_range(*trimmed).get(), original, c.restricted);
    RestrictTrimmedCurveBasis(*trimmed);
    ExpectPiece(HeldAs<st_b_spline_curve>(trimmed->basis_curve), original, c.restricted);
  }
}

// The same B-spline as a record of another kind, which has no weights.
Ref<st_b_spline_curve> OfKind(TypeCode kind, bspline::CurveData data) {
  // The data comes in by value, so moving its parts out leaves the caller's copy whole for the
  // comparisons that follow.
  Ref<st_b_spline_curve> curve = MakeRecord<st_b_spline_curve>(kind);
  curve->degree = data.degree;
  curve->knots = std::move(data.knots.values);
  curve->knot_multiplicities = std::move(data.knots.multiplicities);
  curve->control_points_list = std::move(data.points);
  return curve;
}

bspline::CurveData Scaled(bspline::CurveData data, double scale) {
  // Points and weights stay, so the scaled curve passes at t times the scale through the point
  // that the original has at t.
  for (double& knot : data.knots.values) knot *= scale;
  return data;
}

// Trims at the edges of what the cut takes: far shorter than the curve, on a knot where it breaks apart and across
// it; knots far closer than a hair; and a basis of another B-spline kind. How near a trim lies to a knot, and how short
// a piece is, count against the curve's own knots, so each case holds at knots of any scale.
TEST(TrimmedSplines, GiveTheirPieceHoweverShortOnAnyScaleAndAnyBasis) {
  // A rational quadratic over [0, 3] whose two pieces leave a gap at 1.
  const std::vector<double> gapped_knots{0, 0, 0, 1, 1, 1, 2, 3, 3, 3};
  // Ten knots and 7 points make a quadratic. The piece before 1 ends at (2, 0) and the next starts
  // at (2.2, 0.4).
  const std::vector<Zel_Point3D> gapped_points{{0, 0, 0},    {1, 0.5, 0}, {2, 0, 0},    {2.2, 0.4, 0},
                                               {2.5, -1, 0}, {3, 0, 0},   {3.6, 0.5, 0}};
  const bspline::CurveData gapped = Spline(gapped_knots, gapped_points, {1, 0.5, 2, 0.7, 1.5, 1, 1.2});
  // The domain is just 4e-6 long, and the trims 0.5e-6 to 1.5e-6 take in the inner knot at 1e-6.
  const bspline::CurveData close_knots = WavyCurve(3, {0, 0, 0, 0, 1e-6, 2e-6, 3e-6, 4e-6, 4e-6, 4e-6, 4e-6}, true);
  const std::vector<double> twice{0, 0, 0, 1, 1, 1, 2, 2, 2};
  const bspline::CurveData plain_gapped =
      Spline(twice, {{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}, {2.2, 0.4, 0}, {2.5, -1, 0}, {3, 0, 0}});
  // A cubic with a corner at the knot 1, of multiplicity 3.
  const bspline::CurveData plain_corner =
      Spline({0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2},
             {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, 1.5, 0}, {5, 1, 0}, {6, 0, 0}});
  // At the smallest scale, such a piece is 3e-12 long.
  constexpr double kShort = 3e-9;
  const struct {
    std::string name;
    bspline::CurveData spline;
    TypeCode kind;
    KitInterval trims;
    std::vector<double> scales = {1e-3, 1, 1e3};
  } cases[] = {
      {"a short piece inside", gapped, ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS, {0.5, 0.5 + kShort}},
      {"a short piece that ends at the gap", gapped, ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS, {1 - kShort, 1}},
      {"a short piece that starts there", gapped, ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS, {1, 1 + kShort}},
      {"a short piece across it",
       gapped,
       ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS,
       {1 - kShort / 2, 1 + kShort / 2}},
      {"a short piece at the start", gapped, ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS, {0, kShort}},
      {"a piece between knots a millionth apart",
       close_knots,
       ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS,
       {0.5e-6, 1.5e-6},
       // Knots closer than a ten-millionth are one for the reader, and where a curve may break apart.
       {1, 1e3}},
      {"a piece across a quadratic with a gap and no weights",
       plain_gapped,
       ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS,
       {0.5, 1.5}},
      {"a piece across a cubic with a corner", plain_corner, ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS, {0.5, 1.5}},
      {"a short piece of one", plain_corner, ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS, {1, 1 + kShort}},
  };
  for (const auto& c : cases) {
    for (const double scale : c.scales) {
      SCOPED_TRACE(testing::Message() << c.name << ", knots times " << scale);
      const bspline::CurveData original = Scaled(c.spline, scale);
      // The trims grow with the knots, so a case asks for the same piece of the same shape at each
      // scale.
      const KitInterval trims{c.trims.start * scale, c.trims.end * scale};
      const auto basis =
          c.kind == ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS ? ToSplineRecord(original) : OfKind(c.kind, original);
      const auto trimmed = Trimmed(basis, trims.start, trims.end);
      ExpectPiece(ExtractCurveInterval(*trimmed).get(), original, trims);
      ExpectPiece(st_curve_to_bspline(*trimmed).get(), original, trims);
      // Restriction has to keep these trims too, although it snaps 0.5000001 to a knot in the
      // table further up. If 1 - 3e-9 snapped to the knot 1, the piece that ends there would have
      // no length.
      ExpectPiece(TrimmedCurveToBspline(*trimmed).get(), original, trims);
      ExpectPiece(st_curve_to_bspline_in_range(*trimmed).get(), original, trims);
      RestrictTrimmedCurveBasis(*trimmed);
      ExpectPiece(HeldAs<st_b_spline_curve>(trimmed->basis_curve), original, trims);
    }
  }
}

// One basis has knots that do not fit its points and the other is no spline. The conversions
// return null, and the restriction in place leaves the trimmed curve holding the very same basis
// record.
TEST(TrimmedSplines, GiveNothingAndKeepABasisThatCannotBeCut) {
  for (const Ref<st_record>& basis :
       {Ref<st_record>(ToSplineRecord(Misfit())), Ref<st_record>(st_new_offset_curve_3d())}) {
    const auto trimmed = Trimmed(basis, 0.2, 0.8);
    EXPECT_FALSE(ExtractCurveInterval(*trimmed));
    EXPECT_FALSE(TrimmedCurveToBspline(*trimmed));
    RestrictTrimmedCurveBasis(*trimmed);
    EXPECT_EQ(trimmed->basis_curve->entity, basis);
  }
}

TEST(OffsetCurves, OfACircleAreCirclesAndOfUnusableDataNothing) {
  const auto offset = st_new_offset_curve_3d();
  offset->distance = 2;
  offset->ref_direction = kUnitZ;
  // Both conversions must meet the same expectations.
  for (const auto convert : {OffsetCurveEntity, OffsetCurveEntityAlt}) {
    // The basis is built anew for each conversion, because the end of the loop puts a misfitting
    // spline in its place.
    offset->basis_curve = st_new_curve_select(KitCurveToEntity(*KitBSplineCurve::Arc({}, 10, 10, {0, 270})));
    const auto inner = convert(*offset);
    ASSERT_TRUE(inner);
    // The arc covers 270 degrees, so its offset must not be marked as closed.
    EXPECT_EQ(inner->closed_curve, Logical::False);
    // With the direction z, a distance of 2 goes inwards here: 10 - 2 = 8.
    for (const double t : Samples(0, 1)) EXPECT_NEAR(Distance(PointOf(ToSplineData(*inner), t), {}), 8, 1e-6);
    offset->basis_curve->entity = ToSplineRecord(Misfit());
    EXPECT_FALSE(convert(*offset));
  }
}

// A side without length is widened, so 0.5 to 0.5 becomes 0.4 to 0.6, and a side that reaches out
// of the domain is cut to it, so -1 to 0.7 becomes 0 to 0.7. With v wholly outside, u is still cut
// and v stays whole. With u wholly outside, nothing is cut, not even v.
TEST(SurfaceRestriction, CutsToTheWidenedAndClampedBox) {
  const struct {
    ParameterBox box;
    std::optional<ParameterBox> piece;
  } cases[] = {{{{0.5, 0.5}, {0.2, 0.8}}, {{{0.4, 0.6}, {0.2, 0.8}}}},
               {{{-1, 0.7}, {2, 3}}, {{{0, 0.7}, {0, 1}}}},
               {{{-1, 2}, {0, 1}}, {}},
               {{{2, 3}, {0.2, 0.8}}, {}}};
  const auto surface = ToSplineRecord(ClampedSurface());
  // The box is taken by value because the restriction may write the range it used back into its
  // argument.
  for (auto [box, expected] : cases) {
    const auto piece = RestrictBsplineSurfaceToBox(surface, box);
    ASSERT_TRUE(piece);
    // Where no piece is expected, the same surface must come back and not a copy of it.
    EXPECT_EQ(piece == surface, !expected);
    EXPECT_EQ(st_surface_parameter_range(piece), expected.value_or(ParameterBox{}));
    ExpectPieceOf(ToSplineData(*piece), ClampedSurface());
  }
}

TEST(SurfaceRestriction, ClampsFirstUnlessThatWasTriedTwice) {
  const auto surface = ToSplineRecord(UnclampedSurface());
  ParameterBox box{{0, 1}, {0.5, 4}};
  // The first call clamps the surface for its own use and narrows the caller's box: v ends at 4,
  // but the domain ends at 2.
  const auto piece = RestrictBsplineSurfaceToBox(surface, box);
  ASSERT_TRUE(piece);
  EXPECT_EQ(box.v, (ParameterRange{0.5, 2}));
  ExpectPieceOf(ToSplineData(*piece), UnclampedSurface());
  // The input record is still unclamped after the first call. With 2 in its header the clamp is
  // not tried again, and the result is null.
  surface->header.hierarchy = 2;
  EXPECT_FALSE(RestrictBsplineSurfaceToBox(surface, box));
}

}  // namespace
}  // namespace ostrel::test
