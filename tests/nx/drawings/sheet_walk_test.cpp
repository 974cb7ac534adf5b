/*
 * Checks which objects each view of a sheet shows and where their curves, points and images land.
 * Most tests build a part, draw the whole sheet and compare the strokes of its views; others fill
 * in a view by hand and call EnterView, BuildViewFrame and then the walk or a converter, in that
 * order. Edges of components do not come from the builder but are put straight into the loaded
 * part's component tables, so the part must be loaded first. Output inside a view is relative to
 * the view's origin, and the strokes of a drawn sheet are in sheet coordinates.
 */
#include "nx/drawings/sheet_walk.h"

#include "nx/annotations/curves/drawing_curve.h"
#include "nx/drawings/model_curves.h"
#include "nx/drawings/sheet_fixture.h"
#include "nx/drawings/sheet_geometry.h"
#include "nx/drawings/view_frame.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/component_tables.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/body_edges.h"
#include "records/annotation/builders.h"

namespace ostrel::test {
namespace {

// Two views that both show the model's origin at (100, 100).
class SheetWalk : public SheetFixture {
 protected:
  // A level line that its height tells from the others.
  PartObject& Line(double y, const PartDisplay& display = {}) {
    return drawing_.AddLine({0, y, 0}, {10, y, 0}, display);
  }
  // Both views have scale 1, so the model line from (0, y) to (10, y) is only shifted by (100,
  // 100).
  static auto IsLine(double y) { return Runs(100, 100 + y, 110, 100 + y); }

