// The NX reader's tree of components, and the reference sets of its parts.
#include <algorithm>

#include "nx/reader/components/component_records.h"
#include "nx/reader/components/shared_models.h"
#include "nx/reader/object/assembly_records.h"
#include "nx/reader/object/reader_slots.h"
#include "nx/reader/object/ug_reader.h"
#include "nx/records/tables/group_names.h"
#include "parasolid/session/temp_files.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

using Use = NamedFlagsRecord::Use;

UgLayerFlags LayersOfRoot(const UgOpenedPart& root) {
  const ComponentInfoData& record = root.tree->data;
  UgLayerFlags layers{};
  std::copy_n(record.layerFlags.begin(), std::min(record.layerFlags.size(), layers.size()), layers.begin());
  for (size_t layer = 0; layer < layers.size() && !record.layerFlagsSet; ++layer) {
    if (root.layers.selectable[layer] == 1 || root.layers.visible[layer] == 1) layers[layer] = 1;
  }
  return layers;
}

void NameArrangement(Zel_Component& component, const Zel_String& name, bool shown) {
  component.SetInstanceName(name);
  component.SetConfigurationName(name);
  component.body().Activated = shown;
  if (!shown) component.SetHidden();
}

// A new top that holds the assembly as it is built, and beside it each of its other arrangements.
ComponentPtr WithShadowParts(const ComponentPtr& master, const UgOpenedPart& root) {
  ComponentPtr top = MakeComponentFromRecord(root.tree->data, 0);
  top->SetAssembly();
  std::swap(top->body().Id, master->body().Id);
  NameArrangement(*master, "Master",
                  std::ranges::count(root.shadow_parts, Use::ShownInEveryView, &NamedFlagsRecord::flag) == 0);
  top->AddChild(master);
  for (const NamedFlagsRecord& shadow : root.shadow_parts) {
    if (!shadow.subtree) continue;
    const ComponentPtr arrangement = BuildComponentTreeFromRecords(*shadow.subtree, true);
    arrangement->SetSubType(ComponentSubType::Workspace);
    NameArrangement(*arrangement, shadow.name, shadow.flag != Use::None);
    shadow.subtree->data.instanceName = shadow.name;
    top->AddChild(arrangement);
  }
  return top;
}

Zel_Reader::Names AsNames(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }

}  // namespace

ComponentPtr UgReader::ReadAssembly(const Zel_String& path) {
  if (has_open_part_) Close();
  SetTempFolderName(body().tempFolder);
  SetComponentTracking(true);
  const ScopeExit restore([outer = GetCurrentConfig()] { SetCurrentConfig(outer); });
  if (body().config) SetCurrentConfig(body().config);

  const UgOpenedPart part = ReadUgAssemblyRecords(path.path());
  UgUserColours() = part.colours;
  layer_status_ = LayersOfRoot(part);
  part.tree->data.isTop = true;
  root_part_ = UgComponentTree(part.tree);
  part_records_.clear();
  for (const NamedFlagsRecord& shadow : part.shadow_parts) {
    if (shadow.subtree) part_records_.emplace_back(shadow.subtree);
  }

  ComponentPtr root = BuildComponentTreeFromRecords(*part.tree, true);
  if (!part.shadow_parts.empty()) root = WithShadowParts(root, part);
  root->SetVersion(part.version_text);
  root->SetId(Zel_Component::kRootId);
  root->body().Unit = part.units == UgUnits::Millimetre ? Zel_Unit::Millimetre : Zel_Unit::Inch;
  SessionModelUnit() = body().unit = root->body().Unit;

  ApplyComponentColours(root_part_, *root);
  NumberModels(*root);
  return root;
}

const ComponentInfo* UgReader::FindRecord(int32_t key) const {
  if (const ComponentInfo* record = root_part_.Find(key)) return record;
  for (const UgComponentTree& shadow : part_records_) {
    if (const ComponentInfo* record = shadow.Find(key)) return record;
  }
  return nullptr;
}

Zel_Reader::Names UgReader::ListReferenceSets() const {
  Names names = root_part_.root() ? root_part_.root()->data.referenceSets : Names();
  names.emplace_back("Entire Part");
  return names;
}

Zel_Reader::Names UgReader::GetComponentReferenceSets(const ComponentPtr& component) const {
  const ComponentInfo* record = FindRecord(component->GetRecordKey());
  return record != nullptr ? record->data.referenceSets : Names();
}

Zel_Reader::Names UgReader::ListInfoReferenceSets(const Zel_SmartPtr<Zel_Info>& info) const {
  return AsNames(FillUgComponentNamesFromInfo(info));
}

Zel_Reader::Names UgReader::ListHeaderReferenceSets(const st_header& header) const {
  return AsNames(FillUgComponentNames(header));
}

}  // namespace ostrel
