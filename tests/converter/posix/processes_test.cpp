/*
 * Runs conversions in child processes to see what others find in the output folder when two work
 * at once or one is cut short. Start forks and turns the answer of a function into an exit status,
 * which Wait collects. Size limits and signal handling are changed only within a child, so the
 * test process keeps its own.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "converter/conversion.h"
#include "support/drawing_builder.h"
#include "support/dxf_reader.h"
#include "support/scratch_folder.h"

namespace ostrel {
namespace {

using namespace test;

Bytes PartWithLines(int count) {
  DrawingBuilder drawing;
  const BuiltSheet sheet = drawing.AddSheet({});
  for (int i = 0; i < count; ++i) OwnBy(drawing.AddLine({10, 10 + i * 0.1, 0}, {50, 10, 0}), sheet[0]);
  return drawing.part().Build();
}

pid_t Start(const std::function<bool()>& succeeds) {
  const pid_t child = fork();
  // _exit leaves out the destructors and exit handlers, so the child does not remove the parent's
  // scratch folders or flush its copied buffers.
  if (child == 0) _exit(succeeds() ? 0 : 1);
  return child;
}

int Wait(pid_t child) {
  // Starts at -1 so that a failed waitpid does not read as success.
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

// Writing beyond the size fails as it does on a full disk, or kills the process in the middle of the file.
OstrelResult ConvertWithinSize(const ConversionRequest& request, sighandler_t on_excess) {
  const rlimit size{40'000, 40'000}, no_core{0, 0};
  std::signal(SIGXFSZ, on_excess);
  setrlimit(RLIMIT_FSIZE, &size);
  setrlimit(RLIMIT_CORE, &no_core);
  return RunConversion(request);
}

TEST(Processes, TwoThatConvertIntoOneFolderDoNotDisturbEachOther) {
  const ScratchFolder folder;
  std::vector<pid_t> children;
  for (const int lines : {100, 200}) {
    const std::string name = std::to_string(lines);
    const ConversionRequest request{folder.Write(name + ".prt", PartWithLines(lines)), folder / (name + ".dxf")};
    children.push_back(Start([&] {
      for (int round = 0; round < 10; ++round) {
        // A drawing mixed up with the other process's would have the wrong number of lines.
        if (RunConversion(request) != OSTREL_DONE || std::ssize(DxfFile::Load(request.output).Drawn("LINE")) != lines)
          return false;
      }
      return true;
    }));
  }
  for (const pid_t child : children) EXPECT_EQ(Wait(child), 0);
}

TEST(Processes, NeitherAFullDiskNorAKillLeavesACutDrawing) {
  const ScratchFolder parts, out;
  // The 1000 lines need more than the 40,000 bytes allowed, and the earlier text shows whether the
  // old file survives.
  const ConversionRequest request{parts.Write("a.prt", PartWithLines(1000)), out.Write("a.dxf", "earlier")};
  EXPECT_EQ(Wait(Start([&] { return ConvertWithinSize(request, SIG_IGN) == OSTREL_FILE_ERROR; })), 0);
  EXPECT_THAT(out.Names(), ::testing::ElementsAre("a.dxf", "ecrit.rap", "lect.rap"));
  EXPECT_THAT(FileText(out / "lect.rap"), ::testing::HasSubstr("the disk may be full"));

  EXPECT_TRUE(WIFSIGNALED(Wait(Start([&] { return ConvertWithinSize(request, SIG_DFL) == OSTREL_DONE; }))));
  EXPECT_EQ(FileText(request.output), "earlier");
}

}  // namespace
}  // namespace ostrel
