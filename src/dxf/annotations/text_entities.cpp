// Composite texts as TEXT and MTEXT entities.
#include "dxf/annotations/text_entities.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dxf/annotations/surface_texture.h"
#include "dxf/annotations/text_encoding.h"
#include "dxf/drawing_walk.h"
#include "dxf/dxf_version.h"
#include "dxf/entities/entity_header.h"
#include "dxf/group_codes.h"
#include "dxf/sections/fixed_tables.h"
#include "records/annotation/symbol_glyphs.h"
#include "records/entity.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

// TEXT: stretched between its two points.
constexpr int kFitJustification = 5;
constexpr std::string_view kBackwards = "2";
constexpr std::string_view kUpsideDown = "4";

// MTEXT. A run reads along its direction, whatever its style says.
constexpr std::string_view kBottomLeft = "7";  // a run's position is on its baseline
constexpr std::string_view kLeftToRight = "1";

// The widths that the all-MTEXT form gives a tolerancing frame's runs, and a diameter sign.
constexpr double kToleranceRunWidth = 0.6;
constexpr double kDiameterSignWidth = 1.33333333333333;

// Only for these alignments does a run state its width in the entity.
bool CarriesWidth(const st_text_literal& literal) { return literal.alignment >= 1 && literal.alignment <= 3; }

Zel_Vector3D BaselineDirection(const st_text_style& style) {
  return {std::cos(style.box_rotate_angle), std::sin(style.box_rotate_angle), 0};
}

void TakeColourOfFirstRun(st_composite_text& text) {
  // With any other hierarchy the text keeps the colour of its own header, which WriteSymbol may
  // have set from the symbol. The list must hold a first run that is not null.
  if (CurrentOptions().attribute.hierarchy != 0) return;
  text.header.colour = text.collected_text.front()->style.text_colour.number;
}

void WritePlaceGroups(DxfStream& out, const st_text_occurrence& run) {
  WritePointGroups(out, group::kPoint, run.position());
  WriteRealGroup(out, group::text::kRotation, RadiansToDegrees(run.style.box_rotate_angle));
}

void WriteMirroringGroup(DxfStream& out, const st_text_style& style) {
  if (!style.mirror_flag && !style.mirror_placement) return;
  const auto along_x = [](const Zel_Vector3D& direction) { return direction.x == 1.0 && direction.y == 0.0; };
  // The placement is read only when the flag is not set, and then the test above has made sure
  // that it is there. Only the exact direction (1, 0) counts as along X.
  const bool backwards = style.mirror_flag || along_x(style.mirror_placement->ref_direction);
  WriteGroup(out, group::text::kMirroring, backwards ? kBackwards : kUpsideDown);
}

// For other fonts no style is named, and the entity has the default style of DXF. Use of the
// simplex style is also noted in the state of the file.
void WriteTextStyleGroup(DxfWriterContext& writer, DxfStream& out, TextFont font) {
  if (font == TextFont::BigFont) WriteGroup(out, group::kTextStyle, kBigFontStyle);
  if (font == TextFont::Simplex) {
    WriteGroup(out, group::kTextStyle, kSimplexStyle);
    writer.file.simplex_used = true;
  }
}

void WriteRunAsText(DxfWriterContext& writer, const st_header& header, const st_text_occurrence& run,
                    std::string_view encoded) {
  const st_text_style& style = run.style;
  DxfStream& out = BeginEntity(writer, DxfEntityKind::Text, header, "AcDbText");
  WriteGroup(out, group::kText, encoded);
  // A text that was fitted between two equal points would not show.
  if (style.box_width != 0) {
    // The end of the baseline: a run at (5, 5) with width 10 and no rotation is fitted between (5,
    // 5) and (15, 5).
    const Zel_Point3D end = run.position() + BaselineDirection(style) * style.box_width;
    WriteIntGroup(out, group::text::kJustification, kFitJustification);
    WritePointGroups(out, group::kSecondPoint, {end.x, end.y, 0});
  }
  WritePlaceGroups(out, run);
  // In a TEXT this group is a factor for the width of the characters, so it takes another field
  // than the MTEXT does, where it is the width of the text's frame.
  if (CarriesWidth(run.item)) WriteRealGroup(out, group::text::kWidth, style.second_width);
  WriteRealGroup(out, group::text::kHeight, style.box_height);
  // The slant is measured from the baseline, the DXF angle from the upright: a slant of 75 degrees
  // is written as 15, and upright text as 0.
  WriteRealGroup(out, group::text::kObliqueAngle, 90 - RadiansToDegrees(style.box_slant_angle));
  WriteMirroringGroup(out, style);
  WriteTextStyleGroup(writer, out, FontOf(run));
  // A TEXT has its subclass marker twice, the second time after the groups of the text itself.
  WriteSubclassMarker(out, "AcDbText");
}

