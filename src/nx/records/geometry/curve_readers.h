// From the points and curves of the current part to entity records, in model coordinates.
//
// Each reader takes an object index. It gives nothing for an object of another kind, for a record that cannot be
// read, and for geometry that fails its check.
#pragma once

#include <cstdint>

#include "records/curves.h"
#include "records/points.h"

namespace ostrel {

Ref<st_point> ReadUgPoint(int32_t object);
Ref<st_line> ReadUgLine(int32_t object);
Ref<st_b_spline_curve> ReadUgBCurve(int32_t object);

// Trimmed circles and ellipses.
Ref<st_trimmed_curve> ReadUgArc(int32_t object);
Ref<st_trimmed_curve> ReadUgEllipse(int32_t object);

// Trimmed rational B-splines.
Ref<st_trimmed_curve> ReadUgParabola(int32_t object);
Ref<st_trimmed_curve> ReadUgHyperbola(int32_t object);

// The point at which a pattern is placed. A part holds only the pattern's name, not its geometry.
Ref<st_point> ReadUgPattern(int32_t object);

// The names under which the loading of components calls the readers.
inline constexpr auto& GetUgPoint = ReadUgPoint;
inline constexpr auto& GetUgLine = ReadUgLine;
inline constexpr auto& GetUgBCurve = ReadUgBCurve;
inline constexpr auto& GetUgArc = ReadUgArc;
inline constexpr auto& GetUgEllipse = ReadUgEllipse;
inline constexpr auto& GetUgParabola = ReadUgParabola;
inline constexpr auto& GetUgHyperbola = ReadUgHyperbola;

}  // namespace ostrel
