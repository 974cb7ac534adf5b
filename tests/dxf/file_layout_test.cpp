// The sections and tables of a file in each release, and what one file leaves to the next.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "dxf/dxf_stream.h"
#include "dxf/writer_fixture.h"
#include "records/points.h"
#include "support/scratch_folder.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using FileLayoutTest = WriterTest;

// One of every kind of entity, for the other readers to judge in each release.
Entities EveryKind() {
  const auto value = [] {
    return Text({TextRun("25", 0, TextRole::MeasuredValue), TextRun("+0.1", 0, TextRole::Tolerance),
                 TextRun("-0.2", 0, TextRole::Tolerance)});
  };
  const Ref<st_b_spline_curve> rational = Spline();
  rational->weights_data[2] = 0.5;
  // The lists expected further down rest on this sample: the layers 1, 0, 2 and 3 in the order of
  // their first use, the line fonts 2 to 5 and the text styles. A new entry can change them. The
  // angular dimension has empty slots on purpose of the sample, since a writer has to pass over
  // them.
  return {
      Look(Line(0, 0, 30, 5), 1, kRed, 2, 350),
      st_new_cartesian_point_with_infos({40, 40, 0}),
      Look(Circle(4, {.location = {50, 0, 0}}), 2, kBlue, 3),
      Look(Trimmed(Circle(6, {.location = {50, 20, 0}}), 1, 4), 2, 0, 4),
      Trimmed(Ellipse(3, 7, {.location = {70, 0, 0}, .ref_direction = {0.6, 0.8, 0}}), 0.5, 2.5),
      Look(st_new_polyline({{0, 50, 0}, {5, 55, 0}, {9, 50, 0}}), 3, 0, 5),
      Set({rational, Composite({Line(0, 60, 5, 60), Line(5, 60, 5, 65)})}),
      Text({TextRun("plain \xE4\xB8\xAD", 1102), TextRun("j", 1003), TextRun("big", 1101)}),
      Terminator(6, {80, 30, 0}, {90, 30, 0}),
      Dimension(ZEL_TYPE_LINEAR_DIMENSION,
                {value(), Terminator(3, {0, 80, 0}, {9, 80, 0}), Terminator(1, {20, 80, 0}, {11, 80, 0}),
                 DimensionCurve({{0, 70, 0}, {0, 82, 0}}), DimensionCurve({{20, 70, 0}, {20, 82, 0}})}),
      Dimension(ZEL_TYPE_ANGULAR_DIMENSION, {value(), nullptr, nullptr, ArcTerminator({100, 0, 0}, {80, 60, 0}),
                                             ArcTerminator({0, 100, 0}, {60, 80, 0})}),
      Dimension(ZEL_TYPE_DIAMETER_DIMENSION, {value(), Terminator(2, {46, 0, 0}, {54, 0, 0})}),
      Dimension(ZEL_TYPE_RADIUS_DIMENSION, {value(), Terminator(5, {0, 20, 0}, {0, 30, 0})}),
      Hatch({Composite({Spline(), Line(8, 0, 8, -4), Trimmed(Circle(4, {.location = {4, -4, 0}}), kPi, kTwoPi),
                        Line(0, -4, 0, 0)}),
             Ellipse(2, 1, {.location = {4, -2, 0}})}),
  };
}

// The records of all sections, in the order of the file.
DxfRecords AllRecords(const DxfFile& file) {
  DxfRecords records;
  for (const std::string& section : file.SectionNames()) {
    // The two ends of the range come from separate calls, so Section has to hand out the same
    // container each time.
    records.insert(records.end(), file.Section(section).begin(), file.Section(section).end());
  }
  return records;
}

// A dimension style has its handle in group 105, for 5 is one of its variables.
int HandleCode(const DxfRecord& record) { return record.type == "DIMSTYLE" ? 105 : 5; }

