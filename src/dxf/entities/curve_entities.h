// One DXF entity for each elementary curve or point. Coordinates are written as they stand: the walk over the drawing
// has placed them on the sheet. A blanked record writes nothing.
#pragma once

#include <array>

#include "dxf/entities/conic_trims.h"
#include "dxf/writer_context.h"
#include "records/curves.h"
#include "records/geometry/held.h"
#include "records/points.h"

namespace ostrel {

// A LINE that has no record of its own.
void WriteLineBetween(DxfWriterContext& writer, const st_header& header, const Zel_Point3D& start,
                      const Zel_Point3D& end);

void WriteLineEntity(DxfWriterContext& writer, const st_line& line);

// A CIRCLE without trims, else an ARC.
void WriteCircleOrArcEntity(DxfWriterContext& writer, const st_circle& circle, const CurveTrims& trims = {});

// An ELLIPSE, or a polyline with ELLIPSE_TO_POLYLINE and in R12.
void WriteEllipseEntity(DxfWriterContext& writer, const st_ellipse& ellipse, const CurveTrims& trims = {});

// A POLYLINE. One of two points, or one whose form says that it is a list of strokes, becomes a LINE for each pair.
void WritePolylineEntity(DxfWriterContext& writer, const st_polyline& polyline);

// Samples a curve of any kind, and writes the polyline with the given look. A spline of which no point can be worked
// out is left out with the warning of a damaged spline.
void WriteCurveAsPolyline(DxfWriterContext& writer, AnyCurve curve, const st_header& header);

// Takes a rational B-spline with knots; in R12 it becomes a polyline. Whether it is blanked is the caller's business.
void WriteSplineEntity(DxfWriterContext& writer, const st_b_spline_curve& spline);

void WritePointEntity(DxfWriterContext& writer, const st_point& point);

// A POINT that has no record of its own.
void WritePointAt(DxfWriterContext& writer, const st_header& header, const Zel_Point3D& point);

// A SOLID, whose outline runs through its first, second, fourth and third corner; a triangle repeats its third. The
// write report does not count solids.
void WriteSolidEntity(DxfWriterContext& writer, const st_header& header, const std::array<Zel_Point3D, 4>& corners);

// Moves the parent point for good, and writes it.
void WritePointReplica(DxfWriterContext& writer, st_point_replica& replica);

}  // namespace ostrel
