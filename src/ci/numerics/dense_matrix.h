// Small dense matrices of doubles: transpose, product and inverse. The readers invert view and placement matrices
// with them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace ostrel {

class DenseMatrix {
 public:
  DenseMatrix() = default;
  // A matrix of zeros.
  DenseMatrix(std::size_t rows, std::size_t columns) : rows_(rows), columns_(columns), elements_(rows * columns) {}
  // Row by row; a row shorter than the longest is filled up with zeros.
  DenseMatrix(std::initializer_list<std::initializer_list<double>> rows);

  static DenseMatrix Identity(std::size_t order);

  std::size_t Rows() const { return rows_; }
  std::size_t Columns() const { return columns_; }

  double& operator()(std::size_t row, std::size_t column) { return elements_[row * columns_ + column]; }
  double operator()(std::size_t row, std::size_t column) const { return elements_[row * columns_ + column]; }
  std::span<double> Row(std::size_t row) { return std::span(elements_).subspan(row * columns_, columns_); }

  bool operator==(const DenseMatrix&) const = default;

 private:
  std::size_t rows_ = 0;
  std::size_t columns_ = 0;
  std::vector<double> elements_;
};

DenseMatrix TransposeMatrix(const DenseMatrix& matrix);

// Nothing when `left` has not as many columns as `right` has rows.
std::optional<DenseMatrix> MultiplyMatrices(const DenseMatrix& left, const DenseMatrix& right);

struct MatrixInverse {
  DenseMatrix inverse;
  double determinant = 0.0;  // Of the matrix that was inverted.
};

// Gauss-Jordan elimination with partial pivoting. Nothing for a matrix that is not square, or that is singular or
// nearly so: a pivot below 1e-10, or one that is not finite.
std::optional<MatrixInverse> InvertMatrix(DenseMatrix matrix);

}  // namespace ostrel
