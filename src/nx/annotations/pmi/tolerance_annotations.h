// The control frames and the dimensions of a tolerance feature, as pieces of the symbol that gathers them.
#pragma once

#include <cstdint>
#include <string>

#include "nx/records/text_run.h"
#include "records/annotations.h"
#include "records/sets.h"

namespace ostrel {

struct UgObjectRecord;

// Adds what a frame or a tolerance dimension draws; any other kind adds nothing. False when there is no such object.
bool ConvertUgTolFeatureAnnotation(int32_t object, st_symbol& symbol);

// The height of a frame of one row, in character heights.
inline constexpr double kUgFrameRowHeight = 2.0;

struct UgFramedText {
  Ref<st_composite_text> text;   // null when no run shows anything
  Ref<st_geometric_set> frames;  // may be null
};

UgFramedText ConvertRecordTextAndFrames(UgObjectRecord record);
// The same for one line that is composed here, in the plane, the colour and the layer of an annotation.
UgFramedText ConvertComposedText(UgObjectRecord annotation, const UgTextRun& run, std::string text);

// One closed, unfilled arrowhead of three lines for each arrow of the record.
void AddSegmentArrowheads(const UgObjectRecord& record, st_symbol& symbol);

}  // namespace ostrel
