// The draughting records, after ISO 10303-101: texts, leaders, dimensions, fill areas, symbols and their replicas.
// The standard's chains of one-way selects are left out: an occurrence holds its style and its item as members.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/curves.h"
#include "records/styles.h"

namespace ostrel {

// The part that a text plays in the text of a dimension.
enum class TextRole : int32_t {
  Prefix = 0,
  MeasuredValue = 2,
  OtherValue = 3,
  ValueText = 4,
  Tolerance = 6,
  Suffix = 7,
  Other = 8,
};

struct st_text_literal {
  std::string literal;
  // Its location is the text's position. The reference direction is (0, 1, 0) for a vertical text, and else (1, 0, 0):
  // the rotation is in the style.
  st_axis2_placement placement{.two_dimensional = true};
  int32_t font_number = 0;
  int32_t alignment = 0;  // 1 to 3: a width is written with the text
  TextRole role = TextRole::Prefix;
};

// One run of text in one font. The layout of NX texts keeps its marks in the header.
struct st_text_occurrence : RecordOf<st_record, ZEL_TYPE_ANNOTATION_TEXT_OCCURRENCE> {
  st_text_literal item;
  st_text_style style;

  Zel_Point3D& position() { return item.placement.location; }
  const Zel_Point3D& position() const { return item.placement.location; }
};

// A literal that stands alone, without a style.
struct st_text_literal_record : RecordOf<st_record, ZEL_TYPE_TEXT_LITERAL> {
  st_text_literal item;
};

struct st_composite_text : RecordOf<st_record, ZEL_TYPE_COMPOSITE_TEXT> {
  std::vector<Ref<st_text_occurrence>> collected_text;
  // The rare members that are no text occurrences: roughness marks, bare literals and nested composite texts.
  std::vector<Ref<st_record>> other_items;
  bool symbol_flag = false;               // the text is a surface-texture symbol, to be drawn as geometry
  Ref<st_curve_select> associated_curve;  // may be absent
};

// What the annotations that are drawn along a curve share.
struct st_curve_occurrence : st_record {
  st_curve_style style;
  Ref<st_record> curve;  // a polyline, or a trimmed curve on a circle; may be absent

  // Each is null when the curve is not of that kind.
  st_polyline* polyline() const { return As<st_polyline>(curve); }
  st_trimmed_curve* arc() const { return As<st_trimmed_curve>(curve); }

  static constexpr bool Covers(TypeCode type) {
    return (type >= ZEL_TYPE_LEADER_CURVE && type <= ZEL_TYPE_DIMENSION_CURVE) ||
           (type >= ZEL_TYPE_LEADER_TERMINATOR && type <= ZEL_TYPE_TERMINATOR_SYMBOL);
  }

