// The builders of texts, leaders and dimension curves.

#include "records/annotation/builders.h"

#include <cmath>
#include <utility>

namespace ostrel {
namespace {

// Fills annotation records from plain values and reads text values back. Text placement and
// mirroring are both stored as flat placements whose reference direction is the X or the Y axis,
// and MirrorCode and IsVertical recover the input from that direction. Leader and dimension lines
// take their style from the record's own header, so the header must be set before the fill
// functions are called.
st_axis2_placement FlatPlacement(const Zel_Point3D& location, bool along_y) {
  return {.location = location, .ref_direction = along_y ? kUnitY : kUnitX, .two_dimensional = true};
}

int32_t MirrorCode(const st_text_style& style) {
  if (!style.mirror_placement) return 0;
  const Zel_Vector3D& axis = style.mirror_placement->ref_direction;
  // Only the exact X axis reads as 1, and any other direction as -1. A text built with mirror 5
  // gets the Y axis and so comes back as -1.
  return axis.x == 1.0 && axis.y == 0.0 ? 1 : -1;
}

// True only for the positive Y direction; (0, -1) is not vertical.
bool IsVertical(const Zel_Vector3D& direction) {
  constexpr double kTolerance = 1e-10;
  return std::abs(direction.y - 1.0) < kTolerance && std::abs(direction.x) < kTolerance;
}

Ref<st_trimmed_curve> LeaderArc(const Zel_Point3D& tip, const Zel_Point3D& end, double radius) {
  Ref<st_circle> circle = st_new_circle();
  circle->position.two_dimensional = true;
  circle->radius = radius;
  return st_new_trimmed_curve(st_new_curve_select(std::move(circle)), st_trim::AtPoint(tip),
                              st_trim::AtPoint({end.x, end.y, tip.z}));
}

}  // namespace

Ref<st_text_occurrence> st_new_text_occurrence(TextOccurrenceValues values) {
  Ref<st_text_occurrence> occurrence = MakeRecord<st_text_occurrence>();
  occurrence->item.literal = std::move(values.text);
  occurrence->item.placement = FlatPlacement(values.position, values.vertical);
  occurrence->item.font_number = values.font_number;

  st_text_style& style = occurrence->style;
  style.text_colour.number = values.colour;
  style.box_height = values.box_height;
  style.box_width = values.box_width;
  style.box_slant_angle = values.slant_angle;
  // Both rotation angles get the same value, and st_get_text_occurrence reads only the first.
  style.box_rotate_angle = style.second_rotate_angle = values.rotate_angle;
  style.x = values.position.x;
  style.y = values.position.y;
  // Without a mirror the placement stays unset, which MirrorCode reads as 0.
  if (values.mirror != 0) style.mirror_placement = FlatPlacement(values.position, values.mirror != 1);
  return occurrence;
}

TextOccurrenceValues st_get_text_occurrence(const st_text_occurrence& occurrence) {
  const st_text_style& style = occurrence.style;
  return {.text = occurrence.item.literal,
          .box_width = style.box_width,
          .box_height = style.box_height,
          .font_number = occurrence.item.font_number,
          .slant_angle = style.box_slant_angle,
          .rotate_angle = style.box_rotate_angle,
          .mirror = MirrorCode(style),
          .vertical = IsVertical(occurrence.item.placement.ref_direction),
          .position = occurrence.position(),
          .colour = style.text_colour.number};
}

st_curve_style CurveStyleOf(const st_header& header) {
  return {.curve_font = {.line_type = header.line_type},
          .curve_width = static_cast<double>(header.thickness),
          .curve_colour = {.number = header.colour}};
}

void st_fill_leader_terminator(st_leader_terminator& terminator, const st_defined_symbol& arrowhead,
                               std::span<const Zel_Point3D> points, double radius) {
  terminator.symbol = arrowhead;
  terminator.style = CurveStyleOf(terminator.header);
  // An arc needs a first point to end at and ignores the later ones. With no points, even a
  // nonzero radius falls through to a polyline that has only the arrowhead's location.
  if (radius != 0.0 && !points.empty()) {
    terminator.curve = LeaderArc(arrowhead.location, points.front(), radius);
    return;
  }
  std::vector<Zel_Point3D> line{arrowhead.location};
  line.insert(line.end(), points.begin(), points.end());
  terminator.curve = st_new_polyline(std::move(line));
}

void st_copy_leader_terminator(st_leader_terminator& target, const st_leader_terminator& source) {
  target = *CopyRecord(source);
}

// Unlike a terminator's line, this one has no arrowhead location put in front.
void st_fill_leader_curve(st_dimension_curve& curve, std::span<const Zel_Point3D> points) {
  Ref<st_polyline> polyline = st_new_polyline({points.begin(), points.end()});
  polyline->dimension = 2;
  curve.style = CurveStyleOf(curve.header);
  curve.curve = std::move(polyline);
}

}  // namespace ostrel
