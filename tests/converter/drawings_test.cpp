// From part files to the geometry of DXF files, through the library's own entrance.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ostrel/ostrel.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "records/geometry/curves/bspline_evaluation.h"
#include "support/annotation_builder.h"
#include "support/assembly_builder.h"
#include "support/bracket_part.h"
#include "support/drawing_builder.h"
#include "support/dxf_reader.h"
#include "support/dxf_splines.h"
#include "support/locations.h"
#include "support/near_point.h"
#include "support/scratch_folder.h"
#include "util/number_text.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

std::filesystem::path BracketFile() { return SourceFolder() / "examples" / "bracket.prt"; }

// "x,y x,y" with the lesser end first, and the line type unless it is solid.
std::vector<std::string> LinesOf(const DxfFile& file) {
  // Only x and y enter the text, so lines that differ in z alone read the same.
  const auto text = [](const DxfPoint& point) { return GeneralText(point[0], 6) + "," + GeneralText(point[1], 6); };
  std::vector<std::string> lines;
  for (const DxfRecord& line : file.Drawn("LINE")) {
    // Given a braced list, minmax returns copies, so the two ends outlive the temporaries that
    // Point returns. A line drawn from right to left gives the same text as its reverse.
    const auto [start, end] = std::minmax({line.Point(10), line.Point(11)});
    lines.push_back(text(start) + " " + text(end) + (line.Text(6) == "CONTINUOUS" ? "" : " " + line.Text(6)));
  }
  return lines;
}

class Drawings : public testing::Test {
 protected:
  // The output is out.dxf at every call, so a test must load what it needs before it converts
  // again. A failed conversion is reported, but the function still goes on to load the file.
  DxfFile Convert(const std::filesystem::path& part) {
    const std::wstring input = platform::WideText(part);
    const std::wstring output = platform::WideText(folder_ / "out.dxf");
    EXPECT_EQ(_zel_Execute(input.c_str(), output.c_str(), L"", L"", nullptr, nullptr, 0, 0, 0), OSTREL_DONE);
    return DxfFile::Load(folder_ / "out.dxf");
  }

  ScratchFolder folder_;
};

TEST(ExampleBracket, IsWhatItsGeneratorMakes) {
  EXPECT_TRUE(platform::ReadWholeFile(BracketFile()) == BuildBracketPart()) << "run make_bracket examples/bracket.prt";
}

TEST_F(Drawings, TheExampleBracketHasItsFrameAndThreeViews) {
  const DxfFile file = Convert(BracketFile());
  const std::vector<std::string> lines = LinesOf(file);
  EXPECT_THAT(lines, IsSupersetOf({"10,10 287,10", "287,10 287,200", "10,200 287,200", "10,10 10,200"}));
  EXPECT_THAT(lines, IsSupersetOf({"50,110 130,110", "130,110 130,135", "80,135 130,135", "80,135 80,170",
                                   "50,170 80,170", "50,110 50,170"}));
  // The hole has its centre at 65,155 and a radius of 6, so its hidden edges stand at x 65 - 6 =
  // 59 and 65 + 6 = 71. The solid edges keep the x values 50, 80 and 130 of the view above.
  EXPECT_THAT(lines, IsSupersetOf({"50,64 80,64", "80,64 130,64", "50,76 80,76", "80,76 130,76", "50,64 50,76",
                                   "80,64 80,76", "130,64 130,76", "59,64 59,76 DASHED", "71,64 71,76 DASHED"}));
  // Here the hole shows by its heights, 155 - 6 = 149 and 155 + 6 = 161. The step at y 135 is
  // hidden from this side as well.
  EXPECT_THAT(lines, IsSupersetOf({"184,110 184,170", "196,110 196,170", "184,110 196,110", "184,170 196,170",
                                   "184,135 196,135 DASHED", "184,149 196,149 DASHED", "184,161 196,161 DASHED"}));
  // The edges that lie behind others are left out.
  std::vector<std::string> sorted = lines;
  // Sorting brings equal texts together, which adjacent_find needs. As LinesOf orders the ends, a
  // line drawn twice in opposite directions is found too.
  std::ranges::sort(sorted);
  EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end());

  const DxfRecords holes = file.Drawn("SPLINE");
  ASSERT_EQ(holes.size(), 1u);
  const st_b_spline_curve hole = SplineOf(holes[0]);
  // The knots are taken to start at 0, so the fraction times the last knot is the parameter. This
  // ties down the start, the direction and the pace of the curve as well as its shape: at 0.25 the
  // point must be near 65,161, and at 1 back at 71,155.
  for (const double along : {0.0, 0.1, 0.25, 0.6, 1.0}) {
    const Zel_Point3D point = st_evaluate_bspline_curve(hole, along * hole.knots.back()).value().point;
    EXPECT_THAT(point,
                IsWithin(0.005, Zel_Point3D(65 + 6 * std::cos(kTwoPi * along), 155 + 6 * std::sin(kTwoPi * along), 0)));
  }
}

