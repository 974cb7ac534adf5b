// The fixed lines of the two reports.
#include "converter/run_report.h"

#include <string>

#include "dxf/dxf_writer.h"
#include "parasolid/converted_entities.h"
#include "parasolid/ug_session.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "runtime/reports.h"
#include "runtime/value_format.h"

namespace ostrel {
namespace {

using platform::NarrowText;

// Writes the banner of the read report and the closing summary of the write report. The banner
// needs only the input's name, so it can be written before any part is read. The summary belongs
// after the output is in place, since it needs the output's size, and it takes the end time
// itself. Names are printed as the caller gave them.
constexpr const char* kLibraryVersionText = "1";
constexpr int kBridgeVersion = 4;

// The result is copied because std::localtime returns a pointer to shared storage that a later
// call may overwrite. A time it cannot convert gives null, and then a structure of zeros.
std::tm LocalTime(std::time_t time) {
  const std::tm* local = std::localtime(&time);
  return local ? *local : std::tm{};
}

std::string TimeOfDay(const std::tm& time) {
  return FormatValueBySpec2("%02d:%02d:%02d", time.tm_hour, time.tm_min, time.tm_sec);
}

template <typename... Arguments>
void WriteSummaryLine(std::string_view format, const Arguments&... arguments) {
  WriteWriteReportLine(FormatValueBySpec2(format, arguments...));
}

}  // namespace

void WriteReportBanner(const NamedFile& input) {
  const std::string rule = "\t" + std::string(69, '*');
  WriteReadReportLine(rule);
  WriteReadReportLine(FormatValueBySpec2("\t    Unigraphics to Dxf Version : %s.%d.%d.%d", kLibraryVersionText,
                                         GetUgReaderVersionNumber(), kBridgeVersion, DxfWriterVersion()));
  WriteReadReportLine("\tInput Unigraphics File : " + NarrowText(input.given) + "\n");
  WriteReadReportLine(rule + "\n");
}

void WriteReportSummary(const NamedFile& input, const NamedFile& output, std::time_t start, std::int64_t output_size) {
  WriteXmtEntityInventory();
  WriteEntityReport();

  // The end is taken after the two inventories, so the time spent on writing them counts in the
  // conversion time.
  const std::time_t end = std::time(nullptr);
  const std::tm now = LocalTime(end);
  // Months count from 0 and years from 1900, hence the added one and the remainder: a tm_year of
  // 124 prints as 24.
  const std::string date = FormatValueBySpec2("%02d/%02d/%02d", now.tm_mon + 1, now.tm_mday, now.tm_year % 100);
  const std::string rule(64, '*');
  WriteWriteReportLine("\n" + rule);
  WriteSummaryLine("* Input  file name : %s ", NarrowText(input.given));
  WriteSummaryLine("* Output file name : %s ", NarrowText(output.given));
  WriteSummaryLine("* Start reading          Time :%10s     Date : %10s ", TimeOfDay(LocalTime(start)), date);
  WriteSummaryLine("* End   reading          Time :%10s     Date : %10s ", TimeOfDay(now), date);
  WriteSummaryLine("* Time of Conversion     Time :  %2f Sec ", std::difftime(end, start));
  // The size is looked up under the resolved path, although the line above shows the given name.
  WriteSummaryLine("* Size of the input file  : %d Octets ", platform::FileSize(input.resolved));
  WriteSummaryLine("* Size of the output file : %d Octets ", output_size);
  WriteWriteReportLine(rule);
}

}  // namespace ostrel
