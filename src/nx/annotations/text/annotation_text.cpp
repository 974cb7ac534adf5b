/*
 * Builds one composite text from all runs of an annotation. The runs are scaled first; then each
 * placed run is taken from the annotation's plane to the sheet, or gets just a depth if it stays
 * in its view, and its lines are read, prepared and laid out. The changes are made in the record
 * itself, so a second pass would scale and move the runs again. The code pairs are state outside
 * the record, and are reset before each layout so that it starts afresh.
 */
#include "nx/annotations/text/annotation_text.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "nx/annotations/text/drafting_text.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/annotations/text/text_axes.h"
#include "nx/annotations/text/text_lines.h"
#include "nx/annotations/text/text_objects.h"
#include "nx/annotations/text/user_symbols.h"
#include "nx/partfile/part_context.h"
#include "nx/records/object_record.h"
#include "nx/records/text/code_pairs.h"
#include "nx/records/views/sheet_state.h"
#include "nx/records/views/view_transforms.h"

namespace ostrel {
namespace {

// A run that was never placed has coordinates beyond this.
constexpr double kFarthestPosition = 1e12;

// A baseline that a view shortens to less than this points at the eye, and has no direction on the sheet.
constexpr double kLeastForeshortening = 0.01;

// The symbol of third-angle projection, which a text names without the percent sign.
constexpr std::string_view kThirdAngleCode = "<3RDANG>";
constexpr std::string_view kThirdAngleSymbol = "3RDANG";

// A coordinate that is not a number fails the comparison too, so its run is skipped.
bool IsPlaced(const UgTextRun& run) {
  return std::abs(run.x) < kFarthestPosition && std::abs(run.y) < kFarthestPosition;
}

std::optional<std::vector<std::string>> ReadLines(const UgObjectRecord& record, size_t run) {
  if (record.textRuns[run].id != 0) return ReadUgTextObjectLines(record.textRuns[run].id);
  // Without a text object a run takes the string at its own index, and a run beyond the strings
  // has no lines.
  if (run >= record.strings.size()) return std::nullopt;
  return std::vector{record.strings[run]};
}

}  // namespace

void PlaceUgTextRun(const UgAnnotationPlane& plane, UgTextRun& run) {
  const UgPartContext& part = CurrentPart();
  const Zel_Vector3D along = TextAxes(run.angle).along;
  const Zel_Point3D start = plane.ToSheet(run.x, run.y);
  // One step along the baseline, taken through the plane, shows both its turn and its shortening.
  // It needs the run's old position and angle, so it comes before the move.
  const Zel_Vector3D baseline = plane.ToSheet(run.x + along.x, run.y + along.y) - start;
  // The view's scale is divided out: a step that measures 1 on the sheet in a view of scale 2 is
  // foreshortened to 0.5.
  const double foreshortening =
      baseline.Length() / (part.sheet->view_transform ? part.sheet->view_transform->scale : 1.0);
  run.MoveTo(start);
  // The negated comparison also brings a value that is not a number into this branch.
  if (part.view_blanking_active || !(foreshortening > kLeastForeshortening)) {
    run.angle = plane.ToSheetAngle(run.angle);
  } else if (Normalized(baseline) != along || std::abs(foreshortening - 1.0) > kPointTolerance) {
    // The signed angle in radians from the old direction to the new one. From (1, 0) to a baseline
    // of (0, 0.5) at scale 1 it is a quarter turn to the left, and the width is halved.
    run.angle += std::atan2(along.Cross(baseline).z, along.Dot(baseline));
    run.width *= foreshortening;
  }
}

UgAnnotationText ConvertUgAnnotationText(UgObjectRecord& record, std::span<const double> line_spacing) {
  if (record.textRuns.empty()) return {};
  ScaleUgTextRuns(record);
  const UgAnnotationPlane plane(record);
  const bool stays_in_view = CurrentPart().annotation_mode > 1;

  UgAnnotationText result{.text = st_new_composite_text()};
  SetEntityColourAndLayer(record.colour, record.layer, *result.text);
  ResetUgCodePairs();
  for (size_t index = 0; index < record.textRuns.size(); ++index) {
    UgTextRun& run = record.textRuns[index];
    if (!IsPlaced(run)) continue;
    if (stays_in_view) {
      run.z = GetUgAnnotationDepth(record);
    } else {
      PlaceUgTextRun(plane, run);
    }
    // Looked up after the placing, so that a run without lines is still left placed in the record.
    std::optional<std::vector<std::string>> lines = ReadLines(record, index);
    if (!lines) continue;
    if (record.textFactor != 0.0) run.spacing = record.textFactor;
    run.anchorPoint = record.anchorPoint;
    run.viewId = record.viewId;

    PrepareUgTextLines(*lines);
    ResetUgCodePairs();
    ConvertUgDraftingText(*lines, run, *result.text, &result.pieces, line_spacing);
    if (!lines->empty() && lines->front() == kThirdAngleCode) {
      DrawUgUserSymbolByName(run, kThirdAngleSymbol, result.pieces);
    }
  }
  // The pieces stay: a symbol can be drawn although the text shows nothing.
  if (result.text->collected_text.empty()) result.text = nullptr;
  return result;
}

}  // namespace ostrel
