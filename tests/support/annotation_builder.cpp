/*
 * Turns a layout of finished texts, lines, arcs and arrows into the linked objects of a part.
 * AddAnnotation makes the main object and its matrix, lets a helper for each kind of piece add one
 * object per piece and list it in the main object, and ends with the arrows, the display values
 * and the anchor. LinearDimension only computes such a layout and touches no part. The two style
 * functions add settings to an annotation that already exists, so they run on the result of
 * AddAnnotation.
 */
#include "support/annotation_builder.h"

#include <cmath>
#include <cstddef>

#include "nx/records/field_keys.h"

namespace ostrel::test {
namespace {

// The lists of texts, lines and arcs mix object references with integers, so they are written
// piece by piece under this field name.
constexpr char kIntegerField[] = "RM_int_record_area";
constexpr PartDisplay kPiece{.group = 2, .layer = 0};
constexpr double kIncludedAngle = kPi / 6;
constexpr double kDotSize = 1.5;

// A width of 0 or less is replaced by an estimate of 0.8 of the height per byte: "80" at height
// 3.5 gets 0.8 * 3.5 * 2 = 5.6.
double WidthOf(const AnnotationText& text) {
  return text.width > 0 ? text.width : 0.8 * text.height * static_cast<double>(text.text.size());
}

void AddTexts(PartBuilder& part, PartObject& annotation, const AnnotationLayout& layout) {
  if (layout.texts.empty()) return;
  std::vector<double> boxes;
  // The count is written ahead of the entries and must match them: one reference and five integers
  // per text. A further integer below means a larger factor here.
  RecordWriter& out = annotation.Field(kIntegerField, field_key::kTextRuns).Count(6 * layout.texts.size());
  for (const AnnotationText& text : layout.texts) {
    PartObject& characters = part.Add("ANN_TEXT_other_text").Texts(field_key::kTextLines, {text.text});
    characters.Display(kPiece).Zeros(42);
    out.Ref(characters).SignedInts({1, 1, layout.display.colour, 0, 1});
    // Ten numbers per text, in the order of the references above; both lists go under the same key
    // and belong together by position.
    boxes.insert(boxes.end(), {text.x, text.y, text.angle, text.height, WidthOf(text), text.height, 0, 1, 1, 1});
  }
  annotation.Doubles(field_key::kTextRuns, boxes);
}

void AddLines(PartBuilder& part, PartObject& annotation, const std::vector<AnnotationLine>& lines) {
  if (lines.empty()) return;
  // Three entries per line: the reference, the role and a zero.
  RecordWriter& out = annotation.Field(kIntegerField, field_key::kLinePieces).Count(3 * lines.size());
  for (const AnnotationLine& line : lines) {
    PartObject& piece = part.Add("ANN_LINE").Doubles(field_key::kLineCoordinates, line.strokes);
    piece.Display(kPiece);
    out.Ref(piece).SignedInts({static_cast<std::int32_t>(line.role), 0});
  }
}

void AddArcs(PartBuilder& part, PartObject& annotation, const std::vector<AnnotationArc>& arcs) {
  if (arcs.empty()) return;
  std::vector<double> circles;
  RecordWriter& out = annotation.Field(kIntegerField, field_key::kArcPieces).Count(3 * arcs.size());
  for (const AnnotationArc& arc : arcs) {
    PartObject& piece = part.Add("ANN_ARC").Doubles(field_key::kArcAngles, arc.angles);
    piece.Display(kPiece);
    out.Ref(piece).SignedInts({static_cast<std::int32_t>(arc.role), 0});
    // The piece itself holds only the angles. Centre and radius stay with the annotation, in the
    // order of the arcs.
    circles.insert(circles.end(), {arc.x, arc.y, arc.radius});
  }
  annotation.Doubles(field_key::kArcPieces, circles);
}

void WriteAnchor(RecordWriter& out, const PartFormat& format, const PartObject& anchor) {
  // The conditions are separate, not alternatives: what precedes the reference depends on the
  // format, and more than one of them may apply.
  if (format.format_code < 45) out.Byte(0);
  if (format.later_layout()) out.Short(0);
  if (format.format_code == 45) out.Count(0);
  out.Ref(anchor);
}

// Drops z, since strokes are stored as x and y in the plane of the annotation.
AnnotationLine Stroke(PieceRole role, const Zel_Point3D& start, const Zel_Point3D& end) {
  return {role, {start.x, start.y, end.x, end.y}};
}

// Colour, font and width of each kind of line.
std::vector<std::int32_t> RedPens(std::size_t count) {
  std::vector<std::int32_t> pens;
  for (std::size_t pen = 0; pen < count; ++pen) pens.insert(pens.end(), {kRedNumber, 1, 1});
  return pens;
}

}  // namespace

PartObject& AddAnnotationPoint(PartBuilder& part, const Zel_Point3D& point) {
  PartObject& object = part.Add("ASSOC_annotation_point");
  object.Bare().Shorts({0, 0}).Ints({0, 0}).Point(point.x, point.y, point.z);
  return object;
}

PartObject& AddAnnotation(DrawingBuilder& drawing, const AnnotationLayout& layout) {
  PartBuilder& part = drawing.part();
  const Zel_Vector3D& x = layout.x_axis;
  const Zel_Vector3D& y = layout.y_axis;
  PartObject& annotation = part.Add(layout.class_name);
  // Only the x and y axes are handed over, as six numbers.
  annotation.Link(field_key::kMatrix, AddMatrix(part, {x.x, x.y, x.z, y.x, y.y, y.z}));
  AddTexts(part, annotation, layout);
  AddLines(part, annotation, layout.lines);
  AddArcs(part, annotation, layout.arcs);

  std::vector<double> arrows;
  for (const AnnotationArrow& arrow : layout.arrows) {
    arrows.insert(arrows.end(), {arrow.x, arrow.y, arrow.angle, 0, kIncludedAngle, kDotSize});
  }
  annotation.Doubles(field_key::kArrows, arrows);
  // Display returns the writer that the anchor is appended to, so the reference directly follows
  // the display values.
  WriteAnchor(annotation.Display(layout.display), part.format(), AddAnnotationPoint(part, layout.anchor));
  return annotation;
}

AnnotationLayout LinearDimension(const std::string& text, const Zel_Point3D& from, const Zel_Point3D& to,
                                 double offset) {
  constexpr double kGap = 1.5;
  constexpr double kOverhang = 2;
  // The two points must differ in x or y, or there is no direction to build on. For "80" from (0,
  // 0) to (80, 0) with offset 12, the tips are (0, 12) and (80, 12), and the text starts at (40 -
  // 2.8, 13.5).
  const Zel_Vector3D along = Normalized(to - from);
  const Zel_Vector3D left = kUnitZ.Cross(along);
  // Extension lines must run away from the measured points on the side of the dimension line. With
  // offset -12 they go from y = -1.5 to -14, while the text keeps to the left of its line, at
  // -10.5.
  const Zel_Vector3D outwards = offset < 0 ? -left : left;
  const Zel_Point3D first_tip = from + left * offset;
  const Zel_Point3D second_tip = to + left * offset;
  // An arrow's angle runs from the tip into the head, so the second arrow gets half a turn more
  // and both heads lie between the tips.
  const double angle = std::atan2(along.y, along.x);
  const Zel_Point3D start = Lerp(first_tip, second_tip, 0.5) + left * kGap - along * (WidthOf({text}) / 2);
  return {.class_name = "DIM_PARA",
          .texts = {{.text = text, .x = start.x, .y = start.y, .angle = angle}},
          .lines = {Stroke(PieceRole::FirstExtension, from + outwards * kGap, first_tip + outwards * kOverhang),
                    Stroke(PieceRole::SecondExtension, to + outwards * kGap, second_tip + outwards * kOverhang),
                    Stroke(PieceRole::FirstLine, first_tip, second_tip)},
          .arrows = {{first_tip.x, first_tip.y, angle}, {second_tip.x, second_tip.y, angle + kPi}}};
}

PartObject& SetDimensionStyle(PartObject& dimension, const ArrowStyle& style) {
  std::vector<double> sizes(14);
  sizes[0] = style.length;
  sizes[11] = kIncludedAngle;
  std::vector<std::int32_t> codes(34);
  codes[3] = 1;
  // The type is stored in two places, which must agree; the places not set here stay 0.
  codes[21] = codes[28] = style.type;
  codes[26] = style.sides;
  codes[30] = style.filled ? 1 : 0;
  dimension.Doubles(field_key::kDimensionSettings, sizes).Ints(field_key::kDimensionSettings, codes);
  return dimension.Ints(field_key::kDimensionStyles, RedPens(6));
}

PartObject& SetLabelStyle(PartObject& label, const ArrowStyle& style) {
  std::vector<std::int32_t> codes(21);
  codes[3] = style.type;
  codes[20] = style.filled ? 1 : 0;
  // The length is stored twice for a label. The sides of the style are not used, as they apply to
  // dimensions.
  label.Doubles(field_key::kLabelSettings, {style.length, style.length, 0, 0, kIncludedAngle, kDotSize});
  return label.Ints(field_key::kLabelSettings, codes).Ints(field_key::kLineStyles, RedPens(3));
}

}  // namespace ostrel::test
