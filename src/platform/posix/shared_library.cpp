// Shared libraries through the POSIX loader.
#include "platform/shared_library.h"

#include <dlfcn.h>

#include <string>

namespace ostrel::platform {

// Wraps the loader's handle in an object that closes it, so a function found in a library must not
// be called once its SharedLibrary is gone.
std::filesystem::path LibraryFileName(std::string_view name) { return std::string("lib").append(name).append(".so"); }

std::optional<SharedLibrary> SharedLibrary::Load(const std::filesystem::path& path) {
  // RTLD_LOCAL keeps the symbols of this library from serving others loaded later.
  void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!module) return std::nullopt;
  return SharedLibrary(module);
}

void SharedLibrary::Unloader::operator()(void* module) const { dlclose(module); }

SharedLibrary::AnyFunction* SharedLibrary::FindFunction(const char* name) const {
  return reinterpret_cast<AnyFunction*>(dlsym(module_.get(), name));
}

}  // namespace ostrel::platform
