// Part files on disk. A part is the file itself, stands behind a prefix of 2560 bytes, or is the stream "UG_PART" of
// a compound document, which also holds previews and images.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "util/byte_view.h"

namespace ostrel {

struct UgPartContext;

// Whether the path names a part file. The answer is also left in the reader session, as its input format.
bool IsUgFilePath(const std::filesystem::path& path);

// The release that wrote a part file; nothing for any other file.
std::optional<std::int32_t> ReadUgFileVersion(const std::filesystem::path& path);

// The same for a compound document, whatever its extension.
std::optional<std::int32_t> ReadUgStorageVersion(const std::filesystem::path& path);

// Loads the part's bytes and reads its header. False, after an error line in the read report, when the file cannot
// be read. A file that holds no part gives a warning, true and an empty `part_data`.
bool LoadUgPart(UgPartContext& part, const std::filesystem::path& path);

// Loads the part, the preview and the images of the compound document at `part.part_path`.
void LoadUgPartFromStorage(UgPartContext& part);

enum class UgPreviewKind { Drawing = 2, Model = 3 };

struct UgPreview {
  bool has_part = false;      // The file is a compound document that holds a part.
  std::optional<Bytes> data;  // The picture, when it holds one of that kind too.
};

UgPreview ReadUgPreviewStream(const std::filesystem::path& path, UgPreviewKind kind);
UgPreview ReadUgPreview2d(const std::filesystem::path& path);
UgPreview ReadUgPreview3d(const std::filesystem::path& path);

// The first image of the current part with exactly that name. The bytes belong to the part.
std::optional<ByteView> GetUgPreviewImage(std::string_view name);

// Makes a picture the current preview bitmap, by way of a temporary file.
void WriteUgThumbnail(ByteView picture, std::int32_t width, std::int32_t height);

}  // namespace ostrel