TEST_F(FileLayoutTest, EachReleaseHasItsSectionsAndTables) {
  // Version 3 is expected to be written as release 15 is.
  for (const auto& [version, release] : {std::pair{15, "AC1015"}, {14, "AC1014"}, {3, "AC1015"}}) {
    config_->dxf.version = version;
    const DxfFile file = WriteInView(View(EveryKind(), 2));
    EXPECT_EQ(file.Variable("$ACADVER").Text(1), release);
    EXPECT_THAT(file.SectionNames(), ElementsAre("HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"));
    EXPECT_THAT(file.TableNames(),
                ElementsAre("VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE", "BLOCK_RECORD"));
    EXPECT_THAT(TextsOf(file.Table("BLOCK_RECORD"), 2), testing::UnorderedElementsAreArray(file.BlockNames()));
    EXPECT_EQ(file.Table("LAYER")[1].Has(390), version != 14);
    // Release 14 alone goes without this marker, and without the plot style (390) of a layer. The
    // marker is looked for in the raw text of the file just written.
    EXPECT_EQ(text_.find("AcDbDimStyleTable\n") != std::string::npos, version != 14);
  }
}

TEST_F(FileLayoutTest, R12HoldsOnlyWhatR12HasAndDefinesTheStylesThatItNames) {
  // Kinds such as MTEXT and ELLIPSE are not in this list, so the writer has to draw them with the
  // simpler ones.
  const std::set<std::string> r12_entities = {"LINE",   "POINT",  "CIRCLE", "ARC",       "SOLID",   "TEXT",
                                              "INSERT", "VERTEX", "SEQEND", "DIMENSION", "POLYLINE"};
  config_->dxf.version = 9;
  const DxfFile file = WriteInView(View(EveryKind(), 2));
  EXPECT_EQ(file.Variable("$ACADVER").Text(1), "AC1009");
  EXPECT_FALSE(file.HasVariable("$HANDSEED"));
  EXPECT_THAT(file.SectionNames(), ElementsAre("HEADER", "TABLES", "BLOCKS", "ENTITIES"));
  EXPECT_THAT(file.TableNames(), ElementsAre("LTYPE", "LAYER", "STYLE"));
  // The layers stand in the order in which the sample first uses them.
  EXPECT_THAT(TextsOf(file.Table("LAYER"), 2), ElementsAre("1", "0", "2", "3"));
  const std::vector<std::string> styles = TextsOf(file.Table("STYLE"), 2);
  std::set<std::string> named;
  for (const char* section : {"BLOCKS", "ENTITIES"}) {
    for (const DxfRecord& entity : file.Section(section)) {
      if (entity.type == "BLOCK" || entity.type == "ENDBLK") continue;
      EXPECT_TRUE(r12_entities.contains(entity.type)) << entity.type;
      for (const std::string& style : entity.Texts(7)) named.insert(style);
    }
  }
  EXPECT_THAT(named, ElementsAre("BIGFONT", "SIMPLEX"));
  // More styles may be defined than are used, but none may be used without its definition.
  EXPECT_THAT(styles, testing::IsSupersetOf(named));
  EXPECT_EQ(file.Drawn("POLYLINE").size(), 3u);
  // R12 knows no subclass markers, so group 100 must not appear anywhere in the text.
  EXPECT_EQ(text_.find("\n100\n"), std::string::npos);
  // An empty drawing uses no layer, and the table is then left out altogether.
  EXPECT_THAT(Write({}).TableNames(), ElementsAre("LTYPE", "STYLE"));
}

// A reader takes the head of a table group by group in the order of the reference: the subclass of every table and
// the count, and only then the table's own subclass.
TEST_F(FileLayoutTest, ATableGivesItsCountBeforeItsOwnSubclass) {
  for (const int version : {14, 15}) {
    config_->dxf.version = version;
    const DxfFile file = Write(EveryKind());
    std::map<std::string, std::string> heads;
    for (const DxfRecord& record : file.Section("TABLES")) {
      // Keeps the head from its first subclass marker on, under the name of the table.
      if (record.type == "TABLE") heads[record.Text(2)] = record.From(100);
    }
    // Guards the loop below, which would pass on an empty map without checking anything.
    EXPECT_EQ(heads.size(), 9u);
    for (const auto& [table, head] : heads) {
      EXPECT_THAT(head, testing::StartsWith("100=AcDbSymbolTable 70=")) << table << " in " << version;
    }
    // The dimension styles are the one table with a subclass of its own here, so their head is
    // compared in full.
    EXPECT_EQ(heads["DIMSTYLE"],
              version == 14 ? "100=AcDbSymbolTable 70=1" : "100=AcDbSymbolTable 70=1 100=AcDbDimStyleTable");
  }
}

