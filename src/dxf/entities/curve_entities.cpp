// One DXF entity for each elementary curve or point.
#include "dxf/entities/curve_entities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dxf/dxf_version.h"
#include "dxf/entities/entity_header.h"
#include "dxf/entities/spline_groups.h"
#include "dxf/group_codes.h"
#include "records/geometry/conversion/conic_to_bspline.h"
#include "records/geometry/curves/control_points.h"
#include "records/geometry/curves/discretisation.h"
#include "records/transform/transform.h"
#include "records/vector_algebra.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

// The forms of a polyline whose points are the ends of separate strokes.
constexpr int kFirstStrokeForm = 20;
constexpr int kSecondStrokeForm = 21;

// Without these flags a POLYLINE and its vertices are two-dimensional, whose vertices lie at the polyline's height.
constexpr std::string_view kThreeDimensionalPolyline = "     8";
constexpr std::string_view kThreeDimensionalVertex = "    32";

// AutoCAD refuses a flatter ellipse.
constexpr double kLeastAxisRatio = 1e-6;

// An ellipse may be sampled before it is written, and a sample that is not finite is dropped without a word.
bool HoldsFiniteNumbers(const st_ellipse& ellipse, const CurveTrims& trims) {
  // The trims are tested along with the placement and the axes, because both roads of
  // WriteEllipseEntity use them: the sampling cuts at them, and the ELLIPSE gets its parameters
  // from them.
  const st_axis2_placement& position = ellipse.position;
  return IsFinite(position.location) && IsFinite(position.ref_direction) && IsFinite(position.axis) &&
         std::isfinite(ellipse.semi_axis_1) && std::isfinite(ellipse.semi_axis_2) && trims.IsFinite();
}

// Writes a VERTEX for each point and closes the list. The vertices take their layer, line type and
// colour from the current attributes, which BeginEntity set for the polyline, so no other entity
// may be begun in between.
void WriteVertices(DxfWriterContext& writer, const st_polyline& polyline) {
  for (Zel_Point3D point : polyline.points) {
    // The loop works on a copy, so the polyline keeps its own heights. Two-dimensional points (0,
    // 0, 5) and (1, 0, 9) are both written with z = 5.
    if (polyline.dimension == 2) point.z = polyline.points.front().z;
    DxfStream& out = WriteEntityHeader(writer, DxfEntityKind::Vertex);
    // WriteEntityHeader has written AcDbEntity under the same option, so these markers carry on
    // from the base class to the derived one.
    if (CurrentOptions().dxf.maintien == 1) {
      WriteSubclassMarker(out, "AcDbVertex");
      WriteSubclassMarker(out, "AcDb3dPolylineVertex");
    }
    WritePointGroups(out, group::kPoint, point);
    WriteGroup(out, group::kFlags, kThreeDimensionalVertex);
  }
  // A reader goes on taking vertices until it meets SEQEND, so this must follow the last one.
  WriteEntityHeader(writer, DxfEntityKind::SequenceEnd);
}

}  // namespace

// The blank flag is not tested here: WriteLineEntity and WritePolylineEntity do that before they
// call.
void WriteLineBetween(DxfWriterContext& writer, const st_header& header, const Zel_Point3D& start,
                      const Zel_Point3D& end) {
  DxfStream& out = BeginEntity(writer, DxfEntityKind::Line, header, "AcDbLine");
  WritePointGroups(out, group::kPoint, start);
  WritePointGroups(out, group::kSecondPoint, end);
}

void WriteLineEntity(DxfWriterContext& writer, const st_line& line) {
  if (!line.header.IsBlanked()) WriteLineBetween(writer, line.header, line.pnt, line.end_pnt);
}

void WriteCircleOrArcEntity(DxfWriterContext& writer, const st_circle& circle, const CurveTrims& trims) {
  if (circle.header.IsBlanked()) return;
  // The kind is settled first because the name, the count and the attributes all go by it. An ARC
  // shares the groups of AcDbCircle and adds those of AcDbArc after them.
  const DxfEntityKind kind = trims.empty() ? DxfEntityKind::Circle : DxfEntityKind::Arc;
  DxfStream& out = BeginEntity(writer, kind, circle.header, "AcDbCircle");
  WritePointGroups(out, group::kPoint, circle.position.location);
  // A record's radius may be negative, while DXF wants a length: -5 is written as 5.
  WriteRealGroup(out, group::arc::kRadius, std::abs(circle.radius));
  if (kind == DxfEntityKind::Arc) {
    const ArcAngles angles = AnglesOnSheet(circle, trims);
    WriteSubclassMarker(out, "AcDbArc");
    WriteRealGroup(out, group::arc::kStartAngle, angles.start);
    WriteRealGroup(out, group::arc::kEndAngle, angles.end);
  }
  // In this file only circles, arcs and ellipses step the number. The early returns come before
  // it, so a blanked circle takes none.
  AdvanceSequenceNumber(writer);
}

