// The checks of a written DXF text that the fuzz targets share.
#include "written_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "dxf/dxf_writer.h"
#include "dxf/group_codes.h"
#include "util/number_text.h"

namespace ostrel::fuzz {
namespace {

// Whether the groups of this code hold reals, as the DXF reference gives them.
bool IsRealGroupCode(int code) {
  // Groups outside these ranges, such as 70, are passed over by UndrawableNumber, whatever their
  // value.
  return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
         (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059);
}

// The next line, without its line break; empty at the end.
std::string_view NextLine(std::string_view& text) {
  // Without a line break the rest of the text is the line. For "EOF" alone, end is 3 and the cut
  // below stays at 3 rather than 4, which leaves the text empty.
  const std::size_t end = std::min(text.find('\n'), text.size());
  std::string_view line = text.substr(0, end);
  text.remove_prefix(std::min(end + 1, text.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

void Require(bool holds, const char* fault) {
  if (holds) return;
  std::fprintf(stderr, "Broken promise: %s\n", fault);
  std::abort();
}

// Takes the text in pairs of lines, a code and its value, and returns the first fault. The faults
// are literals, so they outlive the text and end in a null character, as callers of data() need.
std::optional<std::string_view> UndrawableNumber(std::string_view text) {
  std::string_view entity;
  while (!text.empty()) {
    std::string_view code_text = NextLine(text);
    while (code_text.starts_with(' ')) code_text.remove_prefix(1);
    const std::string_view value = NextLine(text);
    const std::optional<double> code = ParseReal(code_text);
    if (!code) return "a group code that is no number";
    // Kept until the next group of this code, because the weight's code can mean something else in
    // another entity.
    if (*code == group::kType) entity = value;
    if (!IsRealGroupCode(static_cast<int>(*code))) continue;
    const std::optional<double> real = ParseReal(value);
    if (!real || !std::isfinite(*real)) return "a real that is not a finite number";
    if (entity == "SPLINE" && *code == group::spline::kWeight && !(*real > 0)) return "a weight of 0 or below";
  }
  return std::nullopt;
}

std::string WriteWholeDrawing(st_drawing& drawing) {
  const std::int64_t refused = RefusedNumbersInFiles();
  CreateDxfWriter();
  BeginDxfFile({});
  WriteDrawingEntities(drawing);
  std::string text = FinishDxfFile();
  DestroyDxfWriter();
  Require(text.ends_with("EOF\n"), "a cut drawing");
  // A number replaced by 0 looks finite to UndrawableNumber, so only the change of this counter
  // gives it away.
  Require(RefusedNumbersInFiles() == refused, "a number that is not finite was written as 0");
  return text;
}

}  // namespace ostrel::fuzz