// The kind of each dash (74) came after R12, whose readers refuse a line type that gives one.
TEST_F(FileLayoutTest, OnlyReleasesAfterR12SayWhatKindEachDashIs) {
  // A positive 49 is a dash, a negative one a gap and 0.0 a dot: DASHED draws 0.5 and skips 0.25.
  // Here each is followed by its kind, 74=0.
  const std::map<std::string, std::string> later = {
      {"CONTINUOUS", ""},
      {"DASHED", "49=0.5 74=0 49=-0.25 74=0"},
      {"PHANTOM", "49=1.25 74=0 49=-0.25 74=0 49=0.25 74=0 49=-0.25 74=0 49=0.25 74=0 49=-0.25 74=0"},
      {"AXES", "49=1.25 74=0 49=-0.25 74=0 49=0.25 74=0 49=-0.25 74=0"},
      {"DOT", "49=0.0 74=0 49=-0.25 74=0"},
  };
  const std::map<std::string, std::string> r12 = {
      {"CONTINUOUS", ""},
      {"DASHED", "49=0.5 49=-0.25"},
      {"PHANTOM", "49=1.25 49=-0.25 49=0.25 49=-0.25 49=0.25 49=-0.25"},
      {"AXES", "49=1.25 49=-0.25 49=0.25 49=-0.25"},
      {"DOT", "49=0.0 49=-0.25"},
  };
  for (const int version : {9, 14, 15}) {
    config_->dxf.version = version;
    // An empty file defines only CONTINUOUS of these five, so the sample with its line fonts is
    // needed to bring in the others.
    const DxfFile file = Write(EveryKind());
    std::map<std::string, std::string> dashes;
    for (const DxfRecord& line_type : file.Table("LTYPE")) {
      // BYBLOCK and BYLAYER have no pattern of their own and are not in the maps.
      if (line_type.Text(2).starts_with("BY")) continue;
      dashes[line_type.Text(2)] = line_type.From(49);
    }
    EXPECT_EQ(dashes, version == 9 ? r12 : later) << version;
  }
}

TEST_F(FileLayoutTest, TheHeaderAndTheDimensionStylesFollowTheUnitAndTheSheet) {
  st_drawing sheet;
  // The first length is the height: 297 and 420 make a sheet 420 wide and 297 high.
  sheet.header.info.GetOrCreate().lengths = {297, 420};
  config_->dxf.version = 9;
  const DxfFile r12 = WriteSheet(sheet);
  EXPECT_EQ(r12.Variable("$EXTMAX").From(10), "10=420.0 20=297.0 30=0.0");
  EXPECT_EQ(r12.Variable("$LIMMAX").From(10), "10=420.0 20=297.0");
  config_->dxf.version = 15;
  const DxfFile metric = WriteSheet(sheet);
  EXPECT_EQ(metric.Variable("$EXTMAX").From(10), "10=420.0 20=297.0 30=0.0");
  EXPECT_EQ(metric.Variable("$LIMMAX").From(10), "10=420.0 20=297.0");
  EXPECT_EQ(metric.Variable("$MEASUREMENT").Int(70), 1);
  EXPECT_THAT(TextsOf(metric.Table("DIMSTYLE"), 2), ElementsAre("STANDARD", "STANDARDV"));
  // The two styles differ in group 73. Text keeps the blanks that pad the number.
  EXPECT_THAT(TextsOf(metric.Table("DIMSTYLE"), 73), ElementsAre("     1", "     0"));

  // The unit has to be set before the file is written, since header and style names both follow
  // it.
  BeginDxfFile({.unit_name = "IN"});
  const DxfFile inch = Write({});
  EXPECT_EQ(inch.Variable("$MEASUREMENT").Int(70), 0);
  // A height of 3.5 mm in inches: 3.5 / 25.4 = 0.137795.
  EXPECT_EQ(inch.Variable("$DIMTXT").Text(40), "     0.137795");
  EXPECT_THAT(TextsOf(inch.Table("DIMSTYLE"), 2), ElementsAre("STANDARDINCH", "STANDARDVINCH"));
  EXPECT_EQ(inch.Table("DIMSTYLE")[0].Text(41), "0.0984251");
}

