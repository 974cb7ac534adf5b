// The report and trace streams of the process.
#include "runtime/reports.h"

#include <algorithm>
#include <set>
#include <string>

#include "ostrel/reports.h"
#include "platform/files.h"

namespace ostrel {
namespace {

// The library's callers know the marks from its public header.
static_assert(kReportErrorMark == OSTREL_REPORT_ERROR_MARK && kReportWarningMark == OSTREL_REPORT_WARNING_MARK);

struct ReportStreams {
  platform::File read;
  platform::File write;
  platform::File trace;
  int trace_lines = 0;
  std::set<std::string> warnings;  // those that the read report has
};

ReportStreams& Streams() {
  static ReportStreams streams;
  return streams;
}

void WriteLine(const platform::File& stream, std::string_view text) {
  if (!stream) return;
  platform::Write(stream.get(), text);
  platform::Write(stream.get(), "\n");
}

void WriteMarkedLine(std::string_view mark, std::string_view text) {
  std::string line = std::string(mark).append(text);
  // Line breaks are replaced too, so one message stays one line. The unsigned char matters: as a
  // negative char, a byte from 0x80 up would count as a control character.
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' '; }, ' ');
  WriteReadReportLine(line);
}

}  // namespace

void OpenReports(const std::filesystem::path& read_report, const std::filesystem::path& write_report) {
  Streams().read = platform::OpenFile(read_report, "w");
  Streams().write = platform::OpenFile(write_report, "w");
}

void FlushReports() {
  if (Streams().read) std::fflush(Streams().read.get());
  if (Streams().write) std::fflush(Streams().write.get());
}

// The warnings are forgotten with the report, so the next one gets them again. The trace stays
// open.
void CloseReports() {
  Streams().write.reset();
  Streams().read.reset();
  Streams().warnings.clear();
}

bool IsReadReportOpen() { return Streams().read != nullptr; }

void WriteReadReportLine(std::string_view text) { WriteLine(Streams().read, text); }

void WriteWriteReportLine(std::string_view text) { WriteLine(Streams().write, text); }

void WriteReadReportError(std::string_view text) { WriteMarkedLine(kReportErrorMark, text); }

void WriteReadReportWarning(std::string_view text) {
  // The open check comes first: a warning given while the report is closed is not remembered and
  // can still be written later. emplace gives false for a text already in the set.
  if (IsReadReportOpen() && Streams().warnings.emplace(text).second) WriteMarkedLine(kReportWarningMark, text);
}

void OpenTrace(const std::filesystem::path& path) {
  Streams().trace = platform::OpenFile(path, "w");
  // The count restarts with the file, even when it could not be opened.
  Streams().trace_lines = 0;
}

int WriteTraceLine(std::string_view text) {
  if (!Streams().trace) return 0;
  WriteLine(Streams().trace, text);
  return ++Streams().trace_lines;
}

void AppendStreams(std::FILE* destination, std::FILE* first, std::FILE* second) {
  if (!destination) return;
  for (std::FILE* source : {first, second}) {
    if (!source) continue;
    // A stream that was just written must be flushed before it can be read. Reading starts at its
    // current position, as nothing rewinds it.
    std::fflush(source);
    char piece[4096];
    // A count of 0, from end of file or a read error, ends the copy.
    while (const std::size_t count = std::fread(piece, 1, sizeof piece, source)) {
      platform::Write(destination, std::string_view(piece, count));
    }
  }
  std::fflush(destination);
}

}  // namespace ostrel
