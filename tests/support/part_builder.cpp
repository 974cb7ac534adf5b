// Lays a part out as header, section directory, four class blocks and the embedded sections.
#include "support/part_builder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

namespace ostrel::test {
namespace {

constexpr std::size_t kBlockCount = 4;
constexpr std::size_t kDirectoryCountsOffset = 544;
constexpr std::size_t kPrefixSize = 2560;
// Shorter files are not recognised as parts.
constexpr std::size_t kSmallestPlainFile = 2566;

constexpr std::string_view kFieldListHeader = "OM_opt_pointer_value";
constexpr std::string_view kHeaderEnd = "**END_OF_HEADER";
constexpr std::string_view kTextHeader =
    "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************\n"
    "**PART1;FORMAT=binary;GUISE=transmit;\n**PART2;\n**PART3;\n"
    "**END_OF_HEADER*****************************************************************\n";

template <class T>
std::int32_t Size32(const T& container) {
  return static_cast<std::int32_t>(container.size());
}

void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// In the later layout packing is asked before the format code, so a packed part gets 293 even
// where a fixed one would get 2337 or 801.
std::int32_t LayoutCode(const PartFormat& format) {
  if (!format.later_layout()) return format.packed ? 37 : 33;
  if (format.packed) return 293;
  if (format.format_code == 47) return 2337;
  return format.format_code >= 48 ? 801 : 289;
}

Bytes Compress(ByteView data) {
  // The bound is the most that zlib can need; `compress` then sets `size` to the bytes used, and
  // the rest is cut off.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  if (compress(out.data(), &size, data.span().data(), static_cast<uLong>(data.size())) != Z_OK) {
    throw std::runtime_error("cannot compress a section");
  }
  out.resize(size);
  return out;
}

// The end mark of a list of class numbers.
RecordWriter& EndOfList(RecordWriter& out) { return out.packed() ? out.Byte(0) : out.Fixed16(0xFFFF); }

// Such lists are stored last to first.
RecordWriter& WriteClassList(RecordWriter& out, const std::vector<std::int32_t>& numbers) {
  return EndOfList(out.Shorts({numbers.rbegin(), numbers.rend()}));
}

}  // namespace

std::string PartFormat::Name() const {
  return "code" + std::to_string(format_code) + (packed ? "_packed" : "_fixed") +
         (order == ByteOrder::Big ? "_big" : "_little");
}

// Three codes, each packed and fixed, each in two byte orders, give 12 formats. The container goes
// with the byte order, so `Name`, which leaves it out, still differs for each.
std::vector<PartFormat> EveryPartFormat() {
  std::vector<PartFormat> formats;
  for (const std::int32_t code : {38, 45, 48}) {
    for (const bool packed : {false, true}) {
      formats.push_back({code, packed, ByteOrder::Little, PartContainer::Compound});
      formats.push_back({code, packed, ByteOrder::Big, PartContainer::Plain});
    }
  }
  return formats;
}

RecordWriter& WriteDisplay(RecordWriter& out, const PartFormat& format, const PartDisplay& display) {
  // The type leads in the earlier layout and again from code 48 on; in between it follows the
  // zero.
  const bool type_first = !format.later_layout() || format.format_code >= 48;
  if (type_first) out.Short(display.type);
  out.Short(display.subtype).Short(display.group).Short(0);
  if (!type_first) out.Short(display.type);
  // Font and width share the bits above the low byte, which holds the status: font 2, width 1 and
  // status 3 give 9 << 8 | 3 = 2307. A width above 3 would spill into the font.
  return out.Short(display.colour).Short(display.layer).Short((4 * display.font + display.width) << 8 | display.status);
}

PartObject::PartObject(PartBuilder& part, PartBlock block, std::int32_t class_number, std::int32_t place,
                       std::int32_t id)
    : part_(part), block_(block), class_number_(class_number), place_(place), id_(id), fields_(part), data_(part) {}

// Worked out on each call, because an object added later to a lower class number in the same block
// moves this one up. The result is final only when the part is complete.
std::int32_t PartObject::index() const { return part_.FirstObject(block_, class_number_) + place_; }

std::int32_t PartObject::ClassNumber(std::string_view name) const { return part_.ClassNumber(name); }

