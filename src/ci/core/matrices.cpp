// Resizing, inversion and the product of Ci matrices.
#include "ci/core/matrices.h"

#include <cmath>
#include <cstdio>

namespace ostrel::ci {

// Reallocate runs while rows_ and cols_ still hold the old shape, because it finds the kept cells
// through them. It replaces the cells only once the new ones are built, so running out of memory
// leaves both shape and cells as they were.
bool Ci_MATRICE::TryResize(int nl, int nc, int kept_rows, int kept_cols) {
  try {
    Reallocate(nl, nc, kept_rows, kept_cols);
  } catch (const std::bad_alloc&) {
    return false;
  }
  rows_ = nl;
  cols_ = nc;
  return true;
}

void Ci_MATRICE::setdim(int nl, int nc) {
  constexpr const char* kWhere = "int Ci_MATRICE::setdim (int nl, int nc)";
  if (nl < 1 || nc < 1) throw Zel_Ci_ERR_MATRICE_PARAMETRE(kWhere);
  // Keeping 0 rows and 0 columns copies nothing, so every cell starts at its default.
  if (!TryResize(nl, nc, 0, 0)) {
    std::fprintf(stderr, " nl=%d nc=%d t=%dnot enough memory\n", nl, nc, static_cast<int>(cell_size()));
    throw Zel_Ci_ERR_MEMOIRE(kWhere);
  }
}

void Ci_MATRICE::newdim(int nl, int nc) {
  constexpr const char* kWhere = "int Ci_MATRICE::newdim (int nl, int nc)";
  if (nl < 1 || nc < 1) throw Zel_Ci_ERR_MATRICE_PARAMETRE(kWhere);
  // The kept block must fit both shapes: going from 2 x 3 to 4 x 2 keeps the first 2 rows and 2
  // columns. An empty matrix keeps nothing.
  if (!TryResize(nl, nc, std::min(rows_, nl), std::min(cols_, nc))) throw Zel_Ci_ERR_MEMOIRE(kWhere);
}

void Ci_MATRICE::raz() {
  if (empty()) throw Zel_Ci_ERR_MATRICE_INVALIDE("int Ci_MATRICE::raz ()");
  init_cells(1, 1);
}

void Ci_MATRICE::TakeShape(const Ci_MATRICE& source) {
  rows_ = source.rows_;
  cols_ = source.cols_;
}

void Ci_MAT_DOUBLE::unite() {
  constexpr const char* kWhere = "int Ci_MAT_DOUBLE::unite()";
  if (empty()) throw Zel_Ci_ERR_MATRICE_INVALIDE(kWhere);
  if (rows() != cols()) throw Zel_Ci_ERR_MATRICE_NONCARREE(kWhere);
  raz();
  for (int i = 1; i <= rows(); ++i) (*this)(i, i) = 1;
}

void Ci_MAT_DOUBLE::ExchangeRows(int first, int second) {
  for (int j = 1; j <= cols(); ++j) std::swap((*this)(first + 1, j), (*this)(second + 1, j));
}

// Row operations that turn one copy into the identity turn an identity into the inverse. For rows
// (2, 1) and (1, 1), the pivots are 2 and 0.5, and the result has rows (1, -1) and (-1, 2).
void Ci_MAT_DOUBLE::inverse() {
  constexpr const char* kWhere = "MAT_DOUBLE Ci_MAT_DOUBLE::inverse() const";
  if (empty()) throw Zel_Ci_ERR_MATRICE_INVALIDE(kWhere);
  Ci_MAT_DOUBLE reduced = *this;
  Ci_MAT_DOUBLE result = *this;
  result.unite();
  const int order = rows();
  for (int k = 1; k <= order; ++k) {
    int best = k;
    for (int i = k + 1; i <= order; ++i) {
      if (std::abs(reduced(i, k)) > std::abs(reduced(best, k))) best = i;
    }
    const double pivot = reduced(best, k);
    // Written as a negated comparison so that a NaN pivot throws as well. This matrix is still
    // untouched then, since the elimination works on copies.
    if (!(std::abs(pivot) > kZero)) throw Zel_Ci_ERR_MATRICE_DETERMINANT(kWhere);
    // The row operations go to the result first, while the factors still stand in the other matrix.
    reduced.ExchangeRows(k - 1, best - 1);
    result.ExchangeRows(k - 1, best - 1);
    for (Ci_MAT_DOUBLE* matrix : {&result, &reduced}) {
      for (int j = 1; j <= order; ++j) (*matrix)(k, j) /= pivot;
      for (int i = 1; i <= order; ++i) {
        // A factor of 0 keeps the pivot row from being subtracted from itself. The factor is
        // copied before the inner loop, which clears the very cell it came from when the matrix is
        // the reduced one.
        const double factor = i == k ? 0 : reduced(i, k);
        for (int j = 1; j <= order; ++j) (*matrix)(i, j) -= factor * (*matrix)(k, j);
      }
    }
  }
  assign(result);
}

Ci_MAT_MPOINT Ci_MAT_MPOINT::Transposed() const {
  Ci_MAT_MPOINT transposed(cols(), rows());
  for (int i = 1; i <= rows(); ++i) {
    for (int j = 1; j <= cols(); ++j) transposed(j, i) = (*this)(i, j);
  }
  return transposed;
}

Ci_MAT_MPOINT Ci_MAT_MPOINT::Column(int j) const {
  Ci_MAT_MPOINT column(rows(), 1);
  for (int i = 1; i <= rows(); ++i) column(i) = (*this)(i, j);
  return column;
}

void Ci_MAT_MPOINT::SetColumn(int j, const Ci_MAT_MPOINT& column) {
  // The column needs at least as many cells as this matrix has rows; neither that nor j is
  // checked.
  for (int i = 1; i <= rows(); ++i) (*this)(i, j) = column(i);
}

Ci_MAT_MPOINT operator*(const Ci_MAT_DOUBLE& factors, const Ci_MAT_MPOINT& points) {
  constexpr const char* kWhere = "MAT_MPOINT operator * (const Ci_MAT_DOUBLE&, const Ci_MAT_MPOINT&)";
  if (factors.empty() || points.empty()) throw Zel_Ci_ERR_MATRICE_INVALIDE(kWhere);
  if (factors.cols() != points.rows()) throw Zel_Ci_ERR_MATRICE_INCOMPATIBLE(kWhere);
  Ci_MAT_MPOINT product(factors.rows(), points.cols());
  for (int j = 1; j <= points.cols(); ++j) {
    for (int i = 1; i <= factors.rows(); ++i) {
      Homogeneous sum;
      for (int k = 1; k <= factors.cols(); ++k) sum.AddScaled(factors(i, k), points(k, j).stored());
      // The summed weight is stored without dividing by it: factors 0.5 and 0.5 on weights 1 and 3
      // give weight 2.
      product(i, j) = M_POINT(sum.x, sum.y, sum.z, sum.w);
    }
  }
  return product;
}

}  // namespace ostrel::ci
