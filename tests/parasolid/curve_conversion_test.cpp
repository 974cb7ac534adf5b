/*
 * Checks how kernel edges and curves become two record forms, a B-spline and an exact curve. A
 * test builds a wire in memory, receives it through the kernel as an edge and converts that edge,
 * while the configuration decides which forms come back and whether they are cut to the edge.
 * Kernel lengths are in metres and record lengths in millimetres, so the expected numbers are 1000
 * times the given ones, but angles and parameters stay as they are. Both forms live in the fixture
 * and are reused, so a later conversion in a test must also empty what an earlier one left.
 */
#include "parasolid/curve_conversion.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "kernel/pk/geometry.h"
#include "parasolid/converted_entities.h"
#include "parasolid/spline_conversion.h"
#include "records/geometry/curves/evaluation.h"
#include "support/kernel_scope.h"
#include "support/near_point.h"

namespace ostrel {
namespace {

using test::IsWithin;
using test::NodeType;
using testing::ElementsAre;

// The radius has no unit of its own: the tests pass metres for kernel input and millimetres for
// expected records.
Zel_Point3D OnCircle(double radius, double angle) { return {radius * std::cos(angle), radius * std::sin(angle), 0}; }

class CurveConversion : public testing::Test {
 protected:
  // Both forms and trimming are on by default. A test that assigns a whole new xmt block switches
  // these two off again unless it names them.
  CurveConversion() {
    kernel_.config->xmt.trimmed_curve = 1;
    kernel_.config->xmt.read_spline_crv = 1;
  }

  // Leaves its results in bspline_ and exact_ and hands back the edge, so that the same edge can
  // be converted again under other options. Without end points the wire takes the whole curve.
  PK_ENTITY_t Convert(int curve, std::optional<Zel_Point3D> start, std::optional<Zel_Point3D> end) {
    const PK_ENTITY_t edge = kernel_.ReceiveEdge(builder_, AddWire(builder_, curve, start, end));
    ConvertPkEdgeToCurve(edge, bspline_, exact_);
    return edge;
  }

  // Call this only when a B-spline is expected to be there, since the result of the lookup is
  // dereferenced unchecked.
  const st_b_spline_curve& Spline() const { return *bspline_.Get<st_b_spline_curve>(); }

