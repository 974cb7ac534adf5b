// Where the trims of a circle or an ellipse lie, in the terms of DXF.
#include "dxf/entities/conic_trims.h"

#include <cmath>
#include <limits>

#include "records/vector_algebra.h"

namespace ostrel {
namespace {

double DegreesOf(const Zel_Vector3D& direction) { return RadiansToDegrees(st_vector_angle(direction.x, direction.y)); }

double AngleOnSheet(const st_axis2_placement& placement, const st_trim& trim, double natural) {
  if (trim.empty()) return natural;
  // The angle of a direction that is not finite comes out as that of one axis or another.
  if (!IsFiniteTrim(trim)) return std::numeric_limits<double>::quiet_NaN();
  if (trim.LeadsWithPoint()) return DegreesOf(*trim.point - placement.location);
  const double turn = RadiansToDegrees(*trim.parameter);
  return DegreesOf(placement.ref_direction) + (RunsClockwise(placement) ? -turn : turn);
}

}  // namespace

bool IsFiniteTrim(const st_trim& trim) {
  return (!trim.parameter || std::isfinite(*trim.parameter)) && (!trim.point || IsFinite(*trim.point));
}

ArcAngles AnglesOnSheet(const st_circle& circle, const CurveTrims& trims) {
  const bool clockwise = RunsClockwise(circle.position);
  return {AngleOnSheet(circle.position, clockwise ? trims.end : trims.start, 0.0),
          AngleOnSheet(circle.position, clockwise ? trims.start : trims.end, 360.0)};
}

double EllipseParameterAt(const st_ellipse& ellipse, const Zel_Point3D& point) {
  const Zel_Point3D local = st_point_to_local(point, ellipse.position.location, st_build_axes(ellipse.position));
  return std::atan2(local.y * ellipse.semi_axis_1, local.x * ellipse.semi_axis_2);
}

double EllipseParameterOf(const st_ellipse& ellipse, const st_trim& trim, double natural) {
  if (trim.parameter) return *trim.parameter;
  return trim.point ? EllipseParameterAt(ellipse, *trim.point) : natural;
}

}  // namespace ostrel
