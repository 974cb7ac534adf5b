// The banner that opens the read report and the summary that closes the write report.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>

namespace ostrel {

// A file of the run, with its name as the caller gave it.
struct NamedFile {
  std::filesystem::path given;
  std::filesystem::path resolved;
};

void WriteReportBanner(const NamedFile& input);

// Lists the entities that were read and written, then the times, the size of the input and `output_size`: that of the
// first file that the run put in place, 0 when it put none there.
void WriteReportSummary(const NamedFile& input, const NamedFile& output, std::time_t start, std::int64_t output_size);

}  // namespace ostrel
