// The fonts of a part's drafting texts. NX stores their names only, so the width of a character comes from a table of
// the fonts that ship with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

class RecordCursor;
struct UgPartContext;

// The width of a character, as a share of its height, in a font that is not known.
inline constexpr double kDefaultFontWidthFactor = 0.5;

struct UgFont {
  std::string name;
  double width_factor = kDefaultFontWidthFactor;
};

// Font number n is element n - 1.
using UgFontTable = std::vector<UgFont>;

// Reads the record of the font table object, from its start, in either coding.
UgFontTable ReadUgFontTable(const UgPartContext& part, RecordCursor in);

// Gives each font the factor of its name.
void ComputeUgFontWidths(UgFontTable& fonts);

double GetUgFontWidthFactor(std::string_view font_name);

// The width factor of a font of the current part; the default for a number that the part does not have.
double GetUgFontTableValue(int32_t font_number);

// Compare without regard to case, and give 0 for equal texts. The second looks at the first `count` characters only.
int CompareUgTextNoCase(std::string_view a, std::string_view b);
int CompareUgTextNoCaseN(std::string_view a, std::string_view b, size_t count);

}  // namespace ostrel
