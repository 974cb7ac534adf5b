// What is drawn around the pieces of a text: frames, fraction bars, underlines and overlines.

#pragma once

#include "nx/records/output_entities.h"
#include "records/annotations.h"
#include "records/sets.h"

namespace ostrel {

struct UgObjectRecord;

// Draws what the layout marks of the text ask for, and clears those marks. The set holds these lines, then the pieces
// and the lines of the two lists, all in the record's colour and layer; null when that is nothing. The record's first
// run sizes the frames.
Ref<st_geometric_set> ConvertUgAnnotationTextFrames(const UgObjectRecord& record, st_composite_text& text,
                                                    const OutputEntityList& pieces, const OutputEntityList& lines = {});

}  // namespace ostrel
