// Recognising and loading part files in their three containers.
#include "nx/partfile/part_file.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <utility>

#include "formats/compound/part_storage.h"
#include "nx/partfile/part_context.h"
#include "nx/partfile/part_header.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "runtime/reports.h"
#include "util/text.h"

namespace ostrel {
namespace {

// Recognises part files, reads their release number and loads their bytes into a part context. A
// probe of the first bytes looks for a header at offset 0 or 2560; the compound document is tried
// when there is none. Loading also asks for the part storage when the header stands at 2560, since
// both containers can look alike there. Either way `part_data` is filled before the header version
// is read. The preview functions at the end serve pictures from a file or from the current
// context.
constexpr std::int64_t kSmallestPartSize = 512;
constexpr std::int64_t kPrefixSize = 2560;
// Enough of a header for its signature, and for its format code.
constexpr std::int64_t kSignatureEnd = 6;
// The probe is 2570 bytes long, which leaves 10 bytes of header behind a prefix of 2560.
constexpr std::size_t kProbeSize = kPrefixSize + 10;

constexpr std::string_view kPreviewStreamName = "Preview";

bool HasPartExtension(const std::filesystem::path& path) { return EndsWithNoCase(platform::NarrowText(path), ".prt"); }

// The first bytes of a file; nothing when it cannot be opened.
std::optional<Bytes> ReadProbe(const std::filesystem::path& path) {
  const platform::File file = platform::OpenFile(path, "rb");
  if (!file) return std::nullopt;
  Bytes probe(kProbeSize);
  // `fread` returns the number of bytes it got, so the probe of a shorter file shrinks to its real
  // length.
  probe.resize(std::fread(probe.data(), 1, probe.size(), file.get()));
  return probe;
}

// Where the header stands in a file that is no compound document.
std::optional<std::int64_t> FindPartHeader(ByteView probe) {
  // Offset 0 is tested first and wins when both places carry a signature.
  if (HasUgSignature(probe)) return 0;
  if (HasUgSignature(probe.From(kPrefixSize))) return kPrefixSize;
  return std::nullopt;
}

// A missing stream and one that cannot be read give the same empty result.
std::optional<Bytes> ReadStream(CompoundFileState& file, std::string_view name,
                                CompoundScope scope = CompoundScope::OutsideDrawings) {
  const std::optional<std::int32_t> entry = FindCompoundEntryByPath(file, name, scope);
  return entry ? ReadCompoundStream(file, *entry) : std::nullopt;
}

void AddImages(UgPartContext& part, std::vector<CompoundPicture> pictures) {
  for (CompoundPicture& picture : pictures) {
    part.image_table.push_back({std::move(picture.name), std::move(picture.data)});
  }
}

// A file that was copied only in part still holds the start of its part, which is drawn as far as it goes.
void WarnOfCutStream(const UgPartContext& part, std::uint64_t stored_size, std::uint64_t read_size) {
  // Both sizes are unsigned, so this return also keeps the subtraction below from wrapping. With
  // 1000 bytes stored and 400 read, 600 are reported missing.
  if (read_size >= stored_size) return;
  WriteReadReportWarning("The file " + platform::NarrowText(part.part_path.filename()) + " is cut short: " +
                         std::to_string(stored_size - read_size) + " of the " + std::to_string(stored_size) +
                         " bytes of its part are missing, and its drawing may lack what they held.");
}

// The result is always false, so a caller can report and fail in one statement.
bool ReportFailure(std::string_view message, std::string_view subject) {
  WriteReadReportLine(std::string(message).append(subject));
  return false;
}

// False when the file cannot be opened.
bool LoadPartBytes(UgPartContext& part) {
  const std::optional<Bytes> probe = ReadProbe(part.part_path);
  if (!probe) return false;
  const std::optional<std::int64_t> header = FindPartHeader(*probe);

  // In a compound document the part stream often starts just where a prefixed part's header would.
  if (!header || (*header != 0 && HasUgPartStorage(part.part_path))) {
    // This branch returns true even if the part stream is not found: the storage loader then only
    // writes a warning and leaves `part_data` empty.
    part.container_kind = UgContainerKind::Compound;
    part.byte_order = ByteOrder::Little;
    LoadUgPartFromStorage(part);
    return true;
  }
  std::optional<Bytes> bytes = platform::ReadWholeFile(part.part_path);
  // The file has been read anew since the probe, so its length is checked again; the erase below
  // needs the header offset to lie within the bytes.
  if (!bytes || !ByteView(*bytes).Holds(*header, 0)) return false;
  // Dropping the prefix makes offset 0 of `part_data` the first header byte. For a header at 0
  // nothing is erased.
  bytes->erase(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(*header));
  part.container_kind = UgContainerKind::Plain;
  part.part_data = std::move(*bytes);
  return true;
}

}  // namespace

bool IsUgFilePath(const std::filesystem::path& path) {
  // The file must hold at least 2566 bytes here, more than the 512 that `ReadUgFileVersion` asks
  // for. Any release number counts, even 0, because only its presence is tested.
  const bool is_part = platform::FileSize(path) >= kPrefixSize + kSignatureEnd && ReadUgFileVersion(path);
  // The check has a side effect: with a session open, its input format is overwritten for a
  // negative answer too.
  if (UgSession* session = CurrentUgSession()) {
    session->InputFormat = is_part ? SourceFormat::UgPart : SourceFormat::Unknown;
  }
  return is_part;
}

std::optional<std::int32_t> ReadUgFileVersion(const std::filesystem::path& path) {
  if (!HasPartExtension(path) || platform::FileSize(path) < kSmallestPartSize) return std::nullopt;
  // A file that cannot be opened is treated as an empty probe.
  const Bytes bytes = ReadProbe(path).value_or(Bytes());
  const ByteView probe = bytes;
  if (const std::optional<std::int64_t> header = FindPartHeader(probe)) return GetUgReleaseNumber(probe.From(*header));
  // The compound document is opened only when the probe reaches 2566 bytes; a shorter file has no
  // version.
  return probe.Holds(kPrefixSize, kSignatureEnd) ? ReadUgStorageVersion(path) : std::nullopt;
}

std::optional<std::int32_t> ReadUgStorageVersion(const std::filesystem::path& path) {
  std::optional<CompoundFileState> file = OpenCompoundFile(path);
  // An entry exists only if the file was opened, so the test of `entry` also covers the use of
  // `*file` below.
  const std::optional<std::int32_t> entry = file ? FindCompoundEntryByPath(*file, kUgPartStreamName) : std::nullopt;
  if (!entry) return std::nullopt;
  // Only the start of the stream, up to 512 bytes, is requested, so the whole part need not be
  // read for its version.
  return GetUgReleaseNumber(ReadCompoundStreamStart(*file, *entry, kSmallestPartSize).value_or(Bytes()));
}

bool LoadUgPart(UgPartContext& part, const std::filesystem::path& path) {
  // The path is set before anything else because the loaders take it from the context and not as
  // an argument.
  part.part_path = path;
  const std::int64_t size = platform::FileSize(path);
  if (size < kSmallestPartSize) return ReportFailure("ERROR : bad file size ", platform::NarrowText(path));
  // Only a failed allocation is turned into a report; other exceptions pass to the caller. The
  // size reported is that of the file.
  try {
    if (!LoadPartBytes(part)) return ReportFailure("ERROR : can't open file ", platform::NarrowText(path));
  } catch (const std::bad_alloc&) {
    return ReportFailure("ERROR : can't allocate memory size : ", std::to_string(size));
  }
  ReadUgHeaderVersion(part);
  return true;
}

// The old bytes and pictures are cleared first, so an early return leaves none from a previous
// load.
void LoadUgPartFromStorage(UgPartContext& part) {
  part.part_data.clear();
  part.preview_data.clear();
  part.image_table.clear();

  std::optional<CompoundFileState> file = OpenCompoundFile(part.part_path);
  const std::optional<std::int32_t> entry =
      file ? FindCompoundEntryByPath(*file, kUgPartStreamName, CompoundScope::OutsideDrawings) : std::nullopt;
  std::optional<Bytes> data = entry ? ReadCompoundStream(*file, *entry) : std::nullopt;
  if (!data) {
    WriteReadReportLine("WARNING : can't find OLE file");
    return;
  }
  // The length must be compared before the next line moves the data away.
  WarnOfCutStream(part, file->entries[static_cast<std::size_t>(*entry)].size, data->size());
  part.part_data = std::move(*data);
  part.preview_data = ReadStream(*file, kPreviewStreamName).value_or(Bytes());
  // Drawing previews go in before the other images, so on equal names `GetUgPreviewImage` finds
  // the preview.
  AddImages(part, ListDrawingPreviewStreams(*file));
  AddImages(part, ListImageStreams(*file, "\\Root Entry\\drafting\\images"));
}

UgPreview ReadUgPreviewStream(const std::filesystem::path& path, UgPreviewKind kind) {
  std::optional<CompoundFileState> file = OpenCompoundFile(path);
  if (!file || !FindCompoundEntryByPath(*file, kUgPartStreamName)) return {};
  const CompoundScope scope =
      kind == UgPreviewKind::Drawing ? CompoundScope::InsideDrawings : CompoundScope::OutsideDrawings;
  // `has_part` is set even when the preview is missing, which separates a part without a preview
  // from a file without a part stream.
  return {.has_part = true, .data = ReadStream(*file, kPreviewStreamName, scope)};
}

UgPreview ReadUgPreview2d(const std::filesystem::path& path) {
  return ReadUgPreviewStream(path, UgPreviewKind::Drawing);
}

UgPreview ReadUgPreview3d(const std::filesystem::path& path) { return ReadUgPreviewStream(path, UgPreviewKind::Model); }

// The view refers to bytes owned by the current context, so it must not outlive that context or a
// change of its image table. Without a context the result is empty, where `CurrentPart()` would
// throw.
std::optional<ByteView> GetUgPreviewImage(std::string_view name) {
  const UgPartContext* part = CurrentUgPartContext();
  if (!part) return std::nullopt;
  const auto found = std::ranges::find(part->image_table, name, &UgImageEntry::name);
  return found == part->image_table.end() ? std::nullopt : std::optional<ByteView>(found->data);
}

void WriteUgThumbnail(ByteView picture, std::int32_t width, std::int32_t height) {
  const std::optional<platform::PrivateFolder> folder = platform::PrivateFolder::Make(platform::TempFolder(), "ostrel");
  if (!folder) return;
  const std::filesystem::path path = folder->path() / "thumb.tmp";
  // The bitmap loader takes a path, so the picture goes through a temporary file. If the folder or
  // the write fails, nothing is loaded and nothing is reported.
  if (platform::WriteWholeFile(path, picture.span())) platform::LoadPreviewBitmap(path, width, height);
}

}  // namespace ostrel
