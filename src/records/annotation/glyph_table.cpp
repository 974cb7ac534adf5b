// The glyphs, and the fonts that have them.

#include "records/annotation/glyph_table.h"

#include "records/annotation/symbol_glyphs.h"

namespace ostrel {
namespace {

using Shape = GlyphStroke::Shape;

// Holds the strokes of the symbol characters and looks them up by character and font. The small
// constexpr builders make the strokes, each glyph is a constant array of them, and kGlyphs ties an
// array to a character and a mask of the fonts that have it. FindGlyph scans that table and
// returns a view of the array. Coordinates are mostly within a square from 0 to 1, with y growing
// upward, though a few glyphs reach outside it.
constexpr GlyphStroke Line(double x1, double y1, double x2, double y2) { return {Shape::Line, x1, y1, x2, y2}; }

// Fields are set by name here, while Line sets its own by position and so depends on the order of
// the fields in GlyphStroke.
constexpr GlyphStroke Circle(double x, double y, double radius) {
  return {.shape = Shape::Circle, .x = x, .y = y, .radius = radius};
}

// Angles are in radians, as kHalfTurn and the kPi fractions in the glyphs show.
constexpr GlyphStroke Arc(double x, double y, double radius, double start, double end) {
  return {.shape = Shape::Arc, .x = x, .y = y, .radius = radius, .start_angle = start, .end_angle = end};
}

// Works on its own copy of the arc and changes only the shape, keeping centre, radius and angles.
constexpr GlyphStroke Closed(GlyphStroke arc) {
  arc.shape = Shape::ClosedArc;
  return arc;
}

// The half arcs end a hair short of pi.
constexpr double kHalfTurn = 3.14159;

constexpr GlyphStroke kPlusMinus[] = {Line(0.5, 0.2, 0.5, 0.8), Line(0.2, 0.5, 0.8, 0.5), Line(0.2, 0.1, 0.8, 0.1)};
constexpr GlyphStroke kAngularity[] = {Line(0, 0, 1, 0), Line(0, 0, 1, 0.5)};
constexpr GlyphStroke kPerpendicularity[] = {Line(0, 0, 1, 0), Line(0.5, 0, 0.5, 1)};
constexpr GlyphStroke kFlatness[] = {Line(0.1, 0.3, 0.7, 0.3), Line(0.3, 0.7, 0.9, 0.7), Line(0.1, 0.3, 0.3, 0.7),
                                     Line(0.7, 0.3, 0.9, 0.7)};
constexpr GlyphStroke kLessOrEqual[] = {Line(0, 0, 1, 0), Line(1, 0.2, 0, 0.6), Line(0, 0.6, 1, 1)};
// One closed arc, where kLineProfile uses an open arc with the same centre, radius and angles and
// a separate base line.
constexpr GlyphStroke kSurfaceProfile[] = {Closed(Arc(0.5, 0, 0.5, 0, kHalfTurn))};
constexpr GlyphStroke kGreaterOrEqual[] = {Line(0, 0, 1, 0), Line(0, 0.2, 1, 0.6), Line(1, 0.6, 0, 1)};
constexpr GlyphStroke kCircularity[] = {Circle(0.5, 0.5, 0.5)};
constexpr GlyphStroke kTriangle[] = {Line(0, 0, 1, 0), Line(0, 0, 0.5, 1), Line(1, 0, 0.5, 1)};
// Both lines rise 1 over 0.5 and stand 0.5 apart, the second being drawn from the top down.
constexpr GlyphStroke kParallelism[] = {Line(0, 0, 0.5, 1), Line(1, 1, 0.5, 0)};
constexpr GlyphStroke kCylindricity[] = {Line(0, 0, 0.5, 1), Line(1, 1, 0.5, 0), Circle(0.5, 0.5, 0.25)};
constexpr GlyphStroke kCircularRunout[] = {Line(0, 0, 1, 1), Line(1, 1, 0.5, 0.8), Line(1, 1, 0.8, 0.5)};
constexpr GlyphStroke kSymmetry[] = {Line(0.1, 0.5, 0.9, 0.5), Line(0.3, 0.3, 0.7, 0.3), Line(0.3, 0.7, 0.7, 0.7)};
// The cross runs from 0 to 1 and the circle has radius 0.4, so each arm sticks out by 0.1.
constexpr GlyphStroke kPosition[] = {Circle(0.5, 0.5, 0.4), Line(0.5, 1, 0.5, 0), Line(1, 0.5, 0, 0.5)};
constexpr GlyphStroke kLineProfile[] = {Line(0, 0, 1, 0), Arc(0.5, 0, 0.5, 0, kHalfTurn)};
// A circle round a letter L. The next glyph does the same with M, kProjectedZone with P and
// kRegardlessOfSize with S, all built from straight lines between 0.2 and 0.8.
constexpr GlyphStroke kLeastMaterial[] = {Circle(0.5, 0.5, 0.5), Line(0.3, 0.2, 0.7, 0.2), Line(0.3, 0.2, 0.3, 0.8)};
constexpr GlyphStroke kMaximumMaterial[] = {Circle(0.5, 0.5, 0.5), Line(0.3, 0.2, 0.3, 0.8), Line(0.7, 0.2, 0.7, 0.8),
                                            Line(0.3, 0.8, 0.5, 0.2), Line(0.7, 0.8, 0.5, 0.2)};
constexpr GlyphStroke kDiameter[] = {Circle(0.5, 0.5, 0.45), Line(1, 1, 0, 0)};
constexpr GlyphStroke kSquare[] = {Line(0, 0, 1, 0), Line(1, 0, 1, 1), Line(1, 1, 0, 1), Line(0, 1, 0, 0)};
constexpr GlyphStroke kProjectedZone[] = {Circle(0.5, 0.5, 0.5), Line(0.3, 0.2, 0.3, 0.8), Line(0.3, 0.8, 0.7, 0.8),
                                          Line(0.3, 0.5, 0.7, 0.5), Line(0.7, 0.5, 0.7, 0.8)};
// A C over an L: the arc covers three quarters of a turn and leaves its gap on the right, and the
// L goes down to y = -1, below the usual square.
constexpr GlyphStroke kCentreLine[] = {Line(0.5, 0, 0.5, -1), Line(0.5, -1, 1, -1),
                                       Arc(0.5, 0, 0.5, kPi / 4, 7 * kPi / 4)};
constexpr GlyphStroke kConcentricity[] = {Circle(0.5, 0.5, 0.5), Circle(0.5, 0.5, 0.3)};
constexpr GlyphStroke kRegardlessOfSize[] = {Circle(0.5, 0.5, 0.5),    Line(0.3, 0.2, 0.7, 0.2),
                                             Line(0.3, 0.5, 0.7, 0.5), Line(0.3, 0.8, 0.7, 0.8),
                                             Line(0.7, 0.2, 0.7, 0.5), Line(0.3, 0.5, 0.3, 0.8)};
// Two slanted arrows, the second 0.5 to the right, joined at the foot by the last line. The glyph
// is therefore 1.5 wide.
constexpr GlyphStroke kTotalRunout[] = {Line(0, 0, 1, 1),     Line(1, 1, 0.5, 0.8), Line(1, 1, 0.8, 0.5),
                                        Line(0.5, 0, 1.5, 1), Line(1.5, 1, 1, 0.8), Line(1.5, 1, 1.3, 0.5),
                                        Line(0, 0, 0.5, 0)};
constexpr GlyphStroke kStraightness[] = {Line(0, 0.5, 1, 0.5)};
constexpr GlyphStroke kCounterbore[] = {Line(0, 0, 1, 0), Line(0, 0, 0, 0.5), Line(1, 0, 1, 0.5)};
constexpr GlyphStroke kCountersink[] = {Line(0.5, 0, 0, 0.5), Line(0.5, 0, 1, 0.5)};
constexpr GlyphStroke kDepth[] = {Line(0, 1, 1, 1), Line(0.5, 0, 0.5, 1), Line(0.2, 0.4, 0.5, 0),
                                  Line(0.8, 0.4, 0.5, 0)};
// Spreads past the square on both sides, from x = -0.7 to 1.2.
constexpr GlyphStroke kConicalTaper[] = {Line(-0.7, 0.5, 1.2, 0.5), Line(-0.5, 0, -0.5, 1), Line(-0.5, 0, 1, 0.5),
                                         Line(-0.5, 1, 1, 0.5)};
constexpr GlyphStroke kSlope[] = {Line(-0.5, 0, 1, 0), Line(-0.5, 0, -0.5, 0.5), Line(-0.5, 0.5, 1, 0)};
constexpr GlyphStroke kMicro[] = {Line(0.3, 0, 0.3, 0.7), Line(0.7, 0.2, 0.7, 0.7), Line(0.3, 0.2, 0.7, 0.2)};
constexpr GlyphStroke kDegree[] = {Circle(0.8, 0.8, 0.1)};

// The first symbol font gets bit 0. A lower number would shift by a negative amount, so FindGlyph
// checks the range first. The three masks below are compile-time constants, where a shift out of
// range does not compile.
constexpr unsigned FontBit(int32_t font) { return 1U << (font - kDiameterSymbolFont); }

constexpr unsigned kInDiameterFont = FontBit(kDiameterSymbolFont);
constexpr unsigned kInDegreeFont = FontBit(kDegreeSymbolFont);
constexpr unsigned kInToleranceFont = FontBit(kToleranceSymbolFont);

// `strokes` only refers to one of the constant arrays above, and `fonts` is a union of FontBit
// values.
struct Glyph {
  char character;
  unsigned fonts;
  std::span<const GlyphStroke> strokes;
};

// A character may have several rows if their font masks do not overlap, as 'c', 'd' and 'e' do.
// The first match wins, so a later row with a font already covered for that character would never
// be reached.
constexpr Glyph kGlyphs[] = {
    {'`', kInDiameterFont | kInDegreeFont | kInToleranceFont, kPlusMinus},
    {'a', kInDiameterFont | kInToleranceFont, kAngularity},
    {'b', kInToleranceFont, kPerpendicularity},
    {'c', kInDiameterFont | kInToleranceFont, kFlatness},
    {'c', kInDegreeFont, kLessOrEqual},
    {'d', kInDiameterFont | kInToleranceFont, kSurfaceProfile},
    {'d', kInDegreeFont, kGreaterOrEqual},
    {'e', kInDiameterFont | kInToleranceFont, kCircularity},
    {'e', kInDegreeFont, kTriangle},
    {'f', kInDiameterFont | kInToleranceFont, kParallelism},
    {'g', kInDiameterFont | kInToleranceFont, kCylindricity},
    {'h', kInDiameterFont | kInToleranceFont, kCircularRunout},
    {'i', kInDiameterFont | kInToleranceFont, kSymmetry},
    {'j', kInDiameterFont | kInToleranceFont, kPosition},
    {'k', kInDiameterFont | kInToleranceFont, kLineProfile},
    {'l', kInToleranceFont, kLeastMaterial},
    {'m', kInToleranceFont, kMaximumMaterial},
    {'n', kInDiameterFont | kInToleranceFont, kDiameter},
    {'o', kInToleranceFont, kSquare},
    {'p', kInToleranceFont, kProjectedZone},
    {'q', kInDiameterFont | kInToleranceFont, kCentreLine},
    {'r', kInDiameterFont | kInToleranceFont, kConcentricity},
    {'s', kInDiameterFont | kInToleranceFont, kRegardlessOfSize},
    {'t', kInToleranceFont, kTotalRunout},
    {'u', kInToleranceFont, kStraightness},
    {'v', kInToleranceFont, kCounterbore},
    {'w', kInToleranceFont, kCountersink},
    {'x', kInToleranceFont, kDepth},
    {'y', kInToleranceFont, kConicalTaper},
    {'z', kInToleranceFont, kSlope},
    {'|', kInDegreeFont, kMicro},
    {'~', kInDiameterFont | kInDegreeFont | kInToleranceFont, kDegree},
};

}  // namespace

// The result views static data and stays valid for the whole run. It is empty for an unknown font,
// or for a character that the font lacks; capitals have no rows.
std::span<const GlyphStroke> FindGlyph(char character, int32_t font) {
  if (font < kDiameterSymbolFont || font > kToleranceSymbolFont) return {};
  for (const Glyph& glyph : kGlyphs) {
    // For 'c' in the degree font, the first 'c' row fails on its mask and the scan goes on to the
    // second, kLessOrEqual.
    if (glyph.character == character && (glyph.fonts & FontBit(font)) != 0) return glyph.strokes;
  }
  return {};
}

}  // namespace ostrel
