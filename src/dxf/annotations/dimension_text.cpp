// The text of a DIMENSION entity and the style variables that it overrides.
#include "dxf/annotations/dimension_text.h"

#include <cmath>
#include <string>
#include <string_view>

#include "dxf/annotations/text_encoding.h"
#include "dxf/dxf_version.h"
#include "dxf/group_codes.h"
#include "dxf/sections/fixed_tables.h"
#include "util/number_text.h"

namespace ostrel {
namespace {

// A scale below this is taken as none, and a factor that is so near to 1 needs no override.
constexpr double kScaleTolerance = 1e-4;
// A factor that is further from 1 may show in the last digit of a measurement.
constexpr double kFactorTolerance = 1e-7;
constexpr double kLeastTextHeight = 1e-5;

// Dimension variables go by their group codes in the DIMSTYLE table.
enum class DimensionVariable {
  UpperTolerance = 47,
  LowerTolerance = 48,
  ShowTolerances = 71,
  TextHeight = 140,
  LengthFactor = 144,
};

// The reader puts its own "R" before a radius.
std::string RunsOfRole(const st_composite_text& text, TextRole role) {
  std::string joined;
  for (const Ref<st_text_occurrence>& run : text.collected_text) {
    if (run->item.role != role) continue;
    const std::string encoded = EncodeDxfText(*run).text;
    if (role != TextRole::Prefix || !encoded.starts_with("R")) joined += encoded;
  }
  return joined;
}

std::string ValueText(const st_composite_text& text, const DimensionTexts& parts) {
  if (parts.use == ValueUse::Unusable) return RunsOfRole(text, TextRole::ValueText);
  return parts.use == ValueUse::Scaled ? EncodeDxfText(*parts.value).text : "<>";
}

// The first tolerance found is the upper one, so there is no lower one without it.
std::string StackedTolerances(const DimensionTexts& parts) {
  if (!parts.upper) return {};
  return "\\S" + EncodeDxfText(*parts.upper).text + "^ " + (parts.lower ? EncodeDxfText(*parts.lower).text : "-0.0") +
         ';';
}

bool IsUpright(const st_composite_text& text) {
  return !text.collected_text.empty() &&
         std::abs(text.collected_text.front()->style.box_slant_angle - kPi / 2) < kPointTolerance;
}

double NumberIn(std::string_view text) {
  const double number = ReadLeadingReal(text).value;
  return std::isfinite(number) ? number : 0.0;
}

// Names a variable; its value follows on the stream that is given back.
DxfStream& Override(DxfStream& out, DimensionVariable variable) {
  WriteIntGroup(out, group::extended::kInteger, static_cast<int>(variable));
  return out;
}

// DXF counts the lower tolerance downwards.
void WriteDimstyleOverrides(DxfStream& out, const std::string& upper, const std::string& lower) {
  WriteGroup(Override(out, DimensionVariable::UpperTolerance), group::extended::kReal,
             ParseReal(upper) ? upper : FixedText(NumberIn(upper)));
  WriteIntGroup(Override(out, DimensionVariable::ShowTolerances), group::extended::kInteger, 1);
  WriteGroup(Override(out, DimensionVariable::LowerTolerance), group::extended::kReal, FixedText(-NumberIn(lower)));
}

void WriteDimScaleOverrides(DxfStream& out, double length_factor, double text_height) {
  WriteRealGroup(Override(out, DimensionVariable::LengthFactor), group::extended::kReal, length_factor);
  if (text_height > kLeastTextHeight) {
    WriteRealGroup(Override(out, DimensionVariable::TextHeight), group::extended::kReal, text_height);
  }
}

}  // namespace

void SetDimensionScaleFromView(DxfWriterContext& writer, double view_scale) {
  writer.dimension_length_factor = std::abs(view_scale) > kScaleTolerance ? 1.0 / view_scale : 1.0;
}

DimensionTexts ClassifyDimensionTexts(const DxfWriterContext& writer, st_composite_text& text) {
  DimensionTexts parts;
  for (const Ref<st_text_occurrence>& run : text.collected_text) {
    TextRole& role = run->item.role;
    if (role == TextRole::MeasuredValue || role == TextRole::OtherValue) {
      if (parts.value) return parts;
      parts.value = run.get();
    } else if (role == TextRole::Tolerance && IsNumericText(run->item.literal) && !parts.lower) {
      (parts.upper ? parts.lower : parts.upper) = run.get();
    } else if (role == TextRole::Tolerance) {
      role = TextRole::Other;
    }
  }
  if (!parts.value || parts.value->item.role == TextRole::OtherValue || (parts.upper && !parts.lower)) return parts;
  parts.use = std::abs(writer.dimension_length_factor - 1.0) < kFactorTolerance ? ValueUse::Measured : ValueUse::Scaled;
  return parts;
}

void FormatDimensionText(const DxfWriterContext& writer, DxfStream& out, const st_composite_text& text,
                         const DimensionTexts& parts) {
  WriteGroup(out, group::kText,
             RunsOfRole(text, TextRole::Prefix) + ValueText(text, parts) + StackedTolerances(parts) +
                 RunsOfRole(text, TextRole::Suffix) + RunsOfRole(text, TextRole::Other));
  // An R12 file has no DIMSTYLE table to define the style.
  if (!WritesR12()) WriteGroup(out, group::dimension::kStyle, DimstyleName(writer.millimetres, IsUpright(text)));
}

void WriteDimensionOverrides(const DxfWriterContext& writer, DxfStream& out, const DimensionTexts& parts,
                             double text_height) {
  const bool scaled = std::abs(writer.dimension_length_factor - 1.0) > kScaleTolerance;
  if (!parts.lower && !scaled) return;
  WriteGroup(out, group::extended::kApplication, "ACAD");
  WriteGroup(out, group::extended::kText, "DSTYLE");
  WriteGroup(out, group::extended::kBracket, "{");
  if (parts.lower) WriteDimstyleOverrides(out, parts.upper->item.literal, parts.lower->item.literal);
  if (scaled) WriteDimScaleOverrides(out, writer.dimension_length_factor, text_height);
  WriteGroup(out, group::extended::kBracket, "}");
}

}  // namespace ostrel
