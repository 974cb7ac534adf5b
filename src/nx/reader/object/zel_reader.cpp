// What all readers share: their set-up, their clock and their last words in the read report.
#include "nx/reader/object/zel_reader.h"

#include <algorithm>

#include "nx/reader/library_session.h"
#include "parasolid/model_units.h"
#include "runtime/config.h"
#include "runtime/reports.h"
#include "runtime/session_context.h"
#include "runtime/value_format.h"
#include "util/type_code.h"

namespace ostrel {
namespace {

ReadMoment Now() {
  ReadMoment now{.time = std::time(nullptr)};
  if (const std::tm* local = std::localtime(&now.time)) {
    now.clock = FormatValueBySpec2("%02d:%02d:%02d", local->tm_hour, local->tm_min, local->tm_sec);
  }
  return now;
}

void ClearSessionPaths() {
  GetCurrentInputFileName().clear();
  GetOutputFileName().clear();
}

}  // namespace

Zel_Reader::Zel_Reader() { StartLibrarySession(); }

Zel_Reader::~Zel_Reader() {
  WriteReadReport();
  for (const Zel_String& file : body_.temporaryFiles) file.RemoveFile();
  if (GetCurrentModelHeader() == &body_.model) SetCurrentModelHeader(nullptr);
  if (GetCurrentConfig() == body_.config) ClearCurrentConfig();
  if (body_.callbackData != nullptr) SetProgressTarget(nullptr);
  CloseProgressDialog();
  ClearSessionPaths();
  StopLibrarySession();
}

Zel_String Zel_Reader::GetNameForId(std::int32_t id) const {
  const auto found = std::ranges::find_if(body_.names, [id](const auto& named) { return named.first == id; });
  return found != body_.names.end() ? found->second : Zel_String();
}

void Zel_Reader::StartReadTimer() { body_.start = Now(); }

void Zel_Reader::StopReadTimer() { body_.end = Now(); }

void Zel_Reader::PrepareReaderSession() {
  if (body_.progressCallback != nullptr) SetProgressCallback(body_.progressCallback);
  if (body_.pollCallback != nullptr) SetPollCallback(body_.pollCallback);
  if (body_.callbackData != nullptr) SetProgressTarget(body_.callbackData);
  if (body_.config) SetCurrentConfig(body_.config);
  body_.model = {};
  FillStepHeader(body_.model);
  SetCurrentModelHeader(&body_.model);
}

void Zel_Reader::WriteReadReport() const {
  if (std::ranges::all_of(body_.statistics, [](std::int32_t count) { return count == 0; })) return;
  WriteReadReportLine("Entities read :");
  for (std::size_t code = 0; code < body_.statistics.size(); ++code) {
    if (body_.statistics[code] == 0) continue;
    WriteReadReportLine(std::string(TypeCodeName(static_cast<int>(code))) + " : " +
                        std::to_string(body_.statistics[code]));
  }
}

}  // namespace ostrel
