/*
 * Tests geometry for plausible coordinates and, for lines and B-curves, for extent. The coordinate
 * limit lives in CheckPointEntity, which the other checks call.
 */
#include "nx/records/geometry/entity_checks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/reports.h"

namespace ostrel {

bool CheckPointEntity(const Zel_Point3D& point) {
  constexpr double kLargestCoordinate = 1e12;
  // A NaN fails as well, since every comparison with it is false.
  return std::abs(point.x) <= kLargestCoordinate && std::abs(point.y) <= kLargestCoordinate &&
         std::abs(point.z) <= kLargestCoordinate;
}

bool CheckLineEntity(const st_line& line) {
  return line.pnt != line.end_pnt && CheckPointEntity(line.pnt) && CheckPointEntity(line.end_pnt);
}

bool CheckConicEntity(const st_trimmed_curve& curve) {
  const st_conic* conic = HeldAs<st_conic>(curve.basis_curve);
  // A basis that is no st_conic passes, and of a conic the location alone is tested.
  return conic == nullptr || CheckPointEntity(conic->position.location);
}

bool CheckBCurveEntity(const st_b_spline_curve& curve) {
  const std::vector<Zel_Point3D>& poles = curve.control_points_list;
  const auto differ = [](const Zel_Point3D& a, const Zel_Point3D& b) { return a != b; };
  // The search is for two neighbours that differ, so poles A, A, B pass, while an empty list or a
  // single pole fails.
  if (std::adjacent_find(poles.begin(), poles.end(), differ) == poles.end()) {
    WriteReadReportLine("warning for bcurve : lengtt egal zero");
    return false;
  }
  return std::ranges::all_of(poles, CheckPointEntity);
}

}  // namespace ostrel
