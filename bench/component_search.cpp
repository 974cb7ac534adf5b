// Times the conversion of an assembly whose component is not beside it: with one folder below the assembly's folder,
// and with 20,000, side by side or 100 with 199 in each. The component lies in a search folder, or in the first folder
// below the assembly. The search for its file looks at no more than 501 folders from each start, and below the
// assembly only when the search folders do not hold it. The column "times_alone" sets each time beside that with one
// folder; the aim is 3 at most. The clock's time counts here, as a walk over folders waits on the disk more than it
// computes. On a busy machine, give --benchmark_repetitions=5: the best run counts.
//
// AssemblyAboveFolders converts in this process; ConsoleRunAboveFolders runs the console program for each conversion,
// as the plug-in does, which is the time that a user waits. Beside 20,000 folders in one, a look for a name in any case
// beside the assembly reads that folder once, and on Linux that alone takes some milliseconds, several times a
// conversion in this process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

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

// Runs the program with its output set aside; false when it does not end with status 0.
bool RunQuietly(std::vector<std::string> words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t child = 0;
  const bool started = posix_spawn(&child, pointers.front(), &actions, nullptr, pointers.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return started && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool TimeConsoleRuns(benchmark::State& state) {
  Assembly assembly;
  WriteAssembly(assembly, static_cast<Place>(state.range(0)),
                {static_cast<int>(state.range(1)), static_cast<int>(state.range(2))});
  const fs::path output = assembly.folder / "drawing.dxf";
  const std::vector<std::string> words = {OSTREL_CONSOLE_PROGRAM, "/I" + assembly.part.string(), "/O" + output.string(),
                                          "/C" + assembly.settings.string(), std::string("/D") + OSTREL_LIBRARY};
  bool converted = true;
  for ([[maybe_unused]] const auto iteration : state) {
    fs::remove(output);
    converted &= RunQuietly(words);
  }
  return converted && CountDrawnEntities(output) >= kEdgesOfBox;
}

// Each run is set beside the first one of its kind and place, that with one folder.
class TimesAloneReporter : public BestRunReporter {
 public:
  TimesAloneReporter() : BestRunReporter(&Run::GetAdjustedRealTime) {}

 protected:
  void Compare(Run& best, double time) override {
    const std::string place = best.run_name.function_name + best.run_name.args.substr(0, best.run_name.args.find('/'));
    if (const auto [alone, first] = alone_.try_emplace(place, time); !first) {
      best.counters["times_alone"] = time / alone->second;
    }
  }

 private:
  std::map<std::string, double> alone_;
};

bool RunConversions() {
  bool all_whole = true;
  const auto timed = [&all_whole](bool (*time)(benchmark::State&)) {
    return [&all_whole, time](benchmark::State& state) {
      if (time(state)) return;
      state.SkipWithError("the component was not found");
      all_whole = false;
    };
  };
  for (const auto& [name, time] :
       {std::pair{"AssemblyAboveFolders", &TimeConversion}, std::pair{"ConsoleRunAboveFolders", &TimeConsoleRuns}}) {
    benchmark::internal::Benchmark* benchmark = benchmark::RegisterBenchmark(name, timed(time));
    for (const Place place : {InSearchFolder, BelowAssembly}) {
      for (const Layout layout : {kAlone, kSideBySide, kNested}) benchmark->Args({place, layout.outer, layout.inner});
    }
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
  }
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
