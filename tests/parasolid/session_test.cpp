// The kernel's session, and the callbacks that it is given.
#include <gmock/gmock.h>

#include <numeric>
#include <string>
#include <vector>

#include "kernel/pk/attributes.h"
#include "parasolid/session/delta_store.h"
#include "parasolid/session/frustrum_files.h"
#include "platform/encoding.h"
#include "support/kernel_scope.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Status = FrustrumStatus;

// Only the error tells whether the kernel runs: a running kernel that lacks the attribute
// definition fails with some other code and still counts as running.
bool IsKernelRunning() { return PK_ATTDEF_find(kPkNameAttribute).error != PK_ERROR_modeller_not_started; }

TEST(KernelSession, AStopUndoesOnlyItsOwnStart) {
  // The second round repeats the whole life, so its first check also proves that the last close of
  // the round before really ended the kernel.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(IsKernelRunning());
    ASSERT_TRUE(StartParasolidSession("first"));
    ASSERT_TRUE(StartParasolidSession("second"));
    EXPECT_EQ(SchemaFolder(), "second");
    EXPECT_EQ(GetWorkDirectory(), "second");
    // Two starts stand open here, so this stop takes back only the second. The close with false
    // changes nothing either; the one with true ends the kernel and leaves no frustrum registered.
    StopParasolidSession();
    EXPECT_TRUE(IsKernelRunning());
    CloseReaderSession(false);
    EXPECT_TRUE(IsKernelRunning());
    CloseReaderSession(true);
    EXPECT_EQ(PK_SESSION_ask_frustrum().allocate, nullptr);
  }
  ReleaseUgFolderNames();
}

TEST(KernelSession, AKernelThatRunsWithoutAFrustrumCountsAsStarted) {
  const test::KernelScope kernel;
  // The scope has already started the kernel; the empty table takes its callbacks away, so a
  // missing frustrum cannot be read as a missing kernel. The kernel answers the new start with
  // modeller_not_stopped, and that refusal has to count as success.
  PK_SESSION_register_frustrum({});
  EXPECT_TRUE(StartParasolidSession({}));
  EXPECT_EQ(PK_ERROR_ask_last()->code, PK_ERROR_modeller_not_stopped);
}

TEST(TempFiles, OnePrefixServesUntilItIsFreed) {
  const std::filesystem::path first = GetTempFolderName();
  EXPECT_EQ(GetTempFolderName(), first);
  EXPECT_EQ(std::ranges::count(first.filename().string(), '_'), 2);
  // Clearing the name is what ends the prefix: the next call makes a new one instead of returning
  // the stored one.
  SetTempFolderName({});
  EXPECT_NE(GetTempFolderName(), first);

  const test::KernelScope kernel;
  // Four names have _tmp right before the extension and go, whatever their format. The last has no
  // underscore before tmp, so it must stay.
  for (const char* name : {"own_tmp.x_b", "own_tmp.p_b", "own_tmp.d_b", "own_tmp.x_t", "tmp.x_b"})
    kernel.folder.Write(name, "x");
  DeleteTempTransmitFiles();
  EXPECT_THAT(kernel.folder.Names(), ElementsAre("tmp.x_b"));
}

class Frustrum : public testing::Test {
 protected:
  // A key is the full path without an extension, which the frustrum adds from guise and format:
  // key a becomes a.x_t for a text transmit file.
  std::string Key(const char* name) const { return platform::NarrowText(kernel_.folder / name); }

  // Gives the bytes read or, on failure, the status as text, so one string comparison covers both.
  // The limit is the size of the buffer offered, and only the count that FFREAD sets is kept of
  // it.
  static std::string Read(FileGuise guise, int stream, std::size_t limit = 100) {
    std::string buffer(limit, '\0');
    std::size_t count = 0;
    const Status status = FFREAD(guise, stream, buffer, count);
    return status == Status::Ok ? buffer.substr(0, count) : "status " + std::to_string(static_cast<int>(status));
  }

  test::KernelScope kernel_;
  int stream_ = 0;
};

