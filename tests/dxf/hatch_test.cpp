// Hatches: their patterns and their boundaries.
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "dxf/writer_fixture.h"
#include "support/time_bound.h"

namespace ostrel::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using HatchTest = WriterTest;

TEST_F(HatchTest, APatternHasALineForEachHatching) {
  // The look asks for kRed, which is index 1, yet the hatch is written with 62=5: its colour does
  // not follow the look of the area. The offset in 45 and 46 is the spacing of 2 turned square to
  // lines at 45 degrees: (-2 sin 45, 2 cos 45) = (-1.414, 1.414).
  const Ref<st_fill_area_occurrence> area = Look(Hatch({Circle(5)}), 2, kRed);
  EXPECT_EQ(WriteOne(area).From(62),
            "62=5 100=AcDbHatch 10=0.0 20=0.0 30=0.0 210=0.0 220=0.0 230=1.0 2=ANSI31 70=0 71=0 91=1 92=1 93=1 72=2 "
            "10=0.0 20=0.0 40=5.0 50=0.0 51=360.0 73=1 97=0 75=0 76=2 52=0.0 41=1.0 77=0 78=1 53=45.0 43=0.0 44=0.0 "
            "45=-1.4142135624 46=1.4142135624 79=0 98=1 10=0.0 20=0.0");

  // A reference into the area, so each change below shows in the next WriteOne(area).
  st_fill_area_style_hatching& hatching = area->style.hatchings[0];
  // The width serves as the number of a line style, its fraction dropped: 0.5 counts as 0, dots 2
  // apart, and 4.7 as 4, a long and a short dash. A number far out of range gives a continuous
  // line, which has no dash lengths.
  const std::pair<double, std::vector<double>> dashes[] = {{0.5, {0, -2}}, {4.7, {5, -1.5, 2.5, -1.5}}, {1e300, {}}};
  for (const auto& [width, lengths] : dashes) {
    hatching.hatch_line_appearance.curve_width = width;
    EXPECT_EQ(WriteOne(area).Reals(49), lengths);
  }

  hatching.pattern_start = {7, 9, 0};
  hatching.hatch_line_appearance.name = "2";
  EXPECT_THAT(WriteOne(area).From(43), testing::StartsWith("43=0.0 44=0.0 45=2.0 46=7.0"));

  hatching.hatch_line_appearance.name = "3";
  area->style.name = "SOLID";
  // A solid fill has no lines to describe, so the angle, scale and line data (52, 41, 77, 78) must
  // be gone, and the seed point follows 76 directly.
  const DxfRecord solid = WriteOne(area);
  EXPECT_THAT(solid.From(2), testing::StartsWith("2=SOLID 70=1"));
  EXPECT_EQ(solid.From(75), "75=0 76=1 98=1 10=0.0 20=0.0");
}

TEST_F(HatchTest, EachPathAnnouncesTheEdgesThatItHas) {
  const Ref<st_super_curve> forms = MakeRecord<st_super_curve>();
  forms->exact_curve = st_new_curve_select(Spline());
  const Ref<st_record> undrawn = Spline(ZEL_TYPE_B_SPLINE_CURVE);
  // A reader takes as many edges as 93 announces, so a member that yields no edge must not be
  // counted. The first composite has three members, but the undrawn curve gives nothing, which
  // leaves the spline and the nested line: 2.
  const DxfRecord hatch = WriteOne(Hatch({
      st_new_polyline({{20, 0, 0}, {24, 0, 0}, {24, 4, 0}, {20, 4, 0}, {20, 0, 0}}),
      undrawn,
      Composite({forms, undrawn, Composite({Line(8, 0, 0, 0)})}),
      Line(),
      Replica(Circle(1, {.location = {40, 0, 0}})),
      Composite({Ellipse(2, 2, {.location = {50, 0, 0}})}),
  }));
  EXPECT_EQ(hatch.Int(91), 4);
  EXPECT_THAT(hatch.Reals(93), ElementsAre(4, 2, 1, 50));
  // The edges really written must add up to the announced ones: 4 + 2 + 1 + 50 = 57.
  EXPECT_EQ(hatch.Texts(72).size(), 57u);
  // Without a single path there is no hatch at all, rather than an empty one.
  EXPECT_THAT(Write({Hatch({undrawn})}).Entities(), IsEmpty());

  config_->transformation.curve_to_polyline = 1;
  EXPECT_THAT(WriteOne(Hatch({Composite({Spline(), Line(8, 0, 0, 0)})})).Texts(72), Each("1"));
}

