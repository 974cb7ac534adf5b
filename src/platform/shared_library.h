// Shared libraries that are loaded while the program runs.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace ostrel::platform {

// What this system calls the file of a library: "Name.dll" or "libName.so".
std::filesystem::path LibraryFileName(std::string_view name);

// Unloaded with the object.
class SharedLibrary {
 public:
  // Loads the file at an absolute path; no folder is searched for it.
  static std::optional<SharedLibrary> Load(const std::filesystem::path& path);

  // An exported function, or null.
  template <typename Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(FindFunction(name));
  }

 private:
  using AnyFunction = void();

  struct Unloader {
    void operator()(void* module) const;
  };

  explicit SharedLibrary(void* module) : module_(module) {}
  AnyFunction* FindFunction(const char* name) const;

  std::unique_ptr<void, Unloader> module_;
};

}  // namespace ostrel::platform
