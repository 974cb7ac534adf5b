/*
 * Walks the pieces of a text once, in order, and turns the marks in their headers into lines
 * around, under and between them. FrameBuilder reads the marks and passes end points to SetItems,
 * which gathers the lines in one geometric set. The edges asked for, the side still open and the
 * symbols shared by rows are carried from piece to piece, so the pieces must stand in layout
 * order. Lines and circles from the two lists follow. The widths of padded pieces shrink last,
 * because the drawing needs them in full.
 */
#include "nx/annotations/text/text_frames.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "nx/annotations/text/output_lines.h"
#include "nx/annotations/text/text_axes.h"
#include "nx/annotations/text/text_marks.h"
#include "nx/records/object_record.h"
#include "nx/records/text/text_segments.h"

namespace ostrel {
namespace {

// A line that spans less in every coordinate is left out.
constexpr double kShortestLine = 1e-6;

// The font number of pieces whose stored width includes one character of room.
constexpr int32_t kPaddedFont = 10003;

// The geometric set of an annotation, which gives its items the annotation's colour and layer.
class SetItems {
 public:
  explicit SetItems(const UgObjectRecord& record) : colour_(record.colour), layer_(record.layer) {}

  void AddSetLineItem(const Zel_Point3D& start, const Zel_Point3D& end) {
    const Zel_Vector3D span = end - start;
    if (std::max({std::abs(span.x), std::abs(span.y), std::abs(span.z)}) >= kShortestLine) Add(MakeLine(start, end));
  }

  void AddSetCircleItem(Ref<st_record> circle) { Add(std::move(circle)); }

  // Takes circles and lines and passes over items of any other kind. The lines are made anew, so
  // the set does not share them with the list, while a circle is shared and gets its colour and
  // layer changed in place.
  void AddAll(const OutputEntityList& list) {
    for (const Ref<st_tagged_select>& item : list) {
      if (KindOf(item) == ZEL_TYPE_CIRCLE) AddSetCircleItem(item->entity);
      if (const st_line* line = HeldAs<st_line>(item)) AddSetLineItem(line->pnt, line->end_pnt);
    }
  }

  Ref<st_geometric_set> Finish() const { return set_->elements.empty() ? nullptr : set_; }

 private:
  void Add(Ref<st_record> entity) {
    SetEntityColourAndLayer(colour_, layer_, *entity);
    set_->elements.push_back(st_new_tagged_select(std::move(entity)));
  }

  Ref<st_geometric_set> set_ = st_new_geometric_set();
  int32_t colour_;
  int32_t layer_;
};

// The upright line of a frame at the start of a piece.
struct FrameSide {
  Zel_Point3D bottom;
  Zel_Point3D top;
};

bool IsFrameSide(const st_text_occurrence& piece) {
  return piece.header.use == text_mark::kFrameSide || piece.header.use == text_mark::kRowEnd;
}

// The position and diameter symbols are narrower than the two cells that they take up.
void ShiftUgSymbolOccurrenceWidths(double run_height, st_text_occurrence& piece) {
  // Applies to a piece that is exactly one such symbol. At a run height of 4 a width of 8 becomes
  // 6.
  const std::string& text = piece.item.literal;
  if (piece.item.font_number != kUgDraftingSymbolFont || text.size() != 1) return;
  if (text.front() == kUgPositionSymbol || text.front() == kUgDiameterSymbol) piece.style.box_width -= run_height / 2;
}

void ReduceUgFontOccurrenceWidths(st_composite_text& text, double room) {
  for (const Ref<st_text_occurrence>& piece : text.collected_text) {
    if (piece->item.font_number == kPaddedFont) piece->style.box_width -= room;
  }
}

class FrameBuilder {
 public:
  FrameBuilder(const UgTextRun& run, st_composite_text& text, SetItems& set)
      : run_(run), pieces_(text.collected_text), set_(set) {}

  void BuildTextFrameLines() {
    for (at_ = 0; at_ < pieces_.size(); ++at_) {
      // The order of these steps matters. Edge marks are taken first because DrawEdges uses them.
      // It also needs the row end of the piece before, so that flag is renewed after it, yet
      // before DrawSide clears `use`. The symbol's width shrinks once its own lines are drawn.
      st_text_occurrence& piece = *pieces_[at_];
      TakeEdgeMarks(piece);
      if (piece.header.use == text_mark::kFramed) DrawEdges(piece);
      after_row_end_ = piece.header.use == text_mark::kRowEnd;
      if (IsFrameSide(piece)) DrawSide(piece);
      DrawTextLines(piece);
      ShiftUgSymbolOccurrenceWidths(run_.height, piece);
    }
    CentreSharedSymbols();
  }

