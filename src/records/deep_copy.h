// The second half of a deep copy. The first is the struct's own copy constructor, which leaves the records that it
// holds shared; Unshare gives the new record copies of its own. A struct that gains a handle gains a line here.

#pragma once

#include <array>
#include <vector>

#include "records/annotation/builders.h"
#include "records/drawing.h"
#include "records/held_kinds.h"
#include "records/points.h"
#include "records/sets.h"
#include "records/solids.h"

namespace ostrel::deep_copy {

// Replaces each handle in a freshly copied struct with a copy of the record behind it, so that the
// new record no longer shares parts with its source. The handle overload calls CopyRecord, the
// vector and array overloads go through their elements, and the overloads for structs name the
// handles to treat. Overload resolution picks the closest base, and a struct without an overload
// falls back to the one for st_record, which does nothing. A forgotten overload therefore still
// compiles and leaves the parts shared. Some overloads also reset or drop values that a copy must
// not carry.
template <class T>
void Unshare(Ref<T>& part) {
  part = CopyRecord(part);
}

template <class T>
void Unshare(std::vector<T>& parts) {
  for (T& part : parts) Unshare(part);
}

template <class T, std::size_t N>
void Unshare(std::array<T, N>& parts) {
  for (T& part : parts) Unshare(part);
}

// Must stand below the handle, vector and array overloads. Inside a template, ordinary lookup
// finds only what is declared above it, and lookup by argument type searches the namespaces of the
// records, not deep_copy.
template <class... Parts>
void UnshareAll(Parts&... parts) {
  (Unshare(parts), ...);
}

// The structs that hold only values.
inline void Unshare(st_record&) {}

// The kind of the select and the kind of the held entity together decide whether it is copied.
// When they are refused, the new select ends up empty and does not share the entity with the
// source.
inline void Unshare(st_select& select) {
  select.entity = CopyTakesHeldKind(select.type(), select.kind()) ? CopyRecord(select.entity) : nullptr;
}

inline void Unshare(st_point_on_curve& point) { Unshare(point.basis_curve); }
inline void Unshare(st_point_on_surface& point) { Unshare(point.basis_surface); }
inline void Unshare(st_degenerate_pcurve& point) { UnshareAll(point.basis_surface, point.reference_to_curve.items); }
inline void Unshare(st_point_replica& point) { Unshare(point.parent_pt); }

// Each handle is treated on its own, so a select that serves as both forms is passed to CopyRecord
// twice.
inline void Unshare(st_super_curve& curve) { UnshareAll(curve.exact_curve, curve.b_spline_curve); }
inline void Unshare(st_trimmed_curve& curve) { Unshare(curve.basis_curve); }
// Only the items hold handles. The context beside them is strings and a number, which the copy
// constructor has already duplicated.
inline void Unshare(st_pcurve& curve) { UnshareAll(curve.basis_surface, curve.reference_to_curve.items); }
inline void Unshare(st_curve_replica& curve) { Unshare(curve.parent_curve); }
inline void Unshare(st_offset_curve& curve) { Unshare(curve.basis_curve); }
inline void Unshare(st_surface_curve& curve) { UnshareAll(curve.curve_3d, curve.associated_geometry, curve.specific); }
// Serves the segmented curves without an overload of their own, the composite curve on a surface
// and the outer boundary. Their segment lists keep their length and their self_intersect stays as
// it was.
inline void Unshare(st_segmented_curve& curve) { Unshare(curve.segments); }

// The comparison relies on the order of the type codes, so a new B-spline kind must get a code on
// the proper side of this limit.
inline void Unshare(st_b_spline_curve& curve) {
  // Only the rational kinds and the general one hand on that they are periodic.
  if (curve.type() <= ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS) curve.periodic = Logical::False;
  Unshare(curve.specific);
}

inline void Unshare(st_composite_curve_segment& segment) {
  segment.flag = false;
  Unshare(segment.parent_curve);
}

// Empty segments and those without a parent curve are removed first, so they are not copied. A
// list of a good segment, an empty handle and a segment without a parent comes out with one entry.
// The source keeps its list, since the struct's copy constructor has already given this record its
// own vector. A curve marked as self-intersecting comes out as Unknown.
inline void Unshare(st_composite_curve& curve) {
  std::erase_if(curve.segments, [](const auto& segment) { return !segment || !segment->parent_curve; });
  curve.self_intersect = Logical::Unknown;
  Unshare(curve.segments);
}

// With an outer boundary set, Loop() reads the segments from there, so this record's own list is
// emptied before the copying instead of being duplicated unused.
inline void Unshare(st_boundary_curve& curve) {
  if (curve.outer) curve.segments.clear();
  UnshareAll(curve.segments, curve.outer);
}

inline void Unshare(st_swept_surface& surface) { UnshareAll(surface.specific, surface.swept_curve); }
inline void Unshare(st_surface_of_linear_extrusion& surface) { Unshare(surface.swept_curve); }
inline void Unshare(st_surface_of_revolution& surface) { Unshare(surface.swept_curve); }
inline void Unshare(st_ruled_surface& surface) { Unshare(surface.rails); }
inline void Unshare(st_blend_surface& surface) { UnshareAll(surface.supports, surface.spine); }
inline void Unshare(st_rectangular_trimmed_surface& surface) { Unshare(surface.basis_surface); }
inline void Unshare(st_surface_patch& surface) { Unshare(surface.parent_surface); }
inline void Unshare(st_rectangular_composite_surface& surface) { Unshare(surface.segments); }
inline void Unshare(st_b_spline_surface& surface) { Unshare(surface.specific); }
inline void Unshare(st_offset_surface& surface) { Unshare(surface.basis_surface); }
inline void Unshare(st_circular_blend_surface& surface) { Unshare(surface.curves); }
inline void Unshare(st_surface_replica& surface) { Unshare(surface.parent_surface); }
inline void Unshare(st_super_surface& surface) { UnshareAll(surface.exact_surface, surface.b_spline_surface); }

// The copy has implicit_outer off even where the source has it on.
inline void Unshare(st_curve_bounded_surface& surface) {
  surface.implicit_outer = false;
  UnshareAll(surface.basis_surface, surface.boundaries);
}

inline void Unshare(st_geometric_curve_set& set) { Unshare(set.elements); }
inline void Unshare(st_geometric_set& set) { UnshareAll(set.elements, set.specific); }
inline void Unshare(st_geometric_set_replica& set) { Unshare(set.parent_set); }
inline void Unshare(st_piping_entity& pipe) { UnshareAll(pipe.centre_curve, pipe.geometry); }

// Nothing here remembers which records were already copied, so a vertex held by two edges is
// passed to CopyRecord once for each edge.
inline void Unshare(st_edge_curve& edge) { UnshareAll(edge.edge_start, edge.edge_end, edge.edge_geometry); }
inline void Unshare(st_oriented_edge& edge) { UnshareAll(edge.edge_start, edge.edge_end, edge.edge_element); }
inline void Unshare(st_edge& edge) { UnshareAll(edge.specific, edge.edge_start, edge.edge_end); }
inline void Unshare(st_vertex_loop& loop) { Unshare(loop.loop_vertex); }
inline void Unshare(st_edge_loop& loop) { Unshare(loop.edge_list); }
inline void Unshare(st_path& path) { UnshareAll(path.specific, path.edge_list); }
inline void Unshare(st_face_bound& bound) { Unshare(bound.bound); }
inline void Unshare(st_face_surface& face) { UnshareAll(face.bounds, face.face_geometry); }
inline void Unshare(st_face& face) { UnshareAll(face.specific, face.bounds, face.bounded_surface); }
inline void Unshare(st_oriented_face& face) { UnshareAll(face.bounds, face.face_element); }
inline void Unshare(st_vertex_shell& shell) { Unshare(shell.vertex_shell_extent); }
inline void Unshare(st_connected_face_set& shell) { Unshare(shell.cfs_faces); }
inline void Unshare(st_oriented_shell& shell) { UnshareAll(shell.cfs_faces, shell.shell_element); }
inline void Unshare(st_shell& shell) { Unshare(shell.specific); }
inline void Unshare(st_topology_list& list) { Unshare(list.items); }

inline void Unshare(st_manifold_solid_brep& solid) { UnshareAll(solid.outer, solid.voids, solid.specific); }
inline void Unshare(st_solid_replica& solid) { Unshare(solid.parent_solid); }
inline void Unshare(st_csg_solid& solid) { Unshare(solid.operands); }
inline void Unshare(st_shape_representation& shape) { Unshare(shape.items); }

inline void Unshare(st_composite_text& text) {
  UnshareAll(text.collected_text, text.other_items, text.associated_curve);
}
inline void Unshare(st_curve_occurrence& occurrence) { Unshare(occurrence.curve); }
inline void Unshare(st_subfigure_occurrence& occurrence) { Unshare(occurrence.item); }
inline void Unshare(st_fill_area_occurrence& area) { Unshare(area.boundaries); }
inline void Unshare(st_dimension& dimension) { Unshare(dimension.contents); }
inline void Unshare(st_associative_dimension& dimension) { UnshareAll(dimension.dimension, dimension.associated); }
inline void Unshare(st_symbol& symbol) { UnshareAll(symbol.text, symbol.leaders, symbol.elements); }

// The style is worked out again from the terminator's header and replaces whatever style came over
// from the source.
inline void Unshare(st_leader_terminator& terminator) {
  terminator.style = CurveStyleOf(terminator.header);
  Unshare(terminator.curve);
}

// The planes are an array in which some handles may be absent, and the array overload passes those
// to CopyRecord as well.
inline void Unshare(st_view& view) { UnshareAll(view.planes, view.entries); }
// Copying element by element keeps the number and order of the views, so that view_points, which
// goes by the same index, still matches.
inline void Unshare(st_drawing& drawing) { UnshareAll(drawing.views, drawing.annotations); }
// The ids are plain numbers, so the copy refers to the same objects as the source.
inline void Unshare(st_fdt& container) { Unshare(container.entries); }

}  // namespace ostrel::deep_copy
