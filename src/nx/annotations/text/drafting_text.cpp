/*
 * Lays out the lines of one text run and adds them to a composite text. Three passes walk the same
 * lines: the first measures the widest, which gives the factor that fits the run to its width; the
 * second measures each line with that factor; the third indents the lines by these widths and
 * writes them. One loop finds the line starts for all three, so measuring and writing follow the
 * same rules. It has to go in line order, because stacked text, frame rows and symbol heights
 * carry over from line to line.
 */
#include "nx/annotations/text/drafting_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "nx/annotations/text/datum_symbol.h"
#include "nx/annotations/text/text_axes.h"
#include "nx/annotations/text/text_occurrences.h"
#include "nx/annotations/text/text_symbols.h"
#include "nx/annotations/text/user_symbols.h"
#include "nx/records/appearance/font_table.h"
#include "nx/records/text/text_segments.h"
#include "util/substrings.h"

namespace ostrel {
namespace {

// A text that measures less has no width to stretch.
constexpr double kLeastMeasure = 1e-14;

// Whether the line has a frame or a stacked text, which reach above and below its characters.
bool IsTall(std::string_view line) {
  const std::initializer_list<std::string_view> codes{text_code::kFrameStart, text_code::kFrameSeparator, "<R", "<V",
                                                      "<T"};
  return std::ranges::any_of(codes, [line](std::string_view code) { return Contains(line, code); });
}

bool ContainsUgSymbolRef(std::string_view text) { return Contains(text, text_code::kUserSymbolStart); }

// The height of the tallest user symbol of a line.
std::optional<double> MeasureUgTextUserSymbols(std::string_view line, double height) {
  // Stays empty for a line without symbols, which differs from a height of 0: the line feed is
  // corrected only when there is a value.
  std::optional<double> tallest;
  if (!ContainsUgSymbolRef(line)) return tallest;
  for (const UgTextSegment& segment : ParseUgText(line)) {
    const std::optional<UgSymbolMeasure> symbol = MeasureUgUserSymbolText(segment.text, height);
    if (symbol) tallest = std::max(tallest.value_or(0.0), symbol->scale);
  }
  return tallest;
}

// Where the first line starts: at the run, or in the box of a datum symbol that a line begins with.
Zel_Point3D FindFirstLineStart(std::span<const std::string> lines, UgTextRun run, bool draws_symbols) {
  const Zel_Vector3D rise = TextAxes(run.angle).up * (2 * run.height);
  std::optional<Zel_Point3D> behind_datum;
  for (const std::string& line : lines) {
    const UgTextSegmentList segments = ParseUgText(line);
    // The point behind a datum serves one line. The exchange empties it, so a later line moves
    // only for another datum.
    if (behind_datum) run.MoveTo(*std::exchange(behind_datum, std::nullopt));
    // When no symbols are wanted, a datum must not move the lines either.
    if (!draws_symbols || segments.empty() || segments.front().symbolRef != UgSymbolRef::Datum) continue;
    // The symbol has one size whatever the unit and the text, so it only places the lines.
    const UgDatumSymbol datum = DrawUgDatumSymbol(run);
    run.MoveTo(datum.in_box + rise);
    behind_datum = datum.below + rise;
  }
  return run.position();
}

// The distance of each line from the one before it.
class LineFeed {
 public:
  explicit LineFeed(const UgTextRun& run) : run_(run) {}

  // Call it in line order, since each call leaves half the height of its line's symbol for the
  // next. A plain line adds its own height and the room below the line before.
  double Between(std::string_view before, int32_t frame_rows_before, std::string_view line, UgStackedTextMode mode) {
    const double height = run_.height;
    double feed = height + half_symbol_;
    if (IsTall(line) || Contains(line, text_code::kFramePadding)) feed += Margin();
    if (Contains(line, text_code::kFrameStart)) {
      feed += run_.spacing;
      // A new frame starts the count afresh, so the rows counted so far add no room.
      frame_rows_before = 0;
    }
    feed += RoomBelow(before, frame_rows_before);
    if (mode == UgStackedTextMode::Spaced) feed += run_.factor3 * height / 2;

    const std::optional<double> symbol_height = MeasureUgTextUserSymbols(line, height);
    // The height of the text is in the feed already, so only half of the excess is added. A symbol
    // of 10 in a text of height 4 adds 3 here and 5 to the next feed; one lower than the text
    // shortens the feed.
    if (symbol_height) feed += (*symbol_height - height) / 2;
    half_symbol_ = symbol_height.value_or(0.0) / 2;
    return feed;
  }

 private:
  // Between the characters and the edge of their frame.
  double Margin() const { return (run_.spacing - 1) * run_.height / 2; }

