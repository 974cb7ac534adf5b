// Chooses the writer for a curve.
#include "dxf/entities/curve_dispatch.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "dxf/entities/anonymous_block.h"
#include "dxf/entities/curve_entities.h"
#include "dxf/entities/spline_groups.h"
#include "records/bridges/kit_curves.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/conversion/parametric.h"
#include "records/geometry/curves/control_points.h"
#include "records/transform/transform.h"
#include "records/vector_algebra.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

bool WantsPolylines() { return CurrentOptions().transformation.curve_to_polyline != 0; }

// LibreCAD reads a quadratic spline in its own way: as parabolas through the midpoints of the control polygon, without
// knots or weights. It measures each parabola by a formula that rounding makes endless where the parabola is nearly
// straight, as it is at each smooth joint of two arcs and along a curve that lies on one line, and then never finishes
// drawing it. So a quadratic is written as the same curve raised to degree 3, which LibreCAD reads with its knots, and
// a spline of any degree that lies on one line as that line, as AutoCAD draws it. The control points of a straight
// spline lie off their line by at most this share of their spread: a millionth, far from the nearly straight
// parabolas whose length LibreCAD still works out, and more than any drawing shows.
constexpr int kQuadratic = 2;
constexpr double kStraightSpline = 1e-6;

// ezdxf and GDAL draw a spline whose knots run on past its ends from its first control point, and not where the curve
// is, so such a spline is written clamped.
bool IsClamped(const st_b_spline_curve& spline) {
  const auto& multiplicities = spline.knot_multiplicities;
  return !multiplicities.empty() && multiplicities.front() == spline.degree + 1 &&
         multiplicities.back() == spline.degree + 1;
}

// All of the look but the layer.
void InheritStroke(st_header& held, const st_header& holder) {
  held.view_id = holder.view_id;
  held.line_type = holder.line_type;
  held.colour = holder.colour;
  held.thickness = holder.thickness;
}

// Writes a curve that was made on the way, as if a select with this header held it.
void WriteDerivedCurve(DxfWriterContext& writer, Ref<st_record> curve, const st_header& header) {
  const Ref<st_curve_select> select = st_new_curve_select(std::move(curve));
  select->header = header;
  WriteCurveEntity(writer, select);
}

void WriteCompositeCurveSegment(DxfWriterContext& writer, st_composite_curve_segment& segment) {
  if (!segment.parent_curve) return;
  InheritStroke(segment.parent_curve->header, segment.header);
  WriteCurveEntity(writer, segment.parent_curve);
}

void WriteParametricCurve(DxfWriterContext& writer, const st_parametric_curve& curve) {
  WriteDerivedCurve(writer, st_parametric_curve_to_bspline(curve, PieceRange::AsStored), curve.header);
}

}  // namespace

int CountCurveEdges(const Ref<st_curve_select>& select) {
  st_record* curve = select ? select->entity.get() : nullptr;
  if (auto* polyline = As<st_polyline>(curve)) return std::max<int>(0, std::ssize(polyline->points) - 1);
  if (auto* composite = As<st_composite_curve>(curve)) {
    int edges = 0;
    for (const Ref<st_composite_curve_segment>& segment : composite->segments) {
      if (segment) edges += CountCurveEdges(segment->parent_curve);
    }
    return edges;
  }
  const bool single = As<st_line>(curve) || As<st_circle>(curve) || As<st_ellipse>(curve) ||
                      As<st_b_spline_curve>(curve) || As<st_trimmed_curve>(curve);
  return single ? 1 : 0;
}

void InheritReferences(st_header& held, const st_header& select) {
  if (held.material_id >= 0) held.material_id = select.material_id;
  held.view_id = select.view_id;
  held.subordinate_flag = select.subordinate_flag;
}

void WriteCurveEntity(DxfWriterContext& writer, const Ref<st_curve_select>& select, const CurveTrims& trims) {
  const TypeCode kind = KindOf(select);
  if (kind < ZEL_TYPE_LINE || kind > ZEL_TYPE_COMPOSITE_CURVE_SEGMENT || select->header.IsBlanked()) return;
  st_record* curve = select->entity.get();
  InheritReferences(curve->header, select->header);
  InheritStroke(curve->header, select->header);
  if (kind != ZEL_TYPE_RATIONAL_B_SPLINE_CURVE) curve->header.layer = select->header.layer;

  if (auto* line = As<st_line>(curve)) return WriteLineEntity(writer, *line);
  if (auto* polyline = As<st_polyline>(curve)) return WritePolylineEntity(writer, *polyline);
  if (auto* circle = As<st_circle>(curve)) return WriteCircleOrArcEntity(writer, *circle, trims);
  if (auto* ellipse = As<st_ellipse>(curve)) return WriteEllipseEntity(writer, *ellipse, trims);
  if (auto* trimmed = As<st_trimmed_curve>(curve)) return WriteTrimmedOrCutCurve(writer, *trimmed, select->header);
  if (auto* replica = As<st_curve_replica>(curve)) return WriteCurveReplica(writer, *replica);
  if (auto* parametric = As<st_parametric_curve>(curve)) return WriteParametricCurve(writer, *parametric);
  if (auto* composite = As<st_composite_curve>(curve)) return WriteCompositeCurve(writer, *composite);
  if (auto* segment = As<st_composite_curve_segment>(curve)) return WriteCompositeCurveSegment(writer, *segment);
  if (auto* spline = As<st_b_spline_curve>(curve)) {
    st_header look = select->header;
    look.layer = spline->header.layer;
    WriteBsplineCurve(writer, *spline, look, look);
  }
}