TEST_F(HatchTest, ArcAndSplineEdgesMatchTheirEntities) {
  // With its axis turned down, this arc runs clockwise from (0, 2) to (2, 0). It is written
  // counterclockwise, as an ARC is, from 0 to 90 degrees.
  const auto quarter = Trimmed(Circle(2, {.ref_direction = kUnitY, .axis = {0, 0, -1}}), 0, kPi / 2);
  EXPECT_THAT(WriteOne(Hatch({Composite({quarter, Line(0, 2, 2, 0)})})).From(72), HasSubstr("50=0.0 51=90.0 73=1"));

  const Ref<st_b_spline_curve> spline = Spline();
  // Each call writes the hatch anew from the same spline, so the weight changed below reaches the
  // last call. The 9 knots in 95 are the 5 control points plus the degree 3 plus 1.
  const auto edge = [&] { return WriteOne(Hatch({Composite({spline, Line(8, 0, 0, 0)})})); };
  EXPECT_THAT(edge().From(72), testing::StartsWith("72=4 94=3 73=0 74=0 95=9 96=5 40=0.0"));
  // Equal weights are left out; as soon as one differs, all five are written.
  EXPECT_FALSE(edge().Has(42));
  spline->weights_data[2] = 0.5;
  EXPECT_THAT(edge().Reals(42), ElementsAre(1, 1, 0.5, 1, 1));
}

TEST_F(HatchTest, AnEllipticArcIsApproximatedFromEndToEnd) {
  // The x of every edge's end, and the y.
  const auto ends = [&](const Ref<st_record>& arc, const Ref<st_record>& chord) {
    const DxfRecord hatch = WriteOne(Hatch({Composite({arc, chord})}));
    std::pair coordinates(hatch.Reals(11), hatch.Reals(21));
    // The chord is the last edge, and its end is no part of the arc.
    coordinates.first.pop_back();
    coordinates.second.pop_back();
    return coordinates;
  };
  const auto [upper_x, upper_y] = ends(Trimmed(Ellipse(100, 1), 0, kPi), Line(-100, 0, 100, 0));
  EXPECT_TRUE(std::ranges::is_sorted(upper_x, std::greater()));
  EXPECT_THAT(upper_y, Each(testing::Ge(0)));
  EXPECT_EQ(upper_x.back(), -100);

  // This arc runs from 270 degrees through 0 to 90, so y has to climb from -2 to 2 with no jump
  // where the parameter starts again.
  const auto across_start = Trimmed(Ellipse(4, 2), st_trim::AtPoint({0, -2, 0}), st_trim::AtPoint({0, 2, 0}));
  EXPECT_TRUE(std::ranges::is_sorted(ends(across_start, Line(0, 2, 0, -2)).second));

  // Seen from behind, the ellipse turns the other way: from (4, 0) down to (0, -2), so no end may
  // lie above the X axis.
  const auto from_behind = Trimmed(Ellipse(4, 2, {.axis = {0, 0, -1}}), 0, kPi / 2);
  EXPECT_THAT(ends(from_behind, Line(4, 0, 0, -2)).second, Each(testing::Le(0)));
}

TEST_F(HatchTest, AShortEllipticArcIsOneEdgeAndEqualEndsAreTheWhole) {
  // Two lines through the centre close the sector; they are the 2 taken off the count.
  const auto edges = [&](double start, double end) {
    const Ref<st_line> out = Line(2 * std::cos(end), 2 * std::sin(end), 0, 0);
    const Ref<st_line> back = Line(0, 0, 2 * std::cos(start), 2 * std::sin(start));
    return WriteOne(Hatch({Composite({Trimmed(Ellipse(2, 2), start, end), out, back})})).Int(93) - 2;
  };
  // The counts fit a division of the ellipse into fifty steps of 0.1257 from parameter 0, plus the
  // arc's own ends. No step lies between 0.02 and 0.1, which leaves one edge; going round from 0.1
  // to 0.02 passes fifty steps, hence 51 edges; the whole ellipse has 49 inside, hence 50.
  EXPECT_EQ(edges(0.02, 0.1), 1);
  EXPECT_EQ(edges(0.1, 0.02), 51);
  EXPECT_EQ(edges(0, kTwoPi), 50);
}

