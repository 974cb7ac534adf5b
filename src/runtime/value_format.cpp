// The interpreter of format texts.
#include "runtime/value_format.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/files.h"
#include "runtime/config.h"
#include "util/geometry.h"
#include "util/number_text.h"
#include "util/text.h"

namespace ostrel {
namespace {

constexpr int kDefaultDecimals = 10;
constexpr std::size_t kLongestFixedText = 20;
constexpr int kWidestField = 1024;

// Only %k and %r depend on it.
enum class Target { Text, Stream };

// What stands between the percent sign and the conversion letter.
struct Field {
  std::string_view flags;
  int width = 0;
  std::optional<int> precision;

  bool Has(char flag) const { return flags.find(flag) != std::string_view::npos; }
};

// "-08.3" gives the flags "-0", the width 8 and the precision 3. The clamps bound how much padding
// a format can ask for.
Field ParseField(std::string_view text) {
  Field field;
  field.flags = text.substr(0, text.find_first_not_of("-+ 0#"));
  field.width = std::clamp(ReadLeadingInt(text.substr(field.flags.size())).value, 0, kWidestField);
  if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
    field.precision = std::clamp(ReadLeadingInt(text.substr(point + 1)).value, 0, kWidestField);
  }
  return field;
}

std::string Padded(std::string text, const Field& field) {
  // The maximum keeps the unsigned difference from wrapping when the text is wider than the field.
  const std::size_t missing = std::max<std::size_t>(field.width, text.size()) - text.size();
  return text.insert(field.Has('-') ? text.size() : 0, missing, ' ');
}

std::string PaddedNumber(std::string number, const Field& field) {
  if (!number.starts_with('-') && (field.Has('+') || field.Has(' '))) number.insert(0, 1, field.Has('+') ? '+' : ' ');
  if (field.Has('0') && !field.Has('-') && std::ssize(number) < field.width) {
    // Zeros go behind the sign: -5 in a field of 4 becomes "-005". Nothing is then missing for
    // Padded.
    number.insert(std::min(number.find_first_not_of("+- "), number.size()), field.width - number.size(), '0');
  }
  return Padded(std::move(number), field);
}

std::string IntegerText(std::int64_t value, char letter, const Field& field) {
  const bool is_signed = letter == 'd' || letter == 'i';
  // A negative number under an unsigned letter is taken as 32 bits: -1 with 'u' gives 4294967295.
  if (!is_signed && value < 0) value = static_cast<std::uint32_t>(value);
  const int base = letter == 'o' ? 8 : ToUpper(letter) == 'X' ? 16 : 10;
  // Enough for the longest cases, 21 octal digits or 19 decimal digits with a sign.
  char digits[24];
  std::string text(digits, std::to_chars(digits, std::end(digits), value, base).ptr);
  const int sign = value < 0;
  // The precision counts digits without the sign: -5 with precision 3 lacks 3 + 1 - 2 = 2 zeros
  // and becomes "-005".
  const int missing = field.precision.value_or(0) + sign - static_cast<int>(text.size());
  if (missing > 0) text.insert(sign, missing, '0');
  if (field.Has('#') && base != 10 && value != 0) text.insert(0, base == 8 ? "0" : "0x");
  return PaddedNumber(letter == 'X' ? ToUpper(text) : text, field);
}

void DropTrailingZeros(std::string& text, int decimals) {
  // The count must be the number of digits behind the point. At 1 the loop stops, so "3.000"
  // becomes "3.0", and at 0 a whole number such as "100" is untouched.
  for (; decimals > 1 && text.back() == '0'; --decimals) text.pop_back();
}

class Formatter {
 public:
  // Keeps pointers into the argument list, so the formatter must not outlive the call that owns
  // the list.
  Formatter(std::initializer_list<FormatArgument> arguments, Target target)
      : next_(arguments.begin()), end_(arguments.end()), target_(target) {}

  std::string Run(std::string_view format) {
    std::string text;
    for (std::size_t mark; (mark = format.find('%')) != std::string_view::npos;) {
      text += format.substr(0, mark);
      format.remove_prefix(mark + 1);
      // The first letter ends the field, whatever stands before it. Without one, the rest of the
      // format is dropped.
      const std::size_t letter = std::ranges::find_if(format, IsLetter) - format.begin();
      if (letter == format.size()) return text;
      const bool sized = format[letter] == 'h' || ToUpper(format[letter]) == 'L';
      const std::string_view letters = format.substr(letter, sized ? 2 : 1);
      const Field field = ParseField(format.substr(0, letter));
      text += sized ? ConvertSized(letters, field) : Convert(letters[0], field);
      format.remove_prefix(letter + letters.size());
    }
    return text.append(format);
  }

 private:
  std::string ConvertSized(std::string_view letters, const Field& field) {
    // Narrowing wraps as a short does: 70000 gives 4464.
    if (letters == "hd" || letters == "hi") return IntegerText(static_cast<std::int16_t>(NextInteger()), 'd', field);
    if (letters == "ho" || letters == "hu") {
      return IntegerText(static_cast<std::uint16_t>(NextInteger()), letters[1], field);
    }
    constexpr std::string_view kSameAsPlain[] = {"ld", "lu", "le", "lf", "lg", "Le", "Lf", "Lg"};
    // Arguments are already 64 bits wide or double, so the size letter changes nothing. Any other
    // pair gives no text and uses up no argument.
    return std::ranges::count(kSameAsPlain, letters) ? Convert(letters[1], field) : std::string();
  }

