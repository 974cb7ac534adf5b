// The DIMENSION entity of the four kinds that DXF can measure.
#include "dxf/annotations/dimension_entities.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "dxf/annotations/dimension_text.h"
#include "dxf/annotations/terminators.h"
#include "dxf/dxf_version.h"
#include "dxf/entities/entity_header.h"
#include "dxf/group_codes.h"
#include "records/vector_algebra.h"

namespace ostrel {
namespace {

using namespace dimension_slot;

// The values go into the file as they stand, so they must stay the type numbers of DXF. Angular is
// 5, the form given by three points; 2 would announce the form that is given by two lines.
enum class DimensionKind { Rotated = 0, Diametric = 3, Radial = 4, Angular = 5 };

// Writes the groups that all kinds share, around those that `write_own_groups` puts on the stream.
template <typename WriteOwnGroups>
void WriteDimensionEntity(DxfWriterContext& writer, std::string_view block, st_dimension& dimension, DimensionKind kind,
                          const Zel_Point3D& definition_point, WriteOwnGroups write_own_groups) {
  // Stands in for a missing text, so that the steps below need no null checks. It must outlive
  // them all, since `text` may refer to it.
  st_composite_text no_text;
  st_composite_text& text = dimension.text() ? *dimension.text() : no_text;
  // This is the first run as stored, not in reading order. It gives the text position and the text
  // height, which fall back to the definition point and 0 when there is no run.
  const st_text_occurrence* first_run = text.collected_text.empty() ? nullptr : text.collected_text.front().get();
  // This may change the dimension itself: a tolerance run that is no number, or is one too many,
  // gets the role Other. The parameter is therefore not const.
  const DimensionTexts parts = ClassifyDimensionTexts(writer, text);

  DxfStream& out = BeginEntity(writer, DxfEntityKind::Dimension, dimension.header, "AcDbDimension");
  WriteGroup(out, group::kName, block);
  WritePointGroups(out, group::kPoint, definition_point);
  WritePointGroups(out, group::dimension::kTextPosition, first_run ? first_run->position() : definition_point);
  WriteIntGroup(out, group::dimension::kKind, static_cast<int>(kind));
  FormatDimensionText(writer, out, text, parts);
  // The kind's subclass marker and groups must follow the shared AcDbDimension groups and precede
  // the overrides, because extended data ends an entity.
  write_own_groups(out);
  WriteDimensionOverrides(writer, out, parts, first_run ? first_run->style.box_height : 0.0);
  AdvanceSequenceNumber(writer);
}

// The result refers into the terminator, so callers check for null first and keep the dimension
// alive while they use it.
const Zel_Point3D& TipOf(const st_leader_terminator& terminator) { return terminator.symbol.location; }

struct ExtensionLine {
  Zel_Point3D start;
  Zel_Point3D end;

