// What the system's loader does with a file: sections, relocations, imports, page protections and the entry point.
#include "platform/win32/memory_library.h"

#include <windows.h>

#include <cstring>

namespace ostrel::platform {
namespace {

template <typename T>
T* At(const StoredModule& module, std::uintptr_t address) {
  return reinterpret_cast<T*>(module.code_base + address);
}

IMAGE_NT_HEADERS& Headers(const StoredModule& module) {
  return *At<IMAGE_NT_HEADERS>(module, static_cast<std::uintptr_t>(At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew));
}

std::span<const IMAGE_SECTION_HEADER> Sections(const StoredModule& module) {
  return {IMAGE_FIRST_SECTION(&Headers(module)), Headers(module).FileHeader.NumberOfSections};
}

// Null for an empty directory.
template <typename T>
T* Directory(const StoredModule& module, int index) {
  const IMAGE_DATA_DIRECTORY& entry = Headers(module).OptionalHeader.DataDirectory[index];
  return entry.Size > 0 ? At<T>(module, entry.VirtualAddress) : nullptr;
}

const IMAGE_NT_HEADERS* FindHeaders(std::span<const std::uint8_t> image) {
  if (image.size() < sizeof(IMAGE_DOS_HEADER) + sizeof(IMAGE_NT_HEADERS)) return nullptr;
  const auto& start = *reinterpret_cast<const IMAGE_DOS_HEADER*>(image.data());
  const auto offset = static_cast<std::size_t>(start.e_lfanew);
  if (start.e_magic != IMAGE_DOS_SIGNATURE || offset > image.size() - sizeof(IMAGE_NT_HEADERS)) return nullptr;
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(&image[offset]);
  return headers->Signature == IMAGE_NT_SIGNATURE ? headers : nullptr;
}

// The memory is fresh, so a section without data is zeros already.
void CopySections(const StoredModule& module, std::span<const std::uint8_t> image) {
  for (const IMAGE_SECTION_HEADER& section : Sections(module)) {
    std::memcpy(At<void>(module, section.VirtualAddress), &image[section.PointerToRawData], section.SizeOfRawData);
  }
}

void Relocate(const StoredModule& module, DWORD difference) {
  auto* block = Directory<IMAGE_BASE_RELOCATION>(module, IMAGE_DIRECTORY_ENTRY_BASERELOC);
  while (block && block->VirtualAddress != 0) {
    const std::span entries(reinterpret_cast<WORD*>(block + 1), (block->SizeOfBlock - sizeof *block) / sizeof(WORD));
    for (const WORD entry : entries) {
      if (entry >> 12 == IMAGE_REL_BASED_HIGHLOW)
        *At<DWORD>(module, block->VirtualAddress + (entry & 0xFFFu)) += difference;
    }
    block = reinterpret_cast<IMAGE_BASE_RELOCATION*>(entries.data() + entries.size());
  }
}

bool BindImports(StoredModule& module) {
  const auto* import = Directory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
  for (; import && import->Name != 0; ++import) {
    const HMODULE library = LoadLibraryA(At<char>(module, import->Name));
    if (!library) return false;
    module.imported_modules.push_back(library);

    const auto* wanted =
        At<ULONG_PTR>(module, import->OriginalFirstThunk ? import->OriginalFirstThunk : import->FirstThunk);
    for (auto* bound = At<FARPROC>(module, import->FirstThunk); *wanted != 0; ++wanted, ++bound) {
      const char* name = IMAGE_SNAP_BY_ORDINAL(*wanted) ? MAKEINTRESOURCEA(IMAGE_ORDINAL(*wanted))
                                                        : At<char>(module, *wanted + sizeof(WORD));
      *bound = GetProcAddress(library, name);
      if (!*bound) return false;
    }
  }
  return true;
}

DWORD Protection(DWORD traits) {
  // By executable, readable and writable. Private memory cannot be copy-on-write, so it is simply writable.
  constexpr DWORD kProtections[2][2][2] = {
      {{PAGE_NOACCESS, PAGE_READWRITE}, {PAGE_READONLY, PAGE_READWRITE}},
      {{PAGE_EXECUTE, PAGE_EXECUTE_READWRITE}, {PAGE_EXECUTE_READ, PAGE_EXECUTE_READWRITE}}};
  const auto has = [&](DWORD trait) { return (traits & trait) != 0; };
  return kProtections[has(IMAGE_SCN_MEM_EXECUTE)][has(IMAGE_SCN_MEM_READ)][has(IMAGE_SCN_MEM_WRITE)] |
         (has(IMAGE_SCN_MEM_NOT_CACHED) ? PAGE_NOCACHE : 0);
}

void ProtectSections(const StoredModule& module) {
  for (const IMAGE_SECTION_HEADER& section : Sections(module)) {
    if (section.SizeOfRawData == 0) continue;
    void* const start = At<void>(module, section.VirtualAddress);
    DWORD before = 0;
    if (section.Characteristics & IMAGE_SCN_MEM_DISCARDABLE) {
      VirtualFree(start, section.SizeOfRawData, MEM_DECOMMIT);
    } else {
      VirtualProtect(start, section.SizeOfRawData, Protection(section.Characteristics), &before);
    }
  }
  FlushInstructionCache(GetCurrentProcess(), module.code_base, Headers(module).OptionalHeader.SizeOfImage);
}

bool CallEntryPoint(const StoredModule& module, DWORD reason) {
  using EntryPoint = BOOL WINAPI(void*, DWORD, void*);
  return At<EntryPoint>(module, Headers(module).OptionalHeader.AddressOfEntryPoint)(module.code_base, reason, nullptr);
}

}  // namespace

MappedModule LoadLibraryFromMemory(std::span<const std::uint8_t> image) {
  const IMAGE_NT_HEADERS* headers = FindHeaders(image);
  if (!headers) return nullptr;
  const IMAGE_OPTIONAL_HEADER& layout = headers->OptionalHeader;

  MappedModule module(new StoredModule);
  for (void* const place : {reinterpret_cast<void*>(layout.ImageBase), static_cast<void*>(nullptr)}) {
    module->code_base =
        static_cast<std::uint8_t*>(VirtualAlloc(place, layout.SizeOfImage, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (module->code_base) break;
  }
  if (!module->code_base) return nullptr;

  const auto base = reinterpret_cast<std::uintptr_t>(module->code_base);
  std::memcpy(module->code_base, image.data(), layout.SizeOfHeaders);
  Headers(*module).OptionalHeader.ImageBase = base;
  CopySections(*module, image);
  if (base != layout.ImageBase) Relocate(*module, static_cast<DWORD>(base - layout.ImageBase));
  if (!BindImports(*module)) return nullptr;
  ProtectSections(*module);

  if (layout.AddressOfEntryPoint == 0) return module;
  module->is_initialised = CallEntryPoint(*module, DLL_PROCESS_ATTACH);
  if (!module->is_initialised) return nullptr;
  return module;
}

ExportedFunction* GetProcAddressFromMemory(const StoredModule& module, const char* name) {
  const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
  for (DWORD i = 0; exports && i < exports->NumberOfNames; ++i) {
    if (_stricmp(name, At<char>(module, At<DWORD>(module, exports->AddressOfNames)[i])) != 0) continue;
    const WORD ordinal = At<WORD>(module, exports->AddressOfNameOrdinals)[i];
    if (ordinal >= exports->NumberOfFunctions) return nullptr;
    return At<ExportedFunction>(module, At<DWORD>(module, exports->AddressOfFunctions)[ordinal]);
  }
  return nullptr;
}

void FreeLibraryFromMemory::operator()(StoredModule* module) const {
  const std::unique_ptr<StoredModule> record(module);
  if (module->is_initialised) CallEntryPoint(*module, DLL_PROCESS_DETACH);
  for (void* const library : module->imported_modules) FreeLibrary(static_cast<HMODULE>(library));
  if (module->code_base) VirtualFree(module->code_base, 0, MEM_RELEASE);
}

}  // namespace ostrel::platform