void WriteBsplineCurve(DxfWriterContext& writer, st_b_spline_curve& spline, const st_header& converted,
                       const st_header& sampled) {
  if (!AcceptSplineNumbers(spline)) return;
  const Ref<st_b_spline_curve> rational = st_curve_to_bspline(spline);
  if (!rational) return;
  if (WantsPolylines()) return WriteCurveAsPolyline(writer, rational, sampled);
  if (rational.get() != &spline) rational->header = converted;
  if (const Ref<st_line> line = st_bspline_covered_line(*rational, kStraightSpline)) {
    return WriteLineBetween(writer, rational->header, line->pnt, line->end_pnt);
  }
  const int rise = rational->degree == kQuadratic ? 1 : 0;
  if (rise > 0 || !IsClamped(*rational)) {
    if (const Ref<st_b_spline_curve> written = ElevatedCurveEntity(*rational, rise))
      return WriteSplineEntity(writer, *written);
  }
  WriteSplineEntity(writer, *rational);
}

void WriteTrimmedOrCutCurve(DxfWriterContext& writer, st_trimmed_curve& curve, const st_header& header) {
  if (const st_b_spline_curve* basis = HeldBspline(curve); basis && !AcceptSplineNumbers(*basis)) return;
  // A cut or a sampling that fails on a trim that is not finite would give the whole basis.
  if (!CurveTrims{curve.trim_1, curve.trim_2}.IsFinite()) return RefuseNumber(GetDxfStream(writer));
  if (!HeldAs<st_b_spline_curve>(curve.basis_curve)) {
    if (WantsPolylines()) return WriteCurveAsPolyline(writer, curve, header);
    return WriteTrimmedCurve(writer, curve);
  }
  // The spline writer takes no trims, so a B-spline of any kind is written as its piece, and a piece that cannot be
  // cut is no other piece, nor the whole spline.
  const Ref<st_b_spline_curve> cut = st_curve_to_bspline_in_range(curve);
  if (!cut) return LeaveOutUncutSpline();
  if (!WantsPolylines()) return WriteDerivedCurve(writer, cut, header);
  // A piece too short to cut is the line between its ends, and the polyline of a line is that LINE.
  if (IsStraightBspline(*cut)) {
    return WriteLineBetween(writer, header, cut->control_points_list.front(), cut->control_points_list.back());
  }
  WriteCurveAsPolyline(writer, cut, header);
}

void WriteTrimmedCurve(DxfWriterContext& writer, st_trimmed_curve& curve) {
  if (curve.header.IsBlanked() || !curve.basis_curve) return;
  st_header& basis = curve.basis_curve->header;
  InheritStroke(basis, curve.header);
  basis.material_id = curve.header.material_id;
  basis.subordinate_flag = curve.header.subordinate_flag;
  basis.layer = curve.header.layer;
  WriteCurveEntity(
      writer, curve.basis_curve,
      curve.sense_agreement ? CurveTrims{curve.trim_1, curve.trim_2} : CurveTrims{curve.trim_2, curve.trim_1});
}

void WriteCompositeCurve(DxfWriterContext& writer, st_composite_curve& curve) {
  if (curve.header.IsBlanked()) return;
  WriteAsBlock(writer, [&] {
    for (const Ref<st_composite_curve_segment>& segment : curve.segments) {
      if (!segment) continue;
      InheritStroke(segment->header, curve.header);
      WriteCompositeCurveSegment(writer, *segment);
    }
  });
}

void WriteCurveReplica(DxfWriterContext& writer, st_curve_replica& replica) {
  if (replica.header.IsBlanked() || !replica.parent_curve) return;
  if (replica.transformation && !st_is_identity_transformation(*replica.transformation)) {
    st_transform_curve_select(*replica.transformation, *replica.parent_curve);
  }
  WriteCurveEntity(writer, replica.parent_curve);
}

}  // namespace ostrel
