// The plug-in's module in the stand-in host, with the real console program and library behind it.
#include <algorithm>

#include "plugin/commands.h"
#include "plugin/import_fixture.h"
#include "plugin/produced_files.h"
#include "support/dxf_reader.h"

namespace quillat::test {
namespace {

namespace fs = std::filesystem;
using ostrel::platform::ProgramFileName;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr wchar_t kFileDialog[] = L"open NX 2D Files (*.prt)|*.prt|| 6";
constexpr wchar_t kZoom[] = L"_zoom _extents";
constexpr wchar_t kNothingRead[] = L"Unable to read 2D data\n\nError importing NX drawing file\n";

using Application = Import;

TEST_F(Application, BringsItsCommandsAndMenuAndTakesTheCommandsAway) {
  host_.Load(BinaryFolder() / "Quillat.arx");
  EXPECT_EQ(host_.Send(AppMessage{5}), AppResult::Success);
  EXPECT_TRUE(host_.menu_bar.starts_with(L"P10=+"));
  std::vector<std::wstring> commands;
  for (const CommandEntry& command : host_.command_stack) {
    commands.push_back(
        FormatText(L"%s %s %s %d", command.group, command.global_name, command.local_name, command.flags));
    // Ties the menu to the commands: an entry first cancels what is running, then types the global
    // name, so renaming a command in one place only fails here.
    EXPECT_NE(host_.menu_bar.find(FormatText(L"^C^C%s\r", command.global_name)), std::wstring::npos);
  }
  EXPECT_THAT(commands, ElementsAre(L"VLK_Quillat _Quillat Quillat 1", L"VLK_Quillat _QuillatHelp QuillatHelp 1",
                                    L"VLK_Quillat _QuillatAbout QuillatAbout 1"));
  host_.Type(L"QuillatHelp");
  EXPECT_THAT(host_.screen, ElementsAre(L"help Quillat.chm"));
  host_.Unload();
  EXPECT_TRUE(host_.command_stack.empty());
}

TEST_F(Application, WorksWithoutItsMenuAndWarnsOfAMissingHelp) {
  // The folder holds only the module, so neither menu nor help file can be found. The missing menu
  // passes in silence, the missing help only when it is asked for.
  host_.Load(LoneModuleFolder() / "Quillat.arx");
  EXPECT_EQ(host_.menu_bar + host_.printed, L"");
  host_.Type(L"QuillatHelp");
  EXPECT_THAT(
      host_.screen,
      ElementsAre(L"warning [Quillat for AutoCAD 2010 version 1.0] Error displaying Quillat for AutoCAD help file."));
}

TEST_F(Application, TheCaptionNamesTheHostsRelease) {
  host_.Load(BinaryFolder() / "Quillat.arx");
  const auto about = [&] {
    host_.Type(L"QuillatAbout");
    return host_.screen.back();
  };
  // The start of the build string picks the release, with or without a point and number behind it:
  // U and Z.54 are both known. An unknown letter, an empty text and, below, a missing variable all
  // give question marks.
  const std::pair<std::wstring, std::wstring> releases[] = {
      {L"T.0", L"2000"},    {L"U", L"2000i"}, {L"Z.54", L"2006"}, {L"E.49", L"2011"},
      {L"\u0141", L"2007"}, {L"Q", L"????"},  {L"", L"????"}};
  for (const auto& [build, release] : releases) {
    // The module was loaded once, before the loop, so the release has to be looked up again at
    // each command.
    host_.variables[L"_VERNUM"] = build;
    EXPECT_EQ(about(), L"about [Quillat for AutoCAD " + release + L" version 1.0]");
  }
  host_.variables.clear();
  EXPECT_EQ(about(), L"about [Quillat for AutoCAD ???? version 1.0]");
}

TEST_F(Import, TheExampleComesIntoTheDrawing) {
  host_.file_to_choose = SourceFolder() / "examples" / "bracket.prt";
  std::size_t written = 0;
  // The file is deleted after the import, so its entities are counted at the last moment before
  // the host reads it. The drawing must end up with just as many.
  host_.before_dxfin = [&](const fs::path& file) { written = DxfFile::Load(file).Drawn().size(); };
  RunImport();
  EXPECT_EQ(host_.printed, kImported);
  EXPECT_THAT(host_.screen, ElementsAre(kFileDialog));
  EXPECT_THAT(host_.dxf_files, ElementsAre(temp_ / "VLK_Ostrel.dxf"));
  EXPECT_THAT(host_.commands_run, ElementsAre(L"_dxfin VLK_Ostrel.dxf", kZoom));
  EXPECT_GT(LineEnds().size(), 20u);
  EXPECT_EQ(host_.drawing.Entities().size(), written);
  EXPECT_THAT(temp_.Names(), IsEmpty());
}

TEST_F(Import, ThreeSheetsComeInTheirOrderAndNoOtherFileIsTouched) {
  ChoosePart(3);
  // Only the first name has the form of a produced file, with a number behind the underscore, and
  // is cleared away. The others miss it by a lacking number, a letter, the extension or the
  // underscore, and must survive.
  for (const char* name :
       {"VLK_Ostrel_7.dxf", "VLK_Ostrel_.dxf", "VLK_Ostrel_1a.dxf", "VLK_Ostrel_1.txt", "VLK_Ostrel2.dxf"})
    temp_.Write(name, "old");
  RunImport();
  EXPECT_EQ(host_.printed, kImported);
  EXPECT_THAT(host_.commands_run, ElementsAre(L"_dxfin VLK_Ostrel.dxf", kZoom, L"_dxfin VLK_Ostrel_1.dxf", kZoom,
                                              L"_dxfin VLK_Ostrel_2.dxf", kZoom));
  EXPECT_THAT(LineEnds(), ElementsAre(10, 20, 30));
  EXPECT_THAT(temp_.Names(),
              ElementsAre("VLK_Ostrel2.dxf", "VLK_Ostrel_.dxf", "VLK_Ostrel_1.txt", "VLK_Ostrel_1a.dxf"));
}

TEST_F(Import, TheTenthSheetFollowsTheNinth) {
  // The eleventh sheet is VLK_Ostrel_10.dxf. Sorted as text it would come before VLK_Ostrel_2.dxf,
  // and 110 would stand right after 20.
  ChoosePart(11);
  RunImport();
  EXPECT_THAT(LineEnds(), ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110));
}

TEST_F(Import, PathsMayHoldBlanksAndAnyCharacter) {
  // The name holds characters that a shell would expand or split at, and a piece that looks like
  // an option; it has to reach the console program as one unchanged argument.
  ChoosePart(1, L"it's a & b; $(c) %PATH% \u00E9\u56F3 -Ox.prt");
  const fs::path folder = temp_ / ostrel::platform::ToPath(L"my temp \u0416");
  fs::create_directory(folder);
  // Joining an empty name leaves a separator at the end of the folder, which must do no harm.
  const ScopedVariable temp("temp", WideText(folder / ""));
  RunImport();
  EXPECT_THAT(LineEnds(), ElementsAre(10));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(Import, WithoutTempTheSystemsFolderServes) {
  ChoosePart(1);
  // An empty value counts as not set. TMPDIR and TMP are what POSIX and Windows look at, and both
  // lead to the test's own folder.
  const ScopedVariable temp("temp", L""), posix("TMPDIR", WideText(temp_.path())),
      windows("TMP", WideText(temp_.path()));
  RunImport();
  EXPECT_THAT(host_.dxf_files, ElementsAre(temp_ / "VLK_Ostrel.dxf"));
}

TEST_F(Import, CancellingTouchesNothing) {
  // Old files may be cleared away only once a part is chosen, so this one has to outlast the
  // cancelled dialog.
  temp_.Write("VLK_Ostrel.dxf", "old");
  RunImport();
  EXPECT_EQ(host_.printed, L"Failure [Command cancelled]\n");
  EXPECT_THAT(temp_.Names(), ElementsAre("VLK_Ostrel.dxf"));
}

TEST_F(Import, AConsoleProgramThatCannotBeStartedIsReportedInABox) {
  ChoosePart(1);
  const fs::path lone = LoneModuleFolder();
  // The file may be executed but is no program, so it is found and then fails to start.
  fs::permissions(parts_.Write(lone / ProgramFileName("MorvaneUtils"), "no program"), fs::perms::owner_all);
  // The real program can be reached through PATH; were it taken from there, the import would
  // succeed and no box appear.
  const ScopedVariable path("PATH", WideText(BinaryFolder()));
  RunImport(lone);
  EXPECT_THAT(host_.screen,
              ElementsAre(kFileDialog, L"warning [Quillat for AutoCAD 2010 version 1.0] Unable to create process"));
  EXPECT_EQ(host_.printed, L"");
}

TEST_F(Import, AFailedConversionIsNotHiddenByTheFilesOfAnEarlierRun) {
  ChoosePart(1);
  std::string earlier;
  host_.before_dxfin = [&](const fs::path& file) { earlier = FileText(file); };
  RunImport();
  // These leftovers are valid drawings from the first run. If they were still there after the
  // failed conversion, they would be imported and the failure would look like a success.
  temp_.Write("VLK_Ostrel.dxf", earlier);
  temp_.Write("VLK_Ostrel_1.dxf", earlier);

  host_.printed.clear();
  host_.file_to_choose = parts_.Write("notes.prt", "no part");
  RunImport();
  EXPECT_EQ(host_.printed, kNothingRead);
  EXPECT_THAT(host_.commands_run, IsEmpty());
  EXPECT_THAT(temp_.Names(), IsEmpty());
}

// The converter gives an empty DXF file for such a part; bringing that in would be no import.
TEST_F(Import, APartWithoutADrawingIsAFailedImport) {
  for (const int empty_sheets : {0, 2}) {
    DrawingBuilder drawing;
    for (int n = 0; n < empty_sheets; ++n) drawing.AddSheet({});
    // The line belongs to no sheet, so the part has geometry but nothing drawn, both without
    // sheets and with two empty ones.
    drawing.AddLine({5, 5, 0}, {10, 5, 0});
    host_.file_to_choose = parts_.Write("model.prt", drawing.part().Build());
    host_.printed.clear();
    RunImport();
    EXPECT_EQ(host_.printed, kNothingRead) << empty_sheets;
    EXPECT_THAT(host_.commands_run, IsEmpty());
    EXPECT_THAT(temp_.Names(), IsEmpty());
  }
}

TEST_F(Import, ALeftoverThatCannotBeDeletedIsAvoided) {
  ChoosePart(1);
  // This makes a folder of that name with a file in it, which cannot be deleted like a file. The
  // import must succeed all the same and leave it alone.
  temp_.Write("VLK_Ostrel_1.dxf/inside", "");
  RunImport();
  EXPECT_EQ(host_.printed, kImported);
  EXPECT_THAT(temp_.Names(), ElementsAre("VLK_Ostrel_1.dxf"));
}

TEST_F(Import, ASheetThatTheHostRefusesDoesNotStopTheOthers) {
  ChoosePart(3);
  host_.before_dxfin = [](const fs::path& file) {
    // Cutting the second file in half just before it is read makes the host refuse it, while the
    // first and third stay whole.
    if (file.filename() == "VLK_Ostrel_1.dxf") fs::resize_file(file, fs::file_size(file) / 2);
  };
  RunImport();
  EXPECT_EQ(host_.printed, L"Unable to read 2D data from VLK_Ostrel_1.dxf\nError importing NX drawing file\n");
  EXPECT_THAT(LineEnds(), ElementsAre(10, 30));
  // The view is zoomed only after a sheet that came in, so twice for three sheets.
  EXPECT_EQ(std::ranges::count(host_.commands_run, kZoom), 2);
  EXPECT_THAT(temp_.Names(), IsEmpty());
}

TEST_F(Import, TheCommandTellsItsCallerHowItEnded) {
  EXPECT_FALSE(QuillatCommand());
  ChoosePart(2);
  // Keeps copies of both produced files, since the command deletes its own when it is done.
  host_.before_dxfin = [&](const fs::path& file) { parts_.Write(file.filename(), FileText(file)); };
  EXPECT_TRUE(QuillatCommand());

  // The hook has to go first: the next import reads from the very folder it copies into, so it
  // would write each file over itself.
  host_.before_dxfin = nullptr;
  parts_.Write("VLK_Ostrel_2.dxf", "no drawing");
  const ImportOutcome outcome = ImportProducedDxfFiles(parts_ / "VLK_Ostrel.dxf");
  EXPECT_FALSE(outcome.complete);
  // The count covers only sheets that came in: the two copies do, the broken third file does not
  // and makes the outcome incomplete.
  EXPECT_EQ(outcome.count, 2);
}

}  // namespace
}  // namespace quillat::test
