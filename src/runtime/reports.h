// The read report, the write report and the trace: text files that any floor adds lines to.
// A line for a stream that is not open is dropped without an error.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace ostrel {

// What the user must hear of begins with one of these in the read report. The console program passes such lines on.
inline constexpr std::string_view kReportErrorMark = "ERROR: ";
inline constexpr std::string_view kReportWarningMark = "WARNING: ";

// Creates the two reports. One that cannot be created stays closed.
void OpenReports(const std::filesystem::path& read_report, const std::filesystem::path& write_report);
void FlushReports();
void CloseReports();
bool IsReadReportOpen();

void WriteReadReportLine(std::string_view text);
void WriteWriteReportLine(std::string_view text);

// One marked line in the read report: why something could not be read, or what the drawing may lack. The text is a
// plain sentence for the user. Control characters in it, which come with names from files, become blanks. A warning
// is written once, however often it is given.
void WriteReadReportError(std::string_view text);
void WriteReadReportWarning(std::string_view text);

// The trace is for developers; no conversion opens it. An empty path closes it.
void OpenTrace(const std::filesystem::path& path);

// Gives the number of lines in the trace, 0 when it is closed.
int WriteTraceLine(std::string_view text);

// Copies what is left of two streams to a third. Null streams are passed over.
void AppendStreams(std::FILE* destination, std::FILE* first, std::FILE* second);

}  // namespace ostrel
