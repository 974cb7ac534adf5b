// Drawings whose bodies come through the kernel: built ones in every format, and real ones.
#include "nx/partfile/part_file.h"
#include "nx/reader/read_part.h"
#include "nx/records/tables/object_table.h"
#include "support/drawing_builder.h"
#include "support/drawn_sheet.h"
#include "support/kernel_scope.h"
#include "support/locations.h"

namespace ostrel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Builds drawings that hold cylinders, or takes real part files from a corpus, reads them with the
// kernel running and compares the strokes in each named view with sheet coordinates. Constructing
// a ReadPart performs the whole read, so a drawing must be complete before it is handed over, and
// a DrawnSheet is then made from a sheet's index while the ReadPart is still alive. The
// parameterised tests repeat this for every part format. The inch test takes the same steps by
// hand, because it changes the configuration between starting the kernel and reading.
struct ReadPart {
  explicit ReadPart(DrawingBuilder& drawing) { ReadUgPart(kernel.folder.Write("part.prt", drawing.part().Build())); }
  explicit ReadPart(const std::filesystem::path& file) { ReadUgPart(file); }
  // The colours are freed in the destructor's body, while the part context and the kernel scope
  // still exist.
  ~ReadPart() { FreeUgUserColours(); }

  // Members are built in this order and destroyed in reverse, so the part context lives entirely
  // within the kernel scope, whose folder receives the built file.
  KernelScope kernel{SourceFormat::UgPart};
  ScopedUgPartContext part;
};

class BodiesInViews : public testing::TestWithParam<PartFormat> {
 protected:
  // 20 long, with a radius of 10, along z.
  BuiltSolid AddPin(const PartObjects& views, const PartDisplay& display = {}) {
    TransmitBuilder geometry;
    // The kernel geometry is in metres: 0.01 and 0.02 are the radius of 10 and the length of 20 in
    // the drawing's millimetres.
    return drawing_.AddSolid(geometry, AddCylinder(geometry, {}, 0.01, 0.02), views, display);
  }

  DrawingBuilder drawing_{GetParam()};
  // Must stay below drawing_, which its initialiser uses. Views are indexed from 1 in the order
  // given: sheet_[1] is END@1 and sheet_[2] is SIDE@2.
  const BuiltSheet sheet_ = drawing_.AddSheet(
      {.views = {
           {.name = "END@1", .x = 50, .y = 100, .scale = 2},
           {.name = "SIDE@2", .x = 150, .y = 100, .y_axis = kUnitZ, .model_point = {0, 0, 10}, .hidden_layers = {9}}}});
};

// Format names become part of the test names, so they must be unique and made of characters that
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(, BodiesInViews, testing::ValuesIn(EveryPartFormat()),
                         [](const auto& test) { return test.param.Name(); });

TEST_P(BodiesInViews, EdgesAreHiddenAndDashedAsTheViewsSay) {
  // END@1 is listed twice on purpose: the pin must still be drawn there once.
  const BuiltSolid pin = AddPin({sheet_[1], sheet_[2], sheet_[1]}, {.colour = kGreyNumber});
  HideIn(*pin.edges[0], {sheet_[1]});
  // Edits cover fractions of the edge. The first quarter is dashed, and the second half, given no
  // font, is left out, so only 0.25 to 0.5 stays as it was.
  AddViewEdits(*pin.edges[1], {{sheet_[1], 0, 0.25, kDashed}, {sheet_[1], 0.5, 1}});
  OwnBy(drawing_.AddLine({10, 0, 0}, {10, 0, 20}, {.status = 48}), sheet_[2]);
  const ReadPart read(drawing_);

  const DrawnSheet drawn(sheet_.sheet.index());
  // Seen along z, the circle has a radius of 10 * 2 = 20 about (50, 100). The dashed quarter runs
  // from (70, 100) to (50, 120) and the plain one on to (30, 100); the other edge, which would lie
  // on the same circle, is hidden.
  ASSERT_THAT(drawn.View("END@1"), ElementsAre(AllOf(Runs(70, 100, 50, 120), HasLineType(2)),
                                               AllOf(Runs(50, 120, 30, 100), HasLineType(1))));
  EXPECT_EQ(drawn.View("END@1")[1].header.colour, GetColourIndex(kGrey));
  // Both circles, seen edge-on, and the line owned by this view. The hiding and the edits name
  // END@1 only and change nothing here.
  EXPECT_THAT(drawn.View("SIDE@2"), SizeIs(3));
  // Model point z = 10 lies at y = 100, so z from 0 to 20 spans 90 to 110, and the radius of 10
  // spans x from 140 to 160.
  EXPECT_THAT(ExtentOf(drawn.View("SIDE@2")), IsBox({140, 90, 160, 110}));
}

