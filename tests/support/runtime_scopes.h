// Scopes that give a test a configuration and open reports, as a conversion has them.
#pragma once

#include <string>
#include <string_view>

#include "runtime/config.h"
#include "support/scratch_folder.h"

namespace ostrel::test {

// Makes the configuration of a conversion current, with the given file text, and starts an empty key table.
class ScopedConfig {
 public:
  explicit ScopedConfig(std::string_view file_text = {});
  ~ScopedConfig();

  ConverterConfig* operator->() const { return GetCurrentConfig().get(); }
};

class CapturedReports {
 public:
  CapturedReports();
  ~CapturedReports();

  // What has been written so far, with plain line feeds.
  std::string ReadReport() const { return Text("read"); }
  std::string WriteReport() const { return Text("write"); }

 private:
  std::string Text(const char* name) const;

  ScratchFolder folder_;
};

}  // namespace ostrel::test
