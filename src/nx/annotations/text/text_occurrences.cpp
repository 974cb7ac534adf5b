/*
 * Lays out one stored line as text pieces, or just measures it when there is no text to add to.
 * The line is parsed into segments, and a pen moves along the text direction as each is placed,
 * dropping at line breaks and returning when a frame closes. Stacked segments are placed by a
 * nested layout for each half. Marks left in the headers of the pieces tell the later drawing of
 * frames and bars what belongs where. The extent gathers the width and the furthest pen position.
 */
#include "nx/annotations/text/text_occurrences.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "nx/annotations/text/text_axes.h"
#include "nx/annotations/text/text_marks.h"
#include "nx/annotations/text/text_measure.h"
#include "nx/annotations/text/text_objects.h"
#include "nx/records/appearance/font_table.h"
#include "records/annotation/builders.h"
#include "util/number_text.h"
#include "util/substrings.h"
#include "util/text.h"

namespace ostrel {
namespace {

constexpr int32_t kPlainFont = 1;
constexpr double kUpright = kPi / 2;

// How far the two pieces of a slanted fraction stand above and below the baseline, in character heights.
constexpr double kSlashedPieceShift = 0.2;

// Whether the text holds nothing but codes of a letter and at most a number, such as "<C1.0><U>".
bool HoldsOnlyFormatCodes(std::string_view text) {
  while (text.size() > 2 && text[0] == '<' && IsLetter(text[1])) {
    text.remove_prefix(2 + ReadLeadingReal(text.substr(2)).length);
    if (!text.starts_with('>')) return false;
    text.remove_prefix(1);
  }
  return text.empty();
}

// The line without its end marks; empty when it begins with one.
std::string_view ShownPart(std::string_view line) {
  if (line.starts_with(kUgEndOfText) || line.starts_with('\r')) return {};
  if (line.ends_with(kUgEndOfText)) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

int32_t MarkOfStyle(const UgTextSegment& segment, int32_t otherwise) {
  // A piece holds one mark, so the first that applies wins: a segment both overlined and
  // underlined is marked as overlined. A style also takes precedence over the segment's place in a
  // frame.
  if (segment.stMarker) return text_mark::kStatisticalWord;
  if (segment.paddedWord) return text_mark::kPaddedWord;
  if (segment.aFlag) return text_mark::kOverlined;
  return segment.underline ? text_mark::kUnderlined : otherwise;
}

int32_t MarkOfStack(const UgTextSegment& upper) {
  if (upper.stackT) return text_mark::kUpperTolerance;
  if (upper.stackR) return text_mark::kSmallNumerator;
  return upper.stackV ? text_mark::kNumerator : text_mark::kBeforeSlash;
}

// One object serves one line: pen, widths and frame state begin with the placement and are not
// reset by Run.
class LineLayout {
 public:
  LineLayout(const UgTextRun& run, const UgLinePlacement& placement, st_composite_text* text, int depth)
      : run_(run), line_(placement), axes_(placement.angle), text_(text), depth_(depth), first_piece_(PieceCount()) {}

  UgLineExtent Run(std::string_view stored) {
    const std::string line = ConvertUgNewlinesToCodes(ShownPart(stored));
    if (line.empty()) return {};
    segments_ = ParseUgText(line);
    if (segments_.empty()) PlaceUnparsed(line);
    offsets_ = ComputeUgOffsetPositions(segments_, pen_, axes_.along, line_.height, run_.factor1);
    compartments_ = std::ranges::any_of(segments_, &UgTextSegment::frameSeparator);
    for (at_ = 0; at_ < segments_.size(); ++at_) TakeSegment(segments_[at_]);
    // Once a frame row has ended, the recorded row width is the result and not the running sum.
    if (widest_row_) extent_.width = *widest_row_;
    return extent_;
  }

 private:
  // ---- The pieces made so far ----

  size_t PieceCount() const { return text_ ? text_->collected_text.size() : 0; }

  // Null when there is no such piece, as there never is while measuring.
  st_header* Piece(size_t index) const {
    // With no pieces, LastPiece asks for index 0 - 1, which wraps to the largest size_t and is
    // turned down here like any other index past the end.
    return index < PieceCount() ? &text_->collected_text[index]->header : nullptr;
  }
  st_header* LastPiece() const { return Piece(PieceCount() - 1); }

  // Needs a text to add to, so callers check `text_` first.
  st_header& AddPiece(TextOccurrenceValues values) {
    TrimUgTextTrailingBlanks(values.text, values.box_width);
    values.rotate_angle = line_.angle;
    values.vertical = run_.layoutWord == UgTextRun::kVerticalLayout;
    values.colour = run_.colour;
    st_header& header = text_->collected_text.emplace_back(st_new_text_occurrence(std::move(values)))->header;
    header.info = st_header_info{.lengths = {0.0, run_.height}, .mark = line_.number};
    return header;
  }

  // ---- The segments ----

  const UgTextSegment& Next() const {
    // Past the last segment an empty one stands in, so callers can ask for its flags without a
    // check.
    static const UgTextSegment kNone;
    return at_ + 1 < segments_.size() ? segments_[at_ + 1] : kNone;
  }

  double Cells(const UgTextSegment& segment) const {
    return static_cast<double>(GetUgTextMaxLineLength(segment.text, line_.height));
  }

  double WidthOf(const UgTextSegment& segment) const {
    // Three cells at height 2 and fit 1.5, with the other factors at 1, give 9.
    double width = Cells(segment) * line_.height * line_.fit * run_.factor1 * segment.sizeFactor;
    const bool follows_text = at_ > 0 && segments_[at_ - 1].frameMode != UgFrameMode::Padding;
    // The blank of a frame side counts half when it comes after something other than another side.
    if (segment.frameMode == UgFrameMode::Padding && follows_text) width /= 2;
    return segment.fontCode == 0 ? width : width * GetUgSymbolWidthFactor(segment);
  }

  void TakeSegment(UgTextSegment& segment) {
    // A start set by an offset code overrides the place that the pen has reached.
    if (at_ < offsets_.size()) pen_ = offsets_[at_];
    // The mark goes to the piece made before this segment, as this one has no piece yet.
    if (segment.lineEnd && LastPiece()) LastPiece()->hierarchy = text_mark::kLineEnd;
    if (segment.newLine) return BreakLine(segment);
    if (segment.frameMode == UgFrameMode::Open) return OpenFrame(segment);
    if (segment.frameMode == UgFrameMode::Close) return CloseFrame();

    // Removed before measuring, or the end mark would count as a cell.
    if (segment.text.ends_with(kUgEndOfText)) segment.text.pop_back();
    const double width = WidthOf(segment);
    line_width_ += width;
    // TakePlaceInFrame also keeps the row widths, so it must run for each segment placed, even
    // where a style mark replaces its result.
    const int32_t kind = MarkOfStyle(segment, TakePlaceInFrame(segment));
    if (segment.IsStacked()) {
      PlaceStacked(segment);
    } else {
      PlacePlain(segment, width, kind);
    }
    // The pen can return to the left after a line break, so the end with the largest x on the
    // sheet is kept.
    if (!extent_.end || pen_.x > extent_.end->x) extent_.end = pen_;
    // Null while measuring, when there is no header to mark.
    if (st_header* piece = LastPiece()) MarkFrameEdges(segment, *piece);
  }

  // ---- Lines and frames ----

  void EndLine() { widest_line_ = std::max(widest_line_, std::exchange(line_width_, 0.0)); }

  void BreakLine(const UgTextSegment& segment) {
    EndLine();
    // Measured from the start of the line, so the pen also goes back to the left. Spacing 1.5 at
    // height 4 and scale 1 is a drop of 6.
    pen_ = line_start_ -= axes_.up * (run_.spacing * line_.height * segment.stackScale);
    // The first piece of the new row will be its side, at index PieceCount(), and the symbol comes
    // after it.
    last_row_symbol_ = PieceCount() + 1;
  }

  void OpenFrame(const UgTextSegment& segment) {
    // Lines broken inside the frame begin here, and CloseFrame comes back to this height.
    frame_start_ = line_start_ = pen_;
    line_width_ = 0.0;
    in_frame_ = true;
    // Stays due until a piece is there to carry it.
    top_edge_due_ = top_edge_due_ || segment.frameStart;
  }

  void CloseFrame() {
    EndLine();
    // Text after the frame goes on at the height of its first line, to the right of the widest
    // one.
    pen_ = line_start_ = frame_start_ + axes_.along * widest_line_;
    in_frame_ = false;
    // A bottom mark is set only where a top mark was, since the shared symbol is centred between
    // the two.
    if (top_edge_marked_ && Piece(last_row_symbol_)) Piece(last_row_symbol_)->material_id = text_mark::kBottomEdge;
    if (compartments_ && LastPiece()) LastPiece()->form_flag = text_mark::kCompartments;
  }

  int32_t TakePlaceInFrame(const UgTextSegment& segment) {
    if (segment.frameMode != UgFrameMode::Padding) return in_frame_ ? text_mark::kFramed : text_mark::kPlain;
    if (!Next().newLine) return text_mark::kFrameSide;
    if (!widest_row_ || extent_.width > *widest_row_) {
      widest_row_ = std::exchange(extent_.width, 0.0);
      ++extent_.frame_rows;
    }
    return text_mark::kRowEnd;
  }

  void MarkFrameEdges(const UgTextSegment& segment, st_header& piece) {
    if (segment.fontCode == kUgFrameSeparatorFont) piece.material_id = text_mark::kNoEdge;
    // Comes after the separator's mark, and so replaces it where both apply. The exchange lets one
    // placed segment at most use up each request.
    if (std::exchange(top_edge_due_, false)) {
      piece.material_id = text_mark::kTopEdge;
      top_edge_marked_ = true;
    }
    if (compartments_) piece.form_flag = text_mark::kCompartments;
  }

  // ---- Placing ----

  void PlacePlain(const UgTextSegment& segment, double width, int32_t kind) {
    // The piece may take up less than was measured, as small text is halved, and the pen must
    // follow the piece.
    if (text_) width = AddPlainPiece(segment, width, kind);
    const double half_height = line_.height / 2;
    const bool before_side = Next().frameMode == UgFrameMode::Padding || Next().frameSeparator;
    // At height 4 and width 10 the pen moves 2 past a side, 12 before a side or separator, and 10
    // elsewhere. The extra room is not part of the extent's width.
    pen_ += axes_.along * (kind == text_mark::kFrameSide ? half_height : before_side ? width + half_height : width);
    extent_.width += width;
  }

  // Gives the width that the piece takes up.
  double AddPlainPiece(const UgTextSegment& segment, double width, int32_t kind) {
    TextOccurrenceValues values{.text = segment.text,
                                .box_width = width,
                                .box_height = line_.height * segment.sizeFactor,
                                .font_number = segment.fontCode == 0 ? kPlainFont : kUgDraftingSymbolFont,
                                .slant_angle = kUpright - DegreesToRadians(segment.iValue),
                                .position = pen_};
    // The shift uses the height already halved. Text of height 4 becomes 2 high and, moved up by
    // 2, still ends at 4.
    const auto shrink_towards = [&values](const Zel_Vector3D& side) {
      values.box_width /= 2;
      values.box_height /= 2;
      values.position += side * values.box_height;
    };
    if (segment.hFlag) shrink_towards(axes_.up);
    if (segment.lFlag) shrink_towards(-axes_.up);
    // Read before the values are moved away and before AddPiece trims blanks, so the pen still
    // passes over them.
    const double taken = values.box_width;

    st_header& piece = AddPiece(std::move(values));
    piece.use = kind;
    // A size factor of 1.5 is stored as 150000, which the frame drawing divides again.
    piece.subordinate_flag = TruncateToInt(segment.sizeFactor * text_mark::kSizeUnit);
    if (at_ + 1 < offsets_.size()) {
      // The box fills the gap up to the next start, less that segment's own offset. Starts 20
      // apart with an offset of 3 cells of 2 leave 14.
      text_->collected_text.back()->style.box_width =
          Distance(offsets_[at_], offsets_[at_ + 1]) - line_.height * Next().bOffset * run_.factor1;
    }
    return taken;
  }

  // The segment is the upper piece, and the next one the lower.
  void PlaceStacked(const UgTextSegment& upper) {
    // An upper piece at the end of the line gets the empty segment as its lower one, which has no
    // width and adds no piece.
    const UgTextSegment& lower = Next();
    const double scale = upper.stackScale;
    const double cell = scale * line_.fit * line_.height;
    const double upper_width = Cells(upper) * cell;
    const double lower_width = Cells(lower) * cell;

    double width = std::max(upper_width, lower_width);
    // Tolerances line up at the left and other stacks are centred: over a width of 10, a piece 4
    // wide moves in by 3.
    const double centring = upper.stackT ? 0.0 : 0.5;
    const double rise = 2 * GetUgFontTableValue(run_.fontNumber) * line_.height * scale * run_.factor3;
    Zel_Vector3D to_upper = axes_.Offset((width - upper_width) * centring, rise);
    // At scale 0.5 the lower piece stands on the baseline, and at 0.75 half a character height
    // below it.
    Zel_Vector3D to_lower = axes_.Offset((width - lower_width) * centring, -line_.height * (2 * scale - 1));
    if (upper.stackQ) {
      const double shift = kSlashedPieceShift * line_.height * upper.sizeFactor;
      // A slanted fraction puts its halves side by side with one cell between them: 4, 2 and 4
      // make 10, and the lower one starts at 6.
      width = upper_width + cell + lower_width;
      to_upper = axes_.Offset(0.0, shift);
      to_lower = axes_.Offset(run_.factor1 * (upper_width + cell), -shift);
    }

    const size_t first = PieceCount();
    PlaceNested(upper.text, pen_ + to_upper, scale);
    const bool has_upper = PieceCount() > first;
    PlaceNested(lower.text, pen_ + to_lower, scale);
    // The nested layouts set marks of their own, which are wiped so that the stack alone decides.
    // The first upper piece then carries the mark from which the bar or slash is drawn.
    for (size_t index = first; index < PieceCount(); ++index) Piece(index)->use = text_mark::kPlain;
    if (has_upper) Piece(first)->use = MarkOfStack(upper);

    // The lower piece is done, so the loop must not take it again.
    ++at_;
    extent_.width += run_.factor1 * width;
    pen_ += axes_.along * (run_.factor1 * width);
  }

  void PlaceNested(std::string_view piece, const Zel_Point3D& start, double scale) {
    // Measuring needs no nested layout, since the widths of both halves were counted before. The
    // depth limit stops codes nested without end.
    if (!text_ || depth_ >= kDeepestUgCodeNesting) return;
    UgLinePlacement placement = line_;
    placement.start = start;
    placement.height *= scale;
    // Works on a copy of the placement and gives back no extent, so this line's pen moves by the
    // stack's width alone.
    LineLayout(run_, placement, text_, depth_ + 1).Run(piece);
  }

  // A line whose codes give no segment is shown as it is stored, and counts as wide as its run.
  void PlaceUnparsed(const std::string& line) {
    // A line of bare codes shows nothing and leaves the extent at zero.
    if (HoldsOnlyFormatCodes(line)) return;
    extent_.end = pen_ + axes_.along * run_.width;
    // A line with one of these codes keeps its end but gets neither a piece nor a width.
    if (!text_ || Contains(line, "<Z") || Contains(line, "<F")) return;
    extent_.width = static_cast<double>(CountUgTextCells(line)) * line_.height * line_.fit * run_.factor1;
    AddPiece({.text = line,
              .box_width = extent_.width,
              .box_height = line_.height,
              .font_number = run_.fontNumber,
              .slant_angle = kUpright,
              .position = pen_});
  }

  const UgTextRun& run_;
  const UgLinePlacement line_;
  const TextAxes axes_;
  // Declared before `first_piece_`, whose initial value counts the pieces of this text; members
  // are initialised in the order of declaration.
  st_composite_text* const text_;
  const int depth_;
  const size_t first_piece_;

  UgTextSegmentList segments_;
  std::vector<Zel_Point3D> offsets_;
  size_t at_ = 0;
  UgLineExtent extent_;

  Zel_Point3D pen_ = line_.start;
  Zel_Point3D line_start_ = line_.start;
  double line_width_ = 0.0;
  double widest_line_ = 0.0;

  Zel_Point3D frame_start_ = line_.start;
  // Unset until a row of a frame ends, which tells a plain line from a frame of several rows.
  std::optional<double> widest_row_;
  size_t last_row_symbol_ = first_piece_;  // the piece in the first compartment of a frame's last row
  bool compartments_ = false;
  bool in_frame_ = false;
  bool top_edge_due_ = false;
  bool top_edge_marked_ = false;
};

}  // namespace

UgLineExtent LayoutUgTextSegments(std::string_view line, const UgTextRun& run, const UgLinePlacement& placement,
                                  st_composite_text* text) {
  return LineLayout(run, placement, text, 0).Run(line);
}

}  // namespace ostrel
