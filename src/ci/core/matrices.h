// The Ci matrices, in which the library keeps every array: a knot vector is a column of reals, a control net a matrix
// of weighted points.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>
#include <vector>

#include "ci/core/points.h"

namespace ostrel::ci {

// A matrix that cannot be resized keeps its shape and its cells.
class Ci_MATRICE : public Duplicable<Ci_MATRICE, OBJET> {
 public:
  static constexpr ClassTexts kClass{"5", "MATRICE"};

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  bool empty() const { return rows_ == 0; }

  // Sets the shape and gives every cell its default.
  void setdim(int nl, int nc);
  // Sets the shape and keeps the cells that both shapes have.
  void newdim(int nl, int nc);
  // Gives every cell of a matrix that is not empty its default, which is zero.
  void raz();

  // Takes the shape and cells of a matrix with the same kind of cell.
  virtual void assign(const Ci_MATRICE& source) = 0;
  virtual std::size_t cell_size() const = 0;
  // Gives the default to every cell from row i0 on, and to every cell from column j0 on.
  virtual void init_cells(int i0, int j0) = 0;

 protected:
  std::size_t Index(int i, int j) const { return static_cast<std::size_t>(i - 1) * cols_ + (j - 1); }
  void TakeShape(const Ci_MATRICE& source);

 private:
  // Replaces the cells by nl x nc new ones, with the old ones of the first rows and columns among them.
  virtual void Reallocate(int nl, int nc, int kept_rows, int kept_cols) = 0;
  bool TryResize(int nl, int nc, int kept_rows, int kept_cols);

  int rows_ = 0;
  int cols_ = 0;
};

template <typename Cell>
class MatrixOf : public Ci_MATRICE {
 public:
  MatrixOf() = default;
  explicit MatrixOf(int nl, int nc) { newdim(nl, nc); }

  // A copy has no attachment. Lack of memory for its cells throws Zel_Ci_ERR_MEMOIRE, as a resize does.
  MatrixOf(const MatrixOf& other) : cells_(CopyCells(other.cells_)) { TakeShape(other); }
  MatrixOf(MatrixOf&&) = default;
  MatrixOf& operator=(const MatrixOf& other) {
    if (this != &other) {
      cells_ = CopyCells(other.cells_);
      TakeShape(other);
    }
    return *this;
  }
  MatrixOf& operator=(MatrixOf&&) = default;
  ~MatrixOf() override = default;

  // A column; no cells give the empty matrix.
  explicit MatrixOf(const std::vector<Cell>& column) {
    if (!column.empty()) setdim(static_cast<int>(column.size()), 1);
    cells_ = column;
  }

  // No index is checked.
  Cell& operator()(int i, int j) { return cells_[Index(i, j)]; }
  const Cell& operator()(int i, int j) const { return cells_[Index(i, j)]; }
  Cell& operator()(int i) { return cells_[i - 1]; }
  const Cell& operator()(int i) const { return cells_[i - 1]; }

  // Row by row.
  std::span<Cell> cells() { return cells_; }
  std::span<const Cell> cells() const { return cells_; }

  void assign(const Ci_MATRICE& source) override {
    const auto* alike = dynamic_cast<const MatrixOf*>(&source);
    if (!alike) throw Zel_Ci_ERR_MATRICE_INCOMPATIBLE("int Ci_MATRICE::operator = (const Ci_MATRICE& mat)");
    cells_ = CopyCells(alike->cells_);
    TakeShape(source);
  }

  std::size_t cell_size() const override { return sizeof(Cell); }

  void init_cells(int i0, int j0) override {
    for (int i = 1; i <= rows(); ++i) {
      for (int j = i >= i0 ? 1 : std::max(j0, 1); j <= cols(); ++j) (*this)(i, j) = Cell();
    }
  }

  void AppendValue(Bytes& value) const override {
    AppendNumber<std::int32_t>(value, cols());
    for (const Cell& cell : cells_) {
      if constexpr (std::is_arithmetic_v<Cell>) {
        AppendNumber<Cell>(value, cell);
      } else {
        cell.AppendValue(value);
      }
    }
  }

 private:
  static std::vector<Cell> CopyCells(const std::vector<Cell>& cells) {
    try {
      return cells;
    } catch (const std::bad_alloc&) {
      throw Zel_Ci_ERR_MEMOIRE("MATRICE::Ci_MATRICE(const Ci_MATRICE& mat)");
    }
  }

  void Reallocate(int nl, int nc, int kept_rows, int kept_cols) override {
    if (static_cast<std::uint64_t>(nl) * nc > cells_.max_size()) throw std::bad_alloc();
    std::vector<Cell> resized(static_cast<std::size_t>(nl) * nc);
    for (int i = 1; i <= kept_rows; ++i) {
      std::copy_n(&(*this)(i, 1), kept_cols, &resized[static_cast<std::size_t>(i - 1) * nc]);
    }
    cells_ = std::move(resized);
  }

  std::vector<Cell> cells_;
};

class Ci_MAT_DOUBLE : public Named<Ci_MAT_DOUBLE, MatrixOf<double>> {
 public:
  static constexpr ClassTexts kClass{"52", "MAT_DOUBLE"};
  using Named::Named;

  // Makes a square matrix the identity.
  void unite();
  // Gauss-Jordan elimination with partial pivoting, in place. A pivot of at most kZero throws.
  void inverse();
  // These rows are counted from 0.
  void ExchangeRows(int first, int second);
};

class Ci_MAT_POINT : public Named<Ci_MAT_POINT, MatrixOf<POINT>> {
 public:
  static constexpr ClassTexts kClass{"53", "MAT_POINT"};
  using Named::Named;
};

class Ci_MAT_MPOINT : public Named<Ci_MAT_MPOINT, MatrixOf<M_POINT>> {
 public:
  static constexpr ClassTexts kClass{"54", "MAT_MPOINT"};
  using Named::Named;

  void raz_points() { init_cells(1, 1); }

  Ci_MAT_MPOINT Transposed() const;
  Ci_MAT_MPOINT Column(int j) const;
  void SetColumn(int j, const Ci_MAT_MPOINT& column);
};

class MAT_LVECTEUR : public Named<MAT_LVECTEUR, MatrixOf<L_VECTEUR>> {
 public:
  static constexpr ClassTexts kClass{"56", "MAT_LVECTEUR"};
  using Named::Named;
};

class MAT_INT : public Named<MAT_INT, MatrixOf<std::int32_t>> {
 public:
  static constexpr ClassTexts kClass{"5A", "MAT_INT"};
  using Named::Named;
};

// The weights are combined exactly as the coordinates are.
Ci_MAT_MPOINT operator*(const Ci_MAT_DOUBLE& factors, const Ci_MAT_MPOINT& points);

}  // namespace ostrel::ci
