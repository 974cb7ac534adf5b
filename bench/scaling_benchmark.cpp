// Times whole conversions of built parts whose size grows by tens. The column "growth" is the processor time over
// that of the size before, and should stay at 12 or below. On a busy machine, give --benchmark_repetitions=5: the
// best run of each size counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ostrel/ostrel.h"
#include "scaled_parts.h"

namespace ostrel::test {
namespace {

constexpr int kSmallestSize = 100;
constexpr int kSizeFactor = 10;

struct Workload {
  const char* name;
  std::filesystem::path (*write)(const ScratchFolder& folder, int count);
  int largest_size;
};

constexpr Workload kWorkloads[] = {{"CurvesOnSheet", WriteCurvesOnSheet, 1'000'000},
                                   {"EdgesInView", WriteEdgesInView, 100'000},
                                   {"EdgesOfManyBodies", WriteEdgesOfManyBodies, 100'000},
                                   {"Notes", WriteNotes, 100'000},
                                   {"Components", WriteComponents, 10'000}};

int CountDrawnEntities(const std::filesystem::path& dxf) {
  const std::set<std::string> drawn = {"LINE", "ARC", "SPLINE", "POLYLINE", "TEXT"};
  std::ifstream file(dxf);
  int count = 0;
  for (std::string code, value; std::getline(file, code) && std::getline(file, value);) {
    if (code == "  0" && drawn.contains(value)) ++count;
  }
  return count;
}

// False when the drawing is not whole; a conversion that leaves things out would look fast.
bool TimeConversion(benchmark::State& state, const Workload& workload) {
  const auto count = static_cast<int>(state.range(0));
  const ScratchFolder folder;
  const std::string input = workload.write(folder, count).string();
  const std::string output = (folder / "drawing.dxf").string();
  bool converted = true;
  for ([[maybe_unused]] const auto iteration : state) {
    std::filesystem::remove(output);  // Replacing a file would make some file systems wait for the disk.
    converted &= execute_parasolidSCNoDiag(input.c_str(), output.c_str(), "", "") == OSTREL_DONE;
  }
  return converted && CountDrawnEntities(output) >= count;
}

class GrowthReporter : public benchmark::ConsoleReporter {
 public:
  GrowthReporter() : ConsoleReporter(OO_None) {}

  // Gets all repetitions of one size at once, and then their statistics.
  void ReportRuns(const std::vector<Run>& runs) override {
    if (runs.empty() || runs.front().run_type == Run::RT_Aggregate) return;
    Run best = *std::ranges::min_element(runs, {}, &Run::GetAdjustedCPUTime);
    double& time_before = last_times_[best.run_name.function_name];
    if (time_before > 0) best.counters["growth"] = best.GetAdjustedCPUTime() / time_before;
    time_before = best.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns({best});
  }

 private:
  std::map<std::string, double> last_times_;
};

bool RunWorkloads() {
  bool all_whole = true;
  for (const Workload& workload : kWorkloads) {
    const auto run = [&all_whole, &workload](benchmark::State& state) {
      if (TimeConversion(state, workload)) return;
      state.SkipWithError("the drawing is not whole");
      all_whole = false;
    };
    benchmark::RegisterBenchmark(workload.name, run)
        ->RangeMultiplier(kSizeFactor)
        ->Range(kSmallestSize, workload.largest_size)
        ->Unit(benchmark::kMillisecond);
  }
  GrowthReporter reporter;
  return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 && all_whole;
}

}  // namespace
}  // namespace ostrel::test

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  return ostrel::test::RunWorkloads() ? 0 : 1;
}
