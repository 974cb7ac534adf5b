#include "nx/drawings/view_boundary.h"

#include "nx/drawings/sheet_fixture.h"
#include "nx/drawings/view_frame.h"
#include "nx/records/read_object.h"
#include "records/annotation/builders.h"

namespace ostrel::test {
namespace {

class ViewBoundary : public SheetFixture {
 protected:
  ViewBoundary() { drawing_.AddLine({-40, 0, 0}, {40, 0, 0}); }

  // A rectangle about the origin, drawn clockwise, with one side the wrong way round.
  void BoundByLines() {
    const auto side = [&](Zel_Point3D start, Zel_Point3D end) -> const PartObject& {
      return drawing_.AddLine(start, end, {.status = 4});
    };
    sheet_[1].Links(field_key::kViewBoundary, {side({-10, -5, 0}, {-10, 5, 0}), side({-10, 5, 0}, {10, 5, 0}),
                                               side({10, -5, 0}, {10, 5, 0}), side({10, -5, 0}, {-10, -5, 0})});
  }

  const BuiltSheet sheet_ =
      drawing_.AddSheet({.views = {{.name = "DETAIL@1", .type = "VIEW_detail", .x = 100, .y = 100, .scale = 2},
                                   {.name = "ALL@2", .x = 200, .y = 50}}});
};

TEST_F(ViewBoundary, ACircleCutsTheViewAndIsDrawnOnce) {
  sheet_[1].Links(field_key::kViewBoundary, {OwnBy(drawing_.AddArc({5, 0, 3}, 10, 0, kTwoPi, {.font = 2}), sheet_[1])});
  drawing_.AddLine({5, 9, 0}, {5, 8, 0});
  drawing_.AddLine({14, 9, 0}, {14, 8, 0});
  const DrawnSheet drawn = Draw(sheet_);
  const std::vector<Stroke> detail = drawn.View("DETAIL@1");
  ASSERT_THAT(detail, UnorderedElementsAre(AllOf(Runs(130, 100, 130, 100), HasLineType(8)),
                                           Runs(90, 100, 130, 100, 0.2), Runs(110, 118, 110, 116)));
  EXPECT_THAT(ExtentOf(detail), IsBox({90, 80, 130, 120}, 0.01));
  EXPECT_THAT(drawn.View("ALL@2"), testing::Contains(Runs(160, 50, 240, 50)));
}

// The second point lies within the circle about the chain, but outside the chain.
TEST_F(ViewBoundary, AChainOfCurvesCutsItsOwnViewOnly) {
  BoundByLines();
  drawing_.AddPoint({9, 4, 0});
  drawing_.AddPoint({5, 8, 0});
  const DrawnSheet drawn = Draw(sheet_);
  EXPECT_THAT(drawn.View("DETAIL@1"), ElementsAre(Runs(80, 100, 120, 100, 0.2), Runs(118, 108, 118, 108)));
  EXPECT_THAT(drawn.View("ALL@2"), ElementsAre(Runs(160, 50, 240, 50), Runs(209, 54, 209, 54), Runs(205, 58, 205, 58)));
  EXPECT_THAT(CurrentPart().sheet->view_boundary.boundaryObjects, IsEmpty());
}

TEST_F(ViewBoundary, AnOutlineThatCannotBeReadLeavesTheRectangle) {
  sheet_[1].Links(field_key::kViewBoundary, {drawing_.AddLine({}, {})});
  EXPECT_THAT(Draw(sheet_).View("DETAIL@1"), ElementsAre(Runs(20, 100, 180, 100)));
}

TEST_F(ViewBoundary, AnEmptyReferenceIsNoOutline) {
  Load(drawing_);
  SheetView view{.object = sheet_[1].index()};
  view.record.boundary = {0};
  BeginViewBoundary(view);
  EXPECT_THAT(CurrentPart().sheet->view_boundary.boundaryObjects, IsEmpty());
}

TEST_F(ViewBoundary, ATextIsInsideWhenAllItsPiecesAre) {
  BoundByLines();
  UgPartContext& part = Load(drawing_);
  part.sheet_mode = UgSheetMode::Sheet;
  SheetView view{.object = sheet_[1].index(), .record = ReadUgObject(sheet_[1].index())};
  EnterView(view);
  BeginViewBoundary(view);
  EXPECT_THAT(part.sheet->view_boundary.boundaryFan, SizeIs(7));
  EXPECT_DOUBLE_EQ(part.sheet->view_boundary.boundaryRadius, std::sqrt(500));

  const Ref<st_composite_text> text = st_new_composite_text();
  EXPECT_FALSE(IsCompositeTextInView(nullptr));
  EXPECT_TRUE(IsCompositeTextInView(text.get()));
  for (const double x : {1, 30, 2}) text->collected_text.push_back(st_new_text_occurrence({.position = {x, 0, 7}}));
  EXPECT_FALSE(IsCompositeTextInView(text.get()));
  EXPECT_EQ(text->collected_text[0]->position().z, 0);
  EXPECT_EQ(text->collected_text[2]->position().z, 7);
}

}  // namespace
}  // namespace ostrel::test
