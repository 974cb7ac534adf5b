// Reads the instance objects of a part, and matches them with the files that it names.
#include "nx/reader/assembly/part_records.h"

#include <algorithm>
#include <cmath>

#include "nx/partfile/part_context.h"
#include "nx/partfile/part_file.h"
#include "nx/records/assembly/occurrence_records.h"
#include "nx/records/structure/part_structure.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/units.h"
#include "parasolid/model_units.h"
#include "platform/encoding.h"
#include "records/transform/transform.h"
#include "runtime/reports.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// A matrix that cannot be divided out leaves the instance where its parent is.
st_transformation PlacementOf(const UgInstanceRecord& instance, UgUnits units) {
  const double scale = instance.matrix.back();
  if (scale == 0 || !std::ranges::all_of(instance.matrix, [](double value) { return std::isfinite(value); })) return {};
  Zel_AxisSystem axes;
  SetAxisSystemFromMatrix(std::span(instance.matrix).first<12>(), axes);
  st_transformation placement = st_axis_system_to_transformation(axes);
  placement.local_origin *= (units == UgUnits::Inch ? kMillimetresPerInch : 1.0) / kMillimetresPerMetre / scale;
  placement.scale = scale;
  return placement;
}

}  // namespace

std::vector<UgPartRecord> ReadUgPartInstances() {
  bool has_instance_without_file = false;
  std::vector<UgPartRecord> records = ReadUgPartInstances(has_instance_without_file);
  if (has_instance_without_file) ReportUgInstancesWithoutFile(CurrentPart().part_path);
  return records;
}

void ReportUgInstancesWithoutFile(const std::filesystem::path& assembly) {
  WriteReadReportWarning("The assembly " + platform::NarrowText(assembly.filename()) +
                         " keeps the names of components where this reader does not find them; they are left out.");
}

std::vector<UgPartRecord> ReadUgPartInstances(bool& has_instance_without_file) {
  has_instance_without_file = false;
  UgPartContext& part = CurrentPart();
  // Without its object tables, the part's parameters are not known either, and so neither is the unit of the
  // placements: the walk over the parts takes none of its instances, as the tree of an assembly above it takes none of
  // its paths.
  if (GetUgObjectCount() == 0) return {};
  const std::vector<int32_t> objects =
      ListUgObjectsOfClass(GetUgClassTable(part, UgClassBlock::Occurrences), "OCC_instance");
  if (objects.empty()) return {};
  SelectUgPartTable(part, UgClassBlock::Occurrences);
  const ScopeExit back([&] { SelectUgPartTable(part, UgClassBlock::Main); });
  const UgPartFileTable files = ReadUgPartFileTable(part).value_or(UgPartFileTable());
  const UgOccurrenceReader reader(part, files);
  const UgPartRecord blank{.parentPath = Zel_String(part.part_path),
                           .layerTables = std::make_shared<UgLayerTables>(GetUgLayerTables(part)),
                           .units = part.units};

  std::vector<UgPartRecord> records;
  for (const int32_t object : objects) {
    UgPartRecord& record = records.emplace_back(blank);
    // A record whose words do not show the type is laid out otherwise, and has no placement to be read.
    if (const std::optional<UgInstanceRecord> instance = reader.ReadInstance(object); instance && instance->typed) {
      record.placement = PlacementOf(*instance, part.units);
      record.instanceId = instance->part_reference;
      record.secondRef = instance->second_reference;
      record.name = instance->reference_set.value_or("");
      ComponentInfoData unused;
      const UgPartFileEntry file = reader.ResolveUgOccurrencePart(instance->part_reference, unused);
      if (file.kind == UgPartFileEntry::kComponentFile) record.path = file.folder + file.FileName();
      // Callers get the paths of packed parts as they are stored, and the others with slashes.
      if (!part.packed_coding) record.path.ReplaceChar(L'\\', L'/');
    }
    if (record.path.Length() == 0) has_instance_without_file = true;
  }
  return records;
}

UgLayerTables GetUgLayerTables(const UgPartContext& part) {
  return {part.layer_status, part.selectable_layers, part.visible_layers, part.work_layer};
}

void CopyLayerTablesToComponents(const UgPartRecord& source, std::span<UgPartRecord> components) {
  for (UgPartRecord& component : components) component.layerTables = source.layerTables;
}

UgOpenedPart OpenUgPartFile(const std::filesystem::path& path, std::optional<UgTreeDepth> tree_depth,
                            bool as_component) {
  UgOpenedPart opened;
  if (CurrentUgSession() == nullptr || CurrentUgSession()->InputFormat != SourceFormat::UgPart) return opened;
  const ScopedUgPartContext scope;
  UgPartContext& part = *scope;
  part.inventory_mode = !as_component;
  if (!LoadUgPart(part, path) || part.part_data.empty()) return opened;
  opened.version_text = part.version_text;
  if (part.version_level < kUgLevelV15 || !ReadUgSectionDirectory(part)) return opened;

  UgStructureHooks hooks;
  if (tree_depth) hooks.load_component_tree = [&] { LoadUgComponentTree(part, *tree_depth); };
  if (ReadUgPartDescription(part, hooks) != UgReadStatus::Ok) return opened;
  opened.units = part.units;
  opened.layers = GetUgLayerTables(part);
  opened.colours = UgUserColours();
  if (!tree_depth) opened.instances = ReadUgPartInstances();
  opened.tree = part.assembly->tree.root();
  if (!opened.tree) return opened;

  AttachUgObjectHeadersToComponents(part);
  if (opened.tree->data.attributes.empty()) ConvertUgPartAttributes(part.attribute_table, opened.tree->data.attributes);
  MarkUgNamedFlagsRecords(part);
  opened.shadow_parts = part.assembly->shadow_parts;
  return opened;
}

void WriteIndentedReportLine(int level, char fill, const std::string& text) {
  WriteReadReportLine(std::string(std::max(level, 0) + 1, fill) + text);
}

}  // namespace ostrel
