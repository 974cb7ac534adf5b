// Times the conversion of an assembly whose component is not beside it: with one folder below the assembly's folder,
// and with 20,000, side by side or 100 with 199 in each. The component lies in a search folder, or in the first folder
// below the assembly. The search for its file looks at no more than 501 folders, and below the assembly only when the
// search folders do not hold it. The column "times_alone" sets each time beside that with one folder; the aim is 3 at
// most. The clock's time counts here, as a walk over folders waits on the disk more than it computes. On a busy
// machine, give --benchmark_repetitions=5: the best run counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "benchmark_runs.h"
#include "scaled_parts.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

constexpr int kEdgesOfBox = 12;

enum Place { InSearchFolder, BelowAssembly };
// Folders directly below the assembly's, and below each of those.
struct Layout {
  int outer = 0;
  int inner = 0;
};
constexpr Layout kAlone{}, kSideBySide{20'000, 0}, kNested{100, 199};

// The assembly, its component, and the settings that name the library as a search folder.
struct Assembly {
  ScratchFolder folder;
  ScratchFolder library;
  fs::path part;
  fs::path settings;
};

void WriteAssembly(Assembly& assembly, Place place, Layout layout) {
  assembly.part = WriteComponents(assembly.folder, 1);
  assembly.settings = assembly.library / "search.ini";
  std::ofstream(assembly.settings) << "[FILE CONF]\nNB=1\nDIRECTORY NAME=\"" << assembly.library.path().string()
                                   << "\"\n";
  for (int i = 0; i < std::max(layout.outer, 1); ++i) {
    const fs::path outer = assembly.folder / std::to_string(i);
    fs::create_directory(outer);
    for (int j = 0; j < layout.inner; ++j) fs::create_directory(outer / std::to_string(j));
  }
  fs::rename(assembly.folder / "box.prt",
             (place == InSearchFolder ? assembly.library.path() : assembly.folder / "0") / "box.prt");
}

// False when the component's edges are missing, that is when its file was not found.
bool TimeConversion(benchmark::State& state) {
  Assembly assembly;
  WriteAssembly(assembly, static_cast<Place>(state.range(0)),
                {static_cast<int>(state.range(1)), static_cast<int>(state.range(2))});
  const fs::path output = assembly.folder / "drawing.dxf";
  return ConvertInEachIteration(state, assembly.part, output, assembly.settings.string()) &&
         CountDrawnEntities(output) >= kEdgesOfBox;
}

// Each run is set beside the first one of its place, that with one folder.
class TimesAloneReporter : public BestRunReporter {
 public:
  TimesAloneReporter() : BestRunReporter(&Run::GetAdjustedRealTime) {}

 protected:
  void Compare(Run& best, double time) override {
    const std::string place = best.run_name.args.substr(0, best.run_name.args.find('/'));
    if (const auto [alone, first] = alone_.try_emplace(place, time); !first) {
      best.counters["times_alone"] = time / alone->second;
    }
  }

 private:
  std::map<std::string, double> alone_;
};

bool RunConversions() {
  bool all_whole = true;
  const auto run = [&all_whole](benchmark::State& state) {
    if (TimeConversion(state)) return;
    state.SkipWithError("the component was not found");
    all_whole = false;
  };
  benchmark::internal::Benchmark* benchmark = benchmark::RegisterBenchmark("AssemblyAboveFolders", run);
  for (const Place place : {InSearchFolder, BelowAssembly}) {
    for (const Layout layout : {kAlone, kSideBySide, kNested}) benchmark->Args({place, layout.outer, layout.inner});
  }
  benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
  TimesAloneReporter reporter;
  return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 && all_whole;
}

}  // namespace
}  // namespace ostrel::test

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  return ostrel::test::RunConversions() ? 0 : 1;
}
