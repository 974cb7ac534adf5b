/*
 * Draws the outline of an ID symbol or a target about its first text, or the listed lines of an
 * ordinate dimension, and appends the curves to a symbol. For a shape, `AddShape` keeps to one
 * order: `PlaceTextBox` brings the box to the sheet, `ShiftOfAnchor` moves its anchor to where the
 * shape expects it, and `MakeShape` builds the curves from the result. The steps share the
 * record's `targetPoints` and rewrite them, so a second call with the same record would scale its
 * sizes twice.
 */
#include "nx/annotations/symbols/annotation_geometry.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "nx/annotations/curves/annotation_pieces.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/partfile/part_context.h"
#include "nx/records/object_record.h"
#include "nx/records/views/sheet_state.h"
#include "nx/records/views/view_transforms.h"
#include "records/geometry/conversion/conic_to_bspline.h"

namespace ostrel {
namespace {

using enum ObjectKind;

// The places in `targetPoints`.
constexpr size_t kWidth = 0;
constexpr size_t kLineHeight = 1;
// In radians, and the one place that the scale of the view leaves alone.
constexpr size_t kAngle = 2;
constexpr size_t kHeight = 3;
constexpr size_t kX = 4;
// The highest place in use, so a list longer than this index holds all six values.
constexpr size_t kY = 5;

// The box of a symbol's first text on the sheet, and the size of the shape about it.
struct TextBox {
  // Starts as the corner of the text; `ShiftOfAnchor` moves it before a curve is made. For a
  // hexagon it is then the centre itself.
  Zel_Point3D anchor;
  double angle = 0.0;
  double width = 0.0;
  double height = 0.0;
  double line_height = 0.0;
  double radius = 0.0;  // Of the circle, or of that through the corners; half the length of a rounded box.

