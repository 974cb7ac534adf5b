/*
 * Sets up and takes down the outline that replaces a view's rectangle, kept in the sheet state of
 * the part context. A view that names one object which reads as an arc is bounded by a circle, and
 * that circle is appended to the view. Other boundaries become a chain of flattened B-splines,
 * which is sampled to a polygon and covered with a fan of triangles. The curves go through the
 * sheet's view transformation, so that must be set before BeginViewBoundary runs. EndViewBoundary
 * resets a polygon but leaves a circle, whose kind IsViewBoundaryCircle then reads.
 */
#include "nx/drawings/view_boundary.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "nx/annotations/curves/drawing_curve.h"
#include "nx/partfile/part_context.h"
#include "nx/records/geometry/curve_readers.h"
#include "nx/records/tables/units.h"
#include "records/bridges/irit_bridge.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/composite.h"
#include "records/geometry/curves/control_points.h"
#include "records/geometry/curves/discretisation.h"
#include "records/geometry/curves/reversal.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

void MoveIntoView(st_record& curve) {
  // This is a copy: the unit scale is multiplied into it alone, and the sheet's transformation
  // stays as it was.
  st_transformation to_view = CurrentPart().sheet->view_transform.value();
  to_view.scale *= GetUgUnitScale();
  st_transform_entity(to_view, curve);
}

Ref<st_curve_select> Flattened(Ref<st_b_spline_curve> spline) {
  // A missing spline is wrapped unflattened, which is why ReadOutline tests the entity before it
  // adds a segment.
  if (spline) FlattenCurve(*spline);
  return st_new_curve_select(std::move(spline));
}

void SetCircularBoundary(st_trimmed_curve& arc, SheetView& view, UgViewBoundary& boundary) {
  // The arc is moved in place first, so that the centre and radius read below are those in the
  // view.
  MoveIntoView(arc);
  const st_circle& circle = *HeldAs<st_circle>(arc.basis_curve);
  boundary.boundaryKind = ZEL_TYPE_CIRCLE;
  boundary.boundaryCentre = {circle.position.location.x, circle.position.location.y, 0.0};
  boundary.boundaryRadius = circle.radius;
  boundary.boundaryActive = true;

  const Ref<st_curve_select> outline = Flattened(st_curve_to_bspline(arc));
  // The spline is a new record, so the arc's header is copied both to it and to the select around
  // it.
  outline->header = outline->entity->header = arc.header;
  ApplyLineFont(kUgDefaultFont, outline->header);
  view.Append(outline);
}

// A chain of B-splines that runs counter-clockwise.
Ref<st_composite_curve> ReadOutline(std::span<const int32_t> objects) {
  Ref<st_composite_curve> outline = st_new_composite_curve();
  for (const int32_t object : objects) {
    const Ref<st_curve_select> curve = ConvertUgCurve(object);
    if (curve->Get<st_b_spline_curve>() && IsBsplineCurveUnclamped(*curve)) ClampBsplineCurve(*curve);
    MoveIntoView(*curve);
    const Ref<st_curve_select> flat = Flattened(st_curve_to_bspline_in_range(curve));
    // A curve that gives no spline is left out, and the chain is made of the others.
    if (flat->entity) outline->segments.push_back(st_new_composite_curve_segment(flat));
  }
  // The area is taken of the chained segments, so the chaining has to come first. A chain of zero
  // area is reversed as well.
  st_chain_composite_curve(*outline);
  if (st_composite_curve_area(*outline) >= 0) st_reverse_composite_curve(*outline, true);
  return outline;
}

// The point at which two segments meet is there twice.
std::vector<Zel_Point3D> SampleOutline(const st_composite_curve& outline) {
  std::vector<Zel_Point3D> polygon;
  for (const Ref<st_composite_curve_segment>& segment : outline.segments) {
    if (const Ref<st_line> line = st_bspline_curve_as_line(segment->parent_curve)) {
      // A straight segment needs only its two ends. A rectangle of four lines therefore gives
      // eight points, each corner twice.
      polygon.insert(polygon.end(), {line->pnt, line->end_pnt});
    } else {
      const Ref<st_polyline> samples = st_curve_to_polyline(segment->parent_curve);
      polygon.insert(polygon.end(), samples->points.begin(), samples->points.end());
    }
  }
  return polygon;
}

