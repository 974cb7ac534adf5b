// Structured storage, as far as SolidWorks documents need it, over our reader of compound files.
#include "formats/solidworks/document.h"

#include <system_error>

#include "util/number_text.h"
#include "util/text.h"

namespace ostrel {
namespace {

// Gives access by name to the storages and streams of a SolidWorks document, and derives its
// version, data format and preview picture from them. OpenSolidWorksStorage yields the
// SolidWorksStorage that the other functions work on, reading from a scratch copy when the
// original cannot be opened. Names are resolved one level deep: first a storage in the root, then
// a stream in it, with an empty storage name standing for the root itself.
constexpr std::int32_t kRoot = 0;

std::optional<std::int32_t> FindChild(const CompoundFileState& file, std::int32_t storage, std::string_view name,
                                      CompoundEntryType type) {
  for (const std::int32_t child : ListCompoundChildren(file, storage)) {
    const CompoundDirEntry& entry = file.entries[static_cast<std::size_t>(child)];
    // Type and name must both match, so a stream does not hide a storage of the same name. Case is
    // ignored.
    if (entry.type == type && EqualNoCase(NarrowCompoundName(entry), name)) return child;
  }
  return std::nullopt;
}

std::optional<std::int32_t> FindStorage(const CompoundFileState& file, std::string_view name) {
  return name.empty() ? kRoot : FindChild(file, kRoot, name, CompoundEntryType::Storage);
}

}  // namespace

std::filesystem::path MakeUniqueFileName(const std::filesystem::path& path) {
  std::filesystem::path name = path;
  // A name counts as free when no file opens under it. None is created here, so the name is found
  // but not reserved.
  while (platform::OpenFile(name, "rb")) {
    name = path.parent_path() / (platform::UnforeseeableName() + "_");
    // Keeps the folder and extension: a taken "_datatmp.tmp" becomes an unforeseeable name with
    // "_.tmp" behind it.
    name += path.extension();
  }
  return name;
}

std::optional<SolidWorksScratchFile> SolidWorksScratchFile::Make(std::string_view name) {
  std::optional<platform::PrivateFolder> folder = platform::PrivateFolder::Make(platform::TempFolder(), "ostrel");
  if (!folder) return std::nullopt;
  // Must be built before the folder is moved into the result on the next line. The folder travels
  // with the path, so that both live equally long.
  std::filesystem::path path = MakeUniqueFileName(folder->path() / name);
  return SolidWorksScratchFile{std::move(*folder), std::move(path)};
}

std::optional<SolidWorksStorage> OpenSolidWorksStorage(const std::filesystem::path& path) {
  std::optional<SolidWorksScratchFile> copy;
  // A file that exists but will not open is copied, and the copy is read instead. A path that does
  // not exist skips this and fails below.
  if (platform::PathExists(path) && !platform::OpenFile(path, "rb")) {
    copy = SolidWorksScratchFile::Make("morvane.zel");
    std::error_code error;
    if (!copy || !std::filesystem::copy_file(path, copy->path, error)) return std::nullopt;
  }
  std::optional<CompoundFileState> file = OpenCompoundFile(copy ? copy->path : path);
  if (!file) return std::nullopt;
  // The copy is handed over with the open file, so that it lasts as long as the storage that reads
  // from it.
  return SolidWorksStorage{std::move(copy), std::move(*file)};
}

std::vector<std::string> ListSolidWorksEntries(const SolidWorksStorage& document, std::string_view storage,
                                               std::string_view text) {
  std::vector<std::string> names;
  const std::optional<std::int32_t> parent = FindStorage(document.file, storage);
  if (!parent) return names;
  // The root is asked for its storages and a storage for its streams; entries of the other type
  // are left out.
  const CompoundEntryType wanted = storage.empty() ? CompoundEntryType::Storage : CompoundEntryType::Stream;
  for (const std::int32_t child : ListCompoundChildren(document.file, *parent)) {
    const CompoundDirEntry& entry = document.file.entries[static_cast<std::size_t>(child)];
    std::string name = NarrowCompoundName(entry);
    // The text may stand anywhere in the name and, unlike in FindChild, case matters.
    if (entry.type != wanted || name.find(text) == std::string::npos) continue;
    names.push_back(std::move(name));
    if (storage.empty() && text == "_MO_VERSION") break;
  }
  return names;
}

std::optional<Bytes> ReadSolidWorksStream(SolidWorksStorage& document, std::string_view storage,
                                          std::string_view name) {
  const std::optional<std::int32_t> parent = FindStorage(document.file, storage);
  const auto stream = parent ? FindChild(document.file, *parent, name, CompoundEntryType::Stream) : std::nullopt;
  if (!stream) return std::nullopt;
  std::optional<Bytes> bytes = ReadCompoundStream(document.file, *stream);
  // Fewer bytes than the directory entry promises mean a stream that is cut off, which is reported
  // as nothing rather than as partial data.
  if (bytes && bytes->size() < document.file.entries[static_cast<std::size_t>(*stream)].size) return std::nullopt;
  return bytes;
}

int GetSolidWorksVersion(const SolidWorksStorage& document) {
  constexpr std::string_view kStart = "_MO_VERSION_";
  for (const std::string& name : ListSolidWorksEntries(document, "", kStart)) {
    // The list matches the text anywhere, so the start is tested again. From "_MO_VERSION_3100"
    // the part behind the last "_" gives 3100, and the first such name decides.
    if (name.starts_with(kStart)) return ReadLeadingInt(name.substr(name.rfind('_') + 1)).value;
  }
  return 0;
}

SolidWorksDataFormat DetectSolidWorksDataFormat(const SolidWorksStorage& document) {
  // A document can hold storages of several versions, and GetSolidWorksVersion reports the first
  // it meets. Asking for 3100 by name finds it even when an older one is listed earlier.
  const bool is_newer = FindStorage(document.file, "_MO_VERSION_3100") || GetSolidWorksVersion(document) > 3100;
  return is_newer ? SolidWorksDataFormat::ZlibChunks : SolidWorksDataFormat::Imploded;
}

// The stream is a length and a bitmap with a palette of 256 colours; it lacks only the header of a file.
std::optional<Bytes> ReadSolidWorksPreview(const std::filesystem::path& path) {
  constexpr std::int64_t kBitmapAt = 4, kImageSizeAt = 24;
  // The pixels start behind the file header of 14 bytes, the info header of 40 and the palette of
  // 256 * 4: 14 + 40 + 1024 = 1078.
  constexpr std::uint32_t kPixelOffset = 1078;
  std::optional<SolidWorksStorage> document = OpenSolidWorksStorage(path);
  const std::optional<Bytes> stream = document ? ReadSolidWorksStream(*document, "", "Preview") : std::nullopt;
  // Holding four bytes at 24 means at least 28 in all, so the copy from byte 4 below stays within
  // the stream.
  if (!stream || !ByteView(*stream).Holds(kImageSizeAt, sizeof(std::uint32_t))) return std::nullopt;

  Bytes picture = ByteView("BM").Copy();
  // The file size in the header is the image size plus what precedes the pixels: 10000 bytes of
  // pixels give 11078. The image size is at 20 in the info header, hence at 24 behind the stream's
  // leading length.
  AppendNumber<std::uint32_t>(picture, ByteView(*stream).Read<std::uint32_t>(kImageSizeAt) + kPixelOffset);
  AppendNumber<std::uint32_t>(picture, 0);
  AppendNumber<std::uint32_t>(picture, kPixelOffset);
  // The two letters and three numbers above make up the 14 bytes of the file header; the bitmap
  // follows without the stream's length.
  picture.insert(picture.end(), stream->begin() + kBitmapAt, stream->end());
  return picture;
}

}  // namespace ostrel
