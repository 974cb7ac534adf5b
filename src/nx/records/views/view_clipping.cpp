/*
 * Tests whether points lie inside the current view and cuts curves down to the parts that do. The
 * region is the clip box, a circle or a polygon, chosen from the current part's `view_boundary`
 * and `viewClipBox`. A curve that lies wholly inside is copied in its own form; another becomes a
 * flattened B-spline, is sampled into runs of inside points, and each run is added to the list as
 * a line or a trimmed curve. The point tests also use up the part's `view_state`, so their answers
 * depend on the order of calls.
 */
#include "nx/records/views/view_clipping.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "nx/partfile/part_context.h"
#include "nx/records/geometry/entity_checks.h"
#include "records/annotations.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/bspline_evaluation.h"
#include "records/geometry/curves/discretisation.h"
#include "records/geometry/curves/evaluation.h"

namespace ostrel {
namespace {

// What lies on a circular boundary must not fall outside by rounding.
constexpr double kCircleMargin = 0.01;
// Cutting at a circle is stricter than testing a point: with a radius of 10, a point at 10.005 is
// inside for the test, but a sample there is not.
constexpr double kSampleMargin = 0.001;
constexpr double kVertexTolerance = 0.001;

constexpr double kFineStep = 0.001;
constexpr int kMostFineSteps = 1'000'000;
constexpr int kBoxSteps = 100;

// The radius counts by its size, so a negative one works like a positive one.
bool IsNearCircle(const Zel_Point3D& point, const Zel_Point3D& centre, double radius, double margin) {
  return Zel_Vector3D(point.x - centre.x, point.y - centre.y, 0.0).Length() - margin < std::abs(radius);
}

bool IsInBoundaryCircle(const Zel_Point3D& point, const UgViewBoundary& boundary) {
  return IsNearCircle(point, boundary.boundaryCentre, boundary.boundaryRadius, kCircleMargin);
}

// Above 0 when the point lies to the left of the way from `from` to `to`.
double SideOf(const Zel_Point3D& point, const Zel_Point3D& from, const Zel_Point3D& to) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// An active boundary that is not a polyline is treated as a circle.
bool IsInsideOutline(const UgPartContext& part, const Zel_Point3D& point) {
  const UgViewBoundary& boundary = part.sheet->view_boundary;
  if (!boundary.boundaryActive) return IsUgPointInBox(point, part.viewClipBox);
  return boundary.boundaryKind == ZEL_TYPE_POLYLINE ? IsUgPointInBoundary(point, boundary)
                                                    : IsInBoundaryCircle(point, boundary);
}

// Within the tolerance of a vertex from the side between `from` and `to`, in the plane of the sheet.
bool IsOnSide(const Zel_Point3D& point, const Zel_Point3D& from, const Zel_Point3D& to) {
  const Zel_Vector3D side(to.x - from.x, to.y - from.y, 0.0);
  const Zel_Vector3D offset(point.x - from.x, point.y - from.y, 0.0);
  const double length = side.SquaredLength();
  // The clamp measures a point beyond an end to that end: for a side from (0, 0) to (10, 0), the
  // point (12, 0) has a share of 1.2, cut to 1, and lies 2 away. A side without length is measured
  // as its start point.
  const double share = length > 0 ? std::clamp(offset.Dot(side) / length, 0.0, 1.0) : 0.0;
  return (offset - side * share).Length() <= kVertexTolerance;
}

// Within the tolerance of a vertex from the curve, in the plane of the sheet.
bool IsOnCurve(const Zel_Point3D& point, const Ref<st_curve_select>& curve) {
  const std::optional<CurveProjection> projection = st_project_point_on_curve(point, curve);
  if (!projection || !projection->converged) return false;
  const std::optional<Zel_Point3D> foot = st_evaluate_curve(curve, projection->parameter);
  return foot && Zel_Vector3D(point.x - foot->x, point.y - foot->y, 0.0).Length() <= kVertexTolerance;
}

// On a side of the polygon, or on a curve of the chain, where it bulges out of the chords that sample it.
bool IsOnOutline(const UgViewBoundary& boundary, const Zel_Point3D& point) {
  return std::ranges::any_of(boundary.boundaryFan,
                             [&point](const std::array<Zel_Point3D, 3>& triangle) {
                               // Entry 0 is the centre, so only the outer side of each triangle is
                               // tested.
                               return IsOnSide(point, triangle[1], triangle[2]);
                             }) ||
         std::ranges::any_of(boundary.boundaryCurves,
                             [&point](const Ref<st_curve_select>& curve) { return IsOnCurve(point, curve); });
}

// Every point is inside while no sheet is converted, and so is the first after a `view_state` of 1.
bool IsAlwaysInView(UgPartContext& part) {
  // In model mode the exchange is not reached and `view_state` survives. Otherwise the first test
  // resets it, whatever its value.
  return part.sheet_mode == UgSheetMode::Model || std::exchange(part.view_state, 0) == 1;
}

// A range of zero would give a step of zero, and an infinite or NaN range no usable step, so such
// curves yield no runs.
bool HasRange(const st_b_spline_curve& curve) {
  if (curve.knots.empty()) return false;
  const double range = curve.knots.back() - curve.knots.front();
  return range > 0 && std::isfinite(range);
}

// Samples the curve at its start and after each of `steps` steps. Where two samples lie on different sides,
// `find_crossing` is given them and whether the curve enters, and tells where the run starts or ends.
template <typename IsInside, typename FindCrossing>
std::vector<UgCurveRun> FindRuns(const st_b_spline_curve& curve, int steps, double step, IsInside is_inside,
                                 FindCrossing find_crossing) {
  const BsplineEvaluator evaluate(curve);
  std::vector<UgCurveRun> runs;
  std::optional<UgCurveSample> previous;
  std::optional<UgCurveSample> start;
  for (int i = 0; i <= steps; ++i) {
    // The minimum keeps rounding, or a last step that is too long, from passing the final knot.
    const double parameter = std::min(curve.knots.front() + i * step, curve.knots.back());
    const std::optional<Zel_Point3D> point = evaluate(parameter);
    // A parameter without a point is skipped and `previous` stays, so a crossing is then sought
    // across the wider interval.
    if (!point) continue;
    const UgCurveSample sample{parameter, *point};
    const bool inside = is_inside(*point);
    if (inside && !start) {
      // A curve that begins inside has no earlier sample to search from, so its run starts at the
      // sample itself.
      start = previous ? find_crossing(*previous, sample, true) : sample;
    } else if (!inside && start) {
      // `previous` is set here, because a run can only have been opened by an earlier sample.
      runs.push_back({*start, find_crossing(*previous, sample, false)});
      start.reset();
    }
    previous = sample;
  }
  // A run still open at the end of the curve closes at the last sample that had a point.
  if (start) runs.push_back({*start, *previous});
  return runs;
}

template <typename IsInside>
std::vector<UgCurveRun> FindRunsByFineSteps(const st_b_spline_curve& curve, IsInside is_inside) {
  if (!HasRange(curve)) return {};
  const double range = curve.knots.back() - curve.knots.front();
  // The step grows once the range exceeds 1000, which bounds the work: a range of 0.5 takes 500
  // steps of 0.001, one of 2500 about a million of 0.0025.
  const double step = std::max(kFineStep, range / kMostFineSteps);
  const auto inside_sample = [](const UgCurveSample& before, const UgCurveSample& after, bool enters) {
    // Taking the inside sample both ways keeps the ends of a run from lying outside.
    return enters ? after : before;
  };
  // Rounding up lets the last, shorter step reach the end: a range of 0.0025 is sampled at 0,
  // 0.001, 0.002 and 0.0025.
  return FindRuns(curve, TruncateToInt(std::ceil(range / step)), step, is_inside, inside_sample);
}

// The first point between two samples that lies on the side of the second.
UgCurveSample FindUgBoxCrossing(const UgClipBox& box, const st_b_spline_curve& curve, const UgCurveSample& before,
                                const UgCurveSample& after, bool enters) {
  const double step = (after.parameter - before.parameter) / kBoxSteps;
  const BsplineEvaluator evaluate(curve);
  for (int i = 1; i < kBoxSteps; ++i) {
    const double parameter = before.parameter + i * step;
    const std::optional<Zel_Point3D> point = evaluate(parameter);
    // On entering this finds the first inside point, on leaving the first outside one, so a run in
    // a box ends just past the edge.
    if (point && IsUgPointInBox(*point, box) == enters) return {parameter, *point};
  }
  // No step in between had changed sides, so the crossing lies in the last of them.
  return after;
}

// The region is chosen as in `IsInsideOutline`, so that the cut agrees with the test for whole
// curves.
std::vector<UgCurveRun> FindRunsInView(const UgPartContext& part, const st_b_spline_curve& curve) {
  const UgViewBoundary& boundary = part.sheet->view_boundary;
  if (!boundary.boundaryActive) return FindUgCurveRunsInBox(part.viewClipBox, curve);
  if (boundary.boundaryKind == ZEL_TYPE_POLYLINE) return FindUgCurveRunsInBoundary(boundary, curve);
  return FindUgCurveRunsNearCircle(boundary.boundaryRadius, boundary.boundaryCentre, curve);
}

bool IsWhollyInside(const UgPartContext& part, const st_curve_select& curve) {
  const Ref<st_polyline> outline = st_curve_to_polyline(curve);
  // A curve that gives no polyline counts as inside and is added whole instead of being cut.
  return !outline || std::ranges::all_of(outline->points,
                                         [&part](const Zel_Point3D& point) { return IsInsideOutline(part, point); });
}

void AddWhole(const st_curve_select& curve, SheetCurveList& list) {
  // The copy is needed because `AddCurveToSheet` changes the attributes and name of the curve it
  // is given.
  AddCurveToSheet(list, *CopyRecord(curve), SheetCurveMode::Flattened);
}

Ref<st_record> MakePiece(const st_curve_select& curve, const Ref<st_b_spline_curve>& spline, const UgCurveRun& run) {
  // A line is rebuilt from the two points; the pieces of other curves share `spline` as their
  // basis until the list takes its deep copies.
  if (curve.kind() == ZEL_TYPE_LINE) return MakeLine(run.start.point, run.end.point);
  return st_new_trimmed_curve(st_new_curve_select(spline), {.parameter = run.start.parameter, .point = run.start.point},
                              {.parameter = run.end.parameter, .point = run.end.point});
}

}  // namespace

bool IsUgPointInView(const Zel_Point3D& point) {
  UgPartContext& part = CurrentPart();
  if (IsAlwaysInView(part)) return true;
  const UgViewBoundary& boundary = part.sheet->view_boundary;
  return boundary.boundaryActive ? IsInBoundaryCircle(point, boundary) : IsUgPointInBox(point, part.viewClipBox);
}

bool IsUgPointObjectInView(const Zel_Point3D& point) {
  UgPartContext& part = CurrentPart();
  if (IsAlwaysInView(part) || IsInsideOutline(part, point)) return true;
  const UgViewBoundary& boundary = part.sheet->view_boundary;
  // The fan leaves out points on the polygon's sides, so those on the outline are accepted
  // separately.
  return boundary.boundaryActive && boundary.boundaryKind == ZEL_TYPE_POLYLINE && IsOnOutline(boundary, point);
}

bool IsCompositeTextInView(st_composite_text* text) {
  if (text == nullptr) return false;
  for (size_t i = 0; i < text->collected_text.size(); ++i) {
    Zel_Point3D* position = GetItemLeafWord(*text, i);
    if (position == nullptr) continue;
    // Each position is a test of its own, so a `view_state` of 1 lets only the first one pass
    // unseen. A text without positions is in view.
    if (!IsUgPointInView(*position)) return false;
    position->z = 0.0;
  }
  return true;
}

bool IsUgPointInBox(const Zel_Point3D& point, const UgClipBox& box) {
  const auto [min_x, min_y, max_x, max_y] = box;
  return point.x > min_x && point.x < max_x && point.y > min_y && point.y < max_y;
}

bool IsUgPointInBoundary(const Zel_Point3D& point, const UgViewBoundary& boundary) {
  // The circle is the cheap test and rejects distant points before the fan is walked.
  return IsInBoundaryCircle(point, boundary) && IsUgPointInBoundaryFan(point, boundary);
}

bool IsUgPointInBoundaryFan(const Zel_Point3D& point, const UgViewBoundary& boundary) {
  // The sides that meet at the centre lie inside the polygon.
  const auto holds_point = [&point](const std::array<Zel_Point3D, 3>& triangle) {
    const auto& [centre, first, second] = triangle;
    // The corners must run counter-clockwise, with the inside on the left. For the centre (0, 0)
    // and the ends (2, 0) and (0, 2), the point (0.5, 0.5) gives 1, 1 and 2 and is held; (1, 1)
    // gives 0 for the outer side and is not.
    return SideOf(point, centre, first) >= 0 && SideOf(point, second, centre) >= 0 && SideOf(point, first, second) > 0;
  };
  const auto is_point = [&point](const Zel_Point3D& vertex) {
    // Borrowing the vertex's z leaves only x and y to differ.
    return vertex.IsEqual({point.x, point.y, vertex.z}, kVertexTolerance);
  };
  return std::ranges::any_of(boundary.boundaryFan, holds_point) ||
         std::ranges::any_of(boundary.boundaryPolygon, is_point);
}

bool ClipUgCurveToView(const st_curve_select& curve, SheetCurveList& list) {
  if (const st_line* line = curve.Get<st_line>(); line != nullptr && !CheckLineEntity(*line)) return false;
  // A curve of the outline runs along the edge, where the inside tests may fail, so it is
  // recognised by its id and not cut.
  if (std::ranges::count(CurrentPart().sheet->view_boundary.boundaryObjects, curve.header.id) == 0) {
    return SplitUgCurveAtViewBoundary(curve, list);
  }
  AddWhole(curve, list);
  return true;
}

bool SplitUgCurveAtViewBoundary(const st_curve_select& curve, SheetCurveList& list) {
  const UgPartContext& part = CurrentPart();
  if (IsWhollyInside(part, curve)) {
    AddWhole(curve, list);
    return true;
  }
  const Ref<st_b_spline_curve> spline = st_curve_to_bspline_in_range(curve);
  if (!spline) return false;
  // Flattening comes before sampling, so that the points of the runs, from which lines are made,
  // already have z = 0.
  FlattenCurve(*spline);

  bool has_piece = false;
  for (const UgCurveRun& run : FindRunsInView(part, *spline)) {
    // A run of a single sample has no length and would give an empty piece.
    if (run.start.point == run.end.point) continue;
    const Ref<st_curve_select> piece = st_new_curve_select(MakePiece(curve, spline, run));
    // The new select needs the attributes before it is added, since the list's copy takes them
    // from there.
    piece->header = curve.header;
    AddCurveToSheet(list, *piece, SheetCurveMode::Flattened);
    has_piece = true;
  }
  return has_piece;
}

std::vector<UgCurveRun> FindUgCurveRunsNearCircle(double radius, const Zel_Point3D& centre,
                                                  const st_b_spline_curve& curve) {
  return FindRunsByFineSteps(
      curve, [&](const Zel_Point3D& point) { return IsNearCircle(point, centre, radius, kSampleMargin); });
}

std::vector<UgCurveRun> FindUgCurveRunsInBoundary(const UgViewBoundary& boundary, const st_b_spline_curve& curve) {
  return FindRunsByFineSteps(curve, [&](const Zel_Point3D& point) { return IsUgPointInBoundary(point, boundary); });
}

std::vector<UgCurveRun> FindUgCurveRunsInBox(const UgClipBox& box, const st_b_spline_curve& curve) {
  if (!HasRange(curve)) return {};
  // For a range of 1 the samples are 0.01 apart, and a crossing is then narrowed to 0.0001.
  const double step = (curve.knots.back() - curve.knots.front()) / kBoxSteps;
  return FindRuns(
      curve, kBoxSteps, step, [&box](const Zel_Point3D& point) { return IsUgPointInBox(point, box); },
      [&](const UgCurveSample& before, const UgCurveSample& after, bool enters) {
        return FindUgBoxCrossing(box, curve, before, after, enters);
      });
}

}  // namespace ostrel
