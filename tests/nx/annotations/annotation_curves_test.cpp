// The annotations that are made of curves: their pieces, centre lines, hatches and section lines.
#include "nx/annotations/curves/annotation_pieces.h"
#include "nx/annotations/curves/hatch.h"
#include "nx/annotations/curves/object_curves.h"
#include "nx/annotations/curves/section_line.h"
#include "nx/records/tables/component_tables.h"
#include "symbol_fixture.h"

namespace ostrel::test {
namespace {

using enum PieceRole;

// Builds drawing records by hand, loads them and checks the curves that the converters make of
// them: single pieces, dimension lines, hatches, bolt circles, leaders and section lines. Most
// results are compared as short strings of their end points. The fixture adds a builder for
// section lines, which writes the cut, the arrow segments, the table of values and the parent
// view. It lists the bodies held in cut_bodies_, so a test that needs bodies must fill that member
// before calling it.
class AnnotationCurves : public SymbolFixture {
 protected:
  // A cut from (0, -20) to (0, 20). The arrows stand at y = 15 and y = -15, and their shafts run to the right.
  PartObject& AddSectionLine(std::string_view class_name, int arrows, size_t stored_values = 35) {
    PartBuilder& part = drawing_.part();
    PartObject& cut =
        part.Add("SX_cut_segment").Link(field_key::kSegmentCurve, drawing_.AddLine({0, -20, 0}, {0, 20, 0}));
    // The fields form one stream and must keep this order; the number of bodies comes directly
    // before their references.
    cut.Data().Shorts(std::vector<int32_t>(7)).Point(0, 0).Byte(1).Int(cut_bodies_.size()).Refs(cut_bodies_).NoRef();
    PartObjects segments{cut};
    for (int arrow = 0; arrow < arrows; ++arrow) {
      const double y = arrow == 0 ? 15 : -15;
      // The second shaft is stored from its far end towards the cut, so the conversion cannot rely
      // on the direction of a line to find where the arrow belongs.
      const PartObject& shaft =
          arrow == 0 ? drawing_.AddLine({0, y, 0}, {9, y, 0}) : drawing_.AddLine({9, y, 0}, {0, y, 0});
      PartObject& segment = part.Add("SX_arrow_segment").Link(field_key::kSegmentCurve, shaft);
      segment.Display();
      segments.emplace_back(segment);
    }
    std::vector<double> values(35);
    // Entries 10 and 13 repeat the heights of the two arrows, and entry 19 comes back as the scale
    // of the arrow symbol.
    values[10] = 15;
    values[13] = -15;
    values[19] = 6;
    values[21] = kPi / 6;
    // A smaller count cuts the table off at the end: with 12 values entry 10 remains, but the
    // place of the second arrow in entry 13 is gone.
    values.resize(stored_values);
    PartObject& line = part.Add(class_name).Links(field_key::kSectionSegments, segments);
    line.Doubles(field_key::kSectionLineGeometry, values).Ints(field_key::kSectionLineGeometry, {0, 0, 1, 1, 0, 0, 0});
    line.Display({.colour = kGreyNumber, .layer = 4, .font = 3}).Short(0).Zeros(27 * 8).Count(0).Count(0).Ref(parent_);
    return line;
  }

