/*
 * Builds parts with sheets, views and model lines, converts a sheet and compares what each view
 * shows in sheet coordinates. A model point is taken relative to the view's model point, turned to
 * its axes, scaled, moved to its place on the sheet and then cut at the frame and the sheet edge.
 * Objects owned by the sheet's own view are drawn there as they lie. The conversion works on the
 * current part and also writes the sheet's attributes into it, so a part must be loaded first and
 * the attributes read before the next sheet is drawn.
 */
#include "nx/drawings/drawing_sheet.h"

#include "nx/drawings/sheet_fixture.h"
#include "nx/drawings/sheet_size.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/sheet_state.h"

namespace ostrel::test {
namespace {

using testing::DoubleNear;

// Reads from the current part, so the answer is that of the sheet drawn last. The title must
// exist, because the search result is used without a check.
std::string Attribute(std::string_view title) {
  const std::vector<UgAttributeEntry>& entries = CurrentPart().attribute_table.entries;
  return std::ranges::find(entries, title, &UgAttributeEntry::title)->text;
}

using DrawingSheet = SheetFixture;

TEST_F(DrawingSheet, AViewTurnsScalesAndPlacesTheModel) {
  const BuiltSheet sheet = drawing_.AddSheet({.views = {{.name = "TOP@1", .x = 100, .y = 50},
                                                        {.name = "SIDE@2",
                                                         .x = 200,
                                                         .y = 120,
                                                         .scale = 2,
                                                         .x_axis = kUnitY,
                                                         .y_axis = kUnitZ,
                                                         .model_point = {5, 10, 1}}}});
  // Belongs to no view and so appears in both drawing views, while the next line belongs to the
  // sheet and appears just there.
  drawing_.AddLine({0, 0, 0}, {10, 20, 5}, {.colour = kGreyNumber, .layer = 7, .font = 6});
  OwnBy(drawing_.AddLine({5, 5, 0}, {292, 5, 0}), sheet[0]);
  const DrawnSheet drawn = Draw(sheet);

  EXPECT_EQ(drawn.drawing->header.name.view(), "Sheet 1");
  EXPECT_THAT(drawn.drawing->header.info->lengths, ElementsAre(210, 297));
  EXPECT_THAT(drawn.View(kOwnView), ElementsAre(Runs(5, 5, 292, 5)));
  EXPECT_THAT(drawn.View("TOP@1"), ElementsAre(Runs(100, 50, 110, 70)));
  // The view shows Y to the right and Z upwards. The start lies 10 and 1 before the model point,
  // so at scale 2 it lands on 200 - 20 and 120 - 2, and the end lands on 200 + 20 and 120 + 8.
  ASSERT_THAT(drawn.View("SIDE@2"), ElementsAre(AllOf(Runs(180, 118, 220, 128), HasLineType(2))));
  EXPECT_EQ(drawn.View("SIDE@2")[0].header.layer, 7);
  EXPECT_EQ(drawn.View("SIDE@2")[0].header.colour, GetColourIndex(kGrey));
  // The sheet's own view comes first, so the second drawing view has index 2, both here and in the
  // built sheet.
  EXPECT_EQ(drawn.drawing->views[2]->member_object, sheet[2].index());
  EXPECT_EQ(drawn.produced, 3u * (1 + 4));
  // The pass flag and the view's transformation are set back afterwards, since later conversions
  // would otherwise use them.
  EXPECT_FALSE(CurrentPart().sheet_objects_pass);
  EXPECT_FALSE(CurrentPart().sheet->view_transform);
}

TEST_F(DrawingSheet, AViewIsCutAtItsFrameAndAtTheEdgeOfTheSheet) {
  const BuiltSheet sheet = drawing_.AddSheet({.views = {{.name = "A@1",
                                                         .x = 100,
                                                         .y = 50,
                                                         .scale = 2,
                                                         .x_axis = -kUnitX,
                                                         .frame_offset = {5, 0, 0},
                                                         .frame_size = 20},
                                                        {.name = "B@2", .x = 20, .y = 50}}});
  drawing_.AddLine({-50, 0, 0}, {50, 0, 0});
  const DrawnSheet drawn = Draw(sheet);
  // The frame is 20 in the model and 40 on the sheet. Its offset of 5 along X counts twice and to
  // the left, because the view is mirrored, so the centre is 90 and the cut runs from 70 to 110.
  EXPECT_THAT(drawn.View("A@1"), ElementsAre(Runs(70, 50, 110, 50, 0.03)));
  // This line would start at -30 and is cut at the edge of the sheet.
  EXPECT_THAT(drawn.View("B@2"), ElementsAre(Runs(0, 50, 70, 50, 0.03)));
}

// The modelling view is left out by its type and EMPTY because its one line is on a hidden layer.
// The view without a name stays and keeps its empty name, whereas a sheet without one is called
// Drawing. Long names are cut to 79 characters.
TEST_F(DrawingSheet, OnlyDrawingViewsThatShowSomethingAreKept) {
  const std::string long_name = std::string(300, 'n') + "@4";
  const BuiltSheet sheet = drawing_.AddSheet({.name = "",
                                              .views = {{.name = "MODEL", .type = "VIEW_modeling", .x = 50, .y = 50},
                                                        {.name = "", .type = "VIEW_section", .x = 50, .y = 50},
                                                        {.name = "EMPTY@3", .x = 50, .y = 50, .hidden_layers = {1}},
                                                        {.name = long_name, .type = "VIEW_canned", .x = 50, .y = 50}}});
  const BuiltSheet bare = drawing_.AddSheet({.name = "Bare"});
  drawing_.AddLine({0, 0, 0}, {10, 0, 0});

  const DrawnSheet drawn = Draw(sheet);
  EXPECT_EQ(drawn.drawing->header.name.view(), "Drawing");
  EXPECT_THAT(drawn.ViewNames(), ElementsAre("", long_name.substr(0, 79)));
  EXPECT_EQ(Draw(bare).produced, 0u);
  // With this setting the sheet that was drawn before gives nothing.
  config_->ug.read_2d = 1;
  EXPECT_EQ(Draw(sheet).produced, 0u);
}

// Both regions look at the same line through frames 40 wide. LEFT covers the model from -10 to 30,
// and the line starts at 0, which lies at 40 on the sheet. RIGHT covers 470 to 510, and the line
// ends at 500, which lies at 105.
TEST_F(DrawingSheet, EachRegionOfABrokenViewShowsItsOwnStretch) {
  const auto region = [](std::string name, double x, double model_x) {
    return ViewLayout{
        .name = name, .type = "VIEW_break", .x = x, .y = 50, .model_point = {model_x, 0, 0}, .frame_size = 40};
  };
  const BuiltSheet sheet = drawing_.AddSheet({.views = {region("LEFT", 50, 10), region("RIGHT", 95, 490)}});
  drawing_.AddLine({0, 0, 0}, {500, 0, 0});

  const DrawnSheet drawn = Draw(sheet);
  EXPECT_THAT(drawn.View("LEFT"), ElementsAre(Runs(40, 50, 70, 50, 0.06)));
  EXPECT_THAT(drawn.View("RIGHT"), ElementsAre(Runs(75, 50, 105, 50, 0.06)));
}

TEST_F(DrawingSheet, WithoutAViewOfItsOwnTheSheetCutsNothing) {
  const PartObject& no_view = drawing_.AddView({.name = "MODEL", .type = "VIEW_modeling"});
  const PartObject& view = drawing_.AddView({});
  // Built by hand, because the sheet has to name a modelling view where its own view would stand.
  // Without an own view there is no sheet edge to cut at, so the part left of 0 remains.
  PartObject& sheet =
      drawing_.part().Add("DWG").Link(field_key::kSheetView, no_view).Links(field_key::kSheetMembers, {view});
  sheet.Display();
  drawing_.AddLine({-50, 0, 0}, {50, 0, 0});
  EXPECT_THAT(Draw({sheet, {}}).View("TOP@1"), ElementsAre(Runs(-50, 0, 50, 0)));
}

TEST_F(DrawingSheet, EachSheetHasItsOwnViewsAndAttributes) {
  const BuiltSheet first = drawing_.AddSheet({.views = {{.x = 100, .y = 50}}});
  const BuiltSheet second = drawing_.AddSheet(
      {.name = "Two", .height = 11, .width = 17, .unit = UgUnits::Inch, .views = {{.name = "TOP@3", .x = 10, .y = 5}}});
  drawing_.AddLine({0, 0, 0}, {10, 0, 0});
  OwnBy(drawing_.AddLine({1, 1, 0}, {400, 1, 0}), second[0]);

  EXPECT_THAT(Draw(first).ViewNames(), ElementsAre("TOP@1"));
  // The first sheet's attributes must be read before the second is drawn, which replaces them.
  EXPECT_EQ(Attribute("$SH_SHEET_SIZE") + Attribute("$SH_SHEET_UNITS") + Attribute("$SH_SHEET_NUMBER"), "A4MM1");
  const DrawnSheet drawn = Draw(second);
  EXPECT_THAT(drawn.View("Two@1"), ElementsAre(Runs(1, 1, 400, 1)));
  // The place of the view is converted from inches, 10 to 254 and 5 to 127, but the model is in
  // millimetres and the line stays 10 long.
  EXPECT_THAT(drawn.View("TOP@3"), ElementsAre(Runs(254, 127, 264, 127)));
  EXPECT_EQ(Attribute("$SH_SHEET_SIZE") + Attribute("$SH_SHEET_UNITS") + Attribute("$SH_SHEET_NUMBER"), "BINCHES2");
}

TEST_F(DrawingSheet, SizeCodes) {
  // The codes are written into the current part, so one has to be loaded although no sheet is
  // drawn.
  Load(drawing_);
  const auto code = [](double height, double width, UgUnits unit) {
    SetSheetSizeAttributes(height, width, unit);
    return Attribute("$SH_SHEET_SIZE");
  };
  EXPECT_EQ(code(420, 594, UgUnits::Millimetre), "A2");
  // Height and width may be swapped.
  EXPECT_EQ(code(297, 210, UgUnits::Millimetre), "A4");
  // A size that fits no known sheet falls back to A0, even when it is off by just 0.001. The next
  // case falls back too, because the same numbers do not fit a sheet in inches.
  EXPECT_EQ(code(210, 297.001, UgUnits::Millimetre), "A0");
  EXPECT_EQ(code(210, 297, UgUnits::Inch), "A0");
  CurrentPart().units = UgUnits::Inch;
  EXPECT_EQ(code(44, 28, UgUnits::Inch), "H");
  // Height and width are in the unit of the part, here inches, while the last argument is the unit
  // of the sheet. They are therefore passed as 297 and 420 divided by 25.4 and still match A3.
  EXPECT_EQ(code(297 / 25.4, 420 / 25.4, UgUnits::Millimetre), "A3");
}

TEST_F(DrawingSheet, AnInchPartStaysInInchesUnlessMillimetresAreAskedFor) {
  // The fixture's own drawing is in millimetres, so this test needs a builder for itself.
  DrawingBuilder drawing({}, {.units = UgUnits::Inch});
  const BuiltSheet metric = drawing.AddSheet({.views = {{.x = 127, .y = 50.8}}});
  const BuiltSheet imperial =
      drawing.AddSheet({.height = 8.5, .width = 11, .unit = UgUnits::Inch, .views = {{.x = 5, .y = 2}}});
  drawing.AddLine({0, 0, 0}, {1, 0, 0});
  Load(drawing);

  // The factor is also the switch: at 1 the result stays in inches, at 25.4 it is in millimetres.
  // The part is not loaded again, so drawing must leave its unit alone. Both sheets place the view
  // at 5,2 inches, one written as 127 by 50.8 millimetres.
  for (const double unit : {1.0, 25.4}) {
    config_->transformation.inch_to_mm = unit != 1.0;
    for (const BuiltSheet& sheet : {metric, imperial}) {
      const DrawnSheet drawn = Draw(sheet);
      EXPECT_THAT(drawn.View("TOP@1"), ElementsAre(Runs(5 * unit, 2 * unit, 6 * unit, 2 * unit)));
      // The loop runs over copies, so the sheets are told apart by the address of the object they
      // refer to.
      const double width = &sheet.sheet == &metric.sheet ? 297 / 25.4 : 11;
      EXPECT_THAT(drawn.drawing->header.info->lengths[1], DoubleNear(width * unit, 1e-9));
      EXPECT_EQ(CurrentPart().units, UgUnits::Inch);
    }
  }
}

TEST_F(DrawingSheet, TheWalkReportsEachObjectAndCanBeCutShort) {
  const BuiltSheet sheet =
      drawing_.AddSheet({.views = {{.name = "A@1", .x = 50, .y = 50}, {.name = "B@2", .x = 90, .y = 50}}});
  for (const double y : {0, 1, 2}) drawing_.AddLine({0, y, 0}, {10, y, 0});
  Load(drawing_);

  int64_t steps = 0;
  SheetProgress last;
  std::string names;
  // The callback returns false to go on. The names are copied inside it, because the progress just
  // points at them, while the numbers are still read after the walk.
  ConvertDrawingSheet(sheet.sheet.index(), *st_new_drawing(), [&](const SheetProgress& progress) {
    ++steps;
    last = progress;
    names = std::string(progress.sheet_name) + "/" + std::string(progress.view_name);
    return false;
  });
  // The total announced must equal the number of calls. The sheet's own view counts as the first
  // of three although it shows nothing.
  EXPECT_THAT(std::tie(last.total, last.view_number, last.view_count, names),
              testing::FieldsAre(steps, 3, 3, "Sheet 1/B@2"));

  const Ref<st_drawing> stopped = st_new_drawing();
  // Returning true ends the view at hand and not the whole walk: A@1 is lost, but B@2 is still
  // drawn.
  ConvertDrawingSheet(sheet.sheet.index(), *stopped, [](const SheetProgress& at) { return at.view_name == "A@1"; });
  ASSERT_THAT(stopped->views, SizeIs(1));
  EXPECT_EQ(stopped->views[0]->header.name.view(), "B@2");

  const Ref<st_drawing> probed = st_new_drawing();
  // The last argument ends the walk at the first thing drawn, which is enough to learn whether the
  // sheet shows anything. An empty callback is allowed.
  ConvertDrawingSheet(sheet.sheet.index(), *probed, {}, true);
  ASSERT_THAT(probed->views, SizeIs(1));
  EXPECT_THAT(probed->views[0]->entries, SizeIs(1));
}

TEST_F(DrawingSheet, APartWithoutASheetIsDrawnFromItsLayout) {
  PartObject& model_view = drawing_.AddView({.name = "TOP", .type = "VIEW_modeling"});
  const PartObject& body = drawing_.part().AddBody(7);
  model_view.Links(field_key::kMemberLists[0], {body}).Links(field_key::kHidingViews, {body, model_view});
  // The same layout as a sheet but stored under another class, so the part has no sheet object and
  // the layout must be found in its place.
  const BuiltSheet layout =
      drawing_.AddSheet({.views = {{.name = "A@1", .x = 50, .y = 60}, {.name = "B@2", .x = 290, .y = 70}},
                         .class_name = "RM_displayable_entity"});
  drawing_.AddLine({0, 0, 0}, {10, 0, 0});
  OwnBy(drawing_.AddLine({5, 5, 0}, {292, 5, 0}), layout[0]);
  UgPartContext& part = Load(drawing_);

  // Loading turns the lists of the view around: the body's entry now names the view among its
  // references.
  EXPECT_THAT(FindUgObjectEntry(body.index())->refs, ElementsAre(model_view.index()));
  EXPECT_THAT(FindUgObjectEntry(body.index())->refs2, ElementsAre(model_view.index()));
  const DrawnSheet drawn(part.objects->sheets.front());
  EXPECT_THAT(drawn.ViewNames(), ElementsAre(kOwnView, "A@1", "B@2"));
  EXPECT_THAT(drawn.View("A@1"), ElementsAre(Runs(50, 60, 60, 60)));
  // The line would reach 300 and is cut at the sheet's width of 297.
  EXPECT_THAT(drawn.View("B@2"), ElementsAre(Runs(290, 70, 297, 70, 0.01)));

  // If the layout is asked for a view that does not exist, nothing is drawn instead of some other
  // view.
  part.sheet->at_view_name = "GONE@9";
  EXPECT_EQ(DrawnSheet(part.objects->sheets.front()).produced, 0u);
}

// Flips bits in one byte at a time, then loads the part and draws its sheets. Any result is
// accepted as long as the program goes on, so the test shows its worth through crashes and hangs.
// The boundary and the view edit are added so that their records are damaged as well.
TEST_F(DrawingSheet, SurvivesAnyOneDamagedByte) {
  const BuiltSheet sheet = drawing_.AddSheet({.views = {{.x = 50, .y = 50}, {.name = "DETAIL@2", .x = 90, .y = 50}}});
  sheet[2].Links(field_key::kViewBoundary, {drawing_.AddArc({}, 5)});
  AddViewEdits(drawing_.AddLine({0, 0, 0}, {10, 0, 0}), {{sheet[1], 0.25, 0.5}});
  const Bytes sound = drawing_.part().BuildPart();
  // The range runs from the record of the sheet's own view to 100 bytes past the start of the last
  // one. Both ends come from the loaded part and its object table.
  const size_t records_end = Load(drawing_).objects->object_table.back()->recordStart + 100;
  const size_t records = FindUgObjectEntry(sheet[0].index())->recordStart;
  size_t drawn = 0;
  for (size_t at = records; at < records_end; ++at) {
    Bytes damaged = sound;
    // The mask is not zero, so the byte really changes.
    damaged.at(at) ^= 0xC1;
    const LoadedPart part(std::move(damaged));
    for (const int32_t each : part->objects->sheets) drawn += DrawnSheet(each).produced > 0;
  }
  // More than half of the damaged parts must still draw something. Otherwise the test would pass
  // even if loading gave up at the first sign of damage and the drawing code hardly ran.
  EXPECT_GT(drawn, (records_end - records) / 2);
}

}  // namespace
}  // namespace ostrel::test
