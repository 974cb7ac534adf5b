// What holds for every class of curve and of surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/near_point.h"
#include "toolkit/curves/line.h"
#include "toolkit/curves/nurbs_curve.h"
#include "toolkit/curves/offset_curve.h"
#include "toolkit/curves/polyline.h"
#include "toolkit/stored_form.h"
#include "toolkit/stream_references.h"
#include "toolkit/surfaces/blend_surface.h"
#include "toolkit/surfaces/derived_surfaces.h"
#include "toolkit/surfaces/elementary_surfaces.h"
#include "toolkit/surfaces/nurbs_surface.h"
#include "toolkit/surfaces/plane.h"
#include "toolkit/surfaces/straight_surfaces.h"

namespace ostrel::test {
namespace {

using Curve = Zel_SmartPtr<Zel_Curve>;
using Surface = Zel_SmartPtr<Zel_Surface>;

constexpr Zel_Point3D kOrigin{1, -2, 3};
// The length is 1, as 0.36 + 0.64 = 1, and the x component is 0, so kUnitX is perpendicular to it
// and can serve as the reference direction beside it.
constexpr Zel_Vector3D kAxis{0, 0.6, 0.8};
// Both ends are included, and they come first and last: the reversal test takes `front()` and
// `back()` of the sampled points as the ends of the curve. The spacing is uneven on purpose of
// coverage, with no fraction but 0, 0.5 and 1 having its mirror image in the list.
constexpr double kFractions[] = {0, 0.13, 0.5, 0.71, 0.97, 1};
constexpr double kExact = 1e-11;

// Right-handed: the first axis crossed with the second gives (0.8, -0.6, 0), which is the third.
// kMirror negates the first axis alone, so there the same product points against the third axis.
// The last argument is the scale, 2 in both.
const Zel_AxisSystem kPlacement({0.6, 0.8, 0}, {0, 0, 1}, {0.8, -0.6, 0}, {5, 6, -7}, 2);
const Zel_AxisSystem kMirror({-0.6, -0.8, 0}, {0, 0, 1}, {0.8, -0.6, 0}, {5, 6, -7}, 2);

// The weighted sum gives exactly `start` at 0 and exactly `end` at 1, so rounding cannot push a
// sample past the range. It also works for a range that runs downwards, which the reversal test
// relies on.
double At(ParameterRange range, double fraction) { return range.start * (1 - fraction) + range.end * fraction; }

// The trim is set on the object passed in, and the same pointer comes back, so this makes no copy.
// A caller that keeps its own pointer sees the trim too.
Curve Trimmed(Curve curve, double start, double end) {
  curve->SetTrimParameters(start, end);
  return curve;
}

// Five points of degree 3 need 5 + 3 + 1 = 9 knots. The curve runs from 1 to 3 with one inner knot
// at 1.7, so trims such as 1.2 to 2.6 still span two polynomial pieces. Without weights it is a
// plain spline; `z` lifts all of it.
Curve Cubic(std::vector<double> weights = {}, double z = 0) {
  return Zel_NurbsCurve::Create(3, std::vector<double>{1, 1, 1, 1, 1.7, 3, 3, 3, 3},
                                {{2, 0, z}, {3, 1, z}, {4, 1.5, z}, {5, 1, z}, {7, 2, z}}, std::move(weights));
}

Curve Arc() { return Trimmed(Zel_Ellipse::CreateCircle(kOrigin, kAxis, kUnitX, 4), 0.5, 2); }

Surface Boxed(Surface surface, const ParameterBox& box) {
  surface->SetDomain(box);
  return surface;
}

// Knots are given as distinct values with their multiplicities: 3 + 3 for three points of degree
// 2, and 2 + 2 for two points of degree 1. The domain is 0 to 2 by 1 to 2, and the weight 1.2 in
// the middle row makes the patch rational.
Surface Patch() {
  return Zel_NurbsSurface::Create(2, 1, {{0, 2}, {3, 3}}, {{1, 2}, {2, 2}},
                                  {{{0, 0, 0}, {0, 2, 0}}, {{1, 0, 1}, {1, 2, 1.5}}, {{3, 0, 0}, {3, 2, 0}}},
                                  {{1, 1}, {1.2, 1.2}, {1, 1}});
}

// A quarter of a tube about the Z axis that widens from the radius 1 to 2.
Surface Blend() {
  // The spine and both rails run over 0 to 1 at the same pace, so at the parameter u the rails
  // stand at the height 5u and at the distance 1 + u from the spine.
  const auto segment = [](const Zel_Point3D& start, const Zel_Point3D& end) {
    return Zel_NurbsCurve::Create(1, std::vector<double>{0, 0, 1, 1}, {start, end});
  };
  // Six stations and twelve knots belong to degree 5, as 6 + 5 + 1 = 12. With all knots at the two
  // ends, a single piece passes along the whole spine.
  return Zel_CircularBlendSurface::Create({.spine = segment({}, {0, 0, 5}),
                                           .rails = {segment({1, 0, 0}, {2, 0, 5}), segment({0, 1, 0}, {0, 2, 5})},
                                           .supports = {Patch()},
                                           .station_parameters = {0, 0.2, 0.4, 0.6, 0.8, 1},
                                           .station_knots = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}});
}

// One row of the tables below. Every test calls `make` for an object of its own, so it may trim,
// move or reverse that object without disturbing another test.
template <typename Object>
struct Sample {
  const char* name;
  double form_tolerance;  // how far the NURBS form may lie from the exact one
  // A lambda converts to this pointer only if it captures nothing and returns exactly `Object`.
  // That is why rows returning a pointer to a derived class spell out the return type.
  Object (*make)();