TEST_F(Frustrum, WhatIsWrittenBehindAHeaderIsReadBehindIt) {
  constexpr FileGuise kGuise = FileGuise::Transmit;
  ASSERT_EQ(FFOPWR(kGuise, TransmitFileFormat::Text, Key("a"), "A=1;B=2;C", stream_), Status::Ok);
  // The length is given because a plain literal would end at the zero byte: 11 characters for the
  // first line, 6 for the second, the zero, then 4 more. The reads below get nothing from the zero
  // onwards.
  EXPECT_EQ(FFWRIT(kGuise, stream_, std::string_view("first line\nsecond\0lost", 22)), Status::Ok);
  // A stream is bound to the guise it was opened with and to its direction: another guise is
  // refused, and so is reading what is open for writing.
  EXPECT_EQ(FFWRIT(FileGuise::Journal, stream_, "x"), Status::Unspecified);
  EXPECT_EQ(Read(kGuise, stream_), "status 99");
  EXPECT_EQ(FFCLOS(stream_, CloseAction::Keep), Status::Ok);
  EXPECT_EQ(FFCLOS(stream_, CloseAction::Keep), Status::CloseFailed);

  const std::string text = test::FileText(kernel_.folder / "a.x_t");
  EXPECT_EQ(text.substr(0, 162), test::TransmitTextHeader().substr(0, 162));
  // The header text is cut at its semicolons, one field to a line. The trailing C has no semicolon
  // and is left out.
  EXPECT_THAT(text,
              HasSubstr("FORMAT=text;\nGUISE=transmit;\nKEY=key;\nFILE=name;\nDATE=unknown;\n**PART2;\nA=1;\nB=2;\n"
                        "**PART3;\n**END_OF_HEADER" +
                        std::string(65, '*') + "\nfirst"));

  ASSERT_EQ(PKF_Unicode_open_read(kGuise, TransmitFileFormat::Text, platform::Widen(Key("a")), true, stream_),
            Status::Ok);
  // A read ends at the limit, behind a line feed or at the end of the data, whichever comes first.
  // So 1 and 3 characters split the first line, and the third read stops after 7 although 100
  // would fit.
  for (const auto& [limit, expected] : std::vector<std::pair<std::size_t, std::string>>{
           {1, "f"}, {3, "irs"}, {100, "t line\n"}, {100, "second"}, {100, "status 4"}}) {
    EXPECT_EQ(Read(kGuise, stream_, limit), expected);
  }
  // Abandoning a stream that was only read must not delete its file.
  EXPECT_EQ(FFCLOS(stream_, CloseAction::Abandon), Status::Ok);
  EXPECT_THAT(kernel_.folder.Names(), ElementsAre("a.x_t"));
}

TEST_F(Frustrum, NamesComeFromGuiseAndFormat) {
  for (const FileGuise guise : {FileGuise::Rollback, FileGuise::OldTransmit, FileGuise::Partition, FileGuise::Deltas}) {
    ASSERT_EQ(FFOPWR(guise, TransmitFileFormat::Binary, Key("k"), "", stream_), Status::Ok);
    // Abandoning a written file deletes it, so four opens leave three names.
    FFCLOS(stream_, guise == FileGuise::Deltas ? CloseAction::Abandon : CloseAction::Keep);
  }
  EXPECT_THAT(kernel_.folder.Names(), ElementsAre("k.p_b", "k.xmt", "k_b"));
  // A key of 252 characters is refused as a name, not reported as a file that is missing.
  EXPECT_EQ(FFOPRD(FileGuise::Transmit, TransmitFileFormat::Binary, std::string(252, 'k'), false, stream_),
            Status::BadName);
  EXPECT_EQ(FFOPWR(FileGuise::Transmit, TransmitFileFormat::Binary, Key("no/folder"), "", stream_), Status::OpenFailed);
}

TEST_F(Frustrum, SchemasAreLookedForInTheirFolderUnderTwoNames) {
  kernel_.folder.Write("sch_1.sch_txt", "no header\n");
  // The key is in capitals and the file in small letters, so this open depends on the second name.
  // The file has no header, and although skipping is asked for, its first line must come back
  // whole.
  ASSERT_EQ(FFOPRD(FileGuise::Schema, TransmitFileFormat::Text, "SCH_1", true, stream_), Status::Ok);
  EXPECT_EQ(Read(FileGuise::Schema, stream_), "no header\n");
  // The wide open does not make this search: it fails for the same key and adds no line to the
  // report checked below.
  EXPECT_EQ(PKF_Unicode_open_read(FileGuise::Schema, TransmitFileFormat::Text, L"SCH_1", true, stream_),
            Status::NotFound);
  EXPECT_EQ(FFOPRD(FileGuise::Schema, TransmitFileFormat::Text, "SCH_2", true, stream_), Status::NotFound);
  const std::string folder = platform::NarrowText(kernel_.folder.path());
  EXPECT_EQ(kernel_.reports.ReadReport(),
            "OK Find Schema : " + folder + "\\sch_1.sch_txt\nDon't find Schema : " + folder + "\\sch_2.sch_txt\n");
}

