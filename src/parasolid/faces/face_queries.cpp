/*
 * Answers yes-or-no and counting questions about kernel faces, loops, edges and curves by asking
 * the kernel anew at each call. Nothing is kept between calls, and apart from one report line for
 * a torus the questions have no side effects. The class of a surface or an edge's curve is the
 * usual starting point, and the larger tests branch on it to the values that matter for that
 * class.
 */
#include "parasolid/faces/face_queries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "kernel/pk/geometry.h"
#include "kernel/pk/surfaces.h"
#include "kernel/pk/topology.h"
#include "parasolid/surfaces/analytic_surfaces.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

// In metres. Values are compared by size, so the limit holds on both sides of zero.
constexpr double kHuge = 1000.0;

template <typename Predicate>
int Count(const PkTags& tags, Predicate predicate) {
  return static_cast<int>(std::ranges::count_if(tags, predicate));
}

bool IsHugeConic(const PK_AXIS2_sf_t& axes, double first_radius, double second_radius) {
  // The two radii are packed into a vector with a third component of 0, so the test for points
  // serves for them as well.
  return ReachesBeyond(axes.location, kHuge) || ReachesBeyond(axes.axis, kHuge) ||
         ReachesBeyond(axes.ref_direction, kHuge) || ReachesBeyond({first_radius, second_radius, 0}, kHuge);
}

bool HasHugeVertex(const PK_BCURVE_sf_t& form) {
  const auto size = static_cast<std::size_t>(form.vertex_dim);
  for (std::size_t i = 0; i < form.vertices.size(); ++i) {
    // In a rational curve the last number of each vertex is its weight and not a length. With a
    // dimension of 4, the indices 3, 7, 11 and so on are passed over.
    const bool is_weight = form.is_rational && i % size == size - 1;
    if (!is_weight && std::abs(form.vertices[i]) > kHuge) return true;
  }
  return false;
}

enum class SingleEdgeTrim { None, Line, TorusCircle };

SingleEdgeTrim SingleEdgeTrimOf(PK_ENTITY_t face) {
  const PkTags edges = PK_FACE_ask_edges(face).value;
  // Exactly one edge is needed; a face without edges is no such case. A line counts on every
  // surface, a circle only on a torus.
  if (edges.size() != 1) return SingleEdgeTrim::None;
  const PK_CLASS_t curve_class = CurveClassOfEdge(edges.front());
  if (curve_class == PK_CLASS_line) return SingleEdgeTrim::Line;
  const bool on_torus = curve_class == PK_CLASS_circle && SurfaceClassOfFace(face) == PK_CLASS_torus;
  return on_torus ? SingleEdgeTrim::TorusCircle : SingleEdgeTrim::None;
}

}  // namespace

bool IsBoundaryLoopType(PK_LOOP_type_t type) {
  return IsKnownLoopType(type) && type != PK_LOOP_type_wire_c && type != PK_LOOP_type_inner_c &&
         type != PK_LOOP_type_likely_inner_c;
}

PK_CLASS_t SurfaceClassOfFace(PK_ENTITY_t face) { return PK_ENTITY_ask_class(PK_FACE_ask_surf(face).value).value; }

PK_CLASS_t CurveClassOfEdge(PK_ENTITY_t edge) {
  const PK_ENTITY_t curve = PK_EDGE_ask_curve(edge).value;
  // An edge may have no curve of its own, and the kernel is not asked for the class of a null tag.
  return curve != PK_ENTITY_null ? PK_ENTITY_ask_class(curve).value : PK_CLASS_null;
}

int CountFaceLoops(PK_ENTITY_t face) { return static_cast<int>(PK_FACE_ask_loops(face)->size()); }

// Vertex loops are included, so a face with an outer loop and a vertex loop counts two.
int CountFaceBoundaryLoops(PK_ENTITY_t face) {
  return Count(PK_FACE_ask_loops(face).value,
               [](PK_ENTITY_t loop) { return IsBoundaryLoopType(PK_LOOP_ask_type(loop).value); });
}

int CountLoopIcurveEdges(PK_ENTITY_t loop) {
  return Count(PK_LOOP_ask_edges(loop).value,
               [](PK_ENTITY_t edge) { return CurveClassOfEdge(edge) == PK_CLASS_icurve; });
}

bool FaceHasEdgeCurveClass(PK_ENTITY_t face, PK_CLASS_t curve_class) {
  return std::ranges::any_of(PK_FACE_ask_edges(face).value, [&](PK_ENTITY_t edge) {
    const PK_CLASS_t own = CurveClassOfEdge(edge);
    return (own != PK_CLASS_null ? own : PK_EDGE_ask_geometry(edge)->curve_class) == curve_class;
  });
}

