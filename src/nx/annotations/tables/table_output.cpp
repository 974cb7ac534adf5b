/*
 * Collects the entities of a table in the colour and layer of its section, and maps its lines
 * through the section's plane in model mode.
 */
#include "nx/annotations/tables/table_output.h"

#include <utility>

#include "nx/annotations/text/output_lines.h"
#include "nx/partfile/part_context.h"

namespace ostrel {

UgTableOutput::UgTableOutput(const UgObjectRecord& section) : colour_(section.colour), layer_(section.layer) {
  if (CurrentPart().sheet_mode != UgSheetMode::Model) return;
  // The plane is built from a copy whose anchor is the table's.
  UgObjectRecord anchored = section;
  anchored.anchorPoint = section.tableAnchor;
  plane_.emplace(anchored);
}

// A colour of 0 or less gives way to the section's.
void UgTableOutput::AddLine(Zel_Point3D start, Zel_Point3D end, int32_t colour) {
  if (plane_) {
    start = plane_->ToSheet(start.x, start.y);
    end = plane_->ToSheet(end.x, end.y);
  }
  Ref<st_tagged_select> line = st_new_tagged_select(MakeLine(start, end));
  SetEntityColourAndLayer(colour > 0 ? colour : colour_, layer_, *line->entity);
  line->header = line->entity->header;
  AppendOutputEntity(entities, std::move(line));
}

}  // namespace ostrel
