/*
 * Checks the text conversions, file helpers and interrupt flag on which the rest of the program
 * builds. The file tests work in scratch folders and look at refusals as well as successes, since
 * the helpers report failure by an empty or false result. The terminal test raises real signals in
 * its own process, so it has to put the default handling back at its end.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/encoding.h"
#include "platform/terminal.h"
#include "support/locations.h"
#include "support/scratch_folder.h"

namespace ostrel::platform {
namespace {

TEST(Encoding, RefusesWhatIsNotUtf8) {
  // The four characters take one to four bytes, so cutting off the last byte covers every length,
  // down to the empty text for the first.
  for (const char32_t code : {U'a', U'é', U'图', U'\U0001F4D0'}) {
    std::string text;
    AppendUtf8(text, code);
    EXPECT_EQ(ReadUtf8Character(text + "x").value().code, code);
    EXPECT_FALSE(ReadUtf8Character(text.substr(0, text.size() - 1)));
  }
  // In turn: a lone continuation byte, an overlong zero, a lead byte without its continuation, a
  // surrogate (D800) and a value above 10FFFF (110000).
  for (const char* text : {"\x80", "\xC0\x80", "\xC3z", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_FALSE(ReadUtf8Character(text)) << text;
  }
}

TEST(Encoding, NamesSurviveTheRoundTrip) {
  // The lone E9 is not valid UTF-8, yet the name must come back byte for byte.
  EXPECT_EQ(NarrowText(ToPath("caf\xE9 \xC3\xA9.prt")), "caf\xE9 \xC3\xA9.prt");
  EXPECT_EQ(ToUtf16(FromUtf16(u"a\U0001F4D0")), u"a\U0001F4D0");
  EXPECT_EQ(StoredPath(L"a\\b\\c.prt").filename(), "c.prt");
}

TEST(Files, AreWrittenReplacedAndRemoved) {
  const test::ScratchFolder folder;
  ASSERT_TRUE(WriteWholeFile(folder / "new", "a\nb"));
  ASSERT_TRUE(RenameFile(folder / "new", folder.Write("old", "earlier")));
  EXPECT_EQ(ReadWholeFile(folder / "old"), (std::vector<std::uint8_t>{'a', '\n', 'b'}));
  EXPECT_TRUE(IsOwnRegularFile(folder / "old"));
  EXPECT_TRUE(RemoveFile(folder / "old"));

  EXPECT_FALSE(WriteWholeFile(folder / "absent" / "file", "a"));
  EXPECT_FALSE(ReadWholeFile(folder.path()));
  // On POSIX systems fopen can open a folder for reading, so success there is not proof of a file.
  // The folder is empty by now, so a plain remove could delete it too.
  EXPECT_FALSE(OpenFile(folder.path(), "rb"));
  EXPECT_FALSE(RemoveFile(folder.path()));
}

// An empty folder lists no names; one that is not there, or a file, lists none at all.
TEST(Files, AFolderListsItsNamesAndWhatIsNoFolderNothing) {
  const test::ScratchFolder folder;
  folder.Write("sub/file", "a");
  const auto names = ListFolderNames(folder.path());
  ASSERT_TRUE(names);
  ASSERT_EQ(names->size(), 1U);
  EXPECT_EQ(std::filesystem::path(names->front().name), "sub");
  EXPECT_TRUE(names->front().is_folder);
  std::filesystem::create_directory(folder / "empty");
  const auto none = ListFolderNames(folder / "empty");
  EXPECT_TRUE(none && none->empty());
  EXPECT_FALSE(ListFolderNames(folder / "absent"));
  EXPECT_FALSE(ListFolderNames(folder / "sub/file"));
}

TEST(Files, APrivateFolderGoesWithItsContent) {
  const test::ScratchFolder parent;
  {
    // Both ask for the same name while alive and must still get folders of their own.
    const auto first = PrivateFolder::Make(parent.path(), "work"), second = PrivateFolder::Make(parent.path(), "work");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(WriteWholeFile(first->path() / "file", "a"));
    EXPECT_EQ(parent.Names().size(), 2U);
  }
  EXPECT_TRUE(parent.Names().empty());
  EXPECT_FALSE(PrivateFolder::Make(parent / "absent", "work"));
}

TEST(Files, TheModuleFolderIsWhereTheProgramsLie) {
  EXPECT_TRUE(std::filesystem::equivalent(ModuleFolder(), test::BinaryFolder()));
}

#ifndef _WIN32
TEST(Terminal, ARequestToEndOrAClosedTerminalOnlySetsTheFlag) {
  for (const int request : {SIGINT, SIGTERM, SIGHUP}) {
    // Needed in each round: it also clears the flag that the signal before has set.
    CatchInterrupts();
    EXPECT_FALSE(WasInterrupted());
    std::raise(request);
    EXPECT_TRUE(WasInterrupted()) << request;
  }
  for (const int request : {SIGINT, SIGTERM, SIGHUP}) std::signal(request, SIG_DFL);
}
#endif

}  // namespace
}  // namespace ostrel::platform
