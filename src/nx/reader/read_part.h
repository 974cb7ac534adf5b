// The one way in which a part file becomes the current part.
#pragma once

#include <cstddef>
#include <filesystem>

#include "nx/records/components/component_parts.h"

namespace ostrel {

// Loads the file into the current part context, which must be a new one, and reads its sections, its tables and the
// curves of its edges. The object records are read later, when they are asked for.
//
// Gives the number of embedded sections that the caller may convert. That is 0 for a part without any and while the
// configuration's READ_3D is 1, but also for a part that cannot be read: then the read report says why, and the part
// has no objects. Nothing is read unless the reader session's input format is that of a part; see `IsUgFilePath`.
// With a loader, the edges of an assembly's components are brought in too.
size_t ReadUgPart(const std::filesystem::path& path, const UgComponentLoader& load_component = {});

// The same, for the assembly reader: a part that has sections leaves their number, its path and the type of its last
// section in the reader session.
size_t ReadUgPartSections(const std::filesystem::path& path);

}  // namespace ostrel
