// The driver: one conversion from its paths to its result.
#pragma once

#include <filesystem>

#include "ostrel/ostrel.h"
#include "runtime/progress.h"

namespace ostrel {

struct ConversionRequest {
  std::filesystem::path input;
  std::filesystem::path output;
  std::filesystem::path configuration;  // empty keeps the defaults
  std::filesystem::path schema_folder;  // empty means "schema"

  platform::WindowHandle parent_window = 0;
  ProgressTextWindows text_windows{};
  int* cancel_flag = nullptr;
  bool built_in_dialog = false;  // its Abort button serves in place of the cancel flag

  bool write_reports = true;
  std::filesystem::path list_file;  // when given, it gets a copy of both reports

  // Null keeps the callback that is installed.
  ProgressCallback progress = nullptr;
  PollCallback poll = nullptr;
};

// Whatever happens, the run is closed down once and nothing is thrown. The current directory is not touched.
OstrelResult RunConversion(const ConversionRequest& request) noexcept;

}  // namespace ostrel
