#include "nx/records/views/view_edits.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "nx/partfile/part_context.h"
#include "nx/records/record_colours.h"
#include "nx/records/views/sheet_state.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/bspline_evaluation.h"
#include "records/geometry/curves/control_points.h"
#include "records/geometry/curves/spline_window.h"
#include "records/geometry/parameter_range.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

constexpr int32_t kErasedFont = 0;
constexpr int32_t kOwnColour = -1;

// In parameters of the whole edge, which runs from 0 to 1. Both lie below the step of a stored bound.
constexpr double kShortestGap = 1e-5;
constexpr double kShortestWrappedPiece = 1e-6;

// An edge on the sheet, ready to be cut.
struct SheetEdge {
  Ref<st_b_spline_curve> spline;
  bool straight = false;
};

std::optional<SheetEdge> PlaceOnSheet(const st_curve_select& curve) {
  // This form keeps the angle of a conic as its parameter, which is what the bounds measure.
  Ref<st_b_spline_curve> spline = st_curve_to_bspline_in_range(curve);
  if (!spline || !st_reparameterize_curve(spline)) return std::nullopt;
  st_transform_entity(CurrentPart().sheet->view_transform, spline.get());
  return SheetEdge{std::move(spline), curve.kind() == ZEL_TYPE_LINE};
}

Ref<st_record> CutPiece(const SheetEdge& edge, const ParameterRange& stretch) {
  if (!edge.straight) {
    return st_new_trimmed_curve(st_new_curve_select(NarrowSplineToPiece(edge.spline, stretch)),
                                st_trim::AtParameter(stretch.start), st_trim::AtParameter(stretch.end));
  }
  const BsplineEvaluator point_at(*edge.spline);
  const std::optional<Zel_Point3D> start = point_at(stretch.start);
  const std::optional<Zel_Point3D> end = point_at(stretch.end);
  return start && end ? MakeLine(*start, *end) : nullptr;
}

void AddPiece(const SheetEdge& edge, const ParameterRange& stretch, const st_header& look, SheetCurveList& list) {
  const Ref<st_curve_select> piece = st_new_curve_select(CutPiece(edge, stretch));
  if (!piece->entity) return;
  piece->header = piece->entity->header = look;
  AddCurveToSheet(list, *piece, SheetCurveMode::ClippedToView);
}

// The bounds run from -32000 at the start of the edge to 32000 at its end.
double ParameterOfBound(int32_t bound) {
  constexpr double kLargestBound = 32000;
  return std::clamp((bound / kLargestBound + 1) / 2, 0.0, 1.0);
}

// One stretch, or two when it runs across the end of the edge.
std::vector<ParameterRange> SplitCurveAtParameters(double start, double end) {
  if (start < end) return {{start, end}};
  std::vector<ParameterRange> stretches{{start, 1.0}, {0.0, end}};
  std::erase_if(stretches, [](const ParameterRange& stretch) { return stretch.Length() <= kShortestWrappedPiece; });
  return stretches;
}

// Draws the stretch of an edit unless it is erased, and notes it in `edited` either way.
void AddCurvePieceByEditBounds(const SheetEdge& edge, const UgViewEdit& edit, st_header look, SheetCurveList& list,
                               std::vector<ParameterRange>& edited) {
  const int32_t font = DecodeViewEditStyle(edit.style).font;
  ApplyLineFont(font, look);
  for (const ParameterRange& stretch :
       SplitCurveAtParameters(ParameterOfBound(edit.bound0), ParameterOfBound(edit.bound1))) {
    if (font != kErasedFont) AddPiece(edge, stretch, look, list);
    edited.push_back(stretch);
  }
}

// The stretches may come in any order, and overlap.
std::vector<ParameterRange> FindGaps(std::vector<ParameterRange> stretches) {
  std::ranges::sort(stretches, {}, &ParameterRange::start);
  stretches.push_back({1.0, 1.0});
  std::vector<ParameterRange> gaps;
  double covered = 0.0;
  for (const ParameterRange& stretch : stretches) {
    if (stretch.start - covered > kShortestGap) gaps.push_back({covered, stretch.start});
    covered = std::max(covered, stretch.end);
  }
  return gaps;
}

// A piece that is the whole of its B-spline needs no trims.
void DropWholeTrims(st_curve_select& piece) {
  const st_trimmed_curve* trimmed = piece.Get<st_trimmed_curve>();
  if (trimmed == nullptr) return;
  const Ref<st_b_spline_curve> spline = RefAs<st_b_spline_curve>(trimmed->basis_curve->entity);
  const auto is_at = [](const st_trim& trim, double knot) {
    return trim.parameter && std::abs(*trim.parameter - knot) < kShortestGap;
  };
  if (!is_at(trimmed->trim_1, spline->knots.front()) || !is_at(trimmed->trim_2, spline->knots.back())) return;
  const std::vector<Zel_Point3D>& poles = spline->control_points_list;
  if (!poles.empty() && !st_points_equal(poles.front(), poles.back(), kShortestGap)) {
    st_straighten_bspline_curve(spline, kPointTolerance);
  }
  piece.entity = spline;
}

void AddEdgePiecesWithViewEdits(int32_t view, const SheetEdge& edge, std::span<const UgViewEdit> edits,
                                const st_header& own_look, SheetCurveList& list) {
  st_header look = own_look;
  std::vector<ParameterRange> edited;
  for (const UgViewEdit& edit : edits) {
    if (edit.view != view) continue;
    look.colour = edit.colour == kOwnColour ? own_look.colour : ResolveUgColourId(UgColourId(edit.colour));
    AddCurvePieceByEditBounds(edge, edit, look, list, edited);
  }
  // What no edit covers has the colour of the last one.
  for (const ParameterRange& gap : FindGaps(std::move(edited))) AddPiece(edge, gap, look, list);
}

}  // namespace

void AddEdgeWithViewEdits(int32_t view, SheetCurveList& list, const UgComponentInstance& entry) {
  if (entry.curve) AddEdgeWithViewEdits(view, list, *entry.curve, entry.items);
}

void AddEdgeWithViewEdits(int32_t view, SheetCurveList& list, const st_curve_select& curve,
                          std::span<const UgViewEdit> edits) {
  const std::optional<SheetEdge> edge = PlaceOnSheet(curve);
  if (!edge) return;
  const size_t first_piece = list.curves.size();
  AddEdgePiecesWithViewEdits(view, *edge, edits, curve.header, list);
  for (size_t i = first_piece; i < list.curves.size(); ++i) DropWholeTrims(*list.curves[i]);
}

UgViewEditStyle DecodeViewEditStyle(int32_t code) {
  constexpr int32_t kFixedBits = 0xAA80;
  constexpr int32_t kFontBits = 0x07;
  constexpr int32_t kWidthBits = 0x30;
  constexpr int32_t kWidths[] = {1, 2, 0, 1};
  if ((code & ~(kFontBits | kWidthBits)) != kFixedBits) return {};
  return {.font = code & kFontBits, .width = kWidths[(code & kWidthBits) >> 4]};
}

}  // namespace ostrel
