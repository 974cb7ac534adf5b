// Splines, and the pieces cut from them, drawn where the curve is: over the domain of the basis, from knot p to knot n,
// whatever the multiplicity of its end knots, and between the trims that cut them, on every road that writes them (a
// SPLINE in 2000, a polyline in R12, and a POLYLINE with CURVE_TO_POLYLINE), at any scale of the knots. Each written
// entity is held against the curve by parameter.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dxf/writer_fixture.h"
#include "records/bridges/spline_records.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "support/dxf_splines.h"
#include "support/spline_builders.h"
#include "support/spline_samples.h"

namespace ostrel::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using SplineDomainTest = WriterTest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kNothing = std::numeric_limits<double>::infinity();
constexpr char kCutWarning[] = "WARNING: A trimmed spline that could not be cut to its trims was left out.";

struct Road {
  std::string name;
  int version;
  bool polylines;
};

const Road kRoads[] = {{"2000", 15, false}, {"R12", 9, false}, {"CURVE_TO_POLYLINE", 15, true}};
constexpr double kScales[] = {1e-6, 1, 1e3};

std::vector<double> Scaled(std::vector<double> values, double scale) {
  for (double& value : values) value *= scale;
  return values;
}

// The curve of a basis of any B-spline kind, over its domain, which the piece [start, end] is to follow; at a knot
// where the curve breaks apart, the end of the piece is that of the part before the knot.
struct Truth {
  Truth(const st_b_spline_curve& spline, double from, double to)
      : data(ToSplineData(*st_curve_to_bspline(spline))), start(from), end(to) {}

  Zel_Point3D At(double t) const {
    t = std::clamp(t, start, end);
    return PointOf(data, t, t == end ? bspline::Side::Left : bspline::Side::Right);
  }
  // Many parameters over the piece, the knots inside among them.
  std::vector<double> Parameters() const {
    std::vector<double> parameters = Samples(start, end, 400);
    for (const double knot : data.knots.values) {
      if (start < knot && knot < end) parameters.push_back(knot);
    }
    return parameters;
  }

  bspline::CurveData data;
  double start, end;
};

Zel_Point3D PointAt(const DxfRecord& record, int code) {
  const auto [x, y, z] = record.Point(code);
  return {x, y, z};
}

// The largest distance from the points of the curve to the segment, and between their ends.
double StrayingOfLine(const Zel_Point3D& first, const Zel_Point3D& last, const Truth& truth) {
  const double length = (last - first).SquaredLength();
  double most = std::max(Distance(first, truth.At(truth.start)), Distance(last, truth.At(truth.end)));
  for (const double t : truth.Parameters()) {
    const Zel_Point3D point = truth.At(t);
    const double along = length > 0 ? std::clamp((point - first).Dot(last - first) / length, 0.0, 1.0) : 0.0;
    most = std::max(most, Distance(point, first + (last - first) * along));
  }
  return most;
}

// A SPLINE over the piece's parameters and over its own, each taken into the other's domain.
double StrayingOfSpline(const DxfRecord& entity, const Truth& truth) {
  const st_b_spline_curve written = SplineOf(entity);
  const bspline::CurveData data = ToSplineData(written);
  const auto flat = bspline::FittingKnots(data.knots, data.degree, data.points.size());
  if (!flat) return kNothing;
  const bspline::Knots knots{*flat, data.degree};
  const double start = knots.Start(), end = knots.End();
  if (!(start < end)) return kNothing;
  const auto written_at = [&](double t) {
    t = std::clamp(t, start, end);
    return PointOf(data, t, t == end ? bspline::Side::Left : bspline::Side::Right);
  };
  double most = 0;
  for (const double t : truth.Parameters()) most = std::max(most, Distance(written_at(t), truth.At(t)));
  for (const double t : Samples(start, end, 400)) most = std::max(most, Distance(written_at(t), truth.At(t)));
  return most;
}

// The vertices of a polyline sample the piece at even steps of its parameter, both ends included.
double StrayingOfVertices(const Points& vertices, const Truth& truth) {
  if (vertices.size() < 2) return kNothing;
  double most = 0;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const double share = static_cast<double>(i) / static_cast<double>(vertices.size() - 1);
    const double t = i + 1 == vertices.size() ? truth.end : std::lerp(truth.start, truth.end, share);
    most = std::max(most, Distance(vertices[i], truth.At(t)));
  }
  return most;
}

