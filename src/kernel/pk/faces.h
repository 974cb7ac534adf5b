// Faces and what bounds them: loops and fins, their place in the parameters of the surface, trimmed surfaces, and cuts.
#pragma once

#include "kernel/pk/types.h"

namespace ostrel {

PkResult<PkTags> PK_BODY_ask_loops(PK_ENTITY_t body);

struct PK_BOX_t {
  Zel_Point3D low;
  Zel_Point3D high;
};
// A box that holds the body. Round a curved one it may be wider than it must.
PkResult<PK_BOX_t> PK_TOPOL_find_box(PK_ENTITY_t body);

PkResult<PK_ENTITY_t> PK_SHELL_ask_body(PK_ENTITY_t shell);

enum PK_SHELL_sign_t {
  PK_SHELL_sign_positive_c = 3550,  // Its region is inside it.
  PK_SHELL_sign_negative_c = 3551,  // Its region is round it.
  PK_SHELL_sign_open_c = 3552,      // It encloses nothing.
};
PkResult<PK_SHELL_sign_t> PK_SHELL_find_sign(PK_ENTITY_t shell);

struct PkOrientedSurface {
  PK_ENTITY_t surface = PK_ENTITY_null;
  bool orientation = false;  // The face's normal is the surface's.
};
PkResult<PkOrientedSurface> PK_FACE_ask_oriented_surf(PK_ENTITY_t face);
PkResult<PkTags> PK_FACE_ask_loops(PK_ENTITY_t face);
// Each edge once.
PkResult<PkTags> PK_FACE_ask_edges(PK_ENTITY_t face);

// The tightest box round the face. A periodic parameter starts within its range, may end beyond it, and covers at most
// a period. PK_ERROR_system_error when the loops cannot be followed on the surface.
PkResult<PK_UVBOX_t> PK_FACE_find_uvbox(PK_ENTITY_t face);

enum PK_LOOP_type_t {
  PK_LOOP_type_vertex_c = 5410,
  PK_LOOP_type_wire_c,  // It runs along its edges and back.
  PK_LOOP_type_outer_c,
  PK_LOOP_type_inner_c,
  PK_LOOP_type_winding_c,  // It goes round a closed surface.
  PK_LOOP_type_inner_sing_c,
  PK_LOOP_type_likely_outer_c,
  PK_LOOP_type_likely_inner_c,
  PK_LOOP_type_unclear_c,  // It cannot be followed on the surface.
  PK_LOOP_type_error_c,
};
PkResult<PK_LOOP_type_t> PK_LOOP_ask_type(PK_ENTITY_t loop);

// In the loop's order. A vertex loop has no fins.
PkResult<PkTags> PK_LOOP_ask_fins(PK_ENTITY_t loop);
// Each once.
PkResult<PkTags> PK_LOOP_ask_edges(PK_ENTITY_t loop);
PkResult<PkTags> PK_LOOP_ask_vertices(PK_ENTITY_t loop);

PkResult<PK_ENTITY_t> PK_FIN_ask_edge(PK_ENTITY_t fin);
PkResult<bool> PK_FIN_is_positive(PK_ENTITY_t fin);
PkResult<PK_UVBOX_t> PK_FIN_find_uvbox(PK_ENTITY_t fin);

// The tokens and flags let a kernel choose among simpler forms. Ours has one answer to them all: a B-surface in the
// parameters of the face's surface, and SP-curves on it.
enum PK_FACE_trim_surf_t { PK_FACE_trim_surf_bsurf_c = 13903, PK_FACE_trim_surf_alternative_c = 18370 };
enum PK_FACE_trim_curve_t { PK_FACE_trim_curve_alternative_c = 13906, PK_FACE_trim_curve_spcurve_c = 13908 };
struct PK_FACE_output_surf_trimmed_o_t {
  double surface_tolerance = 1e-5;
  double curve_tolerance = 2e-5;
  PK_FACE_trim_surf_t surface_form = PK_FACE_trim_surf_bsurf_c;
  PK_FACE_trim_curve_t curve_form = PK_FACE_trim_curve_spcurve_c;
  bool simplified = false;
};

struct PkTrimCurve {
  PK_ENTITY_t spcurve = PK_ENTITY_null;
  PK_INTERVAL_t interval;
  int loop = 0;
  int set = 0;  // The loops of one set bound one connected piece.
};
struct PkTrimmedSurface {
  PK_ENTITY_t surface = PK_ENTITY_null;  // The caller deletes it, and the curves.
  bool sense = false;                    // Its normal is the face's.
  PkArray<PkTrimCurve> curves;  // Loop by loop, the outer one first, each closed and with the face on its left.
};

// A face that goes round its surface is opened along a seam. PK_ERROR_cant_make_bspline when the surface's tolerance
// cannot be met, and PK_ERROR_cant_make_trimmed_sf when the curves' cannot, or every seam cuts the face apart.
PkResult<PkTrimmedSurface> PK_FACE_output_surf_trimmed(PK_ENTITY_t face,
                                                       const PK_FACE_output_surf_trimmed_o_t& options);

enum PK_PARAM_direction_t { PK_PARAM_direction_u_c = 22070, PK_PARAM_direction_v_c = 22071 };
struct PkFaceSplit {
  PkTags new_edges;  // Those on the line.
  PkTags new_faces;  // None when the cut only opens a seam.
};
// Cuts along the line on which a parameter has a value. The face keeps a piece on the side of higher values.
// PK_ERROR_not_on_face when the line is nowhere inside the face.
PkResult<PkFaceSplit> PK_FACE_split_at_param(PK_ENTITY_t face, double value, PK_PARAM_direction_t direction);

// Gives the new vertex. A ring edge stays one edge. PK_ERROR_bad_parameter at a vertex and beyond.
PkResult<PK_ENTITY_t> PK_EDGE_split_at_param(PK_ENTITY_t edge, double t);

}  // namespace ostrel
