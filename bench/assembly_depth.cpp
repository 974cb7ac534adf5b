// Times the conversion of assemblies of many levels, and counts how often each part file is opened in one conversion: a
// chain, in which each level holds the next alone, 10 to 63 levels deep, and trees with several components on each
// level, 4 by 4 and 5 by 3. Every component is a file of its own. Each file keeps its whole subtree, as NX saves an
// assembly, and has a sheet whose view shows it. With "apart" 1, a component lies in a folder below that of the part
// that holds it, not beside it, and not where the files store it, so that the file of the part that holds it is read
// for the path that it stores, and the search below that part finds it; with 0, all lie in one folder, beside the
// parts that hold them.
//
// The column "most_opened" is how often the file opened most was opened, "opens" the opens of all files, "files" the
// number of files. A part is read once where it is converted, and once in each conversion of a part above it whose view
// shows it: two opens each time, a look at its start and its container. A sub-assembly whose components lie apart gives
// the paths that it stores from the first of these reads, and is not read again for them. The time is the clock's: on
// a busy machine, give --benchmark_repetitions=5, and the best run counts.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "benchmark_runs.h"
#include "support/assembly_builder.h"
#include "support/drawing_builder.h"
#include "support/scratch_folder.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

constexpr double kMetres = 0.001;
constexpr int kEdgesOfBox = 12;

// By path, how often a part file was opened.
std::map<std::string, long>& PartOpens() {
  static std::map<std::string, long> opens;
  return opens;
}

void CountOpen(const char* path) {
  if (path != nullptr && std::string_view(path).ends_with(".prt")) ++PartOpens()[path];
}

// Components by the index of each on its level, from the top down: {} is the top, {2, 0} the first component of the
// third.
using Place = std::vector<int>;

struct Shape {
  int width = 1;      // The components of each part but the last level's.
  int depth = 1;      // The levels below the top.
  bool apart = true;  // Whether each component lies in a folder below its holder's, or all files in one folder.
};

std::string FileName(const Place& place) {
  std::string name = "part";
  for (const int index : place) name += "_" + std::to_string(index);
  return name + ".prt";
}

fs::path PathOf(const Place& place, const Shape& shape) {
  fs::path folder;
  for (const int index : place) folder /= shape.apart ? std::to_string(index) : "";
  return folder / FileName(place);
}

// The subtree below a place, as the file of that place stores it.
void AddSubtree(AssemblyBuilder& assembly, Occurrence& parent, const Place& place, const Shape& shape) {
  if (std::ssize(place) == shape.depth) return;
  for (int index = 0; index < shape.width; ++index) {
    Place child = place;
    child.push_back(index);
    const Zel_Point3D origin(10.0 * index, 10.0 * static_cast<double>(child.size()), 0);
    AddSubtree(assembly, assembly.Add(parent, FileName(child), {.origin = origin}), child, shape);
  }
}

void WritePart(const ScratchFolder& folder, const Place& place, const Shape& shape) {
  DrawingBuilder drawing({.format_code = 47});
  drawing.AddSheet({.views = {{.x = 150, .y = 105, .x_axis = {0.8, 0.6, 0}, .y_axis = {-0.36, 0.48, 0.8}}}});
  if (std::ssize(place) == shape.depth) {
    TransmitBuilder geometry;
    drawing.AddSolid(geometry, AddBox(geometry, {}, Zel_Vector3D(3, 2, 1) * kMetres));
  } else {
    AssemblyBuilder assembly(drawing.part());
    AddSubtree(assembly, assembly.top(), place, shape);
    assembly.Finish();
  }
  folder.Write(PathOf(place, shape).string(), drawing.part().Build());

  for (int index = 0; std::ssize(place) < shape.depth && index < shape.width; ++index) {
    Place child = place;
    child.push_back(index);
    WritePart(folder, child, shape);
  }
}

int Leaves(const Shape& shape) {
  int leaves = 1;
  for (int level = 0; level < shape.depth; ++level) leaves *= shape.width;
  return leaves;
}

// False when a component is missing from the view of the top.
bool TimeConversion(benchmark::State& state) {
  const Shape shape{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0};
  const ScratchFolder folder;
  WritePart(folder, {}, shape);
  const fs::path output = folder / "drawing.dxf";
  PartOpens().clear();
  const bool converted = ConvertInEachIteration(state, folder / PathOf({}, shape), output);
  long most = 0, total = 0;
  for (const auto& [path, opens] : PartOpens()) {
    most = std::max(most, opens);
    total += opens;
  }
  const auto conversions = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["most_opened"] = static_cast<double>(most) / conversions;
  state.counters["opens"] = static_cast<double>(total) / conversions;
  state.counters["files"] = static_cast<double>(PartOpens().size());
  return converted && CountDrawnEntities(output) >= kEdgesOfBox * Leaves(shape);
}

class BestRunOfEach : public BestRunReporter {
 public:
  BestRunOfEach() : BestRunReporter(&Run::GetAdjustedRealTime) {}

 protected:
  void Compare(Run&, double) override {}
};

bool RunConversions() {
  bool all_whole = true;
  benchmark::internal::Benchmark* benchmark =
      benchmark::RegisterBenchmark("AssemblyOfLevels", [&all_whole](benchmark::State& state) {
        if (TimeConversion(state)) return;
        state.SkipWithError("a component is missing");
        all_whole = false;
      });
  for (const bool apart : {true, false}) {
    for (const Shape shape : {Shape{1, 10}, Shape{1, 20}, Shape{1, 30}, Shape{1, 63}, Shape{4, 4}, Shape{5, 3}})
      benchmark->Args({shape.width, shape.depth, apart});
  }
  benchmark->ArgNames({"width", "depth", "apart"})->UseRealTime()->Unit(benchmark::kMillisecond);
  BestRunOfEach reporter;
  return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 && all_whole;
}

}  // namespace
}  // namespace ostrel::test

// Every file that the library reads, it opens through fopen; this one counts the part files among them.
extern "C" __attribute__((visibility("default"))) std::FILE* fopen(const char* path, const char* mode) {
  using Open = std::FILE* (*)(const char*, const char*);
  static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
  ostrel::test::CountOpen(path);
  return next(path, mode);
}

extern "C" __attribute__((visibility("default"))) std::FILE* fopen64(const char* path, const char* mode) {
  using Open = std::FILE* (*)(const char*, const char*);
  static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen64"));
  ostrel::test::CountOpen(path);
  return next(path, mode);
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  return ostrel::test::RunConversions() ? 0 : 1;
}
