// The line and arc objects that an annotation is drawn with, as polylines. They lie in the plane of the annotation
// that lists them unless a function says otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "nx/partfile/object_kind.h"
#include "records/curves.h"
#include "records/geometry/parameter_range.h"

namespace ostrel {

class UgAnnotationPlane;
struct UgObjectRecord;

// Two points of an annotation that are this near are the same. Their coordinates are stored as floats.
inline constexpr double kUgPieceTolerance = 1e-4;

// A stroke of a line object is stored as x and y of its start and of its end.
inline constexpr size_t kUgStrokeValues = 4;

bool IsSameUgPoint(const Zel_Point3D& a, const Zel_Point3D& b);

// The two ends of a LINE, the samples of an ARC that the current view edits, or the ends of all strokes of an
// annotation's line. Null when that is nothing, and for an object that is not of the expected kind, if one is named.
Ref<st_polyline> ConvertUgCurveObject(int32_t object, ObjectKind expected = ObjectKind::UNKNOWN);

// The same for the first of the objects that gives a polyline.
Ref<st_polyline> ConvertFirstUgCurveObject(std::span<const int32_t> objects, ObjectKind expected = ObjectKind::UNKNOWN);

// An arc object stores only angles. Its circle is in the annotation's `textList5`.
struct UgArcPieceTrims {
  std::vector<double> angles;  // Start and end of each stretch in turn; at least one pair.

  ParameterRange first() const { return {angles[0], angles[1]}; }
  bool has_second() const { return angles.size() >= 4; }
  // The stretch that stands for the piece: the second, when it has one.
  ParameterRange trims() const { return has_second() ? ParameterRange{angles[2], angles[3]} : first(); }
};

// Nothing for an object that is not of the expected kind, or has no pair of angles.
std::optional<UgArcPieceTrims> GetUgArcPieceTrims(int32_t object, ObjectKind expected);

// The circle of an annotation's arc piece, by the place of that piece in `labelArrays`; null when it stores none.
Ref<st_circle> GetUgArcPieceCircle(const UgObjectRecord& annotation, size_t place);

struct UgArcPiece {
  Ref<st_circle> circle;
  UgArcPieceTrims stretches;
};

// The annotation's arc pieces, or those of one kind, that have both a circle and angles.
std::vector<UgArcPiece> ListUgArcPieces(const UgObjectRecord& annotation, ObjectKind expected = ObjectKind::UNKNOWN);

// The arc of a copy of the circle.
Ref<st_trimmed_curve> TrimUgCircle(const st_circle& circle, const ParameterRange& angles);

// Points along the circle, counterclockwise between the angles. None for a circle too large to be meant.
std::vector<Zel_Point3D> SampleUgArc(const st_circle& circle, const ParameterRange& angles);

void MovePointsToSheet(const UgAnnotationPlane& plane, std::span<Zel_Point3D> points);

// The first of the annotation's lines that converts and the first of its arcs, on the sheet.
std::vector<Ref<st_polyline>> CollectUgDimensionLinePolylines(const UgObjectRecord& annotation);

}  // namespace ostrel
