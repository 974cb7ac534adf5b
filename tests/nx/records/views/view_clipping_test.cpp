/*
 * Checks how points and curves are held to the outline of a drawing view: a rectangle, a circle or
 * a polygon. The fixture makes a part context in sheet mode, whose box applies until a test puts
 * an active boundary in its place. Points go straight to the predicates, while curves go through
 * Clip, which wraps them in a select, adds it to an empty sheet list and hands back the pieces.
 */
#include "nx/records/views/view_clipping.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "nx/partfile/part_context.h"
#include "nx/records/geometry/entity_builders.h"
#include "records/bridges/spline_records.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/control_points.h"
#include "records/geometry/curves/evaluation.h"
#include "support/runtime_scopes.h"
#include "support/spline_samples.h"

namespace ostrel::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ViewClippingTest : public testing::Test {
 protected:
  ViewClippingTest() {
    part_->sheet_mode = UgSheetMode::Sheet;
    part_->viewClipBox = {-10, -10, 10, 10};
  }

  // A square that stands on a corner, which lies 10 from the origin.
  void SetDiamondBoundary() {
    // The whole boundary is replaced, so the fan starts empty and ends with four triangles, each
    // from the centre to two neighbouring corners; % 4 joins the last corner to the first.
    boundary_ = {.boundaryKind = ZEL_TYPE_POLYLINE, .boundaryActive = true, .boundaryRadius = 10};
    const std::vector<Zel_Point3D>& corners =
        boundary_.boundaryPolygon = {{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, -10, 0}};
    for (size_t i = 0; i < 4; ++i) boundary_.boundaryFan.push_back({Zel_Point3D(), corners[i], corners[(i + 1) % 4]});
  }

  static std::vector<Ref<st_curve_select>> Clip(Ref<st_record> curve, int32_t id = 1) {
    const Ref<st_curve_select> select = st_new_curve_select(std::move(curve));
    // The id is what a boundary's list of objects is matched against, and the layer lets
    // ExpectOneLine see that a piece takes it over from its curve.
    select->header.id = id;
    select->header.layer = 6;
    SheetCurveList list;
    AddCurveToSheet(list, *select, SheetCurveMode::ClippedToView);
    return list.curves;
  }

  // The ends are compared in order, so a piece has to run the way its line did. They may be off by
  // 0.07, but z has to be exactly 0: lines at height 3 are flattened onto the sheet.
  static void ExpectOneLine(const std::vector<Ref<st_curve_select>>& pieces, double from_x, double to_x) {
    ASSERT_THAT(pieces, SizeIs(1));
    const st_line* line = pieces[0]->Get<st_line>();
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->pnt.x, from_x, 0.07);
    EXPECT_NEAR(line->end_pnt.x, to_x, 0.07);
    EXPECT_EQ(line->pnt.z, 0);
    EXPECT_EQ(line->header.layer, 6);
  }

  ScopedConfig config_;
  ScopedUgPartContext part_;
  // A reference into part_, which has to be declared first because members are initialised in the
  // order of their declaration.
  UgViewBoundary& boundary_ = part_->sheet->view_boundary;
};

TEST_F(ViewClippingTest, TestsPointsAgainstTheRectangleUnlessToldNotTo) {
  EXPECT_TRUE(IsUgPointInView({9.9, 0, 50}));
  EXPECT_FALSE(IsUgPointInView({10, 0, 0}));
  // This state lets one point through untested and is used up by that: the same point fails on the
  // second call.
  part_->view_state = 1;
  EXPECT_TRUE(IsUgPointInView({20, 0, 0}));
  EXPECT_FALSE(IsUgPointInView({20, 0, 0}));
  part_->sheet_mode = UgSheetMode::Model;
  EXPECT_TRUE(IsUgPointInView({20, 0, 0}));
}

// A text is held to the circle about a polygon, a point object to the polygon itself, as a curve is when it is cut,
// and to its outline.
TEST_F(ViewClippingTest, TestsTextsAgainstTheCircleAboutTheBoundaryAndPointsAgainstItsOutline) {
  struct Case {
    Zel_Point3D point;
    bool text_inside;
    bool point_inside;
  };
  const Case circle[] = {{{5, 5, 0}, true, true}, {{10.005, 0, 0}, true, true}, {{9, 9, 0}, false, false}};
  // The polygon's edges lie where |x| + |y| = 10. (6, 6) is 8.49 from the centre, so the circle
  // holds it, but its sum of 12 puts it outside the polygon. (-3, -7.0005) is past the edge by
  // less than 0.001, which is let through; (10.005, 0) is too far past the corner for that, though
  // still within the tolerance of the circle.
  const Case diamond[] = {
      {{5, 0, 0}, true, true},   {{4, 4, 7}, true, true},        {{0, 10, 0}, true, true},
      {{5, 5, 0}, true, true},   {{-3, -7.0005, 0}, true, true}, {{6, 6, 0}, true, false},
      {{-7, 5, 0}, true, false}, {{10.005, 0, 0}, true, false},  {{9, 9, 0}, false, false},
  };
  const auto check = [](std::span<const Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
      EXPECT_EQ(IsUgPointInView(c.point), c.text_inside);
      EXPECT_EQ(IsUgPointObjectInView(c.point), c.point_inside);
    }
  };
  boundary_ = {.boundaryKind = ZEL_TYPE_CIRCLE, .boundaryActive = true, .boundaryRadius = 10};
  check(circle);
  SetDiamondBoundary();
  check(diamond);
}

