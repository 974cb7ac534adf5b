// Small records and a placement that the tests of the entity records share.

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "records/annotation/builders.h"
#include "records/transform/transform.h"

namespace ostrel::test {

inline testing::AssertionResult IsAt(const Zel_Point3D& actual, const Zel_Point3D& expected, double tolerance = 1e-9) {
  if (actual.IsEqual(expected, tolerance)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not at ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Doubles, turns a quarter about Z and shifts: (x, y, z) goes to (10 - 2y, 20 + 2x, 30 + 2z).
inline const st_transformation kQuarterTurn{
    .axis1 = {0, 1, 0}, .axis2 = {-1, 0, 0}, .local_origin = {10, 20, 30}, .scale = 2};

inline Zel_Point3D QuarterTurned(const Zel_Point3D& p) { return {10 - 2 * p.y, 20 + 2 * p.x, 30 + 2 * p.z}; }

inline Ref<st_composite_text> SampleText(std::string text, int32_t font = 1, const Zel_Point3D& position = {1, 2, 0}) {
  Ref<st_composite_text> composite = st_new_composite_text();
  composite->collected_text.push_back(st_new_text_occurrence(
      {.text = std::move(text), .box_width = 6, .box_height = 4, .font_number = font, .position = position}));
  return composite;
}

inline Ref<st_leader_terminator> SampleTerminator(const Zel_Point3D& tip = {1, 2, 0},
                                                  const std::vector<Zel_Point3D>& points = {{5, 5, 0}}) {
  Ref<st_leader_terminator> terminator = MakeRecord<st_leader_terminator>();
  st_fill_leader_terminator(*terminator, {.symbol_number = 3, .location = tip, .x_scale = 1, .y_scale = 3}, points);
  return terminator;
}

inline Ref<st_dimension_curve> SampleDimensionCurve() {
  Ref<st_dimension_curve> curve = MakeRecord<st_dimension_curve>();
  const Zel_Point3D points[] = {{1, 2, 0}, {1, 9, 0}};
  st_fill_leader_curve(*curve, points);
  return curve;
}

// One slot for each letter: a Text, an Arrow, a Curve, or '-' for an empty one. All begin at (1, 2, 0).
inline Ref<st_dimension> SampleDimension(TypeCode type, std::string_view slots) {
  Ref<st_dimension> dimension = st_new_dimension(type);
  for (const char slot : slots) {
    Ref<st_record>& content = dimension->contents.emplace_back();
    if (slot == 'T') content = SampleText("25");
    if (slot == 'A') content = SampleTerminator();
    if (slot == 'C') content = SampleDimensionCurve();
  }
  return dimension;
}

}  // namespace ostrel::test
