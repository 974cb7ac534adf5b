// The transformation of each kind of record. Other folders reach them through st_transform_entity and the selects.

#pragma once

#include <span>

#include "records/annotations.h"
#include "records/drawing.h"
#include "records/kind_table.h"
#include "records/points.h"
#include "records/sets.h"
#include "records/toolkit_entity.h"
#include "records/topology.h"
#include "records/value_records.h"

namespace ostrel {

// The factor for lengths: the placement's scale, or 1 in place of one that is all but 0.
double ScaleOf(const st_transformation& placement);

void st_transform_coordinates(const st_transformation& placement, std::span<Zel_Point3D> points, TransformMode mode);
// Moves the anchor in the header's info, whether it is set or not.
void st_transform_header_anchor(const st_transformation& placement, st_record& record, TransformMode mode);
// Turns the direction and scales the magnitude.
void TransformVector(const st_transformation& placement, st_vector& vector, TransformMode mode);

// Transforms a record that may be absent by its row in the table of kinds, if the row has the traits.
bool TransformPart(const st_transformation& placement, st_record* part, TransformMode mode,
                   unsigned traits = RecordKind::kMoved);

// Moves a replica's parent by the replica's own transformation, which is then reset to the identity.
void ApplyOwnTransformation(std::optional<st_transformation>& own, st_record* parent, TransformMode mode);

// False, with nothing moved, unless every patch is bicubic.
bool st_transform_parametric_surface(const st_transformation& placement, st_parametric_surface& surface,
                                     TransformMode mode);

// Points and placements.
void st_transform_cartesian_point_with_infos(const st_transformation& placement, st_point& point, TransformMode mode);
void st_transform_axis2_placement_select(const st_transformation& placement, st_placement_record& record,
                                         TransformMode mode);

// Curves. A negative scale leaves the axes of an ellipse, a hyperbola and a parabola as they are.
void st_transform_line(const st_transformation& placement, st_line& line, TransformMode mode);
void st_transform_polyline(const st_transformation& placement, st_polyline& polyline, TransformMode mode);
void st_transform_circle(const st_transformation& placement, st_circle& circle, TransformMode mode);
void st_transform_ellipse(const st_transformation& placement, st_ellipse& ellipse, TransformMode mode);
void st_transform_hyperbola(const st_transformation& placement, st_hyperbola& hyperbola, TransformMode mode);
void st_transform_parabola(const st_transformation& placement, st_parabola& parabola, TransformMode mode);
void st_transform_super_curve(const st_transformation& placement, st_super_curve& curve, TransformMode mode);
void st_transform_bspline_curve(const st_transformation& placement, st_b_spline_curve& curve, TransformMode mode);
void st_transform_trimmed_curve(const st_transformation& placement, st_trimmed_curve& curve, TransformMode mode);
void st_transform_parametric_curve(const st_transformation& placement, st_parametric_curve& curve, TransformMode mode);
void st_transform_composite_curve(const st_transformation& placement, st_composite_curve& curve, TransformMode mode);
void st_transform_offset_curve(const st_transformation& placement, st_offset_curve& curve, TransformMode mode);
void st_transform_surface_curve(const st_transformation& placement, st_surface_curve& curve, TransformMode mode);

// Surfaces.
void st_transform_plane(const st_transformation& placement, st_plane& plane, TransformMode mode);
void st_transform_cylindrical_surface(const st_transformation& placement, st_cylindrical_surface& cylinder,
                                      TransformMode mode);
void st_transform_conical_surface(const st_transformation& placement, st_conical_surface& cone, TransformMode mode);
void st_transform_spherical_surface(const st_transformation& placement, st_spherical_surface& sphere,
                                    TransformMode mode);
void st_transform_toroidal_surface(const st_transformation& placement, st_toroidal_surface& torus, TransformMode mode);
void st_transform_surface_of_linear_extrusion(const st_transformation& placement,
                                              st_surface_of_linear_extrusion& surface, TransformMode mode);
void st_transform_surface_of_revolution(const st_transformation& placement, st_surface_of_revolution& surface,
                                        TransformMode mode);
void st_transform_ruled_surface(const st_transformation& placement, st_ruled_surface& surface, TransformMode mode);
void st_transform_rectangular_trimmed_surface(const st_transformation& placement,
                                              st_rectangular_trimmed_surface& surface, TransformMode mode);
void st_transform_curve_bounded_surface(const st_transformation& placement, st_curve_bounded_surface& surface,
                                        TransformMode mode);
void st_transform_bspline_surface(const st_transformation& placement, st_b_spline_surface& surface, TransformMode mode);
void st_transform_offset_surface(const st_transformation& placement, st_offset_surface& surface, TransformMode mode);
void st_transform_super_surface(const st_transformation& placement, st_super_surface& surface, TransformMode mode);

// Replicas. Each first applies its own transformation to its parent. A surface replica then keeps the placement as its
// own; the others apply it too, and are left with the identity, or with none.
void st_transform_curve_replica(const st_transformation& placement, st_curve_replica& replica, TransformMode mode);
void st_transform_surface_replica(const st_transformation& placement, st_surface_replica& replica, TransformMode mode);
void st_transform_geometric_set_replica(const st_transformation& placement, st_geometric_set_replica& replica,
                                        TransformMode mode);
void st_transform_drawing_replica(const st_transformation& placement, st_drawing_replica& replica, TransformMode mode);

// Groups. The vertices and edges of a shell move only the first time.
void st_transform_geometric_set(const st_transformation& placement, st_geometric_set& set, TransformMode mode);
void st_transform_shell(const st_transformation& placement, st_shell& shell, TransformMode mode);
void st_transform_piping_entity(const st_transformation& placement, st_piping_entity& pipe, TransformMode mode);
void st_transform_zel_mesh(const st_transformation& placement, st_toolkit_mesh& record, TransformMode mode);

// Annotations. A text is turned by adding to the angles of its style. While the configuration's TEXTE_LURVAN is set,
// the text of a linear dimension stays where it is.
void st_transform_dimension_curve(const st_transformation& placement, st_dimension_curve& curve, TransformMode mode);
void st_transform_leader_terminator(const st_transformation& placement, st_leader_terminator& terminator,
                                    TransformMode mode);
void st_transform_annotation_fill_area_occurrence(const st_transformation& placement, st_fill_area_occurrence& area,
                                                  TransformMode mode);
void st_transform_angular_dimension(const st_transformation& placement, st_dimension& dimension, TransformMode mode);
void st_transform_curve_dimension(const st_transformation& placement, st_dimension& dimension, TransformMode mode);
void st_transform_diameter_dimension(const st_transformation& placement, st_dimension& dimension, TransformMode mode);
void st_transform_linear_dimension(const st_transformation& placement, st_dimension& dimension, TransformMode mode);
void st_transform_radius_dimension(const st_transformation& placement, st_dimension& dimension, TransformMode mode);
void st_transform_ordinate_dimension(const st_transformation& placement, st_dimension& dimension, TransformMode mode);
void st_transform_composite_text(const st_transformation& placement, st_composite_text& text, TransformMode mode);
void st_transform_symbol(const st_transformation& placement, st_symbol& symbol, TransformMode mode);

}  // namespace ostrel
