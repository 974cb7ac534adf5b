// The parts of the walk over an assembly: one record for each instance that a part holds directly.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "nx/records/appearance/user_colours.h"
#include "nx/records/assembly/component_tree.h"
#include "parasolid/ug_session.h"
#include "records/header.h"
#include "records/placement.h"
#include "util/zel_string.h"

namespace ostrel {

struct UgLayerTables {
  UgLayerFlags status{};
  UgLayerFlags selectable{};
  UgLayerFlags visible{};
  int32_t work_layer = 0;
};

struct UgPartRecord {
  st_header header;
  Zel_String path;  // Empty when the assembly does not name the instance's file.
  Zel_String parentPath;
  st_transformation placement;  // Its origin is in metres.
  int32_t instanceId = 0;
  int32_t secondRef = 0;  // Its meaning is not known.
  std::string name;
  std::shared_ptr<const UgLayerTables> layerTables;
  UgUnits units = UgUnits::Millimetre;  // Of the part that holds the instance.
};

inline UgPartRecord NewUgPartRecord() { return {}; }

// The instances of the current part, whose structure has been read, in object order; none when its object tables could
// not be read. Instances that have no file are a warning in the read report (`ReportUgInstancesWithoutFile`); the
// second form writes none, and says whether there are any, so that the caller can say it when it uses the records.
std::vector<UgPartRecord> ReadUgPartInstances();
std::vector<UgPartRecord> ReadUgPartInstances(bool& has_instance_without_file);
void ReportUgInstancesWithoutFile(const std::filesystem::path& assembly);

UgLayerTables GetUgLayerTables(const UgPartContext& part);
void CopyLayerTablesToComponents(const UgPartRecord& source, std::span<UgPartRecord> components);

// What is left of a part that was opened for its components alone.
struct UgOpenedPart {
  std::string version_text;
  UgUnits units = UgUnits::Millimetre;
  UgLayerTables layers;
  UgUserColourList colours;  // Those that the tree names.
  std::vector<UgPartRecord> instances;
  std::shared_ptr<ComponentInfo> tree;
  std::vector<NamedFlagsRecord> shadow_parts;
};

// Reads a part in a context of its own, for its instances or, with a depth, for its tree. The reader session's input
// format must be that of a part. A part that cannot be read, or is older than V15, has neither. A part read as a
// component of the current one leaves the colour numbers that the assembly has handed out, as a view's component does.
UgOpenedPart OpenUgPartFile(const std::filesystem::path& path, std::optional<UgTreeDepth> tree_depth = std::nullopt,
                            bool as_component = false);

inline std::vector<UgPartRecord> LoadUgPartComponents(const std::filesystem::path& path) {
  return OpenUgPartFile(path).instances;
}

// Writes level + 1 fill characters and the text to the read report.
void WriteIndentedReportLine(int level, char fill, const std::string& text);

}  // namespace ostrel
