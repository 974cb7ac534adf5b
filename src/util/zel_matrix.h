// The toolkit's dense square matrix.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "util/zel_object.h"

namespace ostrel {

class Zel_Matrix : public Zel_Object {
 public:
  static constexpr int kClassId = 1004;

  struct Dimensions {
    std::size_t rows = 0;
    std::size_t columns = 0;
  };

  // The identity of the given order.
  explicit Zel_Matrix(std::size_t order = 4);

  bool IsA(int id) const override { return id == kClassId || Zel_Object::IsA(id); }

  // Nothing for the matrix of order 0.
  std::optional<Dimensions> GetDimensions() const;

  std::span<double> GetRow(std::size_t row) { return std::span(elements_).subspan(row * order_, order_); }
  double& Element(std::size_t row, std::size_t column) { return elements_[row * order_ + column]; }
  double Element(std::size_t row, std::size_t column) const { return elements_[row * order_ + column]; }
  void SetZero();

  // Inverts in place; false, and no change, when that fails. Without pivoting, which suits collocation matrices, it
  // fails on a pivot of 0 or a result that is not finite; with pivoting, on a best pivot below 1e-10.
  [[nodiscard]] bool Invert(bool without_pivoting);

 private:
  bool ReduceInOrder(Zel_Matrix& inverse);
  bool ReduceWithPivoting(Zel_Matrix& inverse);

  // Row operations, applied to this matrix and to the inverse that grows beside it.
  void SubtractRow(Zel_Matrix& inverse, std::size_t row, std::size_t pivot_row, double factor);
  void DivideRow(Zel_Matrix& inverse, std::size_t row, double divisor);

  std::size_t order_;
  std::vector<double> elements_;
};

}  // namespace ostrel
