// Hatched and filled areas as HATCH entities.
#include "dxf/annotations/hatch.h"

#include <cmath>
#include <utility>
#include <vector>

#include "dxf/annotations/hatch_boundary.h"
#include "dxf/entities/entity_header.h"
#include "dxf/group_codes.h"
#include "util/number_text.h"

namespace ostrel {
namespace {

// The name of the first hatching's line appearance holds this number. Any other is an ordinary pattern.
enum class HatchType { Ordinary = 0, Staggered = 2, Solid = 3 };

// The width of a hatching's line appearance holds this number. Any other is a continuous line.
enum class HatchDashes { Dots = 0, Short = 2, Long = 3, LongAndShort = 4, DashAndDot = 5 };

constexpr int kExternalPath = 1;
constexpr int kOddParity = 0;
constexpr int kPredefinedPattern = 1;
constexpr int kCustomPattern = 2;

// In units of the drawing; a negative length is a gap.
std::vector<double> DashLengths(const st_fill_area_style_hatching& hatching) {
  switch (static_cast<HatchDashes>(TruncateToInt(hatching.hatch_line_appearance.curve_width))) {
    case HatchDashes::Dots:
      return {0.0, -hatching.start_of_next_hatch_line.magnitude};
    case HatchDashes::Short:
      return {2.5, -2.5};
    case HatchDashes::Long:
      return {5.0, -2.5};
    case HatchDashes::LongAndShort:
      return {5.0, -1.5, 2.5, -1.5};
    case HatchDashes::DashAndDot:
      return {5.0, -1.5, 1.5, -1.5};
  }
  return {};
}

void WritePatternLine(DxfStream& out, const st_fill_area_style_hatching& hatching, HatchType type) {
  const double spacing = hatching.start_of_next_hatch_line.magnitude;
  const Zel_Point3D& start = hatching.pattern_start;
  const double across = hatching.hatch_line_angle + kPi / 2;
  Zel_Point3D base(start.x * std::cos(across), start.y * std::sin(across), 0);
  Zel_Vector3D offset(spacing * std::cos(across), spacing * std::sin(across), 0);
  if (type == HatchType::Staggered) {
    base = {};
    offset = {spacing, start.x, 0};
  }
  WriteRealGroup(out, group::hatch::kLineAngle, RadiansToDegrees(hatching.hatch_line_angle));
  WriteRealGroup(out, group::hatch::kBaseX, base.x);
  WriteRealGroup(out, group::hatch::kBaseY, base.y);
  WriteRealGroup(out, group::hatch::kOffsetX, offset.x);
  WriteRealGroup(out, group::hatch::kOffsetY, offset.y);

  const std::vector<double> dashes = DashLengths(hatching);
  WriteIntGroup(out, group::hatch::kDashCount, dashes.size());
  for (const double dash : dashes) WriteRealGroup(out, group::hatch::kDashLength, dash);
}

void WritePattern(DxfStream& out, const st_fill_area_style& style, HatchType type) {
  WriteIntGroup(out, group::hatch::kPatternKind, type == HatchType::Solid ? kPredefinedPattern : kCustomPattern);
  if (type == HatchType::Solid) return;
  WriteRealGroup(out, group::hatch::kPatternAngle, 0.0);
  WriteRealGroup(out, group::hatch::kPatternScale, 1.0);
  WriteIntGroup(out, group::hatch::kDoubled, 0);
  WriteIntGroup(out, group::hatch::kLineCount, style.hatchings.size());
  for (const st_fill_area_style_hatching& hatching : style.hatchings) WritePatternLine(out, hatching, type);
}

void WritePaths(DxfStream& out, const std::vector<HatchPath>& paths) {
  WriteIntGroup(out, group::hatch::kPathCount, paths.size());
  for (const HatchPath& path : paths) {
    WriteIntGroup(out, group::hatch::kPathKind, kExternalPath);
    WriteIntGroup(out, group::hatch::kEdgeCount, path.edge_count);
    out.text += path.edges.text;
    WriteIntGroup(out, group::hatch::kSourceCount, 0);
  }
}

}  // namespace

void WriteHatchEntity(DxfWriterContext& writer, st_fill_area_occurrence& area) {
  if (area.header.IsBlanked()) return;
  std::vector<HatchPath> paths;
  for (const Ref<st_curve_select>& boundary : area.boundaries) {
    if (HatchPath path = GatherHatchPath(boundary); path.edge_count > 0) paths.push_back(std::move(path));
  }
  if (paths.empty()) return;

  HatchType type = HatchType::Ordinary;
  if (!area.style.hatchings.empty()) {
    const st_curve_style& appearance = area.style.hatchings.front().hatch_line_appearance;
    type = static_cast<HatchType>(ReadLeadingInt(appearance.name).value);
    area.header.colour = appearance.curve_colour.number;
  }

  DxfStream& out = BeginEntity(writer, DxfEntityKind::Hatch, area.header, "AcDbHatch");
  WritePointGroups(out, group::kPoint, {});
  WritePointGroups(out, group::kExtrusion, kUnitZ);
  WriteGroup(out, group::kName, area.style.name.empty() ? "ANSI31" : area.style.name);
  WriteIntGroup(out, group::hatch::kSolid, type == HatchType::Solid);
  WriteIntGroup(out, group::hatch::kAssociative, 0);
  WritePaths(out, paths);
  WriteIntGroup(out, group::hatch::kIslandStyle, kOddParity);
  WritePattern(out, area.style, type);
  WriteIntGroup(out, group::hatch::kSeedCount, 1);
  WriteXyGroups(out, group::kPoint, {});
  AdvanceSequenceNumber(writer);
}

}  // namespace ostrel