void WriteRunAsMtext(DxfWriterContext& writer, const st_header& header, const st_text_occurrence& run,
                     std::string_view encoded) {
  DxfStream& out = BeginEntity(writer, DxfEntityKind::MText, header, "AcDbMText");
  WriteGroup(out, group::kText, encoded);
  // In an MTEXT this group is no point but the direction of the text. It agrees with the rotation
  // that WritePlaceGroups writes from the same angle.
  WritePointGroups(out, group::kSecondPoint, BaselineDirection(run.style));
  WritePlaceGroups(out, run);
  if (CarriesWidth(run.item)) WriteRealGroup(out, group::text::kWidth, run.style.box_width);
  WriteRealGroup(out, group::text::kHeight, run.style.box_height);
  WriteGroup(out, group::text::kAttachment, kBottomLeft);
  WriteGroup(out, group::text::kFlow, kLeftToRight);
}

// Draws the symbols of a run, and leaves blanks for them in its text. The strokes are pieces of the text, which goes
// with them whole or not at all.
void WriteSymbolsAsGeometry(DxfWriterContext& writer, const st_header& header, st_text_occurrence& run) {
  // The same substitution as in EncodeTolerancingText, made in the record because the glyphs are
  // drawn from it.
  if (run.item.literal.starts_with('^')) run.item.literal.front() = 'k';
  const GlyphGeometry glyphs = st_symbol_text_to_geometry(run);
  for (const Ref<st_tagged_select>& stroke : glyphs.set->elements) {
    // Both the stroke and the select that holds it take the header of the text, since the writer
    // looks at the two of them.
    st_set_entity_header(stroke->entity.get(), header);
    stroke->header = header;
    WritePartOfEntity(writer, stroke);
  }
}

bool IsSurfaceTextureFont(TextFont font) {
  return font == TextFont::SurfaceTexture || font == TextFont::SecondSurfaceTexture;
}

// The all-MTEXT form. The runs behind the first tolerancing symbol are set off by a blank.
void WriteTextBody(DxfWriterContext& writer, st_composite_text& text) {
  const auto& runs = text.collected_text;
  TakeColourOfFirstRun(text);
  // Only the first run is asked for its font, because the figure of a surface-texture symbol is
  // the letter that opens the text.
  if (CurrentOptions().dxf.roughness_to_geom == 1 && IsSurfaceTextureFont(FontOf(*runs.front()))) {
    return WriteSymbolTextGeometry(writer, text);
  }

  // Without a tolerancing run this is the end of the list. No run lies behind that, so the test
  // below adds no blank to any of them.
  const auto symbol = std::ranges::find(runs, TextFont::Tolerancing, [](const auto& run) { return FontOf(*run); });
  // In the tolerancing font an n is the diameter sign, which gets a width for itself alone; after
  // any other symbol all runs get the width of a frame.
  const bool diameter = symbol != runs.end() && (*symbol)->item.literal.starts_with('n');
  for (auto at = runs.begin(); at != runs.end(); ++at) {
    const st_text_occurrence& run = **at;
    DxfStream& out = BeginEntity(writer, DxfEntityKind::MText, text.header, "AcDbMText");
    if (symbol != runs.end() && !diameter) WriteRealGroup(out, group::text::kWidth, kToleranceRunWidth);
    if (diameter && at == symbol) WriteRealGroup(out, group::text::kWidth, kDiameterSignWidth);
    WriteGroup(out, group::kText, (at > symbol ? " " : "") + EncodeDxfText(run).text);
    WritePlaceGroups(out, run);
    WriteRealGroup(out, group::text::kWidth, run.style.box_width);
    WriteRealGroup(out, group::text::kHeight, run.style.box_height);
    WriteGroup(out, group::text::kAttachment, kBottomLeft);
    WriteGroup(out, group::text::kFlow, kLeftToRight);
    AdvanceSequenceNumber(writer);
  }
}

}  // namespace

void WriteTextEntity(DxfWriterContext& writer, st_composite_text& text) {
  // This comes first because the functions below take the front run and dereference each run
  // without a test.
  std::erase(text.collected_text, nullptr);
  if (text.header.IsBlanked() || text.collected_text.empty()) return;
  // The all-MTEXT form is chosen before the symbol flag is looked at, and decides for itself about
  // surface texture. R12 cannot take it.
  if (CurrentOptions().attribute.hundaril != 0 && !WritesR12()) return WriteTextBody(writer, text);
  if (text.symbol_flag) return WriteSymbolTextGeometry(writer, text);

  TakeColourOfFirstRun(text);
  for (const Ref<st_text_occurrence>& run : text.collected_text) {
    // In R12 an omega is encoded without MTEXT, so it is the letters of the tolerancing font that
    // are drawn here. This changes the literal, which is why the run is tested for blanks and
    // encoded afresh below.
    if (WritesR12() && EncodeDxfText(*run).needs_mtext) WriteSymbolsAsGeometry(writer, text.header, *run);
    // A run whose characters were all drawn as geometry holds only blanks by now, and needs no
    // TEXT.
    if (ShowsNothing(run->item.literal)) continue;
    const EncodedText encoded = EncodeDxfText(*run);
    if (encoded.needs_mtext && !WritesR12()) {
      WriteRunAsMtext(writer, text.header, *run, encoded.text);
    } else {
      WriteRunAsText(writer, text.header, *run, encoded.text);
    }
    AdvanceSequenceNumber(writer);
  }
}

}  // namespace ostrel
