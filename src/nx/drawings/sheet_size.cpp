/*
 * Finds the standard code for a sheet's sides and writes it, with the name of the unit, into the
 * attributes of the current part. The sides are converted from the part's unit to millimetres,
 * while the sheet's unit picks the series to search, so a part in inches can hold a metric sheet.
 * Only attributes that already exist are rewritten; none is added.
 */
#include "nx/drawings/sheet_size.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "nx/partfile/part_context.h"
#include "nx/records/tables/units.h"

namespace ostrel {
namespace {

// The sides are in the row's own unit, and the shorter must come first, because the search sorts
// the sheet's sides before comparing.
struct StandardSize {
  UgUnits unit;
  double short_side;
  double long_side;
  std::string_view code;
};

constexpr StandardSize kStandardSizes[] = {{UgUnits::Millimetre, 841, 1189, "A0"},
                                           {UgUnits::Millimetre, 594, 841, "A1"},
                                           {UgUnits::Millimetre, 420, 594, "A2"},
                                           {UgUnits::Millimetre, 297, 420, "A3"},
                                           {UgUnits::Millimetre, 210, 297, "A4"},
                                           {UgUnits::Inch, 8.5, 11, "A"},
                                           {UgUnits::Inch, 11, 17, "B"},
                                           {UgUnits::Inch, 17, 22, "C"},
                                           {UgUnits::Inch, 22, 34, "D"},
                                           {UgUnits::Inch, 34, 44, "E"},
                                           {UgUnits::Inch, 28, 40, "F"},
                                           {UgUnits::Inch, 28, 44, "H"},
                                           {UgUnits::Inch, 34, 55, "J"}};

// A unit other than inches is taken as millimetres already.
double InMillimetres(double length, UgUnits unit) {
  return unit == UgUnits::Inch ? length * kMillimetresPerInch : length;
}

// A portrait sheet has the code of its landscape twin.
std::string_view FindSizeCode(double height_mm, double width_mm, UgUnits series) {
  const auto is_side = [series](double side_mm, double standard) {
    return std::abs(side_mm - InMillimetres(standard, series)) <= kPointTolerance;
  };
  for (const StandardSize& size : kStandardSizes) {
    // A sheet 11 inches high and 17 wide measures 279.4 by 431.8 mm and matches "B"; so does one
    // 17 high and 11 wide, as the smaller side is always compared with the short one.
    if (size.unit == series && is_side(std::min(height_mm, width_mm), size.short_side) &&
        is_side(std::max(height_mm, width_mm), size.long_side)) {
      return size.code;
    }
  }
  return "A0";
}

}  // namespace

void SetSheetSizeAttributes(double height, double width, UgUnits sheet_unit) {
  UgPartContext& part = CurrentPart();
  const bool is_metric = sheet_unit == UgUnits::Millimetre;
  const std::string_view code = FindSizeCode(InMillimetres(height, part.units), InMillimetres(width, part.units),
                                             is_metric ? UgUnits::Millimetre : UgUnits::Inch);
  // The loop does not stop at a match, so repeated titles are all rewritten.
  for (UgAttributeEntry& attribute : part.attribute_table.entries) {
    if (attribute.title == "$SH_SHEET_SIZE") attribute.text = code;
    if (attribute.title == "$SH_SHEET_UNITS") attribute.text = is_metric ? "MM" : "INCHES";
  }
}

}  // namespace ostrel
