/*
 * Decodes a serialised graph of nodes into a NodeStore. ReadTransmitStream picks the text or
 * binary coding from the first bytes, ReadCoded reads the header and settles the schema, and a
 * NodeReader does the rest. The reader walks the stream once, storing values under layouts that it
 * looks up or reads at first use, while a NodeIndex records which node has which stream index.
 * Pointers stay raw indices until the terminator, because a node may point to one that comes
 * later. Damage is reported by throwing, and when the schema is a guess, such a throw also means
 * "try the next one".
 */
#include "kernel/transmit/stream_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/transmit/field_coding.h"
#include "util/number_text.h"

namespace ostrel::kernel {
namespace {

using namespace std::string_view_literals;

// Keeps the offsets of a store within 32 bits.
constexpr std::int64_t kMaxStreamSize = 512 << 20;
// Node types stay below 300 and fixed arrays below 20 elements; the rest is room for later schemas.
constexpr std::int32_t kNodeTypeLimit = 1000;
constexpr std::int32_t kMaxFixedCount = 1024;
// A layout description that opens with this says "as in the base schema"; any other value is the number of fields.
constexpr std::int32_t kUnchangedLayout = 255;

enum Edit : char { kKeep = 'C', kDrop = 'D', kInsert = 'I', kAppend = 'A', kEnd = 'Z' };

// ReadStreamHeader leaves stream_size at 0, and ReadCoded must fill it in before a NodeReader is
// made, since reservations and the dense part of the index are sized by it. ReadCoded also
// overwrites schema with each candidate it tries.
struct StreamHeader {
  int schema = 0;
  bool embeds_schema = false;
  std::int32_t user_field_count = 0;
  std::size_t stream_size = 0;
};

// Finds nodes by the index that the stream gives them. Indices have gaps, but are rarely much larger than their
// number.
class NodeIndex {
 public:
  // Indices below dense_limit live in a vector and the others in a map, so one huge index in a
  // damaged stream costs a map entry and not a huge table.
  explicit NodeIndex(std::size_t dense_limit) : dense_limit_(dense_limit) {}

  void Add(std::int32_t index, NodeRef node) {
    RequireSound(index > 0, "a node has no index");
    const auto place = static_cast<std::size_t>(index);
    // With a limit of 1000, index 100 in an empty table grows it to 200 slots, and index 600 then
    // to 1000. Doubling the index makes room for it only because index 0 is refused above.
    if (place < dense_limit_ && place >= dense_.size()) dense_.resize(std::min(2 * place, dense_limit_));
    NodeRef& known = place < dense_limit_ ? dense_[place] : sparse_[index];
    RequireSound(known == kNoNode, "two nodes have one index");
    known = node;
  }

  NodeRef Find(std::int32_t index) const {
    // A negative index turns into a huge unsigned number here, misses the vector and is not found
    // in the map either, as Add takes positive indices only.
    if (static_cast<std::size_t>(index) < dense_.size()) return dense_[static_cast<std::size_t>(index)];
    const auto found = sparse_.find(index);
    return found == sparse_.end() ? kNoNode : found->second;
  }

