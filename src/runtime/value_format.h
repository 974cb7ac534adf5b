// The value formatters: reals with the configured number of decimals, and printf-like formatting that is type-safe
// and the same on every platform.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace ostrel {

// NB_DECIMALE of the current configuration; 10 without one, or when it is negative.
int ConfiguredDecimals();

// The "%k" form, in which every real of a DXF file is written: fixed, without the zeros after the first decimal
// ("2.5", "3.0", never "-0.0"). A value that would take more than 20 characters is written as "1.000000e+015".
void AppendShortReal(std::string& text, double value, int decimals);

// One argument of a format.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}

  std::variant<std::int64_t, double, std::string_view> value;
};

std::string FormatToText(std::string_view format, std::initializer_list<FormatArgument> arguments);
int FormatToStream(std::FILE* stream, std::string_view format, std::initializer_list<FormatArgument> arguments);

// Formats as printf does: flags, width and precision with d, i, o, u, x, X, s, c, e, f, g and p. Besides, "%k" is the
// form above, and "%r" has all the configured decimals, with an exponent when EXPONENTIAL_WRITTING is set.
// There is no escape for a percent sign. A missing argument counts as 0 or as the empty text.
template <typename... Arguments>
std::string FormatValueBySpec2(std::string_view format, const Arguments&... arguments) {
  return FormatToText(format, {arguments...});
}

// Writes the text and a line break, and gives the number of bytes written. It knows no "%r", and its "%k" keeps the
// sign of zero and never takes an exponent.
template <typename... Arguments>
int FormatValueBySpec(std::FILE* stream, std::string_view format, const Arguments&... arguments) {
  return FormatToStream(stream, format, {arguments...});
}

}  // namespace ostrel
