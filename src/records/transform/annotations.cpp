// The transformation of texts, leaders, dimensions, symbols and their replicas.

#include <algorithm>
#include <cmath>

#include "records/roughness.h"
#include "records/transform/by_kind.h"
#include "records/vector_algebra.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

// The angle from a text's direction to the placement's first axis. The side is told by the signs of their cross
// product, which for a turn in the sheet is that of its z alone.
double TextRotation(const st_transformation& placement, const Zel_Vector3D& direction) {
  constexpr double kRoundingNoise = 1e-12;
  // The product of the lengths is also the size that the cross product can reach, so the noise
  // limit below is taken relative to it. A zero length or a NaN fails the test and counts as no
  // turn.
  const double lengths = placement.axis1.Length() * direction.Length();
  if (!(lengths > 0.0)) return 0.0;
  // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
  double angle = std::acos(std::clamp(direction.Dot(placement.axis1) / lengths, -1.0, 1.0));
  const Zel_Vector3D normal = direction.Cross(placement.axis1);
  for (const double component : {normal.x, normal.y, normal.z}) {
    // acos gives only 0 to pi, so a negative component selects the other side. In the sheet, from
    // (1, 0, 0) to (0, 1, 0) the cross product's z is 1 and the angle stays pi/2; to (0, -1, 0) it
    // is -1 and the angle becomes 3 pi/2.
    if (component < -kRoundingNoise * lengths) angle = kTwoPi - angle;
  }
  return angle;
}

// Where a point of the plane z = 0 goes.
Zel_Point3D MapFlat(const st_transformation& placement, double x, double y, TransformMode mode) {
  Zel_Point3D point{x, y, 0.0};
  st_transform_cartesian_point(placement, point, mode);
  return point;
}

void MoveText(const st_transformation& placement, st_text_occurrence& text) {
  // The direction of a vertical text is only its mark: it turns as much as any other text.
  const Zel_Vector3D& direction = text.item.placement.ref_direction;
  const double angle = TextRotation(placement, direction == kUnitY ? kUnitX : direction);
  st_transform_cartesian_point(placement, text.position());
  st_text_style& style = text.style;
  // The style keeps its own reference point apart from the text's position, so both must be moved
  // or they drift apart. Only x and y are kept.
  const Zel_Point3D reference = MapFlat(placement, style.x, style.y, TransformMode::Forward);
  style.x = reference.x;
  style.y = reference.y;
  style.box_rotate_angle += angle;
  // The same turn goes to both angles, so a second angle that began as a copy stays equal to the
  // first. The sums are not brought back below a full turn.
  style.second_rotate_angle += angle;
  style.box_height *= ScaleOf(placement);
  // Height and width are lengths and follow the scale; `second_width` is a factor and must not.
  style.box_width *= ScaleOf(placement);
}

void MoveRoughness(const st_transformation& placement, st_annotation_roughness& mark, TransformMode mode) {
  const double angle = TextRotation(placement, mark.text.direction);
  const double scale = ScaleOf(placement);
  st_transform_cartesian_point(placement, mark.position);
  mark.angle += angle;
  mark.text.angle += angle;
  for (double& length : mark.text.lengths) length *= scale;
  for (st_roughness_item& item : mark.items) {
    item.size *= scale;
    // The points of these items are only scaled, neither turned nor shifted, while the points of
    // the entries below go through the whole placement.
    item.point *= scale;
  }
  for (st_roughness_entry& entry : mark.entries) {
    for (Zel_Point3D& point : entry.points) point = MapFlat(placement, point.x, point.y, mode);
    const Zel_Point3D moved = MapFlat(placement, entry.item.point.x, entry.item.point.y, mode);
    // MapFlat works from z = 0, so the entry's own z is put back unchanged.
    entry.item.point = {moved.x, moved.y, entry.item.point.z};
  }
}

// The curve may be held directly or through a select.
void TransformCurveOf(const st_transformation& placement, st_curve_occurrence& occurrence, TransformMode mode) {
  st_record* curve = occurrence.curve.get();
  // The second call runs only when the first returns false, so a curve whose row has the
  // kMovedInCurve trait is not moved twice.
  if (!TransformPart(placement, curve, mode, RecordKind::kMovedInCurve)) TransformPart(placement, curve, mode);
}

// Moves the contents in the slots from `first` up to, but not including, `end`.
void MoveContents(const st_transformation& placement, st_dimension& dimension, std::size_t first, std::size_t end,
                  TransformMode mode) {
  for (std::size_t slot = first; slot < end; ++slot) TransformPart(placement, dimension.element(slot), mode);
}

constexpr std::size_t kRadialSlots = 2;  // of a radius or an ordinate dimension
constexpr std::size_t kDiameterSlots = 3;
constexpr std::size_t kFullSlots = 5;  // of an angular or a linear dimension

}  // namespace

void st_transform_dimension_curve(const st_transformation& placement, st_dimension_curve& curve, TransformMode mode) {
  st_transform_header_anchor(placement, curve, mode);
  TransformCurveOf(placement, curve, mode);
}

