// Class tables, class names and type maps.
#include "nx/partfile/class_table.h"

#include <gmock/gmock.h>

#include "nx/partfile/class_names.h"
#include "nx/partfile/opened_part.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;

// A table of the root and one further class, written out so that each piece can be varied.
struct TableBytes {
  bool marker = false;
  // Together with the root's single object the lines have to make up object_count: 1 + 4 = 5.
  std::int32_t extra_records = 0;
  std::int32_t object_count = 5;
  std::int32_t class_count = 2;
  std::int32_t lines = 4;
  // The id 30 stands at places 1 and 4, so that a search by id has a duplicate to decide on.
  std::vector<std::int32_t> ids = {10, 30, 20, 40, 30};

  // The writing order is the layout that the reader expects: head, the two classes, extra records,
  // object counts per class, record offsets, and the id list behind its own length.
  Bytes Build() const {
    RecordWriter out({.order = ByteOrder::Big});
    out.Int(0);
    if (marker) out.Uint(0xEDF1D1C0);
    out.Zeros(23).Int(2).Raw("ab").Int(1).Raw("c").Int(object_count).Zeros(8).Int(class_count).Zeros(16).Shorts({7, 8});
    out.Byte(0).Short(0).Int(0).Short(14).Raw("OM::RootObject").Int(0);
    out.Byte(0).Short(1).Raw("x").Int(5).Short(4).Raw("LINE").Int(6);
    for (std::int32_t i = 0; i < extra_records; ++i) {
      // The first extra record follows 12 zero bytes, each later one a single zero byte.
      out.Zeros(i == 0 ? 12 : 1).Short(1).Raw("a").Int(1).Short(2).Raw("bb").Short(0).Int(1);
    }
    return out.Ints({1, lines, 100, 110, 120, 130, 140}).Int(static_cast<std::int32_t>(ids.size())).Ints(ids).bytes();
  }
};

// A refused table must come back empty, so a caller can't go on with half of it; this is checked
// on each refusal. The base of 8 is added to the stored record offsets.
std::optional<UgClassTable> Read(const Bytes& bytes) {
  UgClassTable table{.record_base = 8};
  if (ReadUgClassTable({bytes, ByteOrder::Big, true}, table) == UgReadStatus::Ok) return table;
  EXPECT_TRUE(table.classes.empty() && table.record_offsets.empty());
  return std::nullopt;
}

TEST(ClassTableTest, ReadsPastTheMarkerAndExtraRecords) {
  for (const TableBytes& form : {TableBytes(), TableBytes{.marker = true}, TableBytes{.extra_records = 3}}) {
    const UgClassTable table = Read(form.Build()).value();
    EXPECT_EQ(table.has_extra_records, form.extra_records > 0);
    EXPECT_EQ(table.classes.at(0).name, "OM_root_object");
    const UgClassDef& lines = *table.FindClass("LINE");
    // The number 8 is the second of the shorts {7, 8}. The first object is 1 because the root
    // takes place 0.
    EXPECT_THAT(
        (std::array{lines.number, lines.first_value, lines.second_value, lines.first_object, lines.object_count}),
        ElementsAre(8, 5, 6, 1, 4));
    // The last stored offset is 140, plus the base of 8. An index past the last object gives a
    // huge start instead, which lies beyond the data.
    EXPECT_EQ(table.RecordStart(4), 148u);
    EXPECT_GT(table.RecordStart(5), 1u << 30);
    EXPECT_EQ(table.largest_id, 40);
    EXPECT_EQ(GetUgObjectIdAt(2, table), 20);
    EXPECT_FALSE(GetUgObjectIdAt(5, table));
    // The first of the two places wins. An id that is absent gives 0, which can't be told from a
    // find at place 0.
    EXPECT_EQ(FindUgObjectIdIndex(30, table), 1);
    EXPECT_EQ(FindUgObjectIdIndex(99, table), 0);
  }
}

TEST(ClassTableTest, FillsUpAShortIdList) {
  // Stored ids stay in front, and the five places end with the last stored ids again: 7, 8, 9 is
  // followed by 8, 9. With two ids the ending 7, 3 leaves place 2 open, which gets 8, an id not in
  // the list. An empty list stays empty.
  EXPECT_THAT(Read(TableBytes{.ids = {7, 8, 9}}.Build())->object_ids, ElementsAre(7, 8, 9, 8, 9));
  EXPECT_THAT(Read(TableBytes{.ids = {7, 3}}.Build())->object_ids, ElementsAre(7, 3, 8, 7, 3));
  EXPECT_TRUE(Read(TableBytes{.ids = {}}.Build())->object_ids.empty());
}

