// The entrance to this folder: from an annotation object to its texts and the lines that go with them.
//
// The road is annotation_text (the runs of an object) -> text_lines (their preparation) -> drafting_text (the lines of
// one run) -> text_occurrences (the pieces of one line) -> text_symbols and text_frames (what is drawn around them).

#pragma once

#include <cstdint>
#include <vector>

#include "records/annotations.h"
#include "records/sets.h"

namespace ostrel {

struct UgConvertedAnnotation {
  Ref<st_composite_text> text;     // null when there is none, and never empty
  Ref<st_geometric_set> geometry;  // frames, underlines and the strokes of symbols; likewise
};

// While annotations are placed in the model, one that belongs to a drawing view gives nothing. With a list of
// terminators, an annotation that has a text adds one for each of its arrows.
UgConvertedAnnotation ConvertUgAnnotation(int32_t object,
                                          std::vector<Ref<st_leader_terminator>>* terminators = nullptr);

}  // namespace ostrel