void WriteEllipseEntity(DxfWriterContext& writer, const st_ellipse& ellipse, const CurveTrims& trims) {
  if (ellipse.header.IsBlanked()) return;
  // This stands after the blank test, so a blanked ellipse with a bad number is passed over
  // without being refused, and before any group of the entity is written.
  if (!HoldsFiniteNumbers(ellipse, trims)) return RefuseNumber(GetDxfStream(writer));
  // R12 has no ELLIPSE, so there the option does not matter. The trims go into the spline, since
  // WriteCurveAsPolyline takes none.
  if (CurrentOptions().transformation.ellipse_to_polyline != 0 || WritesR12()) {
    return WriteCurveAsPolyline(writer, st_ellipse_to_bspline(ellipse, trims.start, trims.end), ellipse.header);
  }

  // DXF counts the parameter from the major axis, which is the placement's Y when the second semi-axis is the longer.
  const bool upright = ellipse.semi_axis_2 > ellipse.semi_axis_1;
  // The pair holds references to the two fields, not copies; passing temporaries to std::minmax
  // here would leave them dangling.
  const auto [minor, major] = std::minmax(ellipse.semi_axis_1, ellipse.semi_axis_2);
  // Guards the division by `major` below. An ellipse too small to see is dropped without a
  // message.
  if (!(major > kPointTolerance)) return;
  // A quarter turn is taken off so that a trim counted from the placement's X counts from its Y:
  // with semi-axes 2 and 5, a start at pi/2 lies on the major axis and becomes 0. A whole ellipse
  // needs no shift, as its shape does not depend on where it starts.
  const double shift = upright && !trims.empty() ? kPi / 2 : 0.0;
  const st_axes axes = st_build_axes(ellipse.position);

  DxfStream& out = BeginEntity(writer, DxfEntityKind::Ellipse, ellipse.header, "AcDbEllipse");
  WritePointGroups(out, group::kPoint, ellipse.position.location);
  // DXF wants the end of the major axis relative to the centre, hence a direction times a length:
  // semi-axes 2 and 5 give the placement's Y times 5.
  WritePointGroups(out, group::ellipse::kMajorAxis, (upright ? axes.y : axes.x) * major);
  // Without this group a reader takes the z axis, which suits a two-dimensional placement.
  if (!ellipse.position.two_dimensional) WritePointGroups(out, group::kExtrusion, axes.z);
  // Semi-axes 2 and 5 give 0.4. A minor axis of 0 or below is raised to the least ratio.
  WriteRealGroup(out, group::ellipse::kAxisRatio, std::max(kLeastAxisRatio, minor / major));
  WriteRealGroup(out, group::ellipse::kStartParameter, EllipseParameterOf(ellipse, trims.start, 0.0) - shift);
  WriteRealGroup(out, group::ellipse::kEndParameter, EllipseParameterOf(ellipse, trims.end, kTwoPi) - shift);
  AdvanceSequenceNumber(writer);
}

void WritePolylineEntity(DxfWriterContext& writer, const st_polyline& polyline) {
  const st_header& header = polyline.header;
  const auto& points = polyline.points;
  if (header.IsBlanked()) return;
  // Fewer than two points make no stroke, so nothing is written. The message goes to stderr and
  // not into the read report.
  if (points.size() < 2) {
    std::fputs("POLYLINE sans points \n", stderr);
    return;
  }
  if (points.size() == 2 || header.form_flag == kFirstStrokeForm || header.form_flag == kSecondStrokeForm) {
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) WriteLineBetween(writer, header, points[i], points[i + 1]);
    return;
  }
  DxfStream& out = BeginEntity(writer, DxfEntityKind::Polyline, header, "AcDb3dPolyline");
  WriteGroup(out, group::kVerticesFollow, " 1");
  // The point of a POLYLINE is a placeholder that the format demands; the true places are in the
  // vertices.
  WritePointGroups(out, group::kPoint, {});
  WriteGroup(out, group::kFlags, kThreeDimensionalPolyline);
  WriteVertices(writer, polyline);
}