 private:
  std::size_t dense_limit_;
  std::vector<NodeRef> dense_;
  std::map<std::int32_t, NodeRef> sparse_;
};

// User fields follow the nodes that the kernel's interface shows.
bool HasUserFields(const Layout& layout) {
  using enum NodeType;
  // The range test below depends on the order in which NodeType declares its values from Assembly
  // to Region.
  constexpr std::array kOthers = {Point, List, AttributeDefinition, Attribute, Group, Transform};
  if (layout.family == NodeFamily::Curve || layout.family == NodeFamily::Surface) return layout.type != BlendBound;
  return (layout.type >= Assembly && layout.type <= Region) || std::ranges::find(kOthers, layout.type) != kOthers.end();
}

template <typename Coding>
std::string ReadString(Coding& in, std::int32_t length) {
  // Checked before the string is allocated, so that a damaged length cannot ask for memory that
  // the stream could never fill.
  RequireSound(in.CanHold(length), "a string is longer than the stream");
  std::string text(static_cast<std::size_t>(length), '\0');
  for (char& letter : text) letter = static_cast<char>(in.Character());
  return text;
}

// The schema is named SCH_<modeller>_<schema>; a stream that describes its layouts adds _<base schema>.
template <typename Coding>
StreamHeader ReadStreamHeader(Coding& in) {
  const std::string version = ReadString(in, in.Short());
  RequireSound(version.find("(deltas)") == std::string::npos, "deltas are no model");
  const std::string schema_name = ReadString(in, in.Integer());
  const auto separators = std::ranges::count(schema_name, '_');
  RequireSound(schema_name.starts_with("SCH_") && separators >= 2, "no schema is named");

  StreamHeader header;
  // The search starts behind "SCH_" and so finds the underscore after the modeller. "SCH_10_20"
  // gives schema 20 with two separators; "SCH_10_20_13006" also gives 20, but its third separator
  // says that layouts are described.
  header.schema = ReadLeadingInt(schema_name.substr(schema_name.find('_', "SCH_"sv.size()) + 1)).value;
  header.embeds_schema = separators > 2;
  if (header.embeds_schema) {
    // BaseFields takes a node type and no schema number, so there is just one base to which layout
    // edits can apply.
    Require(schema_name.ends_with("_13006"), PK_ERROR_schema_access_error, "unknown base schema");
    in.Short();  // The highest node type.
  }
  header.user_field_count = in.Integer();
  // The reads above are not checked one by one; a failure in them surfaces here. The count is
  // bounded because ReadNode loops over it for each node with user fields.
  RequireSound(!in.failed() && in.CanHold(header.user_field_count), "the stream header is damaged");
  return header;
}

// Reads the nodes behind the header: one pass to decode them, one over their pointers. Both are linear.
template <typename Coding>
class NodeReader {
 public:
  // The coding is taken by value, so a reader advances its own copy and the caller can start again
  // from the same place.
  NodeReader(Coding in, const StreamHeader& header) : in_(in), header_(header), index_(header.stream_size) {
    // What real binary streams need, with a margin.
    store_.entries.reserve(header.stream_size / 28);
    // A stream of 8400 bytes reserves 300 entries, 2800 words and 700 reals. The vectors can still
    // grow beyond that, so the divisors affect speed and memory, not the result.
    store_.words.reserve(header.stream_size / 3);
    store_.reals.reserve(header.stream_size / 12);
  }

  // Callable on an expiring reader only, because it uses up the coding and moves the store out.
  NodeStore Read() && {
    for (std::int32_t type = in_.Short(); type != static_cast<std::int32_t>(NodeType::Terminator); type = in_.Short()) {
      ReadNode(LayoutNumber(type));
      RequireSound(!in_.failed(), "the stream breaks off");
    }
    // A zero pointer must follow the terminator, and the store must hold at least the root node.
    RequireSound(in_.Pointer() == 0 && !in_.failed() && store_.LastNode() >= kRootNode, "the stream ends too soon");
    ResolvePointers();
    return std::move(store_);
  }

 private:
  // A layout is described where its type is first used.
  std::uint32_t LayoutNumber(std::int32_t type) {
    RequireSound(type > 0 && type < kNodeTypeLimit, "unknown node type");
    std::uint32_t& number = layout_of_type_[static_cast<std::size_t>(type)];
    // Zero marks a type not met yet, so 0 must never be handed out as a number: the store's
    // layouts may not start out empty.
    if (number == 0) {
      const auto node_type = static_cast<NodeType>(type);
      const std::vector<Field> fields =
          header_.embeds_schema ? ReadLayoutDescription(node_type) : KnownFields(node_type, header_.schema);
      RequireSound(!fields.empty(), "a node type has no layout");
      number = static_cast<std::uint32_t>(store_.layouts.size());
      store_.layouts.emplace_back(node_type, fields);
    }
    return number;
  }

  std::vector<Field> ReadLayoutDescription(NodeType type) {
    const std::int32_t field_count = in_.Byte();
    RequireSound(field_count >= 0 && field_count <= kUnchangedLayout, "a layout has too many fields");
    if (field_count == kUnchangedLayout) return BaseFields(type);

    // A new type opens with the length of its name, a changed one with an edit letter.
    const char next = in_.PeekCharacter();
    // Peeking leaves the letter in place for ReadEdits to read as its first edit. The field count
    // plays no part on this path, as the edits run until kEnd.
    if (next == kKeep || next == kDrop || next == kInsert || next == kAppend) return ReadEdits(BaseFields(type));
    ReadString(in_, in_.Byte());  // The name.
    ReadString(in_, in_.Byte());  // The description.
    std::vector<Field> fields;
    for (std::int32_t i = 0; i < field_count; ++i) ReadFieldDescription(fields);
    return fields;
  }

