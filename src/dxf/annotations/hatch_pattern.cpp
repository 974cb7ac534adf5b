// The families of lines that make the pattern of a hatch.
#include "dxf/annotations/hatch_pattern.h"

#include <cmath>

#include "util/number_text.h"

namespace ostrel {
namespace {

// The width of a hatching's line appearance holds this number. Any other is a continuous line.
enum class HatchDashes { Dots = 0, Short = 2, Long = 3, LongAndShort = 4, DashAndDot = 5 };

std::vector<double> DashLengths(const st_fill_area_style_hatching& hatching) {
  switch (static_cast<HatchDashes>(TruncateToInt(hatching.hatch_line_appearance.curve_width))) {
    case HatchDashes::Dots:
      return {0.0, -hatching.start_of_next_hatch_line.magnitude};
    case HatchDashes::Short:
      return {2.5, -2.5};
    case HatchDashes::Long:
      return {5.0, -2.5};
    case HatchDashes::LongAndShort:
      return {5.0, -1.5, 2.5, -1.5};
    case HatchDashes::DashAndDot:
      return {5.0, -1.5, 1.5, -1.5};
  }
  // An empty list stands for a line without gaps, the result for any width the switch does not
  // list.
  return {};
}

}  // namespace

HatchType HatchTypeOf(const st_fill_area_style& style) {
  // The name is read from the first hatching, so there has to be one.
  if (style.hatchings.empty()) return HatchType::Ordinary;
  return static_cast<HatchType>(ReadLeadingInt(style.hatchings.front().hatch_line_appearance.name).value);
}

PatternLine PatternLineOf(const st_fill_area_style_hatching& hatching, HatchType type) {
  const double spacing = hatching.start_of_next_hatch_line.magnitude;
  const Zel_Point3D& start = hatching.pattern_start;
  const double across = hatching.hatch_line_angle + kPi / 2;
  PatternLine line{.angle = hatching.hatch_line_angle, .dashes = DashLengths(hatching)};
  if (type == HatchType::Staggered) {
    // The base stays at the origin here, and the offset is given along the axes of the drawing,
    // not turned with the lines.
    line.offset = {spacing, start.x, 0};
  } else {
    // Base and offset lie across the lines. For angle 0 and spacing 3, `across` is 90 degrees,
    // which gives a base of (0, start.y) and an offset of (0, 3).
    line.base = {start.x * std::cos(across), start.y * std::sin(across), 0};
    line.offset = {spacing * std::cos(across), spacing * std::sin(across), 0};
  }
  return line;
}

}  // namespace ostrel
