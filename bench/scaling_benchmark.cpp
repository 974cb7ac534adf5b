// Times whole conversions of built parts whose size grows by tens. The column "growth" is the processor time over
// that of the size before, and should stay at 12 or below. On a busy machine, give --benchmark_repetitions=5: the
// best run of each size counts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "benchmark_runs.h"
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

// False when the drawing is not whole; a conversion that leaves things out would look fast.
bool TimeConversion(benchmark::State& state, const Workload& workload) {
  const auto count = static_cast<int>(state.range(0));
  const ScratchFolder folder;
  const std::filesystem::path output = folder / "drawing.dxf";
  return ConvertInEachIteration(state, workload.write(folder, count), output) && CountDrawnEntities(output) >= count;
}

class GrowthReporter : public BestRunReporter {
 public:
  GrowthReporter() : BestRunReporter(&Run::GetAdjustedCPUTime) {}

 protected:
  void Compare(Run& best, double time) override {
    double& time_before = last_times_[best.run_name.function_name];
    if (time_before > 0) best.counters["growth"] = time / time_before;
    time_before = time;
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