 private:
  st_text_occurrence* Next() const { return at_ + 1 < pieces_.size() ? pieces_[at_ + 1].get() : nullptr; }

  void TakeEdgeMarks(st_text_occurrence& piece) {
    st_header& marks = piece.header;
    // Once set, this holds for the rest of the text. Either sign of the mark counts.
    if (marks.form_flag == text_mark::kCompartments || marks.form_flag == -text_mark::kCompartments) {
      compartments_ = true;
      marks.form_flag = 0;
    }
    const int32_t edges = marks.material_id;
    if (edges != text_mark::kTopEdge && edges != text_mark::kBottomEdge && edges != text_mark::kNoEdge) return;
    // The edges wait here until a framed piece comes, as the piece that carries the mark may be a
    // side and not framed itself.
    edges_ = std::exchange(marks.material_id, 0);
    if (edges != text_mark::kNoEdge) compartments_ = true;
    // A top mark sits on the piece before the shared symbol, a bottom mark on the symbol itself.
    if (edges == text_mark::kTopEdge && Next()) top_symbols_.push_back(Next());
    if (edges == text_mark::kBottomEdge) bottom_symbols_.push_back(&piece);
  }

  FrameSide SideOf(const st_text_occurrence& piece) const {
    const int32_t size = piece.header.subordinate_flag;
    // A stored size of 150000 makes the side 1.5 times as high as the run; without a stored size
    // the run's height is used as it is.
    const double height = size > 1 ? run_.height * (size / text_mark::kSizeUnit) : run_.height;
    const Zel_Vector3D up = TextAxes(piece.style.box_rotate_angle).up * height;
    // The side is as long as the line spacing and reaches equally far beyond the text at both
    // ends. With height 4 and spacing 1.5 it goes from 1 below the baseline to 5 above it, 6 in
    // all.
    const Zel_Point3D bottom = piece.position() - up * ((run_.spacing - 1) / 2);
    return {bottom, bottom + up * run_.spacing};
  }

  // The same for a piece whose marks are used up by it.
  FrameSide TakeSide(st_text_occurrence& piece) const {
    // Measured before the marks are cleared, since the size is one of them.
    const FrameSide side = SideOf(piece);
    piece.header.use = text_mark::kPlain;
    piece.header.subordinate_flag = 0;
    return side;
  }

  // The next piece is only looked at. Its marks must stay, because its own turn to be drawn is
  // still to come.
  std::optional<FrameSide> GetJoinedPieceCorners() const {
    return Next() && IsFrameSide(*Next()) ? std::optional(SideOf(*Next())) : std::nullopt;
  }

  void Join(const FrameSide& from, const FrameSide& to, int32_t edges) {
    if (edges == text_mark::kNoEdge) return;
    if (edges != text_mark::kTopEdge) set_.AddSetLineItem(from.bottom, to.bottom);
    if (edges != text_mark::kBottomEdge) set_.AddSetLineItem(from.top, to.top);
  }

  void DrawEdges(st_text_occurrence& piece) {
    // This length serves where the edges cannot run to a following side. The width of the piece
    // before is added unless this one starts the text or a row, or the next one ends the line:
    // widths of 6 and 2 give 8.
    double length = piece.style.box_width;
    const bool continued = Next() && Next()->header.hierarchy == text_mark::kLineEnd;
    if (!continued && at_ > 0 && !after_row_end_) length += pieces_[at_ - 1]->style.box_width;
    const Zel_Vector3D along = TextAxes(piece.style.box_rotate_angle).along * length;

    // Going back to both edges here limits a mark to one framed piece.
    const int32_t edges = std::exchange(edges_, text_mark::kBothEdges);
    const FrameSide start = TakeSide(piece);
    const std::optional<FrameSide> joined = edges == text_mark::kBothEdges ? GetJoinedPieceCorners() : std::nullopt;
    Join(start, joined.value_or(FrameSide{start.bottom + along, start.top + along}), edges);
    // Kept for DrawSide, which joins the same compartment from side to side and must leave out the
    // same edge.
    if (edges == text_mark::kTopEdge || edges == text_mark::kBottomEdge) compartment_edges_ = edges;
  }

