// The banner that opens the read report and the summary that closes the write report.
#pragma once

#include <ctime>
#include <filesystem>

namespace ostrel {

// A file of the run, with its name as the caller gave it.
struct NamedFile {
  std::filesystem::path given;
  std::filesystem::path resolved;
};

void WriteReportBanner(const NamedFile& input);

// Lists the entities that were read and written, then the times and the sizes of the input and the first output.
void WriteReportSummary(const NamedFile& input, const NamedFile& output, std::time_t start);

}  // namespace ostrel
