// Numbers that are there but cannot be used: weights whose sum the evaluator cannot divide by, trims that are not
// finite, and a drawn symbol of which one stroke is damaged. Each road leaves out the whole entity that holds them,
// with the warning of its kind, where it would otherwise write a part of it, or another curve.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "dxf/writer_fixture.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using UsableNumbersTest = WriterTest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

constexpr char kSplineWarning[] = "WARNING: A spline whose knots, control points or weights are damaged was left out.";

// How often the text holds the line.
std::size_t Count(const std::string& text, const std::string& line) {
  std::size_t count = 0;
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

// A cubic from (0, 0) to (12, 0) on two spans, whose control points are weighted as given.
Ref<st_b_spline_curve> Weighted(const std::vector<double>& weights) {
  Ref<st_b_spline_curve> spline = MakeRecord<st_b_spline_curve>();
  spline->degree = 3;
  spline->control_points_list = {{0, 0, 0}, {2, 3, 0}, {6, 4, 0}, {10, 3, 0}, {12, 0, 0}};
  spline->knots = {0, 1, 2};
  spline->knot_multiplicities = {4, 1, 4};
  spline->weights_data = weights;
  return spline;
}

// A quadratic, which is raised to a cubic before it is written as a SPLINE.
Ref<st_b_spline_curve> Quadratic(const std::vector<double>& weights) {
  Ref<st_b_spline_curve> spline = Weighted(weights);
  spline->degree = 2;
  spline->knots = {0, 1, 2, 3};
  spline->knot_multiplicities = {3, 1, 1, 3};
  return spline;
}

// An unclamped cubic, which is clamped before it is written as a SPLINE.
Ref<st_b_spline_curve> Unclamped(const std::vector<double>& weights) {
  Ref<st_b_spline_curve> spline = Weighted(weights);
  spline->knots = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  spline->knot_multiplicities.assign(9, 1);
  return spline;
}

// A spline on one line, which is written as the line that it covers.
Ref<st_b_spline_curve> Straight(const std::vector<double>& weights) {
  Ref<st_b_spline_curve> spline = Weighted(weights);
  for (Zel_Point3D& point : spline->control_points_list) point.y = 0;
  return spline;
}

// The box whose top is the spline: a boundary of four pieces.
Ref<st_record> BoxHatch(Ref<st_b_spline_curve> top) {
  return Hatch({Composite({std::move(top), Line(12, 0, 12, -8), Line(12, -8, 0, -8), Line(0, -8, 0, 0)})});
}

Ref<st_record> Itself(Ref<st_b_spline_curve> spline) { return spline; }

// Weights that the evaluator cannot divide by somewhere on the domain, though each is above 0.
struct Weights {
  std::string name;
  std::vector<double> weights;
};

const Weights kUnusable[] = {
    {"every weight 1e-9", std::vector<double>(5, 1e-9)},
    {"every weight 5e-324", std::vector<double>(5, 5e-324)},
    {"the weights of the last span 1e-9", {1, 1e-9, 1e-9, 1e-9, 1e-9}},
    {"the weights of the first span 1e-10", {1e-10, 1e-10, 1e-10, 1e-10, 1}},
};

// The weight of a point inside, which its neighbours outweigh everywhere. They are no larger, so that the kit that
// raises and clamps splines, which takes weights within a range of 1e5, takes them too.
const std::vector<double> kOutweighed = {1e-5, 1e-5, 1e-9, 1e-5, 1e-5};
const std::vector<double> kOnes(5, 1.0);

TEST_F(UsableNumbersTest, ASplineThatCannotBeEvaluatedIsLeftOutOnEveryRoad) {
  struct SplineRoad {
    std::string name;
    std::function<Ref<st_b_spline_curve>(const std::vector<double>&)> spline;
    std::function<Ref<st_record>(Ref<st_b_spline_curve>)> record;
    std::string type;  // of the first entity that a usable spline becomes
    int version = 15;
    bool as_polylines = false;
  };
  const auto trimmed = [](Ref<st_b_spline_curve> spline) {
    return Ref<st_record>(Trimmed(std::move(spline), 0.5, 2.0));
  };
  const SplineRoad roads[] = {
      {"a SPLINE", Weighted, Itself, "SPLINE"},
      {"a SPLINE in R14", Weighted, Itself, "SPLINE", 14},
      {"a polyline in R12", Weighted, Itself, "POLYLINE", 9},
      {"a polyline", Weighted, Itself, "POLYLINE", 15, true},
      {"a quadratic, raised", Quadratic, Itself, "SPLINE"},
      {"an unclamped cubic, clamped", Unclamped, Itself, "SPLINE"},
      {"a straight spline, as its line", Straight, Itself, "LINE"},
      {"a cut to the trims", Weighted, trimmed, "SPLINE"},
      {"a cut to the trims in R12", Weighted, trimmed, "POLYLINE", 9},
      {"a trimmed spline as a polyline", Weighted, trimmed, "POLYLINE", 15, true},
      {"the top of a hatched box", Weighted, BoxHatch, "HATCH"},
      {"the top of a hatched box in R12", Weighted, BoxHatch, "INSERT", 9},
      {"the top of a hatched box as polylines", Weighted, BoxHatch, "HATCH", 15, true},
  };
  for (const SplineRoad& road : roads) {
    config_->dxf.version = road.version;
    config_->transformation.curve_to_polyline = road.as_polylines ? 1 : 0;
    for (const std::vector<double>& usable : {kOnes, kOutweighed}) {
      CapturedReports reports;
      const DxfRecords whole = Write({road.record(road.spline(usable))}).Entities();
      ASSERT_THAT(whole, Not(IsEmpty())) << road.name;
      EXPECT_EQ(whole[0].type, road.type) << road.name;
      EXPECT_THAT(reports.ReadReport(), Not(HasSubstr("WARNING"))) << road.name;
    }
    for (const Weights& unusable : kUnusable) {
      CapturedReports reports;
      EXPECT_THAT(TypesOf(Write({Line(0, 20, 5, 20), road.record(road.spline(unusable.weights))}).Drawn()),
                  ElementsAre("LINE"))
          << road.name << ", " << unusable.name;
      const std::string report = reports.ReadReport();
      EXPECT_EQ(Count(report, kSplineWarning), 1u) << road.name << ", " << unusable.name << ":\n" << report;
      EXPECT_EQ(Count(report, "WARNING"), 1u) << road.name << ", " << unusable.name << ":\n" << report;
    }
  }
}

// An R12 hatch is drawn by its lines: a boundary that lost its spline to the evaluator drew fewer of them, and one
// sampled as a whole lost that edge, each without a word.
TEST_F(UsableNumbersTest, AHatchedBoxWhoseTopCannotBeEvaluatedDrawsNoLines) {
  config_->dxf.version = 9;
  EXPECT_THAT(Write({BoxHatch(Weighted(kOnes))}).Drawn("LINE"), testing::SizeIs(testing::Gt(4)));
  CapturedReports reports;
  EXPECT_THAT(Write({BoxHatch(Weighted(std::vector<double>(5, 1e-9)))}).Drawn(), IsEmpty());
  EXPECT_THAT(reports.ReadReport(), HasSubstr(kSplineWarning));
}

// A trim that is not finite, where a curve's cut or sampling, or the angle of the trim's point, would not show it.
struct DamagedTrim {
  std::string name;
  std::function<Ref<st_record>()> make;
  std::string left_out;  // the warning, as the kind of the entity gives it
};

Ref<st_trimmed_curve> CircleTrimmedAtPoints(const Zel_Point3D& end) {
  return Trimmed(Circle(2), st_trim::AtPoint({2, 0, 0}), st_trim::AtPoint(end));
}

// An angle of 90 degrees between two arcs about the origin; the end of the first arc is given.
Ref<st_dimension> AngularDimension(const Zel_Point3D& first_arc_end) {
  Ref<st_leader_terminator> first = ArcTerminator({10, 0, 0}, {8, 6, 0});
  first->arc()->trim_2 = st_trim::AtPoint(first_arc_end);
  return Dimension(ZEL_TYPE_ANGULAR_DIMENSION, {Text({TextRun("90")}), DimensionCurve({{1, 0, 0}, {12, 0, 0}}), nullptr,
                                                first, ArcTerminator({0, 10, 0}, {6, 8, 0})});
}

const DamagedTrim kDamagedTrims[] = {
    {"a spline trimmed at a parameter that is not a number", [] { return Trimmed(Spline(), 0.5, kNaN); }, "A spline"},
    {"a spline trimmed at a point that is not finite",
     [] {
       return Trimmed(Spline(), st_trim::AtParameter(0.5), st_trim::AtPoint({kNaN, 1, 0}));
     },
     "A spline"},
    {"a circle trimmed at a point whose x is not a number",
     [] {
       return CircleTrimmedAtPoints({kNaN, 1, 0});
     },
     "A circle or arc"},
    {"a circle trimmed at a point that is not a number",
     [] {
       return CircleTrimmedAtPoints({kNaN, kNaN, 0});
     },
     "A circle or arc"},
    {"a circle trimmed at a parameter that is not a number", [] { return Trimmed(Circle(2), 0, kNaN); },
     "A circle or arc"},
    {"an ellipse trimmed at a parameter that is not a number", [] { return Trimmed(Ellipse(4, 2), 0, kNaN); },
     "An ellipse"},
    {"a segment trimmed at a point that is not finite",
     [] {
       return Composite({CircleTrimmedAtPoints({kNaN, 1, 0}), Line(0, 2, 2, 0)});
     },
     "A curve"},
    {"the arc edge of a hatch",
     [] {
       return Hatch({CircleTrimmedAtPoints({kNaN, 1, 0})});
     },
     "A hatch"},
    {"an arc edge of a hatch among other edges",
     [] {
       return Hatch({Composite({CircleTrimmedAtPoints({kNaN, 1, 0}), Line(0, 2, 2, 0)})});
     },
     "A hatch"},
    {"an elliptic edge of a hatch among other edges",
     [] {
       return Hatch({Composite({Trimmed(Ellipse(2, 1), 0, kNaN), Line(0, 1, 2, 0)})});
     },
     "A hatch"},
    {"the arc of an angular dimension",
     [] {
       return AngularDimension({kNaN, 1, 0});
     },
     "A dimension"},
};

// The ways that the writer takes: three versions, and curves as polylines.
struct Road {
  std::string name;
  int version;
  bool as_polylines = false;
};

const Road kRoads[] = {{"2000", 15}, {"R14", 14}, {"R12", 9}, {"curves as polylines", 15, true}};

TEST_F(UsableNumbersTest, ATrimThatIsNotFiniteLeavesOutItsEntityWithTheWarningOfItsKind) {
  for (const Road& road : kRoads) {
    config_->dxf.version = road.version;
    config_->transformation.curve_to_polyline = road.as_polylines ? 1 : 0;
    EXPECT_THAT(Write({AngularDimension({8, 6, 0})}).Drawn("ARC"), testing::SizeIs(2)) << road.name;
    for (const DamagedTrim& damaged : kDamagedTrims) {
      CapturedReports reports;
      EXPECT_THAT(TypesOf(Write({Line(0, 20, 5, 20), damaged.make()}).Drawn()), ElementsAre("LINE"))
          << road.name << ", " << damaged.name;
      const std::string report = reports.ReadReport();
      EXPECT_EQ(Count(report, "WARNING: " + damaged.left_out + " whose numbers are not finite was left out."), 1u)
          << road.name << ", " << damaged.name << ":\n"
          << report;
      EXPECT_EQ(Count(report, "WARNING"), 1u) << road.name << ", " << damaged.name << ":\n" << report;
    }
  }
}

// A value beside a surface-texture symbol, or a text beside a tolerancing symbol drawn in R12, reads as another
// value without its figure: the figure's strokes are pieces of the text, and go with it.
TEST_F(UsableNumbersTest, ADrawnSymbolGoesWholeOrNotAtAll) {
  struct SymbolRoad {
    std::string name;
    int version;
    bool all_mtext;  // HUNDARIL, where ROUGHNESS_TO_GEOM draws the symbol
  };
  const SymbolRoad roads[] = {{"2000", 15, false},
                              {"R14", 14, false},
                              {"R12", 9, false},
                              {"all MTEXT", 15, true},
                              {"all MTEXT in R14", 14, true}};
  const auto roughness = [](double anchor_x, bool flagged) {
    const Ref<st_composite_text> text = Text({TextRun("E", 6), TextRun("3.2")});
    text->symbol_flag = flagged;
    text->collected_text[0]->style = {.box_height = 1, .box_slant_angle = kPi / 2, .x = anchor_x};
    return text;
  };
  config_->dxf.roughness_to_geom = 1;
  for (const SymbolRoad& road : roads) {
    config_->dxf.version = road.version;
    config_->attribute.hundaril = road.all_mtext ? 1 : 0;
    const DxfFile whole = Write({roughness(0, !road.all_mtext)});
    EXPECT_THAT(TypesOf(whole.Drawn()), testing::IsSupersetOf({"POLYLINE", "CIRCLE"})) << road.name;
    EXPECT_THAT(TextsOf(whole.Drawn(road.all_mtext ? "MTEXT" : "TEXT"), 1), ElementsAre("3.2")) << road.name;

    CapturedReports reports;
    EXPECT_THAT(TypesOf(Write({Line(0, 20, 5, 20), roughness(kNaN, !road.all_mtext)}).Drawn()), ElementsAre("LINE"))
        << road.name;
    const std::string report = reports.ReadReport();
    EXPECT_EQ(Count(report, "WARNING: A text whose numbers are not finite was left out."), 1u) << road.name;
    EXPECT_EQ(Count(report, "WARNING"), 1u) << road.name << ":\n" << report;
  }

  config_->attribute.hundaril = 0;
  config_->dxf.version = 9;
  const auto tolerance = [](double symbol_x) {
    const Ref<st_composite_text> text = Text({TextRun("j", 1003), TextRun("0.05")});
    text->collected_text[0]->position().x = symbol_x;
    return text;
  };
  EXPECT_THAT(TextsOf(Write({tolerance(1)}).Drawn("TEXT"), 1), ElementsAre("0.05"));
  CapturedReports reports;
  EXPECT_THAT(TypesOf(Write({Line(0, 20, 5, 20), tolerance(kNaN)}).Drawn()), ElementsAre("LINE"));
  EXPECT_EQ(Count(reports.ReadReport(), "WARNING"), 1u) << reports.ReadReport();
}

}  // namespace
}  // namespace ostrel::test
