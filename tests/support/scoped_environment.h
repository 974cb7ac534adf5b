// Changes of the environment and of the current folder that last for one scope.
#pragma once

#include <filesystem>
#include <string>

#include "platform/process.h"

namespace ostrel::test {

// An empty value removes the variable.
void SetEnvironmentValue(const std::string& name, const std::wstring& value);

class ScopedVariable {
 public:
  ScopedVariable(const std::string& name, const std::wstring& value)
      : name_(name), saved_(platform::EnvironmentValue(name)) {
    SetEnvironmentValue(name, value);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ~ScopedVariable() { SetEnvironmentValue(name_, saved_); }

 private:
  std::string name_;
  std::wstring saved_;
};

class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ~ScopedCurrentFolder() { std::filesystem::current_path(saved_); }

 private:
  std::filesystem::path saved_ = std::filesystem::current_path();
};

}  // namespace ostrel::test
