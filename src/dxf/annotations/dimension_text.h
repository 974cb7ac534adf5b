// The text of a DIMENSION entity and the style variables that it overrides. A reader shows the dimension's block; it
// needs these only when the user edits the dimension.
#pragma once

#include "dxf/writer_context.h"
#include "records/annotations.h"

namespace ostrel {

enum class ValueUse {
  Measured = 1,   // the reader's own measurement may stand for the value
  Unusable = -1,  // there is not exactly one value, or only one tolerance
  Scaled = -2,    // the view's scale is not 1, so the value is written as it stands
};

// The runs that play a part of their own. Each may be absent.
struct DimensionTexts {
  ValueUse use = ValueUse::Unusable;
  const st_text_occurrence* value = nullptr;
  const st_text_occurrence* upper = nullptr;
  const st_text_occurrence* lower = nullptr;
};

// Sets the length factor, which holds for the dimensions up to the next view.
void SetDimensionScaleFromView(DxfWriterContext& writer, double view_scale);

// A tolerance that is no number, or a third one, becomes a run of no particular role.
DimensionTexts ClassifyDimensionTexts(const DxfWriterContext& writer, st_composite_text& text);

// Writes the text, in which "<>" stands for the measurement, and the name of the style.
void FormatDimensionText(const DxfWriterContext& writer, DxfStream& out, const st_composite_text& text,
                         const DimensionTexts& parts);

// Writes the tolerances, the length factor and the text height as one block of extended data, or nothing when there is
// neither a pair of tolerances nor a factor.
void WriteDimensionOverrides(const DxfWriterContext& writer, DxfStream& out, const DimensionTexts& parts,
                             double text_height);

}  // namespace ostrel
