// What the tests of the DXF writer share.
#include "dxf/writer_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/files.h"
#include "records/annotation/builders.h"
#include "util/keys.h"

namespace ostrel::test {
namespace {

// Does nothing unless the variable is set. The number is static, so it runs on from test to test
// within a process and keeps apart the files of a test that writes several, as in `Name_1.dxf` and
// `Name_2.dxf`. Call it only while a test runs, since current_test_info() is null otherwise.
void KeepForOtherReaders(const std::string& text) {
  static int number = 0;
  const char* folder = std::getenv("OSTREL_KEEP_DXF");
  if (!folder) return;
  std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  // The name of a parameterized test holds a slash, which the path would take for a folder.
  std::ranges::replace(name, '/', '_');
  name.append("_").append(std::to_string(++number)).append(".dxf");
  EXPECT_TRUE(platform::WriteWholeFile(std::filesystem::path(folder) / name, text));
}

}  // namespace

// Members are built before this body, so config_ is in place when the writer is created. A test
// changes its options after BeginDxfFile has run, and they still have to count for what it writes.
WriterTest::WriterTest() {
  StoreKeyWords(kRed, {255, 0, 0, 255});
  StoreKeyWords(kBlue, {0, 0, 255, 255});
  CreateDxfWriter();
  BeginDxfFile({});
}

// The body runs before the members are destroyed, so the writer goes while config_ still exists.
WriterTest::~WriterTest() { DestroyDxfWriter(); }

// Only the constructor begins a file, yet a test may come here many times: FinishDxfFile has to
// leave the writer ready for the next drawing.
DxfFile WriterTest::WriteSheet(st_drawing& drawing) {
  WriteDrawingEntities(drawing);
  text_ = FinishDxfFile();
  KeepForOtherReaders(text_);
  return DxfFile(text_);
}

DxfFile WriterTest::Write(const Entities& entities) {
  st_drawing drawing;
  drawing.annotations = Selects(entities);
  return WriteSheet(drawing);
}

// The two lists run in parallel: the place at an index belongs to the view at that index.
DxfFile WriterTest::WriteInView(const Ref<st_view>& view, const Zel_Point3D& place) {
  st_drawing drawing;
  drawing.views = {view};
  drawing.view_points = {place};
  return WriteSheet(drawing);
}

DxfRecord WriterTest::WriteOne(const Ref<st_record>& entity) {
  const DxfRecords entities = Write({entity}).Entities();
  // ASSERT_THAT needs a function that returns void. With two entities the test is therefore marked
  // as failed but goes on with the first.
  EXPECT_THAT(entities, testing::SizeIs(1));
  return entities.at(0);
}

std::vector<Ref<st_tagged_select>> Selects(const Entities& entities) {
  std::vector<Ref<st_tagged_select>> selects;
  for (const Ref<st_record>& entity : entities) {
    // A select that the test made itself is passed on as it is, so that it does not end up inside
    // a second one.
    selects.push_back(As<st_tagged_select>(entity) ? RefAs<st_tagged_select>(entity) : st_new_tagged_select(entity));
  }
  return selects;
}

Ref<st_view> View(const Entities& entities, double scale) {
  Ref<st_view> view = st_new_view();
  view->entries = Selects(entities);
  view->scale = scale;
  return view;
}

Ref<st_line> Line(double x1, double y1, double x2, double y2) { return MakeLine({x1, y1, 0}, {x2, y2, 0}); }

Ref<st_circle> Circle(double radius, const st_axis2_placement& position) {
  Ref<st_circle> circle = st_new_circle();
  circle->position = position;
  circle->radius = radius;
  return circle;
}

Ref<st_ellipse> Ellipse(double first, double second, const st_axis2_placement& position) {
  Ref<st_ellipse> ellipse = MakeRecord<st_ellipse>();
  ellipse->position = position;
  ellipse->semi_axis_1 = first;
  ellipse->semi_axis_2 = second;
  return ellipse;
}

Ref<st_trimmed_curve> Trimmed(Ref<st_record> basis, const st_trim& start, const st_trim& end) {
  return st_new_trimmed_curve(st_new_curve_select(std::move(basis)), start, end);
}

Ref<st_trimmed_curve> Trimmed(Ref<st_record> basis, double start, double end) {
  return Trimmed(std::move(basis), st_trim::AtParameter(start), st_trim::AtParameter(end));
}

// The kind changes only the type code; the numbers stay the same. Five control points of degree 3
// need 5 + 3 + 1 = 9 knots, which the multiplicities 4 + 1 + 4 give. The fourfold end knots make
// the curve start and end on its outer control points, and equal weights leave its shape that of a
// plain cubic.
Ref<st_b_spline_curve> Spline(TypeCode kind) {
  Ref<st_b_spline_curve> spline = MakeRecord<st_b_spline_curve>(kind);
  spline->degree = 3;
  spline->control_points_list = {{0, 0, 0}, {2, 2, 0}, {4, 3, 0}, {6, 2, 0}, {8, 0, 0}};
  spline->knots = {0, 1, 2};
  spline->knot_multiplicities = {4, 1, 4};
  spline->weights_data.assign(5, 1.0);
  return spline;
}

Ref<st_composite_curve> Composite(const Entities& curves) {
  Ref<st_composite_curve> composite = st_new_composite_curve();
  for (const Ref<st_record>& curve : curves) {
    composite->segments.push_back(st_new_composite_curve_segment(st_new_curve_select(curve)));
  }
  return composite;
}

Ref<st_curve_replica> Replica(Ref<st_record> curve, const st_transformation& transformation) {
  Ref<st_curve_replica> replica = MakeRecord<st_curve_replica>();
  replica->parent_curve = st_new_curve_select(std::move(curve));
  replica->transformation = transformation;
  return replica;
}

Ref<st_geometric_set> Set(const Entities& elements) {
  Ref<st_geometric_set> set = st_new_geometric_set();
  set->elements = Selects(elements);
  return set;
}

Ref<st_text_occurrence> TextRun(std::string text, int font, TextRole role) {
  Ref<st_text_occurrence> run = st_new_text_occurrence({.text = std::move(text),
                                                        .box_width = 10,
                                                        .box_height = 2,
                                                        .font_number = font,
                                                        .slant_angle = kPi / 2,
                                                        .position = {1, 2, 0},
                                                        .colour = kRed});
  run->item.role = role;
  return run;
}

Ref<st_composite_text> Text(std::vector<Ref<st_text_occurrence>> runs) {
  Ref<st_composite_text> text = st_new_composite_text();
  text->collected_text = std::move(runs);
  return text;
}

// The tip is passed as the location, and the list of leader points holds the tail alone.
Ref<st_leader_terminator> Terminator(int shape, const Zel_Point3D& tip, const Zel_Point3D& tail) {
  Ref<st_leader_terminator> terminator = MakeRecord<st_leader_terminator>();
  st_fill_leader_terminator(*terminator, {.symbol_number = shape, .location = tip, .x_scale = 1, .y_scale = 3},
                            Points{tail});
  return terminator;
}

// The radius is the distance of the tip from the origin, so the tail must lie equally far out:
// (10, 0) and (8, 6) are both 10 away. The arc is trimmed from tip to tail, which makes trim_2 the
// tail's end.
Ref<st_leader_terminator> ArcTerminator(const Zel_Point3D& tip, const Zel_Point3D& tail) {
  Ref<st_leader_terminator> terminator = Terminator(3, tip, tail);
  terminator->curve = Trimmed(Circle(Distance({}, tip)), st_trim::AtPoint(tip), st_trim::AtPoint(tail));
  return terminator;
}

Ref<st_dimension_curve> DimensionCurve(const Points& points) {
  Ref<st_dimension_curve> curve = MakeRecord<st_dimension_curve>();
  st_fill_leader_curve(*curve, points);
  return curve;
}

// The contents are stored as given, without selects. Their order is kept, and a null entry holds
// its place.
Ref<st_dimension> Dimension(TypeCode kind, Entities contents) {
  Ref<st_dimension> dimension = st_new_dimension(kind);
  dimension->contents = std::move(contents);
  return dimension;
}

Ref<st_fill_area_occurrence> Hatch(const Entities& boundaries) {
  Ref<st_fill_area_occurrence> area = MakeRecord<st_fill_area_occurrence>();
  for (const Ref<st_record>& boundary : boundaries) area->boundaries.push_back(st_new_curve_select(boundary));
  // One hatching serves the whole area. No angle is set here, so the direction of the lines is the
  // default of the style; only the distance of 2 is given.
  area->style.hatchings.push_back(
      {.hatch_line_appearance = {.curve_colour = {.number = kBlue}}, .start_of_next_hatch_line = {.magnitude = 2}});
  return area;
}

}  // namespace ostrel::test