TEST_F(Drawings, TheExampleBracketIsDimensionedAndTitled) {
  const DxfFile file = Convert(BracketFile());
  std::vector<std::string> texts;
  for (const DxfRecord& text : file.Drawn("TEXT")) texts.push_back(text.Text(1));
  // The numbers agree with the lines of the views: 80 = 130 - 50, 30 = 80 - 50, 15 = 65 - 50, 60 =
  // 170 - 110, 45 = 155 - 110, 25 = 135 - 110 and 12 = 76 - 64.
  EXPECT_THAT(texts, IsSupersetOf({"80", "15", "30", "45", "60", "25", "12", "ANGLE BRACKET", "SCALE 1:1"}));
  // The first two lines end 1.5 short of the outline at y 110, and begin 2 below the arrowhead at
  // y 98. The third is a mark of length 3 through the centre of the hole.
  EXPECT_THAT(LinesOf(file), IsSupersetOf({"50,96 50,108.5", "130,96 130,108.5", "63.5,155 66.5,155"}));

  const DxfRecords arrowheads = file.Drawn("SOLID");
  ASSERT_EQ(arrowheads.size(), 16u);
  // Looks for the arrowhead whose first corner, its tip, lies at the right end of the dimension
  // 80. Its next corner is 3.5 further left, at 130 - 3.5 = 126.5.
  const auto length = std::ranges::find(arrowheads, DxfPoint{130, 98, 0}, [](auto& head) { return head.Point(10); });
  ASSERT_NE(length, arrowheads.end());
  EXPECT_NEAR(length->Real(11), 126.5, 1e-6);
}

TEST_F(Drawings, ControlFramesAndDatumsAreBoxed) {
  // A datum gets its leader only in the model.
  for (const auto& [class_name, arrows] : {std::pair("ANN_GDT", 1u), {"PMILW_FCF", 1u}, {"PMILW_DATUM", 0u}}) {
    SCOPED_TRACE(class_name);
    DrawingBuilder drawing;
    const BuiltSheet sheet = drawing.AddSheet({});
    // The value and the letter must come out as two texts of their own, without the codes around
    // them.
    PartObject& frame =
        AddAnnotation(drawing, {.class_name = class_name,
                                .texts = {{.text = "<&70><+>0.1<+>A<+><&90>", .x = 50, .y = 61, .height = 2}},
                                .lines = {{PieceRole::FirstLine, {50, 40, 50, 60}}},
                                .arrows = {{50, 40, kPi / 2}}});
    OwnBy(SetLabelStyle(frame), sheet[0]).Doubles(field_key::kTextFactor, {2});

    const DxfFile file = Convert(folder_.Write("frame.prt", drawing.part().Build()));
    EXPECT_THAT(TextsOf(file.Drawn("TEXT"), 1), IsSupersetOf({"0.1", "A"}));
    // The left edge of the box starts where the leader ends, at 50,60, and is 4 high, twice the
    // height of the text.
    EXPECT_THAT(LinesOf(file), testing::Contains("50,60 50,64"));
    EXPECT_EQ(file.Drawn("SOLID").size(), arrows);
  }
}

