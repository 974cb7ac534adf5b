// Grows the component tree along the child and sibling links of the occurrences.
#include "nx/records/assembly/component_tree.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "nx/partfile/part_context.h"
#include "nx/records/assembly/file_search.h"
#include "nx/records/assembly/occurrence_records.h"
#include "nx/records/assembly/promotions.h"
#include "nx/records/components/component_files.h"
#include "nx/records/record_colours.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"
#include "nx/records/tables/units.h"
#include "nx/records/views/layer_visibility.h"
#include "nx/records/views/view_tables.h"
#include "platform/encoding.h"
#include "records/transform/transform.h"
#include "runtime/file_services.h"
#include "runtime/reports.h"
#include "util/scoped.h"
#include "util/text.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<ComponentInfo> NewRoot() {
  auto root = std::make_unique<ComponentInfo>();
  const UgLayerFlags layers = MergeUgLayerTables();
  root->data.layerFlags.assign(layers.begin(), layers.end());
  root->data.layerFlagsSet = true;
  return root;
}

// A placement that cannot be inverted flattens what it places, and gives nothing to place the components below by.
bool IsInvertible(const Zel_AxisSystem& placement) {
  Zel_AxisSystem inverse = placement;
  return inverse.Invert() == Zel_ErrorStatus::kOk;
}

std::string FileNameOf(const ComponentInfoData& data) {
  return platform::Narrow((data.componentName + data.extension).wide());
}

// Whether the node stands for the part itself or for one of its own components, not for a sub-assembly's. Those are
// looked for where the sub-assembly lies (`LocateUgComponentFiles`), which is not known while the tree is built.
bool IsOfThisPart(const ComponentInfo& node) { return node.parent == nullptr || node.parent->parent == nullptr; }

void SplitUgPartExtension(ComponentInfoData& data) {
  const std::wstring_view name = data.componentName.wide();
  if (!name.ends_with(L".prt") && !name.ends_with(L".PRT")) return;
  data.componentName = data.componentName.Left(data.componentName.Length() - 4);
  data.extension = ".prt";
}

class TreeBuilder {
 public:
  TreeBuilder(UgPartContext& part, const UgPartFileTable& files) : part_(part), reader_(part, files) {}

  std::unique_ptr<ComponentInfo> Build(int32_t occurrence, size_t levels) {
    if (!reader_.Holds(occurrence)) return nullptr;
    met_.insert(occurrence);
    std::unique_ptr<ComponentInfo> root = NewRoot();
    const UgOccurrenceLinks links = Read(occurrence, *root);
    AddChildren(*root, links.first_child, levels);
    root->data.layerSet = root->data.hidden = root->data.colourSet = false;
    ForEachComponentInfo(*root, [this](ComponentInfo& node) { CompleteUgComponentPath(node); });
    return root;
  }

 private:
  UgOccurrenceLinks Read(int32_t occurrence, ComponentInfo& node) {
    ComponentInfoData& data = node.data;
    data.key = data.mergedKey = occurrence;
    const UgOccurrenceLinks links = reader_.ReadUgOccurrence(occurrence, data);
    data.secondPlacement = data.placement;
    const UgPartFileEntry file = reader_.ResolveUgOccurrencePart(links.part_reference, data);
    if (file.kind != UgPartFileEntry::kNoFile) {
      data.componentName = node.parent && IsOfThisPart(node) ? NameOfPresentFile(file) : Zel_String(file.FileName());
      data.folder = file.folder;
      SplitUgPartExtension(data);
    }
    if (links.instance != UgOccurrenceLinks::kNone) {
      reader_.ReadUgInstanceObject(links.instance, data);
      if (node.parent) reader_.ResolveUgReferenceSetNames(links.instance, data);
    }
    if (data.instanceName.Length() == 0) data.instanceName = data.componentName;
    return links;
  }

  // An occurrence is taken once, so links that run in a circle end.
  void AddChildren(ComponentInfo& parent, int32_t first, size_t levels) {
    Zel_AxisSystem into_parent = parent.data.secondPlacement;
    if (into_parent.Invert() != Zel_ErrorStatus::kOk) {
      if (levels > 0 && reader_.Holds(first)) {
        WriteReadReportWarning("The components of " + FileNameOf(parent.data) +
                               " are left out: its placement cannot be inverted.");
      }
      return;
    }
    for (int32_t occurrence = first; levels > 0 && reader_.Holds(occurrence) && met_.insert(occurrence).second;) {
      auto child = std::make_unique<ComponentInfo>();
      child->parent = &parent;
      const UgOccurrenceLinks links = Read(occurrence, *child);
      occurrence = links.next_sibling;
      if (child->data.componentName == Zel_String(part_.part_path.stem())) continue;
      if (!IsInvertible(child->data.placement)) {
        WriteReadReportWarning("The component " + FileNameOf(child->data) +
                               " is left out: its placement cannot be inverted.");
        continue;
      }
      AddChildren(*child, links.first_child, levels - 1);
      child->data.placement = into_parent * child->data.placement;
      parent.children.push_back(std::move(child));
    }
  }

