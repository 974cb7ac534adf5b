// A host converts parts by the thousand in one process.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>

#include "converter/conversion.h"
#include "support/bracket_part.h"
#include "support/scratch_folder.h"

namespace ostrel {
namespace {

using namespace test;

std::string WithoutHandles(const std::string& drawing) {
  std::istringstream lines(drawing);
  std::string kept;
  for (std::string code_line, value; std::getline(lines, code_line) && std::getline(lines, value);) {
    const int code = std::stoi(code_line);
    const bool is_handle = code == 5 || code == 105 || (code >= 320 && code <= 369) || (code >= 390 && code <= 399);
    kept += code_line + "\n" + (is_handle ? "" : value) + "\n";
  }
  return kept;
}

// Always 0 under AddressSanitizer, which has a heap and a leak check of its own.
std::size_t HeapInUse() { return mallinfo2().uordblks + mallinfo2().hblkhd; }

std::ptrdiff_t OpenFiles() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }

TEST(Repetition, AThousandConversionsHoldNothingBackAndDrawTheSame) {
  // The heap counts the blocks in its caches as used, and these take some rounds to fill.
  constexpr int kRounds = 1000, kWarmUp = 100;
  constexpr std::size_t kSmallestBlock = 32;
  const ScratchFolder folder;
  const ConversionRequest request{folder.Write("bracket.prt", BuildBracketPart()), folder / "bracket.dxf"};
  ASSERT_EQ(RunConversion(request), OSTREL_DONE);
  const std::string first = WithoutHandles(FileText(request.output));
  const std::ptrdiff_t files = OpenFiles();

  std::size_t heap = 0;
  for (int round = 1; round < kRounds; ++round) {
    if (round == kWarmUp) heap = HeapInUse();
    ASSERT_EQ(RunConversion(request), OSTREL_DONE) << round;
  }
  EXPECT_LT(HeapInUse(), heap + (kRounds - kWarmUp) * kSmallestBlock / 2);
  EXPECT_EQ(OpenFiles(), files);
  EXPECT_EQ(WithoutHandles(FileText(request.output)), first);
}

}  // namespace
}  // namespace ostrel