  // A unit vector, turned counterclockwise from the base line of the text. With a text that runs
  // straight up, `up()` therefore points to the left.
  Zel_Vector3D Direction(double degrees) const {
    const double turn = angle + DegreesToRadians(degrees);
    return {std::cos(turn), std::sin(turn), 0.0};
  }
  Zel_Vector3D along() const { return Direction(0); }
  Zel_Vector3D up() const { return Direction(90); }
  Zel_Point3D MiddleOfBase() const { return anchor + along() * (width / 2); }
  Zel_Point3D Middle() const { return MiddleOfBase() + up() * (height / 2); }
};

// The anchor is transformed from the stored values before the loop scales them. The loop scales
// the stored X and Y as well, but `AddShape` overwrites both. With a `textScale` of 10 and a view
// scale of 2, the radius becomes 10 * 2 / 2 = 10.
TextBox PlaceTextBox(UgObjectRecord& record) {
  const auto& view = CurrentPart().sheet->view_transform;
  const double scale = view ? view->scale : 1.0;
  std::vector<double>& values = record.targetPoints;
  Zel_Point3D anchor = TransformUgViewPoints(values[kX], values[kY], record);
  anchor.z *= scale;
  for (size_t place = 0; place < values.size(); ++place) {
    if (place != kAngle) values[place] *= scale;
  }
  return {anchor, values[kAngle], values[kWidth], values[kHeight], values[kLineHeight], record.textScale * scale / 2};
}

// The first text of a divided shape stands above the divider, that of a plain one in its middle.
Zel_Vector3D ShiftOfAnchor(ObjectKind kind, const TextBox& box) {
  constexpr double kQuadrantShare = 0.375;
  switch (kind) {
    // Circles are centred on the middle of the base, so half the height brings that centre to the
    // middle of the text.
    case ANN_IDSYM_circle:
      return box.up() * (box.height / 2);
    case ANN_IDSYM_divided_circle:
    case PMILW_TARGET:
      return box.up() * (-box.height / 2);
    case ANN_IDSYM_quadrant_circle:
      return box.up() * (box.height * kQuadrantShare);
    // A square is centred half a height above the base, so a whole height down puts its centre as
    // far below the text as that of a divided circle.
    case ANN_IDSYM_divided_square:
      return box.up() * -box.height;
    // Hexagons are centred on the anchor, so the shift also has to go along the text by half its
    // width.
    case ANN_IDSYM_hexagon:
      return (box.along() * box.width + box.up() * box.line_height) / 2;
    case ANN_IDSYM_divided_hexagon:
      return (box.along() * box.width - box.up() * box.line_height) / 2;
    default:
      return {};
  }
}

// The line runs from `centre + half` to `centre - half`, so a negative `half` only reverses its
// direction.
Ref<st_line> MakeDivider(const Zel_Point3D& centre, const Zel_Vector3D& half) {
  return MakeLine(centre + half, centre - half);
}

// Gives one point more than there are corners, which closes the outline. A square that starts at
// 45 degrees passes 45, 135, 225, 315 and 45 again.
Ref<st_polyline> MakePolygon(const TextBox& box, const Zel_Point3D& centre, double first_degrees, int corners) {
  Ref<st_polyline> polygon = st_new_polyline();
  for (int corner = 0; corner <= corners; ++corner) {
    // The remainder gives the closing point the angle of the first, 45 and not 405, so that both
    // come out exactly equal and no rounding leaves a gap.
    polygon->points.push_back(centre +
                              box.Direction(first_degrees + 360.0 * (corner % corners) / corners) * box.radius);
  }
  return polygon;
}

Ref<st_circle> MakeIdSymbolCircle(const TextBox& box) {
  return st_new_circle_from_zel_points(box.MiddleOfBase(), kUnitX, kUnitZ, box.radius);
}
Ref<st_line> MakeIdSymbolDiameter(const TextBox& box) {
  return MakeDivider(box.MiddleOfBase(), box.along() * box.radius);
}
Ref<st_line> MakeIdSymbolCrossLine(const TextBox& box) {
  return MakeDivider(box.MiddleOfBase(), box.up() * box.radius);
}
Ref<st_polyline> MakeIdSymbolTriangleDown(const TextBox& box) { return MakePolygon(box, box.Middle(), -90, 3); }
Ref<st_polyline> MakeIdSymbolTriangleUp(const TextBox& box) { return MakePolygon(box, box.Middle(), 90, 3); }
// The first corner at 45 degrees keeps the sides parallel to the text.
Ref<st_polyline> MakeIdSymbolSquare(const TextBox& box) { return MakePolygon(box, box.Middle(), 45, 4); }
Ref<st_line> MakeIdSymbolSquareDivider(const TextBox& box) {
  // The radius reaches the corners, the divider only the sides: with a radius of 10 it extends
  // 7.07 to either side of the middle.
  return MakeDivider(box.Middle(), box.along() * (-box.radius / std::numbers::sqrt2));
}
// The first corner lies in the direction of the text, so a divider of one radius each way ends
// exactly in two corners.
Ref<st_polyline> MakeIdSymbolHexagon(const TextBox& box) { return MakePolygon(box, box.anchor, 0, 6); }

// Counterclockwise from the top of its left end. It is twice as high as the text.
Ref<st_composite_curve> MakeIdSymbolRoundedBox(const TextBox& box, const UgObjectRecord& record) {
  // The ends are half circles with the text height as radius, and they take that much off the half
  // length. With a radius of 10 and a height of 3, their centres lie 7 from the middle, and the
  // box is 20 long and 6 high.
  const Zel_Vector3D to_end = box.along() * (box.radius - box.height);
  const Zel_Vector3D to_side = box.up() * box.height;
  const Zel_Point3D left = box.Middle() - to_end;
  const Zel_Point3D right = box.Middle() + to_end;
  // Angles count from the direction of the text, so pi/2 is the top of an end even when the text
  // is turned.
  const auto half_circle = [&box](const Zel_Point3D& centre, double start, double end) {
    return st_circle_to_bspline(*st_new_circle_from_zel_points(centre, box.along(), kUnitZ, box.height),
                                st_trim::AtParameter(start), st_trim::AtParameter(end));
  };
  const Ref<st_record> sides[] = {half_circle(left, kPi / 2, 3 * kPi / 2), MakeLine(left - to_side, right - to_side),
                                  half_circle(right, 3 * kPi / 2, kPi / 2), MakeLine(right + to_side, left + to_side)};
  Ref<st_composite_curve> outline = st_new_composite_curve();
  for (const Ref<st_record>& side : sides) {
    if (!side) continue;
    const Ref<st_curve_select> select = st_new_curve_select(side);
    SetEntityColourAndLayer(record.colour, record.layer, *select);
    // The curve gets the header of its select, so both carry the colour and layer of the record.
    side->header = select->header;
    outline->segments.push_back(st_new_composite_curve_segment(select));
  }
  return outline;
}

// Expects a box that is already shifted for the same kind. A kind without a shape gives an empty
// list.
std::vector<Ref<st_record>> MakeShape(const UgObjectRecord& record, const TextBox& box) {
  switch (record.entityKind) {
    case ANN_IDSYM_circle:
      return {MakeIdSymbolCircle(box)};
    case ANN_IDSYM_divided_circle:
    case PMILW_TARGET:
      return {MakeIdSymbolCircle(box), MakeIdSymbolDiameter(box)};
    case ANN_IDSYM_quadrant_circle:
      return {MakeIdSymbolCircle(box), MakeIdSymbolDiameter(box), MakeIdSymbolCrossLine(box)};
    case ANN_IDSYM_triangle_down:
      return {MakeIdSymbolTriangleDown(box)};
    case ANN_IDSYM_triangle_up:
      return {MakeIdSymbolTriangleUp(box)};
    case ANN_IDSYM_rounded_box:
      return {MakeIdSymbolRoundedBox(box, record)};
    case ANN_IDSYM_square:
      return {MakeIdSymbolSquare(box)};
    case ANN_IDSYM_divided_square:
      return {MakeIdSymbolSquare(box), MakeIdSymbolSquareDivider(box)};
    case ANN_IDSYM_hexagon:
      return {MakeIdSymbolHexagon(box)};
    case ANN_IDSYM_divided_hexagon:
      return {MakeIdSymbolHexagon(box), MakeDivider(box.anchor, box.along() * box.radius)};
    default:
      return {};
  }
}

void AppendItem(Ref<st_record> entity, const UgObjectRecord& record, st_symbol& symbol) {
  const Ref<st_tagged_select> item = st_new_tagged_select(std::move(entity));
  SetEntityColourAndLayer(record.colour, record.layer, *item);
  AppendSymbolPart(item, symbol);
}

void AddShape(st_symbol& symbol, UgObjectRecord& record) {
  TextBox box = PlaceTextBox(record);
  box.anchor += ShiftOfAnchor(record.entityKind, box);
  // Replaces the scaled but untransformed X and Y with the shifted anchor on the sheet, which is
  // what the caller finds in the record afterwards.
  record.targetPoints[kX] = box.anchor.x;
  record.targetPoints[kY] = box.anchor.y;
  for (const Ref<st_record>& curve : MakeShape(record, box)) {
    SetEntityColourAndLayer(record.colour, record.layer, *curve);
    AppendItem(curve, record, symbol);
  }
}

// The line keeps the colour that its own object has.
void MakeObjectPolylineItem(int32_t object, const UgObjectRecord& record, st_symbol& symbol) {
  // Only the item about the line gets the colour and layer of the record. An object that gives no
  // polyline is passed over.
  const Ref<st_polyline> line = ConvertUgCurveObject(object);
  if (!line) return;
  if (CurrentPart().sheet->view_transform) MovePointsToSheet(UgAnnotationPlane(record), line->points);
  AppendItem(line, record, symbol);
}

}  // namespace

void AddAnnotationGeometry(st_symbol& symbol, UgObjectRecord& record) {
  if (record.entityKind == DIM_ORDH || record.entityKind == DIM_ORDV || record.entityKind == ORD_MARGIN_vert) {
    for (const int32_t object : record.objectArrays.objects) MakeObjectPolylineItem(object, record, symbol);
  } else if (record.targetPoints.size() > kY) {
    // `PlaceTextBox` reads its six places without a check of its own, so a record with fewer
    // values must not get here.
    AddShape(symbol, record);
  }
}

}  // namespace ostrel
