// One conversion through the library. The library's reports have fixed names, so two runs into one folder would read
// each other's: it converts into a private folder beside the output, from which the drawings are moved into place.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "console/command_line.h"
#include "ostrel/ostrel.h"

namespace ostrel::console {

struct Outcome {
  bool cancelled = false;
  std::string failure;                       // its cause; empty when there is none
  std::vector<std::string> remarks;          // the other errors and the warnings, each with its mark
  std::vector<std::filesystem::path> files;  // those written, in the order of the sheets
};

Outcome Convert(const Request& request, OstrelProgressCallback progress, OstrelPollCallback poll);

}  // namespace ostrel::console
