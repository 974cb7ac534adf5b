// Adds annotations to a drawing as NX stores them: finished texts, lines, arcs and arrow tips.
//
//   OwnBy(AddAnnotation(drawing, {.texts = {{"DEBURR", 20, 30}}}), sheet[0]);
//   OwnBy(SetDimensionStyle(AddAnnotation(drawing, LinearDimension("80", from, to, 12))), sheet[0]);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/drawing_builder.h"

namespace ostrel::test {

// What a line or an arc is for.
enum class PieceRole : std::int32_t {
  FirstExtension = 0x103,
  SecondExtension = 0x203,
  FirstLine = 0x104,
  SecondLine = 0x204,
  Stub = 0x105,
  CentreLine = 0x109,
  Tolerance = 0x6,
};

struct AnnotationText {
  std::string text;  // One line.
  double x = 0;
  double y = 0;
  double height = 3.5;
  double angle = 0;
  double width = 0;  // 0: as wide as its characters need.
};

struct AnnotationLine {
  PieceRole role;
  std::vector<double> strokes;  // x1, y1, x2, y2 of each.
};

struct AnnotationArc {
  PieceRole role;
  double x = 0;
  double y = 0;
  double radius = 0;
  std::vector<double> angles;  // Start and end in turn.
};

struct AnnotationArrow {
  double x = 0;
  double y = 0;
  double angle = 0;  // From the tip into the head.
};

struct AnnotationLayout {
  std::string class_name = "ANN_NOTE";
  std::vector<AnnotationText> texts;
  std::vector<AnnotationLine> lines;
  std::vector<AnnotationArc> arcs;
  std::vector<AnnotationArrow> arrows;
  Zel_Vector3D x_axis = kUnitX;  // Of its plane, which passes through `anchor`.
  Zel_Vector3D y_axis = kUnitY;
  Zel_Point3D anchor;
  PartDisplay display;
};

// Further fields may be added to the result.
PartObject& AddAnnotation(DrawingBuilder& drawing, const AnnotationLayout& layout);
PartObject& AddAnnotationPoint(PartBuilder& part, const Zel_Point3D& point);

// The dimension line lies `offset` to the left of the way between the points.
AnnotationLayout LinearDimension(const std::string& text, const Zel_Point3D& from, const Zel_Point3D& to,
                                 double offset);

// The stored arrowhead types.
inline constexpr std::int32_t kStoredArrow = 1;
inline constexpr std::int32_t kStoredDatumTriangle = 7;  // Of labels only.

struct ArrowStyle {
  double length = 3.5;
  std::int32_t type = kStoredArrow;
  bool filled = true;
  std::int32_t sides = 1;  // Of a dimension: 1 both, 2 and 3 one, 4 none.
};

// Arrowheads enclose 30 degrees. All lines of the annotation become red.
PartObject& SetDimensionStyle(PartObject& dimension, const ArrowStyle& style = {});
PartObject& SetLabelStyle(PartObject& label, const ArrowStyle& style = {});

}  // namespace ostrel::test
