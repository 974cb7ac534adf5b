// Drafting text with its control codes. The first byte of the input chooses the style, and the rest is the lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "nx/annotations/text/drafting_text.h"
#include "nx/annotations/text/text_frames.h"
#include "nx/annotations/text/text_lines.h"
#include "nx/partfile/part_context.h"
#include "nx/records/object_record.h"
#include "nx/records/text/code_pairs.h"
#include "part_input.h"
#include "support/annotation_builder.h"
#include "support/runtime_scopes.h"

namespace ostrel::fuzz {
namespace {

// Sends drafting text down one of two roads, chosen by the style byte. Below 0xF0, LayOut calls
// the text functions directly; from there up, ConvertAsAnnotation puts the text into a built part
// and converts that whole. Both get the lines that LinesOf cuts at zero bytes, at least one even
// for empty text, and both read their options from the low bits of the style.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (c == '\0') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

void LayOut(std::vector<std::string> lines, int style) {
  const test::ScopedConfig config;
  const ScopedUgPartContext part;
  UgTextRun run{.height = 2, .factor1 = 1, .factor2 = 1, .factor3 = 1, .spacing = 2};
  // Style 0x0D, for example, gives justification 1, width 40 and angle 1.
  run.justification = style & 3;
  run.width = style & 4 ? 40 : 0;
  run.angle = style & 8 ? 1 : 0;

  for (std::string& line : lines) ConvertUgTextCharacters(line);
  // The code pairs are kept outside the arguments, so they are reset before each of the two
  // passes; otherwise one pass would start with what an earlier one left.
  ResetUgCodePairs();
  PrepareUgTextLines(lines);
  ResetUgCodePairs();
  const Ref<st_composite_text> text = st_new_composite_text();
  OutputEntityList symbols;
  ConvertUgDraftingText(lines, run, *text, &symbols);
  UgObjectRecord record;
  record.textRuns = {run};
  ConvertUgAnnotationTextFrames(record, *text, symbols);
}

// Slower, but it also reaches the expansion of expressions and the DXF writer.
void ConvertAsAnnotation(const std::vector<std::string>& lines, int style) {
  test::DrawingBuilder drawing({.format_code = 47, .container = test::PartContainer::Plain});
  const test::BuiltSheet sheet = drawing.AddSheet({});
  test::AnnotationLayout layout;
  // Only 0xF0 to 0xFF arrive here, so bits 0 and 1 still vary: 0xF1 lays the text on a dimension,
  // 0xF2 sets NO_MTEXT, 0xF3 does both.
  if (style & 1) layout = test::LinearDimension("80", {10, 10, 0}, {90, 10, 0}, 12);
  // Drops any text that came with the dimension, so that only the input's lines remain.
  layout.texts.clear();
  for (const std::string& line : lines) layout.texts.push_back({line, 20, 30});
  OwnBy(AddAnnotation(drawing, layout), sheet[0]);
  ConvertAndCheck(drawing.part().Build(), style & 2 ? "[ECRITURE DXF]\nNO_MTEXT=1" : "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kWholeRoad = 0xF0;
  const ByteView input = std::span(data, size);
  const int style = input[0];
  const std::vector<std::string> lines = LinesOf(input.From(1).text());
  if (style >= kWholeRoad) {
    ConvertAsAnnotation(lines, style);
  } else {
    LayOut(lines, style);
  }
  return 0;
}

}  // namespace ostrel::fuzz
