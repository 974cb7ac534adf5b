// Splines whose knots, weights or points a damaged file has made into values that are not numbers, or whose knots it
// has sent back: each road that writes a spline leaves them out with a warning, and none of them hangs on one.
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
};

Ref<st_record> Itself(Ref<st_b_spline_curve> spline) { return spline; }

// A knot inside the domain is damaged, where the roads look for breaks.
struct Damage {
  std::string name;
  std::function<void(st_b_spline_curve&)> apply;
};

TEST_F(DamagedSplinesTest, ASplineThatHoldsNoNumberOrWhoseKnotsGoBackIsLeftOutOnEveryRoad) {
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
  };
  const Damage damages[] = {
      {"a knot that is not a number", [](st_b_spline_curve& spline) { spline.knots[1] = kNaN; }},
      {"an infinite knot", [](st_b_spline_curve& spline) { spline.knots[1] = kInfinity; }},
      {"a weight that is not a number", [](st_b_spline_curve& spline) { spline.weights_data[2] = kNaN; }},
      {"a point that is not a number", [](st_b_spline_curve& spline) { spline.control_points_list[2].y = kNaN; }},
      {"an infinite point", [](st_b_spline_curve& spline) { spline.control_points_list[1].x = -kInfinity; }},
      {"knots that go back", [](st_b_spline_curve& spline) { spline.knots[1] = spline.knots.back() + 1; }},
  };
  for (const Road& road : roads) {
    config_->transformation.curve_to_polyline = road.as_polylines ? 1 : 0;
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
      EXPECT_THAT(reports.ReadReport(),
                  HasSubstr("WARNING: A spline whose knots do not fit its control points was left out."))
          << road.name << ", " << damage.name;
    }
  }
}

}  // namespace
}  // namespace ostrel::test
