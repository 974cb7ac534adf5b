// The console program, run against a library that does what its input file says.
#include "console/console.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/command_line.h"
#include "console/progress_line.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/shared_library.h"
#include "support/locations.h"
#include "support/scratch_folder.h"

namespace ostrel::console {
namespace {

namespace fs = std::filesystem;
using platform::NarrowText;
using test::FileText;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// A value is joined to its option in one word, as in /Iplan.prt.
std::wstring Option(const wchar_t* name, const fs::path& value) { return name + platform::WideText(value); }

// Runs the program in process and keeps what it printed. RunScript writes the script as the part
// file and names the scripted library, which carries it out; RunWith passes the arguments as they
// are. Each run replaces out_ and err_.
class ConsoleTest : public testing::Test {
 protected:
  ExitStatus RunWith(const std::vector<std::wstring>& arguments) {
    // The streams get a folder of their own, so that the listings of folder_ show only what the
    // program left there.
    const test::ScratchFolder streams;
    // The files are temporaries that live until the end of this statement, so they are closed
    // before their text is read.
    const ExitStatus status = console::Run(arguments, platform::OpenFile(streams / "out", "wb").get(),
                                           platform::OpenFile(streams / "err", "wb").get());
    out_ = FileText(streams / "out");
    err_ = FileText(streams / "err");
    return status;
  }

  ExitStatus RunScript(std::string_view script, std::vector<std::wstring> arguments = {}) {
    arguments.push_back(Option(L"/I", folder_.Write("plan.prt", script)));
    arguments.push_back(Option(L"/D", test::BinaryFolder() / platform::LibraryFileName("ScriptedConverter")));
    return RunWith(arguments);
  }

  std::string Shown(const fs::path& name) const { return NarrowText(folder_ / name); }
  // The one form in which a failed conversion is told, around a cause that differs.
  std::string Failure(const std::string& cause) const {
    return "Cannot convert " + Shown("plan.prt") + ": " + cause + ".\n";
  }

