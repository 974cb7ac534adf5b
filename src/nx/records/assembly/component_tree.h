// Builds the component tree of a part from its occurrence objects, and answers questions about it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "nx/records/assembly/component_info.h"
#include "nx/records/assembly/part_file_table.h"
#include "nx/records/tables/component_tables.h"

namespace ostrel {

// A body that an assembly has taken over from one of its components.
struct UgPromotionEntry {
  int32_t bodyId = 0;
  int32_t bodyIndex = 0;
  int32_t targetRef = 0;
  int32_t componentRef = 0;  // The occurrence that it comes from.
  int32_t objectId = 0;
  int32_t objectIndex = 0;
};

// A tree with an index of its nodes.
class UgComponentTree {
 public:
  UgComponentTree() = default;
  explicit UgComponentTree(std::shared_ptr<ComponentInfo> root);

  const std::shared_ptr<ComponentInfo>& root() const { return root_; }
  // The first node with that key, depth first; null when there is none.
  ComponentInfo* Find(int32_t key) const;
  // In the tree of a shadow part, the node that stands for that occurrence of the assembly.
  ComponentInfo* FindStandIn(int32_t key) const;

 private:
  std::shared_ptr<ComponentInfo> root_;
  std::unordered_map<int32_t, ComponentInfo*> nodes_;
  std::unordered_map<int32_t, ComponentInfo*> stand_ins_;
};

class UgComponentLocator;

// The part context's `assembly`.
struct UgAssemblyTables {
  UgComponentTree tree;
  std::vector<NamedFlagsRecord> shadow_parts;
  std::vector<UgComponentTree> shadow_trees;  // One for each shadow part.
  std::vector<UgPromotionEntry> promotions;
  // Where the files of the components are found, as they are asked for; none unless they are to be found.
  std::shared_ptr<UgComponentLocator> locator;
};

enum class UgTreeDepth { AllLevels, FirstLevel };

// Reads the tree, the shadow parts and the promotions of the current part, whose object lists must stand, into its
// `assembly`. A part without occurrences gets a root alone.
void LoadUgComponentTree(UgPartContext& part, UgTreeDepth depth = UgTreeDepth::AllLevels);

// The paths that the file of an assembly stores for its own components, as the walk over the parts reads them; none for
// a file that cannot be read.
using UgStoredComponentPaths = std::function<std::vector<std::filesystem::path>(const std::filesystem::path& assembly)>;

// Takes for each component of a tree whose root is the part, and of the trees of its shadow parts, the file that
// `LocateUgComponentFile` finds from the file of the part that holds it: the file of the part for its own components,
// and the file so found for a sub-assembly's. For a sub-assembly's component, that is the path which the sub-assembly's
// own file stores for it, as `stored_in` gives it, as in the walk over the parts: the part keeps what that file stored
// when the part was saved, and the sub-assembly may have been saved again since with its component elsewhere. A file of
// its name beside the sub-assembly is taken whatever the paths, and the sub-assembly's file is not read for it.
void LocateUgComponentFiles(const std::filesystem::path& part, ComponentInfo& root,
                            const std::vector<NamedFlagsRecord>& shadows, const UgStoredComponentPaths& stored_in);
// The same for the tree of the current part, each component as `FindComponentInfoByKey` is first asked for it, and
// those above it with it: a sub-assembly that is read before that, as the views of the part load it, can have given its
// paths to `stored_in` by then.
void LocateUgComponentFilesWhenAsked(const UgPartContext& part, const UgStoredComponentPaths& stored_in);
// Then the files of those that have not been asked for, so that none is looked for later than the part is read.
void LocateUgComponentFilesNotAskedFor(const UgPartContext& part);

// The tree below one occurrence object, with complete paths. Null for an index outside the occurrence block.
std::unique_ptr<ComponentInfo> BuildUgComponentTree(UgPartContext& part, int32_t occurrence,
                                                    const UgPartFileTable& files, UgTreeDepth depth);

// A root that stands for the part itself.
std::unique_ptr<ComponentInfo> NewEmptyUgComponentTree(const UgPartContext& part);

// Gives a root the names of the part's reference sets, and marks it as the top.
void MarkUgTreeTop(const UgPartContext& part, ComponentInfo& root);

// Where a node lies in the top assembly, in the unit in which the current part is drawn. The scale is 1.
st_transformation GetUgComponentPlacement(const ComponentInfo& node);

// The component behind an occurrence of the part's tree or of a shadow part. The `occurrence_id` of the latter is that
// of the occurrence which it stands for.
std::optional<UgOccurrenceComponent> FindComponentInfoByKey(const UgPartContext& part, int32_t key);

// Gives each node the edges of its component of which the assembly holds an occurrence.
void AttachUgObjectHeadersToComponents(const UgPartContext& part);

// Sets the `flag` of the shadow parts that the views of the cached layouts show.
void MarkUgNamedFlagsRecords(const UgPartContext& part);

}  // namespace ostrel
