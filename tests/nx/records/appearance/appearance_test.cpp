/*
 * Checks how colour numbers, font width factors and arrowhead codes of a part are turned into
 * usable values. The user colours form one table shared by the whole program: loading a part or
 * reading a definition text fills it, and lookups consult it without being given a part. Tests
 * that depend on its content therefore empty or replace it first. Font factors and the view's
 * scale come from the current part instead, so those lookups are made while a part or a part
 * context is alive.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "nx/records/appearance/arrowheads.h"
#include "nx/records/appearance/colour_table.h"
#include "nx/records/appearance/display_codes.h"
#include "nx/records/appearance/font_table.h"
#include "nx/records/appearance/user_colours.h"
#include "nx/records/object_record.h"
#include "nx/records/tables/part_tables.h"
#include "nx/records/views/sheet_state.h"
#include "platform/encoding.h"
#include "support/loaded_part.h"
#include "support/runtime_scopes.h"
#include "support/scratch_folder.h"

namespace ostrel::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

// The numbers of a colour line start at column 32, after a name of fixed width.
std::string ColourLine(std::string_view numbers) { return std::string(32, 'n') + std::string(numbers); }

void WriteFonts(RecordWriter& out) {
  // The third font has no name, and is expected to be read as "Empty".
  for (const char* name : {"blockfont", "SCRIPT", ""}) out.Type("FTE").Text(name).Int(0);
}

TEST(UserColours, KeepTheFirstColourOfANumberAndNumberNewOnesOn) {
  const ScopedConfig config;
  FreeUgUserColours();
  // While the table is empty, number 5 passes as a user colour; once 7 is added, it no longer
  // does.
  EXPECT_TRUE(IsUgUserColour(5));
  AddUgUserColour(7, kRed);
  AddUgUserColour(7, kGrey);
  // The sign is ignored in the lookup, and the second colour given for 7 has not replaced the
  // first.
  EXPECT_EQ(FindUgUserColour(-7), kRed);
  EXPECT_FALSE(IsUgUserColour(5));
  EXPECT_EQ(FindOrAddUgUserColour(kRed), 7);
  EXPECT_EQ(FindOrAddUgUserColour(kGrey), 8);
  FreeUgUserColours();
}

TEST(ColourDefinitions, SkipTheHeaderAndTheBackground) {
  const std::string text =
      "a\r\nb\nc\r\nd\r\n" + ColourLine("0 0 0\r\n") + ColourLine("  1 0.5 0.9999\n") + ColourLine("1\n") + "short";
  // Four lines follow the four header lines; the background and the short one are counted too.
  EXPECT_EQ(ReadColourDefinitions(text), 4);
  // Number 1 is the line after the background. 0.5 gives 127, while 0.9999 gives the full 255
  // rather than 254.
  EXPECT_THAT(FindUgUserColour(-1).value(), ElementsAre(255, 127, 255, 255));
  // Numbers missing from a line count as 0.
  EXPECT_THAT(FindUgUserColour(-2).value(), ElementsAre(255, 0, 0, 255));
  // A text of nothing but the header still replaces the table, leaving it empty.
  EXPECT_EQ(ReadColourDefinitions("a\nb\nc\nd\n"), 0);
  EXPECT_TRUE(UgUserColours().entries.empty());
}

TEST(ColourDefinitions, ReplaceThePartsColoursButNotItsFonts) {
  const ScratchFolder folder;
  const ScopedConfig config;
  config->ug.read_cdf = 1;
  config->ug.cdf_file =
      platform::NarrowText(folder.Write("own.cdf", "a\nb\nc\nd\n" + ColourLine("0 0 0\n") + ColourLine("0 0 1\n")));
  PartBuilder builder({.format_code = 45});
  AddPartTables(builder);
  WriteFonts(builder.Add("UGFONT_table").Members(field_key::kFonts, 3));
  {
    const LoadedPart part(builder);
    EXPECT_THAT(FindUgUserColour(-1).value(), ElementsAre(0, 0, 255, 255));
    EXPECT_EQ(GetUgFontTableValue(2), 1.134);
  }
  // With no file at this path, the next load falls back on the part's own colours.
  config->ug.cdf_file += ".gone";
  const LoadedPart part(builder);
  EXPECT_EQ(FindUgUserColour(-1), kRed);
}

TEST(FontTable, IsReadFromAFieldOrFromTheObjectsOwnData) {
  for (const PartFormat& format : EveryPartFormat()) {
    SCOPED_TRACE(format.Name());
    PartBuilder builder(format);
    AddPartTables(builder);
    PartObject& table = builder.Add("UGFONT_table");
    // Below format 48 the fonts are members of a field; from 48 on they follow a few shorts and a
    // count in the object's own data.
    WriteFonts(format.format_code < 48 ? table.Members(field_key::kFonts, 3)
                                       : table.Data().Shorts({27, 0, 3, 0}).Count(3));
    const LoadedPart part(builder);
    EXPECT_THAT(part->tables->font_table,
                ElementsAre(FieldsAre("blockfont", 0.5), FieldsAre("SCRIPT", 1.134), FieldsAre("Empty", 0.5)));
    // Fonts are numbered from 1, so with three of them 0, -1 and 4 all get the default factor.
    for (const int32_t missing : {0, -1, 4}) EXPECT_EQ(GetUgFontTableValue(missing), kDefaultFontWidthFactor);
  }
}

TEST(ArrowheadCodes, DependOnTheMode) {
  // Code 9 gives 8 in mode 1 but 5 in mode 0.
  EXPECT_THAT(DecodeUgArrowheadTypes(9, 7, 1), ElementsAre(8, kUnknownArrowheadType));
  EXPECT_THAT(DecodeUgArrowheadTypes(9, 2, 0), ElementsAre(5, 3));
  EXPECT_EQ(DecodeUgArrowheadTypeByMode(7, 2), -2);
  EXPECT_THAT(DecodeUgArrowheadTypePair(0, 0, 2), ElementsAre(1, 4));
  EXPECT_THAT(DecodeUgArrowheadTypePair(13, 0, 0), ElementsAre(15, 4));
  EXPECT_THAT(DecodeUgArrowheadTypePair(13, 0, 1), ElementsAre(16, kUnknownArrowheadType));
  EXPECT_EQ(DecodeUgArrowheadClass(1, 260), 14);
}

TEST(Arrowheads, TakeTheirSizeFromTheBestSourceAndTheViewsScale) {
  const ScopedUgPartContext part;
  const auto is = [](Zel_Point3D tip, double length, double width, int32_t type) {
    return FieldsAre(tip, DoubleNear(length, 1e-9), DoubleNear(width, 1e-9), type);
  };
  // The one record is changed step by step below, so each expectation depends on the assignments
  // before it.
  UgObjectRecord record;
  EXPECT_THAT(GetUgArrowheadGeometry(record, 0), is({}, 3.175, 3.175 / std::sqrt(3), 3));

  part->sheet->view_transform = st_transformation{.scale = 2};
  record.arrowType1 = 1;
  record.arrowType2 = 14;
  record.arrowLength = 3;
  record.arrowAngle = kPi / 2;
  record.segments = {1, 2, 0, 0, kPi / 4, 0};
  // Length 3 * 2 = 6, and width 2 * 6 * tan(45°) = 12 from the full angle of 90°. Only six segment
  // values exist, so the second end takes its tip and type from the first arrow.
  EXPECT_THAT(GetUgArrowheadGeometry(record, 1), is({1, 2, 0}, 6, 12, 2)) << "one arrow serves both ends";

  record.segments.insert(record.segments.end(), {7, 8, 0, 0, 0, 1.5});
  // The second six values belong to the second arrow; its last, 1.5 * 2 = 3, overrides the
  // record's length, which would give 6.
  EXPECT_THAT(GetUgArrowheadGeometry(record, 1), is({7, 8, 0}, 3, 3, 6)) << "a dot has a size of its own";

  record.arrowLength = record.arrowAngle = 0;
  record.arrowSizes = {4};
  // With the record's length at zero, the size comes from arrowSizes: 4 * 2 = 8.
  EXPECT_THAT(GetUgArrowheadGeometry(record, 0), is({1, 2, 0}, 8, 8, 2));

  // Seven values leave the second arrow only its x; the rest of its tip and its size are taken as
  // 0.
  record.segments.resize(7);
  EXPECT_THAT(GetUgArrowheadGeometry(record, 1), is({7, 0, 0}, 0, 0, 6)) << "the second arrow is cut short";
}

}  // namespace
}  // namespace ostrel::test
