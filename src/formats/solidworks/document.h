// SolidWorks documents as structured storage: their version, their entries and their preview.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/compound/compound_file.h"
#include "platform/files.h"
#include "util/byte_view.h"

namespace ostrel {

// The path itself when no file is there; else a free name with its extension in its folder.
std::filesystem::path MakeUniqueFileName(const std::filesystem::path& path);

// A temporary file that no other user can reach. It is deleted with this object.
struct SolidWorksScratchFile {
  static std::optional<SolidWorksScratchFile> Make(std::string_view name);

  platform::PrivateFolder folder;
  std::filesystem::path path;
};

// An open document. Destroying it releases the document, and deletes the copy if one was needed.
struct SolidWorksStorage {
  std::optional<SolidWorksScratchFile> copy;
  CompoundFileState file;
};

// A document that another program has locked is read from a copy.
std::optional<SolidWorksStorage> OpenSolidWorksStorage(const std::filesystem::path& path);

// The names, in the order of the document, that contain `text`: of the streams in the storage of that name, or of the
// storages in the root when the name is empty.
std::vector<std::string> ListSolidWorksEntries(const SolidWorksStorage& document, std::string_view storage,
                                               std::string_view text);

// A stream of that storage, or of the root; nothing when it is missing or cut off.
std::optional<Bytes> ReadSolidWorksStream(SolidWorksStorage& document, std::string_view storage, std::string_view name);

// The number in the name of the version storage, "_MO_VERSION_2500"; 0 without one.
int GetSolidWorksVersion(const SolidWorksStorage& document);

enum class SolidWorksDataFormat { ZlibChunks = 0, Imploded = 1 };
SolidWorksDataFormat DetectSolidWorksDataFormat(const SolidWorksStorage& document);

// The preview as a BMP file.
std::optional<Bytes> ReadSolidWorksPreview(const std::filesystem::path& path);

}  // namespace ostrel