  // GoogleTest uses this text as the last part of the test name, so within a table names must be
  // unique and hold only letters, digits and underscores.
  friend void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.name; }
};

// A quintic follows a quarter circle to 5e-5 of its radius.
const Sample<Curve> kCurves[] = {
    {"Line", kExact,
     []() -> Curve {
       return Zel_Line::Create(kOrigin, Zel_Point3D{4, 6, 3});
     }},
    {"Polyline", kExact,
     []() -> Curve {
       return Zel_Polyline::Create({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {4, 1, 2}});
     }},
    {"TrimmedPolyline", kExact,
     [] {
       return Trimmed(Zel_Polyline::Create({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {4, 1, 2}}), 0.5, 2.5);
     }},
    {"TrimmedPolygon", kExact,
     [] {
       // The same corners as the polyline, at the whole-numbered parameters 0 to 3. The trim from
       // 0.5 to 2.5 starts at (0.5, 0, 0), ends at (2.5, 1, 1) and keeps both inner corners.
       return Trimmed(Zel_NurbsCurve::Create(1, std::vector<double>{0, 0, 1, 2, 3, 3},
                                             {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {4, 1, 2}}),
                      0.5, 2.5);
     }},
    {"Ellipse", 3e-4, []() -> Curve { return Zel_Ellipse::Create(kOrigin, kAxis, kUnitX, 5, 2); }},
    {"Arc", 2e-4, Arc},
    {"Hyperbola", 2e-4, [] { return Trimmed(Zel_Hyperbola::Create(kOrigin, kAxis, kUnitX, 3, 2), -1, 2.5); }},
    {"Parabola", 2e-4, [] { return Trimmed(Zel_Parabola::Create(kOrigin, kAxis, kUnitX, 1), -1, 2); }},
    {"Nurbs", kExact, [] { return Cubic(); }},
    {"TrimmedNurbs", kExact, [] { return Trimmed(Cubic(), 1.2, 2.6); }},
    {"TrimmedRational", 2e-4,
     [] {
       return Trimmed(Cubic({1, 1.2, 0.9, 1.1, 1}), 1.2, 2.6);
     }},
    {"Offset", kExact, []() -> Curve { return Zel_OffsetCurve::Create(Cubic(), 0.3, kUnitZ); }},
};

