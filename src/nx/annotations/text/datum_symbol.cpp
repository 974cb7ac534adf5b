/*
 * Draws a datum symbol at a text run: a box at the foot, a stem above it and a triangle filled
 * with level lines. The points are measured from the middle of the box's lower edge, along the
 * run's direction and across it, so the symbol turns with the text. The caller also gets the
 * points for the letter and for the text that goes on.
 */
#include "nx/annotations/text/datum_symbol.h"

#include "nx/annotations/text/output_lines.h"
#include "nx/annotations/text/text_axes.h"

namespace ostrel {
namespace {

// In drawing units, whatever the height of the text. The triangle is as wide as the box and half as high.
constexpr double kBoxSide = 6.0;
constexpr double kHalfSide = kBoxSide / 2;
constexpr double kStemTop = 15.0;
constexpr double kLetterRise = 1.5;
constexpr double kHatchOverhang = 0.1;
constexpr int kHatchLines = 20;

}  // namespace

UgDatumSymbol DrawUgDatumSymbol(const UgTextRun& run) {
  const TextAxes axes(run.angle);
  UgDatumSymbol symbol{.below = run.position() + axes.up * (run.height - run.size)};
  const Zel_Point3D foot = symbol.below + axes.Offset(run.width / 2, run.factor3 + run.height);
  const auto at = [&](double forward, double upward) { return foot + axes.Offset(forward, upward); };
  symbol.in_box = at(0, kLetterRise);

  const Zel_Point3D box_top = at(0, kBoxSide);
  const Zel_Point3D tip = at(0, kStemTop);
  const Zel_Point3D left_corner = at(-kHalfSide, kStemTop + kHalfSide);
  AddOutputPath(
      run.colour,
      {foot, at(kHalfSide, 0), at(kHalfSide, kBoxSide), box_top, tip, at(kHalfSide, kStemTop + kHalfSide), left_corner},
      symbol.lines);
  for (int line = 0; line < kHatchLines; ++line) {
    const double reach = kHalfSide * line / kHatchLines;
    AddOutputLine(run.colour, at(reach + kHatchOverhang, kStemTop + reach),
                  at(-reach - kHatchOverhang, kStemTop + reach), symbol.lines);
  }
  // Goes back over the stem and down the left side of the box, so the outline closes at the foot.
  AddOutputPath(run.colour, {left_corner, tip, box_top, at(-kHalfSide, kBoxSide), at(-kHalfSide, 0), foot},
                symbol.lines);
  return symbol;
}

}  // namespace ostrel
