// Making two curves compatible. The other operations of the layer are tested through their bridge to the records.
#include "ci/irit/irit.h"

#include <gmock/gmock.h>

#include "support/spline_samples.h"

namespace ostrel::test {
namespace {

TEST(Irit, CompatibleCurvesShareOrderAndKnotsAndKeepTheirShapes) {
  const auto cubic = WavyCurve(3, {0, 0, 0, 0, 0.3, 0.5, 1, 1, 1, 1});
  const auto unclamped = WavyCurve(2, {8, 9, 10, 13 + 1e-12, 17, 20, 21, 22}, true);
  IritCurve first = MakeIritCurve(cubic).value();
  IritCurve second = MakeIritCurve(unclamped).value();
  ASSERT_TRUE(IritMakeCompatible(first, second));

  EXPECT_EQ(first.point_type, IritPointType::Projective);
  EXPECT_EQ(first.knots, second.knots);
  EXPECT_THAT(ReadIritCurve(first).knots.multiplicities, testing::ElementsAre(4, 2, 1, 2, 4));
  ExpectPieceOf(ReadIritCurve(first), cubic);
  for (const double t : Samples(0, 1)) {
    EXPECT_THAT(PointOf(ReadIritCurve(second), t), IsWithin(1e-10, PointOf(unclamped, 10 + 10 * t)));
  }
  second.knots[5] = 2;
  EXPECT_FALSE(IritMakeCompatible(first, second));
}

}  // namespace
}  // namespace ostrel::test
