// The interpreter of the catalogue's layouts, and the few layouts that branch on what they read.
#include "nx/partfile/fields/keyed_fields.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nx/partfile/fields/key_catalogue.h"
#include "nx/partfile/layer_mask.h"
#include "util/text.h"

namespace ostrel {
namespace {

// One step of a layout; the notation is told with the catalogue.
struct Step {
  char item = 0;
  std::size_t count = 1;
  bool kept = true;
};

// Cuts the first word off the layout and reads it. "6d" gives item d, count 6, kept; "(3u)" gives
// item u, count 3, not kept, because its last character is no letter. The layout must not be
// empty, since the last character of the word is looked at.
Step TakeStep(std::string_view& layout) {
  const std::string_view word = layout.substr(0, layout.find(' '));
  // The blank goes with the word. The last word has no blank behind it, so the length is held to
  // what is left.
  layout.remove_prefix(std::min(word.size() + 1, layout.size()));

  Step step{.count = 0, .kept = IsLetter(word.back())};
  for (const char c : word) {
    if (IsDigit(c)) step.count = step.count * 10 + static_cast<std::size_t>(c - '0');
    if (IsLetter(c) || c == '+') step.item = c;
  }
  // A word without digits, such as "d", has counted to 0 by now and stands for one.
  step.count = std::max<std::size_t>(step.count, 1);
  return step;
}

// The packed count stands behind a flag byte. A count too large to be true shows that it did not.
std::int32_t ReadUgCountPrefix(RecordCursor& in, UgCountMode mode) {
  constexpr std::int32_t kCountLimit = 65536;
  // Under Unknown only a flag byte of 1 announces a count. Any other byte is left in place as the
  // start of the one element.
  if (mode == UgCountMode::Single || (mode == UgCountMode::Unknown && in.PeekByte() != 1)) return 1;
  RecordCursor behind = in.Peek(1);
  const std::int32_t count = behind.Uint();
  // The count was read through a copy, so refusing it leaves the cursor on the flag byte. 65535 is
  // still accepted, 65536 is not.
  if (count >= kCountLimit) return 1;
  in = behind;
  return count;
}

class KeyedFieldReader {
 public:
  // Notes how many entries the list already holds, so that this field's values are never added to
  // those of a field read before it.
  KeyedFieldReader(UgFieldKey key, UgCountMode mode, RecordCursor& in, UgFieldValueList& fields)
      : key_(key), mode_(mode), in_(in), fields_(fields), first_entry_(fields.size()) {}

  UgKeyedField Read();

 private:
  // Reads by a layout, or by the one of two that the part's coding has.
  void Run(std::string_view layout);
  void Run(std::string_view fixed, std::string_view packed) { Run(in_.packed() ? packed : fixed); }
  void RunStep(const Step& step);
  std::int32_t ReadInteger(char item);

  std::int32_t ReadCount() { return in_.packed() ? ReadUgCountPrefix(in_, mode_) : ReadUgOptionalCount(in_, mode_); }
  template <class ReadElement>
  void Repeat(std::int32_t stored_count, ReadElement read_element) {
    // Failure is tested before each element, so a bad read ends the repetition early instead of
    // running through the rest of the count.
    const std::size_t count = in_.Count(stored_count);
    for (std::size_t i = 0; i < count && !in_.failed(); ++i) read_element();
  }
  template <class ReadElement>
  void ForEachElement(ReadElement read_element) {
    Repeat(ReadCount(), read_element);
  }

  // The field's entry of that kind, made when it is first asked for.
  UgFieldValue& Entry(UgFieldKind kind);
  void KeepInt(std::int32_t value, std::size_t size = 4);
  void KeepText(std::optional<std::string> text) { Entry(UgFieldKind::Strings).strings.push_back(std::move(text)); }

  void SkipMemberType() { Run("+2", "(v)"); }
  // A text whose packed form counts a closing byte of its own, whatever that byte is.
  std::string ClosedText(std::int32_t length);
  std::optional<std::string> FlaggedText();

  bool ReadIrregular();
  bool ReadIrregularFixed();
  bool ReadIrregularPacked();
  void ReadRealAttribute();
  void ReadFontName();
  void ReadTitleAttribute();
  void ReadStringAttribute();
  void ReadDateAttribute();
  void ReadName();
  void ReadLayerMask();
  void ReadDoublesAndInts();
  bool ReadPackedPair();

