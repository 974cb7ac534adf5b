// The components of a part file, as a flat list or as a tree, for callers outside a conversion.
#pragma once

#include <filesystem>
#include <vector>

#include "formats/component_list.h"
#include "nx/reader/assembly/part_records.h"

namespace ostrel {

// The instances of the part, with origins in metres; `has_geometry` is the number of its embedded sections or, without
// any, whether it has model objects. A file that is no part gives an empty list. It needs a reader session.
ListedComponents GetUgComponents(const std::filesystem::path& path);

// These two work in a reader session, a configuration and a model header of their own.
ListedComponents ListUgComponents(const std::filesystem::path& path);
UgOpenedPart ReadUgComponentTree(const std::filesystem::path& path, UgTreeDepth depth);
// The paths that a part stores for its instances, as the walk over the parts takes them: the `UgStoredComponentPaths`
// of the readers of a tree. While a `KeptUgStoredComponentPaths` lives, each file is read for them once.
std::vector<std::filesystem::path> ListUgStoredComponentPaths(const std::filesystem::path& path);

// Keeps, while it lives, what `ListUgStoredComponentPaths` read of each file, so that a run reads a sub-assembly for
// its paths once, however many parts that it reads show the sub-assembly in their trees. They are forgotten when the
// outermost one ends, so that a conversion starts with none.
class KeptUgStoredComponentPaths {
 public:
  KeptUgStoredComponentPaths();
  ~KeptUgStoredComponentPaths();
  KeptUgStoredComponentPaths(const KeptUgStoredComponentPaths&) = delete;
  KeptUgStoredComponentPaths& operator=(const KeptUgStoredComponentPaths&) = delete;
};

// Gives a living keeper the paths that the current part stores, once its structure has been read in full, so that a run
// that reads the part anyway, to convert it or as a component in a view, need not read it again for them.
void KeepUgStoredComponentPathsOfCurrentPart();

inline constexpr auto& ListUgComponentsForReader = ListUgComponents;

// Merges into each sub-assembly of a tree what its own file says of its children, unless READ_INTERN_ASSEMBLY is 0.
void ExpandInternalAssemblies(ComponentInfo& node);

}  // namespace ostrel
