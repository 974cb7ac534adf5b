// Hatched and filled areas as HATCH entities.
#include "dxf/annotations/hatch.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "dxf/annotations/hatch_boundary.h"
#include "dxf/annotations/hatch_drawing.h"
#include "dxf/annotations/hatch_pattern.h"
#include "dxf/dxf_version.h"
#include "dxf/entities/entity_header.h"
#include "dxf/group_codes.h"

namespace ostrel {
namespace {

// Turns a fill area into one HATCH entity, or passes it to the R12 drawing code. The boundaries
// are gathered before any output, so an area that has to be dropped leaves nothing half written.
// The groups then follow in a fixed order, paths before pattern, because a HATCH reuses group
// codes and readers tell them apart by position and by the counts that precede them.
constexpr int kExternalPath = 1;
constexpr int kOddParity = 0;
constexpr int kPredefinedPattern = 1;
constexpr int kCustomPattern = 2;

void WritePatternLine(DxfStream& out, const PatternLine& line) {
  // The angle is held in radians, while DXF takes degrees.
  WriteRealGroup(out, group::hatch::kLineAngle, RadiansToDegrees(line.angle));
  WriteRealGroup(out, group::hatch::kBaseX, line.base.x);
  WriteRealGroup(out, group::hatch::kBaseY, line.base.y);
  WriteRealGroup(out, group::hatch::kOffsetX, line.offset.x);
  WriteRealGroup(out, group::hatch::kOffsetY, line.offset.y);
  // Written even when there are no dashes: a count of 0 means an unbroken line.
  WriteIntGroup(out, group::hatch::kDashCount, line.dashes.size());
  for (const double dash : line.dashes) WriteRealGroup(out, group::hatch::kDashLength, dash);
}

void WritePattern(DxfStream& out, const st_fill_area_style& style, HatchType type) {
  WriteIntGroup(out, group::hatch::kPatternKind, type == HatchType::Solid ? kPredefinedPattern : kCustomPattern);
  // A solid fill has no pattern data, so its groups end here.
  if (type == HatchType::Solid) return;
  // Neutral values, since each line below carries its own angle, base and offset.
  WriteRealGroup(out, group::hatch::kPatternAngle, 0.0);
  WriteRealGroup(out, group::hatch::kPatternScale, 1.0);
  WriteIntGroup(out, group::hatch::kDoubled, 0);
  // Must equal the number of lines written by the loop, one for each hatching.
  WriteIntGroup(out, group::hatch::kLineCount, style.hatchings.size());
  for (const st_fill_area_style_hatching& hatching : style.hatchings) {
    WritePatternLine(out, PatternLineOf(hatching, type));
  }
}

void WritePaths(DxfStream& out, const std::vector<HatchPath>& paths) {
  WriteIntGroup(out, group::hatch::kPathCount, paths.size());
  for (const HatchPath& path : paths) {
    WriteIntGroup(out, group::hatch::kPathKind, kExternalPath);
    WriteHatchPathEdges(out, path);
    // No source objects are listed, in keeping with the associative flag of 0.
    WriteIntGroup(out, group::hatch::kSourceCount, 0);
  }
}

}  // namespace

void WriteHatchEntity(DxfWriterContext& writer, st_fill_area_occurrence& area) {
  if (area.header.IsBlanked()) return;
  std::vector<HatchPath> paths;
  for (const Ref<st_curve_select>& boundary : area.boundaries) {
    std::optional<HatchPath> path = GatherHatchPath(boundary);
    // No value drops the whole area, even if other boundaries are sound; an empty path is merely
    // skipped.
    if (!path) return;
    if (!path->empty()) paths.push_back(std::move(*path));
  }
  if (paths.empty()) return;

  const HatchType type = HatchTypeOf(area.style);
  if (!area.style.hatchings.empty()) {
    // Changes the record's own header, and must precede both ways of writing, which take their
    // colour from it. Without hatchings the area keeps its own colour.
    area.header.colour = area.style.hatchings.front().hatch_line_appearance.curve_colour.number;
  }

  if (WritesR12()) return DrawHatch(writer, area.header, paths, area.style, type);

  DxfStream& out = BeginEntity(writer, DxfEntityKind::Hatch, area.header, "AcDbHatch");
  WritePointGroups(out, group::kPoint, {});
  WritePointGroups(out, group::kExtrusion, kUnitZ);
  // The fallback name applies to a solid fill as well; the next group is what marks it as solid.
  WriteGroup(out, group::kName, area.style.name.empty() ? "ANSI31" : area.style.name);
  WriteIntGroup(out, group::hatch::kSolid, type == HatchType::Solid);
  WriteIntGroup(out, group::hatch::kAssociative, 0);
  WritePaths(out, paths);
  WriteIntGroup(out, group::hatch::kIslandStyle, kOddParity);
  WritePattern(out, area.style, type);
  // The count announces the single seed point below, placed at the origin.
  WriteIntGroup(out, group::hatch::kSeedCount, 1);
  WriteXyGroups(out, group::kPoint, {});
  AdvanceSequenceNumber(writer);
}

}  // namespace ostrel
