// The boundaries of a hatch as lists of edges.
#include "dxf/annotations/hatch_boundary.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "dxf/entities/conic_trims.h"
#include "dxf/entities/spline_groups.h"
#include "dxf/group_codes.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/discretisation.h"
#include "records/vector_algebra.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

enum class EdgeKind { Line = 1, Arc = 2, Spline = 4 };

// The ends of an elliptic arc that lie closer than this make it the whole ellipse.
constexpr double kSameEnds = 1e-4;

// An ellipse starts as so many equal steps of its parameter, which are halved where it bends, down to the shortest.
constexpr int kEllipseSteps = 50;
constexpr double kShortestEllipseStep = kTwoPi / 100000;

DxfStream& BeginEdge(HatchPath& path, EdgeKind kind) {
  ++path.edge_count;
  WriteIntGroup(path.edges, group::edge::kKind, static_cast<int>(kind));
  return path.edges;
}

void WriteLineEdges(HatchPath& path, const std::vector<Zel_Point3D>& points) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    DxfStream& out = BeginEdge(path, EdgeKind::Line);
    WriteXyGroups(out, group::kPoint, points[i - 1]);
    WriteXyGroups(out, group::kSecondPoint, points[i]);
  }
}

void WriteArcEdge(HatchPath& path, const st_circle& circle, const CurveTrims& trims) {
  const ArcAngles angles = AnglesOnSheet(circle, trims);
  DxfStream& out = BeginEdge(path, EdgeKind::Arc);
  WriteXyGroups(out, group::kPoint, circle.position.location);
  WriteRealGroup(out, group::arc::kRadius, std::abs(circle.radius));
  WriteRealGroup(out, group::arc::kStartAngle, angles.start);
  WriteRealGroup(out, group::arc::kEndAngle, angles.end);
  WriteIntGroup(out, group::edge::kCounterClockwise, 1);
}

Zel_Point3D EllipsePointOf(const st_ellipse& ellipse, const st_trim& trim) {
  if (trim.LeadsWithPoint()) return *trim.point;
  const double t = trim.parameter.value_or(0.0);
  return st_point_to_global({ellipse.semi_axis_1 * std::cos(t), ellipse.semi_axis_2 * std::sin(t), 0},
                            ellipse.position.location, st_build_axes(ellipse.position));
}

// Counter-clockwise on the sheet: the start of the arc, the corners of the whole ellipse's polygon that lie on the arc,
// and its end.
std::vector<Zel_Point3D> EllipseArcToPolyline(const st_ellipse& ellipse, const CurveTrims& trims) {
  std::vector<Zel_Point3D> polygon =
      std::move(st_ellipse_to_polyline(ellipse, kEllipseSteps, kShortestEllipseStep)->points);
  Zel_Point3D start = EllipsePointOf(ellipse, trims.start);
  Zel_Point3D end = EllipsePointOf(ellipse, trims.end);
  if (start.IsEqual(end, kSameEnds)) return polygon;

  const bool clockwise = RunsClockwise(ellipse.position);
  if (clockwise) std::swap(start, end);
  const double start_parameter = EllipseParameterAt(ellipse, start);
  const auto turn_to = [&](const Zel_Point3D& point) {
    const double turn = (EllipseParameterAt(ellipse, point) - start_parameter) * (clockwise ? -1 : 1);
    return turn < 0 ? turn + kTwoPi : turn;
  };
  const double sweep = turn_to(end);

  polygon.pop_back();  // it repeats the first corner
  std::rotate(polygon.begin(), std::ranges::min_element(polygon, {}, turn_to), polygon.end());
  std::erase_if(polygon,
                [&](const Zel_Point3D& corner) { return turn_to(corner) > sweep || corner == start || corner == end; });
  polygon.insert(polygon.begin(), start);
  polygon.push_back(end);
  return polygon;
}