// R12 has no HATCH. Its hatches were blocks of the pattern's lines, and a solid fill can be made of SOLIDs.
class R12HatchTest : public HatchTest {
 protected:
  R12HatchTest() { config_->dxf.version = 9; }

  // A square of 10 with a hole of radius 2 in its middle, and lines along X, 2 apart.
  static Ref<st_fill_area_occurrence> SquareWithHole(double line_width) {
    const Ref<st_fill_area_occurrence> area =
        Hatch({st_new_polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}),
               Circle(2, {.location = {5, 5, 0}})});
    area->style.hatchings[0].hatch_line_angle = 0;
    // The width picks the line style: 0 for dots, 1 for continuous lines, 2 for dashes.
    area->style.hatchings[0].hatch_line_appearance.curve_width = line_width;
    return area;
  }

  // The stretches of the lines as "y: x1-x2", rounded to hundredths.
  static std::vector<std::string> Stretches(const DxfRecords& lines) {
    std::vector<std::string> stretches;
    for (const DxfRecord& line : lines) {
      // The text names one y for both ends, so a line that is not level has to fail here.
      EXPECT_EQ(line.Real(20), line.Real(21));
      stretches.push_back(Rounded(line.Real(20)) + ": " + Rounded(line.Real(10)) + "-" + Rounded(line.Real(11)));
    }
    return stretches;
  }

  static std::string Rounded(double value) {
    // Rounding comes before the cut, because to_string writes six decimals and cutting alone would
    // turn 3.267949 into 3.26.
    std::string text = std::to_string(std::round(value * 100) / 100);
    return text.substr(0, text.find('.') + 3);
  }
};

TEST_F(R12HatchTest, ThePatternLinesAreDrawnInsideTheBoundaryInABlockOfTheirOwn) {
  const DxfFile file = Write({SquareWithHole(1)});
  ASSERT_THAT(TypesOf(file.Entities()), ElementsAre("INSERT"));
  // The lines at 4 and 6 pass 1 from the centre of the hole, where half its chord is the root of 4
  // - 1, 1.73: they stop at 3.27 and go on at 6.73. The top edge at 10 gets no line.
  EXPECT_THAT(Stretches(file.Drawn()),
              ElementsAre("0.00: 0.00-10.00", "2.00: 0.00-10.00", "4.00: 0.00-3.27", "4.00: 6.73-10.00",
                          "6.00: 0.00-3.27", "6.00: 6.73-10.00", "8.00: 0.00-10.00"));
  EXPECT_THAT(TextsOf(file.Drawn(), 62), Each("5"));
}

TEST_F(R12HatchTest, DashesAndDotsRepeatFromTheBaseOfTheirFamily) {
  const DxfRecords dashed = Write({SquareWithHole(2)}).Drawn();
  EXPECT_THAT(std::vector(dashed.begin(), dashed.begin() + 4),
              testing::ResultOf(
                  Stretches, ElementsAre("0.00: 0.00-2.50", "0.00: 5.00-7.50", "2.00: 0.00-2.50", "2.00: 5.00-7.50")));
  const DxfFile dotted = Write({SquareWithHole(0)});
  EXPECT_THAT(TypesOf(dotted.Drawn()), Each("POINT"));
  EXPECT_THAT(TextsOf(dotted.Drawn(), 10), testing::Contains("10.0").Times(5));
  // Dots lie at x = 0, 2, 4, 6, 8 and 10. The three rows that miss the hole have all 6; the rows
  // at 4 and 6 lose the dots at 4 and 6, and keep 4.
  EXPECT_EQ(dotted.Drawn().size(), 6u * 3 + 4 * 2);
}

