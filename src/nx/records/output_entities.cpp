/*
 * Collects converted entities in an output list and adjusts two kinds on the way in. A line whose
 * ends nearly coincide has its start moved, and a B-spline with a corner may be cut at its knots.
 * Appending tries the cut first and adds the entity itself only when that reports false, so one
 * call does not list it twice.
 */
#include "nx/records/output_entities.h"

#include <algorithm>
#include <utility>

#include "records/curves.h"
#include "records/geometry/conversion/restriction.h"
#include "records/geometry/curves/control_points.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

constexpr double kShortestLine = 1e-5;
constexpr double kAddedLength = 1e-6;

// At a knot of full multiplicity the curve need not be smooth.
bool HasCorner(const st_b_spline_curve& curve) {
  const std::vector<int32_t>& multiplicities = curve.knot_multiplicities;
  if (multiplicities.size() < 3) return false;
  // Only inner knots count. With degree 3, multiplicities {4, 3, 4} have a corner and {4, 1, 4}
  // have none.
  return std::count(multiplicities.begin() + 1, multiplicities.end() - 1, curve.degree) > 0;
}

}  // namespace

void AppendOutputEntity(OutputEntityList& list, Ref<st_tagged_select> entity) {
  if (!entity) return;
  st_line* const line = entity->Get<st_line>();
  if (line && st_points_equal(line->pnt, line->end_pnt, kShortestLine)) line->pnt.x -= kAddedLength;
  if (!SplitBSplineOutputCurve(list, entity)) list.push_back(std::move(entity));
}

bool SplitBSplineOutputCurve(OutputEntityList& list, const Ref<st_tagged_select>& entity) {
  const auto& config = GetCurrentConfig();
  if (!config || !config->transformation.bsplinec_to_bezier) return false;
  st_curve_select* const curve = HeldAs<st_curve_select>(entity);
  if (!curve || curve->kind() != ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) return false;
  const st_b_spline_curve& whole = *curve->Get<st_b_spline_curve>();
  if (!HasCorner(whole)) return false;
  const std::vector<Ref<st_b_spline_curve>> pieces = st_split_bspline_at_knots(whole);
  if (pieces.size() < 2) return false;

  // Copied before the curve's entity is replaced, since that may free the B-spline `whole` refers
  // to.
  const st_header header = whole.header;
  curve->entity = pieces.front();
  for (const Ref<st_b_spline_curve>& piece : pieces) {
    Ref<st_tagged_select> holder = piece == pieces.front() ? entity : st_new_tagged_select(piece);
    holder->header = piece->header = header;
    list.push_back(std::move(holder));
  }
  return true;
}

}  // namespace ostrel