TEST_F(Drawings, EachSheetGetsAFileOfItsOwn) {
  // The part is written in other than the default layout, big-endian among other things, so
  // reading that is tried here too.
  DrawingBuilder drawing(
      {.format_code = 45, .packed = true, .order = ByteOrder::Big, .container = PartContainer::Plain});
  drawing.AddSheet({.views = {{.x = 100, .y = 50}}});
  drawing.AddSheet({.name = "Two", .views = {{.x = 30, .y = 40, .scale = 2}}});
  // The line belongs to no sheet, so the view of each sheet shows it. The first adds 100,50 and
  // turns 10,5 into 110,55; the second doubles before it adds 30,40, which gives 50,50.
  drawing.AddLine({0, 0, 0}, {10, 5, 0});
  EXPECT_THAT(LinesOf(Convert(folder_.Write("two.prt", drawing.part().Build()))), ElementsAre("100,50 110,55"));
  // The conversion above has already written this second file beside out.dxf.
  EXPECT_THAT(LinesOf(DxfFile::Load(folder_ / "out_1.dxf")), ElementsAre("30,40 50,50"));
}

TEST_F(Drawings, AnAssemblyShowsItsComponentsWhereTheyLie) {
  DrawingBuilder rod;
  TransmitBuilder geometry;
  // The solid is given in metres and the line below in millimetres: 0.01 here is drawn 10 long.
  rod.AddSolid(geometry, AddWire(geometry, geometry.Line({}, kUnitX), Zel_Point3D(), kUnitX * 0.01));
  rod.AddLine({0, 1, 0}, {5, 1, 0});
  folder_.Write("rod.prt", rod.part().Build());

  DrawingBuilder top;
  top.AddSheet({.views = {{.x = 100, .y = 100}}});
  AssemblyBuilder assembly(top.part());
  assembly.Add(assembly.top(), "rod.prt");
  // This placement turns the rod by a quarter: a point x,y goes to 30 - y,x. The line from 0,1 to
  // 5,1 thus runs from 29,0 to 29,5, and the view adds 100,100.
  assembly.Add(assembly.top(), "rod.prt", {.origin = {30, 0, 0}, .x = kUnitY, .y = -kUnitX});
  assembly.Finish();
  EXPECT_THAT(LinesOf(Convert(folder_.Write("top.prt", top.part().Build()))),
              UnorderedElementsAreArray({"100,100 110,100", "100,101 105,101", "130,100 130,110", "129,100 129,105"}));
}

TEST_F(Drawings, TheTextsOfRealSheetsStandWhereNxPutThem) {
  SKIP_WITHOUT_CORPUS();
  struct Text {
    std::string text;
    double x, y, height;  // A height of 0 is not checked.
  };
  // The raw strings keep their backslashes, since the texts are compared in the escaped form in
  // which the DXF file holds them.
  const std::pair<std::string, std::vector<Text>> sheets[] = {
      {"makino_u32k_sample.prt",
       {{"80.00", 89.968, 254.275, 2},
        {"SCALE 2:1", 253.281, 161.375, 3},
        {"test-cam-wire cut-05", 318.075, 16.625, 0}}},
      {"A4.prt",
       {{"Cr12mov", 230.233, 25.392, 0},
        {"F160578-S", 262.116, 19.602, 0},
        {R"(\U+6280\U+672F\U+8981\U+6C42\U+FF1A)", 271.609, 197.840, 0}}},
      {"Top.prt", {{"165,0", 54.943, 51.625, 3.5}, {"ALL DIMENSIONS IN MM", 12.162, 17.924, 0}}},
      {"A3-3DPPM-maoliaotubiao.prt", {{R"(\U+6BDB\U+576F\U+56FE\U+53F7)", 236.523, 247.939, 0}}}};
  for (const auto& [file, texts] : sheets) {
    const DxfRecords drawn = Convert(CorpusFile(file)).Drawn("TEXT");
    for (const Text& text : texts) {
      // The same text may stand on a sheet several times, so one entity must match in text, place
      // and any stated height together.
      const auto stands = [&text](const DxfRecord& entity) {
        return entity.Text(1) == text.text && std::hypot(entity.Real(10) - text.x, entity.Real(20) - text.y) < 0.002 &&
               (text.height == 0 || entity.Real(40) == text.height);
      };
      EXPECT_TRUE(std::ranges::any_of(drawn, stands)) << file << ": " << text.text;
    }
  }
}

}  // namespace
}  // namespace ostrel::test