// How far what was written strays from the piece, at most; infinite when nothing was written.
double Straying(const DxfFile& file, const Truth& truth) {
  const DxfRecords& entities = file.Entities();
  if (entities.empty()) return kNothing;
  const DxfRecord& first = entities.front();
  if (first.type == "SPLINE") return entities.size() == 1 ? StrayingOfSpline(first, truth) : kNothing;
  if (first.type == "LINE") {
    return entities.size() == 1 ? StrayingOfLine(PointAt(first, 10), PointAt(first, 11), truth) : kNothing;
  }
  Points vertices;
  for (const DxfRecord& record : entities) {
    if (record.type == "VERTEX") vertices.push_back(PointAt(record, 10));
  }
  return StrayingOfVertices(vertices, truth);
}

// One line of the table that OSTREL_SPLINE_TABLE asks for.
void Tabulate(const std::string& name, double scale, const Road& road, double straying) {
  if (std::getenv("OSTREL_SPLINE_TABLE") == nullptr) return;
  std::printf("| %s | %g | %s | %.3g |\n", name.c_str(), scale, road.name.c_str(), straying);
}

// A case: a record to write, the curve that it is to follow and the piece of it that it is to draw.
struct Case {
  std::string name;
  Ref<st_record> record;
  Ref<st_b_spline_curve> basis;
  double start, end;
};

class SplineRoadsTest : public WriterTest {
 protected:
  // Writes each case on each road, and expects the piece within a billionth of the basis's size.
  void ExpectEachPieceFollowsItsCurve(const std::vector<Case>& cases, double scale) {
    for (const Road& road : kRoads) {
      config_->dxf.version = road.version;
      config_->transformation.curve_to_polyline = road.polylines ? 1 : 0;
      for (const Case& c : cases) {
        const Truth truth(*c.basis, c.start, c.end);
        const double straying = Straying(Write({c.record}), truth);
        Tabulate(c.name, scale, road, straying);
        EXPECT_LE(straying, 1e-9 * ControlBoxDiagonal(*c.basis))
            << c.name << " at scale " << scale << ", " << road.name;
      }
    }
  }
};

// A cubic on the single knots 0 to 8, which runs from (1, 1.1667) to (3, 1.1667) over its domain 3 to 5.
Ref<st_b_spline_curve> UnclampedCubic(double scale) {
  return WithKnots(Scaled({0, 1, 2, 3, 4, 5, 6, 7, 8}, scale),
                   {{0, 0, 0}, {1, 2, 0}, {2, -1, 0}, {3, 2, 0}, {4, 0, 0}});
}

// A quadratic whose domain, 0 to 2, ends at a knot of full multiplicity before the last knot: it ends at its fourth
// control point, 5.39 from its last.
Ref<st_b_spline_curve> EndingBeforeItsLastKnot(double scale) {
  return WithKnots(Scaled({0, 0, 0, 1, 2, 2, 2, 3}, scale), {{0, 0, 0}, {1, 2, 0}, {2, -1, 0}, {3, 2, 0}, {8, 0, 0}});
}

TEST_F(SplineRoadsTest, ASplineIsDrawnOverItsDomainWhateverItsEndKnots) {
  for (const double scale : kScales) {
    const Ref<st_b_spline_curve> unclamped = UnclampedCubic(scale);
    const Ref<st_b_spline_curve> ending = EndingBeforeItsLastKnot(scale);
    ExpectEachPieceFollowsItsCurve(
        {
            {"an unclamped cubic", UnclampedCubic(scale), unclamped, 3 * scale, 5 * scale},
            // The project writes the whole basis for trims that run backwards.
            {"an unclamped cubic trimmed backwards", Trimmed(UnclampedCubic(scale), 4.5 * scale, 3.5 * scale),
             unclamped, 3 * scale, 5 * scale},
            {"a quadratic ending before its last knot", EndingBeforeItsLastKnot(scale), ending, 0, 2 * scale},
            {"that quadratic trimmed backwards", Trimmed(EndingBeforeItsLastKnot(scale), 1.5 * scale, 0.5 * scale),
             ending, 0, 2 * scale},
            {"that quadratic cut across its domain's end",
             Trimmed(EndingBeforeItsLastKnot(scale), 0.5 * scale, 2 * scale), ending, 0.5 * scale, 2 * scale},
        },
        scale);
  }
}

