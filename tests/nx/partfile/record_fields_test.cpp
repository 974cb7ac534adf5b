// Field-type lists, typed fields and the field loop.
#include "nx/partfile/record_fields.h"

#include <gmock/gmock.h>

#include "nx/partfile/display_header.h"
#include "nx/partfile/opened_part.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Writes records with PartBuilder and checks that they come back as typed field values, which the
// GetUgField functions look up by id. Apart from the test of impossible counts, the parameterised
// tests go through Fields, which closes the record with a marker, opens the part anew and reads
// it, so a test adds all its objects and fields before calling it. The two tests of field-type
// lists choose their own coding: one follows the cursor from the fields into the display header,
// the other feeds byte sequences to ReadUgFieldTypeList.
template <class T>
std::vector<T> List(std::span<const T> values) {
  return {values.begin(), values.end()};
}

class RecordFieldsTest : public testing::TestWithParam<PartFormat> {
 protected:
  // The fields of `object_`. The cursor must end just behind them.
  UgFieldValueList Fields(ObjectKind table_kind = ObjectKind::UNKNOWN) {
    // A second call on the same object, as in the layer mask test, writes another 4321 behind the
    // first, and the check below still meets the first.
    object_.Data().Short(4321);
    const OpenedPart part(builder_);
    part->current_table_kind = table_kind;
    RecordCursor in = part.Record(object_);
    UgFieldValueList fields = ReadUgRecord(*part, in).fields;
    EXPECT_EQ(in.Short(), 4321);
    EXPECT_EQ(DecodeUgRecordAt(*part, part.Record(object_)).size(), fields.size());
    return fields;
  }

  PartBuilder builder_{GetParam()};
  // Initialised through builder_, so it has to be declared after it. Tests keep this reference
  // while they add more objects, which relies on the builder leaving its objects in place.
  PartObject& object_ = builder_.Add("DWG");
};

INSTANTIATE_TEST_SUITE_P(, RecordFieldsTest, testing::ValuesIn(EveryPartFormat()),
                         [](const auto& test) { return test.param.Name(); });

TEST_P(RecordFieldsTest, RecordWithoutFields) { EXPECT_THAT(Fields(), IsEmpty()); }

TEST_P(RecordFieldsTest, PlainFields) {
  const PartObject& near = builder_.Add("VIEW_base");
  // A one-byte reference spans only 128 objects, so with 200 lines added between them, near and
  // far cannot both be linked in that form.
  for (int i = 0; i < 200; ++i) builder_.Add("LINE");
  const PartObject& far = builder_.Add("ARC");
  object_.Int(0x100, -3).Ints(0x200, {-1, 0, 5000}).Doubles(0x300, {297, 0.1}).Texts(0x400, {"one", ""});
  object_.Link(0x500, near).Links(0xA8010601, {far, near}).Name("SH1").Int(0x100, 8);
  object_.Field("RM_one_way_flink_ra", 0x600).Byte(1).Int(2).Ints({700, 800});

  const UgFieldValueList fields = Fields();
  EXPECT_THAT(fields.front().ints, ElementsAre(-3));
  // The id 0x100 was written twice. The list keeps both, with -3 in front, while the look-up by id
  // gives the later one, 8.
  EXPECT_THAT(List(GetUgFieldInts(fields, 0x100)), ElementsAre(8));
  EXPECT_THAT(List(GetUgFieldInts(fields, 0x200)), ElementsAre(-1, 0, 5000));
  EXPECT_THAT(List(GetUgFieldDoubles(fields, 0x300)), ElementsAre(297, 0.1));
  // An empty text in a list comes back as a single space.
  EXPECT_THAT(GetUgFieldStrings(fields, 0x400), ElementsAre("one", " "));
  EXPECT_THAT(GetUgFieldRefs(fields, 0x500, object_.index()), ElementsAre(near.index()));
  EXPECT_THAT(GetUgFieldRefs(fields, 0xA8010601, object_.index()), ElementsAre(far.index(), near.index()));
  EXPECT_THAT(List(GetUgFieldInts(fields, 0x600)), ElementsAre(700, 800));
  EXPECT_EQ(GetUgFieldString(fields, 0x70166), "SH1");
  // The field holds two texts, and the look-up of a single text gives an empty string for it, not
  // "one".
  EXPECT_EQ(GetUgFieldString(fields, 0x400), "");
  EXPECT_EQ(GetUgFieldIntCount(fields, 0x300), 0u);
}

TEST_P(RecordFieldsTest, ALinkToNothingNamesNoObject) {
  object_.Field("RM_link_record_area", 0x100).Count(1).Int(-1);
  // The number of the linking object, 500, is not added to -1, which stays the mark for no object.
  EXPECT_THAT(GetUgFieldRefs(Fields(), 0x100, 500), ElementsAre(-1));
}