TEST_F(R12HatchTest, ASolidFillIsCoveredBySolids) {
  const Ref<st_fill_area_occurrence> area = SquareWithHole(1);
  area->style.hatchings[0].hatch_line_appearance.name = "3";
  double covered = 0;
  for (const DxfRecord& solid : Write({area}).Drawn()) {
    ASSERT_EQ(solid.type, "SOLID");
    // A SOLID's third corner lies above its first and its fourth above its second. A negative
    // width would mean that the sides cross, and would cancel area in the sum.
    const double width_below = solid.Real(11) - solid.Real(10);
    const double width_above = solid.Real(13) - solid.Real(12);
    EXPECT_GE(std::min(width_below, width_above), 0);
    covered += (width_below + width_above) / 2 * (solid.Real(22) - solid.Real(20));
  }
  EXPECT_NEAR(covered, 100 - 4 * kPi, 0.05);
}

// A double counts whole numbers one by one only up to 2^53: a family of lines numbered beyond that cannot be counted,
// nor the dash periods of a line numbered beyond it from where the pattern starts along the line. Across lines at 0
// degrees, a start's x reaches their base only through the cosine of 90 degrees, 6e-17: 2e33 puts it at 1.2e17, where
// doubles are 16 apart, and counted as doubles its periods fell on one place or on none.
TEST_F(R12HatchTest, AHatchFarFromTheStartOfItsPatternIsLeftOutAtOnce) {
  const auto square_at = [](double y, const Zel_Point3D& pattern_start, double line_width) {
    const Ref<st_fill_area_occurrence> area =
        Hatch({st_new_polyline({{0, y, 0}, {10, y, 0}, {10, y + 10, 0}, {0, y + 10, 0}, {0, y, 0}})});
    area->style.hatchings[0].hatch_line_angle = 0;
    area->style.hatchings[0].hatch_line_appearance.curve_width = line_width;
    area->style.hatchings[0].pattern_start = pattern_start;
    return area;
  };
  constexpr double kContinuous = 1;
  constexpr double kDashed = 2;  // dashes of 2.5, 5 apart
  const struct {
    double y;
    Zel_Point3D pattern_start;
    double line_width;
    std::size_t lines;
  } cases[] = {
      {0, {0, -1e9, 0}, kContinuous, 5},  {2e16, {0, 0, 0}, kContinuous, 0},  {0, {0, -1e17, 0}, kContinuous, 0},
      {-2e16, {0, 0, 0}, kContinuous, 0}, {0, {0, 1e300, 0}, kContinuous, 0}, {0, {1e9, 0, 0}, kDashed, 10},
      {0, {2e33, 0, 0}, kDashed, 0},      {0, {1.9e33, 0, 0}, kDashed, 0},    {0, {-2e33, 0, 0}, kDashed, 0},
      {0, {1e300, 0, 0}, kDashed, 0},
  };
  for (const auto& [y, pattern_start, line_width, lines] : cases) {
    std::ostringstream name;
    name << y << ", (" << pattern_start.x << ", " << pattern_start.y << "), " << line_width;
    CapturedReports reports;
    DxfRecords drawn;
    // The time limit turns a walk over countless lines into a failure instead of a test that
    // hangs.
    RunWithin(std::chrono::seconds(20), [&] { drawn = Write({square_at(y, pattern_start, line_width)}).Drawn(); });
    EXPECT_THAT(drawn, testing::SizeIs(lines)) << name.str();
    if (lines != 0 && line_width == kDashed) {
      // A dash in its proper place shows that a start 1e9 away still gives the right phase, not
      // just the right number of dashes.
      EXPECT_THAT(Stretches(drawn), testing::Contains("8.00: 5.00-7.50")) << name.str();
    }
    // The warning has to come exactly when nothing is drawn, so a case that draws its lines fails
    // if it warns.
    EXPECT_EQ(reports.ReadReport().find("too far from the start of its pattern") != std::string::npos, lines == 0)
        << name.str();
  }
}

TEST_F(R12HatchTest, APatternTooFineToDrawIsLeftOutAndSaidSo) {
  CapturedReports reports;
  const Ref<st_fill_area_occurrence> area = SquareWithHole(1);
  // Lines a millionth apart would number ten million over the square's height of 10.
  area->style.hatchings[0].start_of_next_hatch_line.magnitude = 1e-6;
  EXPECT_THAT(Write({area}).Drawn(), IsEmpty());
  EXPECT_THAT(reports.ReadReport(), HasSubstr("too fine for an R12 file"));
}

}  // namespace
}  // namespace ostrel::test
