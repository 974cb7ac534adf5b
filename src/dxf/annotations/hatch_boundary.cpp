// The boundaries of a hatch as lists of edges.
#include "dxf/annotations/hatch_boundary.h"

#include <algorithm>
#include <cmath>
#include <optional>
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

void AddLineEdges(HatchPath& path, const std::vector<Zel_Point3D>& points) {
  for (std::size_t i = 1; i < points.size(); ++i) path.push_back(LineEdge{points[i - 1], points[i]});
}

void AddArcEdge(HatchPath& path, const st_circle& circle, const CurveTrims& trims) {
  path.push_back(ArcEdge{circle.position.location, std::abs(circle.radius), AnglesOnSheet(circle, trims)});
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

void AddEllipseEdges(HatchPath& path, const st_ellipse& ellipse, const CurveTrims& trims) {
  AddLineEdges(path, EllipseArcToPolyline(ellipse, trims));
}

// False where the spline is damaged, and left out with a warning.
bool AddSplineEdge(HatchPath& path, AnyCurve curve) {
  Ref<st_b_spline_curve> spline = st_curve_to_bspline(curve);
  if (!spline) return true;
  if (!AcceptSpline(*spline)) return false;
  path.push_back(SplineEdge{std::move(spline)});
  return true;
}

DxfStream& BeginEdge(DxfStream& out, EdgeKind kind) {
  WriteIntGroup(out, group::edge::kKind, static_cast<int>(kind));
  return out;
}

void WriteEdgeGroups(DxfStream& out, const LineEdge& line) {
  BeginEdge(out, EdgeKind::Line);
  WriteXyGroups(out, group::kPoint, line.start);
  WriteXyGroups(out, group::kSecondPoint, line.end);
}

void WriteEdgeGroups(DxfStream& out, const ArcEdge& arc) {
  BeginEdge(out, EdgeKind::Arc);
  WriteXyGroups(out, group::kPoint, arc.centre);
  WriteRealGroup(out, group::arc::kRadius, arc.radius);
  WriteRealGroup(out, group::arc::kStartAngle, arc.angles.start);
  WriteRealGroup(out, group::arc::kEndAngle, arc.angles.end);
  WriteIntGroup(out, group::edge::kCounterClockwise, 1);
}

void WriteEdgeGroups(DxfStream& out, const SplineEdge& edge) {
  const st_b_spline_curve& spline = *edge.spline;
  const auto& points = spline.control_points_list;
  const bool rational = std::ranges::any_of(spline.weights_data, [](double weight) { return weight != 1.0; });

  BeginEdge(out, EdgeKind::Spline);
  WriteIntGroup(out, group::edge::kDegree, spline.degree);
  WriteIntGroup(out, group::edge::kRational, rational);
  WriteIntGroup(out, group::edge::kPeriodic, 0);
  WriteIntGroup(out, group::edge::kKnotCount, KnotCount(spline));
  WriteIntGroup(out, group::edge::kControlPointCount, points.size());
  WriteKnotGroups(out, spline);
  for (std::size_t i = 0; i < points.size(); ++i) {
    WriteXyGroups(out, group::kPoint, points[i]);
    if (rational) WriteExactRealGroup(out, group::edge::kWeight, spline.weights_data[i]);
  }
  // GDAL drops the hatch when this count is missing.
  WriteIntGroup(out, group::edge::kFitPointCount, 0);
}

// Steps of equal angle, few enough that no chord strays further than `tolerance` from the arc.
std::vector<Zel_Point3D> ArcPoints(const ArcEdge& arc, double tolerance) {
  // A tenth of a degree a step: beyond that a finer tolerance asks for more points than any sheet shows.
  constexpr int kMostSteps = 3600;
  // No chord of an arc whose radius is within the tolerance strays further: a quarter turn a step keeps its shape.
  constexpr double kStepOfATinyArc = kPi / 2;
  double sweep = DegreesToRadians(arc.angles.end - arc.angles.start);
  sweep -= kTwoPi * std::floor(sweep / kTwoPi);
  if (sweep == 0) sweep = kTwoPi;
  const double step_for_tolerance =
      arc.radius > tolerance ? 2 * std::acos(1 - tolerance / arc.radius) : kStepOfATinyArc;
  // A number that is not finite makes one step, which the walk then refuses.
  const double wanted = std::ceil(sweep / step_for_tolerance);
  const int steps = wanted >= kMostSteps ? kMostSteps : wanted > 1 ? static_cast<int>(wanted) : 1;
  std::vector<Zel_Point3D> points;
  const double start = DegreesToRadians(arc.angles.start);
  for (int i = 0; i <= steps; ++i) {
    const double angle = start + sweep * i / steps;
    points.push_back(arc.centre + Zel_Vector3D(std::cos(angle), std::sin(angle), 0) * arc.radius);
  }
  return points;
}

void AddConicEdges(HatchPath& path, const Ref<st_curve_select>& conic, const CurveTrims& trims) {
  if (const auto* circle = HeldAs<st_circle>(conic)) AddArcEdge(path, *circle, trims);
  if (const auto* ellipse = HeldAs<st_ellipse>(conic)) AddEllipseEdges(path, *ellipse, trims);
}

bool AddCurveEdges(HatchPath& path, const Ref<st_curve_select>& curve);

bool AddCompositeBoundaryEdges(HatchPath& path, const st_composite_curve& composite) {
  if (composite.header.IsBlanked()) return true;
  return std::ranges::all_of(composite.segments, [&](const Ref<st_composite_curve_segment>& segment) {
    return !segment || AddCurveEdges(path, segment->parent_curve);
  });
}

// The edges of a curve; false where a piece of it is a damaged spline, which is left out with a warning.
bool AddCurveEdges(HatchPath& path, const Ref<st_curve_select>& curve) {
  if (const auto* composite = HeldAs<st_composite_curve>(curve)) return AddCompositeBoundaryEdges(path, *composite);
  if (HeldAs<st_b_spline_curve>(curve)) return AddSplineEdge(path, curve);
  if (const auto* forms = HeldAs<st_super_curve>(curve)) {
    return AddSplineEdge(path, forms->exact_curve ? forms->exact_curve : forms->b_spline_curve);
  }
  if (const auto* line = HeldAs<st_line>(curve)) {
    AddLineEdges(path, {line->pnt, line->end_pnt});
  } else if (const auto* polyline = HeldAs<st_polyline>(curve)) {
    AddLineEdges(path, polyline->points);
  } else if (const auto* trimmed = HeldAs<st_trimmed_curve>(curve)) {
    AddConicEdges(path, trimmed->basis_curve, {trimmed->trim_1, trimmed->trim_2});
  } else {
    AddConicEdges(path, curve, {});
  }
  return true;
}

bool IsFiniteEdge(const HatchEdge& edge) {
  if (const auto* line = std::get_if<LineEdge>(&edge)) return IsFinite(line->start) && IsFinite(line->end);
  if (const auto* arc = std::get_if<ArcEdge>(&edge)) {
    return IsFinite(arc->centre) && std::isfinite(arc->radius) && std::isfinite(arc->angles.start) &&
           std::isfinite(arc->angles.end);
  }
  return true;  // an accepted spline
}

}  // namespace