// A point on a spoke of the fan or close to a corner counts as inside, whatever its z, but (5, 5)
// on an edge does not, although IsUgPointObjectInView accepts it.
TEST_F(ViewClippingTest, APolygonHoldsItsCentreSpokesAndVerticesButNotItsEdges) {
  SetDiamondBoundary();
  for (const Zel_Point3D& inside : {Zel_Point3D(), {5, 0, 0}, {10.0005, 0, 3}})
    EXPECT_TRUE(IsUgPointInBoundary(inside, boundary_));
  for (const Zel_Point3D& outside : {Zel_Point3D(5, 5, 0), {6, 6, 0}})
    EXPECT_FALSE(IsUgPointInBoundary(outside, boundary_));
}

TEST_F(ViewClippingTest, CutsLinesAtEachKindOfOutline) {
  ExpectOneLine(Clip(MakeLine({-5, 0, 3}, {5, 0, 3})), -5, 5);
  ExpectOneLine(Clip(MakeLine({-30, 6, 3}, {7, 6, 3})), -10, 7);
  EXPECT_THAT(Clip(MakeLine({-30, 11, 0}, {30, 11, 0})), IsEmpty());
  EXPECT_THAT(Clip(MakeLine({1, 1, 0}, {1, 1, 5})), IsEmpty()) << "it is seen end on";

  // At y = 6 a circle of radius 10 is crossed at x = ±sqrt(100 - 36) = ±8. The select with id 42
  // is one of the boundary's own objects and is left uncut.
  boundary_ = {.boundaryKind = ZEL_TYPE_CIRCLE, .boundaryActive = true, .boundaryRadius = 10, .boundaryObjects = {42}};
  ExpectOneLine(Clip(MakeLine({-30, 6, 0}, {30, 6, 0})), -8, 8);
  ExpectOneLine(Clip(MakeLine({-30, 6, 0}, {30, 6, 0}), 42), -30, 30);

  SetDiamondBoundary();
  // On the diamond |x| + 6 = 10 gives ±4. The line after it passes through two corners and along
  // the spokes between them, and has to come out as one piece.
  ExpectOneLine(Clip(MakeLine({-30, 6, 0}, {30, 6, 0})), -4, 4);
  ExpectOneLine(Clip(MakeLine({-30, 0, 0}, {30, 0, 0})), -10, 10);
}

TEST_F(ViewClippingTest, CutsACircleIntoTrimmedSplines) {
  // The box cuts off the top and bottom of the circle and leaves an arc on each side, with its
  // ends at y = ±6 and so x = ±8.
  part_->viewClipBox = {-20, -6, 20, 6};
  const auto pieces = Clip(MakeTrimmedCircle(MakeCircleEntity({}, kUnitY, kUnitZ, 10, 1)));
  ASSERT_THAT(pieces, SizeIs(2));
  for (const Ref<st_curve_select>& piece : pieces) {
    const st_trimmed_curve& trimmed = *piece->Get<st_trimmed_curve>();
    ASSERT_NE(HeldAs<st_b_spline_curve>(trimmed.basis_curve), nullptr);
    for (const st_trim& trim : {trimmed.trim_1, trimmed.trim_2}) {
      EXPECT_NEAR(std::abs(trim.point->x), 8, 0.02);
      EXPECT_EQ(st_evaluate_curve(trimmed, *trim.parameter), trim.point);
    }
  }
}

TEST_F(ViewClippingTest, SamplesAnyRangeInBoundedTime) {
  // The line is 20 long over a parameter range of 1e15, so steps of a fixed parameter length would
  // take far too long. It leaves the circle at x = 10.
  st_b_spline_curve curve;
  curve.degree = 1;
  curve.control_points_list = {{0, 0, 0}, {20, 0, 0}};
  curve.weights_data = {1, 1};
  curve.knot_multiplicities = {2, 2};
  curve.knots = {0, 1e15};
  EXPECT_NEAR(FindUgCurveRunsNearCircle(10, {}, curve).at(0).end.point.x, 10, 0.002);
  for (const double last_knot : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
    curve.knots = {0, last_knot};
    EXPECT_THAT(FindUgCurveRunsNearCircle(10, {}, curve), IsEmpty());
    EXPECT_THAT(FindUgCurveRunsInBox(part_->viewClipBox, curve), IsEmpty());
  }
}

