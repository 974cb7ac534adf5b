// Which stretch of which curve an edge covers, and how stored senses reach the geometry.
#include "kernel/model/edge_geometry.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "kernel/model/model.h"
#include "support/near_point.h"
#include "support/transmit_solids.h"

namespace ostrel::kernel {
namespace {

using test::IsWithin;
using test::TransmitBuilder;

Zel_Point3D OnCircle(double degrees) {
  return {std::cos(DegreesToRadians(degrees)), std::sin(DegreesToRadians(degrees)), 0};
}

Body BodyOf(const TransmitBuilder& builder, int node) { return ReadModel(builder.Stream(node)).bodies[0]; }

TEST(EdgeGeometry, VerticesAndSenseBoundAnArc) {
  struct Case {
    std::optional<double> start, end;
    char sense;
    double low, high;
  };
  for (const Case& arc : std::initializer_list<Case>{{10, 100, '+', 10, 100},
                                                     {350, 10, '+', 350, 370},
                                                     {10, 100, '-', 100, 370},
                                                     {270, 0, '+', 270, 360},
                                                     {-1e-13, 90, '+', 0, 90},
                                                     {45, {}, '+', 45, 405},
                                                     {{}, {}, '-', 0, 360}}) {
    TransmitBuilder builder;
    const int circle = builder.Circle({}, kUnitZ, kUnitX, 1);
    builder.Set(circle, "sense", arc.sense);
    const auto point = [](std::optional<double> angle) {
      return angle ? std::optional(OnCircle(*angle)) : std::nullopt;
    };
    const EdgeGeometry edge =
        FindEdgeGeometry(BodyOf(builder, AddWire(builder, circle, point(arc.start), point(arc.end)).node), 0);
    EXPECT_NEAR(RadiansToDegrees(edge.interval.low), arc.low, 1e-9);
    EXPECT_NEAR(RadiansToDegrees(edge.interval.high), arc.high, 1e-9);
    EXPECT_EQ(edge.forward, arc.sense == '+');
  }
}

TEST(EdgeGeometry, OneVertexAtTheSeamGivesTheWholeOfAClosedCurve) {
  TransmitBuilder builder;
  const int triangle = builder.BCurve(
      {.vertices = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, .knots = {0, 1, 2, 3}, .multiplicities = {2, 1, 1, 2}});
  const Interval interval =
      FindEdgeGeometry(BodyOf(builder, AddWire(builder, triangle, Zel_Point3D()).node), 0).interval;
  EXPECT_EQ(interval.low, 0);
  EXPECT_EQ(interval.high, 3);
}

TEST(EdgeGeometry, TrimsHoldUnlessTheyMissTheirOwnPoints) {
  for (const double shift : {0.0, 0.01}) {
    TransmitBuilder builder;
    const int line = builder.Line({}, kUnitX);
    builder.Set(line, "sense", '-');
    const int trimmed = builder.Add(NodeType::TrimmedCurve, {{"basis_curve", line},
                                                             {"parm_1", 3 + shift},
                                                             {"point_1", kUnitX * 3},
                                                             {"parm_2", -1 + shift},
                                                             {"point_2", -kUnitX}});
    Body body = BodyOf(builder, AddWire(builder, trimmed, Zel_Point3D(3.00001, 0, 0), -kUnitX).node);
    const EdgeGeometry edge = FindEdgeGeometry(body, 0);
    EXPECT_EQ(edge.interval.low, -1);
    EXPECT_EQ(edge.interval.high, 3);
    EXPECT_FALSE(edge.forward);

    body.Transform(*Similarity::Of({{kUnitY * 2, kUnitX * -2, kUnitZ * 2}, kUnitZ}));
    EXPECT_THAT(FindEdgeGeometry(body, 0).ends[1], IsWithin(1e-12, Vector(0, 6, 1)));
  }
}

// The first edge of a box runs along x; the bottom face uses it backwards.
TEST(EdgeGeometry, ATolerantEdgeTakesTheCurveOfAFin) {
  TransmitBuilder builder;
  const test::BuiltBody box = test::AddBox(builder, {}, {1, 1, 1});
  const int edge = box.edges[0].node;
  const int on_bottom = builder.Add(
      NodeType::SpCurve,
      {{"surface", builder.Get(box.faces[0].node, "surface")},
       {"b_curve",
        builder.BCurve({.dimension = 2, .vertices = {1, 0, 0, 0}, .knots = {0, 1}, .multiplicities = {2, 2}})}});
  builder.Set(edge, "curve", 0);
  EXPECT_THROW(FindEdgeGeometry(BodyOf(builder, box.node), 0), Error);

  builder.Set(builder.Get(builder.Get(edge, "fin"), "other"), "curve",
              builder.Add(NodeType::TrimmedCurve, {{"basis_curve", on_bottom}, {"point_1", kUnitX}, {"parm_2", 1}}));
  const EdgeGeometry geometry = FindEdgeGeometry(BodyOf(builder, box.node), 0);
  EXPECT_FALSE(geometry.forward);
  EXPECT_THAT(geometry.ends[0], IsWithin(1e-12, kUnitX));
}

TEST(StoredGeometry, SensesTurnOffsetsAndBlends) {
  TransmitBuilder builder;
  const test::BuiltBody box = test::AddBox(builder, {}, {1, 1, 1});
  const int floor = builder.Plane({}, kUnitZ, kUnitX);
  const int wall = builder.Plane({}, kUnitY, kUnitX);
  builder.Set(floor, "sense", '-');
  builder.Set(box.faces[0].node, "surface",
              builder.Add(NodeType::OffsetSurface, {{"surface", floor}, {"offset", 0.5}}));
  for (const std::size_t face : {1U, 2U}) {
    const int spine = builder.Line({0, 0.1, 0.1}, kUnitX);
    builder.Set(spine, "sense", face == 1 ? '+' : '-');
    builder.Set(box.faces[face].node, "surface",
                builder.Add(NodeType::BlendedEdge,
                            {{"surface", std::vector{floor, wall}}, {"spine", spine}, {"range", {-0.1, 0.1}}}));
  }
  const Body body = BodyOf(builder, box.node);
  const auto origin_of = [&](Index face) {
    return body.SurfaceAt(body.faces[face].surface)->Evaluate({0, 0}).position;
  };
  EXPECT_THAT(origin_of(0), IsWithin(1e-12, Vector(0, 0, -0.5)));
  EXPECT_THAT(origin_of(1), IsWithin(1e-12, Vector(0, 0, 0.1)));
  EXPECT_THAT(origin_of(2), IsWithin(1e-12, Vector(0, 0.1, 0)));
}

}  // namespace
}  // namespace ostrel::kernel