TEST_P(BodiesInViews, ABodyShowsWhereItIsTiedOrElseEverywhere) {
  AddPin({sheet_[2]});
  // Tied to no view, so it goes to every view except SIDE@2, which hides layer 9.
  AddPin({}, {.layer = 9});
  AddPin({sheet_[1]}, {.status = 4});
  drawing_.part().Add("SOLVIEW").Link(field_key::kSolviewView, sheet_[1]).Display();
  const ReadPart read(drawing_);

  const DrawnSheet drawn(sheet_.sheet.index());
  EXPECT_THAT(drawn.ViewNames(), ElementsAre("END@1", "SIDE@2"));
  // The two edges of the untied pin. The pin of status 4 adds none, though it is tied to this
  // view, and neither does the SOLVIEW.
  EXPECT_THAT(drawn.View("END@1"), SizeIs(2));
  EXPECT_THAT(drawn.View("SIDE@2"), SizeIs(2));
}

TEST(InchBodies, AreEnlargedOnceWithTheCurvesBesideThem) {
  DrawingBuilder drawing({}, {.units = UgUnits::Inch});
  const BuiltSheet sheet =
      drawing.AddSheet({.height = 8.5, .width = 11, .unit = UgUnits::Inch, .views = {{.x = 5, .y = 4, .scale = 2}}});
  TransmitBuilder geometry;
  drawing.AddSolid(geometry, AddCylinder(geometry, {}, 0.0254, 0.02), {sheet[1]});
  drawing.AddLine({0, 0, 0}, {2, 0, 0});
  drawing.AddArc({0, 1, 0}, 0.5);

  KernelScope kernel{SourceFormat::UgPart};
  // Has to be set before ReadUgPart runs, which is why ReadPart can't be used here.
  kernel.config->transformation.inch_to_mm = 1;
  const ScopedUgPartContext part;
  ReadUgPart(kernel.folder.Write("part.prt", drawing.part().Build()));
  // In inches the box is 3, 2, 9, 7. The cylinder, of radius 1 at scale 2 about (5, 4), sets the
  // left and bottom; the line's end at 5 + 2 * 2 sets the right; the arc's top at 4 + 1.5 * 2 sets
  // the top. A body enlarged twice, or not at all, would miss the box.
  EXPECT_THAT(ExtentOf(DrawnSheet(sheet.sheet.index()).View("TOP@1")), IsBox({76.2, 50.8, 228.6, 177.8}, 0.01));
  FreeUgUserColours();
}

// The curves of the model in a view, without those of its annotations.
std::vector<Stroke> GeometryOf(const DrawnSheet& drawn, std::string_view name) {
  for (const Ref<st_view>& view : drawn.drawing->views) {
    // Erases from the drawing itself, in all its views, although drawn is const; the annotations
    // are gone for whatever looks at it afterwards. The views stay, so their places don't shift.
    std::erase_if(view->entries, [](const Ref<st_tagged_select>& entry) {
      const st_geometric_set* set = entry->Get<st_geometric_set>();
      const ObjectKind source = set != nullptr ? GetUgObjectKind(set->header.id) : ObjectKind::UNKNOWN;
      // Plain curves stay whatever their source; a geometric set stays only if it came from a
      // SOLVIEW or a solid body.
      return entry->kind() != ZEL_TYPE_CURVE && source != ObjectKind::SOLVIEW && source != ObjectKind::SOLID_body;
    });
  }
  return drawn.View(name);
}

