#include "nx/reader/read_part.h"

#include <optional>
#include <string>
#include <utility>

#include "nx/drawings/layout_view.h"
#include "nx/partfile/part_context.h"
#include "nx/partfile/part_file.h"
#include "nx/reader/assembly/component_list.h"
#include "nx/reader/edge_references.h"
#include "nx/reader/model/facet_sections.h"
#include "nx/reader/model/object_entities.h"
#include "nx/records/assembly/component_tree.h"
#include "nx/records/structure/part_structure.h"
#include "parasolid/model_units.h"
#include "platform/encoding.h"
#include "records/model_header.h"
#include "runtime/config.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

// A part of a newer format than this reader knows is said to be so where it is converted, which is the clearer word.
void ReportUnreadable(const UgPartContext& part, const std::string& what) {
  if (part.format_code > kUgNewestFormatCode) return;
  WriteReadReportError("The " + what + " of " + platform::NarrowText(part.part_path.filename()) +
                       " cannot be read: the file is damaged, or of a release that is not supported.");
}

// True when the part's structure was read in full, as a read of it for its components alone reads it.
bool ReadSectionsAndStructure(UgPartContext& part) {
  bool is_read = false;
  UgStructureReaders readers;
  readers.read_structure = [&part, &is_read] {
    std::optional<UgSolidLists> solids =
        ReadUgPartStructure(part, {.prepare_view_tables = [&part] { PrepareUgViewTables(part); },
                                   .load_component_tree =
                                       [&part] {
                                         LoadUgComponentTree(part);
                                         // A component that a view loads loads nothing below it, and so has no
                                         // use for the files of its own components.
                                         if (part.inventory_mode)
                                           LocateUgComponentFilesWhenAsked(part, ListUgStoredComponentPaths);
                                       }});
    if (!solids) ReportUnreadable(part, "object tables");
    is_read = solids.has_value();
    return std::move(solids).value_or(UgSolidLists());
  };
  readers.read_facet_sections = ReadUgFacetSections;
  if (!BuildUgSectionTable(part, readers)) ReportUnreadable(part, "section directory");
  return is_read;
}

void ReportUnitsAndLayers(const UgPartContext& part) {
  if (!IsReadReportOpen()) return;
  WriteReadReportLine("WORK LAYER : " + std::to_string(part.work_layer));
  WriteReadReportLine(part.file_units == UgUnits::Millimetre ? "UNITE FILE : Millimeter" : "UNITE FILE : Inches");
  for (size_t layer = 0; layer < part.visible_layers.size(); ++layer) {
    const std::string line = "LAYER : " + std::to_string(layer);
    const int32_t selectable = part.selectable_layers[layer];
    const int32_t visible = part.visible_layers[layer];
    if (selectable == 1) WriteReadReportLine(line + "  is SELECTIONABLE");
    if (visible == 1) WriteReadReportLine(line + " is VISIBLE");
    if (selectable == 0 && visible == 0) WriteReadReportLine(line + " is INVISIBLE");
  }
}

// The components of an assembly, which are read after it, leave these alone.
void KeepSettingsOfFirstPart(const UgPartContext& part, UgSession& session) {
  if (session.workLayer == UgSession::kNoWorkLayer) {
    session.workLayer = part.work_layer;
    session.visibleLayers = part.visible_layers;
    session.selectableLayers = part.selectable_layers;
  }
  UgSessionSettings& settings = SessionSettings();
  if (settings.TopPartUnits == UgUnits::NotSet) settings.TopPartUnits = part.units;
  if (settings.TopPartFileUnits == UgUnits::NotSet) settings.TopPartFileUnits = part.file_units;
}

}  // namespace

size_t ReadUgPart(const std::filesystem::path& path, const UgComponentLoader& load_component) {
  UgSession* session = CurrentUgSession();
  if (CurrentUgPartContext() == nullptr || session == nullptr) return 0;
  UgPartContext& part = CurrentPart();
  session->PartFileName = platform::NarrowText(path.stem()) + ".prt";
  if (session->InputFormat != SourceFormat::UgPart) return 0;

  WriteReadReportLine("Start reading ug file");
  WriteReadReportLine(platform::NarrowText(path));
  if (!LoadUgPart(part, path)) return 0;
  WriteReadReportLine("*****************************************");
  WriteReadReportLine("\nVERSION : " + part.version_text + " ");
  if (part.version_level < kUgLevelV13 && ReadOldUgSection(part)) {
    part.version_level = kUgLevelV13;
    return part.section_table.size();
  }
  if (part.part_data.empty()) return 0;

  if (part.inventory_mode) ResetUgInventoryCounters();
  part.components->get_object_entities = GetUgObjectEntities;
  // The tree of an assembly above, whose files are found as its views load them, asks for the paths that this part
  // stores when a view loads a component of this one, which mostly comes after this one.
  if (ReadSectionsAndStructure(part)) KeepUgStoredComponentPathsOfCurrentPart();
  ReportUnitsAndLayers(part);
  ResolveUgEdgeReferences(load_component);
  LocateUgComponentFilesNotAskedFor(part);
  if (st_model_header* model = GetCurrentModelHeader()) SetModelUnits(*model, part.units);
  KeepSettingsOfFirstPart(part, *session);
  if (CurrentOptions().ug.read_3d == 1) part.section_table.clear();
  return part.section_table.size();
}

size_t ReadUgPartSections(const std::filesystem::path& path) {
  const size_t count = path.empty() ? 0 : ReadUgPart(path);
  if (count == 0) return 0;
  UgSession& session = *CurrentUgSession();
  session.sectionCount = static_cast<int32_t>(count);
  session.PartFileName = platform::NarrowText(path);
  GetUgSectionType(session.sectionCount - 1);
  return count;
}

}  // namespace ostrel
