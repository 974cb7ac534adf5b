#include "nx/drawings/view_boundary.h"

#include <cmath>
#include <string>

#include "nx/drawings/sheet_fixture.h"
#include "nx/drawings/view_frame.h"
#include "nx/records/read_object.h"
#include "records/annotation/builders.h"
#include "support/annotation_builder.h"

namespace ostrel::test {
namespace {

class ViewBoundary : public SheetFixture {
 protected:
  ViewBoundary() { drawing_.AddLine({-40, 0, 0}, {40, 0, 0}); }

  // A rectangle about the origin, drawn clockwise, with one side the wrong way round. Without its left side, the
  // chain has a side that cannot be read in its place.
  void BoundByLines(bool with_left = true) {
    const auto side = [&](Zel_Point3D start, Zel_Point3D end) -> const PartObject& {
      return drawing_.AddLine(start, end, {.status = 4});
    };
    const Zel_Point3D left_end = with_left ? Zel_Point3D(-10, 5, 0) : Zel_Point3D(-10, -5, 0);
    sheet_[1].Links(field_key::kViewBoundary, {side({-10, -5, 0}, left_end), side({-10, 5, 0}, {10, 5, 0}),
                                               side({10, -5, 0}, {10, 5, 0}), side({10, -5, 0}, {-10, -5, 0})});
  }

  // The runs of the texts that a view has kept, of notes and dimensions alike.
  static std::vector<std::string> TextsOf(const DrawnSheet& drawn, std::string_view view) {
    std::vector<std::string> texts;
    for (const Ref<st_view>& drawn_view : drawn.drawing->views) {
      if (drawn_view->header.name != view) continue;
      for (const Ref<st_tagged_select>& entry : drawn_view->entries) {
        const st_dimension* dimension = entry->Get<st_dimension>();
        const st_composite_text* text = dimension ? dimension->text() : entry->Get<st_composite_text>();
        if (text == nullptr) continue;
        for (const Ref<st_text_occurrence>& run : text->collected_text) texts.push_back(run->item.literal);
      }
    }
    return texts;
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

// The second point lies within the circle about the chain, but outside the chain; the third on a side of the chain,
// the fourth on a corner of it.
TEST_F(ViewBoundary, AChainOfCurvesCutsItsOwnViewOnly) {
  BoundByLines();
  drawing_.AddPoint({9, 4, 0});
  drawing_.AddPoint({5, 8, 0});
  drawing_.AddPoint({3, 5, 0});
  drawing_.AddPoint({-10, -5, 0});
  const DrawnSheet drawn = Draw(sheet_);
  EXPECT_THAT(drawn.View("DETAIL@1"), ElementsAre(Runs(80, 100, 120, 100, 0.2), Runs(118, 108, 118, 108),
                                                  Runs(106, 110, 106, 110), Runs(80, 90, 80, 90)));
  EXPECT_THAT(drawn.View("ALL@2"), ElementsAre(Runs(160, 50, 240, 50), Runs(209, 54, 209, 54), Runs(205, 58, 205, 58),
                                               Runs(203, 55, 203, 55), Runs(190, 45, 190, 45)));
  EXPECT_THAT(CurrentPart().sheet->view_boundary.boundaryObjects, IsEmpty());
}

// A chain of a half circle and its diameter: a point on the arc lies on the chain, also between the chords that sample
// the arc, and one just beyond the arc does not.
TEST_F(ViewBoundary, APointOnACurvedSideOfTheChainIsInside) {
  sheet_[1].Links(field_key::kViewBoundary, {drawing_.AddArc({0, 0, 0}, 10, 0, kPi, {.status = 4}),
                                             drawing_.AddLine({-10, 0, 0}, {10, 0, 0}, {.status = 4})});
  for (int step = 1; step < 12; ++step) {
    const double angle = step * kPi / 12 + 0.01;
    drawing_.AddPoint({10 * std::cos(angle), 10 * std::sin(angle), 0});
    drawing_.AddPoint({10.1 * std::cos(angle), 10.1 * std::sin(angle), 0});
  }
  const DrawnSheet drawn = Draw(sheet_);
  std::vector<Stroke> points = drawn.View("DETAIL@1");
  std::erase_if(points, [](const Stroke& stroke) { return stroke.kind != ZEL_TYPE_CARTESIAN_POINT_WITH_INFOS; });
  EXPECT_EQ(points.size(), 11u);
  for (const Stroke& point : points) EXPECT_NEAR(Distance(point.points.front(), {100, 100, 0}), 20, 1e-6);
}

// The texts of a view that a chain bounds are held to the circle about the chain, which reaches 22.4 from the centre
// of the view; the chain itself reaches 10 above it and 20 to either side.
TEST_F(ViewBoundary, TextsAreHeldToTheCircleAboutTheChain) {
  struct Case {
    const char* what;
    AnnotationLayout layout;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {"a note with one run just above the chain", {.texts = {{"IN", -4, 0}, {"ABOVE", -4, 5.5}}}, {"IN", "ABOVE"}},
      {"a note of one run just above the chain", {.texts = {{"OVER", -4, 5.5}}}, {"OVER"}},
      {"a note with one run beyond the circle", {.texts = {{"NEAR", -4, 0}, {"FAR", -4, 12}}}, {"NEAR"}},
      {"a dimension whose text box stands just above the chain", LinearDimension("8", {-4, 5, 0}, {4, 5, 0}, 1), {"8"}},
      {"a dimension whose text box lies beyond the circle", LinearDimension("9", {-4, 9, 0}, {4, 9, 0}, 1), {}},
  };
  BoundByLines();
  std::vector<std::string> kept;
  for (const Case& c : cases) {
    OwnBy(AddAnnotation(drawing_, c.layout), sheet_[1]);
    kept.insert(kept.end(), c.kept.begin(), c.kept.end());
  }
  EXPECT_THAT(TextsOf(Draw(sheet_), "DETAIL@1"), testing::UnorderedElementsAreArray(kept));
}

// The chain's fan of triangles about the centre of the view leaves out the part beside the side that is missing.
TEST_F(ViewBoundary, AChainWithASideThatCannotBeReadKeepsTheTextsBesideIt) {
  BoundByLines(false);
  OwnBy(AddAnnotation(drawing_, {.texts = {{"LEFT", -8, 0}, {"RIGHT", 6, 0}}}), sheet_[1]);
  OwnBy(AddAnnotation(drawing_, LinearDimension("5", {-9, -4, 0}, {-9, 1, 0}, -1)), sheet_[1]);
  EXPECT_THAT(TextsOf(Draw(sheet_), "DETAIL@1"), UnorderedElementsAre("LEFT", "RIGHT", "5"));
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