void WriteCurveAsPolyline(DxfWriterContext& writer, AnyCurve curve, const st_header& header) {
  if (!curve) return;
  const Ref<st_polyline> polyline = st_curve_to_polyline(curve);
  // WritePolylineEntity tests the blank flag of this header, so it is the given look, and not that
  // of the sampled curve, which decides whether anything is drawn.
  polyline->header = header;
  // A spline whose weights are too small to divide by has no point that can be worked out.
  if (polyline->points.size() < 2 && HeldBspline(curve)) LeaveOutSpline();
  WritePolylineEntity(writer, *polyline);
}

void WriteSplineEntity(DxfWriterContext& writer, const st_b_spline_curve& spline) {
  constexpr std::string_view kRational = " 4";
  // Besides warning of a damaged spline, this guarantees that the indexing of knots and weights
  // below stays within their lists.
  if (!AcceptSpline(spline)) return;
  // R12 has no SPLINE either.
  if (WritesR12()) return WriteCurveAsPolyline(writer, spline, spline.header);
  const auto& points = spline.control_points_list;
  DxfStream& out = BeginEntity(writer, DxfEntityKind::Spline, spline.header, "AcDbSpline");
  // The flag is set even when all weights are equal, because a weight is written for each control
  // point.
  WriteGroup(out, group::kFlags, kRational);
  WriteIntGroup(out, group::spline::kDegree, spline.degree);
  // The count must match the groups that WriteKnotGroups writes, which AcceptSpline has checked: 4
  // points of degree 3 need 8 knots.
  WriteIntGroup(out, group::spline::kKnotCount, KnotCount(spline));
  WriteIntGroup(out, group::spline::kControlPointCount, points.size());
  WriteIntGroup(out, group::spline::kFitPointCount, 0);
  WriteKnotGroups(out, spline);
  for (std::size_t i = 0; i < points.size(); ++i) {
    WritePointGroups(out, group::kPoint, points[i]);
    WriteExactRealGroup(out, group::spline::kWeight, spline.weights_data[i]);
  }
}

void WritePointEntity(DxfWriterContext& writer, const st_point& point) {
  if (point.header.IsBlanked()) return;
  if (point.dimension == 3) return WritePointAt(writer, point.header, point.coordinates);
  // A point that is not three-dimensional gives x and y only; whatever its z holds is not written.
  WriteXyGroups(BeginEntity(writer, DxfEntityKind::Point, point.header, "AcDbPoint"), group::kPoint, point.coordinates);
}

void WritePointAt(DxfWriterContext& writer, const st_header& header, const Zel_Point3D& point) {
  WritePointGroups(BeginEntity(writer, DxfEntityKind::Point, header, "AcDbPoint"), group::kPoint, point);
}

void WriteSolidEntity(DxfWriterContext& writer, const st_header& header, const std::array<Zel_Point3D, 4>& corners) {
  // The steps of BeginEntity are made one by one here in order to pass over CountEntity. The
  // attributes must be set before the header, which writes them.
  SetEntityAttributes(writer, DxfEntityKind::Solid, header);
  DxfStream& out = WriteEntityHeader(writer, DxfEntityKind::Solid);
  WriteSubclassMarker(out, "AcDbTrace");
  constexpr int kCorners[] = {group::kPoint, group::kSecondPoint, group::kThirdPoint, group::kFourthPoint};
  // A square comes in as (0,0), (1,0), (0,1), (1,1). Given in order round its edge it would be
  // drawn as a bow tie.
  for (std::size_t i = 0; i < corners.size(); ++i) WritePointGroups(out, kCorners[i], corners[i]);
}

void WritePointReplica(DxfWriterContext& writer, st_point_replica& replica) {
  st_point* point = As<st_point>(replica.parent_pt);
  if (!point) return;
  // The parent itself is changed, so writing the same replica twice would move the point twice.
  st_transform_entity(replica.transformation, point);
  WritePointEntity(writer, *point);
}

}  // namespace ostrel