  // The stored name, or that of a later revision beside this part when the file is nowhere to be found: not beside it,
  // not where it is stored, and not where the search for it looks, so that the walk over the parts takes the same file.
  Zel_String NameOfPresentFile(const UgPartFileEntry& file) {
    const Zel_String stored = file.folder + file.FileName();
    const auto [known, is_new] = present_names_.try_emplace(stored, file.FileName());
    if (is_new && !FileExists(LocateUgComponentFile(part_.part_path, stored.path()))) {
      const auto revision = FindUgPartFileRevision(part_.part_path.parent_path() / known->second.path().filename());
      if (revision && revision->stem() != part_.part_path.stem()) {
        WriteReadReportWarning("The component " + file.FileName() + " was not found; " +
                               platform::NarrowText(*revision) + " is taken for it.");
        known->second = Zel_String(*revision);
      }
    }
    return known->second;
  }

  // The stored path, or else the file beside the part; a sub-assembly's component keeps its stored path.
  void CompleteUgComponentPath(ComponentInfo& node) {
    ComponentInfoData& data = node.data;
    if (data.fullPath.Length() != 0 || data.componentName.Length() == 0) return;
    const Zel_String name = data.componentName + data.extension;
    const auto [known, is_new] = full_paths_.try_emplace(data.folder + name, data.folder + name);
    if (is_new && !FileExists(known->first.path()))
      known->second = Zel_String(part_.part_path.parent_path() / name.path());
    data.fullPath = IsOfThisPart(node) ? known->second : known->first;
  }

  UgPartContext& part_;
  UgOccurrenceReader reader_;
  std::unordered_set<int32_t> met_;
  // By stored path: the disk is asked once for each file, not for each occurrence.
  std::map<Zel_String, Zel_String> present_names_;
  std::map<Zel_String, Zel_String> full_paths_;
};

UgOccurrenceComponent Describe(const ComponentInfo& node, int32_t occurrence_id) {
  const ComponentInfoData& data = node.data;
  return {.path = data.fullPath.path(),
          .reference_set = (data.altName.Length() != 0 ? data.altName : data.configurationName).narrow(),
          .placement = GetUgComponentPlacement(node),
          .occurrence_id = occurrence_id,
          .colour = data.colourSet ? ResolveUgColourId(UgColourId(data.colour)) : -1,
          .layer = data.layerSet ? data.layer : -1};
}

// The first shadow part that the view shows and that holds the occurrence decides.
std::optional<st_transformation> FindPlacementInView(const UgAssemblyTables& assembly, int32_t view,
                                                     int32_t occurrence) {
  for (size_t i = 0; i < assembly.shadow_parts.size(); ++i) {
    if (std::ranges::count(assembly.shadow_parts[i].memberIds, view) == 0) continue;
    if (const ComponentInfo* node = assembly.shadow_trees[i].FindStandIn(occurrence))
      return GetUgComponentPlacement(*node);
  }
  return std::nullopt;
}

}  // namespace

// Finds the components of a tree from the files of the parts that hold them, as the walk over the parts does, so that
// both take one file for each. A component is found when it is first asked for, and those above it first, so that a
// sub-assembly that a run reads anyway before that, as a view loads it, need not be read for its paths.
class UgComponentLocator {
 public:
  UgComponentLocator(fs::path part, UgStoredComponentPaths stored_in)
      : part_(std::move(part)), stored_in_(std::move(stored_in)) {}

  // Finds the node's file, unless it is a root, which stands for the part itself. One that is not found is looked for
  // beside the part that holds it, and so are those below it.
  void Locate(ComponentInfo& node) { HolderBelow(node); }

 private:
  // The file from which the children of a node are found, and whether it is that of a sub-assembly.
  struct Holder {
    fs::path file;
    bool is_nested = false;
  };

