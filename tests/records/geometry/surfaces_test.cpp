// Surfaces converted to B-spline form stay on their source; faces keep their boundaries on their surface.
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/conversion/parametric.h"
#include "records/geometry/faces/boundaries.h"
#include "records/geometry/faces/planar.h"
#include "records/geometry/faces/transposition.h"
#include "records/geometry/surfaces/elementary.h"
#include "records/geometry/surfaces/surface_to_bspline.h"
#include "shapes.h"

namespace ostrel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using P = Zel_Point3D;
using Surface = Ref<st_b_spline_surface>;

// Converts surfaces to B-spline form and compares the results, point by point, with formulas,
// source curves or the surface they came from, then checks how a face's boundaries follow its
// surface. SurfaceAt evaluates a B-spline record from its flattened knots and weighted control
// points. SurfaceDeviation runs it over a grid and returns the worst distance, so a bound on that
// number covers position and parameterization together. The face cases build boundaries from
// curves in space, in parameters or in both, and read them back through the boundary getters.
// Several cases change a record that others share, so the order of their statements matters.
P SurfaceAt(const st_b_spline_surface& s, double u, double v) {
  const auto u_knots = bspline::FlattenKnots(s.u_knots, s.u_multiplicities, s.u_count() + s.u_degree + 1).value();
  const auto v_knots = bspline::FlattenKnots(s.v_knots, s.v_multiplicities, s.v_count() + s.v_degree + 1).value();
  return bspline::SurfacePoint({u_knots, s.u_degree}, {v_knots, s.v_degree}, u, v, [&](int i, int j) {
    return bspline::Weighted(s.control_points_list[i][j], s.weights_data[i][j]);
  });
}

// The largest distance between a surface and expected(u, v), over the surface's own range.
double SurfaceDeviation(const Surface& surface, const std::function<P(double, double)>& expected) {
  // The expected function receives the surface's own parameters, so a conversion that kept the
  // shape but shifted or rescaled u or v would still show a large deviation.
  const ParameterBox box = st_surface_parameter_range(surface).value();
  double largest = 0;
  // The 14 samples in each direction include both ends, since i / 13.0 runs from 0 to exactly 1.
  for (int i = 0; i <= 13; ++i) {
    for (int j = 0; j <= 13; ++j) {
      const double u = std::lerp(box.u.start, box.u.end, i / 13.0);
      const double v = std::lerp(box.v.start, box.v.end, j / 13.0);
      largest = std::max(largest, Distance(SurfaceAt(*surface, u, v), expected(u, v)));
    }
  }
  return largest;
}

// Takes cylindrical coordinates in the tilted frame: radius and angle fix a point of the plane,
// and height moves it along the axis.
P AboutTilted(double radius, double angle, double height) {
  return OnTilted(radius * std::cos(angle), radius * std::sin(angle)) + height * kTilted.axis;
}

Ref<st_rectangular_trimmed_surface> TrimmedTo(Ref<st_record> basis, const ParameterBox& box) {
  auto trimmed = st_new_rectangular_trimmed_surface();
  trimmed->basis_surface = st_new_surface_select(basis);
  st_reparameterize_surface(*trimmed, box, box);
  return trimmed;
}

// The points (i, j, i j), of degree 2 by 3.
Surface Saddle(TypeCode type) {
  auto surface = MakeRecord<st_b_spline_surface>(type);
  surface->u_degree = 2;
  surface->v_degree = 3;
  // A Bezier surface has one more control point than its degree in each direction, hence 3 by 4.
  // The other kinds get 5 by 7, which leaves 5 - 2 = 3 spans in u and 7 - 3 = 4 in v.
  const int rows = type == ZEL_TYPE_BEZIER_SURFACE ? 3 : 5;
  const int columns = type == ZEL_TYPE_BEZIER_SURFACE ? 4 : 7;
  surface->control_points_list.resize(rows);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) surface->control_points_list[i].emplace_back(i, j, i * j);
  }
  // The weights vary along v alone and repeat in each row. They therefore cancel out of x, and z
  // stays the product of x and y on the rational surface too.
  if (type == ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE) surface->weights_data.assign(rows, {1, 2, 1, 1, 3, 1, 1});
  return surface;
}

