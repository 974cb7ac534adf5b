// The strokes of the characters of the draughting symbol fonts. They are given in a cell whose lower left corner is
// the character's position and whose side is the text height; some reach outside it.

#pragma once

#include <cstdint>
#include <span>

namespace ostrel {

struct GlyphStroke {
  enum class Shape : uint8_t { Line, Circle, Arc, ClosedArc };  // a closed arc is drawn with its chord

  Shape shape;
  double x;  // the start of a line, or the centre
  double y;
  double end_x = 0.0;
  double end_y = 0.0;
  double radius = 0.0;
  double start_angle = 0.0;
  double end_angle = 0.0;
};

// Empty when the character is no symbol of that font.
std::span<const GlyphStroke> FindGlyph(char character, int32_t font);

}  // namespace ostrel
