// Shared libraries through the Windows loader.
#include "platform/shared_library.h"

#include <windows.h>

#include "platform/encoding.h"

namespace ostrel::platform {

std::filesystem::path LibraryFileName(std::string_view name) { return Widen(name) + L".dll"; }

std::optional<SharedLibrary> SharedLibrary::Load(const std::filesystem::path& path) {
  // A file that is no library must not bring up a message box.
  const UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS);
  const HMODULE module =
      LoadLibraryExW(std::filesystem::path(path).make_preferred().c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  SetErrorMode(mode);
  if (!module) return std::nullopt;
  return SharedLibrary(module);
}

void SharedLibrary::Unloader::operator()(void* module) const { FreeLibrary(static_cast<HMODULE>(module)); }

SharedLibrary::AnyFunction* SharedLibrary::FindFunction(const char* name) const {
  return reinterpret_cast<AnyFunction*>(GetProcAddress(static_cast<HMODULE>(module_.get()), name));
}

}  // namespace ostrel::platform
