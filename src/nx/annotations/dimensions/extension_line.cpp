/*
 * Builds one of a dimension's two extension lines as a curve on the sheet. The line object is
 * converted even when an arc will replace its points, because that step also adds the strokes of
 * an embedded symbol to the geometry set. Points from either source are moved out of the
 * annotation plane before they are returned, so the curve is filled with sheet points.
 */
#include "nx/annotations/dimensions/extension_line.h"

#include <cmath>
#include <vector>

#include "nx/annotations/curves/annotation_pieces.h"
#include "nx/annotations/dimensions/leader_points.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/annotations/text/user_symbols.h"
#include "nx/records/read_object.h"
#include "nx/records/views/view_transforms.h"
#include "records/annotation/builders.h"

namespace ostrel {
namespace {

using Points = std::vector<Zel_Point3D>;

// The symbol stands at the middle of the line, and points away from the arrow.
void AddEmbeddedSymbol(int32_t object, const Points& line, const Zel_Point3D& arrow, Ref<st_geometric_set>& geometry) {
  UgObjectRecord record = ReadUgObject(object);
  if (record.labelValue4 == 0) return;
  // The end farther from the arrow gives the direction. When both ends are equally far, the last
  // point is taken.
  const Zel_Point3D& far_end =
      Distance(arrow, line.back()) < Distance(arrow, line.front()) ? line.front() : line.back();
  record.point = Lerp(line.front(), line.back(), 0.5);
  record.leaderValue = GetDirectionAngleFromX(far_end - arrow);
  for (const Ref<st_tagged_select>& stroke : DrawUgAnnotationUserSymbol(record))
    AddSymbolItem(geometry, stroke->entity);
}

Points ConvertLine(const UgObjectRecord& record, bool is_first, Ref<st_geometric_set>& geometry) {
  const ObjectKind kind = is_first ? ObjectKind::ANN_LINE_extension_line1 : ObjectKind::ANN_LINE_extension_line2;
  for (const int32_t object : record.objectArrays.objects) {
    // Objects that give no line are skipped. The first that gives one ends the search, so later
    // ones are not looked at.
    const Ref<st_polyline> line = ConvertUgCurveObject(object, kind);
    if (!line) continue;
    MovePointsToSheet(UgAnnotationPlane(record), line->points);
    // Arrow 0 belongs to the first line and arrow 1 to the second, so with one arrow the second
    // line draws no symbol. Without arrows the first line's own start stands in, and the symbol
    // then points from its front to its back.
    if (const size_t arrow = is_first ? 0 : 1; arrow < CountUgArrows(record)) {
      AddEmbeddedSymbol(object, line->points, GetUgArrowTip(record, arrow), geometry);
    } else if (is_first) {
      AddEmbeddedSymbol(object, line->points, line->points.front(), geometry);
    }
    return line->points;
  }
  return {};
}

Points ConvertArc(const UgObjectRecord& record, bool is_first) {
  const std::vector<UgArcPiece> arcs =
      ListUgArcPieces(record, is_first ? ObjectKind::ANN_ARC_extension_arc1 : ObjectKind::ANN_ARC_extension_arc2);
  if (arcs.empty()) return {};
  Points points = SampleUgArc(*arcs.front().circle, arcs.front().stretches.first());
  MovePointsToSheet(UgAnnotationPlane(record), points);
  return points;
}

}  // namespace

Ref<st_dimension_curve> BuildExtensionLineElement(const UgObjectRecord& record, UgExtensionLine which,
                                                  Ref<st_geometric_set>& geometry) {
  constexpr int32_t kWitnessLineForm = 40;
  const bool is_first = which == UgExtensionLine::First;
  Points points = ConvertLine(record, is_first, geometry);
  if (Points arc = ConvertArc(record, is_first); !arc.empty()) points.swap(arc);
  if (points.empty()) return nullptr;

  // A witness line opens with the gap between it and the part, which has no length here.
  points.insert(points.begin(), Zel_Point3D(points.front()));
  Ref<st_dimension_curve> curve = MakeRecord<st_dimension_curve>();
  SetEntityColourAndLayer(record.lineStyle2.colour, record.layer, *curve);
  st_fill_leader_curve(*curve, points);
  // The inner curve takes the header before the form number is set, so the number stays on the
  // outer entity.
  curve->curve->header = curve->header;
  curve->header.form_flag = kWitnessLineForm;
  return curve;
}

double GetDirectionAngleFromX(const Zel_Vector3D& direction) {
  // atan2 gives angles from minus half a turn to half a turn. Straight down, (0, -1), comes out as
  // minus a quarter turn and becomes three quarters.
  const double angle = std::atan2(direction.y, direction.x);
  return angle < 0 ? angle + kTwoPi : angle;
}

}  // namespace ostrel