const Sample<Surface> kSurfaces[] = {
    {"Plane", kExact,
     [] {
       // The u direction has the length 2, so parameters here are not lengths: a step of 1 in u
       // covers two units in space.
       return Boxed(Zel_Plane::Create(kOrigin, kAxis, {2, 0, 0}), {{-1, 2}, {0, 3}});
     }},
    {"Cylinder", 3e-4,
     [] {
       // The tolerance follows from the radius: 5 times 5e-5 is 2.5e-4, just under the 3e-4
       // allowed.
       return Boxed(Zel_CylindricalSurface::Create(kOrigin, kAxis, kUnitX, 5), {kFullTurn, {-1, 4}});
     }},
    {"Cone", 2e-4,
     [] {
       return Boxed(Zel_ConicalSurface::Create(kOrigin, kAxis, kUnitX, 2, 0.3), {{-1, 2}, {0, 4}});
     }},
    {"Sphere", 5e-4, []() -> Surface { return Zel_SphericalSurface::Create(kOrigin, kAxis, kUnitX, 3); }},
    {"Torus", 5e-4, []() -> Surface { return Zel_ToroidalSurface::Create(kOrigin, kAxis, kUnitX, 5, 1); }},
    {"Revolution", 5e-4, []() -> Surface { return Zel_RevolutionSurface::Create(Cubic(), {}, kUnitY, kUnitX); }},
    {"Extrusion", kExact,
     [] {
       return Boxed(Zel_ExtrusionSurface::Create(Cubic({1, 2, 1, 2, 1}), kAxis), {{1, 3}, {-1, 2}});
     }},
    {"Ruled", kExact,
     []() -> Surface { return Zel_RuledSurface::Create(Cubic({}, 4), Trimmed(Zel_Line::Create({}, kUnitX), 1, 3)); }},
    {"Nurbs", kExact, Patch},
    {"Offset", 2e-4, []() -> Surface { return Zel_OffsetSurface::Create(Patch(), 0.2); }},
    {"OffsetCylinder", 3e-4,
     []() -> Surface {
       // The offset widens the radius to 5.5, which at 5e-5 of the radius gives 2.75e-4 and so
       // still fits the tolerance of the cylinder itself.
       return Zel_OffsetSurface::Create(
           Boxed(Zel_CylindricalSurface::Create(kOrigin, kAxis, kUnitX, 5), {{0.5, 2}, {-1, 4}}), 0.5);
     }},
    {"Transformed", kExact, []() -> Surface { return Zel_TransformedSurface::Create(Patch(), kPlacement); }},
    {"Blend", kExact,
     [] {
       return Boxed(Blend(), {{0, 1}, {0, 1}});
     }},
};

// An evaluation that yields no value throws at `value()`, so a failure ends the test instead of
// passing an arbitrary point on to the comparison.
std::vector<Zel_Point3D> PointsOf(const Zel_Curve& curve, ParameterRange range) {
  std::vector<Zel_Point3D> points;
  for (const double fraction : kFractions) points.push_back(curve.EvalPoint(At(range, fraction)).Optional().value());
  return points;
}

// The result holds 36 points with v running fastest. Lists are compared index by index, so this
// order must be the same for the exact surface and its form.
std::vector<Zel_Point3D> PointsOf(const Zel_Surface& surface, const ParameterBox& box) {
  std::vector<Zel_Point3D> points;
  for (const double u : kFractions) {
    for (const double v : kFractions)
      points.push_back(surface.EvalPoint(At(box.u, u), At(box.v, v)).Optional().value());
  }
  return points;
}

std::vector<Zel_Point3D> PointsOf(const Curve& curve) { return PointsOf(*curve, curve->GetTrimRange()); }
std::vector<Zel_Point3D> PointsOf(const Surface& surface) { return PointsOf(*surface, surface->GetDomain()); }
// The form is sampled over the range of the curve, not over its own. It must therefore agree
// parameter by parameter; a form of the right shape but another pace would fail.
std::vector<Zel_Point3D> FormPoints(const Curve& curve) {
  return PointsOf(*curve->GetNurbsCurve(), curve->GetTrimRange());
}
std::vector<Zel_Point3D> FormPoints(const Surface& surface) {
  return PointsOf(*surface->GetNurbsSurface(), surface->GetDomain());
}

// These two overloads let the stream test below be written once for curves and surfaces. The
// pointer goes by reference because reading puts the object into it.
int Serialize(Zel_Stream& stream, Curve& curve) { return SerializeCurve(stream, curve); }
int Serialize(Zel_Stream& stream, Surface& surface) { return SerializeSurface(stream, surface); }

