// What the import must beware of where folders are shared and file names may hold anything.
#include "plugin/import_fixture.h"

namespace quillat::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Each case chooses a part, runs the import and then reads the outcome from the host's record or
// from the folder. The second and third change the surroundings between those two steps.
TEST_F(Import, APathMayHoldQuotationMarksAndBackslashes) {
  ChoosePart(1, L"a \"b\" \\\"c`d`\n.prt");
  RunImport();
  EXPECT_THAT(LineEnds(), ElementsAre(10));
}

TEST_F(Import, InASharedFolderTheFilesGoToAPrivateOne) {
  ChoosePart(1);
  fs::permissions(temp_.path(), fs::perms::all);
  temp_.Write("VLK_Ostrel_1.dxf", "another user's");
  // The rights are read just before the host loads the file, since the last check wants no other
  // name left in the shared folder.
  host_.before_dxfin = [](const fs::path& file) {
    EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
  };
  RunImport();
  EXPECT_EQ(host_.printed, kImported);
  EXPECT_THAT(temp_.Names(), ElementsAre("VLK_Ostrel_1.dxf"));
}

TEST_F(Import, TheConsoleProgramIsFoundOnThePathButNeverInTheCurrentFolder) {
  ChoosePart(1);
  const fs::path lone = LoneModuleFolder();
  {
    const ScopedCurrentFolder current(BinaryFolder());
    // The empty first entry means the current folder on POSIX, and the other two are relative to
    // it, so none of the three may yield the program.
    const ScopedVariable path("PATH", L":.:../bin");
    RunImport(lone);
    EXPECT_TRUE(host_.screen.back().ends_with(L"Unable to create process"));
  }
  const ScopedVariable path("PATH", L"/nowhere:" + WideText(BinaryFolder()));
  RunImport(lone);
  EXPECT_EQ(host_.printed, kImported);
}

}  // namespace
}  // namespace quillat::test