  test::KernelScope kernel_;
  test::TransmitBuilder builder_;
  st_curve_select bspline_;
  st_curve_select exact_;
};

// The interval starts at exactly -1, which is an interval like any other.
TEST_F(CurveConversion, ALineEndsAtItsEdgeOnlyWhenCurvesAreTrimmed) {
  const PK_ENTITY_t edge = Convert(builder_.Line({0, 2, 0}, kUnitX), Zel_Point3D(-1, 2, 0), Zel_Point3D(0.5, 2, 0));
  EXPECT_EQ(exact_.Get<st_line>()->pnt, Zel_Point3D(-1000, 2000, 0));
  EXPECT_THAT(Spline().control_points_list, ElementsAre(Zel_Point3D(-1000, 2000, 0), Zel_Point3D(500, 2000, 0)));

  kernel_.config->xmt = {};
  ConvertPkEdgeToCurve(edge, bspline_, exact_);
  // Untrimmed, the record ends one unit along the direction from the line's own origin, not at the
  // edge's end of 500. The length of the edge survives only as the magnitude, (0.5 + 1) * 1000 =
  // 1500.
  EXPECT_EQ(exact_.Get<st_line>()->end_pnt, Zel_Point3D(1, 2000, 0));
  EXPECT_EQ(exact_.Get<st_line>()->dir.magnitude, 1500);
  EXPECT_FALSE(bspline_.entity);

  // This option drops the exact form and needs the spline form, so the conversion itself switches
  // read_spline_crv on in the shared configuration, where the reset above had cleared it.
  kernel_.config->transformation.any_curve_to_nurbc = 1;
  ConvertPkEdgeToCurve(edge, bspline_, exact_);
  EXPECT_FALSE(exact_.entity);
  EXPECT_EQ(Spline().degree, 1);
  EXPECT_EQ(kernel_.config->xmt.read_spline_crv, 1);
}

TEST_F(CurveConversion, AnArcIsTrimmedByParameterAndPoint) {
  // The arc runs from angle 6 over the seam to angle 1. Its end parameter is given as 2π + 1,
  // about 7.28, so that it stays above the start, and 6.4 below is a point already past the seam.
  const PK_ENTITY_t edge = Convert(builder_.Circle({}, kUnitZ, kUnitX, 0.02), OnCircle(0.02, 6), OnCircle(0.02, 1));
  const st_trimmed_curve& arc = *exact_.Get<st_trimmed_curve>();
  EXPECT_EQ(HeldAs<st_circle>(arc.basis_curve)->radius, 20);
  EXPECT_NEAR(*arc.trim_2.parameter, kTwoPi + 1, 1e-12);
  EXPECT_THAT(*arc.trim_2.point, IsWithin(1e-9, OnCircle(20, 1)));
  EXPECT_NEAR(Distance(*st_evaluate_curve(bspline_, 6.4), {}), 20, 1e-12);

  // Replacing the block also turns trimming off, which is why the exact form is now a bare circle.
  // The spline then has to do without weights, so each of them is 1.
  kernel_.config->xmt = {.curve_to_nubs = 1};
  ConvertPkEdgeToCurve(edge, bspline_, exact_);
  EXPECT_EQ(exact_.kind(), ZEL_TYPE_CIRCLE);
  EXPECT_THAT(Spline().weights_data, testing::Each(1.0));
}

TEST_F(CurveConversion, AShortArcOfAHugeConicIsNotRational) {
  const int ellipse = builder_.Add(NodeType::Ellipse,
                                   {{"normal", kUnitZ}, {"x_axis", kUnitX}, {"major_radius", 12}, {"minor_radius", 3}});
  // The arc covers only 0.005 radians beside the end of the long axis, about 3 * 0.005 = 0.015 m
  // on an ellipse 12 m in half-length.
  Convert(ellipse, kUnitX * 12, Zel_Point3D(12 * std::cos(0.005), 3 * std::sin(0.005), 0));
  EXPECT_EQ(HeldAs<st_ellipse>(exact_.Get<st_trimmed_curve>()->basis_curve)->semi_axis_2, 3000);
  EXPECT_EQ(Spline().degree, 3);
}

TEST_F(CurveConversion, HomogeneousVerticesAreDividedAndOnlyLengthsAreScaled) {
  // Vertices are passed with their weight as the last coordinate, so the dimension is 4 in space
  // and 3 in parameter space.
  const auto curve_of = [&](int dimension, std::vector<double> vertices) {
    const int curve = builder_.BCurve({2, dimension, std::move(vertices), {0, 1}, {3, 3}, true});
    return PK_EDGE_ask_curve(Convert(curve, {}, {})).value;
  };
  // The middle vertex (2, 4, 6, 2) is divided by its weight to (1, 2, 3) and then scaled to
  // millimetres. The weight itself stays 2.
  const PK_ENTITY_t in_space = curve_of(4, {0, 0, 0, 1, 2, 4, 6, 2, 3, 0, 0, 1});
  EXPECT_EQ(Spline().control_points_list[1], Zel_Point3D(1000, 2000, 3000));
  EXPECT_THAT(exact_.Get<st_b_spline_curve>()->weights_data, ElementsAre(1, 2, 1));

  // In parameter space (2, 4, 2) is divided to (1, 2) and left unscaled, because the coordinates
  // are surface parameters and not lengths.
  ConvertPkCurveToBspline(curve_of(3, {0, 0, 1, 2, 4, 2, 3, 0, 1}), bspline_, std::nullopt, PkCurveSpace::Parameter);
  EXPECT_EQ(Spline().control_points_list[1], Zel_Point3D(1, 2, 0));

  // An interval that falls is turned round; one that is not on the curve gives all of it.
  ConvertPkCurveToBspline(in_space, bspline_, PK_INTERVAL_t{0.75, 0.25});
  EXPECT_THAT(Spline().knots, ElementsAre(0.25, 0.75));
  ConvertPkCurveToBspline(in_space, bspline_, PK_INTERVAL_t{0.5, 4});
  EXPECT_THAT(Spline().knots, ElementsAre(0, 1));
}

TEST_F(CurveConversion, AProceduralCurveIsApproximatedAndItsEndsAreSnapped) {
  const int helix = builder_.Add(
      NodeType::SpCurve,
      {{"surface", builder_.Cylinder({}, kUnitZ, kUnitX, 0.01)},
       {"b_curve",
        builder_.BCurve({.dimension = 2, .vertices = {0, 0, 4, 0.02}, .knots = {0, 1}, .multiplicities = {2, 2}})}});
  const PK_ENTITY_t edge = Convert(helix, {}, {});
  for (st_curve_select* form : {&bspline_, &exact_}) {
    // The parameter curve climbs from (0, 0) to (4, 0.02), so at 0.3 the helix has turned by 1.2
    // radians and risen by 0.006 m, which is 6 mm.
    EXPECT_THAT(*st_evaluate_curve(*form, 0.3), IsWithin(1e-4, OnCircle(10, 1.2) + kUnitZ * 6));
  }
  // A start that misses the curve's own range by only 5e-6 is moved onto its end at 0 instead of
  // being refused, while 0.5 lies inside and is kept.
  ASSERT_EQ(ConvertPkProceduralCurve(PK_EDGE_ask_curve(edge).value, bspline_, PK_INTERVAL_t{-5e-6, 0.5}), 0);
  EXPECT_EQ(Spline().knots.front(), 0);
  EXPECT_EQ(Spline().knots.back(), 0.5);
}

TEST_F(CurveConversion, WhatDoesNotConvertLeavesBothFormsEmpty) {
  for (const int curve : {builder_.Line({NAN, 0, 0}, kUnitX), builder_.Circle({}, kUnitZ, kUnitX, INFINITY),
                          builder_.Add(NodeType::ForeignCurve)}) {
    Convert(curve, Zel_Point3D(), kUnitX);
    EXPECT_FALSE(exact_.entity);
    EXPECT_FALSE(bspline_.entity);
  }
  // An edge of no length must not become the whole of its line.
  Convert(builder_.Line({}, kUnitX), kUnitX, kUnitX);
  EXPECT_FALSE(bspline_.entity);
}

TEST_F(CurveConversion, TwoPointsBoundACurveOnlyWhenAsked) {
  const PK_ENTITY_t circle = PK_EDGE_ask_curve(Convert(builder_.Circle({}, kUnitZ, kUnitX, 1), {}, {})).value;
  for (const bool use_points : {true, false}) {
    ConvertPkCurveBetweenPoints(circle, bspline_, exact_, kUnitY, -kUnitX, use_points);
    // On the unit circle the two points lie at π/2 and π. When they are not to be used they are
    // ignored, and the whole turn from 0 to 2π comes back.
    EXPECT_DOUBLE_EQ(*exact_.Get<st_trimmed_curve>()->trim_1.parameter, use_points ? kPi / 2 : 0);
    EXPECT_DOUBLE_EQ(Spline().knots.back(), use_points ? kPi : kTwoPi);
  }
}

TEST_F(CurveConversion, ConvertedEntitiesAreCountedAndSomeKept) {
  // Nothing has been converted yet, so this call adds nothing to the report, and the text expected
  // below is a single list.
  WriteXmtEntityInventory();
  const PK_ENTITY_t body = kernel_.Receive(builder_, AddPlateWithHole(builder_, {}, {1, 1, 1}, {0.5, 0.5, 0.1}).node);
  const PkTags edges = PK_BODY_ask_edges(body).value;
  for (const PK_ENTITY_t edge : edges) ConvertPkEdgeToCurve(edge, bspline_, exact_);
  WriteXmtEntityInventory();
  // The plate has 12 straight edges and the hole adds 2 circles. Names are set flush right in 30
  // columns: 22 + 8 for one, 24 + 6 for the other.
  EXPECT_EQ(kernel_.reports.ReadReport(), "LIST OF PARASOLID ENTITIES \n   12 entitie(s) " + std::string(22, ' ') +
                                              "STRAIGHT \n    2 entitie(s) " + std::string(24, ' ') + "CIRCLE \n" +
                                              std::string(60, '-') + "\n");

  const Ref<st_line> kept = st_new_line();
  RegisterKernelEntity(edges[0], st_new_line());
  RegisterKernelEntity(edges[1], st_new_line());
  // Registering an entity a second time replaces its record but takes no new index, so edges[1]
  // keeps index 1.
  RegisterKernelEntity(edges[0], kept);
  EXPECT_TRUE(FindConvertedRecord(edges[0]) == kept);
  EXPECT_EQ(FindConvertedIndex(edges[1]), 1U);
  EXPECT_EQ(FindConvertedIndex(edges[2]), std::nullopt);
  // A registered record does not count as converted while read_topo is off, although the lookup
  // above already finds it.
  EXPECT_FALSE(IsKernelEntityConverted(edges[0]));
  kernel_.config->xmt.read_topo = 1;
  EXPECT_TRUE(IsKernelEntityConverted(edges[0]));
  ForgetConvertedRecords();
  EXPECT_FALSE(FindConvertedRecord(edges[0]));
}

}  // namespace
}  // namespace ostrel