bool IsSurfaceSmall(PK_ENTITY_t face, PK_ENTITY_t surface, double tolerance) {
  switch (const PK_CLASS_t surface_class = PK_ENTITY_ask_class(surface).value) {
    case PK_CLASS_cyl:
    case PK_CLASS_cone: {
      const double radius = (surface_class == PK_CLASS_cyl ? PK_CYL_ask(surface) : PK_CONE_ask(surface))->radius;
      // With a tolerance of 0.01, a radius of 0.015 is small, since 0.02 exceeds it. An elliptic
      // edge makes a cylinder or cone count as small at any radius.
      return 2 * tolerance > std::abs(radius) || FaceHasEdgeCurveClass(face, PK_CLASS_ellipse);
    }
    case PK_CLASS_sphere:
      return 2 * tolerance > std::abs(PK_SPHERE_ask(surface)->radius);
    case PK_CLASS_torus: {
      const PkRoundSurface torus = PK_TORUS_ask(surface).value;
      // What must not be too small here is the difference of the two radii, which is the size of
      // the hole in the middle: radii of 5 and 4.999 leave 0.001.
      return std::abs(torus.radius - torus.minor_radius) < tolerance;
    }
    case PK_CLASS_blendsf:
      return std::abs(PK_BLENDSF_ask(surface).value) < tolerance;
    case PK_CLASS_offset:
      // An offset is judged by the surface under it, through as many offsets as are stacked; the
      // offset distance plays no part.
      return IsSurfaceSmall(face, PK_OFFSET_ask(surface)->underlying_surface, tolerance);
    default:
      return false;
  }
}

bool PkCurveIsHuge(PK_ENTITY_t curve) {
  switch (PK_ENTITY_ask_class(curve).value) {
    case PK_CLASS_bcurve:
      return HasHugeVertex(PK_BCURVE_ask(curve).value);
    case PK_CLASS_line: {
      const PK_LINE_sf_t line = PK_LINE_ask(curve).value;
      return ReachesBeyond(line.location, kHuge) || ReachesBeyond(line.axis, kHuge);
    }
    case PK_CLASS_icurve: {
      const PK_INTERVAL_t range = PK_CURVE_ask_interval(curve).value;
      // These are parameters and not coordinates, and both ends must be beyond the limit: 0 to
      // 5000 is not huge, 2000 to 5000 is.
      return std::abs(range.low) > kHuge && std::abs(range.high) > kHuge;
    }
    case PK_CLASS_circle: {
      const PK_CIRCLE_sf_t circle = PK_CIRCLE_ask(curve).value;
      return IsHugeConic(circle.basis_set, circle.radius, circle.radius);
    }
    case PK_CLASS_ellipse: {
      const PK_ELLIPSE_sf_t ellipse = PK_ELLIPSE_ask(curve).value;
      return IsHugeConic(ellipse.basis_set, ellipse.first_radius, ellipse.second_radius);
    }
    default:
      return false;
  }
}

bool HasCoincidentCorners(PK_ENTITY_t surface, const PK_UVBOX_t& box, double tolerance) {
  const std::array corners = {
      PK_SURF_eval(surface, box.u.low, box.v.low).value, PK_SURF_eval(surface, box.u.high, box.v.low).value,
      PK_SURF_eval(surface, box.u.low, box.v.high).value, PK_SURF_eval(surface, box.u.high, box.v.high).value};
  // Compares each corner with those before it, which covers all six pairs, diagonals included.
  for (std::size_t i = 1; i < corners.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (corners[i].IsEqual(corners[j], tolerance)) return true;
    }
  }
  return false;
}

bool IsDegenerateBsurfFace(PK_ENTITY_t face) {
  const PK_ENTITY_t surface = PK_FACE_ask_surf(face).value;
  const PkResult<PK_BSURF_sf_t> form = PK_BSURF_ask(surface);
  // In a closed or periodic direction opposite corners meet by nature, which says nothing about a
  // collapsed side, so such surfaces are ruled out. A surface that is no B-surface fails the query
  // and gives false as well.
  if (!form || form->u.is_periodic || form->u.is_closed || form->v.is_periodic || form->v.is_closed) return false;
  return HasCoincidentCorners(surface, PK_SURF_ask_uvbox(surface).value, kPointTolerance);
}

bool HasSingleEdgeTrim(PK_ENTITY_t face) {
  const SingleEdgeTrim trim = SingleEdgeTrimOf(face);
  if (trim == SingleEdgeTrim::TorusCircle) WriteReadReportLine("WARNING : toroidale face with only one edge trim");
  return trim != SingleEdgeTrim::None;
}

bool IsTrimmedBySingleEdge(PK_ENTITY_t face) { return SingleEdgeTrimOf(face) != SingleEdgeTrim::None; }

bool IsNarrow(const PK_UVBOX_t& box, double limit) {
  // The lengths are taken without their sign, so a box with its limits exchanged is not narrow for
  // that reason alone.
  return std::abs(box.u.Length()) < limit || std::abs(box.v.Length()) < limit;
}

}  // namespace ostrel
