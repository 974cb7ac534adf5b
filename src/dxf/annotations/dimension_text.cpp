// The text of a DIMENSION entity and the style variables that it overrides.
#include "dxf/annotations/dimension_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "dxf/annotations/text_encoding.h"
#include "dxf/dxf_version.h"
#include "dxf/group_codes.h"
#include "dxf/sections/fixed_tables.h"
#include "util/number_text.h"
#include "util/text.h"

namespace ostrel {
namespace {

// A scale below this is taken as none, and a factor that is so near to 1 needs no override.
constexpr double kScaleTolerance = 1e-4;
// A factor that is further from 1 may show in the last digit of a measurement.
constexpr double kFactorTolerance = 1e-7;
constexpr double kLeastTextHeight = 1e-5;
// Runs whose starts lie closer than this along the baseline stand one above the other, as a stacked tolerance does.
constexpr double kSamePlace = 1e-4;
// A run more than half a text height above or below the last one starts a new line.
constexpr double kLineShare = 0.5;

// Dimension variables go by their group codes in the DIMSTYLE table.
enum class DimensionVariable {
  TextFormat = 3,  // DIMPOST
  Rounding = 45,
  UpperTolerance = 47,
  LowerTolerance = 48,
  ShowTolerances = 71,
  TextHeight = 140,
  LengthFactor = 144,
  Decimals = 271,
  ToleranceDecimals = 272,
  DecimalSign = 278,
  ToleranceZeros = 284,  // DIMTZIN
};

// DIMTZIN's flag that drops trailing zeros.
constexpr int kDropTrailingZeros = 8;

// A number as NX wrote it: "35,0", "+0.01", " 0".
struct DecimalNumber {
  double value = 0.0;
  int decimals = 0;
  char decimal_sign = 0;  // 0 when it has no decimals
  char sign = 0;          // '+', '-' or 0
};

// Digits, with one decimal sign of either kind between them, after an optional sign.
std::optional<DecimalNumber> ReadDecimalNumber(std::string_view text) {
  text = Trim(text, " ");
  DecimalNumber number;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    number.sign = text.front();
    text.remove_prefix(1);
  }
  const std::size_t point = text.find_first_of(".,");
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  const auto all_digits = [](std::string_view part) { return std::all_of(part.begin(), part.end(), IsDigit); };
  if (whole.empty() || !all_digits(whole) || !all_digits(fraction)) return std::nullopt;
  if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
  number.value = ParseReal(std::string(whole) + '.' + std::string(fraction.empty() ? "0" : fraction)).value_or(0.0);
  if (number.sign == '-') number.value = -number.value;
  number.decimals = static_cast<int>(fraction.size());
  if (number.decimals > 0) number.decimal_sign = text[point];
  return number;
}

std::optional<DecimalNumber> NumberOf(const st_text_occurrence* run) {
  return run ? ReadDecimalNumber(run->item.literal) : std::nullopt;
}

// How a reader shows a magnitude with the given decimals.
std::string Shown(double magnitude, int decimals, bool trailing_zeros, char decimal_sign) {
  std::string text = FixedText(std::abs(magnitude), decimals);
  if (!trailing_zeros && text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (decimal_sign) std::replace(text.begin(), text.end(), '.', decimal_sign);
  return text;
}

// A reader puts a plus before a positive tolerance and a minus before a negative one, and no sign before zero.
std::string ShownTolerance(double value, int decimals, bool trailing_zeros, char decimal_sign) {
  const std::string magnitude = Shown(value, decimals, trailing_zeros, decimal_sign);
  if (magnitude.find_first_not_of("0.,") == std::string::npos) return magnitude;
  return (value > 0 ? "+" : "-") + magnitude;
}

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (const char character : text) {
    if (character != ' ') kept += character;
  }
  return kept;
}

// The direction in which the runs of a text read.
Zel_Vector3D Baseline(const st_composite_text& text) {
  const double angle = text.collected_text.empty() ? 0.0 : text.collected_text.front()->style.box_rotate_angle;
  return {std::cos(angle), std::sin(angle), 0};
}

double Along(const st_text_occurrence& run, const Zel_Vector3D& baseline) {
  return run.position().x * baseline.x + run.position().y * baseline.y;
}

double Across(const st_text_occurrence& run, const Zel_Vector3D& baseline) {
  return run.position().y * baseline.x - run.position().x * baseline.y;
}

// NX lists the runs of a dimension in the order in which it made them, so that a diameter sign may come last. They
// read along the baseline, and runs that start at one place read from the top.
std::vector<st_text_occurrence*> InReadingOrder(const st_composite_text& text) {
  const Zel_Vector3D baseline = Baseline(text);
  std::vector<st_text_occurrence*> runs;
  for (const Ref<st_text_occurrence>& run : text.collected_text) runs.push_back(run.get());
  const auto place = [&](const st_text_occurrence* run) { return std::llround(Along(*run, baseline) / kSamePlace); };
  std::stable_sort(runs.begin(), runs.end(), [&](const st_text_occurrence* a, const st_text_occurrence* b) {
    if (place(a) != place(b)) return place(a) < place(b);
    return Across(*a, baseline) > Across(*b, baseline);
  });
  return runs;
}

bool IsPlusMinus(const st_text_occurrence& run) {
  const std::string encoded = EncodeDxfText(run).text;
  return encoded == "%%p" || encoded == "\\U+00B1";
}

bool HasRoles(const st_composite_text& text) {
  return std::any_of(text.collected_text.begin(), text.collected_text.end(),
                     [](const Ref<st_text_occurrence>& run) { return run->item.role != TextRole::Prefix; });
}

// The first number is the value. A plus-minus sign and a number, or two numbers, right after it are its tolerances.
void ReadTextsWithoutRoles(const std::vector<st_text_occurrence*>& runs, DimensionTexts& parts) {
  const auto is_number = [](const st_text_occurrence* run) { return NumberOf(run).has_value(); };
  const auto value = std::find_if(runs.begin(), runs.end(), [&](const st_text_occurrence* run) {
    return is_number(run) && NumberOf(run)->sign == 0;
  });
  parts.before.assign(runs.begin(), value);
  if (value == runs.end()) return;
  parts.value = *value;
  auto next = value + 1;
  const auto left = [&] { return runs.end() - next; };
  if (left() >= 2 && IsPlusMinus(*next[0]) && is_number(next[1]) && NumberOf(next[1])->sign == 0) {
    parts.plus_minus = next[0];
    parts.upper = parts.lower = next[1];
    next += 2;
  } else if (left() >= 2 && is_number(next[0]) && is_number(next[1])) {
    parts.upper = next[0];
    parts.lower = next[1];
    next += 2;
  }
  parts.after.assign(next, runs.end());
}

void ReadTextsByRoles(const std::vector<st_text_occurrence*>& runs, DimensionTexts& parts, bool& usable) {
  std::vector<const st_text_occurrence*> others;
  for (st_text_occurrence* run : runs) {
    TextRole& role = run->item.role;
    if (role == TextRole::MeasuredValue || role == TextRole::OtherValue) {
      usable = usable && !parts.value && role == TextRole::MeasuredValue;
      if (!parts.value) parts.value = run;  // a second one is left out
    } else if (role == TextRole::ValueText) {
      parts.value_texts.push_back(run);
    } else if (role == TextRole::Tolerance && IsNumericText(run->item.literal) && !parts.lower) {
      (parts.upper ? parts.lower : parts.upper) = run;
    } else if (role == TextRole::Tolerance || role == TextRole::Other) {
      role = TextRole::Other;
      others.push_back(run);
    } else if (role == TextRole::Suffix) {
      parts.after.push_back(run);
    } else {
      parts.before.push_back(run);
    }
  }
  parts.after.insert(parts.after.end(), others.begin(), others.end());
}

// Writes the runs one after the other, and a run that stands on a line of its own on a new line. No blank goes between
// runs on one line: a reader, which sets its own font, puts none between a value and the tolerances that it adds.
class TextAsItReads {
 public:
  explicit TextAsItReads(const st_composite_text& text) : baseline_(Baseline(text)) {}

