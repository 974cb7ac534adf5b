// The presentation styles of annotations, after ISO 10303-46. They are plain values. Where the standard names a
// pre-defined colour, font or symbol, the converter's name for it is a number, and is kept as one.

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/placement.h"

namespace ostrel {

struct st_colour_rgb {
  double red = 1.0;
  double green = 1.0;
  double blue = 1.0;
};

struct st_colour {
  int32_t number = 0;
  std::optional<st_colour_rgb> rgb;  // of a colour that has no number
};

struct st_curve_style_font_pattern {
  double visible_segment_length = 1.0;
  double invisible_segment_length = 0.0;
};

struct st_curve_font {
  int32_t line_type = 0;
  std::vector<st_curve_style_font_pattern> pattern_list;  // of a font that is no numbered line type
};

struct st_curve_style {
  std::string name;  // in a hatching, the hatch type as decimal text
  st_curve_font curve_font;
  double curve_width = 1.0;
  st_colour curve_colour;
};

// A pre-defined symbol, such as an arrowhead, and the target that places it.
struct st_defined_symbol {
  int32_t symbol_number = 0;
  Zel_Point3D location;  // the tip of a terminator
  double x_scale = 1.0;  // its width
  double y_scale = 1.0;  // its length
};

struct st_symbol_style {
  std::string name;
  st_colour colour_of_symbol;
};

struct st_fill_area_style_hatching {
  st_curve_style hatch_line_appearance;
  st_vector start_of_next_hatch_line;  // its magnitude is the distance between the lines
  Zel_Point3D point_of_reference_hatch_line;
  Zel_Point3D pattern_start;
  double hatch_line_angle = kPi / 4.0;
};

struct st_fill_area_style_tiles {
  struct Tile {
    st_defined_symbol symbol;
    st_symbol_style style;
  };

  std::array<st_vector, 2> tiling_pattern;
  std::vector<Tile> tiles;
  double tiling_scale = 1.0;
};

struct st_fill_area_style {
  std::string name;
  std::vector<st_fill_area_style_hatching> hatchings;
  std::vector<st_fill_area_style_tiles> tilings;
  std::optional<st_colour> fill_colour;
};

// The text style with box characteristics, and the mirror style that may follow it. Angles are in radians.
struct st_text_style {
  st_colour text_colour;
  double box_height = 0.0;
  double box_width = 0.0;     // of the whole text
  double second_width = 0.0;  // the width factor that a TEXT entity may be given
  double box_slant_angle = 0.0;
  double box_rotate_angle = 0.0;
  double second_rotate_angle = 0.0;  // starts as a copy of box_rotate_angle
  double x = 0.0;                    // the reference point: starts as a copy of the text's position
  double y = 0.0;
  bool mirror_flag = false;
  // Set on a mirrored text; the reference direction is (1, 0, 0) or (0, 1, 0).
  std::optional<st_axis2_placement> mirror_placement;
};

}  // namespace ostrel