PartObject& PartObject::Id(std::int32_t id) {
  id_ = id;
  return *this;
}

// Notes the class for the head and the key for the body in one step, which keeps the two lists in
// line. The caller must write the value to the returned writer before opening the next field.
RecordWriter& PartObject::Field(std::string_view field_class, std::uint32_t key) {
  field_types_.push_back(ClassNumber(field_class));
  return fields_.Uint(key);
}

PartObject& PartObject::Int(std::uint32_t key, std::int32_t value) {
  Field("RM_one_int_record_area", key).SignedInt(value);
  return *this;
}

// NX leaves a field out rather than store it empty, and so do the lists below.

PartObject& PartObject::Ints(std::uint32_t key, const std::vector<std::int32_t>& values) {
  if (!values.empty()) Field("RM_int_record_area", key).Count(values.size()).SignedInts(values);
  return *this;
}

PartObject& PartObject::Doubles(std::uint32_t key, const std::vector<double>& values) {
  if (!values.empty()) Field("RM_double_record_area", key).Count(values.size()).Doubles(values);
  return *this;
}

PartObject& PartObject::Texts(std::uint32_t key, const std::vector<std::string>& texts) {
  if (!texts.empty()) Field("RM_string_record_area", key).Count(texts.size());
  for (const std::string& text : texts) fields_.Text(text);
  return *this;
}

PartObject& PartObject::Link(std::uint32_t key, const PartObject& object) {
  Field("RM_one_link_record_area", key).Ref(object);
  return *this;
}

PartObject& PartObject::Links(std::uint32_t key, const PartObjects& objects) {
  if (!objects.empty()) Field("RM_link_record_area", key).Count(objects.size()).Refs(objects);
  return *this;
}

PartObject& PartObject::Name(std::string_view name) {
  Member(0x70166, "NAMREC").Text(name).Int(1);
  return *this;
}

PartObject& PartObject::Attributes(const std::map<std::string, std::string>& texts_by_title) {
  if (!texts_by_title.empty()) Members(0xD01EE, texts_by_title.size());
  for (const auto& [title, text] : texts_by_title) fields_.Type("ATTRBT").Text(title).Text(text).Int(0);
  return *this;
}

RecordWriter& PartObject::Member(std::uint32_t key, std::string_view item_class) {
  return Field("RM_one_complex_record_area", key).Type(item_class);
}

// Writes only the count; the caller then owes that many items, each opened by its own `Type` as in
// `Attributes`.
RecordWriter& PartObject::Members(std::uint32_t key, std::size_t count) {
  return Field("RM_complex_record_area", key).Count(count);
}

PartObject& PartObject::Header(std::string_view header_class) {
  header_ids_.push_back(ClassNumber(header_class));
  return *this;
}

RecordWriter& PartObject::Display(const PartDisplay& display) { return WriteDisplay(data_, part_.format(), display); }

// Leaves out the whole head and with it the list of field classes, so a bare object should carry
// data alone.
RecordWriter& PartObject::Bare() {
  bare_ = true;
  return data_;
}

// A record is head, fields and data, in whatever order a test filled them. The index is asked for
// only here, during the build, since an earlier answer could be outdated.
void PartObject::AppendRecord(Bytes& out) const {
  const std::int32_t own_index = index();
  RecordWriter head(part_.format().coding());
  if (!bare_) {
    head.Short(1).Short(1).AbsoluteRef(own_index);
    if (part_.format().later_layout() && !(field_types_.empty() && header_ids_.empty())) {
      std::vector<std::int32_t> header_ids = header_ids_;
      // The list is stored backwards, so the first place here puts this class last, right before
      // the end mark and the slot.
      header_ids.insert(header_ids.begin(), ClassNumber(kFieldListHeader));
      WriteClassList(head, header_ids);
      head.packed() ? head.Byte(240).Byte(0) : head.Fixed32(0);  // The slot of the field list.
    }
    WriteClassList(head, field_types_);
  }
  head.AppendTo(out, own_index);
  fields_.AppendTo(out, own_index);
  data_.AppendTo(out, own_index);
}

