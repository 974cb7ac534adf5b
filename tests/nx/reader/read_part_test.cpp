/*
 * Reads part files with ReadUgPart and checks what it leaves behind: the part context behind
 * CurrentPart(), the session, the model header and the report text. Most parts are put together in
 * memory by the builders, written to a scratch folder and read back from there; the last test
 * takes corpus parts. The configuration, session and model header must be in place before a read,
 * so the fixture sets them up. The part context is replaced by each read, while the session lasts
 * for a whole test and is therefore shared by its reads.
 */
#include "nx/reader/read_part.h"

#include <gmock/gmock.h>

#include "nx/partfile/part_context.h"
#include "nx/reader/part_services.h"
#include "nx/records/assembly/component_tree.h"
#include "nx/records/geometry/curve_readers.h"
#include "nx/records/tables/component_tables.h"
#include "nx/records/tables/part_tables.h"
#include "nx/records/views/view_tables.h"
#include "platform/encoding.h"
#include "records/model_header.h"
#include "support/assembly_builder.h"
#include "support/loaded_part.h"
#include "support/locations.h"
#include "support/runtime_scopes.h"
#include "support/scratch_folder.h"
#include "util/number_text.h"

namespace ostrel::test {
namespace {

using testing::AllOf;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

class ReadPartTest : public testing::Test {
 protected:
  ReadPartTest() {
    // Both settings start at 0, so that a test which needs one turns it on itself.
    config_->ug.read_3d = 0;
    config_->transformation.inch_to_mm = 0;
    SetCurrentModelHeader(&model_);
  }
  // The part context goes first, while the session and the configuration still stand, because
  // members are destroyed only after this body has run. The header pointer is cleared here so that
  // it never points to a dead model_.
  ~ReadPartTest() override {
    DestroyUgPartContext();
    SetCurrentModelHeader(nullptr);
    FreeUgUserColours();
  }

  // Without the reset a second read in the same test would start from the context of the first
  // one.
  size_t Read(const std::filesystem::path& path) {
    ResetUgPartContext();
    return ReadUgPart(path);
  }

  // The body and the section are given the same key, 7, and the file is named block.prt on each
  // call. The tests look for the key, the name BLOCK and the file name again after the read.
  std::filesystem::path WritePart(const PartSettings& settings) {
    PartBuilder builder;
    AddPartTables(builder, settings);
    builder.AddBody(7).Name("BLOCK");
    builder.AddSection({.key = 7, .data = {'P', 'S', 0, 0}});
    return folder_.Write("block.prt", builder.Build());
  }

