// An option of the current configuration that has another value for the length of a scope.
#pragma once

#include <memory>
#include <utility>

#include "runtime/config.h"

namespace ostrel {

// const ScopedOption trimmed(&ConverterConfig::xmt, &XmtOptions::trimmed_curve, 1);
// Nothing happens while no configuration is current.
class [[nodiscard]] ScopedOption {
 public:
  template <typename Section>
  ScopedOption(Section ConverterConfig::*section, int Section::*option, int value) {
    if (!config_) return;
    option_ = &((*config_).*section.*option);
    saved_ = std::exchange(*option_, value);
  }
  ~ScopedOption() {
    if (option_ != nullptr) *option_ = saved_;
  }
  ScopedOption(const ScopedOption&) = delete;
  ScopedOption& operator=(const ScopedOption&) = delete;

 private:
  std::shared_ptr<ConverterConfig> config_ = GetCurrentConfig();
  int* option_ = nullptr;
  int saved_ = 0;
};

}  // namespace ostrel
