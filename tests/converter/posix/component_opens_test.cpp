// How often a conversion opens the part files of an assembly of several levels, counted where the library opens files.
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "converter/conversion.h"
#include "support/assembly_builder.h"
#include "support/drawing_builder.h"
#include "support/scratch_folder.h"

namespace ostrel {
namespace {

using namespace test;
namespace fs = std::filesystem;

// By file name, how often a part file was opened while counting.
std::map<std::string, int>* counted_opens = nullptr;

void CountOpen(const char* path) {
  if (counted_opens == nullptr || path == nullptr || !std::string_view(path).ends_with(".prt")) return;
  ++(*counted_opens)[fs::path(path).filename().string()];
}

constexpr int kLevels = 5;

std::string LevelFile(int level) { return "level" + std::to_string(level) + ".prt"; }

// A chain of parts, each of which holds the next, keeps the whole chain below it and shows it in a view; the last holds
// a box. Each lies in a folder of its own below that of the part that holds it, or all in one folder. None lies where
// the files store it.
fs::path WriteChain(const ScratchFolder& folder, bool apart) {
  fs::path place;
  fs::path top;
  for (int level = 0; level <= kLevels; ++level) {
    DrawingBuilder drawing({47});
    drawing.AddSheet({.views = {{.x = 100, .y = 80}}});
    if (level == kLevels) {
      TransmitBuilder geometry;
      drawing.AddSolid(geometry, AddBox(geometry, {}, {0.02, 0.01, 0.01}));
    } else {
      AssemblyBuilder assembly(drawing.part());
      Occurrence* holder = &assembly.top();
      for (int below = level + 1; below <= kLevels; ++below) holder = &assembly.Add(*holder, LevelFile(below));
      assembly.Finish();
    }
    const fs::path written = folder.Write(place / LevelFile(level), drawing.part().Build());
    if (level == 0) top = written;
    if (apart) place /= std::to_string(level);
  }
  return top;
}

std::map<std::string, int> CountOpens(bool apart) {
  const ScratchFolder folder;
  const ConversionRequest request{.input = WriteChain(folder, apart), .output = folder / "out/plan.dxf"};
  fs::create_directories(folder / "out");
  std::map<std::string, int> opens;
  counted_opens = &opens;
  const OstrelResult result = RunConversion(request);
  counted_opens = nullptr;
  EXPECT_EQ(result, OSTREL_DONE);
  EXPECT_EQ(FileText(folder / "out/lect.rap").find("was not found"), std::string::npos);
  return opens;
}

// A sub-assembly whose component does not lie beside it is read for the path that it stores for that component, but a
// run reads it anyway before that path is needed, in the view of the top that loads it, and takes the paths from that
// read: each file is opened as often as where all lie beside each other, once where it is converted and once in the
// view of each part above it.
TEST(ComponentOpens, ASubAssemblyIsReadNoMoreForItsStoredPaths) {
  const std::map<std::string, int> beside = CountOpens(false);
  const std::map<std::string, int> apart = CountOpens(true);
  ASSERT_EQ(beside.size(), kLevels + 1U);
  // The first level is read twice where all lie beside each other: in the view of the top, and where it is converted.
  const int one_read = beside.at(LevelFile(1)) / 2;
  ASSERT_GT(one_read, 0);
  for (int level = 0; level <= kLevels; ++level) {
    // The top is opened once more, where the run checks that it can be read.
    if (level > 0) {
      EXPECT_EQ(beside.at(LevelFile(level)), (level + 1) * one_read) << level;
    }
    EXPECT_EQ(apart.at(LevelFile(level)), beside.at(LevelFile(level))) << level;
  }
}

}  // namespace
}  // namespace ostrel

// Every file that the library reads, it opens through fopen.
extern "C" __attribute__((visibility("default"))) std::FILE* fopen(const char* path, const char* mode) {
  using Open = std::FILE* (*)(const char*, const char*);
  static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
  ostrel::CountOpen(path);
  return next(path, mode);
}
