// The objects of real parts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nx/partfile/part_file.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "support/loaded_part.h"
#include "support/locations.h"

namespace ostrel::test {
namespace {

using ::testing::IsSupersetOf;

// Empty for a file that is no part of a format whose records are understood.
Bytes PartBytes(const std::filesystem::path& path) {
  // This context lasts only for the call. The bytes are returned by value, and the tests load them
  // again through LoadedPart before reading any object.
  const ScopedUgPartContext part;
  if (!LoadUgPart(*part, path) || part->format_code == 0 || part->format_code > kUgNewestFormatCode) return {};
  return part->part_data;
}

// Takes no part, because the object readers work on whichever part is current. A LoadedPart must
// therefore be alive during the call. The records keep the order of the listing.
std::vector<UgObjectRecord> ReadAll(ObjectKind kind) {
  std::vector<UgObjectRecord> records;
  for (const int32_t object : ListUgObjectsOfKind(kind)) records.push_back(ReadUgObject(object));
  return records;
}

// Checks only what should hold in whatever part the record comes from. A kind without a rule here
// passes once it has been read.
void CheckObject(const UgObjectRecord& record) {
  if (record.entityKind == ObjectKind::VIEW_base) {
    EXPECT_NE(record.viewType, UgTypeCode::Unknown);
    EXPECT_TRUE(record.scale >= 0.01 && record.scale <= 100) << record.scale;
  }
  if (record.entityKind == ObjectKind::ANN_NOTE) {
    EXPECT_EQ(GetUgObjectKind(record.anchorPoint), ObjectKind::ASSOC_annotation_point);
  }
  if (record.entityKind == ObjectKind::TABNOT_cell) {
    // The attribute must be present as well as plausible, since at() throws when the key is
    // missing and that fails the test.
    const double height = record.tableCell.attributes.at(UgTableCell::kTextHeight);
    EXPECT_TRUE(height > 0.1 && height < 20) << height;
  }
  // The id of a run is itself the index of an object, and that object holds the text.
  for (const UgTextRun& run : record.textRuns) EXPECT_FALSE(ReadUgObject(run.id).strings.empty());
}

TEST(CorpusObjects, EveryObjectOfEveryPartReads) {
  SKIP_WITHOUT_CORPUS();
  int objects = 0;
  for (const auto& path : CorpusFiles(".prt")) {
    Bytes bytes = PartBytes(path);
    if (bytes.empty()) continue;
    SCOPED_TRACE(path.string());
    const LoadedPart part(std::move(bytes));
    // A failed assertion ends the whole test, so the parts after this one are not read.
    ASSERT_TRUE(part.solids());
    for (int32_t object = 0; object < GetUgObjectCount(); ++object, ++objects) CheckObject(ReadUgObject(object));
  }
  // Files that give no bytes are skipped, so without this check a corpus of nothing but skipped
  // files would pass.
  EXPECT_GT(objects, 0);
  RecordProperty("objects", objects);
}

struct View {
  std::string name;
  double scale, x, y;
};

// The unit is the one stored in the part, while the numbers are converted. The sheet of
// spring-big.prt is 44 by 34 inches, written here as 1117.6 by 863.6.
struct Sheet {
  const char* file;
  const char* name;
  UgUnits unit;
  double width, height;  // in millimetres, as the positions are
  std::vector<View> views;
};

TEST(CorpusObjects, SheetsHaveTheirSizesAndViews) {
  SKIP_WITHOUT_CORPUS();
  const Sheet sheets[] = {
      {"makino_u32k_sample.prt",
       "SHT1",
       UgUnits::Millimetre,
       420,
       297,
       {{"TOP@1", 1, 110.322, 205.413},
        {"ORTHO@2", 1, 110.322, 122.721},
        {"DETAIL@5", 2, 272.617, 205.413},
        {"DETAIL@7", 2, 229.616, 112.752},
        {"SX@8", 1, 195.163, 205.413},
        {"TOP@9", 1, 94.675, 71.173},
        {"TOP@12", 1, 323.698, 90.032}}},
      {"spring-big.prt",
       "SH1",
       UgUnits::Inch,
       1117.6,
       863.6,
       {{"TFR-TRI@1", 1, 563.411, 589.295},
        {"TOP@2", 1, 361.673, 667.467},
        {"TFR-ISO@3", 1, 331.700, 558.256},
        {"ORTHO@4", 1, 361.673, 751.388}}},
      {"A4.prt", "Sheet 1", UgUnits::Millimetre, 297, 210, {}},
      {"LAB5/Top.prt",
       "Sheet 1",
       UgUnits::Millimetre,
       297,
       210,
       {{"FRONT@1", 0.5, 75.411, 89.225},
        {"ORTHO@2", 0.5, 220.081, 89.225},
        {"ORTHO@3", 0.5, 79.161, 152.425},
        {"TFR-ISO@4", 0.5, 222.732, 156.600}}},
      {"A3-3DPPM-maoliaotubiao.prt", "AC17C4CF-0C8F-4070", UgUnits::Millimetre, 420, 297, {}},
  };
  for (const Sheet& expected : sheets) {
    SCOPED_TRACE(expected.file);
    const LoadedPart part(PartBytes(CorpusFile(expected.file)));
    const UgObjectRecord sheet = ReadAll(ObjectKind::DWG).at(0);
    const double millimetres = sheet.unit == UgUnits::Inch ? 25.4 : 1.0;
    EXPECT_EQ(sheet.name, expected.name);
    EXPECT_EQ(sheet.unit, expected.unit);
    EXPECT_NEAR(sheet.sheetWidth * millimetres, expected.width, 1e-3);
    EXPECT_NEAR(sheet.sheetHeight * millimetres, expected.height, 1e-3);
    // The first member is the view of the sheet itself and the drawn views follow, so a sheet with
    // four views lists five.
    ASSERT_EQ(sheet.textList4.size(), expected.views.size() + 1);
    EXPECT_EQ(ReadUgObject(sheet.textList4[0]).viewType, UgTypeCode::VIEW_drawing_sheet);

    // View n stands at n + 1 in textList4, but its position is at 2n and 2n + 1 in viewList, which
    // has no entry for the sheet's own view.
    for (size_t member = 0; member < expected.views.size(); ++member) {
      const UgObjectRecord view = ReadUgObject(sheet.textList4[member + 1]);
      // Views are matched by name, so their order in the part need not be that of the table above.
      const auto known = std::ranges::find(expected.views, view.name, &View::name);
      ASSERT_NE(known, expected.views.end()) << view.name;
      EXPECT_EQ(view.scale, known->scale) << view.name;
      EXPECT_NEAR(sheet.viewList.at(2 * member) * millimetres, known->x, 1e-3) << view.name;
      EXPECT_NEAR(sheet.viewList.at(2 * member + 1) * millimetres, known->y, 1e-3) << view.name;
      EXPECT_EQ(view.boundary.size(), view.viewType == UgTypeCode::VIEW_detail ? 1u : 0u) << view.name;
    }
  }
}

TEST(CorpusObjects, TitleBlockTemplatesAreExpanded) {
  SKIP_WITHOUT_CORPUS();
  const LoadedPart part(PartBytes(CorpusFile("LAB5/Top.prt")));
  std::vector<std::string> texts;
  for (const UgObjectRecord& text : ReadAll(ObjectKind::ANN_TEXT_dim_or_main_text)) {
    // Keeps what stands before the first \x03 or carriage return. With neither in the line,
    // find_first_of gives npos and substr keeps it whole.
    for (const std::string& line : text.strings) texts.push_back(line.substr(0, line.find_first_of("\x03\r")));
  }
  // Other texts may be present too. The scale of 1:2 agrees with the 0.5 expected of this part's
  // views in the sheet test.
  EXPECT_THAT(texts, IsSupersetOf({"165,0", "ALL DIMENSIONS IN MM", "SCALE 1:2", "SHEET 1 OF 1"}));
}

TEST(CorpusObjects, TableHasItsGrid) {
  SKIP_WITHOUT_CORPUS();
  const LoadedPart part(PartBytes(CorpusFile("A3-3DPPM-maoliaotubiao.prt")));
  const UgObjectRecord section = ReadAll(ObjectKind::TABNOT_section).at(0);
  EXPECT_TRUE(ReadUgObject(section.tableAnchor).point.IsEqual({224, 151, 0}, 1e-3));
  EXPECT_EQ(section.tableSection.corner, 1);
  // The sizes are asserted because columns[1] and rows.back() below would be out of range on
  // shorter lists.
  ASSERT_EQ(section.tableSection.columns.size(), 2u);
  ASSERT_EQ(section.tableSection.rows.size(), 18u);
  EXPECT_EQ(ReadUgObject(section.tableSection.columns[1]).cellSize[UgObjectRecord::kCellExtent], 168.5);
  // The last row lies at -126, which is eighteen steps of 7 and not seventeen, so its offset
  // counts the row itself.
  EXPECT_EQ(ReadUgObject(section.tableSection.rows.back()).cellSize[UgObjectRecord::kCellOffset], -18 * 7);
}

}  // namespace
}  // namespace ostrel::test