  double DistanceOfNearerEnd(const Zel_Point3D& tip) const {
    return std::min(Distance(tip, start), Distance(tip, end));
  }
};

// Gives nothing when the slot has no curve, the curve no polyline, or the polyline fewer than two
// points. Points after the second are ignored.
std::optional<ExtensionLine> ExtensionLineAt(const st_dimension& dimension, std::size_t slot) {
  const st_dimension_curve* curve = dimension.curve(slot);
  const st_polyline* polyline = curve ? curve->polyline() : nullptr;
  if (!polyline || polyline->points.size() < 2) return std::nullopt;
  return ExtensionLine{polyline->points[0], polyline->points[1]};
}

// The points that are measured lie at the far ends of the extension lines. The first line may belong to either tip.
Zel_Point3D FirstFeaturePoint(const st_dimension& dimension, const Zel_Point3D& first_tip,
                              const Zel_Point3D& second_tip) {
  const std::optional<ExtensionLine> line = ExtensionLineAt(dimension, kFirstExtensionLine);
  if (!line) return first_tip;
  // On equal distances the second tip is taken, which changes nothing when both tips are the same
  // point.
  const Zel_Point3D& tip =
      line->DistanceOfNearerEnd(first_tip) < line->DistanceOfNearerEnd(second_tip) ? first_tip : second_tip;
  // The end away from the tip is the measured one. For a line from (0,1) to (0,10) and tips at
  // (0,10) and (50,10), the first tip is nearer (0 against 50), and its distances of 9 and 0 to
  // the ends give the start, (0,1).
  return Distance(tip, line->start) <= Distance(tip, line->end) ? line->end : line->start;
}

// Unlike the first line, this one is only compared with the tip passed in. Without a usable line
// the tip itself is the measured point.
Zel_Point3D SecondFeaturePoint(const st_dimension& dimension, const Zel_Point3D& tip) {
  const std::optional<ExtensionLine> line = ExtensionLineAt(dimension, kSecondExtensionLine);
  if (!line) return tip;
  return Distance(tip, line->start) < Distance(tip, line->end) ? line->end : line->start;
}

}  // namespace

// Asks for the same parts as the early returns of the writers below, so the two must change
// together. A second terminator is required only for an angular dimension.
bool IsMeasurable(const st_dimension& dimension) {
  if (dimension.type() == ZEL_TYPE_ANGULAR_DIMENSION) {
    return LeaderCircle(dimension.terminator(kFirstArc)) && dimension.terminator(kSecondArc);
  }
  return dimension.terminator(kFirstTerminator) != nullptr;
}

void WriteAngularDimensionEntity(DxfWriterContext& writer, std::string_view block, st_dimension& dimension) {
  const st_leader_terminator* first = dimension.terminator(kFirstArc);
  const st_leader_terminator* second = dimension.terminator(kSecondArc);
  const st_circle* circle = LeaderCircle(first);
  if (!circle || !second) return;
  // Halfway along the chord between the tips: (10,0) and (0,10) give (5,5).
  const Zel_Point3D middle = (TipOf(*first) + TipOf(*second)) / 2;
  WriteDimensionEntity(writer, block, dimension, DimensionKind::Angular, middle, [&](DxfStream& out) {
    WriteSubclassMarker(out, "AcDb3PointAngularDimension");
    WritePointGroups(out, group::dimension::kFirstFeaturePoint, TipOf(*first));
    WritePointGroups(out, group::dimension::kSecondFeaturePoint, TipOf(*second));
    // A reader takes this third point as the vertex of the angle.
    WritePointGroups(out, group::dimension::kCirclePoint, circle->position.location);
  });
}

void WriteDiametricDimensionEntity(DxfWriterContext& writer, std::string_view block, st_dimension& dimension) {
  const st_leader_terminator* first = dimension.terminator(kFirstTerminator);
  if (!first) return;
  // Slot 2 counts as a tip only when the contents end with it, at exactly three entries. Otherwise
  // the first tip serves for both points.
  const bool two_tips = dimension.contents.size() == kSecondTerminator + 1;
  const st_leader_terminator* second = two_tips ? dimension.terminator(kSecondTerminator) : nullptr;
  WriteDimensionEntity(writer, block, dimension, DimensionKind::Diametric, TipOf(*first), [&](DxfStream& out) {
    WriteSubclassMarker(out, "AcDbDiametricDimension");
    WritePointGroups(out, group::dimension::kCirclePoint, TipOf(second ? *second : *first));
    WriteRealGroup(out, group::dimension::kLeaderLength, first->symbol.y_scale);
  });
}

void WriteRotatedDimensionEntity(DxfWriterContext& writer, std::string_view block, st_dimension& dimension) {
  const st_leader_terminator* first = dimension.terminator(kFirstTerminator);
  if (!first) return;
  const st_leader_terminator* second = dimension.terminator(kSecondTerminator);
  const Zel_Point3D& first_tip = TipOf(*first);
  const Zel_Point3D& second_tip = TipOf(second ? *second : *first);
  // The direction from the first tip to the second, in radians until it is written. With one
  // terminator both differences are 0.
  const double rotation = st_vector_angle(second_tip.x - first_tip.x, second_tip.y - first_tip.y);
  WriteDimensionEntity(writer, block, dimension, DimensionKind::Rotated, first_tip, [&](DxfStream& out) {
    WriteSubclassMarker(out, "AcDbAlignedDimension");
    WritePointGroups(out, group::dimension::kFirstFeaturePoint, FirstFeaturePoint(dimension, first_tip, second_tip));
    WritePointGroups(out, group::dimension::kSecondFeaturePoint, SecondFeaturePoint(dimension, second_tip));
    WriteRealGroup(out, group::dimension::kRotation, RadiansToDegrees(rotation));
    WriteSubclassMarker(out, "AcDbRotatedDimension");
  });
}

void WriteRadialDimensionEntity(DxfWriterContext& writer, std::string_view block, st_dimension& dimension) {
  const st_leader_terminator* terminator = dimension.terminator(kFirstTerminator);
  if (!terminator) return;
  const Zel_Point3D& tip = TipOf(*terminator);
  // The centre is put at z = 0 and, unlike in the diametric and rotated kinds, is the definition
  // point in place of a tip.
  const Zel_Point3D centre(dimension.centre.x, dimension.centre.y, 0);
  WriteDimensionEntity(writer, block, dimension, DimensionKind::Radial, centre, [&](DxfStream& out) {
    WriteSubclassMarker(out, "AcDbRadialDimension");
    WritePointGroups(out, group::dimension::kCirclePoint, tip);
    // Measured in the plane, so the tip's z does not count: centre (0,0) and tip (3,4) give 5.
    WriteRealGroup(out, group::dimension::kLeaderLength, std::hypot(centre.x - tip.x, centre.y - tip.y));
  });
}

}  // namespace ostrel