void SetPolygonalBoundary(std::vector<Zel_Point3D> polygon, UgViewBoundary& boundary) {
  // Without an outline that can be read, the view keeps its rectangle.
  if (polygon.empty()) return;
  const auto [left, right] = std::ranges::minmax(polygon, {}, &Zel_Point3D::x);
  const auto [bottom, top] = std::ranges::minmax(polygon, {}, &Zel_Point3D::y);
  // The centre is that of the bounding box, not of the area. For a box from (0, 0) to (6, 8) it is
  // (3, 4), and the corners set the radius to 5.
  boundary.boundaryCentre = {(left.x + right.x) / 2, (bottom.y + top.y) / 2, 0.0};
  for (const Zel_Point3D& point : polygon) {
    // The radius only grows here, so it relies on BeginViewBoundary having set it to zero.
    boundary.boundaryRadius = std::max(boundary.boundaryRadius, Distance(boundary.boundaryCentre, point));
  }
  // The fan is built from the stored polygon and centre, so both must be in place before the call
  // below.
  boundary.boundaryPolygon = std::move(polygon);
  MakeViewBoundaryFan(boundary);
  boundary.boundaryActive = true;
}

}  // namespace

void BeginViewBoundary(SheetView& view) {
  UgViewBoundary& boundary = CurrentPart().sheet->view_boundary;
  // These are reset before the early return, so a view without a boundary does not keep the active
  // one of an earlier view.
  boundary.boundaryActive = false;
  boundary.boundaryRadius = 0.0;
  // An empty reference would exempt every curve without an id from clipping.
  std::vector<int32_t>& objects = view.record.boundary;
  // The zeros are erased from the view's own record, so IsViewBoundaryCircle later counts the same
  // objects as the test below.
  std::erase(objects, 0);
  if (objects.empty()) return;
  boundary.boundaryObjects.insert(boundary.boundaryObjects.end(), objects.begin(), objects.end());
  // A single object that is not an arc takes the polygon path, as do two or more arcs.
  if (const Ref<st_trimmed_curve> arc = objects.size() == 1 ? ReadUgArc(objects.front()) : nullptr) {
    SetCircularBoundary(*arc, view, boundary);
  } else {
    boundary.boundaryKind = ZEL_TYPE_POLYLINE;
    const Ref<st_composite_curve> outline = ReadOutline(objects);
    for (const Ref<st_composite_curve_segment>& segment : outline->segments)
      boundary.boundaryCurves.push_back(segment->parent_curve);
    SetPolygonalBoundary(SampleOutline(*outline), boundary);
  }
}

void EndViewBoundary() {
  // A circle stays among the curves that are never clipped.
  UgViewBoundary& boundary = CurrentPart().sheet->view_boundary;
  if (boundary.boundaryKind == ZEL_TYPE_POLYLINE) boundary = {};
}

bool IsViewBoundaryCircle(const SheetView& view, int32_t object) {
  const std::vector<int32_t>& objects = view.record.boundary;
  // The kind of an earlier circle outlasts its view, so the count and the object are tested too.
  return objects.size() == 1 && objects.front() == object &&
         CurrentPart().sheet->view_boundary.boundaryKind == ZEL_TYPE_CIRCLE;
}

void MakeViewBoundaryFan(UgViewBoundary& boundary) {
  const std::vector<Zel_Point3D>& polygon = boundary.boundaryPolygon;
  boundary.boundaryFan.clear();
  // Each triangle joins the centre to two neighbouring points. Eight points of a rectangle give
  // seven triangles, three of them without area where a corner is repeated. No triangle is added
  // from the last point to the first, so the polygon must end where it began.
  for (size_t i = 1; i < polygon.size(); ++i) {
    boundary.boundaryFan.push_back({boundary.boundaryCentre, polygon[i - 1], polygon[i]});
  }
}

}  // namespace ostrel