void st_transform_leader_terminator(const st_transformation& placement, st_leader_terminator& terminator,
                                    TransformMode mode) {
  st_transform_header_anchor(placement, terminator, mode);
  // Both factors are sizes of the symbol: at scale 2, a terminator 3 wide and 4 long becomes 6
  // wide and 8 long.
  terminator.symbol.x_scale *= ScaleOf(placement);
  terminator.symbol.y_scale *= ScaleOf(placement);
  st_transform_cartesian_point(placement, terminator.symbol.location, mode);
  TransformCurveOf(placement, terminator, mode);
}

void st_transform_annotation_fill_area_occurrence(const st_transformation& placement, st_fill_area_occurrence& area,
                                                  TransformMode mode) {
  st_transform_header_anchor(placement, area, mode);
  for (const Ref<st_curve_select>& boundary : area.boundaries) TransformPart(placement, boundary.get(), mode);
}

void st_transform_angular_dimension(const st_transformation& placement, st_dimension& dimension, TransformMode mode) {
  st_transform_header_anchor(placement, dimension, mode);
  MoveContents(placement, dimension, 0, kFullSlots, mode);
}

// The caller's mode is ignored here, and every slot in `contents` is moved instead of a fixed
// number.
void st_transform_curve_dimension(const st_transformation& placement, st_dimension& dimension, TransformMode) {
  st_transform_header_anchor(placement, dimension, TransformMode::Forward);
  MoveContents(placement, dimension, 0, dimension.contents.size(), TransformMode::Forward);
}

void st_transform_diameter_dimension(const st_transformation& placement, st_dimension& dimension, TransformMode mode) {
  st_transform_header_anchor(placement, dimension, TransformMode::Forward);
  MoveContents(placement, dimension, 0, kDiameterSlots, mode);
  // The centre is a field of its own and not one of the slots, so it needs its own move.
  st_transform_cartesian_point(placement, dimension.centre, mode);
}

void st_transform_linear_dimension(const st_transformation& placement, st_dimension& dimension, TransformMode mode) {
  st_transform_header_anchor(placement, dimension, mode);
  const bool text_stays = CurrentOptions().transformation.texte_lurvan != 0;
  // Slot 0 is the text. Starting at 1 leaves it in place while slots 1 to 4 still move.
  MoveContents(placement, dimension, text_stays ? 1 : 0, kFullSlots, mode);
}

void st_transform_radius_dimension(const st_transformation& placement, st_dimension& dimension, TransformMode mode) {
  st_transform_header_anchor(placement, dimension, mode);
  MoveContents(placement, dimension, 0, kRadialSlots, mode);
  st_transform_cartesian_point(placement, dimension.centre, mode);
}

void st_transform_ordinate_dimension(const st_transformation& placement, st_dimension& dimension, TransformMode mode) {
  st_transform_header_anchor(placement, dimension, mode);
  MoveContents(placement, dimension, 0, kRadialSlots, mode);
}

void st_transform_composite_text(const st_transformation& placement, st_composite_text& text, TransformMode mode) {
  TransformPart(placement, text.associated_curve.get(), TransformMode::Forward);
  for (const Ref<st_text_occurrence>& occurrence : text.collected_text) {
    // MoveText takes no mode, so the collected texts move the same way whatever the caller asked
    // for.
    if (occurrence) MoveText(placement, *occurrence);
  }
  for (const Ref<st_record>& item : text.other_items) {
    if (auto* mark = As<st_annotation_roughness>(item)) {
      MoveRoughness(placement, *mark, mode);
    } else if (auto* literal = As<st_text_literal_record>(item)) {
      // Only the literal's location moves; the directions of its placement stay as they are.
      st_transform_cartesian_point(placement, literal->item.placement.location);
    } else {
      TransformPart(placement, item.get(), mode);
    }
  }
}

void st_transform_symbol(const st_transformation& placement, st_symbol& symbol, TransformMode mode) {
  st_transform_header_anchor(placement, symbol, mode);
  TransformPart(placement, symbol.text.get(), mode);
  for (const Ref<st_tagged_select>& element : symbol.elements) TransformPart(placement, element.get(), mode);
  for (const Ref<st_leader_terminator>& leader : symbol.leaders) TransformPart(placement, leader.get(), mode);
}

void st_transform_drawing_replica(const st_transformation& placement, st_drawing_replica& replica, TransformMode mode) {
  st_transform_header_anchor(placement, replica, mode);
  if (mode == TransformMode::Compose && replica.kind() == ZEL_TYPE_SYMBOL) {
    // Here the placement is folded into the replica's own transformation and the entity is left
    // alone. The early return keeps that transformation from being reset below.
    if (replica.transformation) st_compose_transformation(placement, *replica.transformation);
    return;
  }
  if (IsReplicatedKind(replica.kind())) {
    // The replica's own transformation must come first. If it shifts x by 10 and the placement
    // doubles lengths about the origin, x = 1 goes to 11 and then 22; the reverse order would give
    // 12.
    if (replica.transformation) TransformPart(*replica.transformation, replica.entity.get(), mode);
    TransformPart(placement, replica.entity.get(), mode);
  }
  // The entity of a replicated kind already carries this transformation, so keeping it would apply
  // it again on the next pass.
  if (mode != TransformMode::Compose) replica.transformation.reset();
}

}  // namespace ostrel
