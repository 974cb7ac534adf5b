// The particular ways of each class of surface, and their bridges to the NURBS kit and from records.
#include <gtest/gtest.h>

#include <vector>

#include "support/near_point.h"
#include "toolkit/bridges/from_records.h"
#include "toolkit/bridges/kit.h"
#include "toolkit/curves/line.h"
#include "toolkit/surfaces/derived_surfaces.h"
#include "toolkit/surfaces/elementary_surfaces.h"
#include "toolkit/surfaces/plane.h"
#include "toolkit/surfaces/straight_surfaces.h"

namespace ostrel::test {
namespace {

auto IsAt(double x, double y, double z) { return IsWithin(1e-9, Zel_Point3D(x, y, z)); }

// Three rows along u with two points each along v. Only the middle row is raised, to z = 1.
const PointGrid kNet{{{0, 0, 0}, {0, 1, 0}}, {{1, 0, 1}, {1, 1, 1}}, {{2, 0, 0}, {2, 1, 0}}};

// With the default knots both parameters run from 0 to 1. Halfway along u the rows count 1/4, 1/2
// and 1/4, so the top of the arch is at z = 0.5, not at the height of the middle row.
Zel_SmartPtr<Zel_NurbsSurface> Arch(const bspline::DistinctKnots& u_knots = {{0, 1}, {3, 3}},
                                    const Zel_NurbsSurface::WeightGrid& weights = {}, const PointGrid& net = kNet) {
  return Zel_NurbsSurface::Create(2, 1, u_knots, {{0, 1}, {2, 2}}, net, weights);
}

TEST(SurfaceFactories, RefuseWhatIsNoSurface) {
  // This leans 1e-5 out of the perpendicular to kUnitZ, which the cone and the revolution refuse.
  // The plane is stricter and already refuses 1e-9.
  const Zel_Vector3D leaning{1, 0, 1e-5};
  const auto line = Zel_Line::Create({}, kUnitZ);
  EXPECT_FALSE(Zel_Plane::Create({}, kUnitZ, {1, 0, 1e-9}));
  // A radius above zero can still be too small: 5e-11 is refused here, and so is the same distance
  // for an offset below.
  EXPECT_FALSE(Zel_CylindricalSurface::Create({}, kUnitZ, kUnitX, 5e-11));
  EXPECT_FALSE(Zel_ConicalSurface::Create({}, kUnitZ, leaning, 1, 0.1));
  EXPECT_FALSE(Zel_SphericalSurface::Create({}, kUnitZ, kUnitX, 0));
  EXPECT_FALSE(Zel_ToroidalSurface::Create({}, kUnitZ, kUnitX, 0, 1));
  EXPECT_FALSE(Zel_RevolutionSurface::Create(line, {}, kUnitZ, leaning));
  EXPECT_FALSE(Zel_RuledSurface::Create(line, nullptr));
  EXPECT_FALSE(Zel_OffsetSurface::Create(Arch(), 5e-11));
  // A missing basis throws, whereas a missing rail of a ruled surface just gives a null pointer,
  // so callers must expect both.
  EXPECT_THROW(Zel_OffsetSurface::Create(nullptr, 1), Zel_Exception);

  // Three points of degree 2 need six knots, and the multiplicities 3 + 2 give five. The next two
  // cases have a row too short, first in the weights and then in the net.
  EXPECT_FALSE(Arch({{0, 1}, {3, 2}}));
  EXPECT_FALSE(Arch({{0, 1}, {3, 3}}, {{1, 1}, {2}, {1, 1}}));
  EXPECT_FALSE(Arch({{0, 1}, {3, 3}}, {}, {kNet[0], kNet[1], {Zel_Point3D{}}}));
  // Equal weights cancel out, so the surface is made but does not count as rational.
  EXPECT_FALSE(Arch({{0, 1}, {3, 3}}, {{2, 2}})->IsRational());
}

TEST(Plane, NormalizingKeepsTheRegion) {
  // The v direction is the normal crossed with the u direction, (0, 6, 0), so one step covers 2
  // units in u and 6 in v. Normalizing turns parameters into lengths, and the far corner stays at
  // (2, 6, 0).
  const auto plane = Zel_Plane::Create({}, {0, 0, 3}, {2, 0, 0});
  plane->SetDomain({{0, 1}, {0, 1}});
  plane->Normalize();
  EXPECT_EQ(plane->GetDomain(), (ParameterBox{{0, 2}, {0, 6}}));
  EXPECT_THAT(plane->EvalPoint(2, 6).value, IsAt(2, 6, 0));
}

TEST(RevolutionSurface, ConeOpensByItsSemiAngleFromTheAxis) {
  const auto cone = Zel_ConicalSurface::Create({}, kUnitZ, kUnitX, 1, kPi / 6);
  // Here v runs along the slope. Two units at 30 degrees widen the radius from 1 to 1 + 2 sin 30°
  // = 2 and climb 2 cos 30° = √3.
  EXPECT_THAT(cone->EvalPoint(kPi / 2, 2).value, IsAt(0, 2, std::sqrt(3)));
}

TEST(RevolutionSurface, TurnsTowardsItsYDirection) {
  const auto profile = Zel_Line::Create({1, 0, 0}, Zel_Point3D{1, 0, 2});
  // The last argument sets the sense of rotation: with -kUnitY a quarter turn leads from (1, 0) to
  // (0, -1).
  const auto surface = Zel_RevolutionSurface::Create(profile, {}, kUnitZ, kUnitX, -kUnitY);
  EXPECT_THAT(surface->EvalPoint(kPi / 2, 0.5).value, IsAt(0, -1, 1));
}

TEST(RevolutionSurface, FormGoesByRadiusAndBox) {
  const auto cylinder = Zel_CylindricalSurface::Create({}, kUnitZ, kUnitX, 50);
  // A start that misses 0 by 1e-11 is taken as 0, so the cylinder stays closed all round.
  cylinder->SetDomain({{1e-11, kTwoPi}, {2, 5}});
  EXPECT_EQ(cylinder->GetDomain().u, kFullTurn);
  // A box passed in decides the size of the form, here for a quarter turn. It must not become the
  // stored form: the call without a box next gets 27 points, and gets the same object when
  // repeated.
  EXPECT_EQ(cylinder->GetNurbsSurface(ParameterBox{{0, kPi / 2}, {2, 5}})->GetNumUPoints(), 9);

  const auto form = cylinder->GetNurbsSurface();
  EXPECT_EQ(form->GetNumUPoints(), 27);
  EXPECT_EQ(form->GetVDegree(), 1);
  EXPECT_EQ(cylinder->GetNurbsSurface(), form);
}

TEST(NurbsSurface, UnclampedIsEvaluatedButHasNoNormal) {
  const auto surface = Arch({{0, 1, 2, 3, 4, 5}, {1, 1, 1, 1, 1, 1}});
  // With single knots at 0 to 5 the rows count 1/8, 3/4 and 1/8 at u = 2.5, hence z = 0.75.
  EXPECT_THAT(surface->EvalPoint(2.5, 0.5).value, IsAt(1, 0.5, 0.75));
  EXPECT_EQ(surface->EvalPoint(5.1, 0.5).status, GeometryStatus::kOutsideDomain);
  EXPECT_EQ(surface->GetNormal(2.5, 0.5).status, GeometryStatus::kNoNurbsForm);
}

TEST(NurbsSurface, FormFollowsTheKnotsAndThePoints) {
  const auto surface = Arch();
  // The form is built first, so that the later calls would return an outdated one if changes did
  // not reach it.
  surface->GetNurbsSurface();
  surface->Reparameterize({{2, 4}, {0, 1}});
  EXPECT_THAT(surface->GetNurbsSurface()->EvalPoint(3, 0).value, IsAt(1, 0, 0.5));
  // `GetPoint` hands out a reference through which the net can be changed. Raising the point to 3
  // lifts the middle of this edge to 3 / 2 = 1.5, and the next form must show it.
  surface->GetPoint(1, 0).z = 3;
  EXPECT_THAT(surface->GetNurbsSurface()->EvalPoint(3, 0).value, IsAt(1, 0, 1.5));
  EXPECT_THROW(surface->GetPoint(0, 2), Zel_Exception);
}

TEST(NurbsSurface, IsCutToABoxByTheKit) {
  const auto surface = Arch();
  ParameterBox box{{-1, 2}, {0, 1}};
  // A box that covers the whole surface cuts nothing, so the same object comes back. A surface
  // that is not NURBS gives null even for such a box.
  EXPECT_EQ(RestrictNurbsSurfaceToBox(surface, box), surface);
  EXPECT_FALSE(RestrictNurbsSurfaceToBox(Zel_Plane::Create({}, kUnitZ, kUnitX), box));

  // The box has no width in u and reaches past the surface in v. The part is widened by 0.1 to
  // either side in u and ends at 1 in v, while parameters keep their meaning: (0.5, 0.5) is still
  // the top of the arch.
  box = {{0.5, 0.5}, {0.25, 2}};
  const auto part = RestrictNurbsSurfaceToBox(surface, box);
  EXPECT_EQ(part->GetNaturalDomain(), (ParameterBox{{0.4, 0.6}, {0.25, 1}}));
  EXPECT_THAT(part->EvalPoint(0.5, 0.5).value, IsAt(1, 0.5, 0.5));
}

TEST(OffsetSurface, LiesAlongTheUnitNormal) {
  // The normal of the cylinder points outwards, so the distance -1 shrinks the radius from 3 to 2.
  const auto offset = Zel_OffsetSurface::Create(Zel_CylindricalSurface::Create({}, kUnitZ, kUnitX, 3), -1);
  EXPECT_THAT(offset->EvalPoint(kPi / 2, 7).value, IsAt(0, 2, 7));
}

Zel_SmartPtr<Zel_Curve> CurveOf(Ref<st_record> record) { return CreateCurveFromRecord(*st_new_curve_select(record)); }
Zel_SmartPtr<Zel_Surface> SurfaceOf(Ref<st_record> record) {
  return CreateSurfaceFromRecord(*st_new_surface_select(record));
}

TEST(FromRecords, CurvesTakeTheirAttributes) {
  const Ref<st_line> line = MakeLine({}, {1, 2, 3});
  line->header.layer = 12;
  const auto polyline = CurveOf(line);
  EXPECT_EQ(polyline->GetType(), ZEL_TYPE_POLYLINE);
  EXPECT_EQ(polyline->GetInfo()->GetLayer(), 12);
  // An attribute that the record does not set leaves no entry behind, rather than an entry with a
  // default.
  EXPECT_EQ(polyline->GetInfo()->entries().count(L"Zel_CurveLineType"), 0U);
  EXPECT_FALSE(CurveOf(st_new_polyline({Zel_Point3D{}})));

  // No knots are given; three points of degree 2 are enough. At 0.5 the middle point counts half,
  // which gives y = 1.
  const Ref<st_b_spline_curve> bezier = st_new_b_spline_curve(ZEL_TYPE_BEZIER_CURVE);
  bezier->degree = 2;
  bezier->control_points_list = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
  const Ref<st_curve_select> select = st_new_curve_select(bezier);
  // The line type is set on the select around the curve, while the layer above came from the
  // header of the curve record. Attributes from both levels must arrive.
  select->header.line_type = 3;
  const auto spline = CreateCurveFromRecord(*select);
  EXPECT_THAT(spline->EvalPoint(0.5).value, IsAt(1, 1, 0));
  EXPECT_EQ(spline->GetInfo()->GetCurveLineType(), 3);
}

TEST(FromRecords, TrimsByParametersPointsOrOneOfEach) {
  const struct {
    st_trim start, end;
    ParameterRange expected;
  } cases[] = {
      {{}, {}, kFullTurn},
      {st_trim::AtParameter(5), st_trim::AtParameter(1), {5, 1 + kTwoPi}},
      {st_trim::AtPoint({0, 2, 0}), st_trim::AtPoint({2, 0, 0}), {kPi / 2, kTwoPi}},
      {st_trim::AtParameter(1), st_trim::AtPoint({-2, 0, 0}), {1, kPi}},
  };
  for (const auto& each : cases) {
    const auto arc =
        CurveOf(st_new_trimmed_curve(st_new_curve_select(st_new_circle_xy(0, 0, 2)), each.start, each.end));
    EXPECT_NEAR(arc->GetStartParameter(), each.expected.start, 1e-12);
    EXPECT_NEAR(arc->GetEndParameter(), each.expected.end, 1e-12);
  }
}

TEST(FromRecords, Surfaces) {
  const auto segment = [](const Zel_Point3D& start) { return st_new_curve_select(MakeLine(start, start + kUnitZ)); };
  const auto cone = st_new_conical_surface();
  cone->radius = 2;
  const auto torus = MakeRecord<st_toroidal_surface>();
  torus->major_radius = 5;
  torus->minor_radius = 1;
  const auto revolution = st_new_surface_of_revolution();
  revolution->swept_curve = segment({0, 3, 0});
  const auto extrusion = MakeRecord<st_surface_of_linear_extrusion>();
  extrusion->swept_curve = segment({});
  // The length 10 of the axis does not stretch the parameter: v = 2 below moves the segment by 2
  // along y, not by 20.
  extrusion->extrusion_axis = {kUnitY, 10};
  const auto ruled = st_new_ruled_surface();
  ruled->rails = {segment({}), segment({4, 0, 0})};
  const auto trimmed = st_new_rectangular_trimmed_surface();
  trimmed->basis_surface = st_new_surface_select(st_new_plane());

  EXPECT_THAT(SurfaceOf(cone)->EvalPoint(0, 1).value, IsAt(2, 0, 1));
  EXPECT_THAT(SurfaceOf(torus)->EvalPoint(0, kPi / 2).value, IsAt(5, 0, 1));
  // The turn starts from the profile itself, not from the x axis: a quarter turn takes (0, 3, 1)
  // to (-3, 0, 1).
  EXPECT_THAT(SurfaceOf(revolution)->EvalPoint(kPi / 2, 1).value, IsAt(-3, 0, 1));
  EXPECT_THAT(SurfaceOf(extrusion)->EvalPoint(1, 2).value, IsAt(0, 2, 1));
  EXPECT_EQ(SurfaceOf(ruled)->GetType(), Zel_NurbsSurface::kClassId);
  EXPECT_EQ(SurfaceOf(trimmed)->GetDomain(), (ParameterBox{{0, 1}, {0, 1}}));
  // A patch gives null, whereas a revolution without its swept curve throws.
  EXPECT_FALSE(SurfaceOf(st_new_surface_patch()));
  EXPECT_THROW(SurfaceOf(st_new_surface_of_revolution()), Zel_Exception);
}

}  // namespace
}  // namespace ostrel::test