TEST_F(Frustrum, ThirtyTwoFilesAreOpenAtMostAndAFailedOpenTakesNone) {
  // The header is cut short, so skipping it runs into the end of the file, while an open that does
  // not skip succeeds.
  kernel_.folder.Write("cut.x_b", test::TransmitTextHeader().substr(0, 200));
  const auto open = [&](bool skip) {
    return FFOPRD(FileGuise::Transmit, TransmitFileFormat::Binary, Key("cut"), skip, stream_);
  };
  EXPECT_EQ(open(true), Status::EndOfFile);
  // Streams are numbered from 1, lowest free number first. Had the failed open above kept its
  // place, the first number here would be 2.
  for (int expected = 1; expected <= 32; ++expected) {
    ASSERT_EQ(open(false), Status::Ok);
    EXPECT_EQ(stream_, expected);
  }
  EXPECT_EQ(open(false), Status::OpenFailed);
  EXPECT_EQ(stream_, -1);
  // Closing 7 frees the only place among the 32, so the next open must get exactly that number.
  FFCLOS(7, CloseAction::Keep);
  EXPECT_EQ(open(false), Status::Ok);
  EXPECT_EQ(stream_, 7);
  FSTOP();
  EXPECT_EQ(FFCLOS(7, CloseAction::Keep), Status::CloseFailed);
}

TEST_F(Frustrum, AHeaderThatCannotBeWrittenTakesNoStream) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no device that is always full";
  // On this device opening works and each write fails for lack of space. The link bears the name
  // that the open derives from the key, so the failure comes from writing the header.
  std::filesystem::create_symlink("/dev/full", kernel_.folder / "full.x_b");
  EXPECT_EQ(FFOPWR(FileGuise::Transmit, TransmitFileFormat::Binary, Key("full"), "", stream_), Status::WriteFailed);

  kernel_.folder.Write("a.x_b", "x");
  ASSERT_EQ(FFOPRD(FileGuise::Transmit, TransmitFileFormat::Binary, Key("a"), false, stream_), Status::Ok);
  EXPECT_EQ(stream_, 1);
}

TEST(DeltaStore, ADeltaIsWrittenOnceAndReadToItsEnd) {
  std::vector<std::uint8_t> written(2500);
  // The bytes wrap round after 255, and 1000 is no multiple of 256, so a second read that began
  // again at the start would show.
  std::iota(written.begin(), written.end(), 0);
  std::vector<std::uint8_t> read(written.size());
  int key = 0;
  int second = 0;
  testing::internal::CaptureStdout();
  FRU_delta_open_for_write(0, key);
  FRU_delta_open_for_write(0, second);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(FRU_delta_write(key, written), PK_ERROR_no_errors);
  EXPECT_EQ(FRU_delta_read(key, 1, nullptr), PK_ERROR_bad_key);
  EXPECT_EQ(FRU_delta_delete(key), PK_ERROR_bad_key);
  FRU_delta_close(key);
  EXPECT_EQ(FRU_delta_write(key, written), PK_ERROR_bad_key);

  FRU_delta_open_for_read(key);
  EXPECT_EQ(FRU_delta_write(key, written), PK_ERROR_bad_key);
  // Reads go on where the last one stopped: 1000 and 1500 bytes use up all 2500, and one more byte
  // is an error.
  EXPECT_EQ(FRU_delta_read(key, 1000, read.data()), PK_ERROR_no_errors);
  EXPECT_EQ(FRU_delta_read(key, 1500, &read[1000]), PK_ERROR_no_errors);
  EXPECT_EQ(read, written);
  EXPECT_EQ(FRU_delta_read(key, 1, read.data()), PK_ERROR_file_read_corruption);
  FRU_delta_close(key);

  FRU_delta_open_for_read(key);
  FRU_delta_read(key, 10, nullptr);
  // Closing early brings a complaint on the output but no error, unlike the refused calls.
  EXPECT_EQ(FRU_delta_close(key), PK_ERROR_no_errors);
  EXPECT_EQ(FRU_delta_delete(key), PK_ERROR_no_errors);
  EXPECT_EQ(FRU_delta_open_for_read(key), PK_ERROR_bad_key);
  EXPECT_EQ(FRU_delta_close(3), PK_ERROR_bad_key);
  // The deleted delta's key is given out again, although the second delta is still open under key
  // 2.
  FRU_delta_open_for_write(0, key);
  EXPECT_EQ(key, 1);
  // Each is closed first, since an open delta cannot be deleted.
  for (const int open : {key, second}) {
    FRU_delta_close(open);
    FRU_delta_delete(open);
  }
  std::string complaints = testing::internal::GetCapturedStdout();
  std::erase(complaints, '\r');
  // Seven refused calls and the early close make eight lines; calls that succeed print nothing.
  EXPECT_EQ(complaints,
            "*** FRU_delta_read(): Delta 1 is open for writing\n"
            "*** FRU_delta_delete(): Delta 1 is open.\n"
            "*** FRU_delta_write(): Delta 1 is not open.\n"
            "*** FRU_delta_write(): Delta 1 is open for reading\n"
            "*** FRU_delta_read(): Attempt to read beyond end of delta.\n"
            "*** FRU_delta_close(): Delta 1 closed with data unread\n"
            "*** FRU_delta_open_for_read(): Delta 1 does not exist\n"
            "*** FRU_delta_close(): Key value 3 out of range!\n");
}

}  // namespace
}  // namespace ostrel