TEST(SurfaceConversion, LesserKindsGetTheirKnots) {
  for (const TypeCode type : {ZEL_TYPE_UNIFORM_SURFACE, ZEL_TYPE_QUASI_UNIFORM_SURFACE, ZEL_TYPE_BEZIER_SURFACE,
                              ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE}) {
    const auto select = st_new_surface_select(Saddle(type));
    // The layer is set on the select, not on the surface it holds, so the converted record has to
    // take it from the wrapper.
    select->header.layer = 4;
    const Surface surface = st_surface_to_bspline(select);
    EXPECT_EQ(surface->header.layer, 4);
    EXPECT_EQ(st_surface_parameter_range(surface), st_surface_parameter_range(select));
    // With points (i, j, i j), z = x y holds at any parameter whatever the knots are, so one check
    // serves the four kinds without a table of expected points.
    const P point = SurfaceAt(*surface, 0.3, 0.8);
    EXPECT_NEAR(point.z, point.x * point.y, 1e-12);
  }
}

TEST(SurfaceConversion, ElementarySurfacesKeepTheirAngles) {
  const auto cylinder = Tilted<st_cylindrical_surface>();
  cylinder->radius = 2;
  const Surface tube = st_surface_to_bspline_in_box(TrimmedTo(cylinder, {{-1, 10}, {1, 5}}), std::nullopt);
  // The trimming box gives the cylinder's height first and its angle second. The B-spline has them
  // the other way round: u is the angle from 1 to 5 and v the height from -1 to 10.
  EXPECT_EQ(st_surface_parameter_range(tube), (ParameterBox{{1, 5}, {-1, 10}}));
  // The bound is loose because a spline can follow a circle by its angle only approximately. An
  // exact rational arc would have the right shape but a different parameter between its ends.
  EXPECT_LT(SurfaceDeviation(tube, [](double u, double v) { return AboutTilted(2, u, v); }), 2e-4);

  const auto cone = st_new_conical_surface();
  cone->radius = 1;
  cone->semi_angle = std::atan(0.5);
  // The tangent of the half angle is 0.5, so the radius grows by half the height: at u = 2 it is 1
  // + 2 / 2 = 2. Unlike the converted cylinder, the cone keeps height in u and angle in v.
  const auto on_cone = [](double u, double v) { return P((1 + u / 2) * std::cos(v), (1 + u / 2) * std::sin(v), u); };
  EXPECT_LT(SurfaceDeviation(st_surface_to_bspline_in_box(cone, std::nullopt), on_cone), 2e-4);

  const auto sphere = Tilted<st_spherical_surface>();
  sphere->radius = 2;
  // Height is -2 sin(u), so a growing u moves against the axis. The range 0 to pi starts on the
  // equator, passes the pole at pi / 2 and comes up on the far side, where cos(u) is negative.
  const auto on_sphere = [](double u, double v) { return AboutTilted(2 * std::cos(u), v, -2 * std::sin(u)); };
  EXPECT_LT(SurfaceDeviation(st_surface_to_bspline_in_box(sphere, ParameterBox{{0, kPi}}), on_sphere), 5e-4);

  const auto torus = Tilted<st_toroidal_surface>();
  torus->major_radius = 20;
  torus->minor_radius = 1;
  const auto on_torus = [](double u, double v) { return AboutTilted(20 + std::cos(u), v, -std::sin(u)); };
  EXPECT_LT(SurfaceDeviation(st_surface_to_bspline_in_box(torus, std::nullopt), on_torus), 5e-4);

  // The expectation holds only if both results are null: a cylinder or sphere without a box is
  // refused, while the cone and torus above convert without one.
  EXPECT_FALSE(st_surface_to_bspline_in_box(cylinder, std::nullopt) ||
               st_surface_to_bspline_in_box(sphere, std::nullopt));
  EXPECT_EQ(st_surface_to_bspline_status(cylinder).status, ConversionStatus::Failed);
}

