// From the text runs of an annotation to one composite text on the sheet.

#pragma once

#include <span>

#include "nx/records/output_entities.h"
#include "records/annotations.h"

namespace ostrel {

class UgAnnotationPlane;
struct UgObjectRecord;
struct UgTextRun;

// Takes a run from the plane of its annotation to the sheet, where it follows its baseline as the view shows it.
void PlaceUgTextRun(const UgAnnotationPlane& plane, UgTextRun& run);

struct UgAnnotationText {
  Ref<st_composite_text> text;  // null when no run shows anything
  OutputEntityList pieces;      // the lines and circles of the symbols in it
};

// Leaves the record's runs scaled and placed, as `ConvertUgAnnotationTextFrames` needs them: convert a record once.
// Entry i of `line_spacing`, where there is one, is the distance of line i of a run from the line before it.
UgAnnotationText ConvertUgAnnotationText(UgObjectRecord& record, std::span<const double> line_spacing = {});

}  // namespace ostrel