  // The base fields that the edits do not reach are dropped.
  std::vector<Field> ReadEdits(const std::vector<Field>& base) {
    std::vector<Field> fields;
    auto next_base = base.begin();
    for (std::int32_t edit = in_.Character(); edit != kEnd; edit = in_.Character()) {
      RequireSound(fields.size() < kUnchangedLayout, "a layout has too many fields");
      if (edit == kInsert || edit == kAppend) {
        ReadFieldDescription(fields);
        continue;
      }
      // Keeping or dropping needs a base field that is still left, which also keeps next_base
      // valid for the lines below.
      RequireSound((edit == kKeep || edit == kDrop) && next_base != base.end(), "a layout edit makes no sense");
      if (edit == kKeep) fields.push_back(*next_base);
      ++next_base;
    }
    return fields;
  }

  // The type letter is present only for fields that are not pointers; a pointer keeps the type
  // that Field starts with.
  void ReadFieldDescription(std::vector<Field>& fields) {
    Field field{.name = ReadString(in_, in_.Byte())};
    const bool is_pointer = in_.Short() != 0;
    const std::int32_t count = in_.Pointer();  // 0 single, 1 variable, more a fixed array.
    RequireSound(count >= 0 && count <= kMaxFixedCount, "a field has too many elements");
    if (!is_pointer) {
      const std::string type = ReadString(in_, in_.Byte());
      field.type = FieldTypeOf(type.empty() ? '\0' : type.front());
    }
    if (count == 1) {
      field.count = Field::kVariable;
      // This flag is present for variable fields only. A field that is not stored is left out of
      // the layout, but its description has been consumed by now, so reading goes on at the right
      // place.
      const bool is_stored = in_.Logical() != 0;
      if (!is_stored) return;
    } else if (count > 1) {
      field.count = static_cast<std::size_t>(count);
    }
    fields.push_back(std::move(field));
  }

  void ReadNode(std::uint32_t layout_number) {
    const Layout& layout = store_.layouts[layout_number];
    const std::int32_t element_count = layout.is_variable ? in_.Integer() : 0;
    RequireSound(in_.CanHold(element_count), "an array is longer than the stream");
    // The number given here is that of the entry pushed next, so the two statements must stay in
    // this order. The entry in turn notes the sizes of words and reals before any value of this
    // node is added.
    index_.Add(in_.Pointer(), store_.LastNode() + 1);
    store_.entries.push_back({layout_number, static_cast<std::uint32_t>(element_count),
                              static_cast<std::uint32_t>(store_.words.size()),
                              static_cast<std::uint32_t>(store_.reals.size())});

    for (const Layout::Run& run : layout.runs) ReadValues(run.type, run.count);
    if (element_count > 0) ReadValues(layout.variable_type, static_cast<std::size_t>(element_count));
    if (header_.user_field_count > 0 && HasUserFields(layout)) {
      // The values are read only to get past them; the store does not keep them.
      for (std::int32_t i = 0; i < header_.user_field_count; ++i) in_.Integer();
    }
  }

  void ReadValues(FieldType type, std::size_t count) {
    switch (type) {
      case FieldType::Pointer:
        return ReadWords<&Coding::Pointer>(count);
      case FieldType::Integer:
        return ReadWords<&Coding::Integer>(count);
      case FieldType::Character:
        return ReadWords<&Coding::Character>(count);
      case FieldType::Byte:
        return ReadWords<&Coding::Byte>(count);
      case FieldType::Logical:
        return ReadWords<&Coding::Logical>(count);
      case FieldType::Short:
        return ReadWords<&Coding::Short>(count);
      case FieldType::Utf16:
        return ReadWords<&Coding::Utf16>(count);
      default:
        // The resize comes before the span is taken, as it may move the buffer. The span then
        // covers just the new tail.
        const std::size_t first = store_.reals.size();
        store_.reals.resize(first + count * RealsIn(type));
        return in_.Reals(type, std::span(store_.reals).subspan(first));
    }
  }

  // Each value takes one whole word, even a character or a logical, so word offsets can be counted
  // in values.
  template <auto ReadWord>
  void ReadWords(std::size_t count) {
    for (; count > 0; --count) store_.words.push_back((in_.*ReadWord)());
  }

