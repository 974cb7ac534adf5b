// What the benchmark programs share: conversions timed in each iteration, and a report of the best run of each.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ostrel/ostrel.h"

namespace ostrel::test {

// The lines, arcs, splines, polylines and texts of a DXF file.
inline int CountDrawnEntities(const std::filesystem::path& dxf) {
  const std::set<std::string> drawn = {"LINE", "ARC", "SPLINE", "POLYLINE", "TEXT"};
  std::ifstream file(dxf);
  int count = 0;
  for (std::string code, value; std::getline(file, code) && std::getline(file, value);) {
    if (code == "  0" && drawn.contains(value)) ++count;
  }
  return count;
}

// False when any conversion failed.
inline bool ConvertInEachIteration(benchmark::State& state, const std::filesystem::path& input,
                                   const std::filesystem::path& output, const std::string& settings = "") {
  const std::string input_text = input.string(), output_text = output.string();
  bool converted = true;
  for ([[maybe_unused]] const auto iteration : state) {
    std::filesystem::remove(output);  // Replacing a file would make some file systems wait for the disk.
    converted &=
        execute_parasolidSCNoDiag(input_text.c_str(), output_text.c_str(), settings.c_str(), "") == OSTREL_DONE;
  }
  return converted;
}

// Gets all repetitions of one benchmark at once, and shows the best of them with what `Compare` adds to it.
class BestRunReporter : public benchmark::ConsoleReporter {
 public:
  using Time = double (Run::*)() const;

  explicit BestRunReporter(Time time) : ConsoleReporter(OO_None), time_(time) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    if (runs.empty() || runs.front().run_type == Run::RT_Aggregate) return;
    Run best = *std::ranges::min_element(runs, {}, time_);
    Compare(best, (best.*time_)());
    ConsoleReporter::ReportRuns({best});
  }

 protected:
  virtual void Compare(Run& best, double time) = 0;

 private:
  Time time_;
};

}  // namespace ostrel::test
