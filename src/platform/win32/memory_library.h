// Maps the image of a DLL into this process without a file. The image is trusted: it must be one of our own.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace ostrel::platform {

struct StoredModule {
  std::uint8_t* code_base = nullptr;
  std::vector<void*> imported_modules;
  bool is_initialised = false;  // Its entry point has accepted the attach call.
};

// Detaches the module, releases what it imported, and unmaps it.
struct FreeLibraryFromMemory {
  void operator()(StoredModule* module) const;
};
using MappedModule = std::unique_ptr<StoredModule, FreeLibraryFromMemory>;

// Null, with nothing left mapped, for bytes that are no image, an import that is missing or a refused attach call.
MappedModule LoadLibraryFromMemory(std::span<const std::uint8_t> image);

// The export of that name in any case, or null.
using ExportedFunction = void();
ExportedFunction* GetProcAddressFromMemory(const StoredModule& module, const char* name);

}  // namespace ostrel::platform
