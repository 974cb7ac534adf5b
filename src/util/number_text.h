// Numbers to text and back, the same on every platform and in every locale.
// The printf notations say what a text looks like; none is made by the C library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// More decimals than a double has digits say nothing; a larger count is taken as this one, a negative one as 0.
inline constexpr int kMostDecimals = 350;

// Exponents have three digits ("1.000000e+015") unless said otherwise.
inline constexpr int kExponentDigits = 3;

void AppendInteger(std::string& text, std::int64_t value);        // "%d"
void AppendFixed(std::string& text, double value, int decimals);  // "%.*f"

std::string FixedText(double value, int decimals = 6);                                            // "%.*f"
std::string ExponentText(double value, int decimals = 6, int exponent_digits = kExponentDigits);  // "%.*e"
std::string GeneralText(double value, int digits = 6);                                            // "%.*g"

// A number at the start of a text, and how many characters it takes, with the white space before it.
template <typename T>
struct LeadingNumber {
  T value{};
  std::size_t length = 0;  // 0 when no number stands there; the value is 0 then
};

// White space, a sign and digits, as atoi reads them. A value beyond 32 bits gives the nearest int.
LeadingNumber<int> ReadLeadingInt(std::string_view text);

// White space, a sign, digits with a full stop and an exponent, as atof reads them; "inf" and "nan" are no numbers.
LeadingNumber<double> ReadLeadingReal(std::string_view text);

// The value of a text that is one real and nothing else.
std::optional<double> ParseReal(std::string_view text);

}  // namespace ostrel
