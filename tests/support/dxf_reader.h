// Reads a DXF file back as groups and records, so that a test can say what it expects of a drawing.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::test {

struct DxfGroup {
  int code = 0;
  std::string value;

  bool operator==(const DxfGroup&) const = default;
};

using DxfPoint = std::array<double, 3>;

// A group 0 and the groups up to the next: an entity, a table record, an object. Asking for the value of a group that
// it lacks throws.
struct DxfRecord {
  std::string type;
  std::vector<DxfGroup> groups;

  bool Has(int code) const;
  const std::string& Text(int code) const;
  double Real(int code) const;
  int Int(int code) const;
  // The point whose x has the code; z is 0 when it is absent.
  DxfPoint Point(int code) const;
  // Every value with the code, in order.
  std::vector<std::string> Texts(int code) const;
  std::vector<double> Reals(int code) const;
  // The groups from the first with the code on, on one line: "10=1.0 20=2.0". Leading blanks of values are dropped.
  std::string From(int code) const;
};

using DxfRecords = std::vector<DxfRecord>;

class DxfFile {
 public:
  // Throws unless the text is exactly one DXF file, whose sections, tables and blocks are each closed once.
  explicit DxfFile(std::string_view text);
  static DxfFile Load(const std::filesystem::path& path);

  // In the order of the file.
  const std::vector<std::string>& SectionNames() const { return section_names_; }
  const std::vector<std::string>& TableNames() const { return table_names_; }
  const std::vector<std::string>& BlockNames() const { return block_names_; }

  // These throw when there is none of the name. The records that open and close a table or block are not among its own.
  const DxfRecords& Section(const std::string& name) const { return sections_.at(name); }
  const DxfRecords& Table(const std::string& name) const { return tables_.at(name); }
  const DxfRecords& Block(const std::string& name) const { return blocks_.at(name); }
  const DxfRecord& Variable(const std::string& name) const { return variables_.at(name); }
  bool HasVariable(const std::string& name) const { return variables_.contains(name); }

  const DxfRecords& Entities() const { return Section("ENTITIES"); }

  // The entities, each INSERT and DIMENSION replaced by those of its block; only those of `type` when one is given.
  DxfRecords Drawn(std::string_view type = {}) const;

 private:
  void AddSection(const DxfRecord& head, DxfRecords records);
  void AppendDrawn(const DxfRecords& entities, std::string_view type, DxfRecords& drawn) const;

  std::vector<std::string> section_names_, table_names_, block_names_;
  std::map<std::string, DxfRecords> sections_, tables_, blocks_;
  std::map<std::string, DxfRecord> variables_;
};

std::vector<std::string> TypesOf(const DxfRecords& records);

// The value of one group of each record.
std::vector<std::string> TextsOf(const DxfRecords& records, int code);

void PrintTo(const DxfRecord& record, std::ostream* out);

}  // namespace ostrel::test
