// The private set-up in which a part is opened for its components.
#include "nx/reader/assembly/component_list.h"

#include <map>
#include <utility>

#include "nx/partfile/part_context.h"
#include "nx/partfile/part_file.h"
#include "nx/reader/model/model_objects.h"
#include "nx/reader/read_part.h"
#include "nx/records/appearance/user_colours.h"
#include "nx/records/assembly/file_search.h"
#include "parasolid/receive.h"
#include "parasolid/session/kernel_session.h"
#include "platform/encoding.h"
#include "records/model_header.h"
#include "runtime/config.h"
#include "util/scoped.h"
#include "util/text.h"

namespace ostrel {
namespace {

// Whatever was current before comes back afterwards.
class PrivateSetUp {
 public:
  PrivateSetUp() {
    SetCurrentConfig(NewConverterConfig());
    SetConfigDefaults(nullptr);
    SetCurrentModelHeader(&model_);
  }
  ~PrivateSetUp() {
    SetCurrentModelHeader(outer_model_);
    SetCurrentConfig(outer_config_);
  }

 private:
  std::shared_ptr<ConverterConfig> outer_config_ = GetCurrentConfig();
  st_model_header* outer_model_ = GetCurrentModelHeader();
  ScopedValue<UgUserColourList> colours_{UgUserColours(), {}};
  ScopedValue<UgSessionSettings> settings_{SessionSettings()};
  ScopedUgSession session_{SourceFormat::Unknown};
  st_model_header model_;
};

ListedPlacement Flattened(const st_transformation& placement) {
  ListedPlacement values{};
  size_t next = 0;
  for (const Zel_Point3D& column : {Zel_Point3D(placement.axis1), Zel_Point3D(placement.axis2),
                                    Zel_Point3D(placement.axis3), placement.local_origin}) {
    for (int axis = 0; axis < 3; ++axis) values[next++] = column[axis];
  }
  values.back() = placement.scale;
  return values;
}

// The paths that a file stores. Those that a read of the part for itself gave say that some instances have no file only
// when they are asked for, as a read for them alone would.
struct UgStoredComponentPathList {
  std::vector<std::filesystem::path> paths;
  bool reports_instances_without_file = false;
};

// The paths that the files of sub-assemblies store, by file, while a keeper lives.
struct UgStoredComponentPathFiles {
  int keepers = 0;
  std::map<UgFileIdentity, UgStoredComponentPathList> by_file;
};

UgStoredComponentPathFiles& StoredComponentPathFiles() {
  static UgStoredComponentPathFiles files;
  return files;
}

// A file is taken for a part by its name, as the walk over the parts takes it, which reads it for its instances alike.
// Asking its header first would open it twice more.
std::vector<std::filesystem::path> ReadUgStoredComponentPaths(const std::filesystem::path& path) {
  const PrivateSetUp set_up;
  std::vector<std::filesystem::path> paths;
  if (!SetSourceKindFromPath(path)) return paths;
  // It is read while the assembly above it is, as a component of it.
  for (const UgPartRecord& record : OpenUgPartFile(path, std::nullopt, true).instances) {
    if (record.path.Length() != 0) paths.push_back(record.path.path());
  }
  return paths;
}

using TreesByPath = std::map<Zel_String, std::shared_ptr<ComponentInfo>>;

void Expand(ComponentInfo& node, TreesByPath& trees) {
  if (!node.HasChildren()) return;
  const auto [own, is_new] = trees.try_emplace(node.data.fullPath);
  if (is_new) own->second = ReadUgComponentTree(node.data.fullPath.path(), UgTreeDepth::FirstLevel).tree;
  if (own->second) MergeComponentInfo(*own->second, node);
  for (const std::unique_ptr<ComponentInfo>& child : node.children) Expand(*child, trees);
}

}  // namespace

ListedComponents GetUgComponents(const std::filesystem::path& path) {
  ListedComponents list;
  if (CurrentUgSession() == nullptr || !IsUgFilePath(path)) return list;
  const ScopedUgPartContext part;
  // Reading a part with edges starts the kernel, unless it is running already.
  const ScopeExit stop_kernel(StopParasolidSession);
  list.has_geometry = static_cast<int>(ReadUgPart(path));
  if (list.has_geometry == 0) {
    list.has_geometry = !ConvertUgModelObjects(UgListMode::FirstShown, UgListFilter::Both).empty();
  }
  for (const UgPartRecord& record : ReadUgPartInstances())
    list.components.push_back({record.path, Flattened(record.placement)});
  return list;
}

ListedComponents ListUgComponents(const std::filesystem::path& path) {
  const PrivateSetUp set_up;
  return GetUgComponents(path);
}

UgOpenedPart ReadUgComponentTree(const std::filesystem::path& path, UgTreeDepth depth) {
  const PrivateSetUp set_up;
  return IsUgFilePath(path) ? OpenUgPartFile(path, depth) : UgOpenedPart();
}

KeptUgStoredComponentPaths::KeptUgStoredComponentPaths() { ++StoredComponentPathFiles().keepers; }

// Nothing is kept while no keeper lives, so that the next run starts afresh: a file may have been saved again since.
KeptUgStoredComponentPaths::~KeptUgStoredComponentPaths() {
  if (--StoredComponentPathFiles().keepers == 0) StoredComponentPathFiles().by_file.clear();
}

std::vector<std::filesystem::path> ListUgStoredComponentPaths(const std::filesystem::path& path) {
  UgStoredComponentPathFiles& files = StoredComponentPathFiles();
  if (files.keepers == 0) return ReadUgStoredComponentPaths(path);
  const UgFileIdentity file = IdentityOfFile(path);
  if (const auto known = files.by_file.find(file); known != files.by_file.end()) {
    if (std::exchange(known->second.reports_instances_without_file, false)) ReportUgInstancesWithoutFile(path);
    return known->second.paths;
  }
  return files.by_file.emplace(file, UgStoredComponentPathList{ReadUgStoredComponentPaths(path)}).first->second.paths;
}

void KeepUgStoredComponentPathsOfCurrentPart() {
  UgStoredComponentPathFiles& files = StoredComponentPathFiles();
  const UgPartContext& part = CurrentPart();
  // A read for the paths alone takes only a part by its name, of V15 or later, whose tables it could read.
  if (files.keepers == 0 || !EqualNoCase(platform::NarrowText(part.part_path.extension()), ".prt") ||
      part.version_level < kUgLevelV15)
    return;
  const auto [known, is_new] = files.by_file.try_emplace(IdentityOfFile(part.part_path));
  if (!is_new) return;
  for (const UgPartRecord& record : ReadUgPartInstances(known->second.reports_instances_without_file)) {
    if (record.path.Length() != 0) known->second.paths.push_back(record.path.path());
  }
}

void ExpandInternalAssemblies(ComponentInfo& node) {
  TreesByPath trees;
  if (CurrentOptions().ug.read_intern_assembly != 0) Expand(node, trees);
}

}  // namespace ostrel