 protected:
  st_curve_occurrence() = default;
};

// An extension line, or another annotation curve without an arrowhead.
struct st_dimension_curve
    : RecordOf<st_curve_occurrence, ZEL_TYPE_DIMENSION_CURVE, ZEL_TYPE_LEADER_CURVE, ZEL_TYPE_PROJECTION_CURVE> {};

// An arrowhead together with the leader or dimension line that ends in it.
struct st_leader_terminator : RecordOf<st_curve_occurrence, ZEL_TYPE_LEADER_TERMINATOR,
                                       ZEL_TYPE_DIMENSION_CURVE_TERMINATOR, ZEL_TYPE_TERMINATOR_SYMBOL> {
  st_defined_symbol symbol;
  int32_t role = 0;  // of a dimension curve terminator
};

struct st_subfigure_occurrence : RecordOf<st_record, ZEL_TYPE_ANNOTATION_SUBFIGURE_OCCURRENCE> {
  st_symbol_style style;
  Ref<st_record> item;
};

// A hatched or filled area.
struct st_fill_area_occurrence : RecordOf<st_record, ZEL_TYPE_ANNOTATION_FILL_AREA_OCCURRENCE> {
  Zel_Point3D fill_style_target;
  st_fill_area_style style;
  std::vector<Ref<st_curve_select>> boundaries;
};

// Every dimension; type() tells which. `contents` holds its parts by position, and a slot may be empty or missing:
//
//             0     1                2                3                4
//   angular   text  dimension curve  dimension curve  terminator       terminator
//   curve     text  terminators ...
//   diameter  text  terminator       terminator
//   linear    text  terminator       terminator       dimension curve  dimension curve
//   radius    text  terminator
//   ordinate  text  dimension curve
//
// The text is the st_composite_text itself.
struct st_dimension
    : RecordOf<st_record, ZEL_TYPE_LINEAR_DIMENSION, ZEL_TYPE_ANGULAR_DIMENSION, ZEL_TYPE_CURVE_DIMENSION,
               ZEL_TYPE_DIAMETER_DIMENSION, ZEL_TYPE_RADIUS_DIMENSION, ZEL_TYPE_ORDINATE_DIMENSION> {
  std::vector<Ref<st_record>> contents;
  Zel_Point3D centre;  // of a diameter or radius dimension

  // Each is null when the slot is missing, is empty or holds something else.
  st_record* element(std::size_t slot) const { return slot < contents.size() ? contents[slot].get() : nullptr; }
  st_composite_text* text() const { return As<st_composite_text>(element(0)); }
  st_leader_terminator* terminator(std::size_t slot) const { return As<st_leader_terminator>(element(slot)); }
  st_dimension_curve* curve(std::size_t slot) const { return As<st_dimension_curve>(element(slot)); }
};

// A dimension and the two geometries that it is tied to.
struct st_associative_dimension
    : RecordOf<st_record, ZEL_TYPE_ASSOCIATIVE_LINEAR_DIMENSION, ZEL_TYPE_ASSOCIATIVE_ANGULAR_DIMENSION,
               ZEL_TYPE_ASSOCIATIVE_DIAMETER_DIMENSION, ZEL_TYPE_ASSOCIATIVE_RADIUS_DIMENSION,
               ZEL_TYPE_ASSOCIATIVE_ORDINATE_DIMENSION> {
  Ref<st_dimension> dimension;
  std::array<Ref<st_tagged_select>, 2> associated;
};

// Text, leaders and loose geometry that belong together.
struct st_symbol : RecordOf<st_record, ZEL_TYPE_SYMBOL> {
  Ref<st_composite_text> text;  // may be absent
  std::vector<Ref<st_leader_terminator>> leaders;
  std::vector<Ref<st_tagged_select>> elements;
};

// An annotation in the coordinates of a view, with the transformation that places it. As with a select, kind() and
// Get() reach the annotation.
struct st_drawing_replica : RecordOf<st_select, ZEL_TYPE_DRAWING_REPLICA> {
  std::optional<st_transformation> transformation;
};

struct st_property_definition : RecordOf<st_record, ZEL_TYPE_PROPERTY_DEFINITION> {
  std::string name;
  std::string description;
};

// The position of one of the texts; null when there is no such text.
Zel_Point3D* GetItemLeafWord(const st_composite_text& text, std::size_t index);

inline Ref<st_dimension> st_new_dimension(TypeCode type) { return MakeRecord<st_dimension>(type); }
// An associative dimension of any of the five kinds, with a new, empty dimension of the matching kind.
Ref<st_associative_dimension> st_new_associative_dimension(TypeCode type);
Ref<st_drawing_replica> st_new_drawing_replica(Ref<st_record> annotation = nullptr,
                                               const std::optional<st_transformation>& transformation = {});
inline Ref<st_text_literal_record> st_new_text_literal() { return MakeRecord<st_text_literal_record>(); }
inline Ref<st_composite_text> st_new_composite_text() { return MakeRecord<st_composite_text>(); }
inline Ref<st_symbol> st_new_symbol() { return MakeRecord<st_symbol>(); }

}  // namespace ostrel