TEST(SurfaceConversion, SweptSurfaces) {
  const auto wave_at = [](double u) { return *st_evaluate_curve(Wave(), u); };
  const auto extrusion = MakeRecord<st_surface_of_linear_extrusion>();
  const auto revolution = st_new_surface_of_revolution();
  // Both surfaces hold the same select, so replacing its entity through one of them, as is done
  // further down, changes the swept curve of the other as well.
  extrusion->swept_curve = revolution->swept_curve = st_new_curve_select(Wave());
  extrusion->extrusion_axis = {kUnitZ, 3};
  // Here v is a length along the axis, so the magnitude 3 does not enter the expected point.
  EXPECT_LT(
      SurfaceDeviation(st_surface_to_bspline(extrusion), [&](double u, double v) { return wave_at(u) + v * kUnitZ; }),
      1e-12);
  const Surface part = st_surface_to_bspline_in_box(extrusion, ParameterBox{{1, 1.5}});
  EXPECT_THAT(part->u_knots, ElementsAre(1, 1.5));
  // The boxed conversion measures v as a fraction of the extrusion: v = 0.5 lies 1.5 along the
  // axis, where the conversion above would give 0.5.
  EXPECT_LT(SurfaceDeviation(part, [&](double u, double v) { return wave_at(u) + 3 * v * kUnitZ; }), 1e-5);

  // The axis has length 2 on purpose. The expected point below is a plain rotation, so the length
  // must not affect the result.
  revolution->axis_position = {{}, {0, 0, 2}};
  const Surface exact = st_surface_to_bspline(TrimmedTo(revolution, {{}, {0, kPi}}));
  // Multiplicities 3, 2, 3 belong to degree 2 with one inner knot: the half turn is made of two
  // quarter arcs.
  EXPECT_THAT(exact->v_multiplicities, ElementsAre(3, 2, 3));
  // The angle pi / 4 is the middle of the first quarter arc, where by symmetry a rational arc's
  // parameter agrees with its angle. The expected point is therefore an exact turn by 45 degrees;
  // at most other parameters the two would differ.
  const P from = wave_at(2.2);
  EXPECT_THAT(SurfaceAt(*exact, 2.2, kPi / 4),
              IsWithin(1e-12, P((from.x - from.y) / std::sqrt(2), (from.x + from.y) / std::sqrt(2), from.z)));
  const auto polynomial = Wave(ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS);
  revolution->swept_curve->entity = polynomial;
  // An angle range of no width, from 1 to 1, gives back the swept curve itself, not the curve
  // turned by 1 radian. The expected function ignores v for that reason.
  const Surface unswept = st_surface_to_bspline_in_box(TrimmedTo(revolution, {{}, {1, 1}}), std::nullopt);
  EXPECT_LT(SurfaceDeviation(unswept, [&](double u, double) { return *st_evaluate_curve(polynomial, u); }), 1e-10);

  // The shared select now holds a composite curve for both surfaces, and neither conversion
  // accepts that as a swept curve.
  extrusion->swept_curve->entity = Composite({Wave(), Wave()});
  for (const Ref<st_record>& surface : {Ref<st_record>(extrusion), Ref<st_record>(revolution)}) {
    EXPECT_FALSE(st_surface_to_bspline(surface) || st_surface_to_bspline_in_box(surface, std::nullopt));
  }
}

TEST(SurfaceConversion, RuledSurfaceKeepsBothRails) {
  const auto ruled = st_new_ruled_surface();
  ruled->rails = {st_new_curve_select(Wave(ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS)), st_new_curve_select(Wave())};
  // At v = 1 the surface lies on the second rail. The point has u = 0.3 on the surface but 1.2 on
  // the rail, so the ruled surface does not take over the rail's parameter.
  EXPECT_THAT(SurfaceAt(*st_surface_to_bspline(ruled), 0.3, 1), IsWithin(1e-12, *st_evaluate_curve(Wave(), 1.2)));
  auto& second = *HeldAs<st_b_spline_curve>(ruled->rails[1]);
  // Raising a knot's multiplicity calls for another control point and another weight. Adding them
  // keeps the curve consistent in itself, so the refusal comes from the rails no longer matching.
  second.knot_multiplicities[2] = 2;
  second.control_points_list.emplace_back();
  second.weights_data.push_back(1);
  EXPECT_FALSE(st_surface_to_bspline(ruled));
}

