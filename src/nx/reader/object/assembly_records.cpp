// Gathers the tree of an assembly: at once from its root, or level by level from the files of its components.
#include "nx/reader/object/assembly_records.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "nx/reader/assembly/component_list.h"
#include "nx/reader/components/component_records.h"
#include "nx/records/assembly/component_tree.h"
#include "nx/records/assembly/file_search.h"
#include "nx/records/components/component_files.h"
#include "nx/records/tables/group_names.h"
#include "parasolid/model_units.h"
#include "runtime/config.h"
#include "runtime/file_services.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// A few files that each hold the next one twice make more occurrences than there is memory for.
constexpr int32_t kMostOccurrences = 200'000;

// With only a path to go by, the component and the instance share one name: "gear" for a file
// gear.prt.
ComponentInfoData RecordOfFile(const fs::path& file) {
  const Zel_String path(file);
  const Zel_String::PathParts parts = path.SplitPath();
  return {.fullPath = path,
          .folder = parts.drive + parts.directory,
          .extension = parts.extension,
          .componentName = parts.name,
          .instanceName = parts.name};
}

ComponentInfo& AddChild(ComponentInfo& parent, ComponentInfoData data) {
  // The children are allocated one by one, so the returned reference and the `parent` pointers
  // stay valid when more siblings are added.
  ComponentInfo& child = *parent.children.emplace_back(std::make_unique<ComponentInfo>());
  child.data = std::move(data);
  child.parent = &parent;
  return child;
}

// For a part that has no tree. Nothing is known of its layers, so all count as shown.
std::shared_ptr<ComponentInfo> TreeOfFlatList(const fs::path& part) {
  auto tree = std::make_shared<ComponentInfo>();
  // One flag more than the last layer number, so that a layer can be used as the index directly,
  // zero included.
  tree->data.layerFlags.assign(kUgLastLayer + 1, 1);
  tree->data.layerFlagsSet = true;
  for (const ListedComponent& listed : ListUgComponentsForReader(part).components) {
    const fs::path stored = listed.path.path();
    const fs::path beside = FindUgComponentFile(part, stored);
    const auto column = [&values = listed.placement](size_t first) {
      return Zel_Vector3D(values[first], values[first + 1], values[first + 2]);
    };
    // The file beside the part is taken only when the stored one is missing and the other exists.
    // If both are missing the stored path is kept, so the component still appears under its name.
    AddChild(*tree, RecordOfFile(!FileExists(stored) && FileExists(beside) ? beside : stored)).data.placement = {
        column(0), column(3), column(6), column(9) * kMillimetresPerMetre, listed.placement.back()};
  }
  return tree;
}

void HideChildrenOutsideReferenceSet(ComponentInfo& record) {
  const std::string reference_set = ReferenceSetOf(record.data).narrow();
  for (const std::unique_ptr<ComponentInfo>& child : record.children) {
    // A child is only ever hidden here, never shown again, and only direct children are judged,
    // each against the set chosen for their parent.
    std::vector<std::string> names;
    for (const Zel_String& name : child->data.referenceSets) names.push_back(name.narrow());
    if (!IsInUgReferenceSet(reference_set, names)) child->data.hidden = true;
  }
}

class LevelWalk {
 public:
  LevelWalk(fs::path root, bool inherit_hidden) : root_(std::move(root)), inherit_hidden_(inherit_hidden) {}

  UgOpenedPart ReadRoot() {
    // This is a copy, but its tree is shared with the entry in `opened_`. Giving it a new tree
    // below replaces only the copy's pointer, and ReadAssemblyLevel still finds the original to
    // walk through.
    UgOpenedPart root = Open(root_);
    const ComponentInfoData own = root.tree->data;
    root.tree = std::make_shared<ComponentInfo>();
    ComponentInfoData& data = root.tree->data = RecordOfFile(root_);
    // The root gets key 1, so its first component gets 2.
    data.key = last_key_;
    data.layerFlags = own.layerFlags;
    data.layerFlagsSet = own.layerFlagsSet;
    data.attributes = own.attributes;
    data.referenceSets = own.referenceSets;
    ReadAssemblyLevel(root_, *root.tree);
    return root;
  }

 private:
  const UgOpenedPart& Open(const fs::path& file) {
    // A file is read once, however often it occurs. Map entries keep their address, so the
    // reference that ReadAssemblyLevel holds survives the files opened further down.
    const auto [known, is_new] = opened_.try_emplace(file);
    UgOpenedPart& part = known->second;
    if (is_new) part = ReadUgComponentTree(file, UgTreeDepth::FirstLevel);
    if (!part.tree) {
      // The list is stored in the entry, so it too is built only once for a file.
      part.tree = TreeOfFlatList(file);
      part.units = UgUnits::NotSet;
    }
    return part;
  }