  test::ScratchFolder folder_;
  std::string out_, err_;
};

TEST_F(ConsoleTest, MovesTheDrawingsIntoPlaceAndListsThemInOrder) {
  folder_.Write("plan.dxf", "an earlier drawing");
  // A report that was there before must neither be shown as this run's nor be changed or removed.
  folder_.Write("lect.rap", "ERROR: of another run\n");
  const fs::path configuration = folder_.Write("options.cfg", "");
  ASSERT_EQ(RunScript("write plan_10.dxf\nwrite plan.dxf\nwrite plan_2.dxf\nreport banner\n"
                      "report WARNING: new.\nreport ERROR: a component is missing.\n",
                      {Option(L"/C", configuration)}),
            ExitStatus::Done);
  // The numbers in the names are compared as numbers: plan_2 comes before plan_10, though it was
  // written later and sorts after it as text.
  EXPECT_EQ(out_, Shown("plan.dxf") + '\n' + Shown("plan_2.dxf") + '\n' + Shown("plan_10.dxf") + '\n');
  // Of the report only the warnings and errors are passed on; the banner is not.
  EXPECT_EQ(err_, "WARNING: new.\nERROR: a component is missing.\n");
  // The scripted library writes the configuration path that it was given into the drawing, so this
  // shows both that the path arrived and that the earlier drawing was replaced.
  EXPECT_EQ(FileText(folder_ / "plan.dxf"), NarrowText(configuration));
  EXPECT_THAT(folder_.Names(),
              ElementsAre("lect.rap", "options.cfg", "plan.dxf", "plan.prt", "plan_10.dxf", "plan_2.dxf"));
}

TEST_F(ConsoleTest, SaysWhenThereIsNoDrawingOrNoConfigurationFile) {
  // A missing configuration file is worth a warning but does not fail the run, and neither does a
  // part without drawings.
  EXPECT_EQ(RunScript("", {Option(L"/C", folder_ / "absent.cfg")}), ExitStatus::Done);
  EXPECT_EQ(out_, "");
  EXPECT_THAT(err_, HasSubstr("absent.cfg cannot be opened"));
  EXPECT_THAT(err_, HasSubstr("holds no drawing"));
}

TEST_F(ConsoleTest, AFailedOrCancelledRunLeavesTheFolderAsItWas) {
  // With the result -2 the last reported error becomes the cause and earlier ones are printed as
  // they are; without a report a general cause serves. Another failing result is given by its
  // number. The @ of the script must come out as the path of the drawing that the user asked for.
  const struct {
    std::string script;
    ExitStatus status;
    std::string said;
  } cases[] = {
      {"report ERROR: first.\nreport ERROR: no room for @\nreturn -2", ExitStatus::Failed,
       "ERROR: first.\n" + Failure("no room for " + Shown("plan.dxf"))},
      {"return -2", ExitStatus::Failed, Failure("it could not be read, or the drawing could not be written")},
      {"return -1", ExitStatus::Failed, Failure("the converter stopped with the result -1")},
      {"interrupt", ExitStatus::Cancelled, "The conversion of " + Shown("plan.prt") + " was cancelled.\n"},
  };
  folder_.Write("plan.dxf", "an earlier drawing");
  for (const auto& c : cases) {
    // Two drawings are written before each failure, so there is something to throw away: one that
    // would replace a file and one that would be new.
    EXPECT_EQ(RunScript("write plan.dxf\nwrite plan_1.dxf\n" + c.script), c.status);
    EXPECT_EQ(err_, c.said);
    EXPECT_EQ(out_, "");
    EXPECT_THAT(folder_.Names(), ElementsAre("plan.dxf", "plan.prt"));
    EXPECT_EQ(FileText(folder_ / "plan.dxf"), "an earlier drawing");
  }
}

TEST_F(ConsoleTest, NamesTheOutputThatCannotBeWritten) {
  // A folder now bears the name of the second drawing, which is found out only when that drawing
  // is due, in the last case.
  fs::create_directory(folder_ / "plan_1.dxf");
  // The first output is the part file spelled differently, so comparing the paths as text would
  // not be enough to notice it.
  const std::pair<fs::path, std::string> cases[] = {
      {folder_ / "." / "plan.prt", "the drawing would replace the part file itself"},
      {folder_ / "absent" / "plan.dxf", "no file can be created in " + Shown("absent")},
      {folder_.path(), "the output " + NarrowText(folder_.path()) + " is not a file"},
      {folder_ / "plan.dxf", "the output " + Shown("plan_1.dxf") + " is not a file"},
  };
  for (const auto& [output, cause] : cases) {
    EXPECT_EQ(RunScript("write plan_1.dxf", {Option(L"/O", output)}), ExitStatus::Failed);
    EXPECT_EQ(err_, Failure(cause));
  }
}

TEST_F(ConsoleTest, NamesTheInputOrLibraryThatIsMissing) {
  // Both files are missing at first. The input is checked before the library, so the library is
  // named only once plan.prt exists.
  const std::vector arguments = {Option(L"/I", folder_ / "plan.prt"), Option(L"/D", folder_ / "other.dll")};
  EXPECT_EQ(RunWith(arguments), ExitStatus::Failed);
  EXPECT_EQ(err_, Failure("there is no such file"));
  folder_.Write("plan.prt", "");
  EXPECT_EQ(RunWith(arguments), ExitStatus::Failed);
  EXPECT_EQ(err_, Failure("the library " + Shown("other.dll") + " cannot be loaded"));
}

TEST_F(ConsoleTest, ExplainsItsUsage) {
  for (const wchar_t* option : {L"/?", L"-h", L"--help"}) {
    // A request for help wins over a conversion that is otherwise complete, and counts as success.
    EXPECT_EQ(RunWith({L"/Ia.prt", option}), ExitStatus::Done);
    EXPECT_EQ(out_, kUsage);
  }
  // A file name must be joined to its option, and options are the same in either case, so /ib.prt
  // repeats /Ia.prt.
  const std::pair<std::vector<std::wstring>, std::string> mistakes[] = {
      {{}, "No part file is named"},
      {{L"a.prt"}, "\"a.prt\" is not an option"},
      {{L"/I", L"a.prt"}, "A file name must follow /I"},
      {{L"/Ia.prt", L"/ib.prt"}, "The option /i is given twice"},
  };
  for (const auto& [arguments, said] : mistakes) {
    EXPECT_EQ(RunWith(arguments), ExitStatus::BadUsage);
    EXPECT_THAT(err_, StartsWith(said));
  }
}

TEST(CommandLineTest, TheLibraryOfThePluginIsThePlatformsOwnBesideTheProgram) {
  const fs::path own = platform::LibraryFileName("Ostrel");
  const auto library = [](const std::vector<std::wstring>& words) { return ParseCommandLine(words).request.library; };
  EXPECT_EQ(library({L"/Ia.prt"}), platform::ModuleFolder() / own);
  // The Windows name of the library is exchanged for the platform's own. Without a folder it is
  // looked for beside the program; with one, as in the next case, the folder is kept.
  EXPECT_EQ(library({L"/Ia.prt", L"/DOstrel.dll"}), platform::ModuleFolder() / own);
  EXPECT_EQ(library({L"/Ia.prt", L"/Dlib/Ostrel.dll"}), "lib" / own);
}

TEST(ProgressLineTest, WritesOverItselfAndIsWipedAtTheEnd) {
  const test::ScratchFolder folder;
  {
    // The inner block ends the line first and then closes the file, so the wiping is on disk when
    // the file is read.
    const platform::File terminal = platform::OpenFile(folder / "terminal", "wb");
    const ProgressLine line(terminal.get());
    int level = 2;
    int percent = 7;
    // Show is called without an object and must find the line that is alive at the time.
    ProgressLine::Show(&level, &percent);
  }
  // The text is padded to twenty characters, so that a shorter one covers a longer one; the return
  // to the start lets the next text, or the final blanks, write over it.
  EXPECT_EQ(FileText(folder / "terminal"), "Drawing 7%          \r                    \r");
}

}  // namespace
}  // namespace ostrel::console