TEST_F(FileLayoutTest, AFileOwesNothingToTheOneBefore) {
  const DxfFile first = Write(EveryKind());
  EXPECT_THAT(TextsOf(first.Table("STYLE"), 2), ElementsAre("STANDARD", "BIGFONT", "SIMPLEX"));
  // The third text style is SIMPLEX, which the sample brought in, and the dimension style has to
  // refer to it by its handle.
  EXPECT_EQ(first.Table("DIMSTYLE")[0].Text(340), first.Table("STYLE")[2].Text(5));

  // The style, layers and line types that the sample added must be gone again.
  const DxfFile empty = Write({});
  EXPECT_THAT(TextsOf(empty.Table("STYLE"), 2), ElementsAre("STANDARD", "BIGFONT"));
  EXPECT_THAT(TextsOf(empty.Table("LAYER"), 2), ElementsAre("0"));
  EXPECT_THAT(TextsOf(empty.Table("LTYPE"), 2), ElementsAre("BYBLOCK", "BYLAYER", "CONTINUOUS"));
  EXPECT_THAT(empty.BlockNames(), ElementsAre("*MODEL_SPACE", "*PAPER_SPACE"));
  // The same names once more show that the numbering of blocks starts over with each file.
  EXPECT_EQ(Write(EveryKind()).BlockNames(), first.BlockNames());
}

TEST_F(FileLayoutTest, EachRecordHasOneHandleDistinctAndBelowTheSeedHoweverLongTheProcessHasRun) {
  while (NextHandle() < 1'100'000) TakeHandle();
  // Written only after the loop above has driven the handle counter of the process to 1,100,000.
  const DxfFile file = Write(EveryKind());
  std::set<int> handles;
  for (const DxfRecord& record : AllRecords(file)) {
    const std::vector<std::string> own = record.Texts(HandleCode(record));
    EXPECT_LE(own.size(), 1u) << record.type;
    // The insertion reports false for a handle that an earlier record already has.
    for (const std::string& handle : own) EXPECT_TRUE(handles.insert(std::stoi(handle)).second) << record.type;
  }
  // The set is sorted, so its last element is the largest handle, and the seed has to lie above
  // it.
  EXPECT_GT(file.Variable("$HANDSEED").Int(5), *handles.rbegin());
}

TEST_F(FileLayoutTest, EveryReferenceNamesARecordOfTheFile) {
  constexpr int kReferences[] = {330, 340, 350, 360, 390};
  for (const int version : {9, 14, 15}) {
    config_->dxf.version = version;
    const DxfRecords records = AllRecords(Write(EveryKind()));
    std::map<std::string, std::string> types;  // by handle
    for (const DxfRecord& record : records) {
      // All handles are gathered before any reference is checked, because a record may name one
      // that comes later in the file.
      for (const std::string& handle : record.Texts(HandleCode(record))) types[handle] = record.type;
    }
    std::set<std::string> named;
    for (const DxfRecord& record : records) {
      for (const int code : kReferences) {
        for (const std::string& handle : record.Texts(code)) {
          // The check has to come before the lookup in the next line, which itself adds a missing
          // handle to the map.
          EXPECT_TRUE(types.contains(handle)) << record.type << " names " << handle << " in " << code;
          named.insert(types[handle]);
        }
      }
    }
    // The layers' plot style, and the dimension styles' text style.
    EXPECT_EQ(named.contains("ACDBPLACEHOLDER"), version == 15);
    EXPECT_EQ(named.contains("STYLE"), version != 9);
  }
}

// What readers make of a placed block by its name, of a polyline by its flags and of an MTEXT by its direction.
std::string ReadAs(const DxfRecord& entity) {
  // Two characters of the name are enough to tell the kind of block, so *U1 and *U6 both read as
  // "INSERT *U".
  if (entity.type == "INSERT" || entity.type == "DIMENSION") return entity.type + " " + entity.Text(2).substr(0, 2);
  if (entity.type == "POLYLINE" || entity.type == "VERTEX") return entity.type + " " + std::to_string(entity.Int(70));
  if (entity.type != "MTEXT") return "";
  std::string directions = "MTEXT";
  // Every direction is listed, so a missing one shows as "MTEXT" and a doubled one as "MTEXT 1 1".
  for (const std::string& direction : entity.Texts(72)) directions += " " + direction;
  return directions;
}

