// Enquiries about entities, parts and their topology. Lists come in the order of the transmit data.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/pk/types.h"

namespace ostrel {

PkResult<PK_CLASS_t> PK_ENTITY_ask_class(PK_ENTITY_t entity);

// The number by which a part's records name a face, edge or vertex of a body. 0 for an entity that has none.
PkResult<std::int32_t> PK_ENTITY_ask_identifier(PK_ENTITY_t entity);

// A number that the application keeps on a body or a part of its topology; 0 until it is set. Copies keep it.
PkResult<std::int32_t> PK_ENTITY_ask_user_field(PK_ENTITY_t entity);
PK_ERROR_code_t PK_ENTITY_set_user_field(PK_ENTITY_t entity, std::int32_t value);

// An independent copy of a body, whose lists have the same order and whose elements the same identifiers.
PkResult<PK_ENTITY_t> PK_ENTITY_copy(PK_ENTITY_t body);

// Deletes a body with all that it holds, or an entity that belongs to no body.
PK_ERROR_code_t PK_ENTITY_delete(PK_ENTITY_t entity);

PkResult<PkTags> PK_PARTITION_ask_bodies(PK_ENTITY_t partition);

struct PkPlacedPart {
  PK_ENTITY_t part = PK_ENTITY_null;
  PK_ENTITY_t transf = PK_ENTITY_null;  // Null where it is not moved.
};
PkResult<PkArray<PkPlacedPart>> PK_ASSEMBLY_ask_parts_transfs(PK_ENTITY_t assembly);

enum PK_BODY_type_t {
  PK_BODY_type_solid_c = 5601,
  PK_BODY_type_sheet_c = 5602,
  PK_BODY_type_wire_c = 5604,
  PK_BODY_type_general_c = 5605,
};
PkResult<PK_BODY_type_t> PK_BODY_ask_type(PK_ENTITY_t body);
PkResult<PkTags> PK_BODY_ask_shells(PK_ENTITY_t body);
PkResult<PkTags> PK_BODY_ask_faces(PK_ENTITY_t body);
PkResult<PkTags> PK_BODY_ask_edges(PK_ENTITY_t body);
PkResult<PkTags> PK_BODY_ask_vertices(PK_ENTITY_t body);

// Moves a body, exactly. PK_ERROR_wrong_transf for a transformation that does more than turn, move and scale evenly.
PK_ERROR_code_t PK_BODY_transform(PK_ENTITY_t body, PK_ENTITY_t transf);

PkResult<bool> PK_REGION_is_solid(PK_ENTITY_t region);

enum PK_SHELL_type_t {
  PK_SHELL_type_acorn_c = 3500,
  PK_SHELL_type_wireframe_c = 3501,
  PK_SHELL_type_wireframe_free_c = 3502,  // Faces only.
  PK_SHELL_type_mixed_c = 3503,
};
PkResult<PK_SHELL_type_t> PK_SHELL_ask_type(PK_ENTITY_t shell);
PkResult<PK_ENTITY_t> PK_SHELL_ask_region(PK_ENTITY_t shell);

// A face with both sides in the shell stands twice.
struct PkOrientedFaces {
  PkTags faces;
  PkArray<bool> orientations;  // True where the face's normal points out of the shell's region.
};
PkResult<PkOrientedFaces> PK_SHELL_ask_oriented_faces(PK_ENTITY_t shell);

PkResult<PK_ENTITY_t> PK_FACE_ask_body(PK_ENTITY_t face);
PkResult<PK_ENTITY_t> PK_FACE_ask_surf(PK_ENTITY_t face);

// Each face once.
PkResult<PkTags> PK_EDGE_ask_faces(PK_ENTITY_t edge);

// Where it starts and where it ends; null for a ring edge.
PkResult<std::array<PK_ENTITY_t, 2>> PK_EDGE_ask_vertices(PK_ENTITY_t edge);

// Never a trimmed curve. Null for a tolerant edge.
PkResult<PK_ENTITY_t> PK_EDGE_ask_curve(PK_ENTITY_t edge);

struct PkOrientedCurve {
  PK_ENTITY_t curve = PK_ENTITY_null;
  // The edge runs with rising parameter; for a tolerant edge, that of the curve from `PK_EDGE_ask_geometry`.
  bool forward = false;
};
PkResult<PkOrientedCurve> PK_EDGE_ask_oriented_curve(PK_ENTITY_t edge);

struct PkEdgeGeometry {
  PK_ENTITY_t curve = PK_ENTITY_null;  // For a tolerant edge, the SP-curve of one of its fins.
  PK_CLASS_t curve_class = PK_CLASS_null;
  PK_INTERVAL_t interval;           // Rising.
  std::array<Zel_Point3D, 2> ends;  // At the low and the high end of the interval.
  bool forward = false;
};
PkResult<PkEdgeGeometry> PK_EDGE_ask_geometry(PK_ENTITY_t edge);

PkResult<PK_ENTITY_t> PK_VERTEX_ask_point(PK_ENTITY_t vertex);

// The edges that lie on a curve. This searches the body.
PkResult<PkTags> PK_CURVE_ask_edges(PK_ENTITY_t curve);

}  // namespace ostrel
