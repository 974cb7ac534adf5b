/*
 * Checks the services that a conversion leans on: counted memory, value formatting, reports, file
 * lookup and progress. Much of their state is shared by the whole process, such as the current
 * configuration, the callbacks and the kept folder listings. The tests therefore set it through
 * scoped helpers or put it back themselves, and the order of scopes and calls is often what is
 * being tested. Files are written into scratch folders, so that each test knows just what a lookup
 * can find.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "runtime/file_services.h"
#include "runtime/progress.h"
#include "runtime/reports.h"
#include "runtime/value_format.h"
#include "support/runtime_scopes.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

using ::testing::ElementsAre;

TEST(Allocator, CountsOnlyRealBlocks) {
  const std::int64_t before = GetAllocationCounts().live();
  EXPECT_EQ(st_alloc(0), nullptr);
  // The product is 2 to the power of 32, which does not fit in 32 bits; the call has to return
  // null instead of a block of a wrapped size.
  EXPECT_EQ(st_calloc(1 << 16, 1 << 16), nullptr);
  // Given null, the call allocates, and the new block is filled with zeros. Growing it later still
  // leaves one live block, hence before + 1.
  auto* block = static_cast<char*>(st_realloc(nullptr, 16));
  EXPECT_EQ(std::string(block, 16), std::string(16, '\0'));
  void* grown = st_realloc(block, 1000);
  EXPECT_EQ(GetAllocationCounts().live(), before + 1);
  st_free(grown);
  st_free(nullptr);
  EXPECT_EQ(GetAllocationCounts().live(), before);
}

TEST(ValueFormat, WritesRealsWithTheDecimalsOfTheCurrentRun) {
  // A tiny negative value loses its sign here, 1e15 is still written out in full, and -1e18
  // changes to an exponent of three digits.
  EXPECT_EQ(FormatValueBySpec2("%k %k %k %k %k", 0.5, 120, -1e-11, 1e15, -1e18),
            "0.5 120.0 0.0 1000000000000000.0 -1.000000e+018");
  // The number of decimals rounds both forms. At -1, %k drops the trailing zeros while %r keeps
  // ten decimals. The exponential setting changes %r alone, and its exponent has two digits.
  const std::pair<const char*, const char*> cases[] = {
      {"[TOLERANCE]\nNB_DECIMALE=2", "1230.06 1230.06"},
      {"[TOLERANCE]\nNB_DECIMALE=0", "1230 1230"},
      {"[TOLERANCE]\nNB_DECIMALE=-1", "1230.056 1230.0560000000"},
      {"[ROBCAD CONF]\nEXPONENTIAL_WRITTING=1", "1230.056 1.2300560000e+03"},
  };
  for (const auto& [settings, text] : cases) {
    const test::ScopedConfig config(settings);
    EXPECT_EQ(FormatValueBySpec2("%k %r", 1230.056, 1230.056), text);
  }
  // More decimals than the field holds keep as many as fit, never fewer digits than a shorter count would give.
  const test::ScopedConfig config("[TOLERANCE]\nNB_DECIMALE=17");
  // Both results are 20 characters long: four digits, the point and 15 decimals, or 14 where the
  // minus sign takes a place.
  EXPECT_EQ(FormatValueBySpec2("%k %k", 1002.8148148148148, -1002.8148148148148),
            "1002.814814814814781 -1002.81481481481478");
}

TEST(ValueFormat, FormatsAsPrintfDoes) {
  EXPECT_EQ(FormatValueBySpec2("%5.2f|%-4d|%04d|%+.3d|%X|%hu|%ld", 3.14159, 7, -7, 5, 255, -1, 8),
            " 3.14|7   |-007|+005|FF|65535|8");
  // There are three values for six conversions. Once they run out, %lx and %s write nothing and %d
  // writes 0; the lone % at the end writes nothing either.
  EXPECT_EQ(FormatValueBySpec2("%10s|%.2s|%c|%lx|%d|%s|%", "ab", std::string("xyz"), '%'), "        ab|xy|%||0||");

  const test::ScratchFolder folder;
  // The result counts the line break that is added: 4 + 1 + 18 + 1 + 1 characters and the break
  // make 26. In this form %k keeps the minus sign of a tiny value, and %r accepts a character. The
  // file is closed as the statement ends, before it is read back.
  EXPECT_EQ(FormatValueBySpec(platform::OpenFile(folder / "out", "wb").get(), "%k %k %r", -1e-11, 1e15, 'r'), 26);
  EXPECT_EQ(test::FileText(folder / "out"), "-0.0 1000000000000000.0 r\n");
}

TEST(Reports, AMarkedLineStaysOneLine) {
  // No report is open yet, so this line must not turn up in the ones captured below.
  WriteReadReportLine("dropped");
  const test::CapturedReports reports;
  // The line break in the name becomes a blank; otherwise the second half would stand as an error
  // line of its own.
  WriteReadReportError("name\nERROR: forged");
  WriteWriteReportLine("written");
  EXPECT_EQ(reports.ReadReport(), "ERROR: name ERROR: forged\n");
  EXPECT_EQ(reports.WriteReport(), "written\n");
  EXPECT_EQ(WriteTraceLine("closed"), 0);
}

TEST(FileServices, CopyTellsWhichSideFailed) {
  const test::ScratchFolder folder;
  // The destination comes first. An empty source counts as unreadable, and no empty copy may be
  // left behind.
  EXPECT_EQ(CopyFile(folder / "copy", folder.Write("empty", "")), CopyResult::SourceUnreadable);
  EXPECT_FALSE(FileExists(folder / "copy"));
  EXPECT_EQ(CopyFile(folder / "copy", folder.Write("source", "a\r\n")), CopyResult::Copied);
  EXPECT_EQ(test::FileText(folder / "copy"), "a\r\n");
  EXPECT_EQ(CopyFile(folder / "absent" / "copy", folder / "source"), CopyResult::DestinationUnwritable);
  // On Linux this device can be opened but refuses what is written to it, so the failure shows up
  // only after a successful open.
  if (std::filesystem::is_character_file("/dev/full")) {
    EXPECT_EQ(CopyFile("/dev/full", folder / "source"), CopyResult::DestinationUnwritable);
  }
}

// A link up ends there, and one sideways to a folder that the walk has been in is not followed again.
TEST(FileServices, TheFolderWalkIsDepthFirstAndGoesIntoEachFolderOnce) {
  const test::ScratchFolder root;
  root.Write("b/file", "");
  root.Write("c/d/file", "");
  // The error is ignored on purpose: where links cannot be made, the walk must give the same four
  // folders.
  std::error_code links_may_be_unsupported;
  std::filesystem::create_directory_symlink(root.path(), root / "c" / "up", links_may_be_unsupported);
  std::filesystem::create_directory_symlink(root / "c" / "d", root / "e", links_may_be_unsupported);
  std::vector<std::filesystem::path> folders;
  FolderWalk walk(root.path(), FolderWalk::Start::WithTheFolder);
  while (std::optional<std::filesystem::path> folder = walk.Next()) folders.push_back(*folder);
  EXPECT_THAT(folders, ElementsAre(root / "", root / "b/", root / "c/", root / "c/d/"));

  // A walk that follows another goes into none of the folders that that one walked to their end.
  const test::ScratchFolder tree;
  for (const char* file : {"a/b/file", "a/c/file", "d/file"}) tree.Write(file, "");
  FolderWalk first(tree / "a", FolderWalk::Start::WithTheFolder);
  EXPECT_EQ(first.Next(), tree / "a/");
  EXPECT_EQ(first.Next(), tree / "a/b/");
  EXPECT_EQ(first.Next(), tree / "a/c/");
  // The first walk has handed out a/c but was not asked to go on, so only a/b is finished. The
  // second one therefore enters a and a/c again and leaves out a/b.
  FolderWalk second(tree.path(), FolderWalk::Start::WithTheFolder, std::move(first).TakeEntered());
  folders.clear();
  while (std::optional<std::filesystem::path> folder = second.Next()) folders.push_back(*folder);
  EXPECT_THAT(folders, ElementsAre(tree / "", tree / "a/", tree / "a/c/", tree / "d/"));
}

// A conversion reads each folder once; the next one, and any look outside a conversion, sees what came since.
TEST(FileServices, FolderListingsLastForOneConversion) {
  const test::ScratchFolder folder;
  EXPECT_EQ(FindNameInAnyCase(folder.path(), "a.prt"), std::nullopt);
  folder.Write("a.prt", "");
  EXPECT_EQ(FindNameInAnyCase(folder.path(), "A.PRT"), "a.prt");
  {
    const KeptFolderListings conversion;
    // This look reads the folder and keeps the listing, so the file written next stays unseen
    // until the conversion ends.
    EXPECT_EQ(FindNameInAnyCase(folder.path(), "b.prt"), std::nullopt);
    folder.Write("b.prt", "");
    { const KeptFolderListings search_within_it; }
    // The inner scope has ended by now, and that must not drop the listing that the outer one
    // keeps.
    EXPECT_EQ(FindNameInAnyCase(folder.path(), "b.prt"), std::nullopt);
    EXPECT_EQ(FindNameInAnyCase(folder / "", "b.prt"), std::nullopt);  // The same folder, read once.
  }
  const KeptFolderListings next_conversion;
  EXPECT_EQ(FindNameInAnyCase(folder.path(), "b.prt"), "b.prt");
}

// Of the names that differ only in case, the last in text order; the same once enough names were asked to index them.
TEST(FileServices, ANameInAnyCaseIsTheLastOfThatSpellingInTextOrder) {
  const test::ScratchFolder folder;
  for (const char* name : {"bolt.prt", "BOLT.prt", "Nut.prt", "pin.PRT", "x"}) folder.Write(name, "");
  // Small letters sort after capitals, so bolt.prt wins over BOLT.prt even when the capitals are
  // asked for. The name pin.prt1 shows that a matching beginning is not enough.
  const std::pair<const char*, const char*> asked[] = {{"BOLT.PRT", "bolt.prt"}, {"bolt.prt", "bolt.prt"},
                                                       {"nut.prt", "Nut.prt"},   {"NUT.PRT", "Nut.prt"},
                                                       {"PIN.prt", "pin.PRT"},   {"pin.prt1", nullptr},
                                                       {"washer.prt", nullptr},  {"X", "x"},
                                                       {"y", nullptr},           {"", nullptr}};
  // Declared outside the loop, so that both rounds ask the same listing; a fresh one in each round
  // would start counting lookups anew.
  const KeptFolderListings conversion;
  for (int round = 0; round < 2; ++round) {
    for (const auto& [name, found] : asked) {
      EXPECT_EQ(FindNameInAnyCase(folder.path(), name),
                found ? std::optional<std::filesystem::path>(found) : std::nullopt)
          << name << " in round " << round;
    }
  }
}

// Windows finds a name in any case, Linux only as it is written.
TEST(FileServices, KnowsWhetherTheSystemFindsANameInAnyCase) {
  const test::ScratchFolder folder;
  const auto part = folder.Write("Top.prt", "");
  const bool in_any_case = std::filesystem::exists(folder / "tOP.PRT");
  EXPECT_EQ(FindsNamesInAnyCase(part), in_any_case);
  // Where case matters, both spellings now exist as separate files, so finding the other spelling
  // is not proof that the system ignores case.
  EXPECT_EQ(FindsNamesInAnyCase(folder.Write("top.prt", "")), in_any_case);
  // A name without letters has no other case to try, so the answer is no on any system.
  EXPECT_FALSE(FindsNamesInAnyCase(folder.Write("2024", "")));
  EXPECT_FALSE(FindsNamesInAnyCase(folder / "absent.prt"));
}

TEST(Progress, TellsOnlyGrowth) {
  // Static, because the callback is a plain function pointer and its lambda cannot capture. It
  // outlives the test, so it is emptied first.
  static std::vector<int> told;
  told.clear();
  SetProgressCallback([](int*, int* percent) { told.push_back(*percent); });
  const ScopeExit restore([] { SetProgressCallback(nullptr); });
  // The first two give nothing, the third 50. The drop to 20 is not told but lowers the mark, so
  // 30 is told next. A total of 0 counts as 100, after which 10 is told again.
  const std::pair<std::int64_t, std::int64_t> reports[] = {
      {1, -1}, {200, 1}, {100'000'000, 50'000'000}, {10, 2}, {10, 3}, {0, 5}, {10, 1}};
  for (const auto& [total, done] : reports) ReportProgress(total, done);
  EXPECT_THAT(told, ElementsAre(50, 30, 100, 10));
}

TEST(Progress, TheFirstCancelFlagStopsTheRunAndIsRemembered) {
  int first = 1, second = 0;
  InstallDefaultCallbacks();
  SetProgressTarget(&first);
  // While the first flag is set as the target, this call does not replace it, so raising the
  // second flag stops nothing.
  SetProgressTarget(&second);
  second = 1;
  EXPECT_FALSE(ReportProgress(10, 1));
  first = 1;
  EXPECT_TRUE(ReportProgress(10, 1));
  // Takes away the pointer to a local variable before it goes out of scope. The request itself
  // outlasts the flag and has to be forgotten separately, or later tests would still see it.
  SetProgressTarget(nullptr);
  EXPECT_FALSE(PollForStop());
  EXPECT_TRUE(IsStopRequested());
  ForgetStopRequest();
}

}  // namespace
}  // namespace ostrel