TEST(SurfaceConversion, ReplicaMovesACopyOfItsParent) {
  const Surface parent = st_surface_to_bspline(Saddle(ZEL_TYPE_BEZIER_SURFACE));
  const auto replica = MakeRecord<st_surface_replica>();
  replica->parent_surface = st_new_surface_select(parent);
  replica->transformation.local_origin = {0, 0, 5};
  EXPECT_EQ(SurfaceAt(*st_surface_to_bspline(replica), 0, 0), P(0, 0, 5));
  EXPECT_EQ(SurfaceAt(*st_surface_to_bspline_in_box(replica, std::nullopt), 0, 0), P(0, 0, 5));
  // The parent still starts at the origin after two conversions, so the shift by 5 went into
  // copies.
  EXPECT_EQ(SurfaceAt(*parent, 0, 0), P(0, 0, 0));
}

TEST(SurfaceConversion, ParametricPatchesJoin) {
  // (u, v, u^2 v) in two patches along u.
  const auto patch = [](double u, double u_end) {
    // Coefficients are powers of the distance from the patch's start, the outer index for u and
    // the inner for v. In the patch from 1 to 4, u = 3 gives z = (1 + 2 * 2 + 2 * 2) v = 9 v,
    // which is u^2 v.
    return st_parametric_surface_patch{
        {{{u, 0, 0}, {0, 1, u * u}}, {{1, 0, 0}, {0, 0, 2 * u}}, {{}, {0, 0, 1}}}, u, u_end, 0, 2};
  };
  const auto surface = st_new_parametric_surface();
  surface->patches = {{patch(0, 1)}, {patch(1, 4)}};
  EXPECT_LT(SurfaceDeviation(st_surface_to_bspline(surface), [](double u, double v) { return P(u, v, u * u * v); }),
            1e-12);
  st_parametric_surface_fill_knots(*surface);
  EXPECT_THAT(surface->u_knots, ElementsAre(0, 1, 4));
  // Degree 2 needs multiplicity 3 at the ends, and the joint at 1 gets 2, which lets neighbouring
  // patches meet there without sharing a tangent.
  EXPECT_THAT(surface->u_multiplicities, ElementsAre(3, 2, 3));

  surface->patches.pop_back();
  surface->header.second_id = st_parametric_surface::kTransposedPatches;
  // With the identifier set, the end of u yields (0, 2, 0), the patch's corner at u = 0 and v = 2,
  // so the patch's two directions have changed places.
  EXPECT_EQ(SurfaceAt(*st_surface_to_bspline(surface), 1, 0), P(0, 2, 0));
}

TEST(SurfaceConversion, OnlyDenseStraightSurfacesAreSimplified) {
  const auto rows_after = [](int knot_count, double kink) {
    PointGrid net;
    // The kink lifts one point of row 500 off an otherwise flat and evenly spaced strip.
    for (int i = 0; i < knot_count; ++i) net.push_back({P(i, 0, i == 500 ? kink : 0), P(i, 1, 0)});
    const Surface dense = MakeBsplineSurface({1, IntegerKnots(1, knot_count - 1, 1)}, {1, IntegerKnots(1, 1, 1)}, net);
    return st_surface_to_bspline_in_box(dense, std::nullopt)->u_count();
  };
  // The three cases bracket both limits: 1001 rows shrink to the two end rows while 1000 stay, and
  // a kink of 0.1 is given up while one of 1 keeps the whole net.
  EXPECT_EQ(rows_after(1001, 0.1), 2u);
  EXPECT_EQ(rows_after(1000, 0.1), 1000u);
  EXPECT_EQ(rows_after(1001, 1), 1001u);
}