  // As members of the sheet, 0 is its own view, 1 is A@1 and 2 is B@2, the one that hides layer 9.
  const BuiltSheet sheet_ = drawing_.AddSheet(
      {.views = {{.name = "A@1", .x = 100, .y = 100}, {.name = "B@2", .x = 100, .y = 100, .hidden_layers = {9}}}});
};

TEST_F(SheetWalk, AnObjectShowsInTheViewsThatHaveIt) {
  Line(1);
  OwnBy(Line(2), sheet_[2]);
  HideIn(Line(3), {sheet_[2]});
  Line(4, {.layer = 9});
  Line(5, {.status = 4});
  Line(6, {.group = 2});
  Line(7).Link(field_key::kCurveOwner, drawing_.part().Add("SX_arrow_segment"));
  const DrawnSheet drawn = Draw(sheet_);
  EXPECT_THAT(drawn.ViewNames(), ElementsAre("A@1", "B@2"));
  EXPECT_THAT(drawn.View("A@1"), ElementsAre(IsLine(1), IsLine(3), IsLine(4)));
  EXPECT_THAT(drawn.View("B@2"), ElementsAre(IsLine(1), IsLine(2)));
}

// Whether or not the part has a class of layer categories.
TEST_F(SheetWalk, TheSheetsOwnViewHasThePartsLayers) {
  for (const bool packed : {false, true}) {
    for (const bool has_categories : {true, false}) {
      SCOPED_TRACE(testing::Message() << "packed " << packed << ", categories " << has_categories);
      DrawingBuilder drawing({.packed = packed}, {.hidden_layers = {9}});
      if (has_categories) drawing.part().Add("LAYER_category").Display();
      const BuiltSheet sheet = drawing.AddSheet({});
      for (const int32_t layer : {8, 9}) {
        // The line ends at x = layer, so the stroke tells which layer was drawn: the one on layer
        // 8 runs from (1, 1) to (8, 1), and the one on layer 9 must be missing.
        OwnBy(drawing.AddLine({1, 1, 0}, {1.0 * layer, 1, 0}, {.layer = layer}), sheet[0]);
      }
      // Replaces the part loaded in the previous round, so no state is carried from one
      // combination to the next.
      Load(drawing);
      EXPECT_THAT(DrawnSheet(sheet.sheet.index()).View(kOwnView), ElementsAre(Runs(1, 1, 8, 1)));
    }
  }
}

TEST_F(SheetWalk, ABrokenRegionBorrowsTheObjectsOfItsViewWithoutTakingThem) {
  const PartObject& line = OwnBy(Line(1), sheet_[1]);
  Load(drawing_);
  SheetView region{.object = sheet_[2].index(), .record = ReadUgObject(sheet_[2].index())};
  // The type and the related view are changed in this copy of the record alone; the rest still
  // describes B@2.
  region.record.viewType = UgTypeCode::VIEW_break;
  region.record.relatedObject = sheet_[1].index();
  EnterView(region);
  BuildViewFrame(region, {});
  WalkSheetObjects(region, [] { return false; });
  EXPECT_THAT(region.output, SizeIs(1));
  // The line still refers to its own view and nothing else, so borrowing must not write to the
  // table of objects.
  EXPECT_THAT(FindUgObjectEntry(line.index())->refs, ElementsAre(sheet_[1].index()));
}

// Object 0 is the root of the part, which is no view; a region that names no view borrows nothing.
TEST_F(SheetWalk, ABrokenRegionOfNoViewBorrowsNothing) {
  const PartObject& line = Line(1);
  Load(drawing_);
  // Makes the line refer to object 0, so a region that took a missing view for reference 0 would
  // wrongly pick it up.
  FindUgObjectEntry(line.index())->refs = {0};
  UgObjectRecord record = ReadUgObject(sheet_[2].index());
  record.viewType = UgTypeCode::VIEW_break;
  // In the packed coding a reference may also be the index of the view among those of its class.
  for (const bool packed : {false, true}) {
    // The record was read before this switch, so both rounds start from the same values and differ
    // only in how references are understood.
    CurrentPart().packed_coding = packed;
    SheetView region{.object = sheet_[2].index(), .record = record};
    EnterView(region);
    BuildViewFrame(region, {});
    WalkSheetObjects(region, [] { return false; });
    EXPECT_THAT(region.output, IsEmpty()) << "packed " << packed;
  }
}

TEST_F(SheetWalk, PointsConicsAndSplinesAreFlattenedOntoTheSheet) {
  drawing_.AddPoint({1, 2, 3});
  // Outside the view.
  drawing_.AddPoint({101, 0, 0});
  drawing_.AddArc({0, 0, 4}, 10, 0, kPi / 2);
  drawing_.AddArc({0, 0, 0}, 20).Int(field_key::kConicSuppressed, 1);
  drawing_.AddArc({0, 0, 0}, 30).Link(field_key::kCurveOwner, drawing_.part().Add("ANN_LABEL_ON_PARENT"));
  const PartObject& flat = AddMatrix(drawing_.part());
  // Writes a conic as its class name and a bare list of numbers, all sharing one matrix.
  const auto add_conic = [&](const char* class_name, const std::vector<double>& values) {
    drawing_.part()
        .Add(class_name)
        .Link(field_key::kMatrix, flat)
        .Doubles(field_key::kValues, values)
        .Display({.type = 6});
  };
  // A quarter of an ellipse about (10, 20) with half axes 4 and 2: it runs from (14, 20) to (10,
  // 22), and the view adds 100 to both coordinates.
  add_conic("ELLIPSE", {0, kPi / 2, 5, 14, 20, 10, 22, 10, 20, 4, 2, 0, 1});
  // The ends (2, -4) and (2, 4) lie on the parabola y² = 8x, since 16 = 8 · 2.
  add_conic("PARABOLA", {0, 0, 1, 2, -4, 2, 4, 0, 0, 8, 0, 0, 1});
  // Too few values for an ellipse, so it has to be passed over without a stroke.
  add_conic("ELLIPSE", {0, 1, 2});
  // The origin of a pattern, which NX marks nowhere.
  add_conic("PAT", {0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 30, 0, 0});
  // Its ends are not clamped: it runs between the middles of its two legs.
  drawing_.AddSpline({{0, 0, 1}, {10, 10, 2}, {20, 0, 3}}, {0, 1, 2, 3, 4, 5});
  // Three poles with six knots make the spline quadratic, and it is defined between knots 2 and 3.
  // There it starts at (5, 5) and ends at (15, 5), which gives the last run. The two arcs of
  // radius 20 and 30, one suppressed and one owned by a label, leave nothing.
  EXPECT_THAT(Draw(sheet_).View("A@1"),
              UnorderedElementsAre(Runs(101, 102, 101, 102), Runs(110, 100, 100, 110), Runs(114, 120, 110, 122),
                                   Runs(102, 96, 102, 104), Runs(105, 105, 115, 105)));
}

// A view that shows only the objects listed for it shows the model's points too; the sheet's own view shows none of
// them. A point is drawn as shown on the sheet, whatever view it belongs to.
TEST_F(SheetWalk, APointIsMarkedWithItsLineTypeUnlessBlanked) {
  Line(1);
  drawing_.AddPoint({5, 6, 0}, {.font = 2});
  const PartObject& blanked = drawing_.AddPoint({7, 8, 0}, {.status = 4});
  OwnBy(drawing_.AddPoint({9, 9, 0}), sheet_[2]);
  const auto is_shown =
      testing::Field(&Stroke::header, AllOf(testing::Field(&st_header::view_id, 0), testing::Field(&st_header::use, 0),
                                            testing::Field(&st_header::blanked, 0)));
  // A point comes out as a stroke whose start and end coincide.
  const auto is_point = [&](double x, double y) {
    return AllOf(Runs(x, y, x, y), testing::Field(&Stroke::kind, ZEL_TYPE_CARTESIAN_POINT_WITH_INFOS), is_shown);
  };
  const DrawnSheet drawn = Draw(sheet_);
  EXPECT_THAT(drawn.View("A@1"), UnorderedElementsAre(IsLine(1), AllOf(is_point(105, 106), HasLineType(2))));
  EXPECT_THAT(drawn.View("B@2"), UnorderedElementsAre(IsLine(1), is_point(105, 106), is_point(109, 109)));
  EXPECT_THAT(drawn.View(kOwnView), IsEmpty());

  SheetView listed{.object = sheet_[2].index(), .record = ReadUgObject(sheet_[2].index())};
  // This value makes the view show listed objects only. The line drops out, while the model's
  // point and the view's own point remain.
  listed.record.shortValue = 1;
  EnterView(listed);
  BuildViewFrame(listed, {});
  WalkSheetObjects(listed, [] { return false; });
  std::vector<Stroke> strokes;
  // The entries are relative to the view's origin, so (100, 100) is added to compare them with the
  // same matchers as above.
  for (const auto& entry : listed.output) AppendStrokes(*entry, {100, 100, 0}, strokes);
  EXPECT_THAT(strokes, UnorderedElementsAre(is_point(105, 106), is_point(109, 109)));

  // The point's own record says that it is blanked, also where the table of objects does not.
  UgObjectEntry& entry = *FindUgObjectEntry(blanked.index());
  // With the flag cleared in the table, nothing but the point's own record can still keep it out,
  // and the output must stay at two entries.
  entry.blanked = 0;
  AddSheetPoint(entry, listed);
  EXPECT_THAT(listed.output, SizeIs(strokes.size()));
}

TEST_F(SheetWalk, AnImageBecomesATextAtItsCorner) {
  PartObject& anchor = drawing_.part().Add("ASSOC_annotation_point");
  // The records of this test are written field by field, so the order of the calls is the layout
  // that the reader expects.
  anchor.Bare().Shorts({0, 0}).Ints({0, 0}).Point(50, 40);
  PartObject& definition = drawing_.part().Add("ANN_IMAGE_image");
  definition.Bare().Byte(3).Int(4).Raw("Logo");
  RecordWriter& image = OwnBy(drawing_.part().Add("ANN_IMAGE"), sheet_[0]).Display();
  image.Short(0).Ref(anchor).Short(0).Ints({0, 0, 0, 0});
  // The width of 30 and the height of 10 are centred on the anchor at (50, 40), so the text's
  // corner is at (50 - 15, 40 - 5) = (35, 35).
  for (const double size : {30, 0, 0, 0, 0, 10}) image.Float(size);
  image.Ints({0, 0, 0}).Zeros(8).Ref(definition);
  // The image is found by the name in its definition. Its bytes contain a zero to show that they
  // are carried by length and not cut off as a C string.
  Load(drawing_).image_table.push_back({"Logo", {'J', 0, 'G'}});

  const DrawnSheet drawn = Draw(sheet_);
  ASSERT_THAT(drawn.ViewNames(), ElementsAre(kOwnView));
  const st_composite_text* text = drawn.drawing->views[0]->entries.at(0)->Get<st_composite_text>();
  ASSERT_TRUE(text);
  const TextOccurrenceValues values = st_get_text_occurrence(*text->collected_text.at(0));
  EXPECT_THAT(std::tie(values.text, values.box_width, values.box_height, values.position),
              testing::FieldsAre("Logo", 30, 10, Zel_Point3D(35, 35, 0)));
  EXPECT_EQ(text->header.info->name, std::string("J\0G", 3));
}

TEST_F(SheetWalk, AReferenceGivesItsCurveOrAnEmptySelect) {
  // Font 7 becomes line type 5, which has to be set on the select as well as on the curve inside
  // it.
  const PartObject& line = Line(1, {.layer = 3, .font = 7});
  const PartObject& arc = drawing_.AddArc({}, 5);
  const PartObject& unreadable = drawing_.AddLine({}, {});
  const PartObject& point = drawing_.AddPoint({});
  UgPartContext& part = Load(drawing_);

  const Ref<st_curve_select> select = ConvertUgCurve(line.index());
  EXPECT_THAT(
      std::tuple(select->kind(), select->header.layer, select->header.line_type, select->entity->header.line_type),
      testing::FieldsAre(ZEL_TYPE_LINE, 3, 5, 5));
  EXPECT_EQ(ConvertUgCurve(arc.index())->kind(), ZEL_TYPE_TRIMMED_CURVE);
  // One past the last object, so the table of objects cannot resolve it. It gives an empty select
  // here and a curve once the component hook below is set.
  const int32_t foreign = GetUgObjectCount();
  for (const int32_t none : {unreadable.index(), point.index(), -1, foreign})
    EXPECT_FALSE(ConvertUgCurve(none)->entity);

  // Answers with one entity for the foreign reference and with two for others. A single entity is
  // taken together with its layer, whereas two are ambiguous and leave the select empty.
  part.components->get_object_entities = [foreign](int32_t reference) {
    const Ref<st_line> entity = MakeLine({}, kUnitX);
    entity->header.layer = 12;
    return std::vector<Ref<st_record>>(reference == foreign ? 1 : 2, entity);
  };
  EXPECT_EQ(ConvertUgCurve(foreign)->header.layer, 12);
  EXPECT_FALSE(ConvertUgCurve(foreign + 1)->entity);
}

TEST_F(SheetWalk, TheEdgesOfAComponentsBodyGoWhereItsOccurrenceLies) {
  UgComponentTables& components = *Load(drawing_).components;
  components.edge_ref_table = {
      {.bodyRef = 4,
       .curve = st_new_curve_select(MakeLine({5, 0, 0}, {5, 10, 0})),
       .placement = st_transformation{.axis1 = kUnitY, .axis2 = -kUnitX, .local_origin = {5, 0, 0}}}};
  // The body with key 4 owns the edge at index 0 of the table above.
  components.edges_by_body[4] = {0};
  SheetView view{.object = sheet_[1].index(), .record = ReadUgObject(sheet_[1].index())};
  EnterView(view);
  BuildViewFrame(view, {});

  SheetCurveList list;
  // The edge is first taken back through its own placement, where (5, 0) to (5, 10) becomes (0, 0)
  // to (10, 0), and then moved by the given one to (0, 7) to (10, 7). The next call gives no
  // placement and leaves the edge where it lies; body 5 has no edges and adds nothing.
  AddBodyEdgesToView(list, 4, view.record, st_transformation{.local_origin = {0, 7, 0}});
  AddBodyEdgesToView(list, 4, view.record);
  AddBodyEdgesToView(list, 5, view.record);
  std::vector<Stroke> strokes;
  for (const Ref<st_curve_select>& curve : list.curves) AppendStrokes(*curve, {}, strokes);
  EXPECT_THAT(strokes, ElementsAre(Runs(0, 7, 10, 7), Runs(5, 0, 5, 10)));
}

// Curves, placements and occurrence ids are parallel lists, so one entry has to be added to each.
// The placement starts at the line's own start and is turned by a quarter, which makes a wrong or
// missing inverse visible.
void AddComponentLine(SheetCurveList& list, double y, int32_t key, int32_t layer = 1) {
  list.curves.push_back(st_new_curve_select(MakeLine({0, y, 0}, {10, y, 0})));
  list.curves.back()->header.material_id = key;
  list.curves.back()->header.layer = layer;
  list.placements.emplace_back(st_transformation{.axis1 = kUnitY, .axis2 = -kUnitX, .local_origin = {0, y, 0}});
  list.occurrenceIds.push_back(key);
}

TEST_F(SheetWalk, ComponentEdgesMakeOneSetForEachComponent) {
  UgComponentTables& components = *Load(drawing_).components;
  double y = 0;
  // Heights 1 to 5 get the keys 3, 0, 0, 3 and 5. Curves with equal keys are gathered in the order
  // in which the keys first appear, hence 1 and 4, then 2 and 3, then 5. Key 0 forms a set like
  // the others.
  for (const int32_t key : {3, 0, 0, 3, 5}) AddComponentLine(components.modelCurveGroups, ++y, key, key == 5 ? 9 : 257);
  AddComponentLine(components.modelCurves, 6, 1);
  const DrawnSheet drawn = Draw(sheet_);
  ASSERT_THAT(drawn.ViewNames(), ElementsAre("A@1", "B@2"));
  EXPECT_THAT(drawn.View("A@1"), ElementsAre(IsLine(1), IsLine(4), IsLine(2), IsLine(3), IsLine(5), IsLine(6)));
  // Three sets and the single model curve at height 6. B@2 has one entry fewer, since the curve
  // with key 5 lies on layer 9.
  EXPECT_THAT(drawn.drawing->views[0]->entries, SizeIs(4));
  EXPECT_THAT(drawn.drawing->views[1]->entries, SizeIs(3));
}

TEST_F(SheetWalk, AViewMayPutAComponentElsewhere) {
  UgComponentTables& components = *Load(drawing_).components;
  AddComponentLine(components.modelCurves, 1, 1);
  AddComponentLine(components.modelCurves, 2, 2);
  // Without a value the curve keeps the place it has in the list; here one occurrence is moved, in
  // A@1 alone.
  components.find_placement_in_view = [&](int32_t view, int32_t occurrence) -> std::optional<st_transformation> {
    if (view != sheet_[1].index() || occurrence != 2) return std::nullopt;
    return st_transformation{.local_origin = {30, 0, 0}};
  };
  const DrawnSheet drawn = Draw(sheet_);
  // Taken back through its placement, the second line runs from (0, 0) to (0, -10). The new origin
  // (30, 0) and the view's (100, 100) bring that to (130, 100) and (130, 90).
  EXPECT_THAT(drawn.View("A@1"), ElementsAre(IsLine(1), Runs(130, 100, 130, 90)));
  EXPECT_THAT(drawn.View("B@2"), ElementsAre(IsLine(1), IsLine(2)));
}

}  // namespace
}  // namespace ostrel::test