TEST(ClassTableTest, RefusesImpossibleCountsAndEveryCut) {
  // Five lines and the root make six objects against a count of five, so the sums have to agree as
  // well as the ranges.
  for (const TableBytes& form : {TableBytes{.object_count = INT32_MAX}, TableBytes{.object_count = -1},
                                 TableBytes{.class_count = 1 << 28}, TableBytes{.lines = 5}, TableBytes{.lines = -1}}) {
    EXPECT_FALSE(Read(form.Build()));
  }
  Bytes bytes = TableBytes{.extra_records = 2}.Build();
  while (!bytes.empty()) {
    // One byte goes at a time, so the end of the data falls once on every position in the table.
    bytes.pop_back();
    EXPECT_FALSE(Read(bytes)) << bytes.size();
  }
}

TEST(ClassTableTest, LocatesBlocksThatHaveASecondLength) {
  const Bytes bytes =
      RecordWriter({.order = ByteOrder::Big}).Ints({0, 2}).Raw("OM").Ints({0, 3, 1}).Zeros(4).Ints({0, -1, -1}).bytes();
  UgClassTables tables;
  // The lengths are written big-endian though the image is given as little-endian, so they are
  // read big-endian either way. The first block takes two words and 2 bytes, 10 in all; the second
  // three words and 3 + 1 bytes, 16 in all, so the third starts at 26. Its length of -1 puts the
  // next start beyond the data.
  LocateUgDataBlocks({bytes, ByteOrder::Little}, 0, tables);
  EXPECT_EQ(tables[1].block_start, 10u);
  EXPECT_EQ(tables[2].block_start, 26u);
  EXPECT_GT(tables[3].block_start, bytes.size());
}

TEST(ClassNamesTest, GivesLegacyNames) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"UGS::Annot::HorizontalDimension", "DIM_HORIZ"},
      {"ugs::Annot::LabelObject", "ANN_LABEL"},
      {"UGS::annot::LabelObject", "annot_LabelObject"},
      {"UGS::Solid::Body", "SOLID_body"},
      {"NX6_TYPE", "NX4_TYPE"},
      {"a:::b", "a_:b"},
      {"", ""},
  };
  // The prefix is found in either case, but the part after it is compared exactly: "annot" stays
  // as it is. In "a:::b" the first two colons become the underscore and the third remains.
  for (const auto& [stored, legacy] : cases) EXPECT_EQ(NormaliseClassName(stored), legacy);
  // A legacy name must pass through unchanged, so normalising twice does no harm.
  for (const std::string_view name : LegacyClassNames()) EXPECT_EQ(NormaliseClassName(name), name);
}

TEST(ClassNamesTest, KindsArePositionsInTheLegacyList) {
  // Kinds count from 0, so with 586 names the last one, SOLID_edge, is 585. Adding or moving a
  // name shifts the kinds behind it.
  EXPECT_EQ(LegacyClassNames().size(), 586u);
  EXPECT_EQ(FindLegacyClassKind("DWG"), ObjectKind{31});
  EXPECT_EQ(FindLegacyClassKind("LAYER_category"), ObjectKind{568});
  EXPECT_EQ(ObjectKind::SOLID_edge, ObjectKind{585});
  EXPECT_FALSE(FindLegacyClassKind("dwg"));
}

TEST(TypeMapTest, TranslatesThePositionsOfKnownClassesInTheSelectedBlock) {
  PartBuilder builder;
  const std::int32_t line = builder.ClassNumber("LINE");
  const std::int32_t view = builder.ClassNumber("UGS::Drawing::ViewDetail");
  const OpenedPart part(builder);
  EXPECT_EQ(TranslateUgTypeCode(part->type_map(), view), UgTypeCode{10});
  EXPECT_EQ(TranslateUgTypeCode(part->type_map(), line), UgTypeCode::Unknown);
  EXPECT_EQ(TranslateUgTypeCodeOr0(part->type_map(), -1), UgTypeCode::None);
  EXPECT_EQ(GetUgTypeCodeName(UgTypeCode{127}), "VIEW_break");
  EXPECT_EQ(GetUgTypeCodeName(UgTypeCode{289}), "");
  // The same class number now gives None, because type_map() follows the selected block.
  SelectUgPartTable(*part, UgClassBlock::None);
  EXPECT_EQ(TranslateUgTypeCodeOr0(part->type_map(), view), UgTypeCode::None);
}

}  // namespace
}  // namespace ostrel::test