  PartObjects cut_bodies_;
  // At scale 2 about the model point (1, 0, 0), a model x comes out as (x - 1) * 2 in this view.
  const PartObject& parent_ = drawing_.AddView({.scale = 2, .model_point = {1, 0, 0}});
};

TEST_F(AnnotationCurves, APieceConvertsOnlyAsItsOwnKindAndWithEnoughValues) {
  const PartObject& line = drawing_.AddLine({1, 2, 3}, {4, 5, 6});
  const PartObject& arc = drawing_.AddArc({}, 5);
  // A stub needs two pairs of x and y. The first has three numbers, one too few; the second has
  // five, and the fifth is ignored.
  const UgObjectRecord record = ReadUgObject(Loaded(Add(
      {.lines = {{Stub, {1, 2, 3}}, {Stub, {1, 2, 3, 4, 5}}},
       .arcs = {
           {FirstLine, 0, 0, 5, {0.1}}, {FirstLine, 0, 0, 5, {0.1, 0.4, 0.6}}, {FirstLine, 0, 0, 5, {1, 2, 3, 4}}}})));
  const std::vector<int32_t>& stubs = record.objectArrays.objects;
  EXPECT_FALSE(ConvertUgCurveObject(stubs[0]));
  EXPECT_EQ(Way(*ConvertUgCurveObject(stubs[1], ObjectKind::ANN_LINE_stub_line)), "1,2 3,4");
  // The same object asked for as another kind gives nothing, although its values would do.
  EXPECT_FALSE(ConvertUgCurveObject(stubs[1], ObjectKind::LINE));
  // The drawing is flat, so the heights 3 and 6 are dropped.
  EXPECT_THAT(ConvertUgCurveObject(line.index())->points, ElementsAre(Zel_Point3D(1, 2, 0), Zel_Point3D(4, 5, 0)));
  EXPECT_FALSE(ConvertUgCurveObject(arc.index()));

  const auto trims = [&](size_t place, ObjectKind kind = ObjectKind::ANN_ARC_dimension_arc1) {
    return GetUgArcPieceTrims(record.labelArrays.objects.at(place), kind);
  };
  // Angles count in pairs: a single one gives no range, and a third without a partner is ignored.
  // Of two complete pairs the last is returned, here 3 to 4.
  EXPECT_FALSE(trims(0));
  EXPECT_EQ(trims(1)->trims(), (ParameterRange{0.1, 0.4}));
  EXPECT_EQ(trims(2)->trims(), (ParameterRange{3, 4}));
  EXPECT_FALSE(trims(2, ObjectKind::UNKNOWN));
}

TEST_F(AnnotationCurves, AnArcThatTheViewEditsGivesWhatIsLeftOfIt) {
  const PartObject& view = drawing_.AddView({});
  const PartObject& arc = AddViewEdits(drawing_.AddArc({}, 5, 0, kPi), {{.view = view, .from = 0.5}});
  // Makes the edited view the current one before the conversion.
  Part().sheet_state = view.index();
  const std::vector<Zel_Point3D> points = ConvertUgCurveObject(arc.index())->points;
  // The half circle of radius 5 is hidden from its middle on, which leaves the quarter from (5, 0)
  // to (0, 5).
  EXPECT_EQ(At(points.front()), "5,0");
  EXPECT_EQ(At(points.back()), "0,5");
}

TEST_F(AnnotationCurves, TheFirstLineAndArcMoveWithATurnedView) {
  // A quarter turn about the origin followed by a shift of 30 in x: (x, y) becomes (30 - y, x).
  view_ = {.axis1 = kUnitY, .axis2 = -kUnitX, .local_origin = {30, 0, 0}};
  const auto polylines = CollectUgDimensionLinePolylines(
      ReadUgObject(Loaded(Add({.lines = {{Stub, {}}, {FirstLine, {0, 0, 4, 0}}, {SecondLine, {7, 7, 8, 8}}},
                               .arcs = {{FirstLine, 0, 0, 5, {0, kPi / 2, 2, 3}}}}))));
  // The stub and the second line are left out, although the second line has a full set of values.
  ASSERT_THAT(polylines, SizeIs(2));
  // By the view above, (4, 0) goes to (30, 4). The arc keeps to its first pair of angles, 0 to a
  // quarter turn, so its ends (5, 0) and (0, 5) go to (30, 5) and (25, 0).
  EXPECT_EQ(Way(*polylines[0]), "30,0 30,4");
  EXPECT_EQ(At(polylines[1]->points.front()), "30,5");
  EXPECT_EQ(At(polylines[1]->points.back()), "25,0");
}

TEST_F(AnnotationCurves, AHatchIsItsWholeStrokesInsideTheView) {
  view_.scale = 2;
  // Every four numbers are one stroke. At scale 2 the stroke from 60 to 70 lands at 120 to 140,
  // outside the view, and is dropped; the last three numbers are no whole stroke.
  const std::vector<AnnotationLine> lines{{CentreLine, {0, 0, 5, 5, 60, 0, 70, 0, 1, 2, 3}},
                                          {CentreLine, {40, 0, 60, 0}}};
  const PartObject& hatch = Add({.class_name = "ANN_XHATCH", .lines = lines, .display = {.layer = 9}});
  // Has the same lines under a class that is no hatch, which must give an empty set.
  const PartObject& note = Add({.lines = lines});

  const Ref<st_geometric_set> set = ConvertUgHatch(Loaded(hatch));
  // The stroke from 40 to 60 would end at 120 and is cut off at x = 100.
  EXPECT_THAT(Ways(set->elements), ElementsAre("0,0 10,10", "80,0 100,0"));
  EXPECT_EQ(set->elements[1]->entity->header.layer, 9);
  EXPECT_EQ(set->elements[1]->entity->header.colour, GetColourIndex(kRed));
  EXPECT_THAT(ConvertUgHatch(note.index())->elements, IsEmpty());
}

TEST_F(AnnotationCurves, ABoltCircleHasItsLinesAndEachStretchOfItsArc) {
  const int32_t object = Loaded(Add({.class_name = "ANN_CLINE_fbolt",
                                     .lines = {{CentreLine, {8, 0, 12, 0}}},
                                     .arcs = {{CentreLine, 0, 0, 10, {0, kPi / 2, kPi, 1.5 * kPi}}},
                                     .display = {.layer = 0}}));
  const Ref<st_geometric_set> set = ConvertUgObjectCurves(object, 5, 6);
  // The four angles are two pairs, so the arc comes in two stretches: 0 to a quarter turn, and a
  // half to three quarters.
  EXPECT_THAT(Ways(set->elements), ElementsAre("8,0 12,0", "10,0 ~ 0,10", "-10,0 ~ 0,-10"));
  // The colour 5 and layer 6 handed to the conversion must reach every piece, not just the set.
  for (const auto& item : set->elements) EXPECT_EQ(std::pair(item->header.colour, item->header.layer), std::pair(5, 6));
  EXPECT_FALSE(set->header.IsBlanked());

  Part().sheet_mode = UgSheetMode::Model;
  const Ref<st_geometric_set> in_model = ConvertUgObjectCurvesForModel(object);
  EXPECT_TRUE(in_model->header.IsBlanked()) << "it belongs to no view";
  // The object itself is stored on layer 0.
  EXPECT_EQ(in_model->header.layer, 257);
}

TEST_F(AnnotationCurves, OnlyAnArrowWithALineBecomesALeader) {
  std::vector<Ref<st_leader_terminator>> leaders;
  ConvertUgObjectCurves(Loaded(Add({.class_name = "ANN_ASSORT",
                                    .lines = {{FirstLine, {}}, {FirstLine, {9, 9, 1, 1}}},
                                    .arrows = {{5, 5}, {1, 1}, {7, 7}}})),
                        0, 0, &leaders);
  EXPECT_THAT(Ways(leaders), ElementsAre("1,1 9,9"));
}

TEST_F(AnnotationCurves, ASectionLineHasItsCutAndAnArrowAtEachEnd) {
  const PartObject& line = AddSectionLine("SX_stepped_line", 2);
  const Ref<st_symbol> symbol = ConvertUgSectionLine(Loaded(line));
  EXPECT_THAT(Ways(symbol->elements), ElementsAre("0,-20 0,20"));
  // Both leaders start at the cut, although the second shaft is stored the other way round.
  EXPECT_THAT(Ways(symbol->leaders), ElementsAre("0,15 9,15", "0,-15 9,-15"));
  EXPECT_EQ(symbol->leaders[0]->symbol.y_scale, 6);

  const st_header& cut = HeldAs<st_curve_select>(symbol->elements[0])->entity->header;
  // The cut takes its colour, layer and line type from the display of the section line, not from
  // its own segment.
  EXPECT_THAT(std::tie(cut.colour, cut.layer, cut.line_type), testing::FieldsAre(GetColourIndex(kGrey), 4, 3));
  EXPECT_EQ(symbol->leaders[1]->header.colour, GetColourIndex(kGrey));
  // The parent view has scale 2, so this shows that converting the line leaves no foreign
  // transform on the sheet.
  EXPECT_EQ(Part().sheet->view_transform->scale, 1);
}

TEST_F(AnnotationCurves, TheBodyOfACutIsDrawnThroughTheParentViewAtThePlaceOfTheSection) {
  const BuiltSheet sheet = drawing_.AddSheet({.views = {{.x = 10, .y = 20}}});
  sheet[1].Link(field_key::kOwningSheet, sheet.sheet);
  TransmitBuilder geometry;
  // Has to come before AddSectionLine, which writes the list of bodies into the cut as it stands
  // at that moment.
  cut_bodies_ = {drawing_.AddSolid(geometry, AddWire(geometry, geometry.Line({}, kUnitX), Zel_Point3D(), kUnitX)).body};
  const int32_t line = Loaded(OwnBy(AddSectionLine("SX_stepped_line", 0), sheet[1]));
  // Ties the body to a section key, and the table entry below supplies the curve to be drawn for
  // it.
  Part().solid_records = {{.section_key = 1, .object_index = cut_bodies_[0].get().index()}};
  Part().components->edge_ref_table.at(0).curve = st_new_curve_select(MakeLine({1, 0, 0}, {4, 0, 0}));
  // The edge from x = 1 to 4 becomes 0 to 6 in the parent view and is then moved by the place (10,
  // 20) of the section view. The cut line itself is not moved.
  EXPECT_THAT(Ways(ConvertUgSectionLine(line)->elements), ElementsAre("10,20 16,20", "0,-20 0,20"));
}

TEST_F(AnnotationCurves, ASectionLineKeepsOnlyTheArrowsThatItCanHave) {
  // A simple line takes two arrows at most and a half line one. With 12 stored values the second
  // arrow has no place, and a note is no section line, so its arrows do not count.
  const std::pair<const PartObject&, size_t> cases[] = {{AddSectionLine("SX_simple_line", 3), 2},
                                                        {AddSectionLine("SX_half_line", 2), 1},
                                                        {AddSectionLine("SX_simple_line", 0), 0},
                                                        {AddSectionLine("SX_simple_line", 2, 12), 1},
                                                        {AddSectionLine("ANN_NOTE", 2), 0}};
  for (const auto& [line, arrows] : cases) EXPECT_THAT(ConvertUgSectionLine(Loaded(line))->leaders, SizeIs(arrows));
}

TEST_F(AnnotationCurves, AViewLiesAtItsOwnPositionUnlessALayoutPlacesIt) {
  const BuiltSheet sheet = drawing_.AddSheet({.views = {{.x = 10, .y = 20}, {.name = "B@2", .x = 30, .y = 40}}});
  const auto offset = [&](const PartObject& view) { return At(GetUgViewOffset(Loaded(sheet.sheet), view.index())); };
  EXPECT_EQ(offset(sheet[0]), "0,0");
  EXPECT_EQ(offset(sheet[1]), "10,20");
  EXPECT_EQ(offset(sheet[2]), "30,40");
  // The placement replaces the view's own position of (30, 40) and is not added to it. The sheet
  // is listed as well, yet its offset must remain zero.
  Part().sheet->layoutPlacements = {{sheet[2].index(), 7, 8}, {sheet.sheet.index(), 1, 1}};
  EXPECT_EQ(offset(sheet[2]), "7,8");
  EXPECT_EQ(offset(sheet.sheet), "0,0");
}

}  // namespace
}  // namespace ostrel::test