  void ResolvePointers() {
    for (const NodeStore::Entry& entry : store_.entries) {
      const Layout& layout = store_.layouts[entry.layout];
      for (const Layout::Link& link : layout.links) Resolve(store_.words[entry.first_word + link.word], link.rule);
      if (layout.variable_type != FieldType::Pointer) continue;
      // Variable elements lie behind the fixed words, as ReadNode stores them last. With
      // first_word 40 and word_count 6, element 2 is word 48.
      for (std::size_t i = 0; i < entry.element_count; ++i) {
        Resolve(store_.words[entry.first_word + layout.word_count + i], layout.variable_rule);
      }
    }
  }

  // Replaces a stream index by a node reference in place, so it must run only once for each word.
  // Zero stays zero, and an index without a node becomes kNoNode where the rule allows that. A
  // rule's node type takes precedence over its family.
  void Resolve(std::int32_t& pointer, const PointerRule& rule) const {
    if (pointer == 0) return;
    pointer = index_.Find(pointer);
    if (pointer == kNoNode) return RequireSound(rule.may_dangle, "a pointer leads nowhere");
    if (rule.type == NodeType::None && rule.family == NodeFamily::None) return;
    const Layout& target = store_.LayoutOf(pointer);
    RequireSound(rule.type != NodeType::None ? target.type == rule.type : target.family == rule.family,
                 "a pointer leads to a node of the wrong type");
  }

  Coding in_;
  StreamHeader header_;
  NodeIndex index_;
  NodeStore store_;
  std::vector<std::uint32_t> layout_of_type_ = std::vector<std::uint32_t>(kNodeTypeLimit);
};

template <typename Coding>
NodeStore ReadCoded(Coding in, ByteView stream) {
  StreamHeader header = ReadStreamHeader(in);
  header.stream_size = stream.span().size();
  const std::vector<int> schemas = NearestKnownSchemas(header.schema);
  // Here the layouts are certain, so there is one attempt and its error reaches the caller
  // unchanged.
  if (header.embeds_schema || schemas.front() == header.schema) return NodeReader(in, header).Read();

  // A wrong guess does not end at the terminator with every pointer sound.
  for (const int schema : schemas) {
    header.schema = schema;
    try {
      // Each attempt has a new reader with its own index, layouts and store, so nothing is left
      // over from a failed guess. Only Error leads to the next schema; other exceptions, such as
      // std::bad_alloc, pass through.
      return NodeReader(in, header).Read();
    } catch (const Error&) {
      continue;
    }
  }
  throw Error{PK_ERROR_schema_access_error, "no known schema fits"};
}

}  // namespace

NodeStore ReadTransmitStream(ByteView stream) {
  Require(stream.size() <= kMaxStreamSize, PK_ERROR_memory_full, "the stream is too large");
  if (stream.HasAt(0, "+")) stream = stream.From(1);  // Some text headers end with this, behind their last line.

  if (stream.HasAt(0, "T")) {
    const std::string text = JoinTextLines(stream.From(1).text());
    return ReadCoded(TextCoding(text), stream);
  }
  // The sv suffix keeps the two zero bytes in the literal, so all four bytes are compared and
  // skipped.
  if (constexpr auto kNeutral = "PS\0\0"sv; stream.HasAt(0, kNeutral)) {
    return ReadCoded(BinaryCoding(stream.From(kNeutral.size()), ByteOrder::Big), stream);
  }
  if (constexpr auto kTyped = "PS\0\1"sv; stream.HasAt(0, kTyped)) {
    ByteCursor machine(stream.From(kTyped.size()));
    const ByteOrder order = machine.U8() == 0 ? ByteOrder::Big : ByteOrder::Little;
    // Both bytes must be zero, which reads the same in either byte order.
    Require(machine.U16() == 0, PK_ERROR_wrong_format, "doubles are not IEEE, or characters not ASCII");
    return ReadCoded(BinaryCoding(machine.Take(machine.remaining()), order), stream);
  }
  RequireSound(stream.HasAt(0, "B"), "not a transmit stream");
  // Bare binary is in its writer's byte order. The version text is short, so its length has a high byte of zero.
  return ReadCoded(BinaryCoding(stream.From(1), stream[1] == 0 ? ByteOrder::Big : ByteOrder::Little), stream);
}

}  // namespace ostrel::kernel
