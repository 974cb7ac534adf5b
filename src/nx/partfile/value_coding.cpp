// Fetching packed items, and the text of stored dates.
#include "nx/partfile/value_coding.h"

#include <array>
#include <chrono>
#include <string_view>

namespace ostrel {
namespace {

// Gathers the bytes of a packed item for the decoders, and turns a stored day and time into text.
// TwoDigits serves the date text: it puts the filler in place of a leading zero and expects a
// value from 0 to 99.
std::string TwoDigits(std::int64_t value, char filler) {
  return {value < 10 ? filler : static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

PackedItem ReadPackedItem(const PartImage& image, std::size_t at) {
  constexpr std::size_t kFollowing = 8;
  if (at >= image.size()) return {};
  PackedItem item{.lead = image.bytes[at]};
  // Nine bytes must be left, the lead and eight more. In a part of 20 bytes position 11 still
  // takes the fast read, while 12 goes to the loop, where missing bytes count as zero.
  if (image.size() - at > kFollowing) {
    item.following = image.bytes.Read<std::uint64_t>(at + 1, ByteOrder::Big);
  } else {
    for (std::size_t i = 1; i <= kFollowing; ++i) item.following = item.following << 8 | image.bytes[at + i];
  }
  return item;
}

std::string FormatUgDate(std::int32_t day, std::int32_t time_of_day) {
  constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Day 4 with time 605 gives 86400 + 3630 = 90030 seconds, or "Fri Jan  2 01:00:30 1970".
  // Unsigned arithmetic wraps where signed overflow would be undefined.
  const auto seconds = static_cast<std::int32_t>(86400 * (static_cast<std::uint32_t>(day) - 3) +
                                                 6 * static_cast<std::uint32_t>(time_of_day));
  if (seconds < 0) return "Undefined date";

  const std::chrono::sys_days days{std::chrono::days{seconds / 86400}};
  const std::chrono::year_month_day date{days};
  std::string text(kWeekdays[std::chrono::weekday{days}.c_encoding()]);
  text += ' ';
  text += kMonths[static_cast<unsigned>(date.month()) - 1];
  text += ' ' + TwoDigits(static_cast<unsigned>(date.day()), ' ');
  text += ' ' + TwoDigits(seconds / 3600 % 24, '0');
  text += ':' + TwoDigits(seconds / 60 % 60, '0');
  text += ':' + TwoDigits(seconds % 60, '0');
  return text + ' ' + std::to_string(static_cast<int>(date.year())) + '\n';
}

}  // namespace ostrel