  UgFieldKey key_;
  UgCountMode mode_;
  RecordCursor& in_;
  UgFieldValueList& fields_;
  std::size_t first_entry_;
  // The titles stored so far over all elements of this field; it gives the next even place.
  std::size_t titles_ = 0;
};

// The catalogue goes first, then the one key that can be refused, then the readers written by
// hand. Those shared by both codings are tried before those of the cursor's own coding, and the
// first that knows the key has already read the field when it gives true.
UgKeyedField KeyedFieldReader::Read() {
  if (const std::optional<std::string_view> layout = FindUgFieldLayout(key_, in_.packed())) {
    Run(*layout);
    return UgKeyedField::Read;
  }
  if (key_ == 0x33560) return ReadPackedPair() ? UgKeyedField::Read : UgKeyedField::Refused;
  const bool known = ReadIrregular() || (in_.packed() ? ReadIrregularPacked() : ReadIrregularFixed());
  return known ? UgKeyedField::Read : UgKeyedField::UnknownKey;
}

// A leading "n" reads the count and the steps behind it run once per element. With "n 2d u" and a
// count of 3, six doubles land in one entry and three integers in another. A layout of "n" alone
// reads the count and nothing more.
void KeyedFieldReader::Run(std::string_view layout) {
  std::int32_t elements = 1;
  bool counted = false;
  for (; layout.starts_with('n'); TakeStep(layout)) {
    elements = ReadCount();
    counted = true;
  }
  const auto read_element = [&] {
    for (std::string_view rest = layout; !rest.empty();) RunStep(TakeStep(rest));
  };
  // Without a count the steps run exactly once.
  if (!counted) return read_element();
  if (!layout.empty()) Repeat(elements, read_element);
}

void KeyedFieldReader::RunStep(const Step& step) {
  if (step.item == '+') return in_.Skip(step.count);
  for (std::size_t i = 0; i < step.count; ++i) {
    if (step.item == 'd') {
      const double value = in_.Double();
      if (step.kept) Entry(UgFieldKind::Doubles).doubles.push_back(value);
    } else if (step.item == 's' || step.item == 't') {
      // The text is read even when it is not kept, because only reading it brings the cursor to
      // the next step.
      std::string text = in_.Text(step.item == 's' ? in_.Uint() : in_.StoredRef());
      if (step.kept) KeepText(std::move(text));
    } else {
      // This has to be asked before the read, which moves the cursor off the link. A null link
      // takes one byte, and with that size it would later be resolved as a relative reference.
      const bool null_link = step.item == 'r' && in_.AtPackedNullRef();
      const std::int32_t value = ReadInteger(step.item);
      if (step.kept) KeepInt(value, step.item == 'R' || null_link ? kUgAbsoluteRefSize : in_.last_size());
    }
  }
}

// The items r and R both end at the last line. They differ only in the size that RunStep notes for
// them.
std::int32_t KeyedFieldReader::ReadInteger(char item) {
  if (item == 'u') return in_.Uint();
  if (item == 'q') return in_.Packed(DecodePackedLongRef, GetPackedLongRefSize);
  if (item == 'v') return in_.Packed(DecodePackedShortRef, GetPackedValueSize);
  return in_.StoredRef();
}

// Searches only this field's own entries and adds one when the kind is new. Adding may move the
// whole list, so a reference from here must not be held while an entry of another kind is asked
// for.
UgFieldValue& KeyedFieldReader::Entry(UgFieldKind kind) {
  const std::span<UgFieldValue> entries = std::span(fields_).subspan(first_entry_);
  const auto found = std::ranges::find(entries, kind, &UgFieldValue::kind);
  return found != entries.end() ? *found : AllocUgFieldValues(fields_, key_, kind, 0);
}

// Sizes are noted for the packed coding alone, one for each integer. Fixed-width the list stays
// empty, every size counts as four, and Ref gives the integers back unchanged.
void KeyedFieldReader::KeepInt(std::int32_t value, std::size_t size) {
  UgFieldValue& entry = Entry(UgFieldKind::Ints);
  entry.ints.push_back(value);
  if (in_.packed()) entry.sizes.push_back(static_cast<std::uint8_t>(size));
}

// A packed length of 5 gives four characters and steps over the fifth byte. A length of zero has
// no closing byte to step over.
std::string KeyedFieldReader::ClosedText(std::int32_t length) {
  if (!in_.packed() || length <= 0) return in_.Text(length);
  std::string text = in_.Text(length - 1);
  in_.Skip(1);
  return text;
}

// A cleared flag has no length behind it. The unset result lets callers tell a missing text from
// an empty one.
std::optional<std::string> KeyedFieldReader::FlaggedText() {
  if (!in_.Flag()) return std::nullopt;
  return ClosedText(in_.Uint());
}

bool KeyedFieldReader::ReadIrregular() {
  struct Reader {
    UgFieldKey key;
    void (KeyedFieldReader::*read)();
    // True reads a count first and runs the reader for each element; false runs it once and reads
    // no count.
    bool per_element;
  };
  static constexpr Reader kReaders[] = {
      {0xB46E6, &KeyedFieldReader::ReadRealAttribute, true},  {0x70686, &KeyedFieldReader::ReadFontName, true},
      {0x74766, &KeyedFieldReader::ReadTitleAttribute, true}, {0xD01EE, &KeyedFieldReader::ReadStringAttribute, true},
      {0x94746, &KeyedFieldReader::ReadDateAttribute, true},  {0x3110C6, &KeyedFieldReader::ReadDoublesAndInts, true},
      {0x70166, &KeyedFieldReader::ReadName, false},          {0x110620, &KeyedFieldReader::ReadLayerMask, false},
  };
  const Reader* reader = std::ranges::find(kReaders, key_, &Reader::key);
  if (reader != std::end(kReaders)) {
    const auto read = [&] { (this->*reader->read)(); };
    reader->per_element ? ForEachElement(read) : read();
    return true;
  }
  switch (key_) {
    case 0x102E0:  // One integer, padded to three.
      Run("r");
      // The padding has size 0, which is not 1, so Ref leaves these zeros alone.
      KeepInt(0, 0);
      KeepInt(0, 0);
      return true;
    case 0xD6406:
      SkipMemberType();
      // A non-zero byte brings one more integer with it. The +1 of the next line then passes the
      // byte behind that integer, or the zero byte itself when there was none.
      if (in_.PeekByte() != 0) Run("+1 (u)");
      Run("+1 (7u)");
      return true;
    case 0x101BA6:
      Run("+10", "(v) (d)");
      if (in_.PeekByte() != 0) Run("+1 (u)");
      Run("+1 (6u)");
      return true;
    default:
      return false;
  }
}

bool KeyedFieldReader::ReadIrregularFixed() {
  // A lead byte of 1 is followed by a count and that many elements. Otherwise the cursor has not
  // moved and the other layout runs once: for the last key below, three elements take 69 bytes,
  // the uncounted form 17.
  const auto skip_list = [&](std::string_view element, std::string_view without_count) {
    if (in_.PeekByte() != 1) return Run(without_count);
    in_.Skip(1);
    Repeat(in_.Int(), [&] { Run(element); });
  };
  switch (key_) {
    case 0x130AC6:  // The colour definitions; only their names are kept.
      ForEachElement([&] {
        in_.Skip(26);
        KeepText(FlaggedText().value_or("EMPTY"));
        in_.Skip(4);
      });
      return true;
    case 0x24016701:
      skip_list("+4", "+4");
      return true;
    case 0x80D63E7:
      skip_list("+23", "+17");
      return true;
    default:
      return false;
  }
}

bool KeyedFieldReader::ReadIrregularPacked() {
  switch (key_) {
    case 0x84726:  // Integer attributes.
      ForEachElement([&] {
        Run("(2v) s");
        // The notation only steps over a "v", so the value is read directly. The default size of
        // four keeps it from being taken as relative.
        KeepInt(ReadInteger('v'));
        Run("(v)");
      });
      return true;
    case 0x605A4:  // The count is the length of the one text.
      KeepText(ClosedText(ReadCount()));
      return true;
    case 0xE0802:
      ForEachElement([&] {
        Run("(v) (3d)");
        // Taken before the next two integers are read, since they change the last size. The
        // element ends in a value as wide as its third double.
        const std::size_t last_double_size = in_.last_size();
        Run("(2u)");
        in_.Skip(last_double_size);
      });
      return true;
    default:
      return false;
  }
}

// The titles come first among the entries, though the value is stored first.
void KeyedFieldReader::ReadRealAttribute() {
  Entry(UgFieldKind::Strings);
  Run("+2 d +1 s +4", "(v) d +1 s (v)");
}

// Without a name, the closing number begins at the flag.
void KeyedFieldReader::ReadFontName() {
  SkipMemberType();
  // The byte is only peeked at, so a zero stays for the closing number. The unset text keeps one
  // place for each element.
  KeepText(in_.PeekByte() != 0 ? FlaggedText() : std::nullopt);
  in_.SkipUints();
}

// The titles fill the even places of the entry, without gaps; all other places stay unset.
void KeyedFieldReader::ReadTitleAttribute() {
  SkipMemberType();
  std::optional<std::string> title = FlaggedText();
  in_.SkipUints();

  std::vector<std::optional<std::string>>& texts = Entry(UgFieldKind::Strings).strings;
  // Three elements of which the second has no title make six places, with the titles at 0 and 2. A
  // title's place therefore does not tell its element.
  texts.resize(texts.size() + 2);
  if (title) texts[2 * titles_++] = std::move(title);
}

void KeyedFieldReader::ReadStringAttribute() {
  const auto read_text = [&] {
    // Looked at before the step below passes the byte. At 0 or 1 no length follows, and the text
    // is kept as empty, not as unset.
    const bool empty = in_.PeekByte() <= 1;
    Run("+1", "(v)");
    KeepText(empty ? std::string() : ClosedText(in_.Uint()));
  };
  SkipMemberType();
  read_text();  // The title.
  read_text();  // The value.
  Run("+4", "(v)");
}

void KeyedFieldReader::ReadDateAttribute() {
  Run("+3 s", "(r) +1 t");
  // Two statements fix the order, day before time; as arguments of one call they could be read in
  // either order.
  const std::int32_t day = in_.StoredRef();
  const std::int32_t time_of_day = in_.StoredRef();
  KeepText(FormatUgDate(day, time_of_day));
  in_.SkipRefs();
}

void KeyedFieldReader::ReadName() {
  SkipMemberType();
  // Without a name no entry is made, so a look-up finds the field missing.
  if (std::optional<std::string> name = FlaggedText()) KeepText(std::move(name));
  in_.SkipUints();
}

void KeyedFieldReader::ReadLayerMask() {
  in_.Skip(1);
  const std::size_t words = in_.Count(in_.Uint());
  // Packed integers vary in width, so the mask's length in bytes is known only after stepping over
  // its words. This copy keeps the start for the decoding.
  const RecordCursor mask = in_;
  in_.SkipUints(words);
  for (const std::int32_t flag : ReadUgLayerMask(mask, in_.position() - mask.position())) KeepInt(flag);
}

// Each element makes two entries of its own.
void KeyedFieldReader::ReadDoublesAndInts() {
  // Entry now sees none of the earlier elements' entries. Two elements make four entries under one
  // key, and FindUgField gives those of the last element.
  first_entry_ = fields_.size();
  Run("+2 6d +1 (s) 19u", "(r) 6d +1 (t) 19R");
}

bool KeyedFieldReader::ReadPackedPair() {
  if (in_.Byte() != 1 || in_.Uint() != 3) return false;
  Run("u");
  const std::int32_t second = in_.Uint();
  // Lowered in 64 bits, so that the smallest value does not overflow before the cast. The size is
  // still that of the second integer, as nothing has been read since.
  KeepInt(static_cast<std::int32_t>(std::int64_t{second} - 1), in_.last_size());
  in_.SkipUints();
  return true;
}

}  // namespace

// Each field gets a reader of its own, so the title count and the start of its entries begin
// afresh.
UgKeyedField ReadUgKeyedField(UgFieldKey key, UgCountMode mode, RecordCursor& in, UgFieldValueList& fields) {
  return KeyedFieldReader(key, mode, in, fields).Read();
}

}  // namespace ostrel
