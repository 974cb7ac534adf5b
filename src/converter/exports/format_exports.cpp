// The exports that tell a file's format, and those that read SolidWorks and Solid Edge documents.
#include <optional>

#include "converter/exports/arguments.h"
#include "converter/exports/handed_out.h"
#include "formats/file_format.h"
#include "formats/solidedge/attachments.h"
#include "formats/solidworks/components.h"
#include "formats/solidworks/document.h"
#include "ostrel/ostrel.h"
#include "parasolid/ug_session.h"

namespace ostrel {
namespace {

// Tells whether a file has a given format, and lists the components or hands out the preview of
// other CAD documents. The two listing exports clear the caller's variables first and then fill
// them with blocks from the counted allocator. The caller gives these back through the matching
// free export, with the count it received. The free exports forward to those of the part reader,
// so a block is released in the same way whichever export handed it out.
constexpr int kDone = 0, kNothing = 1, kFailed = -1;

// An exception answers 0, the same as a file of another format, so 0 does not prove that the file
// could be read.
template <typename Char>
int HasFormat(const Char* path, FileFormat format) {
  return Guarded(0, [&] { return DetectFileFormat(path) == format ? 1 : 0; });
}

bool IsEmpty(const wchar_t* path) { return !path || *path == 0; }

// The caller's variables are written only for a picture that has bytes. With kNothing, kFailed or
// an empty picture, which still answers kDone, they stay as they were.
int GetSolidWorksPreview(const wchar_t* path, void** data, int* size) {
  if (IsEmpty(path)) return kNothing;
  const std::optional<Bytes> picture = ReadSolidWorksPreview(PathArgument(path));
  if (!picture) return kFailed;
  HandOutPicture(*picture, data, size);
  return kDone;
}

}  // namespace
}  // namespace ostrel

using namespace ostrel;

int _IsUnigraphicsFile(const char* path) { return HasFormat(path, FileFormat::UgPart); }

int _IsUnigraphicsFile_U(const wchar_t* path) { return HasFormat(path, FileFormat::UgPart); }

int _IsParasolidFile(const char* path) { return HasFormat(path, FileFormat::Parasolid); }

int _IsParasolidFile_U(const wchar_t* path) { return HasFormat(path, FileFormat::Parasolid); }

int _IsSolidWorksFile(const char* path) { return HasFormat(path, FileFormat::SolidWorks); }

int _IsSolidWorksFile_U(const wchar_t* path) { return HasFormat(path, FileFormat::SolidWorks); }

int _IsSolidEdgeFile(const char* path) { return HasFormat(path, FileFormat::SolidEdge); }

int _IsSolidEdgeFile_U(const wchar_t* path) { return HasFormat(path, FileFormat::SolidEdge); }

int _swr_GetListComponent(int* has_geometry, const wchar_t* path, wchar_t*** paths, double*** placements, int* count) {
  const ListOutputs<wchar_t> outputs{has_geometry, paths, placements, count};
  outputs.Clear();
  if (IsEmpty(path)) return kNothing;
  // An exception answers kNothing here, while a listing that comes back without a value answers
  // kFailed.
  return Guarded(kNothing, [&] {
    const std::optional<SwComponentList> result = ListSolidWorksComponents(path);
    if (!result) return kFailed;
    *count = static_cast<int>(result->code);
    // Fill replaces the count with the number of components, but returns early for an empty list.
    // The code stored before it then stays in the count and decides the answer below.
    outputs.Fill(result->list);
    return *count > 0 ? kDone : kNothing;
  });
}

int _ser_GetListComponent(int* has_geometry, const wchar_t* path, wchar_t*** paths, double*** placements, int* count) {
  const ListOutputs<wchar_t> outputs{has_geometry, paths, placements, count};
  outputs.Clear();
  return Guarded(kFailed, [&] {
    const std::optional<ListedComponents> list = ListSolidEdgeComponents(path);
    if (!list) return kFailed;
    // The session is optional, and is marked only once the listing has succeeded.
    if (UgSession* session = CurrentUgSession()) session->InputFormat = SourceFormat::SolidEdge;
    outputs.Fill(*list);
    return kDone;
  });
}

// The answer is that of the forwarded export, which is 1 and not kDone.
int _swr_FreeListComponent(wchar_t*** paths, double*** placements, int count) {
  return _FreeListComponentUg_U(paths, placements, count);
}

int _ser_FreeListComponent(wchar_t*** paths, double*** placements, int count) {
  return _FreeListComponentUg_U(paths, placements, count);
}

int _swr_GetPreview3d(const wchar_t* path, void** data, int* size) {
  return Guarded(kFailed, [&] { return GetSolidWorksPreview(path, data, size); });
}

int _swr_FreePreview(void** data, int* size) { return _ugr_FreePreview(data, size); }