  void DrawSide(st_text_occurrence& piece) {
    // Read before TakeSide resets `use`, which would hide a row end.
    const bool closes = piece.header.hierarchy == text_mark::kLineEnd || piece.header.use == text_mark::kRowEnd;
    // The kind of side stays readable in `blanked` after `use` is cleared.
    piece.header.blanked = piece.header.use;
    const FrameSide side = TakeSide(piece);
    // The first side of a row has no open side to join, so nothing is drawn to it. The stored
    // edges are used up by one compartment, and those after it get both.
    if (open_side_ && compartments_) Join(*open_side_, side, std::exchange(compartment_edges_, text_mark::kBothEdges));
    set_.AddSetLineItem(side.bottom, side.top);
    // A closing side is not kept, or the next row would be joined to the end of this one.
    open_side_ = closes ? std::nullopt : std::optional(side);
  }

  void DrawTextLines(const st_text_occurrence& piece) {
    const TextAxes axes(piece.style.box_rotate_angle);
    const double width = piece.style.box_width;
    const double height = piece.style.box_height;
    // Gives a point in the piece's own directions, so the lines below turn with the text.
    const auto at = [&](double forward, double upward) { return piece.position() + axes.Offset(forward, upward); };
    switch (piece.header.use) {
      case text_mark::kSmallNumerator:
      case text_mark::kNumerator:
        if (const st_text_occurrence* denominator = Next()) {
          // Half the difference in width. A numerator 4 wide over a denominator 10 wide gives 3,
          // so the bar runs from 3 before the numerator to 7 after its start. Over a narrower
          // denominator the overhang is negative, and the bar keeps the numerator's width.
          const double overhang = (denominator->style.box_width - width) / 2;
          // The start is shifted by the overhang first, so that for centred pieces this is a
          // quarter of the distance straight down.
          const double drop = Distance(at(-overhang, 0), denominator->position()) / 4;
          const double reach = std::max(overhang, 0.0);
          set_.AddSetLineItem(at(-reach, -drop), at(width + reach, -drop));
        }
        break;
      case text_mark::kBeforeSlash:
        // The slash leans into the gap after the piece: with width 4 and height 3 it goes from (7,
        // 3) down to (4, -1).
        return set_.AddSetLineItem(at(width + height, height), at(width, -height / 3));
      case text_mark::kUnderlined:
        return set_.AddSetLineItem(at(0, -height / 8), at(width, -height / 8));
      case text_mark::kOverlined:
        return set_.AddSetLineItem(at(0, 1.1 * height), at(width, 1.1 * height));
      default:
        break;
    }
  }

  // The symbol that the rows of a frame share stands midway between the first and the last.
  void CentreSharedSymbols() {
    // The two lists are paired by index, so with unequal counts no symbol is moved.
    if (top_symbols_.size() != bottom_symbols_.size()) return;
    for (size_t frame = 0; frame < top_symbols_.size(); ++frame) {
      st_text_occurrence& symbol = *top_symbols_[frame];
      const Zel_Point3D middle = Lerp(symbol.position(), bottom_symbols_[frame]->position(), 0.5);
      // The position is held twice, in the piece and in its style, and both must agree.
      symbol.position().x = symbol.style.x = middle.x;
      symbol.position().y = symbol.style.y = middle.y;
    }
  }

  const UgTextRun& run_;
  // Views the text's own list, so no piece may be added or removed while the builder is in use.
  const std::span<const Ref<st_text_occurrence>> pieces_;
  SetItems& set_;
  size_t at_ = 0;

  bool compartments_ = false;
  bool after_row_end_ = false;
  int32_t edges_ = text_mark::kBothEdges;              // of the next framed piece
  int32_t compartment_edges_ = text_mark::kBothEdges;  // of the compartment that the next side closes
  std::optional<FrameSide> open_side_;
  std::vector<st_text_occurrence*> top_symbols_;
  std::vector<const st_text_occurrence*> bottom_symbols_;
};

UgTextRun GetFirstUgTextRun(const UgObjectRecord& record) {
  // A record without runs is measured with a default run.
  return record.textRuns.empty() ? UgTextRun() : record.textRuns.front();
}

}  // namespace

Ref<st_geometric_set> ConvertUgAnnotationTextFrames(const UgObjectRecord& record, st_composite_text& text,
                                                    const OutputEntityList& pieces, const OutputEntityList& lines) {
  const UgTextRun run = GetFirstUgTextRun(record);
  SetItems set(record);
  FrameBuilder(run, text, set).BuildTextFrameLines();
  set.AddAll(pieces);
  set.AddAll(lines);
  ReduceUgFontOccurrenceWidths(text, run.height);
  return set.Finish();
}

}  // namespace ostrel