PartBuilder::PartBuilder(PartFormat format) : format_(format) {
  for (std::size_t i = 0; i < kBlockCount; ++i) {
    blocks_.push_back({.trailer = RecordWriter(*this)});
    // The root is the first class and the first object of its block, so it has class number 0 and
    // index 0. The block must exist before `Add` reaches into it.
    Add("OM_root_object", static_cast<PartBlock>(i));
  }
  // Numbered now because `AppendRecord` asks for it during the build, when a new class would be
  // missing from the tables of blocks already written.
  ClassNumber(kFieldListHeader);
}

std::int32_t PartBuilder::ClassNumber(std::string_view name) {
  const auto found = class_numbers_.find(name);
  if (found != class_numbers_.end()) return found->second;
  class_names_.emplace_back(name);
  // The name is already in the list, so its place is the size less one: the third name gets 2. All
  // blocks share these numbers.
  return class_numbers_[class_names_.back()] = Size32(class_names_) - 1;
}

PartObject& PartBuilder::Add(std::string_view class_name, PartBlock block) {
  const std::int32_t number = ClassNumber(class_name);
  Block& holder = blocks_[static_cast<std::size_t>(block)];
  holder.objects_by_class.resize(class_names_.size());
  // Another object shifts the starts that `FirstObject` has kept, so they are dropped and counted
  // again when next needed.
  holder.first_objects.clear();
  std::vector<const PartObject*>& of_class = holder.objects_by_class[static_cast<std::size_t>(number)];
  // Identifiers run on through all blocks: the four roots take 1 to 4, and the next object gets 5.
  // The block keeps the object's address, so `objects_` must not move its elements.
  PartObject& object = objects_.emplace_back(*this, block, number, Size32(of_class), Size32(objects_) + 1);
  of_class.push_back(&object);
  return object;
}

PartObject& PartBuilder::AddBody(std::int32_t section_key, PartDisplay display) {
  display.type = 70;
  PartObject& body = Add("SOLID_body");
  RecordWriter& out = body.Display(display).SignedInt(section_key).SignedInt(1);
  out.packed() ? out.Ints({0, 0, 0}).Byte(1) : out.Zeros(6).Byte(1);
  // A body whose closing list names nothing counts as deleted.
  out.Int(1).AbsoluteRef(0);
  return body;
}

std::int32_t PartBuilder::FirstObject(PartBlock block, std::int32_t class_number) const {
  const Block& holder = blocks_[static_cast<std::size_t>(block)];
  if (holder.first_objects.empty()) {
    std::int32_t total = 0;
    for (const auto& of_class : holder.objects_by_class) {
      // Stores the total before this class, then adds its size: sizes 1, 0, 3 give the starts 0,
      // 1, 1.
      holder.first_objects.push_back(std::exchange(total, total + Size32(of_class)));
    }
  }
  return holder.first_objects.at(static_cast<std::size_t>(class_number));
}

// From the ninth byte of the block up to its first record.
Bytes PartBuilder::ClassTable(const Block& block, const std::vector<std::int32_t>& offsets) const {
  constexpr std::string_view kPlatform = "Ostrel tests";
  RecordWriter out({.order = format_.order});
  out.Raw("OM").Byte(1).Int(1).Int(7).Int(LayoutCode(format_)).Int(0).Int(Size32(kPlatform)).Raw(kPlatform).Int(0);
  out.Int(Size32(offsets)).Zeros(8).Int(Size32(class_names_)).Zeros(16);
  for (std::int32_t number = 0; number < Size32(class_names_); ++number) out.Short(number);
  for (const std::string& name : class_names_) out.Byte(0).Short(0).Int(0).Short(Size32(name)).Raw(name).Int(0);
  for (std::size_t i = 0; i < class_names_.size(); ++i) {
    // A class first named after this block's last `Add` has no list here and counts 0 objects.
    out.Int(i < block.objects_by_class.size() ? Size32(block.objects_by_class[i]) : 0);
  }
  out.Ints(offsets).Int(Size32(offsets));
  for (const auto& of_class : block.objects_by_class) {
    // The same walk as in `BuildBlock`, so the identifiers match the offsets one by one.
    for (const PartObject* object : of_class) out.Int(object->id());
  }
  return out.bytes();
}

