// Splines whose knots, weights or points a damaged file has made into values that are not numbers, whose weights it has
// made 0 or less, or whose knots it has sent back or made all one: each road that writes a spline leaves them out with
// a warning, and none of them hangs on one.
#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "dxf/writer_fixture.h"
#include "records/bridges/spline_records.h"
#include "support/spline_samples.h"
#include "support/time_bound.h"

namespace ostrel::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using DamagedSplinesTest = WriterTest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A curve of the given degree through wavy points, rational, over the flat knots.
Ref<st_b_spline_curve> Wavy(int degree, const std::vector<double>& flat_knots) {
  return ToSplineRecord(WavyCurve(degree, flat_knots, true));
}

Ref<st_b_spline_curve> Straight() {
  Ref<st_b_spline_curve> spline = Wavy(3, {0, 0, 0, 0, 1, 2, 2, 2, 2});
  spline->control_points_list = {{0, 0, 0}, {2, 1, 0}, {3, 1.5, 0}, {6, 3, 0}, {8, 4, 0}};
  return spline;
}

Ref<st_record> Offset(Ref<st_b_spline_curve> basis) {
  Ref<st_offset_curve> offset = st_new_offset_curve_3d();
  offset->basis_curve = st_new_curve_select(std::move(basis));
  offset->distance = 0.5;
  offset->ref_direction = kUnitZ;
  return offset;
}

// A road that writes a spline: the record that takes it, made of the spline, and the first entity that the undamaged
// spline becomes.
struct Road {
  std::string name;
  std::function<Ref<st_b_spline_curve>()> spline;
  std::function<Ref<st_record>(Ref<st_b_spline_curve>)> record;
  std::string type;
  bool as_polylines = false;
  int version = 15;
};

Ref<st_record> Itself(Ref<st_b_spline_curve> spline) { return spline; }

Ref<st_b_spline_curve> Cubic() { return Wavy(3, {0, 0, 0, 0, 1, 2, 2, 2, 2}); }

// A cubic that closes on itself, to bound a hatch alone.
Ref<st_b_spline_curve> ClosedCubic() {
  Ref<st_b_spline_curve> spline = Cubic();
  spline->control_points_list.back() = spline->control_points_list.front();
  return spline;
}

Ref<st_record> HatchBoundary(Ref<st_b_spline_curve> spline) { return Hatch({std::move(spline)}); }

constexpr char kWarning[] = "WARNING: A spline whose knots, control points or weights are damaged was left out.";

// A knot inside the domain is damaged, where the roads look for breaks.
struct Damage {
  std::string name;
  std::function<void(st_b_spline_curve&)> apply;
};

