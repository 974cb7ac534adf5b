// The exports through which a host asks about an NX part without converting it.
#include <optional>
#include <string_view>

#include "converter/exports/arguments.h"
#include "converter/exports/handed_out.h"
#include "nx/partfile/part_context.h"
#include "nx/partfile/part_file.h"
#include "nx/reader/assembly/component_list.h"
#include "ostrel/ostrel.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

// Answers a host's questions about a part: whether it is one, its version, its components and its
// previews. Exports of the same kind share a template or helper, and differ in character type and
// in the codes they return, since one family answers 1 or -1 and the other 0 or 1. Lists, pictures
// and texts are allocated here and stay with the caller until it passes them to the matching free
// export.
constexpr int kReaderInterfaceVersion = 1;
constexpr std::wstring_view kLastVersionProcessed = L"Unigraphics NX3";

// These families answer 1 or -1, and 0 or 1.
constexpr int kYes = 1, kNo = -1;
constexpr int kDone = 0, kFailed = 1, kBadPath = -1;

// Each call first clears the current configuration, whatever the path turns out to be. An
// exception counts as no part.
template <typename Char>
int IsPart(const Char* path) {
  ClearCurrentConfig();
  return Guarded(kNo, [&] { return IsUgFilePath(PathArgument(path)) ? kYes : kNo; });
}

// The release is written in every case: -1 stands for a file that is no part, a version that
// cannot be read, or an exception. The answer follows from that value alone.
template <typename Char>
int GetVersion(const Char* path, int* release) {
  *release = Guarded(-1, [&] {
    const std::filesystem::path file = PathArgument(path);
    return IsUgFilePath(file) ? ReadUgFileVersion(file).value_or(-1) : -1;
  });
  return *release == -1 ? kNo : kYes;
}

// The outputs are cleared before the path is tested, so the count is 0 even after a bad path. The
// code for a null or empty path is a parameter because the families differ: -1 for two exports, 1
// for the third.
template <typename Char>
int ListComponents(const Char* path, const ListOutputs<Char>& outputs, int bad_path) {
  outputs.Clear();
  if (!path || *path == 0) return bad_path;
  return Guarded(kFailed, [&] {
    outputs.Fill(ListUgComponents(PathArgument(path)));
    return kDone;
  });
}

int GetPreview(const wchar_t* path, UgPreviewKind kind, void** data, int* size) {
  return Guarded(kFailed, [&] {
    const UgPreview preview = ReadUgPreviewStream(PathArgument(path), kind);
    if (preview.data) HandOutPicture(*preview.data, data, size);
    // Success depends on the part and not on the picture. A part without a preview answers kDone
    // and leaves the caller's data and size untouched.
    return preview.has_part ? kDone : kFailed;
  });
}

}  // namespace
}  // namespace ostrel

using namespace ostrel;

int _IsUgFile(const char* path) { return IsPart(path); }

int _IsUgFile_U(const wchar_t* path) { return IsPart(path); }

// Gives three answers: 1 for a file that is no part, -1 for a release below kUgLevelV15, and 0 for
// the rest.
int _ugr_IsValidFile(const wchar_t* path) {
  constexpr int kTooOld = -1;
  int release = 0;
  if (IsPart(path) != kYes) return kFailed;
  GetVersion(path, &release);
  return release >= kUgLevelV15 ? kDone : kTooOld;
}

int _GetUgFileVersion(const char* path, int* release) { return GetVersion(path, release); }

int _GetUgFileVersion_U(const wchar_t* path, int* release) { return GetVersion(path, release); }

int _ugr_GetFileVersion(const wchar_t* path, int* release) {
  // Turns the 1 or -1 of the shared helper into the 0 or 1 of this family.
  return GetVersion(path, release) == kYes ? kDone : kFailed;
}

int _GetListComponentUg(int* has_geometry, const char* path, char*** paths, double*** placements, int* count) {
  return ListComponents(path, {has_geometry, paths, placements, count}, kBadPath);
}

int _GetListComponentUg_U(int* has_geometry, const wchar_t* path, wchar_t*** paths, double*** placements, int* count) {
  *paths = nullptr;
  return ListComponents(path, {has_geometry, paths, placements, count}, kBadPath);
}

int _ugr_GetListComponent(int* has_geometry, const wchar_t* path, wchar_t*** paths, double*** placements, int* count) {
  return ListComponents(path, {has_geometry, paths, placements, count}, kFailed);
}

// The count must be the one that the listing gave, for nothing else records how many blocks the
// lists hold. Below 1 nothing is freed.
int _FreeListComponentUg(char*** paths, double*** placements, int count) {
  FreeComponentList(paths, placements, count);
  return kDone;
}

// Answers 1 on success, where the narrow export answers 0.
int _FreeListComponentUg_U(wchar_t*** paths, double*** placements, int count) {
  FreeComponentList(paths, placements, count);
  return kYes;
}

int _ugr_FreeListComponent(wchar_t*** paths, double*** placements, int count) {
  FreeComponentList(paths, placements, count);
  return kDone;
}

int _ugr_GetPreview2d(const wchar_t* path, void** data, int* size) {
  return GetPreview(path, UgPreviewKind::Drawing, data, size);
}

int _ugr_GetPreview3d(const wchar_t* path, void** data, int* size) {
  return GetPreview(path, UgPreviewKind::Model, data, size);
}

// The size must still be the one handed out: with 0 the buffer is not freed. Afterwards both
// variables are reset, so a second call does nothing.
int _ugr_FreePreview(void** data, int* size) {
  FreeUgBuffer(data, size);
  return kDone;
}

// The length leaves out the closing zero: the text has 15 characters, and its block holds 16.
int _ugr_GetLastVersionProcessed(wchar_t** text, int* length) {
  return Guarded(kFailed, [&] {
    *text = CountedCopy<wchar_t>(kLastVersionProcessed).release();
    *length = static_cast<int>(kLastVersionProcessed.size());
    return kDone;
  });
}

int _ugr_FreeLastVersionProcessed(wchar_t** text, int* length) {
  FreeUgBuffer(text, length);
  return kDone;
}

int _ugr_GetZelVersion(void) { return GetUgReaderVersionNumber(); }

int _get_ugr_version(void) { return GetUgReaderVersionNumber(); }

int _get_xr_version(void) { return kReaderInterfaceVersion; }