  const Holder& HolderBelow(ComponentInfo& node) {
    if (const auto known = below_.find(&node); known != below_.end()) return known->second;
    Holder holder{part_, false};
    if (node.parent != nullptr) {
      holder = HolderBelow(*node.parent);
      Zel_String& path = node.data.fullPath;
      if (path.Length() != 0) {
        const auto [known, is_new] = located_.try_emplace(std::tuple(holder.file, path, holder.is_nested));
        if (is_new) known->second = Zel_String(Locate(holder.file, path.path(), holder.is_nested));
        path = known->second;
      }
      if (path.Length() != 0) holder = {path.path(), true};
    }
    return below_.emplace(&node, std::move(holder)).first->second;
  }

  fs::path Locate(const fs::path& holder, const fs::path& stored, bool holder_is_nested) {
    if (!holder_is_nested) return LocateUgComponentFile(holder, stored);
    if (std::optional<fs::path> beside = FindUgComponentFileBeside(holder, stored)) return *std::move(beside);
    return LocateUgComponentFile(holder, StoredInHolder(holder, stored));
  }

  // Of the paths that the holder's own file stores, the one of the same file name: the same path where it stores that
  // one too, else the first. The path that the tree keeps where the holder stores none of that name, or cannot be
  // read.
  fs::path StoredInHolder(const fs::path& holder, const fs::path& stored) {
    const auto [known, is_new] = stored_paths_.try_emplace(holder);
    if (is_new && FileExists(holder)) known->second = stored_in_(holder);
    const std::vector<fs::path>& paths = known->second;
    if (std::ranges::find(paths, stored) != paths.end()) return stored;
    const std::string name = platform::NarrowText(stored.filename());
    const auto same_name = std::ranges::find_if(
        paths, [&](const fs::path& path) { return EqualNoCase(platform::NarrowText(path.filename()), name); });
    return same_name != paths.end() ? *same_name : stored;
  }

  fs::path part_;
  UgStoredComponentPaths stored_in_;
  // By node, once it has been found.
  std::unordered_map<const ComponentInfo*, Holder> below_;
  // By the file of the part that holds it, its path in there, and whether that part is a sub-assembly: the disk is
  // asked once for each, not for each occurrence.
  std::map<std::tuple<fs::path, Zel_String, bool>, Zel_String> located_;
  // By the file of a sub-assembly, which is read once.
  std::map<fs::path, std::vector<fs::path>> stored_paths_;
};

namespace {

UgOccurrenceComponent Describe(UgComponentLocator* locator, ComponentInfo& node, int32_t occurrence_id) {
  if (locator != nullptr) locator->Locate(node);
  return Describe(node, occurrence_id);
}

}  // namespace

UgComponentTree::UgComponentTree(std::shared_ptr<ComponentInfo> root) : root_(std::move(root)) {
  ForEachComponentInfo(*root_, [this](ComponentInfo& node) {
    nodes_.try_emplace(node.data.key, &node);
    if (node.data.altKey > 0) stand_ins_.try_emplace(node.data.altKey, &node);
  });
}

ComponentInfo* UgComponentTree::FindStandIn(int32_t key) const {
  const auto found = stand_ins_.find(key);
  return found != stand_ins_.end() ? found->second : Find(key);
}

ComponentInfo* UgComponentTree::Find(int32_t key) const {
  const auto found = nodes_.find(key);
  return found != nodes_.end() ? found->second : nullptr;
}

void LoadUgComponentTree(UgPartContext& part, UgTreeDepth depth) {
  *part.assembly = {};
  SelectUgPartTable(part, UgClassBlock::Occurrences);
  const ScopeExit back([&] { SelectUgPartTable(part, UgClassBlock::Main); });
  const std::optional<UgPartFileTable> files = ReadUgPartFileTable(part);
  std::unique_ptr<ComponentInfo> root;
  if (files) root = BuildUgComponentTree(part, UgOccurrenceReader(part, *files).ReadRootOccurrence(), *files, depth);
  if (!root) root = NewEmptyUgComponentTree(part);
  MarkUgTreeTop(part, *root);
  part.assembly->tree = UgComponentTree(std::move(root));
  part.components->find_component = [&part](int32_t key) { return FindComponentInfoByKey(part, key); };
  part.components->find_placement_in_view = [&part](int32_t view, int32_t occurrence) {
    return FindPlacementInView(*part.assembly, view, occurrence);
  };

  const ScopedValue mode(part.sheet_mode, UgSheetMode::Promotions);
  BuildUgShadowAndPromotionTrees(part, files, depth);
}