// The expected list sets how many points are compared, and `at` throws if the actual one is
// shorter. A tolerance of 0 asks for equal coordinates.
void ExpectNear(const std::vector<Zel_Point3D>& actual, const std::vector<Zel_Point3D>& expected, double tolerance) {
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_THAT(actual.at(i), IsWithin(tolerance, expected[i])) << i;
}

template <typename Object>
void ExpectFormOnExactShape(const Sample<Object>& sample) {
  const Object object = sample.make();
  const std::vector<Zel_Point3D> exact = PointsOf(object);
  ExpectNear(FormPoints(object), exact, sample.form_tolerance);
}

// Also in a mirror: whatever knows its side by a cross product must turn it round there.
template <typename Object>
void ExpectCloneMovesAlone(const Sample<Object>& sample, double tolerance) {
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "turned");
    const Zel_AxisSystem& placement = mirrored ? kMirror : kPlacement;
    const Object object = sample.make();
    FormPoints(object);  // so that there is a cache to go stale
    const std::vector<Zel_Point3D> before = PointsOf(object);
    std::vector<Zel_Point3D> moved = before;
    // The expected places come from moving the sampled points one by one, independently of how the
    // object carries out its own `Transform`.
    for (Zel_Point3D& point : moved) point = placement.TransformPoint(point);

    const Object clone = object->Clone();
    EXPECT_EQ(clone->GetType(), object->GetType());
    ExpectNear(PointsOf(clone), before, kExact);
    EXPECT_EQ(clone->Transform(placement), 0);
    ExpectNear(PointsOf(clone), moved, tolerance);
    // The scale enlarges the error of the form as well: for the cylinder 2 times 3e-4 gives 6e-4.
    // A form kept from before the move would lie at the old place and miss by far more.
    ExpectNear(FormPoints(clone), moved, tolerance + placement.GetScale() * sample.form_tolerance);
    // If the clone shared its definition with the original, moving the clone would have moved
    // these points too.
    ExpectNear(PointsOf(object), before, kExact);
  }
}

template <typename Object>
void ExpectStreamRoundTrip(const Sample<Object>& sample) {
  // Both byte orders go through the same steps, since the flags are used alike for writing and
  // reading.
  for (const int flags : {0, Zel_Stream::kSwapBytes}) {
    Object object = sample.make();
    Object read;
    const auto transfer_read = [&](Zel_Stream& stream) { return Serialize(stream, read); };
    const Bytes bytes = Written(flags, [&](Zel_Stream& stream) { return Serialize(stream, object); });
    // Every third length short of the whole is tried: a stream of 64 bytes is cut to 0, 3, 6 and
    // so on up to 63. Each cut must give an error status and leave the pointer null, so no
    // half-read object gets out.
    for (std::int64_t size = 0; size < std::ssize(bytes); size += 3) {
      ASSERT_NE(ReadFrom(ByteView(bytes).Slice(0, size), flags, transfer_read), 0) << "cut to " << size;
      ASSERT_FALSE(read);
    }
    ASSERT_EQ(ReadFrom(bytes, flags, transfer_read), 0);
    // `transfer_read` works in both directions, depending on how the stream was opened. Here it
    // writes the object just read, which must give the very same bytes.
    EXPECT_EQ(Written(flags, transfer_read), bytes);
    ExpectNear(PointsOf(read), PointsOf(object), 0);
  }
}

class EveryCurve : public testing::TestWithParam<Sample<Curve>> {};
class EverySurface : public testing::TestWithParam<Sample<Surface>> {};

// The kit fits an offset curve anew each time, to its own tolerance.
double Repeatability(const Curve& curve) { return curve->IsA(Zel_OffsetCurve::kClassId) ? 5e-6 : kExact; }

TEST_P(EveryCurve, NurbsFormLiesOnTheCurve) { ExpectFormOnExactShape(GetParam()); }
TEST_P(EveryCurve, CloneMovesAlone) { ExpectCloneMovesAlone(GetParam(), Repeatability(GetParam().make())); }
TEST_P(EveryCurve, ComesBackFromAWholeStreamOnly) { ExpectStreamRoundTrip(GetParam()); }