  void Add(const st_text_occurrence& run) { Add(run, EncodeDxfText(run).text); }
  void Add(const st_text_occurrence& run, std::string_view shown) {
    if (last_ && StartsLine(*last_, run)) text_ += WritesR12() ? " " : "\\P";
    text_ += shown;
    last_ = &run;
  }
  void AddAll(const std::vector<const st_text_occurrence*>& runs) {
    for (const st_text_occurrence* run : runs) Add(*run);
  }
  // Text that stands nowhere in particular, such as a stacked tolerance.
  void Append(std::string_view shown) { text_ += shown; }

  const std::string& text() const { return text_; }

 private:
  bool StartsLine(const st_text_occurrence& last, const st_text_occurrence& next) const {
    const double height = std::max(last.style.box_height, next.style.box_height);
    return std::abs(Across(next, baseline_) - Across(last, baseline_)) > kLineShare * height;
  }

  Zel_Vector3D baseline_;
  std::string text_;
  const st_text_occurrence* last_ = nullptr;
};

// R12 has no stacked text, so its tolerances stand side by side.
void AddTolerancesAsText(TextAsItReads& text, const DimensionTexts& parts) {
  if (parts.plus_minus) {
    text.Add(*parts.plus_minus);
    text.Add(*parts.upper);
    return;
  }
  if (!parts.upper) return;
  const std::string upper = EncodeDxfText(*parts.upper).text;
  const std::string lower = parts.lower ? EncodeDxfText(*parts.lower).text : "-0.0";
  if (WritesR12()) {
    text.Append(' ' + std::string(Trim(upper, " ")) + ' ' + std::string(Trim(lower, " ")));
  } else {
    text.Append("\\S" + upper + "^ " + lower + ';');
  }
}

// The tolerances as the reader's own, when the reader shows them as NX did.
std::optional<DimensionText::Tolerances> ToleranceOverrides(const DimensionTexts& parts, char decimal_sign) {
  const std::optional<DecimalNumber> upper = NumberOf(parts.upper), lower = NumberOf(parts.lower);
  if (!upper || !lower) return std::nullopt;
  DimensionText::Tolerances tolerances{.upper = upper->value,
                                       .lower = parts.plus_minus ? upper->value : -lower->value,
                                       .decimals = std::max(upper->decimals, lower->decimals)};
  // Equal bounds are shown with a plus-minus sign, and only then.
  if ((tolerances.upper == tolerances.lower) != (parts.plus_minus != nullptr)) return std::nullopt;
  for (const bool trailing_zeros : {true, false}) {
    tolerances.trailing_zeros = trailing_zeros;
    const auto shown = [&](double value) {
      return parts.plus_minus ? Shown(value, tolerances.decimals, trailing_zeros, decimal_sign)
                              : ShownTolerance(value, tolerances.decimals, trailing_zeros, decimal_sign);
    };
    if (shown(upper->value) == WithoutBlanks(parts.upper->item.literal) &&
        shown(-tolerances.lower) == WithoutBlanks(parts.lower->item.literal)) {
      return tolerances;
    }
  }
  return std::nullopt;
}

// The one decimal sign of the value and the tolerances: 0 when none of them has decimals, and nothing when they differ
// or the file cannot say it.
std::optional<char> DecimalSignOf(const DimensionTexts& parts) {
  char decimal_sign = 0;
  for (const st_text_occurrence* run : {parts.value, parts.upper, parts.lower}) {
    const std::optional<DecimalNumber> number = NumberOf(run);
    if (!number || !number->decimal_sign) continue;
    if (decimal_sign && decimal_sign != number->decimal_sign) return std::nullopt;
    decimal_sign = number->decimal_sign;
  }
  // The decimal sign is a dimension variable only from AutoCAD 2000 on. Before it a reader shows its own default,
  // which is a comma in a metric set-up, so a number whose sign shows is written as NX shows it.
  if (decimal_sign && !WritesR2000()) return std::nullopt;
  return decimal_sign;
}

// The measurement stands for the value where, with the length factor of the view, it reads as the value does.
bool MeasurementReadsAsValue(const DimensionTexts& parts, std::optional<double> measurement, double length_factor,
                             char decimal_sign) {
  const std::optional<DecimalNumber> value = NumberOf(parts.value);
  return parts.use != ValueUse::Unusable && measurement && value &&
         Shown(*measurement * length_factor, value->decimals, true, decimal_sign) ==
             WithoutBlanks(parts.value->item.literal);
}

bool IsUpright(const st_composite_text& text) {
  return !text.collected_text.empty() &&
         std::abs(text.collected_text.front()->style.box_slant_angle - kPi / 2) < kPointTolerance;
}

// Names a variable; its value follows on the stream that is given back.
DxfStream& Override(DxfStream& out, DimensionVariable variable) {
  WriteIntGroup(out, group::extended::kInteger, static_cast<int>(variable));
  return out;
}

void WriteToleranceOverrides(DxfStream& out, const DimensionText::Tolerances& tolerances) {
  WriteRealGroup(Override(out, DimensionVariable::UpperTolerance), group::extended::kReal, tolerances.upper);
  WriteIntGroup(Override(out, DimensionVariable::ShowTolerances), group::extended::kInteger, 1);
  WriteRealGroup(Override(out, DimensionVariable::LowerTolerance), group::extended::kReal, tolerances.lower);
  WriteIntGroup(Override(out, DimensionVariable::ToleranceDecimals), group::extended::kInteger, tolerances.decimals);
  WriteIntGroup(Override(out, DimensionVariable::ToleranceZeros), group::extended::kInteger,
                tolerances.trailing_zeros ? 0 : kDropTrailingZeros);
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
  bool usable = true;
  const std::vector<st_text_occurrence*> runs = InReadingOrder(text);
  if (HasRoles(text)) {
    ReadTextsByRoles(runs, parts, usable);
  } else {
    ReadTextsWithoutRoles(runs, parts);
  }
  if (!usable || !parts.value || (parts.upper && !parts.lower)) return parts;
  parts.use = std::abs(writer.dimension_length_factor - 1.0) < kFactorTolerance ? ValueUse::Measured : ValueUse::Scaled;
  return parts;
}

DimensionText BuildDimensionText(const DxfWriterContext& writer, const st_composite_text& text,
                                 const DimensionTexts& parts, std::optional<double> measurement,
                                 std::string_view own_prefix) {
  DimensionText result;
  // R12 knows no overrides of a dimension's style, nor the application that they belong to, so its text says all.
  if (!WritesR12() && std::abs(writer.dimension_length_factor - 1.0) > kScaleTolerance) {
    result.length_factor = writer.dimension_length_factor;
  }
  const std::optional<char> decimal_sign = WritesR12() ? std::nullopt : DecimalSignOf(parts);
  if (decimal_sign && MeasurementReadsAsValue(parts, measurement, writer.dimension_length_factor, *decimal_sign)) {
    // A reader adds its own tolerances at the end of the text, and can only where nothing follows them.
    if (parts.lower && parts.after.empty()) result.tolerances = ToleranceOverrides(parts, *decimal_sign);
    if (result.tolerances || !parts.upper) {
      TextAsItReads format(text);
      for (const st_text_occurrence* run : parts.before) {
        if (own_prefix.empty() || EncodeDxfText(*run).text != own_prefix) format.Add(*run);
      }
      format.Add(*parts.value, "<>");
      format.AddAll(parts.after);
      result.text = "<>";
      if (format.text() != result.text) result.value_format = format.text();
      result.value_decimals = NumberOf(parts.value)->decimals;
      if (*decimal_sign) result.decimal_sign = decimal_sign;
      return result;
    }
  }

  // Elsewhere the text says all, so that also readers that take no overrides show it.
  TextAsItReads literal(text);
  literal.AddAll(parts.before);
  if (parts.use == ValueUse::Unusable && !parts.value_texts.empty()) {
    literal.AddAll(parts.value_texts);
  } else if (parts.value) {
    literal.Add(*parts.value);
  }
  AddTolerancesAsText(literal, parts);
  literal.AddAll(parts.after);
  result.text = literal.text();
  return result;
}

void FormatDimensionText(const DxfWriterContext& writer, DxfStream& out, const st_composite_text& text,
                         const DimensionText& dimension_text) {
  WriteGroup(out, group::kText, dimension_text.text);
  // An R12 file has no DIMSTYLE table to define the style.
  if (!WritesR12()) WriteGroup(out, group::dimension::kStyle, DimstyleName(writer.millimetres, IsUpright(text)));
}

void WriteDimensionOverrides(DxfStream& out, const DimensionText& dimension_text, double text_height) {
  const bool styled = !dimension_text.value_format.empty() || dimension_text.value_decimals ||
                      dimension_text.tolerances || dimension_text.decimal_sign || dimension_text.length_factor;
  if (!styled) return;
  WriteGroup(out, group::extended::kApplication, "ACAD");
  WriteGroup(out, group::extended::kText, "DSTYLE");
  WriteGroup(out, group::extended::kBracket, "{");
  if (!dimension_text.value_format.empty()) {
    WriteGroup(Override(out, DimensionVariable::TextFormat), group::extended::kText, dimension_text.value_format);
  }
  if (dimension_text.value_decimals) {
    const int decimals = *dimension_text.value_decimals;
    WriteIntGroup(Override(out, DimensionVariable::Decimals), group::extended::kInteger, decimals);
    // Rounding to the last decimal changes nothing that is shown. Some readers take the style's 0, which means no
    // rounding, for rounding to whole numbers.
    WriteRealGroup(Override(out, DimensionVariable::Rounding), group::extended::kReal, std::pow(10.0, -decimals));
  }
  if (dimension_text.tolerances) WriteToleranceOverrides(out, *dimension_text.tolerances);
  if (dimension_text.decimal_sign) {
    WriteIntGroup(Override(out, DimensionVariable::DecimalSign), group::extended::kInteger,
                  static_cast<unsigned char>(*dimension_text.decimal_sign));
  }
  if (dimension_text.length_factor) WriteDimScaleOverrides(out, *dimension_text.length_factor, text_height);
  WriteGroup(out, group::extended::kBracket, "}");
}

}  // namespace ostrel