std::optional<HatchPath> GatherHatchPath(const Ref<st_curve_select>& boundary) {
  if (const auto* replica = HeldAs<st_curve_replica>(boundary)) return GatherHatchPath(replica->parent_curve);
  HatchPath path;
  if (KindOf(boundary) == ZEL_TYPE_LINE) return path;  // a line alone bounds nothing
  if (!AddCurveEdges(path, boundary)) return std::nullopt;
  // Sampled as a whole, a damaged piece would give no points, and leave a gap without a word, and a trim that is not
  // finite would give the whole of its curve: the edges are gathered first for that, and such a trim's edge is kept
  // for the writers to refuse.
  if (KindOf(boundary) == ZEL_TYPE_COMPOSITE_CURVE && CurrentOptions().transformation.curve_to_polyline == 1 &&
      std::ranges::all_of(path, IsFiniteEdge)) {
    path.clear();
    AddLineEdges(path, st_curve_to_polyline(boundary)->points);
  }
  return path;
}

void WriteHatchPathEdges(DxfStream& out, const HatchPath& path) {
  WriteIntGroup(out, group::hatch::kEdgeCount, path.size());
  for (const HatchEdge& edge : path) std::visit([&](const auto& held) { WriteEdgeGroups(out, held); }, edge);
}

std::vector<LineEdge> HatchPathStrokes(const HatchPath& path, double tolerance) {
  std::vector<LineEdge> strokes;
  const auto add = [&](const std::vector<Zel_Point3D>& points) {
    for (std::size_t i = 1; i < points.size(); ++i) strokes.push_back({points[i - 1], points[i]});
  };
  for (const HatchEdge& edge : path) {
    if (const auto* line = std::get_if<LineEdge>(&edge)) strokes.push_back(*line);
    if (const auto* arc = std::get_if<ArcEdge>(&edge)) add(ArcPoints(*arc, tolerance));
    if (const auto* spline = std::get_if<SplineEdge>(&edge)) {
      add(st_curve_to_polyline_sampled(spline->spline, tolerance, FlatnessTest::MidpointDeviation)->points);
    }
  }
  return strokes;
}

}  // namespace ostrel