Bytes PartBuilder::BuildBlock(const Block& block) const {
  Bytes records;
  std::vector<std::int32_t> offsets;
  for (const auto& of_class : block.objects_by_class) {
    for (const PartObject* object : of_class) {
      offsets.push_back(Size32(records));
      object->AppendRecord(records);
    }
  }
  block.trailer.AppendTo(records, 0);
  // Offsets must count from the start of the table, but its size is known only once it is laid
  // out. So it is built once for its size and again with the shifted offsets: after a table of 300
  // bytes, offset 40 becomes 340. This works only while the size depends on the number of offsets,
  // not on their values.
  const std::int32_t table_size = Size32(ClassTable(block, offsets));
  for (std::int32_t& offset : offsets) offset += table_size;

  Bytes out;
  AppendNumber<std::uint32_t>(out, 0xEDF1D1C0, format_.order);
  // Big-endian whatever the byte order of the part, and without the 8 bytes of mark and length.
  AppendNumber<std::int32_t>(out, table_size + Size32(records), ByteOrder::Big);
  Append(out, ClassTable(block, offsets));
  Append(out, records);
  return out;
}

Bytes PartBuilder::BuildSection(const PartSection& section) const {
  if (section.verbatim) return section.data;
  ByteView stream = section.data;
  std::string header(kTextHeader);
  // Data that brings its own text header keeps it, split off after the line with the end mark;
  // other data gets the standard one.
  if (const std::optional<std::int64_t> last_line = stream.HasAt(0, "**") ? stream.Find(kHeaderEnd) : std::nullopt) {
    const std::int64_t length = stream.Find("\n", *last_line).value() + 1;
    header = stream.Slice(0, length).text();
    stream = stream.From(length);
  }
  // A fixed stream that starts with "PS" is stored without the P; a packed one keeps it.
  const Bytes data = format_.packed ? Compress(stream) : stream.From(stream.HasAt(0, "PS") ? 1 : 0).Copy();
  return RecordWriter({.order = format_.order}).Int(Size32(header)).Int(Size32(data)).Raw(header).Raw(data).bytes();
}

Bytes PartBuilder::BuildPart() const {
  constexpr std::array<std::int32_t, kBlockCount> kBlockKeys = {1, 3, 4, 6};
  constexpr std::int32_t kEndEntry = 5;
  const std::int32_t entry_count = Size32(blocks_) + Size32(sections_) + 1;

  RecordWriter header({.order = format_.order});
  header.Short(0x010D).Raw("UGII  ").Short(format_.format_code).Zeros(kDirectoryCountsOffset - 10);
  header.Int(entry_count).Int(entry_count);

  Bytes body;
  // The entry count fixes the directory's length, so offsets are known before the directory is
  // complete. With one section there are 6 entries, and the body starts at 544 + 8 + 96 = 648.
  // Each entry must be written before its content is appended.
  const auto offset = [&] {
    return static_cast<std::int32_t>(kDirectoryCountsOffset) + 8 + 16 * entry_count + Size32(body);
  };
  for (std::size_t i = 0; i < kBlockCount; ++i) {
    // Points past the 4 bytes of the mark to the block's length, so the first block of that
    // example gets 652.
    header.Ints({kBlockKeys[i], kBlockKeys[i], offset() + 4, 0});
    Append(body, BuildBlock(blocks_[i]));
  }
  for (const PartSection& section : sections_) {
    header.Ints({section.key, section.type, offset(), 0});
    Append(body, BuildSection(section));
  }
  header.Ints({kEndEntry, kEndEntry, offset(), 0});

  const Bytes front = header.bytes();
  body.insert(body.begin(), front.begin(), front.end());
  // Padding comes after the end entry, which so still points to where the content ends.
  body.resize(std::max(body.size(), kSmallestPlainFile));
  return body;
}

Bytes PartBuilder::Build() const {
  Bytes part = BuildPart();
  if (format_.container == PartContainer::Compound) {
    return CompoundBuilder(storage_).Stream("UG_PART", std::move(part)).Build();
  }
  // The directory is not adjusted: its offsets count from the part's own start, not from that of
  // the file.
  if (format_.container == PartContainer::Prefixed) part.insert(part.begin(), kPrefixSize, 0);
  return part;
}

}  // namespace ostrel::test
