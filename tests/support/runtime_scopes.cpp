/*
 * Gives a test the shared state that conversion code reads, a current configuration, a key table
 * and open reports, and takes it away when the scope ends.
 */
#include "support/runtime_scopes.h"

#include "runtime/config_file.h"
#include "runtime/reports.h"
#include "util/keys.h"

namespace ostrel::test {

ScopedConfig::ScopedConfig(std::string_view file_text) {
  SetCurrentConfig(NewConverterConfig());
  // The temporary folder lasts until the end of this statement, so the file exists only while it
  // is loaded.
  LoadConfigurationFile(file_text.empty() ? "" : ScratchFolder().Write("test.ini", file_text));
  ResetKeyTable();
}

ScopedConfig::~ScopedConfig() {
  FreeKeyTable();
  FreeCurrentConfig();
}

CapturedReports::CapturedReports() { OpenReports(folder_ / "read", folder_ / "write"); }

CapturedReports::~CapturedReports() { CloseReports(); }

std::string CapturedReports::Text(const char* name) const {
  // The reports are still open here, so text may be waiting in buffers.
  FlushReports();
  std::string text = FileText(folder_ / name);
  std::erase(text, '\r');
  return text;
}

}  // namespace ostrel::test
