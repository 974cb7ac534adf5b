// Fields that are decoded by their key, and the ways in which the field loop ends.
#include "nx/partfile/fields/keyed_fields.h"

#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "nx/partfile/part_context.h"
#include "nx/partfile/record_fields.h"
#include "support/record_writer.h"

namespace ostrel::test {
namespace {

// "d 1 2 | i 3 | s a - b": the entries in order, an unset text as a dash.
std::string Described(const UgFieldValueList& fields) {
  std::string text;
  for (const UgFieldValue& field : fields) {
    if (!text.empty()) text += " | ";
    // The kind is used as an index into the letters; the leading blank fills place 0, so 1 is d, 2
    // is i and 3 is s.
    text += " dis"[static_cast<int>(field.kind)];
    // Doubles are cut to whole numbers, so the cases use whole values only.
    for (const double value : field.doubles) text += " " + std::to_string(static_cast<int>(value));
    for (const std::int32_t value : field.ints) text += " " + std::to_string(value);
    for (const std::optional<std::string>& value : field.strings) text += " " + value.value_or("-");
  }
  return text;
}

using Write = std::function<void(RecordWriter&)>;

// The field must be read to its last byte.
std::string Decoded(UgFieldKey key, bool packed, const Write& write, UgCountMode mode = UgCountMode::Counted) {
  // Writes one field in the chosen coding, reads it back and sums the outcome up in a string. The
  // status is looked at first, then a read past the end, then leftover bytes; the entries are
  // described only if all three are in order, so a wrong layout shows up even where the values
  // happen to match.
  RecordWriter out(PartCoding{packed});
  write(out);
  const Bytes bytes = out.bytes();
  RecordCursor in({bytes, ByteOrder::Little, packed}, 0, bytes.size());
  UgFieldValueList fields;
  const UgKeyedField result = ReadUgKeyedField(key, mode, in, fields);
  if (result != UgKeyedField::Read) return result == UgKeyedField::Refused ? "refused" : "unknown";
  return in.failed() ? "failed" : !in.AtEnd() ? "unread bytes" : Described(fields);
}

// clang-format off
TEST(KeyedFieldsTest, LayoutsOfBothCodings) {
  using Out = RecordWriter;
  const std::vector<double> six = {1, 2, 3, 4, 5, 6};
  const std::vector<std::int32_t> nineteen(19, 7);
  const std::string element = "d 1 2 3 4 5 6 | i 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7";
  // Each case holds a key, a writer and the expected description. An empty description means that
  // the field is read to its end but keeps no entry. Under 0x480900A3 the doubles of both elements
  // are gathered in one entry and the integers in another. The two "failed" cases promise far more
  // than the bytes hold: 60000 doubles with one present, and a text of 1 << 27 characters.
  const std::vector<std::tuple<UgFieldKey, Write, std::string>> cases = {
      {0x8010181, [](Out& o) { o.Count(2).Ints({5, 300}); }, "i 5 300"},
      {0xC0800C0, [](Out& o) { o.Count(2).Doubles({210, 297}); }, "d 210 297"},
      {0x102E0, [](Out& o) { o.Int(9); }, "i 9 0 0"},
      {0x480900A3, [](Out& o) { o.Count(2).Short(1).Doubles({1, 2}).Int(3).Short(1).Doubles({4, 5}).Int(6); },
       "d 1 2 4 5 | i 3 6"},
      {0x8056383, [](Out& o) { o.Count(1).Short(1).Ints({1, 2, 3, 4, 5}); }, "i 1 2 3 4 5"},
      {0xB42E2, [](Out& o) { o.Short(1).Doubles({2, 3, 4}).Int(9); }, "d 2 3 4"},
      {0x1B7A22, [&](Out& o) { o.Short(1).Doubles(six).Ints({1, 2, 3}); }, ""},
      {0x1C087307, [](Out& o) { o.Count(1).Short(1).Int(8).Text("gone").Int(0); }, "i 8"},
      {0x84726, [](Out& o) { o.Count(1).Short(1).Text("N").Ints({4, 0}); }, "s N | i 4"},
      {0xB46E6, [](Out& o) { o.Count(1).Short(1).Double(4).Text("R").Int(0); }, "s R | d 4"},
      {0x74766, [](Out& o) { o.Count(2).Short(1).Text("").Int(0).Short(1).Text("T").Int(0); }, "s T - - -"},
      {0xD01EE, [](Out& o) { o.Count(1).Short(1).Text("title").Text("").Int(0); }, "s title "},
      {0x94746, [](Out& o) { o.Count(1).Short(1).Text("D").Ints({2, 0, 0}); }, "s D Undefined date"},
      {0x70686, [](Out& o) { o.Count(2).Short(1).Text("F").Int(1).Short(1).Zeros(o.packed() ? 1 : 4); }, "s F -"},
      {0x70166, [](Out& o) { o.Short(1).Text("name").Int(1); }, "s name"},
      {0x70166, [](Out& o) { o.Short(1).Text("").Int(1); }, ""},
      {0xD6406, [](Out& o) { o.Short(1).Byte(0).Ints({1, 2, 3, 4, 5, 6, 7}); }, ""},
      {0x101BA6, [](Out& o) { o.Short(1).Double(3).Byte(3).Int(1).Byte(0).Ints({1, 2, 3, 4, 5, 6}); }, ""},
      {0x3110C6, [&](Out& o) {
         o.Count(2);
         // Each of the two elements gives its own pair of entries, in contrast to the keys that
         // gather their elements. The text "x" is read but not kept.
         for (int i = 0; i < 2; ++i) o.Short(1).Doubles(six).Text("x").Ints(nineteen);
       }, element + " | " + element},
      {0xC0800C0, [](Out& o) { o.Count(60000).Double(1); }, "failed"},
      {0x70166, [](Out& o) { o.Short(1).Byte(3).Int(1 << 27); }, "failed"},
      {0x12345, [](Out& o) { o.Int(1); }, "unknown"},
  };
  for (const auto& [key, write, expected] : cases) {
    // One writer serves both codings, because RecordWriter encodes the same calls differently; the
    // bytes differ and the entries must not.
    for (const bool packed : {false, true}) EXPECT_EQ(Decoded(key, packed, write), expected) << std::hex << key << packed;
  }
}

TEST(KeyedFieldsTest, LayoutsOfOneCoding) {
  using Out = RecordWriter;
  // An empty text is reported as EMPTY here. The same key is unknown in the packed coding.
  EXPECT_EQ(Decoded(0x130AC6, false, [](Out& o) { o.Count(1).Zeros(26).Text("").Int(0); }), "s EMPTY");
  EXPECT_EQ(Decoded(0x130AC6, true, [](Out& o) { o.Count(0); }), "unknown");
  // Two counts stand in front, and the second one rules: a single element follows although the
  // first says 9.
  EXPECT_EQ(Decoded(0x4030263, false, [](Out& o) { o.Count(9).Count(1).Short(1).Ints({1, 2, 3}); }), "i 1 2 3");
  EXPECT_EQ(Decoded(0x24016701, false, [](Out& o) { o.Count(2).Ints({1, 2}); }), "");
  EXPECT_EQ(Decoded(0x80D63E7, false, [](Out& o) { o.Zeros(17); }), "");
  // Fixed, the count is the number of texts. Packed, it is the number of characters, of which the
  // last is dropped: "abc" gives "ab".
  EXPECT_EQ(Decoded(0x605A4, false, [](Out& o) { o.Count(2).Text("a").Text("b"); }), "s a b");
  EXPECT_EQ(Decoded(0x605A4, true, [](Out& o) { o.Count(3).Raw("abc"); }), "s ab");
  EXPECT_EQ(Decoded(0xE0802, true, [](Out& o) { o.Count(1).Short(1).Doubles({1, 1, 3}).Ints({1, 1}).Zeros(8); }), "");
  // The list has to end in 0. That 0 isn't kept, and the second value comes out lowered by one, 9
  // as 8. Without the closing 0 the field is refused.
  EXPECT_EQ(Decoded(0x33560, true, [](Out& o) { o.Count(3).Ints({5, 9, 0}); }), "i 5 8");
  EXPECT_EQ(Decoded(0x33560, true, [](Out& o) { o.Count(2).Ints({5, 9}); }), "refused");
}
// clang-format on

TEST(KeyedFieldsTest, APackedNullLinkIsNoRelativeLink) {
  // Links held by the object 100: the lead 255 is none, the lead 0 the object 64 places back.
  const Bytes bytes = {1, 4, 255, 0, 64};
  // The last argument is the object that holds the links, from which the relative ones are
  // counted.
  RecordCursor in({bytes, ByteOrder::Little, true}, 0, bytes.size(), 100);
  UgFieldValueList fields;
  ASSERT_EQ(ReadUgKeyedField(0x8010181, UgCountMode::Counted, in, fields), UgKeyedField::Read);
  // A link of 64 places back from 100 gives 36. The lead 255 has to give -1; taken as a distance,
  // it would point at some other object.
  EXPECT_THAT(GetUgFieldRefs(fields, 0x8010181, 100), testing::ElementsAre(-1, 36, 100));
}

TEST(KeyedFieldsTest, TheFieldTypeTellsWhetherThereIsACount) {
  const auto single = [](RecordWriter& out) { out.Int(5); };
  EXPECT_EQ(Decoded(0x8010181, false, single, UgCountMode::Single), "i 5");
  // With the mode unknown, the reader has to tell from the bytes whether a count is there: the
  // same key is read here without one and below with one.
  EXPECT_EQ(Decoded(0x8010181, true, single, UgCountMode::Unknown), "i 5");
  EXPECT_EQ(Decoded(
                0x8010181, true,
                [](auto& out) {
                  out.Count(2).Ints({5, 6});
                },
                UgCountMode::Unknown),
            "i 5 6");
}

TEST(KeyedFieldsTest, ReadsLayerMasks) {
  // Packed, the second word takes five bytes, so that the mask is longer than it has words.
  const std::vector<std::int32_t> words = {2, 1 << 30, 0, 0, 0, 0, 0, 0, 1};
  std::string expected = "i";
  // Layers count from 0, 32 to a word, lowest bit first: the word 2 sets layer 1, 1 << 30 in the
  // second word sets layer 62, and the 1 in the ninth word sets layer 256, the last of the 257.
  for (std::size_t layer = 0; layer < 257; ++layer) expected += words[layer / 32] >> (layer % 32) & 1 ? " 1" : " 0";
  for (const bool packed : {false, true}) {
    EXPECT_EQ(Decoded(0x110620, packed, [&](auto& out) { out.Count(9).Ints(words); }), expected) << packed;
  }
}

// Two fields of an unknown type, in the earlier record layout.
class FieldLoopTest : public testing::Test {
 protected:
  // Decodes a record that starts at byte 0. With bytes_behind the record ends before the data
  // does, so those bytes belong to the part but not to the record. The cursor lives only in this
  // call, so what it has left is saved for the case to check.
  bool Decode(const RecordWriter& out, UgFieldOptions options = {}, std::size_t bytes_behind = 0) {
    part_.part_data = out.bytes();
    part_.byte_order = ByteOrder::Little;
    part_.packed_coding = out.packed();
    RecordCursor in = part_.Cursor(0, part_.part_data.size() - bytes_behind);
    const bool result = DecodeUgRecordFields(part_, in, std::array{0, 0}, fields_, options);
    remaining_ = in.remaining();
    return result;
  }

