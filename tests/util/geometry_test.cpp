#include "util/geometry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "util/zel_axis_system.h"
#include "util/zel_matrix.h"

namespace ostrel {
namespace {

using ::testing::NanSensitiveDoubleEq;
using ::testing::Pointwise;

Zel_Matrix MatrixOf(std::initializer_list<std::initializer_list<double>> rows) {
  Zel_Matrix matrix(rows.size());
  for (std::size_t i = 0; const auto& row : rows) std::ranges::copy(row, matrix.GetRow(i++).begin());
  return matrix;
}

TEST(Vector, NormalisesAndTurns) {
  Zel_Vector3D tiny(0, 0, 1e-9);
  EXPECT_FALSE(tiny.Normalize());
  EXPECT_EQ(tiny.z, 1e-9);
  Zel_Vector3D turned = kUnitX;
  turned.Rotate({0, 0, 2}, kPi / 2);
  EXPECT_EQ(turned, kUnitY);
  EXPECT_NE(Zel_Point3D(), Zel_Point3D(0, 2e-8, 0));
}

TEST(AxisSystem, ComposesInnerFirstAndInverts) {
  const Zel_AxisSystem outer(kUnitY, -kUnitX, kUnitZ, {10, 0, 0}, 2);
  const Zel_AxisSystem skew({1, 2, 0}, {0, 1, 3}, {1, 0, 1}, {4, 5, 6});
  const Zel_Point3D point(1, 2, 3);
  EXPECT_EQ(outer.TransformPoint(point), Zel_Point3D(6, 2, 6));
  EXPECT_EQ((outer * skew).TransformPoint(point), outer.TransformPoint(skew.TransformPoint(point)));

  Zel_AxisSystem inverse = skew;
  ASSERT_EQ(inverse.Invert(), 0);
  EXPECT_TRUE((inverse * skew).IsIdentity());
  EXPECT_FALSE(skew.HasEqualAxisLengths());

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const auto numbers = [](const Zel_AxisSystem& axes) {
    std::vector<double> all;
    const Zel_Point3D parts[] = {axes.GetXAxis(), axes.GetYAxis(), axes.GetZAxis(), axes.GetOrigin()};
    for (const Zel_Point3D& part : parts) all.insert(all.end(), {part.x, part.y, part.z});
    all.push_back(axes.GetScale());
    return all;
  };
  for (const Zel_AxisSystem& singular :
       {Zel_AxisSystem(kUnitX, kUnitX, kUnitZ, point), Zel_AxisSystem(kUnitX, kUnitY, {0, 0, nan}, point),
        Zel_AxisSystem(kUnitX, kUnitY, kUnitZ, point, 0), Zel_AxisSystem(kUnitX, kUnitY, kUnitZ, point, nan),
        Zel_AxisSystem(kUnitY, -kUnitX, kUnitZ, {nan, 0, 0}, 2),
        Zel_AxisSystem(kUnitY, -kUnitX, kUnitZ, {0, infinity, 0}, 2),
        Zel_AxisSystem(kUnitY, -kUnitX, kUnitZ, {0, 0, -infinity}, 2),
        Zel_AxisSystem({1e-200, 0, 0}, kUnitY, kUnitZ, {1e200, 0, 0})}) {
    Zel_AxisSystem refused = singular;
    EXPECT_EQ(refused.Invert(), -1);
    EXPECT_THAT(numbers(refused), Pointwise(NanSensitiveDoubleEq(), numbers(singular)));
  }
}

TEST(Matrix, InvertsOrSaysThatItCannot) {
  const Zel_Matrix regular = MatrixOf({{2, 1, 0}, {4, 5, 1}, {0, 1, 3}});
  for (const bool without_pivoting : {true, false}) {
    Zel_Matrix inverse = regular;
    ASSERT_TRUE(inverse.Invert(without_pivoting));
    for (std::size_t i = 0; i < 9; ++i) {
      double product = 0;
      for (std::size_t k = 0; k < 3; ++k) product += regular.Element(i / 3, k) * inverse.Element(k, i % 3);
      EXPECT_NEAR(product, i / 3 == i % 3, 1e-14);
    }
    Zel_Matrix singular = MatrixOf({{1, 2}, {2, 4}});
    EXPECT_FALSE(singular.Invert(without_pivoting));
    EXPECT_EQ(singular.Element(1, 1), 4);
  }
  EXPECT_FALSE(MatrixOf({{0, 1}, {1, 0}}).Invert(true));
  EXPECT_TRUE(MatrixOf({{0, 1}, {1, 0}}).Invert(false));
  EXPECT_TRUE(MatrixOf({{1e-12, 0}, {0, 1}}).Invert(true));
}

}  // namespace
}  // namespace ostrel