TEST_P(EveryCurve, ReversalKeepsPointsTrimAndCachesTogether) {
  const Curve curve = GetParam().make();
  const std::vector<Zel_Point3D> before = PointsOf(curve);
  const double tolerance = Repeatability(curve);
  // Both caches are filled before the reversal, so that one left standing would show up in the
  // checks after it.
  curve->GetNurbsCurve();
  curve->GetPolyline(0.01);

  curve->Reverse();
  // The range is taken after `Reverse` and turned round, so sampling goes from the new end to the
  // new start and meets the points in their old order. This holds even if the reversal shifts the
  // trim.
  const ParameterRange backwards{curve->GetEndParameter(), curve->GetStartParameter()};
  ExpectNear(PointsOf(*curve, backwards), before, tolerance);
  ExpectNear(PointsOf(*curve->GetNurbsCurve(), backwards), before, tolerance + GetParam().form_tolerance);
  EXPECT_THAT(curve->GetStartPoint(), IsWithin(tolerance, before.back()));
  EXPECT_THAT(curve->GetEndPoint(), IsWithin(tolerance, before.front()));
  EXPECT_THAT(curve->GetPolyline(0.01)->GetStartPoint(), IsWithin(tolerance, before.back()));
}

TEST_P(EveryCurve, BoxHoldsTheCurve) {
  const Curve curve = GetParam().make();
  const Zel_BoundingBox box = curve->GetBoundingBox().Optional().value();
  // Including a point inside the box changes nothing, while one that sticks out by d along an axis
  // moves a corner by d. Comparing corners thus measures how far the curve leaves its box.
  Zel_BoundingBox grown = box;
  for (const Zel_Point3D& point : PointsOf(curve)) grown.Include(point);
  ExpectNear({grown.min, grown.max}, {box.min, box.max}, GetParam().form_tolerance);
}

TEST_P(EverySurface, NurbsFormLiesOnTheSurface) { ExpectFormOnExactShape(GetParam()); }
TEST_P(EverySurface, CloneMovesAlone) { ExpectCloneMovesAlone(GetParam(), kExact); }
TEST_P(EverySurface, ComesBackFromAWholeStreamOnly) { ExpectStreamRoundTrip(GetParam()); }

TEST_P(EverySurface, NormalIsTheCrossProductOfTheTangentsAlsoWhenScaled) {
  constexpr double kStep = 1e-4;
  const Surface surface = GetParam().make();
  surface->Transform(kPlacement);
  // The fractions 0.3 and 0.6 keep the point well inside the domain, so the steps of 1e-4 to
  // either side stay inside as well.
  const double u = At(surface->GetDomain().u, 0.3);
  const double v = At(surface->GetDomain().v, 0.6);
  const auto difference = [&](double du, double dv) {
    // Only the direction matters, so the difference is not divided by the step. Its sign still
    // counts: swapping the two tangents would flip the cross product.
    return Normalized(surface->EvalPoint(u + du, v + dv).value - surface->EvalPoint(u - du, v - dv).value);
  };
  EXPECT_THAT(Normalized(surface->GetNormal(u, v).value),
              IsWithin(1e-3, Normalized(difference(kStep, 0).Cross(difference(0, kStep)))));
}

// Each row is run through each test of its fixture, under names such as
// Toolkit/EveryCurve.BoxHoldsTheCurve/Arc.
INSTANTIATE_TEST_SUITE_P(Toolkit, EveryCurve, testing::ValuesIn(kCurves), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Toolkit, EverySurface, testing::ValuesIn(kSurfaces), testing::PrintToStringParamName());

TEST(BlendSurface, CoversThePartOfEachArcThatItsBoxAsksFor) {
  const Surface half = Boxed(Blend(), {{0, 1}, {0, 0.5}});
  // At v = 0 the point is on the first rail, at the radius 1.5. The next check at v = 0.5 lies 45
  // degrees round at the radius 2, so v still measures the whole quarter although the box ends
  // halfway.
  EXPECT_THAT(half->EvalPoint(0.5, 0).value, IsWithin(1e-9, Zel_Point3D(1.5, 0, 2.5)));
  EXPECT_THAT(half->EvalPoint(1, 0.5).value, IsWithin(1e-9, Zel_Point3D(std::sqrt(2), std::sqrt(2), 5)));

  const auto form = half->GetNurbsSurface();
  EXPECT_EQ(form->GetNumVPoints(), 6);
  // Widening the box must not rebuild the form: the very same object is expected, not an equal
  // one.
  EXPECT_EQ(Boxed(half, {{0, 1}, {0, 1}})->GetNurbsSurface(), form);
}

