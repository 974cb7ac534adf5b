// The module that holds this code, in which its resources are looked up.
#pragma once

#include <windows.h>

namespace ostrel::platform {

inline HMODULE ThisModule() {
  static constexpr wchar_t kInThisModule = 0;
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     &kInThisModule, &module);
  return module;
}

}  // namespace ostrel::platform
