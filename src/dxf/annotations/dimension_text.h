// The text of a DIMENSION entity and the style variables that it overrides. A reader shows the dimension's block; it
// builds the text anew from these when the user edits or moves the dimension, and must then read what NX showed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/writer_context.h"
#include "records/annotations.h"

namespace ostrel {

enum class ValueUse {
  Measured = 1,   // the reader's own measurement may stand for the value
  Unusable = -1,  // there is not exactly one value, or only one tolerance
  Scaled = -2,    // the view's scale is not 1, so the reader's measurement needs a length factor
};

// The runs of a dimension's text as they read, split around its value. Each may be absent.
struct DimensionTexts {
  ValueUse use = ValueUse::Unusable;
  std::vector<const st_text_occurrence*> before;       // what stands before the value
  const st_text_occurrence* value = nullptr;           // the measured value
  std::vector<const st_text_occurrence*> value_texts;  // a text that stands in place of the value
  const st_text_occurrence* plus_minus = nullptr;      // the sign before a tolerance that goes both ways
  const st_text_occurrence* upper = nullptr;           // the same run as `lower` after a plus-minus sign
  const st_text_occurrence* lower = nullptr;
  std::vector<const st_text_occurrence*> after;  // what follows the value and its tolerances
};

// What the DIMENSION says of its text: group 1, and the style variables that make a reader's own text read as NX's.
struct DimensionText {
  struct Tolerances {
    double upper = 0.0;
    double lower = 0.0;  // counted downwards, as DXF does
    int decimals = 0;
    bool trailing_zeros = true;
  };

  std::string text;                      // group 1
  std::string value_format;              // "<>" with what stands around it; empty when nothing does
  std::optional<int> value_decimals;     // set when "<>" stands for the value
  std::optional<Tolerances> tolerances;  // set when the reader adds them to the text
  std::optional<char> decimal_sign;      // set when "<>" stands, a number has decimals and the release says it
  std::optional<double> length_factor;   // the view's, from a length on the sheet to one in the model; none for 1
};

// Sets the length factor, which holds for the dimensions up to the next view.
void SetDimensionScaleFromView(DxfWriterContext& writer, double view_scale);

// Runs that carry roles are taken by them. Without roles, as the converter leaves them, the text is read: the first
// number is the value, a plus-minus sign and a number or two numbers after it are its tolerances. A tolerance that is
// no number, or a third one, becomes a run of no particular role.
DimensionTexts ClassifyDimensionTexts(const DxfWriterContext& writer, st_composite_text& text);

// `measurement` is what a reader measures between the definition points, when it measures a length; `own_prefix` is
// what the reader puts before its measurement of this kind of dimension itself. "<>" stands for the value only where
// the reader's measurement, with the view's length factor and the overrides of the decimals, the decimal sign, the
// text around the value and the tolerances, reads as NX's value; before 2000, which has no decimal sign among the
// variables, only where no number of it has decimals. Elsewhere the text is written as it reads, which also readers
// that take no overrides show.
DimensionText BuildDimensionText(const DxfWriterContext& writer, const st_composite_text& text,
                                 const DimensionTexts& parts, std::optional<double> measurement,
                                 std::string_view own_prefix = {});

// Writes the text and the name of the style.
void FormatDimensionText(const DxfWriterContext& writer, DxfStream& out, const st_composite_text& text,
                         const DimensionText& dimension_text);

// Writes the overrides of the text, and the length factor with the text height, as one block of extended data, or
// nothing when none is needed.
void WriteDimensionOverrides(DxfStream& out, const DimensionText& dimension_text, double text_height);

}  // namespace ostrel
