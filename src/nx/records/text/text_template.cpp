/*
 * Works out the text that an annotation or table cell displays. ReadUgReferencedText first tries
 * to repeat the text of the related object, and falls back on the record's own template.
 * ExpandUgTextTemplate then copies that template piece by piece and asks FindAttributeValue for
 * the value of each quoted title.
 */
#include "nx/records/text/text_template.h"

#include <optional>

#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"

namespace ostrel {
namespace {

constexpr std::string_view kPlaceholderStart = "<W";

std::string_view FindAttributeValue(std::string_view title, std::span<const std::string> own_attributes) {
  const bool own_only = title.starts_with('?');
  if (own_only) title.remove_prefix(1);
  // Titles stand at even places, each followed by its value; the bound on i + 1 leaves out a last
  // title that has no value.
  for (size_t i = 0; i + 1 < own_attributes.size(); i += 2) {
    if (own_attributes[i] == title) return own_attributes[i + 1];
  }
  if (own_only) return {};
  for (const UgAttributeEntry& attribute : CurrentPart().attribute_table.entries) {
    if (attribute.title == title) return attribute.text;
  }
  return {};
}

// The text of an annotation that has a single run of a single line.
std::optional<std::string> ReadOnlyText(int32_t annotation) {
  const std::vector<UgTextRun> runs = ReadUgObject(annotation).textRuns;
  if (runs.size() != 1) return std::nullopt;
  const std::vector<std::string> lines = ReadUgObject(runs.front().id).strings;
  if (lines.size() != 1) return std::nullopt;
  return lines.front();
}

}  // namespace

std::string ExpandUgTextTemplate(std::string_view text, std::span<const std::string> own_attributes) {
  std::string expanded;
  while (true) {
    const size_t start = text.find(kPlaceholderStart);
    const size_t end = text.find('>', start);
    // Without a start, the search for '>' from npos fails too, so this one test ends the loop in
    // both cases and keeps an unclosed placeholder as plain text.
    if (end == std::string_view::npos) return expanded.append(text);
    const std::string_view code = text.substr(start, end - start);
    // If NO has the value 7, "Part <W@NO>!" adds "Part 7" here and leaves "!" for the next round.
    // A code without '@' is copied unchanged.
    if (const size_t at = code.find('@'); at != std::string_view::npos) {
      expanded.append(text.substr(0, start)).append(FindAttributeValue(code.substr(at + 1), own_attributes));
    } else {
      expanded.append(text.substr(0, end + 1));
    }
    text.remove_prefix(end + 1);
  }
}

std::string ReadUgReferencedText(int32_t source, int32_t default_owner) {
  const UgObjectRecord record = ReadUgObject(source);
  // The link of a title block's text names the root of the drawings, which has no text: the template holds then.
  if (record.relatedObject != 0) {
    if (std::optional<std::string> text = ReadOnlyText(record.relatedObject)) return std::move(*text);
  }
  const bool has_template = !record.tableCell.text.empty() || record.strings.empty();
  const std::string& text = has_template ? record.tableCell.text : record.strings.front();
  return ExpandUgTextTemplate(text, ReadUgObject(record.targetRef != 0 ? record.targetRef : default_owner).labelBlocks);
}

}  // namespace ostrel
