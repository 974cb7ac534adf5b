// Global B-spline interpolation through banded collocation matrices.
#include "nurbs/interpolation/collocation.h"

#include <cmath>
#include <utility>

namespace ostrel {
namespace {

// Interpolates every row by itself, and gives the result transposed.
std::optional<PointGrid> SolveRowsIntoColumns(const InterpolationPlan& plan, PointGrid rows) {
  // The matrix depends on the plan alone, so one factorisation serves every row.
  const auto matrix = BuildCollocationMatrix(plan);
  if (!matrix) return std::nullopt;
  PointGrid columns(plan.parameters.size());
  for (auto& row : rows) {
    const auto solved = matrix->Solve(std::move(row));
    if (!solved) return std::nullopt;
    // Entry i of row r lands in columns[i][r], so the next pass finds the points of the other
    // direction side by side.
    for (std::size_t i = 0; i < columns.size(); ++i) columns[i].push_back((*solved)[i]);
  }
  return columns;
}

}  // namespace

// Stores for each parameter its degree + 1 basis values and the column of the first. With degree
// 5, span 7 gives the columns 2 to 7.
std::optional<CollocationMatrix> BuildCollocationMatrix(const InterpolationPlan& plan) {
  const bspline::Knots knots{plan.knots, plan.degree};
  const std::size_t count = plan.parameters.size();
  if (!knots.Fits(count) || !knots.Ascend()) return std::nullopt;

  CollocationMatrix matrix;
  matrix.width_ = static_cast<std::size_t>(plan.degree) + 1;
  matrix.first_column_.reserve(count);
  matrix.band_.reserve(count * matrix.width_);
  bspline::BasisRow values;
  for (std::size_t row = 0; row < count; ++row) {
    const double parameter = plan.parameters[row];
    // Equal parameters would give equal rows and so a singular matrix. The negated comparison
    // turns away NaN as well.
    if (row > 0 && !(parameter > plan.parameters[row - 1])) return std::nullopt;
    const int span = bspline::FindSpan(knots, parameter);
    const auto first = static_cast<std::size_t>(span - plan.degree);
    // The matrix is regular only if every sample lies under its own basis function (Schoenberg and Whitney).
    if (row < first || row >= first + matrix.width_) return std::nullopt;
    bspline::BasisValues(knots, span, parameter, values);
    matrix.first_column_.push_back(first);
    matrix.band_.insert(matrix.band_.end(), values.begin(), values.begin() + plan.degree + 1);
  }
  if (!matrix.Factorise()) return std::nullopt;
  return matrix;
}

// Leaves the row factors below the diagonal and the upper triangle on and above it.
bool CollocationMatrix::Factorise() {
  for (std::size_t row = 0; row < first_column_.size(); ++row) {
    for (std::size_t above = first_column_[row]; above < row; ++above) {
      // The factor takes the place of the entry it eliminates, where Solve finds it again for the
      // samples.
      const double factor = At(row, above) /= At(above, above);
      // The parameters ascend, so first columns never decrease, and the band of a row above ends
      // no later than this row's.
      for (std::size_t column = above + 1; column < EndColumn(above); ++column) {
        At(row, column) -= factor * At(above, column);
      }
    }
    // Solve divides by the diagonal, so a zero or non-finite pivot ends the work here.
    if (At(row, row) == 0.0 || !std::isfinite(At(row, row))) return false;
  }
  return true;
}

std::optional<std::vector<Zel_Point3D>> CollocationMatrix::Solve(std::vector<Zel_Point3D> samples) const {
  if (samples.size() != first_column_.size()) return std::nullopt;
  const auto subtract_columns = [&](std::size_t row, std::size_t first, std::size_t end) {
    for (std::size_t column = first; column < end; ++column) samples[row] -= samples[column] * At(row, column);
  };
  // Going down repeats the elimination on the samples; going up subtracts the control points
  // already found. Both work in place, so the order of the rows matters.
  for (std::size_t row = 0; row < samples.size(); ++row) subtract_columns(row, first_column_[row], row);
  for (std::size_t row = samples.size(); row-- > 0;) {
    subtract_columns(row, row + 1, EndColumn(row));
    samples[row] /= At(row, row);
    if (!IsFinite(samples[row])) return std::nullopt;
  }
  return samples;
}

std::optional<InterpolatedCurve> InterpolateSamples(const InterpolationPlan& plan, std::vector<Zel_Point3D> samples) {
  const auto matrix = BuildCollocationMatrix(plan);
  if (!matrix) return std::nullopt;
  auto control_points = matrix->Solve(std::move(samples));
  if (!control_points) return std::nullopt;
  return InterpolatedCurve{plan.degree, st_merge_interpolation_knots(plan), std::move(*control_points)};
}

// Solves along v, then along u. Each pass transposes, so two restore the layout: 6 rows of 8
// samples become 8 columns of 6, then 6 rows of 8 control points. A wrong number of rows shows up
// as a wrong sample count in the second pass.
std::optional<PointGrid> InterpolateGrid(const InterpolationPlan& u_plan, const InterpolationPlan& v_plan,
                                         PointGrid samples) {
  auto columns = SolveRowsIntoColumns(v_plan, std::move(samples));
  if (!columns) return std::nullopt;
  return SolveRowsIntoColumns(u_plan, std::move(*columns));
}

}  // namespace ostrel
