// The configuration data of a SolidWorks document: serialised objects, which are scanned for class names and texts
// rather than parsed. What lies between the values that we read is not known.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/byte_view.h"
#include "util/zel_string.h"

namespace ostrel {

enum class SwReadingCode : int {
  Done = 0,
  NoDocumentName = -1,
  NoUsableConfiguration = -3,
  NoReferences = -4,
  NoComponents = -6,
  BadRotation = -7,
  BadTranslation = -8,
  BadScale = -9,
  NotFound = -11,  // No version storage, configuration stream or class of file definitions.
};

// The release whose record layouts a document has. A sub-code names a release between or after these.
struct SwRelease {
  int code = 0;      // 1997, 2001, 2003, 2004 or 2005.
  int sub_code = 0;  // 0, 2004 or 2007.
  int version = 0;   // The number of the version storage.
};

// A file that the document refers to.
struct SwReference {
  Zel_String name;
  Zel_String path;
  Zel_String alias;  // The name before the path was resolved.
  bool is_assembly = false;
};

inline constexpr int kEveryConfiguration = -1;

// Stands in front of the count of a text of 16-bit characters.
inline constexpr std::string_view kSwUnicodeMark = "\xFF\xFE\xFF";

struct SwObjectReader {
  // A step beyond either end of the data stops there.
  void Skip(std::int64_t count);
  bool HasAt(std::int64_t ahead, std::string_view mark) const { return ByteView(data).HasAt(position + ahead, mark); }
  std::uint8_t Byte(std::int64_t ahead = 0) const { return ByteView(data)[position + ahead]; }
  std::int64_t remaining() const { return ByteView(data).size() - position; }

  // Moves behind the mark if it stands at the position.
  bool Take(std::string_view mark);
  // Moves behind the next mark; to the end when there is none.
  bool FindAndPass(std::string_view mark);

  std::wstring ReadCountedText();
  double ReadDouble();

  Bytes data;
  std::int64_t position = 0;
  SwRelease release;
  bool is_unicode = true;
  // Components follow the order of the references and carry their own names, instead of being matched by name.
  bool is_numbered = false;
  std::vector<SwReference> references;
};

// The release for the name of a version storage and the document's version number.
SwRelease SwReleaseOf(std::string_view version_storage, int version);

// Sets the release and the data: that of the given configuration, or of the first one that has references.
SwReadingCode LoadSolidWorksObjectData(SwObjectReader& reader, const std::filesystem::path& path, int configuration);

SwReadingCode ReadSolidWorksReferences(SwObjectReader& reader);

}  // namespace ostrel
