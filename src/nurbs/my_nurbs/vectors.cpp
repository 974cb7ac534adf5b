// Guarded arithmetic, and intersections of lines and planes.
#include "nurbs/my_nurbs/vectors.h"

#include <cmath>
#include <limits>

namespace ostrel {
namespace {

// Divides only after a guard, and builds unit vectors and the intersections of lines and planes on
// that. Both intersection routines first make their directions unit vectors, then rule out the
// parallel case, and leave the division to PlaceAlong, which turns a length along the line into a
// point and a parameter. An empty optional means an error that was reported, while a result with
// found unset means that nothing meets.
struct LinePlace {
  Zel_Point3D point;
  double parameter = 0.0;
  bool on_line = false;
};

// The place that lies dividend / divisor along the line, measured as a length.
std::optional<LinePlace> PlaceAlong(const MyNurbsLine& line, const MyNurbsUnitVector& direction, double dividend,
                                    double divisor) {
  // The second test uses the first quotient, so it must come after it. With dividend 3, divisor
  // 0.5 and a direction of length 4, the distance is 6 and the parameter 1.5: on a full line, but
  // past the end of a segment.
  if (my_N_division_unsafe(dividend, divisor) || my_N_division_unsafe(dividend / divisor, direction.length)) {
    my_N_error_hook(MyNurbsError::UnsafeDivision);
    return std::nullopt;
  }
  const double distance = dividend / divisor;
  const double parameter = distance / direction.length;
  return LinePlace{line.point + direction.unit * distance, parameter,
                   !line.is_segment || (parameter >= 0.0 && parameter <= 1.0)};
}

}  // namespace

bool my_N_division_unsafe(double dividend, double divisor) {
  if (divisor == 0.0) return true;
  // A zero dividend gives an exact zero, which the lower limit below would otherwise reject as too
  // small.
  if (dividend == 0.0) return false;
  const double quotient = std::abs(dividend / divisor);
  return quotient >= std::numeric_limits<double>::max() || quotient <= std::numeric_limits<double>::min();
}

std::optional<MyNurbsUnitVector> my_N_unit_and_length(const Zel_Vector3D& vector) {
  // Written as a negation so that a vector with a NaN in it fails too.
  if (!(vector.SquaredLength() >= kMyNurbsMinSquaredLength)) {
    my_N_error_hook(MyNurbsError::ShortVector);
    return std::nullopt;
  }
  const double length = vector.Length();
  return MyNurbsUnitVector{vector / length, length};
}

std::optional<Zel_Vector3D> my_N_normalize(const Zel_Vector3D& vector) {
  const auto direction = my_N_unit_and_length(vector);
  if (!direction) return std::nullopt;
  return direction->unit;
}

std::optional<MyNurbsIntersection> my_N_intersect_lines(const MyNurbsLine& first, const MyNurbsLine& second) {
  const auto first_direction = my_N_unit_and_length(first.direction);
  const auto second_direction = my_N_unit_and_length(second.direction);
  if (!first_direction || !second_direction) return std::nullopt;

  const double cosine = first_direction->unit.Dot(second_direction->unit);
  // For unit vectors this is the squared sine of the angle between the lines, so the parallel
  // limit applies to a square here, but to a plain cosine in my_N_intersect_line_plane.
  const double determinant = first_direction->unit.Cross(second_direction->unit).SquaredLength();
  if (determinant < kMyNurbsParallel) return MyNurbsIntersection{};

  const Zel_Vector3D gap(first.point, second.point);
  const double along_first = first_direction->unit.Dot(gap);
  const double along_second = second_direction->unit.Dot(gap);
  // These solve for the two closest points. With the first line from (0, 0, 0) along (2, 0, 0) and
  // the second from (3, -1, 0) along (0, 1, 0), the distances are 3 and 1 and the parameters 1.5
  // and 1; both points are (3, 0, 0).
  const auto on_first = PlaceAlong(first, *first_direction, along_first - along_second * cosine, determinant);
  const auto on_second = PlaceAlong(second, *second_direction, along_first * cosine - along_second, determinant);
  if (!on_first || !on_second) return std::nullopt;
  // A meeting outside a segment still delivers its point and parameters, unlike the parallel case,
  // where they stay zero.
  return MyNurbsIntersection{on_first->on_line && on_second->on_line, (on_first->point + on_second->point) * 0.5,
                             on_first->parameter, on_second->parameter};
}

std::optional<MyNurbsIntersection> my_N_intersect_line_plane(const MyNurbsLine& line, const MyNurbsPlane& plane) {
  const auto direction = my_N_unit_and_length(line.direction);
  const auto normal = my_N_normalize(plane.normal);
  if (!direction || !normal) return std::nullopt;

  const double cosine = direction->unit.Dot(*normal);
  if (std::abs(cosine) < kMyNurbsParallel) return MyNurbsIntersection{};
  const auto place = PlaceAlong(line, *direction, Zel_Vector3D(line.point, plane.point).Dot(*normal), cosine);
  if (!place) return std::nullopt;
  return MyNurbsIntersection{place->on_line, place->point, place->parameter};
}

std::optional<MyNurbsIntersection> my_N_intersect_line_plane_at(const MyNurbsLine& line, const Zel_Point3D& plane_point,
                                                                const Zel_Vector3D& plane_normal) {
  return my_N_intersect_line_plane(line, {plane_point, plane_normal});
}

}  // namespace ostrel