// The rational quadratic of the spline form tests, which breaks apart at the knot 1 of multiplicity 3.
Ref<st_b_spline_curve> Gapped(double scale) {
  return WithKnots(Scaled({0, 0, 0, 1, 1, 1, 2, 3, 3, 3}, scale),
                   {{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}, {2.2, 0.4, 0}, {2.5, -1, 0}, {3, 0, 0}, {3.6, 0.5, 0}},
                   {1, 0.5, 2, 0.7, 1.5, 1, 1.2});
}

// A trim that misses the gap by a hair means the gap; a sliver too short for the kit to cut beside the gap is a point
// where the curve breaks apart, and is dropped; a piece too short to cut is the line between its ends.
TEST_F(SplineRoadsTest, APieceIsCutHoweverCloseItsTrimsLieToAKnotOrToEachOther) {
  for (const double scale : kScales) {
    const Ref<st_b_spline_curve> gapped = Gapped(scale);
    const auto piece = [&](std::string name, double start, double end, double from, double to) {
      return Case{std::move(name), Trimmed(Gapped(scale), start, end), gapped, from, to};
    };
    ExpectEachPieceFollowsItsCurve(
        {
            piece("a trim one unit in the last place below the gap", std::nextafter(scale, 0.0), 1.5 * scale, scale,
                  1.5 * scale),
            piece("a trim 5e-13 below the gap", (1 - 5e-13) * scale, 1.5 * scale, scale, 1.5 * scale),
            piece("a piece 1e-7 long that ends 5e-13 beyond the gap", (1 - 1e-7) * scale, (1 + 5e-13) * scale,
                  (1 - 1e-7) * scale, scale),
            piece("a piece 5e-13 long from the gap", scale, (1 + 5e-13) * scale, scale, (1 + 5e-13) * scale),
            piece("a piece 3e-13 long inside", 0.5 * scale, (0.5 + 3e-13) * scale, 0.5 * scale, (0.5 + 3e-13) * scale),
            piece("a piece whose end lies near a knot", 1.5 * scale, 2.05 * scale, 1.5 * scale, 2.05 * scale),
        },
        scale);
  }
}

// A B-spline of the given kind, cubic, and the same as one with knots.
struct Basis {
  std::string name;
  Ref<st_b_spline_curve> spline;
  double start, end;  // where the trim points lie
};

Ref<st_b_spline_curve> OfKind(TypeCode kind, Points points, std::vector<double> weights = {}) {
  Ref<st_b_spline_curve> spline = MakeRecord<st_b_spline_curve>(kind);
  spline->degree = 3;
  if (weights.empty()) weights.assign(points.size(), 1.0);
  spline->control_points_list = std::move(points);
  spline->weights_data = std::move(weights);
  return spline;
}

std::vector<Basis> BasesOfEveryKind(double scale) {
  // Smooth where the Bezier pieces of kind 122 meet, so that every reader draws the same curve there.
  const Points seven{{0, 0, 0}, {1, 2, 0}, {2, -1, 0}, {3, 0.5, 0}, {4, 2, 0}, {5, 1.5, 0}, {6, -0.5, 0}};
  const std::vector<double> weights{1, 0.5, 2, 0.7, 1.5, 1, 1.2};
  const std::vector<double> knots = Scaled({0, 0, 0, 0, 1, 2.5, 3, 4, 4, 4, 4}, scale);
  Ref<st_b_spline_curve> with_knots = OfKind(ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS, seven);
  with_knots->knots = WithKnots(knots, seven)->knots;
  with_knots->knot_multiplicities = WithKnots(knots, seven)->knot_multiplicities;
  return {
      {"kind 121", OfKind(ZEL_TYPE_UNIFORM_CURVE, seven), 1.3, 2.6},
      {"kind 122", OfKind(ZEL_TYPE_QUASI_UNIFORM_CURVE, seven), 0.4, 1.3},
      {"kind 123", OfKind(ZEL_TYPE_BEZIER_CURVE, {{0, 0, 0}, {1, 2, 0}, {2, -1, 0}, {3, 2, 0}}), 0.2, 0.7},
      {"kind 124", with_knots, 1.3 * scale, 2.6 * scale},
      {"kind 125", OfKind(ZEL_TYPE_RATIONAL_B_SPLINE_CURVE, seven, weights), 1.3, 2.6},
      {"kind 126", WithKnots(knots, seven, weights), 1.3 * scale, 2.6 * scale},
  };
}

