/*
 * Prepares curves for a sheet and collects them in a list, with helpers that set colour and line
 * type. AddCurveToSheet either leaves a curve to the view clipping or treats it here: a trimmed
 * curve gets a B-spline basis, the geometry is named and if asked flattened, and a copy is listed.
 * The curve passed in is changed on the way, so a caller that still needs the old state must copy
 * it first.
 */
#include "nx/records/views/sheet_curve_list.h"

#include <iterator>
#include <string>

#include "nx/records/object_record.h"
#include "nx/records/record_colours.h"
#include "nx/records/views/view_clipping.h"
#include "records/curves.h"
#include "records/geometry/conversion/curve_to_bspline.h"

namespace ostrel {
namespace {

// The numbers run on from one conversion to the next.
void NamePiece(st_record& piece, const st_header& attributes) {
  static uint32_t next_number = 0;
  piece.header = attributes;
  // The name is set after the header is copied, which would otherwise overwrite it.
  piece.header.name = std::to_string(next_number++);
}

void Flatten(std::vector<Zel_Point3D>& points) {
  for (Zel_Point3D& point : points) point.z = 0.0;
}

// Gives the record that holds the geometry; null for a curve that has no B-spline form.
st_record* GiveSplineBasis(st_curve_select& select, st_trimmed_curve& trimmed) {
  if (KindOf(trimmed.basis_curve) != ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) {
    // The spline is made from the whole selection, trims included, so the trims are then set to
    // its first and last knot. A basis that is already such a spline keeps its trims.
    const Ref<st_b_spline_curve> spline = st_curve_to_bspline_default(select);
    if (!spline || spline->knots.empty()) return nullptr;
    trimmed.basis_curve->entity = spline;
    trimmed.trim_1.parameter = spline->knots.front();
    trimmed.trim_2.parameter = spline->knots.back();
  }
  trimmed.header = select.header;
  return trimmed.basis_curve->entity.get();
}

bool HasNoLength(const st_line& line) {
  constexpr double kShortestLine = 0.0001;
  return line.pnt.IsEqual(line.end_pnt, kShortestLine);
}

}  // namespace

void AddCurveToSheet(SheetCurveList& list, st_curve_select& curve, SheetCurveMode mode) {
  if (mode == SheetCurveMode::ClippedToView) {
    ClipUgCurveToView(curve, list);
    return;
  }
  st_trimmed_curve* trimmed = curve.Get<st_trimmed_curve>();
  st_record* geometry = trimmed != nullptr ? GiveSplineBasis(curve, *trimmed) : curve.entity.get();
  if (geometry == nullptr) return;
  // Composite curves and polylines keep the header and name they came with.
  if (curve.kind() != ZEL_TYPE_COMPOSITE_CURVE && curve.kind() != ZEL_TYPE_POLYLINE) NamePiece(*geometry, curve.header);
  if (mode == SheetCurveMode::Flattened) FlattenCurve(*geometry);
  // The length is tested after flattening: a line from (0, 0, 0) to (0, 0, 5) has shrunk to a
  // point by now and is left out.
  if (const st_line* line = curve.Get<st_line>(); line == nullptr || !HasNoLength(*line)) {
    list.curves.push_back(CopyRecord(curve));
  }
}

void FlattenCurve(st_record& curve) {
  if (st_line* line = As<st_line>(&curve)) line->pnt.z = line->end_pnt.z = line->dir.orientation.z = 0.0;
  if (st_polyline* polyline = As<st_polyline>(&curve)) Flatten(polyline->points);
  // Moving the control points is enough: the curve follows them into the plane, with its knots
  // unchanged. Kinds other than these three are left as they are.
  if (st_b_spline_curve* spline = As<st_b_spline_curve>(&curve)) Flatten(spline->control_points_list);
}

void SetEntityColour(int32_t colour, st_record& entity) { entity.header.colour = ResolveUgColourId(colour); }

void ApplyLineFont(int32_t font, st_header& header) {
  // The fonts 6 and 7 have no line type of their own.
  constexpr int32_t kLineTypes[] = {0, 1, 2, 3, 4, 5, 2, 5, 8};
  // The font is an index into the table, so 6 gives line type 2 and 7 gives 5. A negative font, or
  // one above 8, leaves the line type as it was.
  if (font >= 0 && font < std::ssize(kLineTypes)) header.line_type = kLineTypes[font];
}

void ApplyRecordFontToEntity(const UgObjectRecord& record, st_record& entity) {
  ApplyLineFont(record.lineFont, entity.header);
}

}  // namespace ostrel
