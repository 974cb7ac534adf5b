// The directions of the conics of kernel bodies.

#include "nx/records/conic_axes.h"

#include <gtest/gtest.h>

#include "support/kernel_scope.h"

namespace ostrel::test {
namespace {

TEST(ConicAxes, TurnedReferenceKeepsItsLength) {
  // The axis is 5 long and the reference 2. A quarter turn about z takes x to y, and the result
  // stays 2 long because only the axis's direction counts.
  EXPECT_EQ(RotateAboutAxis({0, 0, 5}, {2, 0, 0}, kPi / 2), Zel_Vector3D(0, 2, 0));
}

TEST(ConicAxes, CircleCountsOnlyAgainstTheAxisOfItsCylinder) {
  for (const bool against : {false, true}) {
    KernelScope kernel;
    TransmitBuilder builder;
    const BuiltBody cylinder = AddCylinder(builder, {0, 0, 0}, 0.01, 0.02);
    // Only the surface's axis is turned round; the circle on the edge keeps its own, so the two
    // now disagree.
    if (against) builder.Set(builder.Get(cylinder.faces.back().node, "surface"), "axis", -kUnitZ);
    const PK_ENTITY_t edge = PK_BODY_ask_edges(kernel.Receive(builder, cylinder.node))->front();
    EXPECT_EQ(CheckCurveAxisAgainstFaces(PK_EDGE_ask_curve(edge).value), against);
  }
}

}  // namespace
}  // namespace ostrel::test