  RecordWriter fixed_{PartCoding{false}};
  RecordWriter packed_{PartCoding{true}};
  UgPartContext part_;
  UgFieldValueList fields_;
  std::size_t remaining_ = 0;
};

TEST_F(FieldLoopTest, StepsOverKeyPrefixesAndMovesOnToTheMark) {
  for (RecordWriter* out : {&fixed_, &packed_}) {
    out->Ints({2, 0x100E0, 5, 0x15740, 6});
    EXPECT_FALSE(Decode(*out));
    // The second round gives the same two entries and not four, so decoding starts the list
    // afresh.
    EXPECT_EQ(Described(fields_), "i 5 | i 6");
  }
  // The writer keeps what it holds, so the mark is appended to the two fields. The byte 9 is
  // skipped and the cursor stops in front of the mark: the 2 bytes left are the mark itself.
  EXPECT_TRUE(Decode(fixed_.Byte(9).Short(70), {.mark = 70}));
  EXPECT_EQ(remaining_, 2u);
  // The first 71, with 9 behind it, is passed over; the cursor stops at the second, leaving 71 and
  // 2.
  EXPECT_TRUE(Decode(packed_.Raw(Bytes{9, 71, 9, 71, 2}), {.mark = 71}));
  EXPECT_EQ(remaining_, 2u);
  EXPECT_FALSE(Decode(packed_, {.mark = 72}));
}

TEST_F(FieldLoopTest, AnUnknownKeyKeepsTheEntriesAndSearchesTheMark) {
  // An unknown key has no known length, so reading can't go on behind it and the mark is searched
  // for instead. The first 70 is passed over here too; 70 and 1 remain, 4 bytes.
  EXPECT_TRUE(Decode(fixed_.Ints({0x100E0, 5, 0x12345}).Shorts({70, 9, 70, 1}), {.mark = 70}));
  EXPECT_EQ(Described(fields_), "i 5");
  EXPECT_EQ(remaining_, 4u);
}

TEST_F(FieldLoopTest, AFieldBeyondTheRecordSetsTheCursorBack) {
  fixed_.Ints({0x100E0, 5, 0x15740, 6});
  // The record ends at byte 6, inside the first value, which takes bytes 4 to 7. The cursor goes
  // back to the start, and the bytes behind the record count as remaining: 16.
  EXPECT_TRUE(Decode(fixed_, {}, 10));
  EXPECT_EQ(remaining_, 16u);
  part_.field_order = true;
  EXPECT_TRUE(Decode(fixed_, {}, 10));
  // In this order the first field is taken all the same, and the cursor stands in front of the
  // second with 8 bytes left.
  EXPECT_EQ(remaining_, 8u);
}

TEST_F(FieldLoopTest, ALeadingStubTakesThePlaceOfAField) {
  // Two fields are announced. The stub of an integer and a byte uses up one of them, so only the
  // first keyed field is read.
  EXPECT_TRUE(Decode(fixed_.Int(2).Byte(0).Ints({0x100E0, 5, 0x15740, 6}), {.leading_pair = true}));
  EXPECT_EQ(Described(fields_), "i 5");
}

}  // namespace
}  // namespace ostrel::test
