// Gauss-Jordan inversion, in O(n^3).
#include "util/zel_matrix.h"

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

// Most of a collocation matrix is zero: rows whose factor is this small are passed over.
constexpr double kNegligibleFactor = 1e-7;
// An absolute bound, not relative to the size of the entries, so scaling a matrix can change
// whether pivoting accepts it.
constexpr double kSmallestPivot = 1e-10;

}  // namespace

// The vector starts out zeroed, so setting the diagonal is enough to give the identity.
Zel_Matrix::Zel_Matrix(std::size_t order) : order_(order), elements_(order * order) {
  for (std::size_t i = 0; i < order; ++i) Element(i, i) = 1;
}

std::optional<Zel_Matrix::Dimensions> Zel_Matrix::GetDimensions() const {
  if (order_ == 0) return std::nullopt;
  return Dimensions{order_, order_};
}

void Zel_Matrix::SetZero() { std::ranges::fill(elements_, 0.0); }

// Works on a copy and a separate identity; elements_ is replaced after both checks have passed,
// which is what keeps a failed inversion from changing the matrix.
bool Zel_Matrix::Invert(bool without_pivoting) {
  Zel_Matrix reduced = *this;
  Zel_Matrix inverse(order_);
  if (!(without_pivoting ? reduced.ReduceInOrder(inverse) : reduced.ReduceWithPivoting(inverse))) return false;
  if (!std::ranges::all_of(inverse.elements_, [](double element) { return std::isfinite(element); })) return false;
  elements_ = std::move(inverse.elements_);
  return true;
}

// Clears below the diagonal going down, then above it going up, and scales the rows last. The
// matrix 0 1 / 1 0 fails at its first pivot, though swapping its rows would do.
bool Zel_Matrix::ReduceInOrder(Zel_Matrix& inverse) {
  const auto clear = [&](std::size_t row, std::size_t column) {
    const double factor = Element(row, column) / Element(column, column);
    if (std::abs(factor) > kNegligibleFactor) SubtractRow(inverse, row, column, factor);
  };
  for (std::size_t column = 0; column < order_; ++column) {
    if (Element(column, column) == 0) return false;
    for (std::size_t row = column + 1; row < order_; ++row) clear(row, column);
  }
  // The test comes before the decrement: order 3 visits columns 2 and 1, and order 0 stops at
  // once, before the wrapped index is used.
  for (std::size_t column = order_; column-- > 1;) {
    for (std::size_t row = column; row-- > 0;) clear(row, column);
  }
  for (std::size_t row = 0; row < order_; ++row) DivideRow(inverse, row, Element(row, row));
  return true;
}

// For 0 2 / 4 1, column 0 picks the 4 and swaps the rows; the inverse ends as -0.125 0.25 / 0.5 0.
bool Zel_Matrix::ReduceWithPivoting(Zel_Matrix& inverse) {
  for (std::size_t column = 0; column < order_; ++column) {
    std::size_t best = column;
    for (std::size_t row = column + 1; row < order_; ++row) {
      if (std::abs(Element(row, column)) > std::abs(Element(best, column))) best = row;
    }
    if (std::abs(Element(best, column)) < kSmallestPivot) return false;
    if (best != column) {
      std::ranges::swap_ranges(GetRow(best), GetRow(column));
      std::ranges::swap_ranges(inverse.GetRow(best), inverse.GetRow(column));
    }
    DivideRow(inverse, column, Element(column, column));
    for (std::size_t row = 0; row < order_; ++row) {
      if (row != column) SubtractRow(inverse, row, column, Element(row, column));
    }
  }
  return true;
}

void Zel_Matrix::SubtractRow(Zel_Matrix& inverse, std::size_t row, std::size_t pivot_row, double factor) {
  for (std::size_t column = 0; column < order_; ++column) {
    Element(row, column) -= factor * Element(pivot_row, column);
    inverse.Element(row, column) -= factor * inverse.Element(pivot_row, column);
  }
}

// The divisor is passed by value because the loop overwrites the diagonal element it came from.
void Zel_Matrix::DivideRow(Zel_Matrix& inverse, std::size_t row, double divisor) {
  for (double& element : GetRow(row)) element /= divisor;
  for (double& element : inverse.GetRow(row)) element /= divisor;
}

}  // namespace ostrel
