// Moves records in place by a placement: points are mapped, directions turned and lengths scaled, down through all
// that a record holds. A part that is absent is passed over. A scale below 1e-8 counts as 1.

#pragma once

#include <optional>

#include "records/placement.h"
#include "records/select.h"

namespace ostrel {

class Zel_AxisSystem;
struct st_drawing;
struct st_fdt;

// With M the matrix of the axes, O the origin and s the scale.
enum class TransformMode : int {
  Forward = 0,         // s M p + O: from the placement's coordinates to global ones
  Inverse = 1,         // s Mt (p - O)
  Compose = 2,         // points stay; the replica of a symbol takes the placement into its own
  ScaledForward = 10,  // s (M p + O)
  ScaledInverse = 11,  // as Inverse
};

// kRecordDone, or kRecordKindNotHandled with nothing changed.
int st_transform_entity(const st_transformation& placement, st_record& entity,
                        TransformMode mode = TransformMode::Forward);
// The same where either may be absent, which gives kRecordNullArgument.
int st_transform_entity(const std::optional<st_transformation>& placement, st_record* entity,
                        TransformMode mode = TransformMode::Forward);
int st_transform_entity_by_axis_system(const Zel_AxisSystem& axis_system, st_record& entity,
                                       TransformMode mode = TransformMode::Forward);

st_transformation st_axis_system_to_transformation(const Zel_AxisSystem& axis_system);
Zel_AxisSystem st_transformation_to_axis_system(const st_transformation& transformation);

// While the configuration's VUE is 1, the forward map scales the z of the origin too.
void st_transform_cartesian_point(const st_transformation& placement, Zel_Point3D& point,
                                  TransformMode mode = TransformMode::Forward);
// A direction is neither scaled nor normalised.
void st_transform_direction(const st_transformation& placement, Zel_Vector3D& direction,
                            TransformMode mode = TransformMode::Forward);
void st_transform_axis2_placement_3d(const st_transformation& placement, st_axis2_placement& moved,
                                     TransformMode mode = TransformMode::Forward);
// Moves the origin and turns the axes; the scale stays.
void st_transform_cartesian_transformation_operator(const st_transformation& placement, st_transformation& moved,
                                                    TransformMode mode = TransformMode::Forward);

// These two reach more kinds than st_transform_entity does: hyperbolas, offset curves, cones and so on.
void st_transform_curve_select(const st_transformation& placement, st_curve_select& select,
                               TransformMode mode = TransformMode::Forward);
void st_transform_surface_select(const st_transformation& placement, st_surface_select& select,
                                 TransformMode mode = TransformMode::Forward);
// Moves the held entity with the placement's axes normalised, unless they are to keep their lengths.
void st_transform_geometric_set_select_entity(const st_transformation& placement, st_tagged_select& select,
                                              TransformMode mode = TransformMode::Forward);

// Moves every view's entries and point, and scales the sheet size. The entities outside the views stay.
void st_transform_drawing(const st_transformation& placement, st_drawing& drawing,
                          TransformMode mode = TransformMode::Forward);
// Moves the entries. A replica among them keeps its content and has its own transformation moved.
void st_transform_fdt(const st_transformation& placement, st_fdt& container);

}  // namespace ostrel
