/*
 * Converts one annotation object to a composite text and the geometry that goes with it. The order
 * of the steps matters: the line groups come first because they give the line spacing of the text,
 * and the text conversion scales and places the runs inside the record, which the frames are then
 * given. Terminators are added last, and only for an annotation with a text.
 */
#include "nx/annotations/text/annotation_object.h"

#include <cstddef>
#include <span>
#include <utility>

#include "nx/annotations/text/annotation_text.h"
#include "nx/annotations/text/line_groups.h"
#include "nx/annotations/text/segment_terminator.h"
#include "nx/annotations/text/text_frames.h"
#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"

namespace ostrel {
namespace {

bool BelongsToModel(const UgObjectRecord& annotation) {
  const UgTypeCode view = ReadUgObject(annotation.textValue).viewType;
  // A view of unknown type counts as the model, so such an annotation is kept.
  return view == UgTypeCode::VIEW_modeling || view == UgTypeCode::VIEW_canned || view == UgTypeCode::Unknown;
}

void AddTerminators(const UgObjectRecord& record, std::vector<Ref<st_leader_terminator>>& terminators) {
  // A list that does not divide evenly into segments is skipped as a whole.
  if (record.segments.size() % kUgSegmentValues != 0) return;
  const double depth = ReadUgObject(record.anchorPoint).point.z;
  for (size_t at = 0; at < record.segments.size(); at += kUgSegmentValues) {
    AddUgAnnotationTerminator(std::span(record.segments).subspan(at, kUgSegmentValues), record.arrowType1,
                              record.arrowLength, depth, terminators);
  }
}

}  // namespace

UgConvertedAnnotation ConvertUgAnnotation(int32_t object, std::vector<Ref<st_leader_terminator>>* terminators) {
  UgObjectRecord record = ReadUgObject(object);
  if (CurrentPart().view_blanking_active && !BelongsToModel(record)) return {};

  OutputEntityList lines;
  const std::vector<double> line_spacing = AddUgAnnotationLineGroups(record, lines);
  const UgAnnotationText text = ConvertUgAnnotationText(record, line_spacing);

  UgConvertedAnnotation result{.text = text.text};
  if (result.text) {
    result.geometry = ConvertUgAnnotationTextFrames(record, *result.text, text.pieces, lines);
    if (terminators) AddTerminators(record, *terminators);
  } else if (!lines.empty() || !text.pieces.empty()) {
    // Without a text there are no frames to make, so the lines and the symbols' pieces are joined
    // here. With neither of them the geometry stays null.
    lines.insert(lines.end(), text.pieces.begin(), text.pieces.end());
    result.geometry = st_new_geometric_set();
    result.geometry->elements = std::move(lines);
  }
  return result;
}

}  // namespace ostrel
