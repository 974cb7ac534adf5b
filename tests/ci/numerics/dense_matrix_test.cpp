// Transpose, product and inverse of dense matrices.
#include "ci/numerics/dense_matrix.h"

#include <gtest/gtest.h>

#include <limits>

namespace ostrel {
namespace {

TEST(DenseMatrix, MultipliesOnlyMatchingShapes) {
  const DenseMatrix wide = {{1, 2, 3}, {4, 5, 6}};
  // Each entry is a dot product of two rows of wide: 1 + 4 + 9 = 14, 4 + 10 + 18 = 32, 16 + 25 +
  // 36 = 77.
  EXPECT_EQ(MultiplyMatrices(wide, TransposeMatrix(wide)), (DenseMatrix{{14, 32}, {32, 77}}));
  // Three columns cannot meet two rows, so the result is empty.
  EXPECT_FALSE(MultiplyMatrices(wide, DenseMatrix::Identity(2)));
}

TEST(DenseMatrix, InverseUndoesAMatrixThatNeedsRowExchanges) {
  // The zero in the top left corner cannot serve as a pivot.
  const DenseMatrix matrix = {{0, 2, 1}, {1, 0, 3}, {4, -1, 0}};
  const auto result = InvertMatrix(matrix);
  ASSERT_TRUE(result);
  // Along the first row: -2 · (0 - 12) + 1 · (-1 - 0) = 23.
  EXPECT_NEAR(result->determinant, 23.0, 1e-12);
  const DenseMatrix product = *MultiplyMatrices(matrix, result->inverse);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) EXPECT_NEAR(product(row, column), row == column, 1e-14);
  }
  // A single row exchange turns the sign of the determinant.
  EXPECT_EQ(InvertMatrix({{0, 1}, {1, 0}})->determinant, -1.0);
}

TEST(DenseMatrix, RefusesWhatHasNoUsableInverse) {
  EXPECT_FALSE(InvertMatrix({{1, 2}, {2, 4}}));
  // Regular in exact arithmetic, but a pivot this small counts as zero.
  EXPECT_FALSE(InvertMatrix({{1, 0}, {0, 1e-11}}));
  EXPECT_FALSE(InvertMatrix({{1, std::numeric_limits<double>::quiet_NaN()}, {0, 1}}));
  EXPECT_FALSE(InvertMatrix(DenseMatrix(2, 3)));
}

}  // namespace
}  // namespace ostrel