TEST_F(SplineRoadsTest, APointTrimLiesWhereThePointLiesOnEveryKindOfBasis) {
  for (const double scale : kScales) {
    std::vector<Case> cases;
    for (const Basis& basis : BasesOfEveryKind(scale)) {
      const Truth truth(*basis.spline, basis.start, basis.end);
      cases.push_back(
          {"points on a basis of " + basis.name,
           Trimmed(basis.spline, st_trim::AtPoint(truth.At(basis.start)), st_trim::AtPoint(truth.At(basis.end))),
           basis.spline, basis.start, basis.end});
    }
    ExpectEachPieceFollowsItsCurve(cases, scale);
  }
}

// A trim that is no number asks for no piece that can be cut: nothing is written of the spline, neither the whole nor
// another piece, on any road, and the spline is said to be left out as any entity whose numbers are not finite.
TEST_F(SplineDomainTest, ATrimThatIsNoNumberWritesNoPiece) {
  constexpr std::string_view kNotFinite = "WARNING: A spline whose numbers are not finite was left out.";
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const std::pair<double, double> trims[] = {{0.5, kNaN}, {kNaN, 1.5}, {0.5, kInfinity}, {-kInfinity, 1.5}};
  for (const Road& road : kRoads) {
    config_->dxf.version = road.version;
    config_->transformation.curve_to_polyline = road.polylines ? 1 : 0;
    for (const auto& [start, end] : trims) {
      for (const Ref<st_b_spline_curve>& basis : {Spline(), Gapped(1), UnclampedCubic(1)}) {
        CapturedReports reports;
        EXPECT_THAT(Write({Trimmed(basis, start, end)}).Entities(), IsEmpty())
            << road.name << ", " << start << " to " << end;
        EXPECT_THAT(reports.ReadReport(), HasSubstr(kNotFinite)) << road.name << ", " << start << " to " << end;
      }
    }
  }
}

// The kit takes no weights further apart than a factor of 1e5, so it cannot cut this spline: a piece long enough is
// refitted, and one too short for that is left out, not written as the whole spline.
TEST_F(SplineDomainTest, APieceThatNeitherTheKitNorARefitCanMakeIsLeftOut) {
  const Ref<st_b_spline_curve> far_apart =
      WithKnots({0, 0, 0, 1, 2, 2, 2}, {{0, 0, 0}, {1, 2, 0}, {2, -1, 0}, {3, 0, 0}}, {1, 1e-4, 1e3, 1});
  for (const Road& road : kRoads) {
    config_->dxf.version = road.version;
    config_->transformation.curve_to_polyline = road.polylines ? 1 : 0;
    CapturedReports reports;
    EXPECT_THAT(Write({Trimmed(far_apart, 0.5, 0.50005)}).Entities(), IsEmpty()) << road.name;
    EXPECT_THAT(reports.ReadReport(), HasSubstr(kCutWarning)) << road.name;
    EXPECT_EQ(Write({Trimmed(far_apart, 0.5, 1.5)}).Entities().size(), road.name == "2000" ? 1u : 52u) << road.name;
  }
  // The refit, too, finds a trim point where it lies on a basis of any kind.
  config_->dxf.version = 15;
  config_->transformation.curve_to_polyline = 0;
  const Ref<st_b_spline_curve> uniform =
      OfKind(ZEL_TYPE_RATIONAL_B_SPLINE_CURVE, {{0, 0, 0}, {1, 2, 0}, {2, -1, 0}, {3, 0, 0}}, {1, 1, 1, 1e-6});
  const Truth truth(*uniform, 0.2, 0.6);
  const DxfRecord piece =
      WriteOne(Trimmed(uniform, st_trim::AtPoint(truth.At(truth.start)), st_trim::AtPoint(truth.At(truth.end))));
  ASSERT_EQ(piece.type, "SPLINE");
  const Points written = SplineOf(piece).control_points_list;
  EXPECT_THAT(written.front(), IsWithin(1e-6, truth.At(truth.start)));
  EXPECT_THAT(written.back(), IsWithin(1e-6, truth.At(truth.end)));
}

}  // namespace
}  // namespace ostrel::test