TEST(BlendSurface, HasNoFormForADefinitionThatDoesNotAddUp) {
  void (*const damages[])(BlendDefinition&) = {
      [](BlendDefinition& blend) { blend.station_knots.pop_back(); },
      [](BlendDefinition& blend) { blend.station_parameters[2] = 0.2; },
      [](BlendDefinition& blend) { blend.arc_v_span = 0; },
      [](BlendDefinition& blend) { blend.rails.pop_back(); },
      [](BlendDefinition& blend) { blend.rails[0] = Arc(); },
  };
  for (const auto damage : damages) {
    // Each round starts from a fresh definition, so exactly one thing is wrong at a time. The
    // first damage, for example, leaves 11 knots where six stations of degree 5 need 12.
    BlendDefinition definition = Zel_SmartPtr<Zel_CircularBlendSurface>::DownCast(Blend())->GetDefinition();
    damage(definition);
    EXPECT_THROW(Zel_CircularBlendSurface::Create(definition)->GetNurbsSurface(), Zel_Exception);
  }
}

TEST(StreamReferences, HaveAFixedLayout) {
  Curve line = Zel_Line::Create({}, kUnitX);
  const Bytes bytes = Written(Zel_Stream::kSwapBytes, [&](Zel_Stream& stream) { return SerializeCurve(stream, line); });
  const ByteView view(bytes);
  // Six doubles fill the last 48 bytes, from offset 16: the origin first, then the direction.
  // Offset 40 is therefore the x component of kUnitX, and offset 14 is the first of the two bytes
  // before the doubles.
  ASSERT_EQ(view.size(), 1 + 4 + 9 + 2 + 48);
  EXPECT_EQ(view.Read<std::int32_t>(1, ByteOrder::Big), ZEL_TYPE_LINE);
  EXPECT_EQ(view[14], Zel_Curve::kInSpace);
  EXPECT_EQ(view.Read<double>(40, ByteOrder::Big), 1.0);
}

TEST(StreamReferences, RefuseDamage) {
  Curve curve = Cubic();
  const auto transfer = [&](Zel_Stream& stream) { return SerializeCurve(stream, curve); };
  const Bytes good = Written(0, transfer);
  // Each call changes one byte in its own copy, so the damages do not add up.
  const auto read_with = [&](std::size_t offset, std::uint8_t byte) {
    Bytes damaged = good;
    damaged[offset] = byte;
    return ReadFrom(damaged, 0, transfer);
  };
  EXPECT_THROW(read_with(1, 0), Zel_Exception) << "type";
  EXPECT_NE(read_with(15, 3), 0) << "trim mode";
  // The degree drops from 3 to 2, which no longer fits: five points would then need 5 + 2 + 1 = 8
  // knots, and the curve has nine.
  EXPECT_NE(read_with(16, 2), 0) << "degree";
  EXPECT_NE(read_with(24, 0x7F), 0) << "point count";

  // Offset curves, each the basis of the one before, for as long as the file goes.
  curve = Zel_OffsetCurve::Create(Cubic(), 1, kUnitZ);
  const Bytes offset = Written(0, transfer);
  Bytes nested;
  // Cutting off as many bytes as the plain curve takes leaves just the part of the offset curve
  // that precedes its basis. The next copy then stands where that basis is expected, which nests
  // 100000 curves. The reader must answer with a status rather than follow them until the stack
  // runs out.
  for (int i = 0; i < 100000; ++i) nested.insert(nested.end(), offset.begin(), offset.end() - std::ssize(good));
  EXPECT_NE(ReadFrom(nested, 0, transfer), 0);
}

}  // namespace
}  // namespace ostrel::test
