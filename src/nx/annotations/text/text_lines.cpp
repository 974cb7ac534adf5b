/*
 * Rewrites the lines of a note in place, from first to last, so that each can be parsed without
 * the others. A line is cleaned up, then parsed to move the pairing counters, and an underline
 * that it leaves open is written into the lines after it before their turn comes. The counter for
 * underlines starts afresh with each line, while those of other letters run on to the end, where
 * the last line gets the closing codes.
 */
#include "nx/annotations/text/text_lines.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "nx/records/text/code_pairs.h"
#include "nx/records/text/text_segments.h"
#include "platform/encoding.h"
#include "util/substrings.h"

namespace ostrel {
namespace {

bool IsUtf8(std::string_view text) {
  while (const std::optional<platform::Utf8Character> character = platform::ReadUtf8Character(text)) {
    text.remove_prefix(character->length);
  }
  // Anything left over is a byte that begins no valid character. An empty text counts as UTF-8.
  return text.empty();
}

// The single byte for a lead byte from 0xC2 to 0xC5 and its continuation byte.
std::optional<char> JoinBytes(uint8_t lead, uint8_t next) {
  constexpr uint8_t kFirstLead = 0xC2;
  constexpr int kShifts[] = {0, 64, -103, -75};
  if (lead < kFirstLead || lead >= kFirstLead + std::ssize(kShifts) || (next & 0xC0) != 0x80) return std::nullopt;
  // The lead byte selects the shift: 0xC3 0xA9 has shift 64 and gives 0xE9.
  return static_cast<char>(next + kShifts[lead - kFirstLead]);
}

void RemoveTrailingCarriageReturns(std::span<std::string> lines) {
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
}

void RemoveRepeatedFrameSeparators(std::string& line) {
  const size_t first = line.find(text_code::kFrameSeparator);
  if (first == std::string::npos) return;
  // The search for repeats starts behind the first separator, so that one stays.
  const size_t kept = first + text_code::kFrameSeparator.size();
  line = line.substr(0, kept) + ReplaceAll(line.substr(kept), text_code::kFrameSeparator, "");
}

void OpenClosedFrame(std::string& line) {
  const bool opens = Contains(line, text_code::kFrameSeparator) || Contains(line, text_code::kFrameStart);
  if (!opens && Contains(line, text_code::kFrameEnd)) line.insert(0, text_code::kFrameSeparator);
}

// A bare size code goes back to the normal size.
void ExpandUgCharSizeCodes(std::string& line) {
  for (const std::string_view bare : {"<C>", "<c>"}) line = ReplaceAll(line, bare, "<C1.0>");
}

// The underline goes on up to the first line that has an underline code of its own.
void ContinueUnderline(std::span<std::string> following) {
  for (std::string& line : following) {
    // Asked before the insertion, after which every line would hold the code. In a line with a
    // code of its own, the inserted one pairs with it; a line without gets one at each end.
    const bool closes = Contains(line, text_code::kUnderline);
    line.insert(0, text_code::kUnderline);
    if (closes) return;
    line += text_code::kUnderline;
  }
}

void CloseOpenCodes(std::string& line) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // A counter of 1 stands for a code opened and not closed. It relies on the parsing of all the
    // lines before.
    if (UgCodePairCounter(letter) != 1) continue;
    line += {'<', letter, '>'};
    UgCodePairCounter(letter) = 0;
  }
}

}  // namespace

void PrepareUgTextLines(std::span<std::string> lines) {
  if (lines.empty()) return;
  RemoveTrailingCarriageReturns(lines);
  for (size_t index = 0; index < lines.size(); ++index) {
    std::string& line = lines[index];
    RemoveRepeatedFrameSeparators(line);
    ConvertUgTextCharacters(line);
    OpenClosedFrame(line);
    ExpandUgCharSizeCodes(line);

    ParseUgText(line);  // Counts its codes.
    const bool underline_open = GetUgUnderlineCount() % 2 != 0;
    const std::span<std::string> following = lines.subspan(index + 1);
    if (underline_open) ContinueUnderline(following);
    // An underline open on the last line keeps its count, so that CloseOpenCodes can close it.
    // Elsewhere the count would spoil that of the next line, which has its own opening code by
    // now.
    if (!underline_open || !following.empty()) UgCodePairCounter('U') = 0;
  }
  CloseOpenCodes(lines.back());
  for (std::string& line : lines) {
    // Takes off one blank at most, and leaves a line that is a single blank.
    if (line.size() > 1 && line.ends_with(' ')) line.pop_back();
  }
}

void ConvertUgTextCharacters(std::string& text) {
  if (IsUtf8(text)) return;
  std::string converted;
  for (size_t at = 0; at < text.size(); ++at) {
    // At the last byte, text[at + 1] is the string's closing null. That is no continuation byte,
    // so the last byte is kept as it is.
    const std::optional<char> joined = JoinBytes(static_cast<uint8_t>(text[at]), static_cast<uint8_t>(text[at + 1]));
    converted += joined.value_or(text[at]);
    if (joined) ++at;
  }
  text = std::move(converted);
}

}  // namespace ostrel