TEST(PlaneFrame, PerpendicularsAndPlacements) {
  EXPECT_EQ(st_perpendicular_direction({0, 0, 1}), P(1, 0, 0));
  // The smallest component becomes zero and the other two trade places with one sign turned: (1,
  // 2, 3) gives (0, 3, -2), whose product with it is 6 - 6 = 0. The result is not scaled to unit
  // length.
  EXPECT_EQ(st_perpendicular_direction({1, 2, 3}), P(0, 3, -2));
  EXPECT_EQ(st_perpendicular_direction({3, 2, 1}), P(-2, 3, 0));
  const auto placement = st_new_axis2_placement_3d();
  placement->placement = kTilted;
  // A form flag of 1 reverses the second axis of the resulting transformation.
  placement->header.form_flag = 1;
  EXPECT_EQ(st_placement_to_transformation(*placement).axis2, -kTiltedY);
  const auto box =
      st_curve_box_in_frame(Composite({TiltedCircle(), MakeLine(OnTilted(0, 0), OnTilted(5, 1))}), *Tilted<st_plane>());
  // The box is in the plane's own coordinates. The line's end sets the upper x of 5, and the
  // circle sets the other limits.
  EXPECT_EQ(box->lower, P(-2, -2, 0));
  EXPECT_EQ(box->upper, P(5, 2, 0));
  const auto flat = st_new_polyline({P(0, 0, 0), P(1, 1, 5)});
  // A curve marked as two-dimensional has its z left out, so the 5 does not reach the box.
  flat->dimension = 2;
  EXPECT_EQ(st_curve_box_in_frame(flat, *st_new_plane())->upper, P(1, 1, 0));
}

TEST(Face, DomainBoundaryFollowsATransposition) {
  const auto face = st_new_curve_bounded_surface();
  // Without a basis surface there is no domain to follow: the call reports failure and the face
  // keeps an empty box.
  EXPECT_FALSE(st_bound_surface_by_domain(*face));
  EXPECT_EQ(st_uv_box_of_boundaries(*face), kEmptyUvBox);
  face->basis_surface = st_new_surface_select(Saddle(ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE));
  ASSERT_TRUE(st_bound_surface_by_domain(*face));
  EXPECT_EQ(st_uv_box_of_boundaries(*face), (ParameterBox{{0, 3}, {0, 4}}));

  const Surface before = st_surface_to_bspline(face->basis_surface);
  before->header.colour = 6;
  before->u_periodic = Logical::True;
  // The boundary was built over the full range, 0 to 3 by 0 to 4, and is not rebuilt when the
  // trimmed surface takes the place of the old one.
  face->basis_surface = st_new_surface_select(TrimmedTo(before, {{0, 2}, {1, 3}}));
  st_exchange_face_uv(*face);
  const Surface after = st_surface_to_bspline(face->basis_surface);
  // The comparison reads before once the exchange is done, so it also requires that this record
  // kept its own directions.
  EXPECT_LT(SurfaceDeviation(after, [&](double u, double v) { return SurfaceAt(*before, v, u); }), 1e-12);
  EXPECT_EQ(after->header.colour, 6);
  EXPECT_EQ(after->v_periodic, Logical::True);
  EXPECT_EQ(st_surface_parameter_range(face->basis_surface), (ParameterBox{{1, 3}, {0, 2}}));
  // The corner (3, 0) of the untrimmed domain has become (0, 3), so the boundary curves are
  // transposed along with the surface.
  EXPECT_THAT(st_curve_end_point(st_get_outer_boundary(*face)->segments[0]), IsAt({0, 3, 0}));
}

