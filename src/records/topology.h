// The topology records, after ISO 10303-42: vertices, edges, loops, faces and shells.
//
// A transformation marks the vertices and edges that it has moved in their header's `use`, so that one that several
// faces share moves once.

#pragma once

#include <optional>
#include <vector>

#include "records/surfaces.h"

namespace ostrel {

// Each new topology record takes the next running id of the process as its header's id.
struct st_topology_item : st_record {
  static constexpr bool Covers(TypeCode type) { return type >= ZEL_TYPE_VERTEX && type <= ZEL_TYPE_PATH; }

 protected:
  st_topology_item();
};

struct st_vertex : RecordOf<st_topology_item, ZEL_TYPE_VERTEX> {
  std::optional<Zel_Point3D> vertex_geometry;
};

struct st_edge_curve : RecordOf<st_topology_item, ZEL_TYPE_EDGE_CURVE> {
  Ref<st_vertex> edge_start;
  Ref<st_vertex> edge_end;
  Ref<st_curve_select> edge_geometry;
  bool same_sense = true;
};

struct st_oriented_edge : RecordOf<st_topology_item, ZEL_TYPE_ORIENTED_EDGE> {
  Ref<st_vertex> edge_start;
  Ref<st_vertex> edge_end;
  Ref<st_edge_curve> edge_element;
  bool orientation = true;
};

struct st_edge : RecordOf<st_topology_item, ZEL_TYPE_EDGE> {
  Ref<st_record> specific;  // an edge curve or an oriented edge
  Ref<st_vertex> edge_start;
  Ref<st_vertex> edge_end;
};

struct st_vertex_loop : RecordOf<st_topology_item, ZEL_TYPE_VERTEX_LOOP> {
  Ref<st_vertex> loop_vertex;
};

struct st_edge_loop : RecordOf<st_topology_item, ZEL_TYPE_EDGE_LOOP> {
  std::vector<Ref<st_oriented_edge>> edge_list;
};

struct st_poly_loop : RecordOf<st_topology_item, ZEL_TYPE_POLY_LOOP> {
  std::vector<Zel_Point3D> polygon;
};

struct st_path : RecordOf<st_topology_item, ZEL_TYPE_PATH, ZEL_TYPE_OPEN_PATH, ZEL_TYPE_ORIENTED_PATH> {
  Ref<st_record> specific;  // the loop or path that a plain path stands for, if any
  std::vector<Ref<st_oriented_edge>> edge_list;
  bool orientation = true;
};

struct st_face_bound : RecordOf<st_topology_item, ZEL_TYPE_FACE_BOUND, ZEL_TYPE_FACE_OUTER_BOUND> {
  Ref<st_record> bound;  // a vertex, edge or poly loop
  bool orientation = true;
};

struct st_face_surface : RecordOf<st_topology_item, ZEL_TYPE_ADVANCED_FACE, ZEL_TYPE_FACE_SURFACE> {
  std::vector<Ref<st_face_bound>> bounds;
  Ref<st_surface_select> face_geometry;
  bool same_sense = true;
};

// A face that could not be converted holds nothing.
struct st_face : RecordOf<st_topology_item, ZEL_TYPE_FACE> {
  Ref<st_record> specific;  // an st_face_surface or an st_oriented_face
  std::vector<Ref<st_face_bound>> bounds;
  Ref<st_curve_bounded_surface> bounded_surface;
};

struct st_oriented_face : RecordOf<st_topology_item, ZEL_TYPE_ORIENTED_FACE, ZEL_TYPE_SUBFACE> {
  std::vector<Ref<st_face_bound>> bounds;
  Ref<st_face> face_element;
  bool orientation = true;
};

struct st_vertex_shell : RecordOf<st_topology_item, ZEL_TYPE_VERTEX_SHELL> {
  Ref<st_vertex_loop> vertex_shell_extent;
};

// An open or a closed shell.
struct st_connected_face_set : RecordOf<st_topology_item, ZEL_TYPE_OPEN_SHELL, ZEL_TYPE_CLOSED_SHELL> {
  std::vector<Ref<st_face>> cfs_faces;
  double tolerance = 1e-8;  // of a closed shell
  bool orientation = true;
};

struct st_oriented_shell : RecordOf<st_topology_item, ZEL_TYPE_ORIENTED_OPEN_SHELL, ZEL_TYPE_ORIENTED_CLOSED_SHELL> {
  std::vector<Ref<st_face>> cfs_faces;
  Ref<st_connected_face_set> shell_element;
  bool orientation = true;
};

struct st_shell : RecordOf<st_topology_item, ZEL_TYPE_SHELL> {
  Ref<st_record> specific;  // a vertex, wire, open or closed shell
};

// The loops of a wire shell, the shells of a shell-based model, or the face sets of a face-based one.
struct st_topology_list : RecordOf<st_topology_item, ZEL_TYPE_WIRE_SHELL, ZEL_TYPE_SHELL_BASED_WIREFRAME_MODEL,
                                   ZEL_TYPE_SHELL_BASED_SURFACE_MODEL, ZEL_TYPE_FACE_BASED_SURFACE_MODEL> {
  std::vector<Ref<st_record>> items;
};

inline Ref<st_vertex> st_new_vertex() { return MakeRecord<st_vertex>(); }
inline Ref<st_edge> st_new_edge() { return MakeRecord<st_edge>(); }
inline Ref<st_face_bound> st_new_face_bound() { return MakeRecord<st_face_bound>(); }
inline Ref<st_face_bound> st_new_face_outer_bound() { return MakeRecord<st_face_bound>(ZEL_TYPE_FACE_OUTER_BOUND); }
inline Ref<st_oriented_face> st_new_subface() { return MakeRecord<st_oriented_face>(ZEL_TYPE_SUBFACE); }
inline Ref<st_face> st_new_face() { return MakeRecord<st_face>(); }
inline Ref<st_connected_face_set> st_new_closed_shell() {
  return MakeRecord<st_connected_face_set>(ZEL_TYPE_CLOSED_SHELL);
}
inline Ref<st_shell> st_new_shell() { return MakeRecord<st_shell>(); }

}  // namespace ostrel
