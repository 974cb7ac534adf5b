// Circular and elliptical arcs.
#include "nurbs/my_nurbs/curve/arcs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>

#include "nurbs/my_nurbs/curve/cutting.h"
#include "nurbs/my_nurbs/curve/evaluation.h"
#include "nurbs/my_nurbs/vectors.h"

namespace ostrel {
namespace {

// Builds arcs of circles and ellipses as rational curves of degree 2 or 5. Placements pass through
// Normalized first, so that the rest can count on unit axes and ascending angles in degrees. The
// quadratic arc joins up to four pieces, each with its corner where the end tangents cross; the
// quintic starts as a whole circle in one piece and is cut down to the arc. An ellipse is made
// from the circle over its major axis by scaling the control points towards that axis.
constexpr double kTurn = 360.0;
constexpr double kHalfTurn = 180.0;
constexpr double kRadiansPerDegree = std::numbers::pi / kHalfTurn;
// A sweep above this is meant to close.
constexpr double kClosedSweep = 359.9;
// Nearer to 1, the arc cosine is all rounding.
constexpr double kFullCosine = 0.999999999999;

// The placement with unit axes and with angles that ascend by at most one turn.
std::optional<MyNurbsArcPlacement> Normalized(const MyNurbsArcPlacement& arc) {
  const auto x_axis = my_N_normalize(arc.x_axis);
  const auto y_axis = my_N_normalize(arc.y_axis);
  if (!x_axis || !y_axis) return std::nullopt;
  KitInterval angles = arc.angles;
  // 350 to 10 becomes 350 to 370, equal angles become a whole turn, and 0 to 800 is cut to 0 to
  // 360. An end a full turn or more below the start fails the length test.
  if (angles.end <= angles.start) angles.end += kTurn;
  if (angles.Length() > kTurn) angles.end = angles.start + kTurn;
  if (!(angles.Length() > 0.0)) {
    ReportNurbsError(MyNurbsError::Degenerate);
    return std::nullopt;
  }
  return MyNurbsArcPlacement{arc.centre, *x_axis, *y_axis, angles};
}

// Repeats the sum by which Normalized limits the end, so the comparison is exact where a computed
// length could be off by rounding.
bool IsWholeTurn(KitInterval angles) { return angles.end >= angles.start + kTurn; }

// The point of an ellipse, and the tangent of a circle, at an angle.
Zel_Point3D PointAt(const MyNurbsArcPlacement& arc, double x_radius, double y_radius, double degrees) {
  const double angle = degrees * kRadiansPerDegree;
  return arc.centre + arc.x_axis * (x_radius * std::cos(angle)) + arc.y_axis * (y_radius * std::sin(angle));
}

MyNurbsLine TangentAt(const MyNurbsArcPlacement& arc, double radius, double degrees) {
  const double angle = degrees * kRadiansPerDegree;
  return {PointAt(arc, radius, radius, degrees), arc.y_axis * std::cos(angle) - arc.x_axis * std::sin(angle)};
}

// The extra degree keeps a quarter that was rounded up in one piece.
int PieceCount(double sweep) { return sweep <= 91.0 ? 1 : sweep <= 181.0 ? 2 : sweep <= 271.0 ? 3 : 4; }

// For constructions that have to meet: a result that was not found becomes a reported failure, so
// callers test only for an empty optional.
std::optional<MyNurbsIntersection> Required(const std::optional<MyNurbsIntersection>& intersection) {
  if (!intersection || intersection->found) return intersection;
  ReportNurbsError(MyNurbsError::Degenerate);
  return std::nullopt;
}

// The axis must be a unit vector; then the parameter of the foot is its signed distance from the
// centre.
std::optional<MyNurbsIntersection> FootOnMajorAxis(const MyNurbsArcPlacement& arc, const Zel_Point3D& point) {
  return Required(my_N_intersect_line_plane_at({arc.centre, arc.x_axis}, point, arc.x_axis));
}

// The angle at which the major circle passes over the ellipse's point.
std::optional<double> CircleAngle(const MyNurbsArcPlacement& arc, double major_radius, double minor_radius,
                                  double degrees) {
  const auto foot = FootOnMajorAxis(arc, PointAt(arc, major_radius, minor_radius, degrees));
  if (!foot) return std::nullopt;
  // With radii 2 and 1 at 60 degrees the foot lies at 1, so the cosine is 0.5 and the angle 60. At
  // 300 degrees the cosine is the same, and the return line turns 60 into 300. This holds for
  // degrees from 0 to 360.
  const double cosine = foot->parameter / major_radius;
  const double angle = cosine > kFullCosine    ? 0.0
                       : cosine < -kFullCosine ? kHalfTurn
                                               : std::acos(cosine) / kRadiansPerDegree;
  return degrees > kHalfTurn ? kTurn - angle : angle;
}

}  // namespace

MyNurbsArcPlacement my_N_get_placement(const KitAxisPlacement& placement, KitInterval angles) {
  return {placement.origin, placement.x_axis, placement.y_axis, angles};
}

MyNurbsStatus my_N_arc(const MyNurbsArcPlacement& arc, double radius, int degree, MyNurbsCurveRecord& curve) {
  if (degree == 2) return my_N_arc_quadratic(arc, radius, curve);
  if (degree == 5) return my_N_arc_quintic(arc, radius, curve);
  return ReportNurbsError(MyNurbsError::BadOption);
}

MyNurbsStatus my_N_arc_quadratic(const MyNurbsArcPlacement& arc, double radius, MyNurbsCurveRecord& curve) {
  const auto unit = Normalized(arc);
  if (!unit) return MyNurbsStatus::Failed;
  const KitInterval angles = unit->angles;
  const int pieces = PieceCount(angles.Length());
  if (Failed(my_N_crv_ensure(curve, static_cast<std::size_t>(2 * pieces + 1), 2))) return MyNurbsStatus::Failed;

  const double step = angles.Length() / pieces;
  // A whole circle has 4 pieces of 90 degrees, so its corners weigh cos 45 = 0.7071.
  const double corner_weight = std::cos(0.5 * step * kRadiansPerDegree);
  MyNurbsLine from = TangentAt(*unit, radius, angles.start);
  curve.points.front() = my_N_make_point(from.point, 1.0);
  std::fill_n(curve.knots.values.begin(), 3, 0.0);
  for (int piece = 1; piece <= pieces; ++piece) {
    const MyNurbsLine to = TangentAt(*unit, radius, angles.start + piece * step);
    const auto corner = Required(my_N_intersect_lines(from, to));
    if (!corner) return MyNurbsStatus::Failed;
    curve.points[2 * piece - 1] = my_N_make_point(corner->point, corner_weight);
    curve.points[2 * piece] = my_N_make_point(to.point, 1.0);
    // Each joint gets a double knot: two pieces give 0, 0, 0, 0.5, 0.5, 1, 1, and the line after
    // the loop adds the last 1.
    std::fill_n(curve.knots.values.begin() + 2 * piece + 1, 2, static_cast<double>(piece) / pieces);
    from = to;
  }
  curve.knots.values.back() = 1.0;
  // Rounding would keep the computed ends slightly apart, so the first point is copied. Besides a
  // whole turn this takes in a sweep such as 0.05 to 360.
  if (IsWholeTurn(angles) || (angles.end >= kTurn && angles.Length() > kClosedSweep)) {
    curve.points.back() = curve.points.front();
  }
  return MyNurbsStatus::Ok;
}

MyNurbsStatus my_N_arc_quintic(const MyNurbsArcPlacement& arc, double radius, MyNurbsCurveRecord& curve) {
  const auto unit = Normalized(arc);
  if (!unit || Failed(my_N_crv_ensure(curve, 6, 5))) return MyNurbsStatus::Failed;

  // The circle's seam goes opposite the middle of the arc, as far from it as can be.
  const KitInterval angles = unit->angles;
  const MyNurbsLine seam = TangentAt(*unit, radius, 0.5 * (angles.start + angles.end) + kHalfTurn);
  const Zel_Vector3D along = seam.direction * radius;
  const Zel_Point3D opposite = unit->centre + Zel_Vector3D(seam.point, unit->centre) * 3.0;
  curve.knots = BezierKnots(5);
  // On the unit circle with its seam at (0, -1), the heights are -1, -1, 3, 3, -1, -1. At
  // parameter 0.5 both the weighted height and the weight come to 40 / 32, which gives the top of
  // the circle at 1.
  curve.points = {my_N_make_point(seam.point, 5.0),
                  my_N_make_point(seam.point + along * 4.0, 1.0),
                  my_N_make_point(opposite + along * 2.0, 1.0),
                  my_N_make_point(opposite + along * -2.0, 1.0),
                  my_N_make_point(seam.point + along * -4.0, 1.0),
                  my_N_make_point(seam.point, 5.0)};
  if (IsWholeTurn(angles)) return MyNurbsStatus::Ok;

  // The share of the circle left out on each side, which serves as a first guess: a sweep of 90
  // degrees gives 0.375 and 0.625.
  const double margin = 0.5 * (kTurn - angles.Length()) / kTurn;
  const auto start = my_N_crv_invert_point(curve, PointAt(*unit, radius, radius, angles.start), margin);
  const auto end = my_N_crv_invert_point(curve, PointAt(*unit, radius, radius, angles.end), 1.0 - margin);
  if (!start || !end) return MyNurbsStatus::Failed;
  return my_N_crv_extract(curve, {start->parameter, end->parameter}, curve);
}

MyNurbsStatus my_N_ellipse(const MyNurbsArcPlacement& arc, double major_radius, double minor_radius, int degree,
                           MyNurbsCurveRecord& curve) {
  auto unit = Normalized(arc);
  if (!unit) return MyNurbsStatus::Failed;
  // Takes the angles as given, not as normalised: an end of 370 would come out of CircleAngle as
  // 350. my_N_arc makes them ascend again.
  const auto start = CircleAngle(*unit, major_radius, minor_radius, arc.angles.start);
  const auto end = CircleAngle(*unit, major_radius, minor_radius, arc.angles.end);
  if (!start || !end) return MyNurbsStatus::Failed;
  unit->angles = {*start, *end};
  if (Failed(my_N_arc(*unit, major_radius, degree, curve))) return MyNurbsStatus::Failed;

  // Keeps the part along the major axis and scales the rest: with radii 2 and 1, the point (1.2,
  // 1.6) has its foot at (1.2, 0) and moves to (1.2, 0.8). The weights stay, since such a map of
  // the control points maps the whole curve alike.
  const double squeeze = minor_radius / major_radius;
  for (MyNurbsPoint& stored : curve.points) {
    const Zel_Point3D point = my_N_to_cartesian(stored);
    const auto foot = FootOnMajorAxis(*unit, point);
    if (!foot) return MyNurbsStatus::Failed;
    stored = my_N_make_point(point * squeeze + foot->point * (1.0 - squeeze), stored.w);
  }
  return MyNurbsStatus::Ok;
}

}  // namespace ostrel
