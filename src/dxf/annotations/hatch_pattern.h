// The families of lines that make the pattern of a hatch, as a HATCH entity states them and as R12 draws them.
#pragma once

#include <vector>

#include "records/styles.h"
#include "util/geometry.h"

namespace ostrel {

// The name of the first hatching's line appearance holds this number. Any other is an ordinary pattern.
enum class HatchType { Ordinary = 0, Staggered = 2, Solid = 3 };

HatchType HatchTypeOf(const st_fill_area_style& style);

// The lines of a family run at `angle` (radians) through `base` and through each point that a whole number of
// `offset`s moves it to; their dashes start at those points.
struct PatternLine {
  double angle = 0;
  Zel_Point3D base;
  Zel_Vector3D offset;
  std::vector<double> dashes;  // in units of the drawing; a negative length is a gap, and zero a dot
};

PatternLine PatternLineOf(const st_fill_area_style_hatching& hatching, HatchType type);

}  // namespace ostrel
