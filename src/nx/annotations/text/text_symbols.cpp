/*
 * Turns the symbols of a text into lines and circles, and leaves in their pieces only a blank or
 * plain letters. A piece goes one of two ways: a single character in the drafting symbol font is
 * handled with the shapes built here, and anything else is tried as the code of a user symbol,
 * whose strokes come from user_symbols.cpp. The shapes are added to the output list, while the
 * pieces are changed in place.
 */
#include "nx/annotations/text/text_symbols.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "nx/annotations/text/output_lines.h"
#include "nx/annotations/text/text_axes.h"
#include "nx/annotations/text/user_symbols.h"
#include "nx/records/geometry/entity_builders.h"
#include "nx/records/text/text_segments.h"
#include "nx/records/views/sheet_curve_list.h"

namespace ostrel {
namespace {

// The box of the character that a glyph stands for.
struct GlyphBox {
  // Copies the position, so moving the piece afterwards does not move the box. DrawFontSymbol
  // therefore shifts the piece before it makes the box of a frame.
  GlyphBox(const st_text_occurrence& piece, int32_t text_colour)
      : origin(piece.position()),
        axes(piece.style.box_rotate_angle),
        width(piece.style.box_width),
        height(piece.style.box_height),
        colour(text_colour) {}

  // By shares of the width and the height.
  Zel_Point3D At(double forward, double upward) const { return origin + axes.Offset(forward * width, upward * height); }

  Zel_Point3D origin;
  TextAxes axes;
  double width;
  double height;
  int32_t colour;
};

// The heads are filled with lines.
void AddDoubleArrowGlyph(GlyphBox box, OutputEntityList& list) {
  constexpr int kFillSteps = 50;
  // The box came by value, so flattening it leaves the piece at its own z.
  box.origin.z = 0.0;
  const Zel_Point3D left = box.At(0, 0.5), left_low = box.At(0.25, 0.25), left_high = box.At(0.25, 0.75);
  const Zel_Point3D right = box.At(1, 0.5), right_low = box.At(0.75, 0.25), right_high = box.At(0.75, 0.75);
  AddOutputPath(box.colour, {left, left_low, left_high, left}, list);
  AddOutputPath(box.colour, {right_low, right, right_high}, list);
  AddOutputLine(box.colour, right_low, right_high, list);
  AddOutputLine(box.colour, left, right, list);
  // Steps 0 and 50 are left out, since they would give the tip and the back edge, which are drawn
  // already. At step 25 the line runs from (0.125, 0.375) to (0.125, 0.625) in shares of the box.
  for (int step = 1; step < kFillSteps; ++step) {
    const double share = static_cast<double>(step) / kFillSteps;
    AddOutputLine(box.colour, Lerp(left, left_low, share), Lerp(left, left_high, share), list);
  }
  // Here the share grows towards the tip, so the lines get shorter with each step.
  for (int step = 1; step < kFillSteps; ++step) {
    const double share = static_cast<double>(step) / kFillSteps;
    AddOutputLine(box.colour, Lerp(right_low, right, share), Lerp(right_high, right, share), list);
  }
}

// The corners reach a quarter beyond the box at the top, the bottom and the right, but only touch
// its left edge. DrawFontSymbol makes up for that by moving the box back.
void AddHexagonFrameGlyph(const GlyphBox& box, OutputEntityList& list) {
  AddOutputPath(box.colour,
                {box.At(0, 0.5), box.At(0.25, 1.25), box.At(1, 1.25), box.At(1.25, 0.5), box.At(1, -0.25),
                 box.At(0.25, -0.25), box.At(0, 0.5)},
                list);
}

// Depends on the height alone, so the width that DrawFontSymbol cuts down has no effect on the
// circle.
void AddCircleFrameGlyph(const GlyphBox& box, OutputEntityList& list) {
  const Zel_Point3D centre = box.origin + box.axes.Offset(box.height / 2, box.height / 2);
  Ref<st_circle> circle = MakeCircleEntity(centre, kUnitX, kUnitZ, 0.75 * box.height, 1.0);
  SetEntityColour(box.colour, *circle);
  AppendOutputEntity(list, st_new_tagged_select(std::move(circle)));
}

// The letters that stand in the circle or the hexagon of a symbol; empty for any other.
std::string_view FramedLetters(char symbol) {
  switch (symbol) {
    case drawn_symbol::kLeastMaterial:
      return "L";
    case drawn_symbol::kTangentPlane:
      return "T";
    case drawn_symbol::kFreeState:
      return "F";
    case drawn_symbol::kEnvelope:
      return "E";
    case drawn_symbol::kStatistical:
      return "ST";
    default:
      return {};
  }
}

// The literal must not be empty. Shifts run along the text's direction and are shares of the run's
// height, not of the piece's own box.
void DrawFontSymbol(st_text_occurrence& piece, double run_height, int32_t colour, OutputEntityList& list) {
  const char symbol = piece.item.literal.front();
  const Zel_Vector3D character = TextAxes(piece.style.box_rotate_angle).along * run_height;
  if (symbol == kUgDiameterSymbol) piece.position() += character / 8;
  if (symbol == drawn_symbol::kBetween) {
    AddDoubleArrowGlyph({piece, colour}, list);
    piece.item.literal = " ";
  }
  // Goes by the character read at the start, because the literal may be a blank by now. The double
  // arrow and the diameter sign have no letters and end here.
  const std::string_view letters = FramedLetters(symbol);
  if (letters.empty()) return;
  piece.item.literal = letters;
  // With a run height of 3 the letters move 1.5 along and their box narrows by 2. A hexagon then
  // starts 0.75 further back than the letters.
  piece.position() += character / 2;
  piece.style.box_width -= run_height * 2 / 3;
  GlyphBox box(piece, colour);
  if (symbol != drawn_symbol::kStatistical) return AddCircleFrameGlyph(box, list);
  box.origin -= character / 4;
  AddHexagonFrameGlyph(box, list);
}

void DrawUgTextSymbol(st_text_occurrence& piece, UgTextRun run, int32_t colour, OutputEntityList& list) {
  constexpr double kOwnSize = -1.0;
  const std::optional<std::string_view> name = GetUgUserSymbolName(piece.item.literal);
  if (!name) return;
  // The run is a copy, so the caller's sizes survive. Its height stays as it was, because the
  // symbol's anchor is levelled with the middle of that height.
  run.width = run.size = kOwnSize;
  run.colour = colour;
  run.MoveTo(piece.position());
  DrawUgUserSymbolByName(run, *name, list);
  // Must come after the drawing, as the name may be a view into this literal. A name that the part
  // lacks draws nothing, but its code still becomes a blank.
  piece.item.literal = " ";
}

}  // namespace

// Meant to pass over a piece once: a diameter sign keeps its character, so a second pass would
// shift it again.
void PostProcessUgTextSymbols(const UgTextRun& run, st_composite_text& text, size_t first_piece,
                              OutputEntityList& list) {
  for (size_t index = first_piece; index < text.collected_text.size(); ++index) {
    st_text_occurrence& piece = *text.collected_text[index];
    if (piece.item.literal.size() == 1 && piece.item.font_number == kUgDraftingSymbolFont) {
      DrawFontSymbol(piece, run.height, text.header.colour, list);
    } else {
      DrawUgTextSymbol(piece, run, text.header.colour, list);
    }
  }
}

}  // namespace ostrel
