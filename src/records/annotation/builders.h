// Builds text occurrences, leader terminators and dimension curves, and reads a text occurrence back.

#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "records/annotations.h"

namespace ostrel {

struct TextOccurrenceValues {
  std::string text;
  double box_width = 0.0;
  double box_height = 0.0;
  int32_t font_number = 0;
  double slant_angle = 0.0;
  double rotate_angle = 0.0;
  // 0: none. 1: the mirror axis is X. Any other value: it is Y, which reads back as -1.
  int32_t mirror = 0;
  bool vertical = false;
  Zel_Point3D position;
  int32_t colour = 0;
};

Ref<st_text_occurrence> st_new_text_occurrence(TextOccurrenceValues values);
TextOccurrenceValues st_get_text_occurrence(const st_text_occurrence& occurrence);

// The style of a line with the colour, line type and thickness of a header.
st_curve_style CurveStyleOf(const st_header& header);

// Gives the terminator its arrowhead and its line, which is styled after the terminator's header as it is now.
// With radius 0 the line is the polyline from the arrowhead's location through the points. Otherwise it is an arc from
// there to the x and y of the first point, on a circle that is left at the origin for the caller to place.
void st_fill_leader_terminator(st_leader_terminator& terminator, const st_defined_symbol& arrowhead,
                               std::span<const Zel_Point3D> points, double radius = 0.0);

// Makes the target a deep copy of the source, with its line styled anew after the header.
void st_copy_leader_terminator(st_leader_terminator& target, const st_leader_terminator& source);

// Gives the curve a two-dimensional polyline through the points, styled after the curve's header as it is now.
void st_fill_leader_curve(st_dimension_curve& curve, std::span<const Zel_Point3D> points);

}  // namespace ostrel
