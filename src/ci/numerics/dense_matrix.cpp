// Small dense matrices of doubles.
#include "ci/numerics/dense_matrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ostrel {
namespace {

// The matrices met here are made of unit axes, so an absolute limit serves.
constexpr double kSmallestPivot = 1e-10;

// The row from `column` down that has the largest entry in that column; the upper one of equals.
std::size_t FindPivotRow(const DenseMatrix& matrix, std::size_t column) {
  std::size_t best = column;
  for (std::size_t row = column + 1; row < matrix.Rows(); ++row) {
    // Comparisons with NaN are false, so a NaN in the starting row stays the choice, and
    // InvertMatrix then rejects it as not finite.
    if (std::abs(matrix(row, column)) > std::abs(matrix(best, column))) best = row;
  }
  return best;
}

void DivideRow(std::span<double> row, double divisor) {
  for (double& element : row) element /= divisor;
}

// `other` must be at least as long as `row`.
void SubtractRow(std::span<double> row, double factor, std::span<const double> other) {
  for (std::size_t column = 0; column < row.size(); ++column) row[column] -= factor * other[column];
}

}  // namespace

DenseMatrix::DenseMatrix(std::initializer_list<std::initializer_list<double>> rows) : rows_(rows.size()) {
  // The width must be known before any row is copied, because Row() finds its place by columns_.
  // The resize fills with zeros, so {{1, 2}, {3}} is stored as 1, 2, 3, 0.
  for (const auto& row : rows) columns_ = std::max(columns_, row.size());
  elements_.resize(rows_ * columns_);
  std::size_t index = 0;
  for (const auto& row : rows) std::ranges::copy(row, Row(index++).begin());
}

DenseMatrix DenseMatrix::Identity(std::size_t order) {
  DenseMatrix identity(order, order);
  for (std::size_t i = 0; i < order; ++i) identity(i, i) = 1.0;
  return identity;
}

DenseMatrix TransposeMatrix(const DenseMatrix& matrix) {
  DenseMatrix transposed(matrix.Columns(), matrix.Rows());
  for (std::size_t row = 0; row < matrix.Rows(); ++row) {
    for (std::size_t column = 0; column < matrix.Columns(); ++column) transposed(column, row) = matrix(row, column);
  }
  return transposed;
}

std::optional<DenseMatrix> MultiplyMatrices(const DenseMatrix& left, const DenseMatrix& right) {
  if (left.Columns() != right.Rows()) return std::nullopt;
  DenseMatrix product(left.Rows(), right.Columns());
  for (std::size_t row = 0; row < left.Rows(); ++row) {
    for (std::size_t column = 0; column < right.Columns(); ++column) {
      // Sums straight into the product, which starts as zeros.
      for (std::size_t k = 0; k < left.Columns(); ++k) product(row, column) += left(row, k) * right(k, column);
    }
  }
  return product;
}

// Works on its own copy. Row operations reduce that copy to the identity, and the same operations
// turn an identity into the inverse. A matrix of order 0 gives an empty inverse and the
// determinant 1.
std::optional<MatrixInverse> InvertMatrix(DenseMatrix matrix) {
  const std::size_t order = matrix.Rows();
  if (matrix.Columns() != order) return std::nullopt;

  DenseMatrix inverse = DenseMatrix::Identity(order);
  double determinant = 1.0;
  for (std::size_t column = 0; column < order; ++column) {
    if (const std::size_t pivot_row = FindPivotRow(matrix, column); pivot_row != column) {
      // Both matrices must swap the same rows, and each swap flips the determinant's sign. For
      // {{0, 2}, {3, 0}} there is one swap and the pivots are 3 and 2, giving -6.
      std::ranges::swap_ranges(matrix.Row(pivot_row), matrix.Row(column));
      std::ranges::swap_ranges(inverse.Row(pivot_row), inverse.Row(column));
      determinant = -determinant;
    }
    // Kept as a copy, since dividing the row turns this element into 1 while the inverse's row
    // still needs the old value.
    const double pivot = matrix(column, column);
    if (!std::isfinite(pivot) || std::abs(pivot) < kSmallestPivot) return std::nullopt;
    determinant *= pivot;
    DivideRow(matrix.Row(column), pivot);
    DivideRow(inverse.Row(column), pivot);
    // Clears the column above the pivot as well as below it, so no back substitution is needed.
    for (std::size_t row = 0; row < order; ++row) {
      if (row == column) continue;
      // Copied for the same reason as the pivot: the first subtraction clears this element.
      const double factor = matrix(row, column);
      SubtractRow(matrix.Row(row), factor, matrix.Row(column));
      SubtractRow(inverse.Row(row), factor, inverse.Row(column));
    }
  }
  return MatrixInverse{std::move(inverse), determinant};
}

}  // namespace ostrel
