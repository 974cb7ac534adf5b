// The maps of points and directions, and the transformation of selects, sets and sheets.

#include "records/transform/transform.h"

#include <cmath>

#include "records/geometry/conversion/parametric.h"
#include "records/transform/by_kind.h"
#include "runtime/config.h"
#include "util/zel_axis_system.h"

namespace ostrel {
namespace {

// Holds the basic maps of points and directions and the entry points that move whole records.
// Points pass through st_transform_coordinates, where the mode decides how axes, origin and scale
// combine; directions use the axes alone. TransformPart looks up the kind of a record and calls
// its function, which may call back into these maps or into TransformPart for nested records.
// Selects, sets, replicas, sheets and pipes are handled by breaking them down into such parts.
Zel_Vector3D OntoAxes(const st_transformation& placement, const Zel_Vector3D& global) {
  return {global.Dot(placement.axis1), global.Dot(placement.axis2), global.Dot(placement.axis3)};
}

void TransformElements(const st_transformation& placement, std::span<const Ref<st_tagged_select>> elements,
                       TransformMode mode) {
  for (const Ref<st_tagged_select>& element : elements) TransformPart(placement, element.get(), mode);
}

// Puts a B-spline surface in place of a parametric one.
void ReplaceParametricSurface(st_select& select) {
  if (const auto* surface = select.Get<st_parametric_surface>()) {
    if (Ref<st_b_spline_surface> converted = st_parametric_surface_to_bspline(*surface)) select.entity = converted;
  }
}

// A replica that already has a transformation gets it mapped by the placement; one without simply
// takes the placement over. The parent is not touched in either case.
void PlaceReplica(const st_transformation& placement, std::optional<st_transformation>& own) {
  if (own) {
    st_transform_cartesian_transformation_operator(placement, *own);
  } else {
    own = placement;
  }
}

}  // namespace

// A scale near zero, such as one never set, counts as 1, so that geometry does not collapse into a
// point. Negative scales pass through: -2 stays -2.
double ScaleOf(const st_transformation& placement) {
  return std::abs(placement.scale) < kPointTolerance ? 1.0 : placement.scale;
}

// With unit axes along x, y, z, origin (10, 0, 0) and scale 2, the point (1, 0, 0) goes to 12 in x
// under Forward and to 22 under ScaledForward, where the origin is scaled too.
void st_transform_coordinates(const st_transformation& placement, std::span<Zel_Point3D> points, TransformMode mode) {
  const double scale = ScaleOf(placement);
  // A copy, since the z of the origin may be scaled below while the placement must stay as it is.
  Zel_Point3D origin = placement.local_origin;
  switch (mode) {
    case TransformMode::Forward:
      if (CurrentOptions().suppression.vue == 1) origin.z *= scale;
      for (Zel_Point3D& point : points) point = scale * placement.AlongAxes(point) + origin;
      break;
    case TransformMode::ScaledForward:
      for (Zel_Point3D& point : points) point = scale * (placement.AlongAxes(point) + origin);
      break;
    // The inverse modes also multiply by the scale. To undo a Forward map at scale 2, the
    // placement has to carry 0.5: with origin 10 in x, the point 12 gives 0.5 * (12 - 10) = 1.
    case TransformMode::Inverse:
    case TransformMode::ScaledInverse:
      for (Zel_Point3D& point : points) point = scale * OntoAxes(placement, point - origin);
      break;
    // Compose leaves points as they are; only directions react to it.
    case TransformMode::Compose:
      break;
  }
}

void st_transform_cartesian_point(const st_transformation& placement, Zel_Point3D& point, TransformMode mode) {
  st_transform_coordinates(placement, {&point, 1}, mode);
}

// Neither origin nor scale enters, so with orthonormal axes the length stays. Modes other than the
// two forward ones, Compose included, project onto the axes.
void st_transform_direction(const st_transformation& placement, Zel_Vector3D& direction, TransformMode mode) {
  const bool forward = mode == TransformMode::Forward || mode == TransformMode::ScaledForward;
  direction = forward ? placement.AlongAxes(direction) : OntoAxes(placement, direction);
}

void TransformVector(const st_transformation& placement, st_vector& vector, TransformMode mode) {
  st_transform_direction(placement, vector.orientation, mode);
  vector.magnitude *= ScaleOf(placement);
}

void st_transform_header_anchor(const st_transformation& placement, st_record& record, TransformMode mode) {
  if (record.header.info) st_transform_cartesian_point(placement, record.header.info->anchor, mode);
}

void st_transform_axis2_placement_3d(const st_transformation& placement, st_axis2_placement& moved,
                                     TransformMode mode) {
  st_transform_cartesian_point(placement, moved.location, mode);
  st_transform_direction(placement, moved.ref_direction, mode);
  // For a two-dimensional placement the axis is left as it stands.
  if (!moved.two_dimensional) st_transform_direction(placement, moved.axis, mode);
}

void st_transform_axis2_placement_select(const st_transformation& placement, st_placement_record& record,
                                         TransformMode mode) {
  // Records of kAxis2PlacementSelectType keep their anchor; the placement itself moves either way.
  if (record.type() != kAxis2PlacementSelectType) st_transform_header_anchor(placement, record, mode);
  st_transform_axis2_placement_3d(placement, record.placement, mode);
}

void st_transform_cartesian_transformation_operator(const st_transformation& placement, st_transformation& moved,
                                                    TransformMode mode) {
  st_transformation result = moved;  // the two may be one object
  st_transform_cartesian_point(placement, result.local_origin, mode);
  for (Zel_Vector3D* axis : {&result.axis1, &result.axis2, &result.axis3}) {
    st_transform_direction(placement, *axis, mode);
  }
  moved = result;
}

void st_transform_cartesian_point_with_infos(const st_transformation& placement, st_point& point, TransformMode mode) {
  // The anchor goes Forward even if the coordinates take another mode.
  st_transform_header_anchor(placement, point, TransformMode::Forward);
  st_transform_cartesian_point(placement, point.coordinates, mode);
}

// The common dispatcher for nested records. The traits narrow the lookup to kinds fit for the
// calling context. False means that the part is null or that no kind was found, and nothing has
// moved then; callers such as st_transform_bspline_curve use this to fall back on their own
// points.
bool TransformPart(const st_transformation& placement, st_record* part, TransformMode mode, unsigned traits) {
  const RecordKind* kind = part ? FindRecordKind(part->type(), traits) : nullptr;
  if (kind) kind->transform(placement, *part, mode);
  return kind != nullptr;
}

int st_transform_entity(const st_transformation& placement, st_record& entity, TransformMode mode) {
  constexpr TypeRange kAlwaysForward[] = {ZEL_TYPE_DIRECTION, ZEL_TYPE_PLANE, ZEL_TYPE_SURFACE};
  // For these types the mode of the caller is overridden before the lookup, so asking for an
  // inverse still moves them Forward.
  if (IsAmong(entity.type(), kAlwaysForward)) mode = TransformMode::Forward;
  return TransformPart(placement, &entity, mode) ? kRecordDone : kRecordKindNotHandled;
}

int st_transform_entity(const std::optional<st_transformation>& placement, st_record* entity, TransformMode mode) {
  // Both the placement and the record have to be present before either is dereferenced.
  return placement && entity ? st_transform_entity(*placement, *entity, mode) : kRecordNullArgument;
}

int st_transform_entity_by_axis_system(const Zel_AxisSystem& axis_system, st_record& entity, TransformMode mode) {
  return st_transform_entity(st_axis_system_to_transformation(axis_system), entity, mode);
}

st_transformation st_axis_system_to_transformation(const Zel_AxisSystem& axis_system) {
  return st_new_cartesian_transformation_operator_3d_with(axis_system.GetXAxis(), axis_system.GetYAxis(),
                                                          axis_system.GetZAxis(), axis_system.GetOrigin(),
                                                          axis_system.GetScale());
}

Zel_AxisSystem st_transformation_to_axis_system(const st_transformation& transformation) {
  return {transformation.axis1, transformation.axis2, transformation.axis3, transformation.local_origin,
          transformation.scale};
}

void st_transform_curve_select(const st_transformation& placement, st_curve_select& select, TransformMode mode) {
  st_transform_header_anchor(placement, select, mode);
  TransformPart(placement, select.entity.get(), mode, RecordKind::kMovedInCurve);
}

void st_transform_surface_select(const st_transformation& placement, st_surface_select& select, TransformMode mode) {
  st_transform_header_anchor(placement, select, TransformMode::Forward);
  auto* parametric = select.Get<st_parametric_surface>();
  // The parametric form is tried first, as it keeps the kind of surface. Only if that fails does
  // ReplaceParametricSurface swap in a B-spline surface, and this must happen before the dispatch
  // below so that the lookup sees the new record.
  if (parametric && st_transform_parametric_surface(placement, *parametric, mode)) return;
  ReplaceParametricSurface(select);
  TransformPart(placement, select.entity.get(), mode, RecordKind::kMovedInSurface);
}

void st_transform_geometric_set_select_entity(const st_transformation& placement, st_tagged_select& select,
                                              TransformMode mode) {
  st_transform_header_anchor(placement, select, mode);
  st_transformation normalised = placement;
  // Axes that are not of unit length would stretch the result: projecting (1, 0, 0) onto an axis
  // (2, 0, 0) gives 2, after normalising 1. The work is done on a copy, and keep_axis_lengths lets
  // the stretch through. The scale stays in force in both cases.
  if (!placement.keep_axis_lengths) {
    for (Zel_Vector3D* axis : {&normalised.axis1, &normalised.axis2, &normalised.axis3}) axis->Normalize();
  }
  ReplaceParametricSurface(select);
  TransformPart(normalised, select.entity.get(), mode, RecordKind::kMovedInSet);
}

void st_transform_geometric_set(const st_transformation& placement, st_geometric_set& set, TransformMode mode) {
  st_transform_header_anchor(placement, set, mode);
  // The specific record decides where the elements live: a replica passes the move on to its
  // parent set, a curve set brings its own list, and otherwise the list of the set itself is used.
  if (auto* replica = As<st_geometric_set_replica>(set.specific)) {
    st_transform_geometric_set_replica(placement, *replica, mode);
  } else if (const auto* curves = As<st_geometric_curve_set>(set.specific)) {
    TransformElements(placement, curves->elements, mode);
  } else {
    TransformElements(placement, set.elements, mode);
  }
}

void st_transform_geometric_set_replica(const st_transformation& placement, st_geometric_set_replica& replica,
                                        TransformMode mode) {
  // The replica's own transformation comes before the placement, which applies to the set as
  // already placed by it.
  ApplyOwnTransformation(replica.transformation, replica.parent_set.get(), mode);
  TransformPart(placement, replica.parent_set.get(), mode);
}

void ApplyOwnTransformation(std::optional<st_transformation>& own, st_record* parent, TransformMode mode) {
  if (!own) return;
  // Mapping points in space reads the third axis too, so a two-dimensional transformation gets
  // kUnitZ for it before use.
  if (own->two_dimensional) own->axis3 = kUnitZ;
  TransformPart(*own, parent, mode);
  // What has just been worked into the parent is dropped, so a later call does not apply it again.
  // Only the two_dimensional flag is carried over.
  own = st_transformation{.two_dimensional = own->two_dimensional};
}

void st_transform_piping_entity(const st_transformation& placement, st_piping_entity& pipe, TransformMode mode) {
  TransformPart(placement, pipe.centre_curve.get(), mode);
  TransformPart(placement, pipe.geometry.get(), mode);
  for (st_piping_entity::End& end : pipe.ends) {
    st_transform_cartesian_point(placement, end.position, mode);
    // The size is a length and takes the scale; the directions of the end are only turned.
    end.size *= ScaleOf(placement);
    for (Zel_Vector3D& direction : end.directions) st_transform_direction(placement, direction, mode);
  }
}

// The mesh does its own mapping from an axis system, so the mode has no influence here.
void st_transform_zel_mesh(const st_transformation& placement, st_toolkit_mesh& record, TransformMode) {
  if (record.mesh) record.mesh->Transform(st_transformation_to_axis_system(placement));
}

void st_transform_drawing(const st_transformation& placement, st_drawing& drawing, TransformMode mode) {
  for (const Ref<st_view>& view : drawing.views) {
    if (view) TransformElements(placement, view->entries, mode);
  }
  // The view points go Forward whatever the mode, unlike the entries of the views above.
  st_transform_coordinates(placement, drawing.view_points, TransformMode::Forward);
  if (!drawing.header.info) return;
  // The lengths sit in the optional header info and take the scale alone.
  for (double& side : drawing.header.info->lengths) side *= ScaleOf(placement);
}

// Replicas are placed through their own transformation, which leaves their shared parent where it
// is. Other entries have no such transformation to adjust and are moved Forward themselves.
void st_transform_fdt(const st_transformation& placement, st_fdt& container) {
  for (const Ref<st_tagged_select>& entry : container.entries) {
    if (auto* set = HeldAs<st_geometric_set_replica>(entry)) {
      PlaceReplica(placement, set->transformation);
    } else if (auto* annotation = HeldAs<st_drawing_replica>(entry)) {
      PlaceReplica(placement, annotation->transformation);
    } else {
      TransformPart(placement, entry.get(), TransformMode::Forward);
    }
  }
}

}  // namespace ostrel