  std::string Convert(char letter, const Field& field) {
    const int decimals = field.precision.value_or(6);
    switch (letter) {
      case 'd':
      case 'i':
      case 'o':
      case 'u':
      case 'x':
      case 'X':
        return IntegerText(NextInteger(), letter, field);
      case 'p':
        // The field's own flags and width are ignored: 255 gives "000000FF".
        return IntegerText(NextInteger(), 'X', {.precision = 8});
      case 's':
        // As a length, -1 becomes the largest size_t, so without a precision the whole text is
        // taken.
        return Padded(std::string(NextText().substr(0, field.precision.value_or(-1))), field);
      case 'e':
        return PaddedNumber(ExponentText(NextReal(), decimals), field);
      case 'f':
        return PaddedNumber(FixedText(NextReal(), decimals), field);
      case 'g':
        return PaddedNumber(GeneralText(NextReal(), decimals), field);
      case 'k':
        return ShortReal(NextReal());
      case 'r':
        if (target_ == Target::Text) return FullReal(NextReal());
        [[fallthrough]];
      default:
        // Takes 'c', letters without a case and, for a stream, 'r'. Each uses up one argument.
        return std::string(1, static_cast<char>(NextInteger()));
    }
  }

  std::string ShortReal(double value) const {
    std::string text;
    if (target_ == Target::Text) {
      AppendShortReal(text, value, ConfiguredDecimals());
    } else {
      AppendFixed(text, value, ConfiguredDecimals());
      DropTrailingZeros(text, ConfiguredDecimals());
    }
    return text;
  }

  static std::string FullReal(double value) {
    return CurrentOptions().robcad.exponential_writting != 0 ? ExponentText(value, ConfiguredDecimals(), 2)
                                                             : FixedText(value, ConfiguredDecimals());
  }

  // Past the end it gives 0 without moving, which NextText turns into an empty text.
  FormatArgument Next() { return next_ != end_ ? *next_++ : FormatArgument(0); }

  // A real is truncated, and a text counts as 0.
  std::int64_t NextInteger() {
    const FormatArgument argument = Next();
    if (const auto* real = std::get_if<double>(&argument.value)) return TruncateToInt(*real);
    const auto* integer = std::get_if<std::int64_t>(&argument.value);
    return integer ? *integer : 0;
  }

  double NextReal() {
    const FormatArgument argument = Next();
    if (const auto* integer = std::get_if<std::int64_t>(&argument.value)) return static_cast<double>(*integer);
    const auto* real = std::get_if<double>(&argument.value);
    return real ? *real : 0;
  }

  std::string_view NextText() {
    const FormatArgument argument = Next();
    const auto* text = std::get_if<std::string_view>(&argument.value);
    return text ? *text : std::string_view();
  }

  const FormatArgument* next_;
  const FormatArgument* end_;
  Target target_;
};

}  // namespace

int ConfiguredDecimals() {
  const int decimals = CurrentOptions().tolerance.nb_decimale;
  return decimals < 0 ? kDefaultDecimals : decimals;
}

void AppendShortReal(std::string& text, double value, int decimals) {
  const std::size_t start = text.size();
  // Built anew on each call, as appending may move the characters.
  const auto written = [&] { return std::string_view(text).substr(start); };
  // A text too long for its field gives up decimals, never precision: the exponent form is left to values whose
  // whole part alone does not fit.
  const int fewest = std::min(decimals, 1);
  AppendFixed(text, value, decimals);
  while (written().size() > kLongestFixedText && decimals > fewest) {
    // With 10 decimals 123456789012.5 takes 23 characters, 3 too many, so 7 decimals are tried.
    // The loop repeats because rounding can carry into a new leading digit.
    decimals = std::max(fewest, decimals - static_cast<int>(written().size() - kLongestFixedText));
    text.resize(start);
    AppendFixed(text, value, decimals);
  }
  if (written().size() > kLongestFixedText) {
    // Reading the fixed text back gives the exponent form the value as already rounded to the
    // fewest decimals.
    const double rounded = ReadLeadingReal(written()).value;
    text.resize(start);
    text += ExponentText(rounded);
    return;
  }
  DropTrailingZeros(text, decimals);
  // Small negative values round to this: -0.00001 with 3 decimals is "-0.000" before its zeros are
  // dropped.
  if (written() == "-0.0") text.erase(start, 1);
}

std::string FormatToText(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  return Formatter(arguments, Target::Text).Run(format);
}

int FormatToStream(std::FILE* stream, std::string_view format, std::initializer_list<FormatArgument> arguments) {
  const std::string line = Formatter(arguments, Target::Stream).Run(format) + '\n';
  // The count includes the line break. It is 0 for a null stream or a failed write.
  return stream && platform::Write(stream, line) ? static_cast<int>(line.size()) : 0;
}

}  // namespace ostrel
