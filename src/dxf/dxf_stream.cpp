// Group output: the inner loop of the writer. Nothing here allocates but the growth of the stream.
#include "dxf/dxf_stream.h"

#include <algorithm>
#include <cmath>

#include "dxf/group_codes.h"
#include "runtime/value_format.h"
#include "util/number_text.h"
#include "util/text.h"

namespace ostrel {
namespace {

constexpr int kCoordinateStep = 10;

// Both handle functions share this one reference, so NextHandle sees what TakeHandle has advanced.
// The first handle given is 2000, and no number below that comes from here.
std::int64_t& HandleCounter() {
  static std::int64_t counter = 2000;
  return counter;
}

// Right-aligned in three columns.
void AppendCode(std::string& text, int code) {
  // Each test adds one blank, and a code of one digit meets both: 5 gives "  5", 62 gives " 62"
  // and 100 gives "100".
  if (code < 10) text += ' ';
  if (code < 100) text += ' ';
  AppendInteger(text, code);
  text += '\n';
}

bool BreaksLine(char c) { return c == '\n' || c == '\r' || c == '\0'; }

// The value in place of one that is refused.
double Written(DxfStream& out, double value) {
  // The refusal is counted before the 0 is returned, so the group stays well formed while the
  // count tells the walk to drop the entity.
  if (std::isfinite(value)) return value;
  RefuseNumber(out);
  return 0.0;
}

}  // namespace

void WriteGroup(DxfStream& out, int code, std::string_view value) {
  std::string& text = out.text;
  AppendCode(text, code);
  const std::size_t start = text.size();
  text += value;
  // Starts at the value, so that the line end after the code survives. It runs before the
  // trimming, so a line break at the end of the value becomes a blank and is cut off too: "A\n" is
  // written as "A".
  std::replace_if(text.begin() + start, text.end(), BreaksLine, ' ');
  text.resize(start + TrimTrailingBlanks(std::string_view(text).substr(start)).size());
  text += '\n';
}

void WriteRealGroup(DxfStream& out, int code, double value) {
  AppendCode(out.text, code);
  AppendShortReal(out.text, Written(out, value), ConfiguredDecimals());
  out.text += '\n';
}

void WriteExactRealGroup(DxfStream& out, int code, double value) {
  constexpr int kFewestDigits = 15;  // every double of 15 digits reads back as itself, 17 digits spell every double
  constexpr int kMostDigits = 17;
  value = Written(out, value);
  // Negative zero compares equal to 0, so this assignment drops its sign.
  if (value == 0) value = 0.0;  // not "-0.0"
  std::string digits;
  // Stops at the first text that reads back as the same double. 0.1 passes with 15 digits; 0.1 +
  // 0.2 fails with 15 and 16 and ends as 0.30000000000000004. If no round breaks off, the text of
  // 17 digits stands.
  for (int count = kFewestDigits; count <= kMostDigits; ++count) {
    digits = GeneralText(value, count);
    if (ParseReal(digits) == value) break;
  }
  // Infinity and NaN were replaced above, so only a bare whole number lacks both characters here.
  if (digits.find_first_of(".e") == std::string::npos) digits += ".0";  // "2.0", as the other reals
  WriteGroup(out, code, digits);
}

void RefuseNumber(DxfStream& out) { ++out.refused_numbers; }

void WriteIntGroup(DxfStream& out, int code, std::int64_t value) {
  AppendCode(out.text, code);
  AppendInteger(out.text, value);
  out.text += '\n';
}

void WritePointGroups(DxfStream& out, int code, const Zel_Point3D& point) {
  WriteXyGroups(out, code, point);
  // With code 10, x and y have gone under 10 and 20, and z goes under 30.
  WriteRealGroup(out, code + 2 * kCoordinateStep, point.z);
}

void WriteXyGroups(DxfStream& out, int code, const Zel_Point3D& point) {
  WriteRealGroup(out, code, point.x);
  WriteRealGroup(out, code + kCoordinateStep, point.y);
}

void WriteFixedGroups(DxfStream& out, std::span<const FixedGroup> groups) {
  for (const FixedGroup& fixed : groups) WriteGroup(out, fixed.code, fixed.value);
}

std::int64_t TakeHandle() { return HandleCounter()++; }

std::int64_t NextHandle() { return HandleCounter(); }

std::int64_t WriteHandleGroup(DxfStream& out) {
  const std::int64_t handle = TakeHandle();
  WriteIntGroup(out, group::kHandle, handle);
  return handle;
}

}  // namespace ostrel
