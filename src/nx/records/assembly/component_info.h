// The tree of an assembly's components: one node for each occurrence of a part, at any depth.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "nx/partfile/attribute_list.h"
#include "util/zel_axis_system.h"
#include "util/zel_info.h"
#include "util/zel_string.h"

namespace ostrel {

// An edge of a component of which the assembly holds an occurrence.
struct UgComponentObject {
  int32_t colour = 0;
  int32_t id = 0;  // In the component's own file.
};

struct ComponentInfoData {
  Zel_String fullPath;
  Zel_String folder;
  Zel_String extension;
  Zel_String componentName;  // The file's name without its extension.
  Zel_String instanceName;
  Zel_String attachment;         // The keys of the promoted bodies.
  Zel_String altName;            // The reference set that the instance shows,
  Zel_String configurationName;  // and the one that the occurrence names.

  // Origins are in millimetres, whatever the units of the parts.
  Zel_AxisSystem placement;        // In the parent; for the root, as it is stored.
  Zel_AxisSystem secondPlacement;  // In the top assembly.

  int32_t key = 0;  // The index of the occurrence object.
  int32_t mergedKey = 0;
  int32_t index = 0;
  int32_t altKey = -1;  // Of a shadow occurrence: the occurrence that it stands for.
  bool hasInstanceName = false;
  bool isTop = false;
  bool active = true;

  std::vector<NamedItem> attributes;
  std::vector<NamedItem> moreAttributes;  // Those of the part reference.
  double partValue = 0.0;

  bool hidden = false;
  bool layerSet = false;  // Whether `layer` replaces the component's own layers.
  bool colourSet = false;
  int32_t layer = 0;
  int32_t colour = 0;               // A user colour number.
  std::vector<int32_t> layerFlags;  // The part's 257, where `layerFlagsSet`.
  bool layerFlagsSet = false;

  std::vector<int32_t> referenceSetIds;
  std::vector<Zel_String> referenceSets;  // Each a number, "_" and a name.
  std::vector<UgComponentObject> objectHeaders;

  // Display settings that are kept as they are read; what they mean is not known.
  int32_t displayMode = 0;
  int32_t displayStyle = 0;
  int32_t displayCode = 0;
  bool displayFlagA = false;
  bool displayFlagB = false;
  bool tailBit2 = false;
  bool tailBit3 = false;
  bool tailFlagHigh = false;
  std::array<uint16_t, 8> words{};
};

// No tree is deeper than this, so whatever walks one may recurse.
inline constexpr size_t kDeepestUgAssembly = 64;

struct ComponentInfo {
  ComponentInfoData data;
  std::vector<std::unique_ptr<ComponentInfo>> children;  // In file order.
  ComponentInfo* parent = nullptr;

  bool HasChildren() const { return !children.empty(); }
  ComponentInfo& Root() { return parent ? parent->Root() : *this; }
};

// A shadow part, such as an exploded view: the assembly's components at other places.
struct NamedFlagsRecord {
  enum class Use { None = 0, Shown = 1, ShownInEveryView = 2 };

  Zel_String name;
  std::shared_ptr<ComponentInfo> subtree;
  Use flag = Use::None;            // By the layouts that are cached.
  std::vector<int32_t> memberIds;  // The views that show it.
};

// The first node whose data the predicate accepts: the start node, then its descendants depth first.
ComponentInfo* FindComponentInfo(ComponentInfo& start, const std::function<bool(const ComponentInfoData&)>& accepts,
                                 bool from_root = false);

inline bool MatchComponentKey(const ComponentInfoData& data, int32_t key) { return data.key == key; }

// Null also for no tree.
ComponentInfo* FindComponentNode(int32_t key, ComponentInfo* root);

// Visits a node and then its descendants, depth first.
void ForEachComponentInfo(ComponentInfo& node, const std::function<void(ComponentInfo&)>& visit);

bool SamePlacement(const ComponentInfo& a, const ComponentInfo& b);
bool SameComponent(const ComponentInfo& a, const ComponentInfo& b);

// Adds to a node of an outer assembly, and to its children, what the tree of its own file knows of them.
void MergeComponentInfo(const ComponentInfo& fresh, ComponentInfo& node);

// The columns of a 3 x 4 matrix, stored row by row, are the three axes and the origin.
void SetAxisSystemFromMatrix(std::span<const double, 12> matrix, Zel_AxisSystem& placement);

// Appends an item for each attribute that has a title.
void ConvertUgPartAttributes(const UgAttributeList& attributes, std::vector<NamedItem>& items);

}  // namespace ostrel
