// Reads a DXF file back as groups and records.
#include "support/dxf_reader.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "support/scratch_folder.h"

namespace ostrel::test {
namespace {

constexpr int kTypeCode = 0;
constexpr int kNameCode = 2;
constexpr int kVariableCode = 9;
constexpr int kCommentCode = 999;

[[noreturn]] void Reject(const std::string& why) { throw std::runtime_error("bad DXF: " + why); }

// On a text that is empty or all blanks the search gives `npos`, on which `substr` would throw, so
// the cut is clamped to the size.
std::string_view WithoutLeadingBlanks(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// `from_chars` takes neither leading blanks nor a plus sign, so both go first. The whole rest must
// be one number: read as an int, "  70" gives 70, while "70.0" and "70 " are refused.
template <typename Number>
Number NumberOf(std::string_view text) {
  text = WithoutLeadingBlanks(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) Reject("no number: " + std::string(text));
  return number;
}

// Moves `text` past the line it returns, which stays a view into the caller's text. A line without
// a newline counts as cut, so a file must end in one; CR LF endings are accepted.
std::string_view TakeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) Reject("the last group is cut");
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

DxfRecords SplitIntoRecords(std::string_view text) {
  DxfRecords records;
  while (!text.empty()) {
    // Code and value are taken in two statements because each call moves `text` on, and the code
    // line comes first.
    const int code = NumberOf<int>(TakeLine(text));
    const std::string value(TakeLine(text));
    // Comes before the check for a first record, so comments may head the file.
    if (code == kCommentCode) continue;
    if (code == kTypeCode) {
      records.push_back({.type = value});
    } else if (records.empty()) {
      Reject("a group stands before the first section");
    } else {
      records.back().groups.push_back({code, value});
    }
  }
  return records;
}

// Cuts records into runs that `opening` starts and `closing` ends, and hands each to `take` with its opening record.
template <typename Take>
void ForEachRun(const DxfRecords& records, const std::string& opening, const std::string& closing, Take take) {
  for (auto head = records.begin(); head != records.end();) {
    if (head->type != opening) Reject(head->type + " stands outside a " + opening);
    // Stopping at another opening as well catches a run that was never closed instead of merging
    // it with the next. The records SECTION, LINE, ENDSEC give one run that holds just LINE.
    const auto end = std::find_if(head + 1, records.end(), [&](const DxfRecord& record) {
      return record.type == closing || record.type == opening;
    });
    if (end == records.end() || end->type != closing) Reject("a " + opening + " is not closed");
    take(*head, DxfRecords(head + 1, end));
    head = end + 1;
  }
}

void AddNamed(const DxfRecord& head, DxfRecords records, std::vector<std::string>& names,
              std::map<std::string, DxfRecords>& by_name) {
  // The vector keeps the order of the file, which the sorted map loses.
  names.push_back(head.Text(kNameCode));
  if (!by_name.emplace(names.back(), std::move(records)).second) Reject(names.back() + " stands twice");
}

}  // namespace

bool DxfRecord::Has(int code) const { return std::ranges::find(groups, code, &DxfGroup::code) != groups.end(); }

const std::string& DxfRecord::Text(int code) const {
  const auto found = std::ranges::find(groups, code, &DxfGroup::code);
  if (found == groups.end()) Reject(type + " has no group " + std::to_string(code));
  return found->value;
}

double DxfRecord::Real(int code) const { return NumberOf<double>(Text(code)); }

int DxfRecord::Int(int code) const { return NumberOf<int>(Text(code)); }

// For code 11, x is group 11, y group 21 and z group 31. A missing y throws.
DxfPoint DxfRecord::Point(int code) const {
  return {Real(code), Real(code + 10), Has(code + 20) ? Real(code + 20) : 0};
}

std::vector<std::string> DxfRecord::Texts(int code) const {
  std::vector<std::string> texts;
  for (const DxfGroup& group : groups) {
    if (group.code == code) texts.push_back(group.value);
  }
  return texts;
}

std::vector<double> DxfRecord::Reals(int code) const {
  std::vector<double> reals;
  for (const std::string& text : Texts(code)) reals.push_back(NumberOf<double>(text));
  return reals;
}

std::string DxfRecord::From(int code) const {
  std::string line;
  for (auto group = std::ranges::find(groups, code, &DxfGroup::code); group != groups.end(); ++group) {
    if (!line.empty()) line += ' ';
    line.append(std::to_string(group->code)).append("=").append(WithoutLeadingBlanks(group->value));
  }
  return line;
}

DxfFile::DxfFile(std::string_view text) {
  DxfRecords records = SplitIntoRecords(text);
  if (records.empty() || records.back().type != "EOF") Reject("it does not end in EOF");
  // EOF stands in no section, so `ForEachRun` would refuse it.
  records.pop_back();
  ForEachRun(records, "SECTION", "ENDSEC",
             [&](const DxfRecord& head, DxfRecords run) { AddSection(head, std::move(run)); });
}

DxfFile DxfFile::Load(const std::filesystem::path& path) { return DxfFile(FileText(path)); }

void DxfFile::AddSection(const DxfRecord& head, DxfRecords records) {
  const std::string& name = head.Text(kNameCode);
  if (name == "HEADER") {
    DxfRecord* variable = nullptr;
    // Code 9 opens no record, so the header variables lie among the groups of the SECTION record
    // itself. Groups before the first 9, such as the section's name, are skipped. From
    // 9=$INSUNITS, 70=4 the variable $INSUNITS gets the one group 70=4; a variable that comes
    // again replaces the former one.
    for (const DxfGroup& group : head.groups) {
      if (group.code == kVariableCode) {
        variable = &(variables_[group.value] = {.type = group.value});
      } else if (variable != nullptr) {
        variable->groups.push_back(group);
      }
    }
  } else if (name == "TABLES") {
    ForEachRun(records, "TABLE", "ENDTAB",
               [&](const DxfRecord& table, DxfRecords run) { AddNamed(table, std::move(run), table_names_, tables_); });
  } else if (name == "BLOCKS") {
    ForEachRun(records, "BLOCK", "ENDBLK",
               [&](const DxfRecord& block, DxfRecords run) { AddNamed(block, std::move(run), block_names_, blocks_); });
  }
  // Has to come last, as it moves away the records from which the runs above are cut.
  AddNamed(head, std::move(records), section_names_, sections_);
}

DxfRecords DxfFile::Drawn(std::string_view type) const {
  DxfRecords drawn;
  AppendDrawn(Entities(), type, drawn);
  return drawn;
}

// Follows blocks inside blocks, putting their entities where the INSERT or DIMENSION stood.
// Coordinates stay those of the block: no shift, scale or turn is applied. Asking for the type
// INSERT therefore gives nothing, and a block name that the file lacks throws.
void DxfFile::AppendDrawn(const DxfRecords& entities, std::string_view type, DxfRecords& drawn) const {
  for (const DxfRecord& entity : entities) {
    if (entity.type == "INSERT" || entity.type == "DIMENSION") {
      AppendDrawn(Block(entity.Text(kNameCode)), type, drawn);
    } else if (type.empty() || entity.type == type) {
      drawn.push_back(entity);
    }
  }
}

std::vector<std::string> TypesOf(const DxfRecords& records) {
  std::vector<std::string> types;
  for (const DxfRecord& record : records) types.push_back(record.type);
  return types;
}

std::vector<std::string> TextsOf(const DxfRecords& records, int code) {
  std::vector<std::string> texts;
  for (const DxfRecord& record : records) texts.push_back(record.Text(code));
  return texts;
}

void PrintTo(const DxfRecord& record, std::ostream* out) {
  *out << record.type;
  // Starting from the first group's own code makes `From` print all groups.
  if (!record.groups.empty()) *out << ' ' << record.From(record.groups.front().code);
}

}  // namespace ostrel::test