  void Inherit(const ComponentInfoData& parent, ComponentInfoData& child) const {
    // The parent's state is copied both ways: under a shown parent a hidden component becomes
    // shown.
    if (inherit_hidden_) child.hidden = parent.hidden;
    // Colour and layer pass down only where the parent has them set, and then win over the
    // component's own: a parent with colour 12 turns a child with colour 5 to 12.
    if (parent.colourSet) std::tie(child.colourSet, child.colour) = std::tie(parent.colourSet, parent.colour);
    if (parent.layerSet) std::tie(child.layerSet, child.layer) = std::tie(parent.layerSet, parent.layer);
  }

  void ReadAssemblyLevel(const fs::path& file, ComponentInfo& record) {
    const ComponentInfo& tree = *Open(file).tree;
    if (tree.data.attachment.Length() > 0) record.data.attachment = tree.data.attachment;
    // `way_down_` holds the files between the root and this level. It must be popped after the
    // loop, also when the limit ends it early, or a sibling with the same file would pass for a
    // cycle.
    way_down_.push_back(IdentityOfFile(file));
    for (const std::unique_ptr<ComponentInfo>& component : tree.children) {
      // The last key given out serves as the count of occurrences. Once the limit is reached, the
      // levels above stop at their next component as well.
      if (last_key_ >= kMostOccurrences) {
        WriteReadReportWarning("The assembly has too many components; the last of them are left out.");
        break;
      }
      AddComponent(file, component->data, record);
    }
    way_down_.pop_back();
  }

  // The file of a component is looked for from that of the part that holds it, as in a conversion.
  void AddComponent(const fs::path& holder, const ComponentInfoData& component, ComponentInfo& record) {
    const fs::path file = LocateUgComponentFile(holder, component.fullPath.path());
    // Only files on the way down count as a cycle: A may hold B twice, but A within B within A is
    // reported. The test comes before the child is added, so a rejected component leaves no record
    // and uses no key.
    if (way_down_.size() >= kDeepestUgAssembly || std::ranges::count(way_down_, IdentityOfFile(file)) > 0) {
      return ReportUgComponentCycle(file);
    }
    ComponentInfo& child = AddChild(record, component);
    child.data.fullPath = Zel_String(file);
    // The key from the component's own file is unique only there, so it moves to `mergedKey` and a
    // running number takes its place. The root's first component with key 3 ends with `mergedKey`
    // 3 and `key` 2.
    child.data.mergedKey = std::exchange(child.data.key, ++last_key_);
    // The direct children of the root inherit nothing from it.
    if (record.parent != nullptr) Inherit(record.data, child.data);
    ReadAssemblyLevel(file, child);
    // The children have to be in place first, so this follows the reading of the level below.
    HideChildrenOutsideReferenceSet(child);
  }

  fs::path root_;
  bool inherit_hidden_;
  std::map<fs::path, UgOpenedPart> opened_;
  std::vector<UgFileIdentity> way_down_;
  int32_t last_key_ = 1;
};

}  // namespace

UgOpenedPart ReadUgAssemblyRecords(const fs::path& path) {
  const KeptUgComponentFiles kept;
  const bool from_root = GetCurrentConfig() && CurrentOptions().ug.read_intern_assembly == 1;
  UgOpenedPart root = from_root ? ReadUgComponentTree(path, UgTreeDepth::AllLevels) : UgOpenedPart();
  // The walk is also the way out when the whole tree was asked for but the file holds none;
  // `from_root` then still decides whether hidden states are inherited.
  if (root.tree) {
    // Only the tree that was read at once needs its files located here. LevelWalk has done that
    // for each component, as it must open them to go on.
    LocateUgComponentFiles(path, *root.tree, root.shadow_parts, ListUgStoredComponentPaths);
  } else {
    root = LevelWalk(path, from_root).ReadRoot();
  }
  // Without a configuration the tree is returned as gathered, with internal assemblies not
  // expanded.
  if (!GetCurrentConfig()) return root;

  ExpandInternalAssemblies(*root.tree);
  for (const NamedFlagsRecord& shadow : root.shadow_parts) {
    // A shadow part need not have a subtree.
    if (shadow.subtree) ExpandInternalAssemblies(*shadow.subtree);
  }
  return root;
}

}  // namespace ostrel