TEST_F(DamagedSplinesTest, ADamagedSplineIsLeftOutOnEveryRoad) {
  const Road roads[] = {
      {"a straight cubic, as its line", Straight, Itself, "LINE"},
      {"a quadratic, raised to a cubic",
       [] {
         return Wavy(2, {0, 0, 0, 1, 1, 2, 2, 2});
       },
       Itself, "SPLINE"},
      {"an unclamped cubic, clamped",
       [] {
         return Wavy(3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
       },
       Itself, "SPLINE"},
      {"a cubic cut to its trims",
       [] {
         return Wavy(3, {0, 0, 0, 0, 1, 2, 2, 2, 2});
       },
       [](Ref<st_b_spline_curve> spline) { return Ref<st_record>(Trimmed(std::move(spline), 0.5, 1.5)); }, "SPLINE"},
      {"a cubic as a polyline",
       [] {
         return Wavy(3, {0, 0, 0, 0, 1, 2, 2, 2, 2});
       },
       Itself, "POLYLINE", true},
      {"a cut of the offset of a cubic, as a polyline",
       [] {
         return Wavy(3, {0, 0, 0, 0, 1, 2, 2, 2, 2});
       },
       [](Ref<st_b_spline_curve> spline) { return Ref<st_record>(Trimmed(Offset(std::move(spline)), 0.5, 1.5)); },
       "POLYLINE", true},
      {"a cubic in R14", Cubic, Itself, "SPLINE", false, 14},
      {"a cubic in R12, as a polyline", Cubic, Itself, "POLYLINE", false, 9},
      {"a cubic cut to its trims in R12", Cubic,
       [](Ref<st_b_spline_curve> spline) { return Ref<st_record>(Trimmed(std::move(spline), 0.5, 1.5)); }, "POLYLINE",
       false, 9},
      {"a cubic bounding a hatch", ClosedCubic, HatchBoundary, "HATCH"},
      {"a cubic bounding a hatch in R12, as the block of its lines", ClosedCubic, HatchBoundary, "INSERT", false, 9},
  };
  const Damage damages[] = {
      {"a knot that is not a number", [](st_b_spline_curve& spline) { spline.knots[1] = kNaN; }},
      {"an infinite knot", [](st_b_spline_curve& spline) { spline.knots[1] = kInfinity; }},
      {"a weight that is not a number", [](st_b_spline_curve& spline) { spline.weights_data[2] = kNaN; }},
      {"a point that is not a number", [](st_b_spline_curve& spline) { spline.control_points_list[2].y = kNaN; }},
      {"an infinite point", [](st_b_spline_curve& spline) { spline.control_points_list[1].x = -kInfinity; }},
      {"knots that go back", [](st_b_spline_curve& spline) { spline.knots[1] = spline.knots.back() + 1; }},
      {"every weight 0", [](st_b_spline_curve& spline) { spline.weights_data.assign(spline.weights_data.size(), 0); }},
      {"a weight of 0", [](st_b_spline_curve& spline) { spline.weights_data[2] = 0; }},
      {"a weight of -0", [](st_b_spline_curve& spline) { spline.weights_data[2] = -0.0; }},
      {"a weight of -1", [](st_b_spline_curve& spline) { spline.weights_data[2] = -1; }},
      {"the last weight below 0", [](st_b_spline_curve& spline) { spline.weights_data.back() = -1e-9; }},
      {"every weight below 0",
       [](st_b_spline_curve& spline) {
         for (double& weight : spline.weights_data) weight = -weight;
       }},
      {"every knot one, which leaves no domain",
       [](st_b_spline_curve& spline) { spline.knots.assign(spline.knots.size(), 0.5); }},
  };
  for (const Road& road : roads) {
    config_->transformation.curve_to_polyline = road.as_polylines ? 1 : 0;
    config_->dxf.version = road.version;
    const DxfRecords whole = Write({road.record(road.spline())}).Entities();
    ASSERT_THAT(whole, Not(IsEmpty())) << road.name;
    EXPECT_EQ(whole[0].type, road.type) << road.name;
    for (const Damage& damage : damages) {
      CapturedReports reports;
      const Ref<st_b_spline_curve> spline = road.spline();
      damage.apply(*spline);
      DxfRecords written;
      RunWithin(std::chrono::seconds(20), [&] { written = Write({road.record(spline)}).Entities(); });
      EXPECT_THAT(written, IsEmpty()) << road.name << ", " << damage.name;
      EXPECT_THAT(reports.ReadReport(), HasSubstr(kWarning)) << road.name << ", " << damage.name;
    }
  }
}

// A boundary of a spline and the line that closes it: with a piece damaged, the hatch would be filled from a boundary
// with a gap, or, where the boundary is a hole, as if it had none, so it is left out whole, on each road that draws it.
TEST_F(DamagedSplinesTest, AHatchWhoseBoundaryHoldsADamagedSplineIsLeftOutWhole) {
  struct Case {
    std::string name;
    int version;
    bool as_polylines;
    std::string type;
  };
  const Case cases[] = {
      {"2000", 15, false, "HATCH"}, {"curves as polylines", 15, true, "HATCH"}, {"R12", 9, false, "INSERT"}};
  const auto spline_and_chord = [](bool damaged) {
    const Ref<st_b_spline_curve> spline = Cubic();
    const Zel_Point3D start = spline->control_points_list.front();
    const Zel_Point3D end = spline->control_points_list.back();
    if (damaged) spline->weights_data[2] = -1;
    return Composite({spline, Line(end.x, end.y, start.x, start.y)});
  };
  struct Layout {
    std::string name;
    std::function<Ref<st_record>(bool damaged)> hatch;
    int paths;
  };
  const Layout layouts[] = {
      {"alone", [&](bool damaged) { return Hatch({spline_and_chord(damaged)}); }, 1},
      {"as the hole of a square",
       [&](bool damaged) {
         return Hatch({st_new_polyline({{-2, -3, 0}, {10, -3, 0}, {10, 3, 0}, {-2, 3, 0}, {-2, -3, 0}}),
                       spline_and_chord(damaged)});
       },
       2},
  };
  for (const Case& c : cases) {
    config_->dxf.version = c.version;
    config_->transformation.curve_to_polyline = c.as_polylines ? 1 : 0;
    for (const Layout& layout : layouts) {
      const DxfRecords whole = Write({layout.hatch(false)}).Entities();
      ASSERT_THAT(whole, Not(IsEmpty())) << c.name << ", " << layout.name;
      EXPECT_EQ(whole[0].type, c.type) << c.name << ", " << layout.name;
      if (c.type == "HATCH") {
        EXPECT_EQ(whole[0].Int(91), layout.paths) << c.name << ", " << layout.name;
      }
      CapturedReports reports;
      EXPECT_THAT(Write({layout.hatch(true)}).Entities(), IsEmpty()) << c.name << ", " << layout.name;
      EXPECT_THAT(reports.ReadReport(), HasSubstr(kWarning)) << c.name << ", " << layout.name;
    }
  }
}

// Weights above 0 but too small to divide by leave no point of the curve that can be worked out: the roads that sample
// the curve have nothing to write, and a reader that divides by them draws the curve through the origin. Every road
// leaves such a spline out, and says so once.
TEST_F(DamagedSplinesTest, ASplineOfWhichNoPointCanBeWorkedOutIsLeftOutOnEveryRoadWithAWarning) {
  struct Case {
    std::string name;
    int version;
    bool as_polylines;
  };
  const Case cases[] = {{"R12", 9, false}, {"polylines", 15, true}, {"2000", 15, false}};
  for (const Case& c : cases) {
    config_->dxf.version = c.version;
    config_->transformation.curve_to_polyline = c.as_polylines ? 1 : 0;
    CapturedReports reports;
    const Ref<st_b_spline_curve> spline = Cubic();
    spline->weights_data.assign(spline->weights_data.size(), 1e-300);
    EXPECT_THAT(Write({spline, spline}).Entities(), IsEmpty()) << c.name;
    const std::string report = reports.ReadReport();
    EXPECT_THAT(report, HasSubstr(kWarning)) << c.name;
    EXPECT_EQ(report.find(kWarning), report.rfind(kWarning)) << c.name << ": more than once";
  }
}

}  // namespace
}  // namespace ostrel::test