TEST(Face, BoundariesAreFoundInEitherSpace) {
  // Builds an edge with a curve in space, one in parameters, or both. A null first argument leaves
  // the space curve out, and a plane as the second puts a record that is no curve where a pcurve's
  // curve belongs.
  const auto edge = [](Ref<st_record> in_space, Ref<st_record> in_parameters) {
    auto pcurve = MakeRecord<st_pcurve>();
    pcurve->reference_to_curve.items = {in_parameters};
    auto curve = st_new_surface_curve();
    if (in_space) curve->curve_3d = st_new_curve_select(in_space);
    curve->associated_geometry = {st_new_surface_select(), pcurve};
    return curve;
  };
  const auto wave = Wave();
  const auto pair = Composite({wave, wave});
  const auto face = st_new_curve_bounded_surface();
  face->boundaries = {
      MakeBoundary(Composite({edge(pair, st_new_curve_select(pair))})->segments, false),
      MakeBoundary(Composite({edge(wave, wave), edge(nullptr, TiltedCircle())})->segments, true),
      MakeBoundary(Composite({Composite({edge(wave, st_new_plane()), edge(wave, wave)})})->segments, false),
      MakeBoundary(Composite({edge(wave, st_new_plane())})->segments, false)};
  // Reverses a segment whose parent is itself a composite, so the reversal has to reach the edges
  // nested inside it.
  face->boundaries[2]->segments[0]->same_sense = false;
  EXPECT_EQ(st_count_inner_boundaries(*face), 3);
  // The outer boundary's second edge has no curve in space, so it is passed over and one segment
  // remains.
  EXPECT_THAT(st_get_outer_boundary_3d(*face)->segments, SizeIs(1));
  EXPECT_EQ(st_get_outer_boundary(*face)->segments.at(0)->parent_curve->entity, wave);
  // A boundary made of a single composite comes back as that same record, not wrapped in another
  // one.
  EXPECT_EQ(st_get_inner_boundary(*face, 0), pair);
  EXPECT_EQ(st_get_inner_boundary_3d(*face, 0), pair);
  // Inner boundaries are counted without the outer one, so index 1 is the third entry. Its nested
  // composite is flattened into two segments that carry the reversed sense.
  EXPECT_FALSE(st_get_inner_boundary_3d(*face, 1)->segments.at(1)->same_sense);
  // Inner boundary 2 has a plane where its parameter curve should be, and index 3 lies past the
  // last of three inner boundaries. Both give null.
  EXPECT_FALSE(st_get_inner_boundary(*face, 2) || st_get_inner_boundary_3d(*face, 3));
}

TEST(Face, PlanarFaceGetsPcurvesThatLieOnItsEdges) {
  // The second corner appears twice, which gives the polygon a side of no length. The result must
  // drop it, leaving the triangle's three sides.
  const std::vector<P> corners = {OnTilted(-4, -3), OnTilted(6, -3), OnTilted(6, -3), OnTilted(0, 8)};
  const Surface patch = st_plane_to_bspline_patch(*Tilted<st_plane>(), {-9, 9});
  const auto face = st_new_curve_bounded_surface();
  face->boundaries = {MakeBoundary(Composite({TiltedCircle(1)})->segments, false),
                      MakeBoundary(Composite({Polygon(corners)})->segments, true)};
  // The twist is applied to a copy because the untouched patch is needed again below.
  face->basis_surface = st_new_surface_select(CopyRecord(patch));
  HeldAs<st_b_spline_surface>(face->basis_surface)->control_points_list[1][1].z += 1;
  EXPECT_FALSE(st_planar_face_to_pcurve_face(*face)) << "twisted";

  face->basis_surface->entity = patch;
  const auto result = st_planar_face_to_pcurve_face(*face);
  ASSERT_TRUE(result);
  const auto on_surface = [&](const P& uv) {
    return SurfaceAt(*HeldAs<st_b_spline_surface>(result->basis_surface), uv.x, uv.y);
  };
  const auto outer = st_get_outer_boundary(*result);
  ASSERT_THAT(outer->segments, SizeIs(3));
  EXPECT_EQ(on_surface(*st_curve_end_point(outer->segments[1])), corners[3]);
  // Measures how far a parameter point, once mapped through the surface, lies from the circle of
  // radius 1 about the frame's origin.
  const auto off_circle = [&](double, const P& uv) { return Distance(on_surface(uv), kTilted.location) - 1; };
  EXPECT_LT(LargestError(st_get_inner_boundary(*result, 0)->segments.at(0)->parent_curve, off_circle), 1e-4);
  const ParameterBox used = st_uv_box_of_boundaries(*result);
  const ParameterBox domain = *st_surface_parameter_range(result->basis_surface);
  // One interval serves both directions: it starts at the lower of the two lower limits and ends
  // at the higher of the two upper ones.
  EXPECT_NEAR(domain.u.start, std::min(used.u.start, used.v.start), 1e-9);
  EXPECT_NEAR(domain.v.end, std::max(used.u.end, used.v.end), 1e-9);
  // A face that already has its pcurves is returned as the same record, so converting again is
  // harmless.
  EXPECT_EQ(st_planar_face_to_pcurve_face(*result), result);
}

}  // namespace
}  // namespace ostrel::test
