// Makes NX part files of any format, coding, byte order and container. A record is written in the order in which it is
// stored: its fields, its display block, the data of its class.
//
//   PartBuilder part({.format_code = 45, .packed = true});
//   PartObject& view = part.Add("VIEW_base").Name("TOP");
//   part.Add("LINE").Link(0x28010181, view).Display({.layer = 5}).Point(0, 0).Point(10, 0);
//   part.AddSection({.key = 7, .data = transmit_data});
//   folder.Write("line.prt", part.Build());
//
// Objects may be added in any order and changed at any time; references are settled when the part is built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/compound_builder.h"
#include "support/record_writer.h"
#include "util/byte_view.h"

namespace ostrel::test {

enum class PartContainer { Plain, Prefixed, Compound };

struct PartFormat {
  std::int32_t format_code = 48;
  bool packed = false;
  ByteOrder order = ByteOrder::Little;
  PartContainer container = PartContainer::Compound;

  PartCoding coding() const { return {packed, order}; }
  // From NX 3 on, records have a nested header and the later layout.
  bool later_layout() const { return format_code >= 41; }
  // "code45_packed_big", to name a test.
  std::string Name() const;
};

// Both codings and both byte orders, in each of the three orders and layouts of the display block.
std::vector<PartFormat> EveryPartFormat();

struct PartDisplay {
  std::int32_t type = 0;
  std::int32_t subtype = 0;
  std::int32_t group = 3;  // 3: drawn for its own sake.
  std::int32_t colour = 1;
  std::int32_t layer = 1;
  std::int32_t font = 1;
  std::int32_t width = 0;   // The step in the stored code: 0 normal, 1 thick, 2 thin.
  std::int32_t status = 0;  // 4 blanked; 32 and 48 belong to one view.
};

// Writes a display block where a record has one out of the usual place.
RecordWriter& WriteDisplay(RecordWriter& out, const PartFormat& format, const PartDisplay& display);

enum class PartBlock { Main, Model, Expressions, Occurrences };

class PartObject {
 public:
  PartObject(PartBuilder& part, PartBlock block, std::int32_t class_number, std::int32_t place, std::int32_t id);
  PartObject(const PartObject&) = delete;
  PartObject& operator=(const PartObject&) = delete;

  // The index in its block. Objects are numbered class by class, so it holds only once all have been added.
  std::int32_t index() const;
  std::int32_t id() const { return id_; }
  PartObject& Id(std::int32_t id);

  // Typed fields.
  PartObject& Int(std::uint32_t key, std::int32_t value);
  PartObject& Ints(std::uint32_t key, const std::vector<std::int32_t>& values);
  PartObject& Doubles(std::uint32_t key, const std::vector<double>& values);
  PartObject& Texts(std::uint32_t key, const std::vector<std::string>& texts);
  PartObject& Link(std::uint32_t key, const PartObject& object);
  PartObject& Links(std::uint32_t key, const PartObjects& objects);
  PartObject& Name(std::string_view name);
  PartObject& Attributes(const std::map<std::string, std::string>& texts_by_title);

  // These open a field and give the writer for the rest of it.
  // One structured item: `Member(0x70166, "NAMREC").Text("TOP").Int(1)`.
  RecordWriter& Member(std::uint32_t key, std::string_view item_class);
  // A list of them; each item starts with `Type(item_class)`.
  RecordWriter& Members(std::uint32_t key, std::size_t count);
  // A field of any class, from behind its key.
  RecordWriter& Field(std::string_view field_class, std::uint32_t key);

  // A further header id in a record of the later layout; its sub-record is written to `Data()` before the display.
  PartObject& Header(std::string_view header_class);

  // Writes the display block, and gives the writer for the data of the class.
  RecordWriter& Display(const PartDisplay& display = {});
  // What follows the fields.
  RecordWriter& Data() { return data_; }
  // The same for a record that has neither a prefix nor a field list.
  RecordWriter& Bare();

  void AppendRecord(Bytes& out) const;

 private:
  std::int32_t ClassNumber(std::string_view name) const;

  PartBuilder& part_;
  PartBlock block_;
  std::int32_t class_number_;
  std::int32_t place_;  // Among the objects of its class.
  std::int32_t id_;
  bool bare_ = false;
  std::vector<std::int32_t> header_ids_;
  std::vector<std::int32_t> field_types_;
  RecordWriter fields_;
  RecordWriter data_;
};

struct PartSection {
  std::int32_t key = 7;
  std::int32_t type = 10;
  // A transmit file or its bare stream. The text header is split off, and the stream stored as NX stores it:
  // compressed in a packed part, else without its leading 'P'.
  Bytes data;
  bool verbatim = false;  // `data` is the whole section, as for facets.
};

class PartBuilder {
 public:
  explicit PartBuilder(PartFormat format = {});
  PartBuilder(const PartBuilder&) = delete;
  PartBuilder& operator=(const PartBuilder&) = delete;

  const PartFormat& format() const { return format_; }

  // Object 0 of every block is its root, which is there from the start.
  PartObject& Add(std::string_view class_name, PartBlock block = PartBlock::Main);
  // A visible SOLID_body whose geometry lies in the section of that key.
  PartObject& AddBody(std::int32_t section_key, PartDisplay display = {});
  void AddSection(PartSection section) { sections_.push_back(std::move(section)); }

  // For bytes behind the last record of a block.
  RecordWriter& Trailer(PartBlock block) { return blocks_[static_cast<std::size_t>(block)].trailer; }
  // For the further streams of a compound part: previews and images.
  CompoundBuilder& Storage() { return storage_; }

  // The stored number of a class, which is added if need be. All blocks list all classes, so it holds in each.
  std::int32_t ClassNumber(std::string_view name);
  std::int32_t FirstObject(PartBlock block, std::int32_t class_number) const;

  // The part from its header on, and the file that holds it.
  Bytes BuildPart() const;
  Bytes Build() const;

 private:
  struct Block {
    std::vector<std::vector<const PartObject*>> objects_by_class;
    RecordWriter trailer;
    mutable std::vector<std::int32_t> first_objects;  // Empty after an object was added.
  };

  Bytes ClassTable(const Block& block, const std::vector<std::int32_t>& offsets) const;
  Bytes BuildBlock(const Block& block) const;
  Bytes BuildSection(const PartSection& section) const;

  PartFormat format_;
  std::vector<std::string> class_names_;
  std::map<std::string, std::int32_t, std::less<>> class_numbers_;
  std::deque<PartObject> objects_;
  std::vector<Block> blocks_;
  std::vector<PartSection> sections_;
  CompoundBuilder storage_;
};

}  // namespace ostrel::test