  // The order of these members matters: the session is created after the configuration and the
  // report capture, and so is destroyed before them.
  ScopedConfig config_;
  CapturedReports reports_;
  ScopedUgSession session_{SourceFormat::UgPart};
  ScratchFolder folder_;
  st_model_header model_;
};

TEST_F(ReadPartTest, DescribesThePartAndHandsOnItsUnit) {
  const auto path = WritePart({.units = UgUnits::Inch, .work_layer = 4, .hidden_layers = {2}});
  EXPECT_EQ(Read(path), 1u);
  EXPECT_THAT(reports_.ReadReport(),
              AllOf(HasSubstr("Start reading ug file\n"), HasSubstr("\nVERSION : UNIGRAPHICS NXV6.0 \n"),
                    HasSubstr("WORK LAYER : 4\nUNITE FILE : Inches\n"),
                    HasSubstr("LAYER : 1  is SELECTIONABLE\nLAYER : 2 is INVISIBLE\n"), Not(HasSubstr("ERROR: "))));
  // With inch_to_mm at 0 the header keeps the unit of the file.
  EXPECT_THAT(std::tie(model_.unit_name, model_.unit_scale), FieldsAre("IN", kInchesPerMetre));
  EXPECT_EQ(session_->PartFileName, "block.prt");
  // The part has one section, so index 0 yields its key and index 1, which is past the end, yields
  // 0.
  EXPECT_EQ(GetSectionKey(0), 7);
  EXPECT_EQ(GetSectionKey(1), 0);
  EXPECT_EQ(GetObjectName(CurrentPart().solid_records.at(0).object_index), "BLOCK");

  // The same file is read again under other settings: the inch part is now handed on in
  // millimetres.
  config_->transformation.inch_to_mm = 1;
  config_->ug.read_3d = 1;
  EXPECT_EQ(Read(path), 0u);
  EXPECT_EQ(model_.unit_name, "MM");
}

// The files of an assembly's components are found by the time it is read, those that no view asks for too: the
// sub-assembly by the search below the top, and its component where the sub-assembly's own file stores it, not where
// the top's tree does.
TEST_F(ReadPartTest, FindsTheFilesOfComponentsThatNoViewAskedFor) {
  PartBuilder holder;
  AddPartTables(holder);
  // The file of sub.prt names the folder that really holds pin.prt. The top below names one that
  // this test does not create, so its stored paths lead nowhere.
  AssemblyBuilder held(holder, platform::NarrowText(folder_ / "stored"));
  held.Add(held.top(), "pin.prt");
  held.Finish();
  folder_.Write("lib/sub.prt", holder.Build());
  PartBuilder pin;
  AddPartTables(pin);
  folder_.Write("stored/pin.prt", pin.Build());
  PartBuilder top;
  AddPartTables(top);
  AssemblyBuilder assembly(top, "D:\\elsewhere");
  assembly.Add(assembly.Add(assembly.top(), "sub.prt"), "pin.prt");
  assembly.Finish();

  Read(folder_.Write("top.prt", top.Build()));
  // Only one component hangs directly below the top, so the first child is sub.prt, and pin.prt is
  // looked for below that.
  const ComponentInfo& sub = *CurrentPart().assembly->tree.root()->children.at(0);
  EXPECT_EQ(sub.data.fullPath.path(), folder_ / "lib/sub.prt");
  ASSERT_EQ(sub.children.size(), 1U);
  EXPECT_EQ(sub.children[0]->data.fullPath.path(), folder_ / "stored/pin.prt");
}

TEST_F(ReadPartTest, TheSessionKeepsTheSettingsOfItsFirstPart) {
  // The second part differs in both values, layer 9 instead of 4 and no inches, so a session that
  // took them over again would fail both checks.
  Read(WritePart({.units = UgUnits::Inch, .work_layer = 4}));
  Read(WritePart({.work_layer = 9}));
  EXPECT_EQ(session_->workLayer, 4);
  EXPECT_EQ(SessionSettings().TopPartUnits, UgUnits::Inch);
}

// The report must stay empty too: not even the line about the start of reading may appear.
TEST_F(ReadPartTest, ReadsNothingInASessionOfAnotherFormat) {
  session_->InputFormat = SourceFormat::Unknown;
  EXPECT_EQ(Read(WritePart({})), 0u);
  EXPECT_EQ(reports_.ReadReport(), "");
}

TEST_F(ReadPartTest, SaysWhatCannotBeRead) {
  // No part tables are added, so the file has a readable directory but nothing for the object
  // tables.
  const PartBuilder without_tables;
  Bytes bytes = without_tables.BuildPart();
  EXPECT_EQ(Read(folder_.Write("bare.prt", bytes)), 0u);
  EXPECT_THAT(reports_.ReadReport(), HasSubstr("ERROR: The object tables of bare.prt cannot be read"));

  constexpr size_t kEntryCount = 548;
  // One changed byte makes the read fail a stage earlier: the report now names the section
  // directory, not the object tables.
  bytes[kEntryCount] = 0;
  EXPECT_EQ(Read(folder_.Write("torn.prt", bytes)), 0u);
  EXPECT_THAT(reports_.ReadReport(), HasSubstr("ERROR: The section directory of torn.prt cannot be read"));
}

TEST_F(ReadPartTest, ReadsTheTablesOfRealParts) {
  SKIP_WITHOUT_CORPUS();
  struct Case {
    const char* file;
    UgUnits units;
    size_t views, fonts, edges;
  };
  const Case cases[] = {{"sample_mt12.prt", UgUnits::Millimetre, 9, 2, 10},
                        {"testpart-20vc.prt", UgUnits::Inch, 8, 1, 89},
                        {"makino_u32k_sample.prt", UgUnits::Millimetre, 16, 2, 50},
                        {"templates/A4.prt", UgUnits::Millimetre, 9, 14, 1},
                        {"LAB5/Top.prt", UgUnits::Millimetre, 13, 1, 208}};
  // Each expected count is the size of one table after the read, so a table that is cut short or
  // read twice shows up here.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.file);
    Read(CorpusFile(test.file));
    const UgPartContext& part = CurrentPart();
    EXPECT_THAT(std::tuple(part.units, part.views->view_table.size(), part.tables->font_table.size(),
                           part.components->edge_ref_table.size()),
                FieldsAre(test.units, test.views, test.fonts, test.edges));
    // An expression is compared only when its text is a plain number, such as 12.5; a formula does
    // not parse and is passed over.
    for (const UgExpression& expression : part.expression_table) {
      if (const auto value = ParseReal(expression.text)) {
        EXPECT_NEAR(expression.value, *value, 1e-5) << expression.name;
      }
    }
    // Each line and arc that the object list names must also be readable as a curve; the index in
    // the message tells which one was not.
    for (const int32_t line : ListUgObjectsOfKind(ObjectKind::LINE)) EXPECT_TRUE(ReadUgLine(line)) << line;
    for (const int32_t arc : ListUgObjectsOfKind(ObjectKind::ARC)) EXPECT_TRUE(ReadUgArc(arc)) << arc;
  }
  EXPECT_THAT(reports_.ReadReport(), Not(HasSubstr("ERROR")));
}

}  // namespace
}  // namespace ostrel::test
