/*
 * Turns the line and arc objects that an annotation refers to into polylines. ConvertUgCurveObject
 * chooses a converter by the kind of the object. Arc pieces take another path: ListUgArcPieces
 * joins the angles of an arc object with the circle stored in the annotation, and SampleUgArc
 * makes points from the two. CollectUgDimensionLinePolylines follows both paths and moves the
 * points to the sheet as its last step. Objects that yield nothing are passed over without an
 * error.
 */
#include "nx/annotations/curves/annotation_pieces.h"

#include <cmath>
#include <utility>

#include "nx/annotations/text/output_lines.h"
#include "nx/partfile/part_context.h"
#include "nx/records/geometry/curve_readers.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/view_edits.h"
#include "nx/records/views/view_transforms.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/control_points.h"
#include "records/geometry/curves/discretisation.h"

namespace ostrel {
namespace {

Zel_Point3D Flat(const Zel_Point3D& point) { return {point.x, point.y, 0.0}; }

Ref<st_polyline> ConvertLine(int32_t object) {
  const Ref<st_line> line = ReadUgLine(object);
  return line ? st_new_polyline({Flat(line->pnt), Flat(line->end_pnt)}) : nullptr;
}

// An arc that no view edits is drawn for its own sake, and adds nothing to an annotation.
Ref<st_polyline> ConvertBrokenArc(int32_t object) {
  const UgObjectRecord record = ReadUgObject(object);
  if (record.annotationEntries.empty()) return nullptr;
  const Ref<st_b_spline_curve> spline = st_curve_to_bspline_in_range(ReadUgArc(object));
  if (!spline) return nullptr;
  FlattenCurve(*spline);

  SheetCurveList pieces;
  AddEdgeWithViewEdits(CurrentPart().sheet_state, pieces, *st_new_curve_select(spline),
                       record.annotationEntries.front().items);
  std::vector<Zel_Point3D> points;
  // The edits can leave several pieces, or none. The samples of all pieces run on in one list,
  // which does not mark where a piece ends.
  for (const Ref<st_curve_select>& piece : pieces.curves) {
    const Ref<st_polyline> samples = st_curve_to_polyline(piece);
    for (const Zel_Point3D& point : samples->points) points.push_back(Flat(point));
  }
  return points.empty() ? nullptr : st_new_polyline(std::move(points));
}

Ref<st_polyline> ConvertStrokes(int32_t object) {
  const UgObjectRecord record = ReadUgObject(object);
  const std::vector<double>& coordinates = record.textList7;
  if (coordinates.size() < kUgStrokeValues) return nullptr;
  Ref<st_polyline> polyline = st_new_polyline();
  // Each stroke adds two points, so eight values give four points: start, end, start, end. An odd
  // value at the end is ignored.
  for (size_t x = 0; x + 1 < coordinates.size(); x += 2) {
    polyline->points.emplace_back(coordinates[x], coordinates[x + 1], 0.0);
  }
  SetEntityColourAndLayer(record.colour, record.layer, *polyline);
  return polyline;
}

}  // namespace

bool IsSameUgPoint(const Zel_Point3D& a, const Zel_Point3D& b) { return st_points_equal(a, b, kUgPieceTolerance); }

Ref<st_polyline> ConvertUgCurveObject(int32_t object, ObjectKind expected) {
  const ObjectKind kind = GetUgObjectKind(object);
  if (expected != ObjectKind::UNKNOWN && expected != kind) return nullptr;
  if (kind == ObjectKind::LINE) return ConvertLine(object);
  // Every kind other than LINE and ARC is read as strokes; one with too few coordinates comes back
  // null from there.
  return kind == ObjectKind::ARC ? ConvertBrokenArc(object) : ConvertStrokes(object);
}

Ref<st_polyline> ConvertFirstUgCurveObject(std::span<const int32_t> objects, ObjectKind expected) {
  for (const int32_t object : objects) {
    if (Ref<st_polyline> polyline = ConvertUgCurveObject(object, expected)) return polyline;
  }
  return nullptr;
}

std::optional<UgArcPieceTrims> GetUgArcPieceTrims(int32_t object, ObjectKind expected) {
  if (GetUgObjectKind(object) != expected) return std::nullopt;
  std::vector<double> angles = ReadUgObject(object).textList6;
  // The first pair must exist, because UgArcPieceTrims::first() reads it without a check.
  if (angles.size() < 2) return std::nullopt;
  return UgArcPieceTrims{std::move(angles)};
}

Ref<st_circle> GetUgArcPieceCircle(const UgObjectRecord& annotation, size_t place) {
  constexpr size_t kCircleValues = 3;
  // Counts whole triples: seven values hold two circles, at places 0 and 1, and place 2 is
  // refused. Dividing the size also avoids an overflow in place * kCircleValues.
  if (place >= annotation.textList5.size() / kCircleValues) return nullptr;
  const auto values = std::span(annotation.textList5).subspan(place * kCircleValues);
  return st_new_circle_from_zel_points({values[0], values[1], 0.0}, kUnitX, kUnitZ, values[2]);
}

std::vector<UgArcPiece> ListUgArcPieces(const UgObjectRecord& annotation, ObjectKind expected) {
  std::vector<UgArcPiece> pieces;
  // The place counts all objects, including those that are skipped, since it also selects the
  // circle in textList5.
  for (size_t place = 0; place < annotation.labelArrays.objects.size(); ++place) {
    const int32_t object = annotation.labelArrays.objects[place];
    // GetUgArcPieceTrims does not treat UNKNOWN as a wildcard, so the object's own kind is passed
    // to let any kind through.
    auto trims = GetUgArcPieceTrims(object, expected == ObjectKind::UNKNOWN ? GetUgObjectKind(object) : expected);
    Ref<st_circle> circle = trims ? GetUgArcPieceCircle(annotation, place) : nullptr;
    if (circle) pieces.push_back({std::move(circle), std::move(*trims)});
  }
  return pieces;
}

Ref<st_trimmed_curve> TrimUgCircle(const st_circle& circle, const ParameterRange& angles) {
  return st_new_trimmed_curve(st_new_curve_select(CopyRecord(circle)), st_trim::AtParameter(angles.start),
                              st_trim::AtParameter(angles.end));
}

std::vector<Zel_Point3D> SampleUgArc(const st_circle& circle, const ParameterRange& angles) {
  constexpr double kLargestRadius = 1e12;
  constexpr double kFlatness = 0.001;
  // The negated test turns away a NaN radius as well as one that is too large.
  if (!(std::abs(circle.radius) <= kLargestRadius)) return {};
  return st_curve_to_polyline_sampled(TrimUgCircle(circle, angles), kFlatness, FlatnessTest::Collinearity)->points;
}

void MovePointsToSheet(const UgAnnotationPlane& plane, std::span<Zel_Point3D> points) {
  // Overwrites the points in place and reads only x and y, so it must run just once on a set of
  // points.
  for (Zel_Point3D& point : points) point = plane.ToSheet(point.x, point.y);
}

std::vector<Ref<st_polyline>> CollectUgDimensionLinePolylines(const UgObjectRecord& annotation) {
  constexpr int32_t kArcLayer = 5;
  std::vector<Ref<st_polyline>> polylines;
  if (Ref<st_polyline> line = ConvertFirstUgCurveObject(annotation.objectArrays.objects)) polylines.push_back(line);
  if (const std::vector<UgArcPiece> arcs = ListUgArcPieces(annotation); !arcs.empty()) {
    // Takes the first stretch even when the piece has a second, unlike trims(). If the circle is
    // too large to sample, an empty polyline is added.
    polylines.push_back(st_new_polyline(SampleUgArc(*arcs.front().circle, arcs.front().stretches.first())));
    polylines.back()->header.layer = kArcLayer;
  }
  const UgAnnotationPlane plane(annotation);
  // Runs after both kinds are collected, since until then their points lie in the plane of the
  // annotation.
  for (const Ref<st_polyline>& polyline : polylines) MovePointsToSheet(plane, polyline->points);
  return polylines;
}

}  // namespace ostrel