TEST_P(RecordFieldsTest, MemberFieldsFillColumns) {
  RecordWriter& items = object_.Members(0x100, 2);
  items.Type("ATTDIS").Doubles({1, 2, 3}).Ints({4, 5}).Type("ATTDIS").Doubles({6, 7, 8}).Ints({9, 10});
  object_.Member(0x200, "VMODSG").Int(-1).SignedInts({-1, -1}).Int(-1).SignedInt(-1);
  object_.Member(0x300, "MASSPR").Doubles(std::vector<double>(21, 2.0)).Text("a").Text("b").Ints({1, 2, 3, 4, 5, 6, 7});
  object_.Member(0x400, "ATTRS").Int(6).Text("c").Int(99);

  const UgFieldValueList fields = Fields();
  // The items of one member field are strung together by kind of value: the doubles of both ATTDIS
  // items in one column, their ints in another.
  EXPECT_THAT(List(GetUgFieldDoubles(fields, 0x100)), ElementsAre(1, 2, 3, 6, 7, 8));
  EXPECT_THAT(List(GetUgFieldInts(fields, 0x100)), ElementsAre(4, 5, 9, 10));
  EXPECT_THAT(List(GetUgFieldInts(fields, 0x200)), ElementsAre(-1, -1, -1, -1, -1));
  // The record stores 21 doubles, but the column has 24, so its width is not the number of stored
  // values.
  EXPECT_EQ(GetUgFieldDoubles(fields, 0x300).size(), 24u);
  EXPECT_THAT(GetUgFieldStrings(fields, 0x300), ElementsAre("a", "b"));
  // The 99 behind the text is consumed, or the marker check in Fields would fail, but it does not
  // reach the column.
  EXPECT_THAT(List(GetUgFieldInts(fields, 0x400)), ElementsAre(6));
}

TEST_P(RecordFieldsTest, ItemsOfAnotherTypeAreReadButKeepToTheColumns) {
  RecordWriter& items = object_.Members(0x100, 3).Type("DRAWNG").Doubles({1, 2}).Int(3);
  items.Type("NAMREC").Text("dropped").Int(4);
  items.Type("CLRDEF").Doubles({5, 6, 7}).Text("dropped").Int(8);
  const UgFieldValueList fields = Fields();
  ASSERT_EQ(fields.size(), 2u);
  // The first item sets two doubles and one int per item, so three items make six doubles. NAMREC
  // has no doubles and leaves zeros. The three doubles of CLRDEF do not fit two columns, and
  // neither they nor its 8 are kept.
  EXPECT_THAT(fields[0].doubles, ElementsAre(1, 2, 0, 0, 0, 0));
  EXPECT_THAT(fields[1].ints, ElementsAre(3, 4, 0));
}

TEST_P(RecordFieldsTest, LayerMasksBecomeFlags) {
  // Packed, words of high layers take five bytes each, so that a mask is longer than it has words.
  std::vector<std::int32_t> words(51);
  // Bit b of word w stands for layer 32 * w + b: bits 1 and 2 here are layers 1 and 2, and bit 0
  // of word 8 is layer 256.
  words[0] = 0b110;
  words[8] = 1;
  // A mask has 17 words, so word 18 is word 1 of the second mask. Its top bit is layer 32 + 31 =
  // 63, found behind the 257 flags of the first mask.
  words[18] = INT32_MIN;
  std::vector<std::int32_t> flags(514);
  flags[1] = flags[2] = flags[256] = flags[257 + 63] = 1;
  for (std::size_t word = 1; word < 8; ++word) {
    words[word] = 1 << 30;
    flags[32 * word + 30] = 1;
  }
  // 17 words give one mask of 257 flags. 51 words give just two masks, 514 flags; the last 17
  // words add none.
  object_.Ints(0x110620, {words.begin(), words.begin() + 17}).Ints(0x10040, words);

  const UgFieldValueList fields = Fields();
  EXPECT_THAT(fields.at(0).ints, ElementsAreArray(flags.data(), 257));
  EXPECT_EQ(fields.at(1).ints, flags);
  // With SBF as the current table kind the same field keeps its raw words.
  EXPECT_EQ(Fields(ObjectKind::SBF).at(1).ints, words);
}

TEST_P(RecordFieldsTest, ImpossibleCountsEndTheLoop) {
  // One count is negative; the other would ask for 134,217,728 values, a gigabyte as doubles.
  for (const std::int32_t count : {-70000, 1 << 27}) {
    for (const char* type : {"RM_double_record_area", "RM_string_record_area", "RM_complex_record_area", "text"}) {
      PartObject& object = builder_.Add("DWG").Int(0x100, 1);
      // Both sides are C strings, so one is made a string_view to compare the characters and not
      // the pointers.
      if (type == std::string_view("text")) {
        object.Member(0x200, "NAMREC").Byte(3).Int(count);
      } else {
        object.Field(type, 0x200).Byte(1).Int(count).Type("DRAWNG");
      }
      object.Int(0x300, 1);

      const OpenedPart part(builder_);
      const UgFieldValueList fields = DecodeUgRecordAt(*part, part.Record(object));
      EXPECT_EQ(GetUgFieldIntCount(fields, 0x100), 1u);
      EXPECT_EQ(GetUgFieldIntCount(fields, 0x300), 0u) << type << count;
      // A field whose count was refused may remain in the list, but not with storage for that
      // count.
      for (const UgFieldValue& field : fields) EXPECT_LE(field.count(), 1u);
    }
  }
}

