// Number texts through std::to_chars and std::from_chars.
#include "util/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "util/text.h"

namespace ostrel {
namespace {

// Writes integers and reals as text with std::to_chars and reads numbers back from the start of a
// text. The reals all go through AppendReal, and the notations that can have an exponent also pass
// WithWideExponent, which widens it. Both readers let SkipSpaceAndSign find the sign and the first
// place after it, and return a length counted from the start of the whole text. ParseReal compares
// that length with the text's size.
void AppendReal(std::string& text, double value, std::chars_format format, int precision) {
  // The longest fixed text has a sign, 309 digits, a point and 350 decimals: 661 characters in a
  // buffer of 674. So to_chars has room, and its error code is not read.
  char digits[std::numeric_limits<double>::max_exponent10 + kMostDecimals + 16];
  const auto end = std::to_chars(digits, std::end(digits), value, format, std::clamp(precision, 0, kMostDecimals));
  text.append(digits, end.ptr);
}

std::string WithWideExponent(double value, std::chars_format format, int precision, int exponent_digits) {
  std::string text;
  AppendReal(text, value, format, precision);
  if (const std::size_t mark = text.find('e'); mark != std::string::npos) {
    // Steps over the 'e' and the sign after it. "1.000000e+15" has two exponent digits, so for
    // three one zero goes in: "1.000000e+015".
    const std::size_t first_digit = mark + 2;
    const int missing = exponent_digits - static_cast<int>(text.size() - first_digit);
    if (missing > 0) text.insert(first_digit, static_cast<std::size_t>(missing), '0');
  }
  return text;
}

struct SignedDigits {
  bool negative = false;
  std::size_t start = 0;
};

SignedDigits SkipSpaceAndSign(std::string_view text) {
  const std::size_t at = std::min(text.find_first_not_of(kWhiteSpace), text.size());
  if (at == text.size() || (text[at] != '-' && text[at] != '+')) return {false, at};
  return {text[at] == '-', at + 1};
}

// What a number that no double holds is nearest to: 0 when it is tiny, else infinity.
double OutOfRangeValue(std::string_view number) {
  const std::size_t mark = number.find_first_of("eE");
  // With an exponent its sign decides. Without one, "0.00…01" is tiny because only zeros stand
  // before the point, while 400 digits without a point give infinity.
  const bool tiny =
      mark != std::string_view::npos ? number[mark + 1] == '-' : number.find_first_not_of('0') == number.find('.');
  return tiny ? 0 : std::numeric_limits<double>::infinity();
}

}  // namespace

void AppendInteger(std::string& text, std::int64_t value) {
  char digits[24];
  text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

void AppendFixed(std::string& text, double value, int decimals) {
  AppendReal(text, value, std::chars_format::fixed, decimals);
}

std::string FixedText(double value, int decimals) {
  std::string text;
  AppendFixed(text, value, decimals);
  return text;
}

std::string ExponentText(double value, int decimals, int exponent_digits) {
  return WithWideExponent(value, std::chars_format::scientific, decimals, exponent_digits);
}

std::string GeneralText(double value, int digits) {
  return WithWideExponent(value, std::chars_format::general, digits, kExponentDigits);
}

LeadingNumber<int> ReadLeadingInt(std::string_view text) {
  using Limits = std::numeric_limits<int>;
  const auto [negative, start] = SkipSpaceAndSign(text);
  std::int64_t size = 0;
  std::size_t at = start;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    // The cap of 2147483648 keeps long digit runs from overflowing and still lets the lowest int
    // through; a positive 2147483648 is cut to 2147483647 on return.
    size = std::min(size * 10 + (text[at] - '0'), -std::int64_t{Limits::min()});
  }
  if (at == start) return {};
  return {static_cast<int>(std::min<std::int64_t>(negative ? -size : size, Limits::max())), at};
}

LeadingNumber<double> ReadLeadingReal(std::string_view text) {
  const auto [negative, start] = SkipSpaceAndSign(text);
  const std::string_view rest = text.substr(start);
  // from_chars would itself take "inf", "nan" and a second minus, as in "--5".
  if (rest.empty() || !(IsDigit(rest[0]) || rest[0] == '.')) return {};
  double value = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (error == std::errc::invalid_argument) return {};
  const std::string_view number(rest.data(), end);
  if (error == std::errc::result_out_of_range) value = OutOfRangeValue(number);
  return {negative ? -value : value, start + number.size()};
}

std::optional<double> ParseReal(std::string_view text) {
  const LeadingNumber<double> number = ReadLeadingReal(text);
  // An empty text has length 0 and size 0, so the comparison alone would let it pass.
  if (number.length == 0 || number.length != text.size()) return std::nullopt;
  return number.value;
}

}  // namespace ostrel