void WriteEllipseEdges(HatchPath& path, const st_ellipse& ellipse, const CurveTrims& trims) {
  WriteLineEdges(path, EllipseArcToPolyline(ellipse, trims));
}

void WriteSplineEdge(HatchPath& path, AnyCurve curve) {
  const Ref<st_b_spline_curve> spline = st_curve_to_bspline(curve);
  if (!spline || !AcceptSpline(*spline)) return;
  const auto& points = spline->control_points_list;
  const bool rational = std::ranges::any_of(spline->weights_data, [](double weight) { return weight != 1.0; });

  DxfStream& out = BeginEdge(path, EdgeKind::Spline);
  WriteIntGroup(out, group::edge::kDegree, spline->degree);
  WriteIntGroup(out, group::edge::kRational, rational);
  WriteIntGroup(out, group::edge::kPeriodic, 0);
  WriteIntGroup(out, group::edge::kKnotCount, KnotCount(*spline));
  WriteIntGroup(out, group::edge::kControlPointCount, points.size());
  WriteKnotGroups(out, *spline);
  for (std::size_t i = 0; i < points.size(); ++i) {
    WriteXyGroups(out, group::kPoint, points[i]);
    if (rational) WriteExactRealGroup(out, group::edge::kWeight, spline->weights_data[i]);
  }
  // GDAL drops the hatch when this count is missing.
  WriteIntGroup(out, group::edge::kFitPointCount, 0);
}

void WriteConicEdges(HatchPath& path, const Ref<st_curve_select>& conic, const CurveTrims& trims) {
  if (const auto* circle = HeldAs<st_circle>(conic)) WriteArcEdge(path, *circle, trims);
  if (const auto* ellipse = HeldAs<st_ellipse>(conic)) WriteEllipseEdges(path, *ellipse, trims);
}

void WriteCurveEdges(HatchPath& path, const Ref<st_curve_select>& curve);

void WriteCompositeBoundaryEdges(HatchPath& path, const st_composite_curve& composite) {
  if (composite.header.IsBlanked()) return;
  for (const Ref<st_composite_curve_segment>& segment : composite.segments) {
    if (segment) WriteCurveEdges(path, segment->parent_curve);
  }
}

void WriteCurveEdges(HatchPath& path, const Ref<st_curve_select>& curve) {
  if (const auto* line = HeldAs<st_line>(curve)) return WriteLineEdges(path, {line->pnt, line->end_pnt});
  if (const auto* polyline = HeldAs<st_polyline>(curve)) return WriteLineEdges(path, polyline->points);
  if (const auto* composite = HeldAs<st_composite_curve>(curve)) return WriteCompositeBoundaryEdges(path, *composite);
  if (HeldAs<st_b_spline_curve>(curve)) return WriteSplineEdge(path, curve);
  if (const auto* forms = HeldAs<st_super_curve>(curve)) {
    return WriteSplineEdge(path, forms->exact_curve ? forms->exact_curve : forms->b_spline_curve);
  }
  if (const auto* trimmed = HeldAs<st_trimmed_curve>(curve)) {
    return WriteConicEdges(path, trimmed->basis_curve, {trimmed->trim_1, trimmed->trim_2});
  }
  WriteConicEdges(path, curve, {});
}

}  // namespace

HatchPath GatherHatchPath(const Ref<st_curve_select>& boundary) {
  if (const auto* replica = HeldAs<st_curve_replica>(boundary)) return GatherHatchPath(replica->parent_curve);
  HatchPath path;
  if (KindOf(boundary) == ZEL_TYPE_COMPOSITE_CURVE && CurrentOptions().transformation.curve_to_polyline == 1) {
    WriteLineEdges(path, st_curve_to_polyline(boundary)->points);
  } else if (KindOf(boundary) != ZEL_TYPE_LINE) {  // a line alone bounds nothing
    WriteCurveEdges(path, boundary);
  }
  return path;
}

}  // namespace ostrel