// Positions and extents are in millimetres on the sheet, an extent being left, bottom, right, top.
// Without an extent only the position is checked.
struct RealView {
  const char* name;
  Zel_Point3D position;
  std::optional<std::array<double, 4>> extent = std::nullopt;
  bool extent_is_boundary = false;
};

void ExpectViews(std::string_view file, double height, double width, const std::vector<RealView>& views) {
  const ReadPart read(CorpusFile(file));
  const DrawnSheet drawn(read.part->objects->sheets.front());
  EXPECT_THAT(drawn.drawing->header.info->lengths,
              testing::Pointwise(testing::DoubleNear(1e-6), std::array{height, width}));
  const std::vector<std::string> names = drawn.ViewNames();
  for (const RealView& view : views) {
    SCOPED_TRACE(view.name);
    const auto place = static_cast<size_t>(std::ranges::find(names, view.name) - names.begin());
    // A name that isn't found gives place == names.size(), so this must stop the function before
    // view_points is indexed.
    ASSERT_LT(place, names.size());
    EXPECT_TRUE(drawn.drawing->view_points[place].IsEqual(view.position, 0.001));
    if (!view.extent) continue;
    const std::array<double, 4> extent = ExtentOf(GeometryOf(drawn, view.name));
    if (view.extent_is_boundary) {
      const auto [left, bottom, right, top] = *view.extent;
      // The extent is here the view's boundary, which the curves may fall short of but not cross.
      EXPECT_THAT(extent, ElementsAre(testing::Ge(left), testing::Ge(bottom), testing::Le(right), testing::Le(top)));
    } else {
      EXPECT_THAT(extent, IsBox(*view.extent, 0.01));
    }
  }
}

TEST(RealDrawings, ViewsLieWhereNxDrawsThem) {
  SKIP_WITHOUT_CORPUS();
  ExpectViews("makino_u32k_sample.prt", 297, 420,
              {{"TOP@1", {110.322, 205.413, 0}, {{70.322, 185.413, 150.322, 225.413}}},
               {"ORTHO@2", {110.322, 122.721, 0}, {{70.322, 112.721, 150.322, 132.721}}},
               {"DETAIL@5", {272.617, 205.413, 0}, {{245.419, 177.970, 299.815, 232.856}}, true},
               {"DETAIL@7", {229.616, 112.752, 0}, {{204.030, 88.435, 255.202, 137.068}}, true},
               {"SX@8", {195.163, 205.413, 0}, {{185.163, 185.413, 205.163, 225.413}}},
               {"TOP@9", {94.675, 71.173, 0}, {{51.612, 47.668, 137.739, 94.678}}},
               {"TOP@12", {323.698, 90.032, 0}, {{281.002, 52.885, 366.394, 127.179}}}});
  ExpectViews("LAB5/Top.prt", 210, 297,
              {{"FRONT@1", {75.411, 89.225, 0}, {{34.161, 74.225, 126.661, 106.725}}},
               {"ORTHO@2", {220.081, 89.225, 0}, {{197.581, 74.225, 242.581, 106.725}}},
               {"ORTHO@3", {79.161, 152.425, 0}, {{34.161, 138.675, 126.661, 183.675}}},
               {"TFR-ISO@4", {222.732, 156.600, 0}, {{171.467, 125.946, 268.694, 196.404}}}});
  // The sheet is 34 by 44 inches, given here in millimetres.
  ExpectViews("spring-big.prt", 863.6, 1117.6,
              {{"TFR-TRI@1", {563.411, 589.295, 0}},
               {"TOP@2", {361.673, 667.467, 0}},
               {"TFR-ISO@3", {331.700, 558.256, 0}},
               {"ORTHO@4", {361.673, 751.388, 0}}});
}

TEST(RealDrawings, AnEmptySheetProducesNothing) {
  SKIP_WITHOUT_CORPUS();
  for (const char* file : {"haas_Express_target.prt", "sample_mt12.prt", "red_circle.prt"}) {
    // Made anew for each file, so that one part's context and colours are gone before the next is
    // read.
    const ReadPart read(CorpusFile(file));
    EXPECT_EQ(DrawnSheet(read.part->objects->sheets.front()).produced, 0u) << file;
  }
}

}  // namespace
}  // namespace ostrel::test