TEST_F(ViewClippingTest, AnArcInsideTheViewIsKeptWholeOnASplineBasis) {
  // The arc runs from 1.5 pi over the start of the circle to 0.5 pi, so its middle is at (5, 0);
  // the other way round it would be at (-5, 0). The z of 4 is lost on the sheet.
  const auto arc = MakeTrimmedCircle(MakeCircleEntity({0, 0, 4}, kUnitX, kUnitZ, 5, 1), st_trim::AtParameter(1.5 * kPi),
                                     st_trim::AtParameter(0.5 * kPi));
  const auto pieces = Clip(arc);
  ASSERT_THAT(pieces, SizeIs(1));
  const st_trimmed_curve& piece = *pieces[0]->Get<st_trimmed_curve>();
  const double middle = (*piece.trim_1.parameter + *piece.trim_2.parameter) / 2;
  EXPECT_TRUE(st_evaluate_curve(piece, middle)->IsEqual({5, 0, 0}, 1e-3));
  EXPECT_NE(HeldAs<st_circle>(arc->basis_curve), nullptr) << "the caller's curve is left alone";
  // A second cut of the same arc makes a basis with a different name, so the two pieces do not
  // share an entity name.
  EXPECT_NE(piece.basis_curve->entity->header.name.view(),
            Clip(arc)[0]->Get<st_trimmed_curve>()->basis_curve->entity->header.name.view());
}

// Two rational quadratics that leave a gap at their common knot, inside the view: the piece in the view is written
// through the cut of a trimmed spline, and follows the spline across the gap.
TEST_F(ViewClippingTest, APieceOfASplineThatBreaksApartFollowsItAcrossTheBreak) {
  // An inner knot of multiplicity 3 at degree 2 lets the halves come apart: the first ends at (0,
  // 2) and the second starts at (1, -2).
  const bspline::CurveData apart{.degree = 2,
                                 .knots = {{0, 1, 2}, {3, 3, 3}},
                                 .points = {{-15, 0, 0}, {-8, 4, 0}, {0, 2, 0}, {1, -2, 0}, {8, -4, 0}, {15, 0, 0}},
                                 .weights = {1, 0.5, 2, 0.7, 1.5, 1}};
  const auto pieces = Clip(ToSplineRecord(apart));
  ASSERT_THAT(pieces, SizeIs(1));
  const st_trimmed_curve& piece = *pieces[0]->Get<st_trimmed_curve>();
  const double start = *piece.trim_1.parameter, end = *piece.trim_2.parameter;
  ASSERT_LT(start, 1);
  ASSERT_GT(end, 1);
  const Ref<st_b_spline_curve> written = st_curve_to_bspline_in_range(piece);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->knots.front(), start);
  EXPECT_EQ(written->knots.back(), end);
  std::vector<double> parameters = Samples(start, end, 300);
  // The even samples may miss the break, where the written spline has to take the same side as the
  // original.
  parameters.push_back(1);
  // The spline is some 31 across.
  for (const double t : parameters) EXPECT_THAT(PointOf(ToSplineData(*written), t), IsWithin(3e-8, PointOf(apart, t)));
}

// A spline to which a damaged file has given a knot, point or weight that is not a number, a weight of 0 or less, or
// knots that go back, is not cut, wherever it lies: it goes on whole, to be left out with a warning where it is
// written.
TEST_F(ViewClippingTest, ASplineThatHoldsNoNumbersGoesOnWholeToBeLeftOut) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const std::vector<std::pair<std::string, std::function<void(st_b_spline_curve&)>>> damages = {
      {"a knot", [](st_b_spline_curve& spline) { spline.knots[1] = kNaN; }},
      {"an infinite knot",
       [](st_b_spline_curve& spline) { spline.knots[1] = std::numeric_limits<double>::infinity(); }},
      {"a point", [](st_b_spline_curve& spline) { spline.control_points_list[2].y = kNaN; }},
      {"a weight", [](st_b_spline_curve& spline) { spline.weights_data[2] = kNaN; }},
      {"every weight 0", [](st_b_spline_curve& spline) { spline.weights_data.assign(spline.weights_data.size(), 0); }},
      {"a weight of -1", [](st_b_spline_curve& spline) { spline.weights_data[2] = -1; }},
      {"knots that go back", [](st_b_spline_curve& spline) { spline.knots[1] = spline.knots.back() + 1; }},
  };
  SetDiamondBoundary();
  for (const auto& [name, damage] : damages) {
    Ref<st_b_spline_curve> spline = ToSplineRecord(WavyCurve(2, {0, 0, 0, 1, 1, 2, 2, 2}, true));
    for (Zel_Point3D& point : spline->control_points_list) point = point * 3.0;  // across the diamond
    damage(*spline);
    const std::vector<Ref<st_curve_select>> pieces = Clip(spline);
    // One piece that is still a bare spline, not a trimmed one, shows that nothing was cut, and
    // its failing the number check shows that the damage was not mended on the way.
    ASSERT_THAT(pieces, SizeIs(1)) << name;
    const st_b_spline_curve* whole = pieces[0]->Get<st_b_spline_curve>();
    ASSERT_NE(whole, nullptr) << name;
    EXPECT_FALSE(st_bspline_holds_numbers(*whole)) << name;
  }
}

}  // namespace
}  // namespace ostrel::test