TEST_F(FileLayoutTest, EachReleaseTellsReadersWhatItsEntitiesAre) {
  for (const int version : {9, 14, 15}) {
    config_->dxf.version = version;
    const DxfFile file = WriteInView(View(EveryKind(), 2));
    std::set<std::string> seen;
    for (const char* section : {"BLOCKS", "ENTITIES"}) {
      for (const DxfRecord& entity : file.Section(section)) seen.insert(ReadAs(entity));
    }
    seen.erase("");
    // Flag 8 marks a polyline in space and 32 a vertex of one. The sets must be equal, so a single
    // entity that reads otherwise fails the test.
    std::set<std::string> expected = {"INSERT *U", "DIMENSION *D", "POLYLINE 8", "VERTEX 32", "MTEXT 1"};
    if (version == 9) expected.erase("MTEXT 1");
    EXPECT_EQ(seen, expected) << version;
  }
}

TEST_F(FileLayoutTest, TheReportCountsTheEntitiesOfAllFiles) {
  CapturedReports reports;
  // The leader of the terminator is one of the three lines reported, beside the one Line in each
  // file. Its solid head has no entry in the report.
  Write({Circle(1), Line(), Terminator(3, {}, {5, 0, 0})});
  Write({Line()});
  WriteEntityReport();
  EXPECT_EQ(reports.WriteReport(),
            "LIST OF 2D ENTITIES CREATED\n    3 drawing entities type LINE\n    1 drawing entities type CIRCLE\n");
}

// Points the temporary folder of the process elsewhere, so that no other test finds the file.
class ImageDefinitionsTest : public WriterTest {
 protected:
  // The member usual_ is set up before this body runs, so it still holds the folder from before
  // the change.
  ImageDefinitionsTest() { SetTempFolder(folder_.path().string()); }
  // Members are destroyed after this body, so the process is pointed back while folder_ still
  // exists.
  ~ImageDefinitionsTest() override { SetTempFolder(usual_.string()); }

  static void SetTempFolder(const std::string& folder) {
    // On POSIX systems putenv keeps the pointer instead of copying the string, so the buffers must
    // outlive the call, one for each variable. A setting has to fit into 4096 bytes with its name
    // and closing null.
    static char settings[2][4096];
    putenv(std::strcpy(settings[0], ("TMPDIR=" + folder).c_str()));
    putenv(std::strcpy(settings[1], ("TMP=" + folder).c_str()));
  }

  const std::filesystem::path usual_ = std::filesystem::temp_directory_path();
  ScratchFolder folder_;
  // One object as lines of group codes and values in turn. Its last value is the mark that the
  // link test looks for.
  const std::string objects_ = "  0\nDICTIONARYVAR\n  5\nABC\n100\nDictionaryVariables\n  1\nhanded in";
};

TEST_F(ImageDefinitionsTest, AFileOfTheUsersOwnIsTakenOnce) {
  folder_.Write("imagedef.txt", objects_);
  // The DICTIONARYVAR is the object handed in, placed among the writer's own.
  EXPECT_THAT(TypesOf(Write({}).Section("OBJECTS")),
              ElementsAre("DICTIONARY", "DICTIONARY", "DICTIONARY", "ACDBDICTIONARYWDFLT", "ACDBPLACEHOLDER",
                          "DICTIONARYVAR", "MLINESTYLE", "DICTIONARY"));
  // The file is gone after it has been used, so the next drawing does not get it again.
  EXPECT_THAT(folder_.Names(), ElementsAre());
}

TEST_F(ImageDefinitionsTest, ALinkIsNeitherFollowedNorDeleted) {
  std::error_code error;
  // The target holds the same objects that the test above sees accepted, so only the link can be
  // the reason to refuse them. With the error code, a system without links skips the test instead
  // of throwing.
  std::filesystem::create_symlink(folder_.Write("secret", objects_), folder_ / "imagedef.txt", error);
  if (error) GTEST_SKIP() << "this system makes no links";
  Write({});
  EXPECT_THAT(text_, Not(HasSubstr("handed in")));
  EXPECT_THAT(folder_.Names(), ElementsAre("imagedef.txt", "secret"));
}

}  // namespace
}  // namespace ostrel::test
