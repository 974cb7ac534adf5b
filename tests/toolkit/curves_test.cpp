// Trims, caches and the particular ways of each class of curve.
#include <gtest/gtest.h>

#include <vector>

#include "support/near_point.h"
#include "toolkit/curves/conics.h"
#include "toolkit/curves/line.h"
#include "toolkit/curves/offset_curve.h"
#include "toolkit/curves/polyline.h"
#include "toolkit/curves/refit.h"

namespace ostrel::test {
namespace {

using Knots = std::vector<double>;
using Mode = Zel_Curve::TrimMode;
using testing::ElementsAre;

auto IsAt(double x, double y, double z = 0) { return IsWithin(1e-9, Zel_Point3D(x, y, z)); }

// By default it has radius 2, starts at (2, 0) and is a full turn.
Zel_SmartPtr<Zel_Ellipse> Circle(double radius = 2) { return Zel_Ellipse::CreateCircle({}, kUnitZ, kUnitX, radius); }

// Four points of degree 2 need 4 + 2 + 1 = 7 knots. Without weights the curve is not rational.
// Data that does not fit gives a null pointer, which the tests below rely on.
Zel_SmartPtr<Zel_NurbsCurve> Quadratic(const Knots& knots, std::vector<double> weights = {}) {
  return Zel_NurbsCurve::Create(2, knots, {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}}, std::move(weights));
}

TEST(CurveTrim, ByParameters) {
  const auto circle = Circle();
  // A range of 5e-11 is too short to be a trim. On the next line the same distance from 0 is taken
  // as 0 itself.
  EXPECT_EQ(circle->SetTrimParameters(1, 1 + 5e-11), GeometryStatus::kDegenerate);
  circle->SetTrimParameters(5e-11, 1);
  EXPECT_EQ(circle->GetTrimRange(), (ParameterRange{0, 1}));
  circle->SetTrimParameters(kPi, 3 * kPi);
  EXPECT_THAT(circle->GetStartPoint(), IsAt(-2, 0)) << "a full turn that starts elsewhere";
  // From -1 to 7 is 8, more than the 6.28 of a full turn, so the circle counts as untrimmed.
  circle->SetTrimParameters(-1, 7);
  EXPECT_FALSE(circle->IsTrimmed());
}

TEST(CurveTrim, ByPointsBecomesOneByParameters) {
  const auto circle = Circle();
  // Equal points on a closed curve mean the whole curve, not an empty piece.
  circle->SetTrimPoints({2, 0, 0}, {2, 0, 0});
  EXPECT_FALSE(circle->IsTrimmed());
  circle->SetTrimPoints({0, -2, 0}, {0, 2, 0});
  // This has to come before the parameters are asked for: the first such question turns the trim
  // by points into one by parameters, as the last check shows.
  EXPECT_EQ(circle->GetTrimMode(), Mode::Points);
  EXPECT_DOUBLE_EQ(circle->GetEndParameter(), kPi / 2);
  // (0, -2) lies at 3 pi / 2, beyond the end at pi / 2, so the start is taken one turn lower.
  EXPECT_DOUBLE_EQ(circle->GetStartParameter(), -kPi / 2);
  EXPECT_EQ(circle->GetTrimMode(), Mode::Parameters);

  const auto line = Zel_Line::Create({}, Zel_Vector3D{2, 0, 0});
  // The direction has length 2, so x = 2 and x = 6 are parameters 1 and 3; reversing negates and
  // swaps them.
  line->SetTrimPoints({2, 0, 0}, {6, 0, 0});
  line->Reverse();
  EXPECT_EQ(line->GetDomain(), (ParameterRange{-3, -1}));
}

TEST(CurveTrim, EveryChangeReleasesBothCaches) {
  const auto circle = Circle();
  // Asks for both the polyline and the NURBS form, so both caches are filled when the next trim
  // arrives and an entry left from before would show a wrong end.
  const auto expect_end_at = [&](double x, double y) {
    EXPECT_THAT(circle->GetPolyline(0.1)->GetEndPoint(), IsAt(x, y));
    EXPECT_THAT(circle->GetNurbsCurve()->GetEndPoint(), IsAt(x, y));
  };
  expect_end_at(2, 0);
  circle->SetTrimPoints({2, 0, 0}, {0, 2, 0});
  expect_end_at(0, 2);
  circle->SetTrimParameters(0, kPi);
  expect_end_at(-2, 0);
  circle->SetTrimParameters(0, kTwoPi);
  expect_end_at(2, 0);
}

TEST(Curve, TessellationEndsAtAThousandthOfTheRangeAndIsKept) {
  const auto circle = Circle();
  // A tolerance of 0 cannot be met by chords. Halving stops at 1024 pieces, the first power of two
  // with steps below a thousandth of the range, which makes 1025 points.
  const auto polyline = circle->GetPolyline(0);
  EXPECT_EQ(polyline->GetNumPoints(), 1025);
  // The kept polyline is returned whatever tolerance is asked for later. That is why the next line
  // needs a new circle.
  EXPECT_EQ(circle->GetPolyline(1), polyline);
  // Four chords of a circle of radius 2 deviate by 2 * (1 - cos 45°) = 0.586, just within 0.6; two
  // would deviate by 2.
  EXPECT_EQ(Circle()->GetPolyline(0.6)->GetNumPoints(), 5);
}

TEST(Curve, FormCarriesACopyOfTheAttributes) {
  const auto circle = Circle();
  circle->SetDimension(Zel_Curve::kInParameterPlane);
  // Builds the form before the layer is set. The second request must still show layer 7, so
  // attributes may not be frozen with the first form.
  circle->GetNurbsCurve();
  circle->Attributes().SetLayer(7);
  const auto form = circle->GetNurbsCurve();
  EXPECT_EQ(form->GetInfo()->GetLayer(), 7);
  EXPECT_NE(form->GetInfo(), circle->GetInfo());
  EXPECT_EQ(form->GetOriginType(), ZEL_TYPE_ELLIPSE);
  EXPECT_EQ(form->GetDimension(), Zel_Curve::kInParameterPlane);
}

TEST(Conic, ParameterOfAPoint) {
  // The normal and the x direction have length 3 on purpose: they must not scale the ellipse,
  // whose half axes are 4 and 2.
  const auto ellipse = Zel_Ellipse::Create({}, {0, 0, 3}, {3, 0, 0}, 4, 2);
  for (const double angle : {0.0, 0.4, kPi / 2, 2.0, kPi, 4.0, 3 * kPi / 2, 6.0}) {
    EXPECT_NEAR(ellipse->GetParameter(ellipse->EvalPoint(angle).value).value, angle, 1e-12);
  }
  // This point is on the ray of angle 0 but off the ellipse, which ends at x = 4. It gets the end
  // of the range, while the point at angle 0 above gets 0.
  EXPECT_EQ(ellipse->GetParameter({5, 0, 0}).value, kTwoPi);
  EXPECT_EQ(Zel_Parabola::Create({}, kUnitZ, kUnitX, 1)->GetParameter({}).status, GeometryStatus::kNotSupported);
}

TEST(Conic, SegmentsGoBySizeAndSweep) {
  // The sweep is the same for both circles, so only the radius raises the number of points.
  EXPECT_EQ(Circle(9)->GetNurbsCurve()->GetNumPoints(), 15);
  EXPECT_EQ(Circle(100)->GetNurbsCurve()->GetNumPoints(), 51);

  const auto parabola = Zel_Parabola::Create({}, kUnitZ, kUnitX, 1);
  EXPECT_LT(parabola->GetStartPoint().y, -1e20) << "the far end, not the focus";
  parabola->SetTrimParameters(-1, 1);
  // The range of 2 is cut into four equal segments.
  EXPECT_THAT(parabola->GetNurbsCurve()->GetKnots().Distinct().values, ElementsAre(-1, -0.5, 0, 0.5, 1));
  // With focal distance 1, a point on the parabola satisfies y * y = 4 * x.
  EXPECT_NEAR(std::pow(parabola->GetEndPoint().y, 2), 4 * parabola->GetEndPoint().x, 1e-12);
}

TEST(Conic, BoxOfATurnedArcIsTight) {
  // The x direction is turned by 45 degrees, so the trimmed half circle runs from -45 to 135
  // degrees. It passes through (2, 0) and (0, 2), which give the maximum, and its two ends give
  // the minimum of -sqrt(2).
  const auto arc = Zel_Ellipse::CreateCircle({}, kUnitZ, {1, 1, 0}, 2);
  arc->SetTrimParameters(-kPi / 2, kPi / 2);
  EXPECT_THAT(arc->GetBoundingBox().value.max, IsAt(2, 2));
  EXPECT_THAT(arc->GetBoundingBox().value.min, IsAt(-std::sqrt(2), -std::sqrt(2)));
}

TEST(Line, NormalizesAndReportsWhatItLacks) {
  // A point as second argument makes a segment; a vector, as for `endless` below, makes a line
  // without ends.
  const auto segment = Zel_Line::Create({1, 2, 3}, Zel_Point3D{4, 6, 3});
  // The point is projected onto the line: (1.5 * 3 + 2 * 4) / 25 = 0.5. Its distance in z has no
  // effect.
  EXPECT_EQ(segment->GetParameter({2.5, 4, 10}).value, 0.5);
  segment->Normalize();
  // The segment spans (3, 4, 0), so its length and its new range are 5.
  EXPECT_EQ(segment->GetDomain(), (ParameterRange{0, 5}));
  EXPECT_THAT(segment->EvalPoint(5).value, IsAt(4, 6, 3));
  segment->SetDimension(Zel_Curve::kInParameterPlane);
  // In the parameter plane z is dropped, hence 0 and not 3.
  EXPECT_THAT(segment->GetBoundingBox().value.max, IsAt(4, 6, 0));

  const auto endless = Zel_Line::Create({1, 2, 3}, kUnitX);
  EXPECT_EQ(endless->GetBoundingBox().status, GeometryStatus::kNoBoundingBox);
  const Zel_Point3D on_form = endless->GetNurbsCurve()->EvalPoint(0).value;
  EXPECT_EQ(on_form.y, 2) << "the form lies along the line";
  EXPECT_EQ(on_form.z, 3);
  EXPECT_EQ(Zel_Line::Create({}, Zel_Point3D{})->GetParameter({1, 0, 0}).status, GeometryStatus::kDegenerate);
}

TEST(Polyline, EndsOfTheDomainAreVerticesUnlessTrimmedByPoints) {
  const auto polyline = Zel_Polyline::Create({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  // Copied before the trim, so the second half starts from an untrimmed polyline.
  const auto by_points = polyline->Clone();
  polyline->SetTrimParameters(0.5, 1.5);
  // The parameter counts vertices, and a trim by parameters does not stop evaluation outside it: 0
  // and 2 are still the first and last vertex. Only the form, below, ends at the trim, halfway
  // along the second side.
  EXPECT_THAT(polyline->EvalPoint(0).value, IsAt(0, 0));
  EXPECT_THAT(polyline->EvalPoint(2).value, IsAt(1, 1));
  EXPECT_EQ(polyline->EvalPoint(2.5).status, GeometryStatus::kOutsideDomain);
  EXPECT_THAT(polyline->GetNurbsCurve()->GetEndPoint(), IsAt(1, 0.5));

  by_points->SetTrimPoints({0.1, 0, 0}, {1, 0.9, 0});
  // After a trim by points, parameter 2 means the trim point instead of the last vertex (1, 1).
  EXPECT_THAT(by_points->EvalPoint(2).value, IsAt(1, 0.9));
  EXPECT_THAT(by_points->GetNurbsCurve()->EvalPoint(2).value, IsAt(1, 0.9));
  EXPECT_THROW(polyline->GetPoint(3), Zel_Exception);
  EXPECT_FALSE(Zel_Polyline::Create({Zel_Point3D{}}));
}

TEST(NurbsCurve, RefusesDataThatDoesNotAddUp) {
  const Knots knots{0, 0, 0, 1, 2, 2, 2};
  // Six knots where seven are needed; the next line has three weights for four points.
  EXPECT_FALSE(Quadratic({0, 0, 0, 2, 2, 2}));
  EXPECT_FALSE(Quadratic(knots, {1, 2, 1}));
  // In these three the counts do add up, so something else must refuse them: degree 0, degree 256
  // (200 + 114 + 200 = 257 + 256 + 1), and a knot repeated 256 times at degree 1.
  EXPECT_FALSE(Zel_NurbsCurve::Create({0, {{0, 1, 2}, {1, 1, 1}}, {{}, kUnitX}}));
  EXPECT_FALSE(Zel_NurbsCurve::Create({256, {{0, 1, 2}, {200, 114, 200}}, std::vector<Zel_Point3D>(257)}));
  EXPECT_FALSE(Zel_NurbsCurve::Create({1, {{0, 1}, {2, 256}}, std::vector<Zel_Point3D>(256)}));
  // Weights that differ by only 5e-11 count as equal.
  EXPECT_FALSE(Quadratic(knots, {1, 1, 1 + 5e-11, 1})->IsRational());
  // The index counts distinct knots, here 0, 1 and 2, so 3 is out of range although there are
  // seven knots with repeats.
  EXPECT_THROW(Quadratic(knots)->GetKnot(3), Zel_Exception);
}

TEST(NurbsCurve, EvaluatesRationalUnclampedAndHighDegreeCurves) {
  // With a middle weight of sqrt(0.5) this is an exact quarter of the unit circle, so a point on
  // it is at distance 1 from the origin.
  const auto quarter =
      Zel_NurbsCurve::Create(2, Knots{0, 0, 0, 1, 1, 1}, {kUnitX, {1, 1, 0}, kUnitY}, {1, std::sqrt(0.5), 1});
  EXPECT_NEAR(Distance(quarter->EvalPoint(0.3).value, {}), 1, 1e-14);
  // A parameter slightly past the end is taken as the end.
  EXPECT_THAT(quarter->EvalPoint(1 + 5e-6).value, IsAt(0, 1));

  const auto unclamped = Quadratic({0, 1, 2, 3, 4, 5, 6});
  // At knot 3 the curve is midway between the points (1, 2) and (3, 2).
  EXPECT_THAT(unclamped->EvalPoint(3).value, IsAt(2, 2));
  // Only the last point still has influence here, with 0.5 * 0.5 / 2 = 0.125 of (4, 0). At 6 that
  // too is zero, and evaluation fails.
  EXPECT_THAT(unclamped->EvalPoint(5.5).value, IsAt(0.5, 0));
  EXPECT_EQ(unclamped->EvalPoint(6).status, GeometryStatus::kOutsideDomain);

  std::vector<Zel_Point3D> evenly_spaced;
  for (int i = 0; i <= 254; ++i) evenly_spaced.push_back(i * kUnitX);
  // Evenly spaced points make the curve linear in its parameter: 254 * 0.25 = 63.5. The degree is
  // close to the largest accepted, since 256 is refused above.
  EXPECT_THAT(Zel_NurbsCurve::Create({254, {{0, 1}, {255, 255}}, evenly_spaced})->EvalPoint(0.25).value, IsAt(63.5, 0));
}

TEST(NurbsCurve, FindsTheParameterOfAPoint) {
  const auto curve = Quadratic({0, 0, 0, 1, 2, 2, 2}, {1, 1.3, 1, 1});
  for (const double t : {0.0, 0.3, 1.0, 1.6, 2.0}) {
    EXPECT_NEAR(curve->GetParameter(curve->EvalPoint(t).value).value, t, 1e-7);
  }
  // The point lies behind the start, on the backward extension of the first tangent. The result
  // reports this and still carries the nearest end, 0.
  const Zel_Result<double> beyond = curve->GetParameter({-1, -2, 0});
  EXPECT_EQ(beyond.status, GeometryStatus::kOutsideDomain);
  EXPECT_EQ(beyond.value, 0);
}

TEST(NurbsCurve, FormFollowsKnotsAndTrim) {
  const auto curve = Quadratic({0, 0, 0, 1, 2, 2, 2});
  // Fills the cache, so that the change of knots has a form to invalidate.
  curve->GetNurbsCurve();
  curve->Reparameterize(10, 14);
  EXPECT_EQ(curve->GetNurbsCurve()->GetDomain(), (ParameterRange{10, 14}));

  // Cutting 0.001 off a range of 4 leaves the curve untrimmed once its form has been asked for.
  curve->SetTrimParameters(10.001, 14);
  EXPECT_EQ(curve->GetNurbsCurve()->GetDegree(), 2);
  EXPECT_FALSE(curve->IsTrimmed());

  curve->SetTrimParameters(11, 13);
  // The trim moves with the knots: 11 and 13 are a quarter and three quarters of 10 to 14.
  curve->Reparameterize(0, 1);
  EXPECT_EQ(curve->GetNurbsCurve()->GetDomain(), (ParameterRange{0.25, 0.75}));
  // A start before the first knot is clamped to it.
  EXPECT_EQ(RefitNurbsCurvePart(curve, -1, 0.5)->GetDomain(), (ParameterRange{0, 0.5}));
  EXPECT_FALSE(RefitNurbsCurvePart(Quadratic({0, 1, 2, 3, 4, 5, 6}), 3, 6)) << "no point at the last knot";
}

TEST(OffsetCurve, RunsBesideATrimmedBasisInBothDirections) {
  const auto arc = Circle();
  arc->SetTrimParameters(0, kPi / 2);
  // Neither a distance of 5e-11 nor, below, a direction of length 1e-9 is enough to define an
  // offset.
  EXPECT_FALSE(Zel_OffsetCurve::Create(arc, 5e-11, kUnitZ));
  EXPECT_FALSE(Zel_OffsetCurve::Create(arc, 1, {1e-9, 0, 0}));

  const auto offset = Zel_OffsetCurve::Create(arc, 0.5, kUnitZ);
  // The offset falls on the inner side, at radius 2 - 0.5 = 1.5. The tolerance is 1e-3, wider than
  // that of `IsAt`.
  EXPECT_THAT(offset->GetEndPoint(), IsWithin(1e-3, Zel_Point3D(0, 1.5, 0)));
  offset->Reverse();
  EXPECT_THAT(offset->EvalPoint(offset->GetStartParameter()).value, IsWithin(1e-3, Zel_Point3D(0, 1.5, 0)));
  EXPECT_THAT(offset->GetPolyline(0.01)->GetEndPoint(), IsWithin(1e-3, Zel_Point3D(1.5, 0, 0)));

  // The curve runs parallel to the offset direction, so there is no side to move to. Creation
  // succeeds, and the exception comes when the form is computed.
  const auto along_direction = Zel_Polyline::Create({}, kUnitZ);
  EXPECT_THROW(Zel_OffsetCurve::Create(along_direction, 1, kUnitZ)->GetNurbsCurve(), Zel_Exception);
}

}  // namespace
}  // namespace ostrel::test
