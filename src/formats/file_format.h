// Which CAD format a file holds, told from its extension and, for some, from its first bytes.
#pragma once

#include <cstdint>

#include "util/zel_string.h"

namespace ostrel {

enum class FileFormat : std::int32_t {
  Parasolid = 0,
  UgPart = 1,
  SolidWorks = 2,
  SolidEdge = 5,
  CatiaV5 = 8,
  CatiaV5Drawing = 13,
  Cgr = 18,
  ProE = 19,
  Jt = 22,
  CatiaV4 = 23,
  Inventor = 25,
  Acis = 28,
  Step = 29,
  Vda = 30,
  Iges = 31,
  Cadds = 32,
  Unknown = 33,
};

// One version suffix ("bracket.prt.12") is passed over. A file that cannot be read is what its extension says.
FileFormat DetectFileFormat(const Zel_String& path);

// Whether the content is that of an NX part, plain or in a compound document. The extension plays no role.
bool IsUgPartFile(const Zel_String& path);

// Whether the first line holds the marker of that system.
bool HasCatiaV5Marker(const Zel_String& path);
bool HasProEMarker(const Zel_String& path);

}  // namespace ostrel
