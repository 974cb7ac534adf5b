/*
 * Draws a sheet with two views of one model, hangs edits on the first view and compares the
 * strokes that come out. The fixture builds the sheet first; a case then adds a curve with its
 * edits and draws. The second view carries no edits and shows that the curve itself is unchanged.
 * A table at the end checks how style codes are decoded.
 */
#include "nx/records/views/view_edits.h"

#include <cmath>

#include "nx/drawings/sheet_fixture.h"

namespace ostrel::test {
namespace {

class ViewEdits : public SheetFixture {
 protected:
  std::vector<Stroke> EditedLine(const std::vector<ViewEdit>& edits) {
    AddViewEdits(drawing_.AddLine({0, 0, 0}, {80, 0, 0}, {.colour = kGreyNumber}), edits);
    return Draw(sheet_).View("A@1");
  }
  // The bounds are places along the line; the view stands at (100, 100), so Stretch(0, 10) is the
  // run from (100, 100) to (110, 100).
  static auto Stretch(double from, double to, int32_t line_type = 1) {
    return AllOf(Runs(100 + from, 100, 100 + to, 100), HasLineType(line_type));
  }

  const BuiltSheet sheet_ =
      drawing_.AddSheet({.views = {{.name = "A@1", .x = 100, .y = 100}, {.name = "B@2", .x = 100, .y = 100}}});
  const PartObject& view_ = sheet_[1];
};

TEST_F(ViewEdits, EachStretchIsDrawnOnceInWhateverOrderTheEditsAreStored) {
  // Bounds are fractions of the 80 long line: 0.125 to 0.5 covers 10 to 40 and, without a line
  // type, leaves a gap there. The edit from 0.25 to 0.375 lies inside that gap and adds nothing.
  EXPECT_THAT(EditedLine({{view_, 0.75, 0.875, kDashed}, {view_, 0.125, 0.5}, {view_, 0.25, 0.375}}),
              UnorderedElementsAre(Stretch(0, 10), Stretch(40, 60), Stretch(60, 70, 2), Stretch(70, 80)));
  EXPECT_THAT(Draw(sheet_).View("B@2"), ElementsAre(Stretch(0, 80)));
}

TEST_F(ViewEdits, AnEditMayRunAcrossTheEnd) {
  // A start above the end wraps round: 0.75 to 0.25 gives 60 to 80 and 0 to 20.
  EXPECT_THAT(EditedLine({{view_, 0.75, 0.25, kDashed}}),
              UnorderedElementsAre(Stretch(60, 80, 2), Stretch(0, 20, 2), Stretch(20, 60)));
}

TEST_F(ViewEdits, BoundsBeyondTheCurveStopAtItsEnds) { EXPECT_THAT(EditedLine({{view_, -500, 9000}}), IsEmpty()); }

TEST_F(ViewEdits, TheRestTakesTheColourOfTheLastEdit) {
  const std::vector<Stroke> strokes = EditedLine({{view_, 0, 0.25, kDashed}, {view_, 0.25, 0.5, kDashed, kRedNumber}});
  ASSERT_THAT(strokes, ElementsAre(Stretch(0, 20, 2), Stretch(20, 40, 2), Stretch(40, 80)));
  EXPECT_EQ(strokes[0].header.colour, GetColourIndex(kGrey));
  EXPECT_EQ(strokes[1].header.colour, GetColourIndex(kRed));
  EXPECT_EQ(strokes[2].header.colour, GetColourIndex(kRed));
}

TEST_F(ViewEdits, BoundsMeasureTheAngleOfAnArc) {
  AddViewEdits(drawing_.AddArc({}, 90), {{view_, 0.0625, 1}});
  const double angle = kTwoPi / 16;
  const DrawnSheet drawn = Draw(sheet_);
  EXPECT_THAT(drawn.View("A@1"), ElementsAre(Runs(190, 100, 100 + 90 * std::cos(angle), 100 + 90 * std::sin(angle))));
  EXPECT_THAT(ExtentOf(drawn.View("B@2")), IsBox({10, 10, 190, 190}, 0.01));
}

TEST_F(ViewEdits, AWholeSplineLosesItsTrimsAndAStraightOneItsInnerPoles) {
  // The middle pole leaves the x axis only in z, so the drawn curve is straight and its two end
  // poles are enough.
  AddViewEdits(drawing_.AddSpline({{0, 0, 0}, {10, 0, 5}, {80, 0, 0}}, {2, 2, 2, 5, 5, 5}), {{view_, 0, 1, kDashed}});
  const DrawnSheet drawn = Draw(sheet_);
  ASSERT_THAT(drawn.View("A@1"), ElementsAre(Stretch(0, 80, 2)));
  const auto* spline = drawn.drawing->views[0]->entries[0]->Get<st_curve_select>()->Get<st_b_spline_curve>();
  ASSERT_TRUE(spline);
  EXPECT_THAT(spline->control_points_list, SizeIs(2));
}

TEST(ViewEditStyle, OnlyTheKnownCodesHaveOne) {
  // 0x1AA80 ends in the digits of the known 0xAA80 yet gives 8 and 3, the pair for unknown codes,
  // so the whole number has to match.
  const std::array<int32_t, 3> cases[] = {{0xAA80, 0, 1}, {0xAA97, 7, 2}, {0xAAA2, 2, 0},  {0xAAB5, 5, 1},
                                          {0xAA88, 8, 3}, {0xAAC0, 8, 3}, {0x1AA80, 8, 3}, {-1, 8, 3}};
  for (const auto& [code, font, width] : cases) EXPECT_THAT(DecodeViewEditStyle(code), testing::FieldsAre(font, width));
}

}  // namespace
}  // namespace ostrel::test