void LocateUgComponentFilesWhenAsked(const UgPartContext& part, const UgStoredComponentPaths& stored_in) {
  part.assembly->locator = std::make_shared<UgComponentLocator>(part.part_path, stored_in);
}

namespace {

void LocateEach(UgComponentLocator& locator, ComponentInfo& root, const std::vector<NamedFlagsRecord>& shadows) {
  const auto locate = [&locator](ComponentInfo& node) { locator.Locate(node); };
  ForEachComponentInfo(root, locate);
  for (const NamedFlagsRecord& shadow : shadows) {
    if (shadow.subtree) ForEachComponentInfo(*shadow.subtree, locate);
  }
}

}  // namespace

void LocateUgComponentFiles(const fs::path& part, ComponentInfo& root, const std::vector<NamedFlagsRecord>& shadows,
                            const UgStoredComponentPaths& stored_in) {
  const KeptUgComponentFiles kept;  // In a conversion, the part walk takes the same files.
  UgComponentLocator locator(part, stored_in);
  LocateEach(locator, root, shadows);
}

void LocateUgComponentFilesNotAskedFor(const UgPartContext& part) {
  UgAssemblyTables& assembly = *part.assembly;
  if (assembly.locator && assembly.tree.root())
    LocateEach(*assembly.locator, *assembly.tree.root(), assembly.shadow_parts);
}

std::unique_ptr<ComponentInfo> BuildUgComponentTree(UgPartContext& part, int32_t occurrence,
                                                    const UgPartFileTable& files, UgTreeDepth depth) {
  return TreeBuilder(part, files).Build(occurrence, depth == UgTreeDepth::FirstLevel ? 1 : kDeepestUgAssembly);
}

std::unique_ptr<ComponentInfo> NewEmptyUgComponentTree(const UgPartContext& part) {
  std::unique_ptr<ComponentInfo> root = NewRoot();
  root->data.fullPath = Zel_String(part.part_path);
  return root;
}

void MarkUgTreeTop(const UgPartContext& part, ComponentInfo& root) {
  for (const UgReferenceSetEntry& set : part.tables->group_table) {
    root.data.referenceSets.emplace_back(std::to_string(set.objectIndex) + "_" + set.name);
  }
  root.data.isTop = true;
}

st_transformation GetUgComponentPlacement(const ComponentInfo& node) {
  st_transformation placement = st_axis_system_to_transformation(node.data.secondPlacement);
  placement.local_origin /= MillimetresPerDrawnUnit();
  return placement;
}

std::optional<UgOccurrenceComponent> FindComponentInfoByKey(const UgPartContext& part, int32_t key) {
  UgComponentLocator* locator = part.assembly->locator.get();
  if (ComponentInfo* node = part.assembly->tree.Find(key)) return Describe(locator, *node, key);
  for (const UgComponentTree& shadow : part.assembly->shadow_trees) {
    if (ComponentInfo* node = shadow.Find(key)) return Describe(locator, *node, node->data.altKey);
  }
  return std::nullopt;
}

void AttachUgObjectHeadersToComponents(const UgPartContext& part) {
  for (const UgComponentInstance& edge : part.components->edge_ref_table) {
    ComponentInfo* node = edge.occurrenceRef != 0 ? part.assembly->tree.Find(edge.bodyRef) : nullptr;
    if (node) node->data.objectHeaders.push_back({edge.colour, LookupUgExtraObjectValue(edge.occurrenceRef)});
  }
}

void MarkUgNamedFlagsRecords(const UgPartContext& part) {
  std::vector<int32_t> views;
  for (const UgLayoutEntry& layout : part.views->layout_table) {
    if (layout.cached) views.insert(views.end(), layout.views.begin(), layout.views.end());
  }
  size_t matches = 0;
  for (NamedFlagsRecord& shadow : part.assembly->shadow_parts) {
    const auto shown =
        std::ranges::count_if(views, [&](int32_t view) { return std::ranges::count(shadow.memberIds, view) > 0; });
    if (shown > 0) shadow.flag = NamedFlagsRecord::Use::Shown;
    matches += static_cast<size_t>(shown);
  }
  for (NamedFlagsRecord& shadow : part.assembly->shadow_parts) {
    if (matches == views.size() && shadow.flag == NamedFlagsRecord::Use::Shown) {
      shadow.flag = NamedFlagsRecord::Use::ShownInEveryView;
    }
  }
}

}  // namespace ostrel
