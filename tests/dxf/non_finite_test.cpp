// Numbers that are not finite: DXF cannot spell them, and an entity that holds one is left out whole, with a word.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "dxf/dxf_stream.h"
#include "dxf/writer_fixture.h"
#include "records/points.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The layer of the damaged entity, which no other entity has.
constexpr int kDamagedLayer = 77;

// A text run that writes a TEXT, and one of the symbol font that writes an MTEXT above R12.
Ref<st_composite_text> TextAt(const Zel_Point3D& place, int font = 0) {
  Ref<st_text_occurrence> run = TextRun("A", font);
  run->position() = place;
  return Text({run});
}

Ref<st_dimension> LinearDimension(double end) {
  return Dimension(ZEL_TYPE_LINEAR_DIMENSION,
                   {Text({TextRun("20", 0, TextRole::MeasuredValue)}), Terminator(0, {0, 0, 0}, {1, 0, 0}),
                    Terminator(0, {end, 0, 0}, {end - 1, 0, 0}), DimensionCurve({{0, -10, 0}, {0, 0.5, 0}}),
                    DimensionCurve({{20, 0.5, 0}, {20, -10, 0}})});
}

Ref<st_fill_area_occurrence> HatchStartingAt(double y) {
  Ref<st_fill_area_occurrence> area = Hatch({Circle(2)});
  area->style.hatchings[0].pattern_start = {0, y, 0};
  return area;
}

// A solid fill of a square of 10 with a hole of radius 2 about `centre`.
Ref<st_fill_area_occurrence> FilledSquareWithHoleAt(const Zel_Point3D& centre) {
  Ref<st_fill_area_occurrence> area = Hatch(
      {st_new_polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}), Circle(2, {.location = centre})});
  area->style.hatchings[0].hatch_line_appearance.name = "3";
  return area;
}

Ref<st_symbol> SymbolWithText(Ref<st_composite_text> text) {
  Ref<st_symbol> symbol = MakeRecord<st_symbol>();
  symbol->text = std::move(text);
  symbol->elements = Selects({Line(0, 0, 3, 0)});
  return symbol;
}

struct DamagedEntity {
  const char* name;
  std::function<Ref<st_record>()> make;
  const char* left_out;  // what the warning says was left out, and why
  const char* why = "whose numbers are not finite";
};

const DamagedEntity kDamaged[] = {
    {"LINE", [] { return Line(0, 0, kNaN, 1); }, "A line"},
    {"CIRCLE", [] { return Circle(kInfinity); }, "A circle or arc"},
    {"ARC", [] { return Trimmed(Circle(2), 0, kNaN); }, "A circle or arc"},
    {"ELLIPSE",
     [] {
       return Ellipse(4, 2, {.location = {kNaN, 0, 0}});
     },
     "An ellipse"},
    {"POLYLINE",
     [] {
       return st_new_polyline({{0, 0, 0}, {1, kNaN, 0}, {2, 0, 0}, {3, 1, 0}});
     },
     "A polyline"},
    {"SPLINE",
     [] {
       Ref<st_b_spline_curve> spline = Spline();
       spline->control_points_list[2].y = -kInfinity;
       return spline;
     },
     "A spline", "whose knots, control points or weights are damaged"},
    {"POINT",
     [] {
       return st_new_cartesian_point_from_zel_point({1, kInfinity, 0});
     },
     "A point"},
    {"TEXT",
     [] {
       return TextAt({kNaN, 2, 0});
     },
     "A text"},
    {"MTEXT",
     [] {
       return TextAt({1, kNaN, 0}, 1003);
     },
     "A text"},
    {"DIMENSION", [] { return LinearDimension(kNaN); }, "A dimension"},
    {"HATCH pattern", [] { return HatchStartingAt(kNaN); }, "A hatch"},
    {"HATCH boundary",
     [] {
       return Hatch({st_new_polyline({{0, 0, 0}, {5, kNaN, 0}, {0, 5, 0}, {0, 0, 0}})});
     },
     "A hatch"},
    {"HATCH hole",
     [] {
       return FilledSquareWithHoleAt({kNaN, 5, 0});
     },
     "A hatch"},
    {"INSERT of a symbol",
     [] {
       return SymbolWithText(TextAt({kNaN, 0, 0}));
     },
     "A symbol"},
    {"SOLID of a leader",
     [] {
       return Terminator(1, {kNaN, 0, 0}, {5, 0, 0});
     },
     "A leader"},
};

class NonFiniteTest : public WriterTest, public testing::WithParamInterface<int> {
 protected:
  NonFiniteTest() { config_->dxf.version = GetParam(); }
};

// Whatever the entity and the version, the file is as if the entity had not been there: its blocks, block records and
// layer are gone with it, and the user is told what was left out.
TEST_P(NonFiniteTest, AnEntityWithANumberThatIsNotFiniteIsLeftOutWhole) {
  for (const DamagedEntity& damaged : kDamaged) {
    CapturedReports reports;
    const std::int64_t refused = RefusedNumbersInFiles();
    const DxfFile file = Write({Line(5, 5, 6, 6), Look(damaged.make(), kDamagedLayer)});

    EXPECT_THAT(TypesOf(file.Entities()), ElementsAre("LINE")) << damaged.name;
    EXPECT_THAT(TextsOf(file.Table("LAYER"), 2), testing::Not(testing::Contains("77"))) << damaged.name;
    for (const std::string& block : file.BlockNames()) EXPECT_EQ(block.find("*D"), std::string::npos) << damaged.name;
    if (GetParam() != 9) {
      EXPECT_THAT(TextsOf(file.Table("BLOCK_RECORD"), 2), ElementsAre("*MODEL_SPACE", "*PAPER_SPACE")) << damaged.name;
    }
    const std::string report = reports.ReadReport();
    EXPECT_THAT(report, HasSubstr("WARNING: " + std::string(damaged.left_out) + " " + damaged.why + " was left out."))
        << damaged.name;
    EXPECT_EQ(RefusedNumbersInFiles(), refused) << damaged.name;
  }
}

// The warning names the entity that goes, and not the group that holds it: a member of a set goes alone.
TEST_P(NonFiniteTest, AMemberOfASetGoesAloneAndTheSetStays) {
  CapturedReports reports;
  const DxfFile file = Write({Set({Line(0, 0, 1, 0), Line(0, 0, 1, kInfinity), TextAt({1, 2, 0})})});
  EXPECT_THAT(TypesOf(file.Entities()), ElementsAre("INSERT"));
  EXPECT_THAT(TypesOf(file.Drawn()), ElementsAre("LINE", "TEXT"));
  EXPECT_THAT(reports.ReadReport(), HasSubstr("WARNING: A line whose numbers are not finite was left out."));
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, NonFiniteTest, testing::Values(9, 14, 15),
                         [](const testing::TestParamInfo<int>& version) {
                           return "R" + std::to_string(version.param);
                         });

// The last guard: a group that is handed such a number writes 0 and counts it, and a file that holds a count says so.
TEST_F(WriterTest, AGroupRefusesANumberThatIsNotFinite) {
  DxfStream out;
  WriteRealGroup(out, 10, kNaN);
  WriteExactRealGroup(out, 40, -kInfinity);
  WriteRealGroup(out, 20, 1.5);
  EXPECT_EQ(out.text, " 10\n0.0\n 40\n0.0\n 20\n1.5\n");
  EXPECT_EQ(out.refused_numbers, 2);
}

}  // namespace
}  // namespace ostrel::test