TEST(FieldTypeListTest, HeaderIdsAnnounceSubRecordsBehindTheFields) {
  for (const bool packed : {false, true}) {
    PartBuilder builder({.format_code = 45, .packed = packed});
    PartObject& body = builder.Add("SOLID_body").Int(0x100, 5);
    body.Header("OM_OptBoolValue").Header("OM_opt_double_values").Header("OM_OptTagValue");
    body.Data().Int(0).Byte(1).Int(0).Count(2).Doubles({1.5, 2.5}).Ints({0, 300});
    body.Display({.layer = 9});

    const OpenedPart part(builder);
    RecordCursor in = part.Record(body);
    const UgRecordHead head = ReadUgRecord(*part, in);
    // Goes on from where ReadUgRecord left the cursor, since the header ids tell which sub-records
    // lie between the fields and the display block.
    const UgDisplayHeader header = DecodeUgDisplayHeader(*part, in, head.header_ids);
    EXPECT_EQ(head.fields.size(), 1u);
    EXPECT_THAT(header.lead_values, ElementsAre(1.5, 2.5));
    // The display block comes last, so the layer is right only if each sub-record before it was
    // passed at its exact length.
    EXPECT_EQ(header.layer, 9);
  }
}

// Lists written out by hand, from behind the record's prefix.
TEST(FieldTypeListTest, NestedHeaders) {
  // The first two are places in the type map set below, and 3 lies outside it. In the packed cases
  // a number is stored one higher, hence kList + 1, and a zero byte closes a list.
  constexpr std::int32_t kList = 1, kTag = 2, kOther = 3, kEnd = 0xFFFF;
  const auto fixed = [] { return RecordWriter(PartCoding{}); };
  struct Case {
    std::int32_t level;
    bool packed;
    Bytes bytes;
    std::vector<std::int32_t> ids;
    std::size_t stop;
    bool has_no_list = false;
  };
  // The ids come out in reverse order of storage, and the stop lies in front of the mark that
  // closes the list: three shorts of two bytes give 6 in the first case.
  const std::vector<Case> cases = {
      // NX 2 has both forms.
      {20, false, fixed().Shorts({5, 6, 7, kEnd}).Int(0x100).bytes(), {7, 6, 5}, 6},
      {20, false, fixed().Shorts({kList, kEnd}).Int(2).Shorts({5, kEnd}).bytes(), {5}, 10},
      {20, true, {6, 7, 0, 0x81, 0, 9, 9}, {6, 5}, 2},
      {20, true, {kList + 1, 0, 240, 0, 6, 0, 9, 9}, {5}, 5},
      // A sub-record alone, and one in front of the list.
      {22, false, fixed().Shorts({kTag, kEnd}).Ints({0, 9}).Short(kEnd).bytes(), {}, 12, true},
      {22, true, {kTag + 1, 0, 1, 9, 0, 9, 9}, {}, 4, true},
      {22, false, fixed().Shorts({kList, kTag, kEnd}).Ints({0, 9, 0}).Shorts({5, kEnd}).bytes(), {5}, 20},
      {22, true, {kList + 1, kTag + 1, 0, 1, 9, 240, 0, 6, 0, 9, 9}, {5}, 8},
      // A header of another kind; one without its slot number.
      {22, false, fixed().Shorts({kOther, kEnd}).Int(0).bytes(), {}, 2},
      {22, true, {kOther + 1, 0, 240, 0, 9, 9}, {}, 1},
      {22, false, fixed().Shorts({kList, kEnd}).Int(0x100).Int(7).bytes(), {kList}, 2},
      {22, false, fixed().Shorts({kList, kEnd}).Byte(1).Int(0).bytes(), {}, 9},
      {22, true, {kList + 1, 0, 9, 9, 9, 9}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases.data());
    UgPartContext part;
    part.part_data = RecordWriter(PartCoding{c.packed}).Shorts({1, 1}).Int(77).Raw(c.bytes).bytes();
    part.byte_order = ByteOrder::Little;
    part.packed_coding = c.packed;
    part.version_level = c.level;
    // No loader runs here, so the context gets by hand what reading needs. The ids 5 to 7 used in
    // the cases have no entry in this map.
    part.type_maps[0] = {UgTypeCode::None, UgTypeCode::OM_opt_pointer_value, UgTypeCode::OM_OptTagValue};
    SelectUgPartTable(part, UgClassBlock::Main);

    RecordCursor in = part.Cursor(0, part.part_data.size());
    const UgFieldTypeList list = ReadUgFieldTypeList(part, in);
    EXPECT_EQ(list.leading_value, 77);
    EXPECT_EQ(list.ids, c.ids);
    EXPECT_EQ(list.has_no_list, c.has_no_list);
    // Counts from behind the prefix of two shorts and the 77, whose packed length differs.
    EXPECT_EQ(c.bytes.size() - in.remaining(), c.stop);

    in.Seek(0);
    EXPECT_THAT(ReadUgRecord(part, in).fields, IsEmpty());
  }
}

}  // namespace
}  // namespace ostrel::test