  // For a tall line of height 4 and spacing 1.5 the margin is 1 and the room 3. If the line starts
  // a frame, one further row makes it 3 + 1 * 7 = 10. If it does not, two counted frame rows make
  // three further ones, 3 + 3 * 7 = 24.
  double RoomBelow(std::string_view line, int32_t frame_rows) const {
    if (!IsTall(line)) return GetUgFontTableValue(run_.fontNumber) * run_.height * run_.factor3;
    const double room = Margin() + run_.height / 2;
    const int32_t further_rows = Contains(line, text_code::kFrameStart) ? 1 : frame_rows > 0 ? frame_rows + 1 : 0;
    return room + further_rows * (run_.height + room);
  }

  const UgTextRun& run_;
  double half_symbol_ = 0.0;  // of the line before
};

// Keeps a reference and spans, not copies, so the lines, the run and the spacing must outlive it.
class RunLayout {
 public:
  RunLayout(std::span<const std::string> lines, const UgTextRun& run, bool draws_symbols,
            std::span<const double> line_spacing)
      : lines_(lines), run_(run), draws_symbols_(draws_symbols), line_spacing_(line_spacing) {}

  // The length of the widest line, in cells of the run's own size.
  double MeasureWidest() const {
    double widest = 0.0;
    ForEachLine([&](size_t index, const Zel_Point3D& start) {
      // The null leaves the composite text alone, so this only measures. A line without an end
      // does not count.
      const UgLineExtent extent = LayoutUgTextSegments(lines_[index], run_, {start, run_.height}, nullptr);
      if (extent.end) widest = std::max(widest, Distance(start, *extent.end));
      return extent;
    });
    return widest;
  }

  std::vector<double> MeasureWidths(double fit) const {
    std::vector<double> widths;
    ForEachLine([&](size_t index, const Zel_Point3D& start) {
      // The angle is 0 because only the length matters here, but the fit must be the one that
      // `Place` uses, or the indents would not match the written lines.
      const UgLineExtent extent = LayoutUgTextSegments(lines_[index], run_, {start, run_.height, 0.0, fit}, nullptr);
      widths.push_back(extent.width);
      return extent;
    });
    return widths;
  }

  void Place(double fit, std::span<const double> widths, st_composite_text& text) const {
    const double share = run_.justification == UgTextRun::kJustifyRight    ? 1.0
                         : run_.justification == UgTextRun::kJustifyCentre ? 0.5
                                                                           : 0.0;
    ForEachLine([&](size_t index, const Zel_Point3D& start) {
      // In a run 60 wide, a line of 40 moves by 10 when centred and by 20 when set right. With a
      // run width of 0 it moves by -20 or -40, so it is centred on the run's position or ends
      // there.
      const Zel_Point3D indented = start + axes_.along * ((run_.width - widths[index]) * share);
      return LayoutUgTextSegments(lines_[index], run_,
                                  {indented, run_.height, run_.angle, fit, static_cast<int32_t>(index)}, &text);
    });
  }

 private:
  template <class Layout>
  void ForEachLine(Layout layout) const {
    Zel_Point3D start = FindFirstLineStart(lines_, run_, draws_symbols_);
    LineFeed line_feed(run_);
    UgStackedTextMode mode = UgStackedTextMode::Plain;
    int32_t frame_rows = 0;
    for (size_t index = 0; index < lines_.size(); ++index) {
      // The mode depends on the line and on the mode before it, so the first line takes part
      // although it needs no feed.
      mode = GetUgStackedTextMode(lines_[index], mode);
      if (index > 0) {
        // Worked out even where a given spacing replaces it, because the call also keeps the
        // symbol height for the next line.
        const double feed = line_feed.Between(lines_[index - 1], frame_rows, lines_[index], mode);
        start -= axes_.up * (index < line_spacing_.size() ? line_spacing_[index] : feed);
      }
      // The rows that the layout reports here set the room below this line in the next round.
      frame_rows = layout(index, start).frame_rows;
    }
  }

  const std::span<const std::string> lines_;
  const UgTextRun& run_;
  const TextAxes axes_{run_.angle};
  const bool draws_symbols_;
  const std::span<const double> line_spacing_;
};

}  // namespace

void ConvertUgDraftingText(std::span<const std::string> lines, const UgTextRun& run, st_composite_text& text,
                           OutputEntityList* symbols, std::span<const double> line_spacing) {
  // The text may already hold pieces of earlier runs, and the symbol step below must begin after
  // them.
  const size_t first_piece = text.collected_text.size();
  const RunLayout layout(lines, run, symbols != nullptr, line_spacing);
  const double widest = layout.MeasureWidest();
  // A run 30 wide whose widest line measures 40 gets 0.75 for all its lines. Without a width, or
  // with nothing to measure, the factor stays 1, which also avoids a division by 0.
  const double fit = widest > kLeastMeasure && run.width != 0.0 ? run.width / widest : 1.0;
  layout.Place(fit, layout.MeasureWidths(fit), text);
  if (symbols) PostProcessUgTextSymbols(run, text, first_piece, *symbols);
}

}  // namespace ostrel
