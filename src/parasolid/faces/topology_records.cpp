/*
 * Builds the topology below a face: a loop becomes a bound, its fins oriented edges, and their
 * edges and vertices shared records. The registry is what ties faces together: an edge or vertex
 * found there is reused, and a new one is registered once filled. The Init functions lay out
 * nested empty records, and the setters later walk down the same nesting, so they must run first.
 * Lengths from the kernel are multiplied by the model's scale on the way in.
 */
#include "parasolid/faces/topology_records.h"

#include <array>
#include <optional>
#include <utility>

#include "kernel/pk/topology.h"
#include "parasolid/converted_entities.h"
#include "parasolid/curve_conversion.h"
#include "parasolid/faces/face_queries.h"
#include "parasolid/faces/uv_curves.h"
#include "parasolid/model_units.h"
#include "parasolid/spline_conversion.h"
#include "parasolid/surfaces/current_surface.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

bool IsNamedReverse(const Ref<st_surface_select>& elementary) {
  const TypeCode kind = KindOf(elementary);
  // Relies on the type codes of these surfaces being consecutive. The range test comes first, so
  // the name is read only from a surface of such a kind.
  return kind >= ZEL_TYPE_CYLINDRICAL_SURFACE && kind <= ZEL_TYPE_TOROIDAL_SURFACE &&
         elementary->entity->header.name == "REVERSE";
}

template <typename Record>
Ref<Record> FindShared(PK_ENTITY_t tag) {
  // Null tells the caller to make and register a record of its own.
  return IsKernelEntityConverted(tag) ? RefAs<Record>(FindConvertedRecord(tag)) : nullptr;
}

Ref<st_vertex> VertexRecordOf(PK_ENTITY_t vertex) {
  Ref<st_vertex> record = FindShared<st_vertex>(vertex);
  // The conversion registers the vertex, so the next edge that ends here gets the same record. If
  // the position cannot be had, the new record is still returned, but unregistered.
  if (!record) ConvertPkVertexPoint(vertex, record = st_new_vertex());
  return record;
}

void ConvertNewEdge(PK_ENTITY_t edge, const PkStretch& stretch, st_oriented_edge& record) {
  const std::array<PK_ENTITY_t, 2> vertices = PK_EDGE_ask_vertices(edge).value;
  // An edge without both vertices, such as a full circle, gets one unregistered vertex as start
  // and end, placed where its stretch begins.
  const bool has_vertices = vertices[0] != PK_ENTITY_null && vertices[1] != PK_ENTITY_null;
  const Ref<st_vertex> start = has_vertices ? VertexRecordOf(vertices[0]) : st_new_vertex();
  const Ref<st_vertex> end = has_vertices ? VertexRecordOf(vertices[1]) : start;
  if (!has_vertices) start->vertex_geometry = stretch.ends[0] * KernelLengthScale();

  const Ref<st_curve_select> bspline = st_new_curve_select();
  Ref<st_curve_select> exact = st_new_curve_select();
  if (CurrentOptions().xmt.read_topo >= 1) {
    ConvertPkEdgeToCurve(edge, *bspline, *exact);
  } else {
    ConvertPkCurveBetweenPoints(stretch.curve, *bspline, *exact, stretch.ends[0], stretch.ends[1], has_vertices);
  }
  // The exact form is dropped only when a B-spline can stand in for it, so the edge does not lose
  // its only curve.
  if (CurrentOptions().transformation.any_curve_to_nurbc == 1 && bspline->entity) exact.reset();
  InitOrientedEdgeCurve(record);
  SetEdgeCurveGeometry(*record.edge_element, bspline, exact, start, end, stretch.forward);
  // Registered even when no curve was found: a later fin of this edge then meets the same empty
  // geometry and is left out as well.
  RegisterKernelEntity(edge, record.edge_element);
}

void AddPcurve(const PkStretch& stretch, st_edge_curve& edge, const Ref<st_surface_select>& surface) {
  if (!stretch.interval) return;
  // Starts at 1e-6 and lets `MakePkSpcurves` loosen from there. The surface comes from the
  // session, so the caller must have made the face's surface current.
  const PkTags spcurves = MakePkSpcurves(stretch.curve, *stretch.interval, CurrentPkSurface(), std::array{1e-6}).value;
  // The edge takes a single pcurve for this use, so a result in several pieces adds none.
  if (spcurves.size() == 1) {
    Ref<st_curve_select> curve = st_new_curve_select();
    ConvertPkCurveToBspline(PK_SPCURVE_ask(spcurves.front())->curve, *curve, std::nullopt, PkCurveSpace::Parameter);
    if (curve->entity) AddPcurveToEdgeCurve(edge, std::move(curve), surface);
  }
  // The SP-curves are only needed for the conversion and are deleted whether or not one was used.
  for (const PK_ENTITY_t spcurve : spcurves) PK_GEOM_delete_single(spcurve);
}

}  // namespace

bool InitFaceTopologyRecord(st_face& record, bool face_sense, bool surface_sense, Ref<st_surface_select> surface,
                            Ref<st_surface_select> elementary, std::size_t bound_count) {
  if (!surface && !elementary) return false;
  const bool turned = surface && IsNamedReverse(elementary);
  Ref<st_face_surface> advanced = MakeRecord<st_face_surface>();
  // A turned surface flips the sense: true with a "REVERSE" cylinder gives true != true, so false.
  // The orientation of the face below is flipped by the same rule, which keeps the two in step.
  advanced->same_sense = surface_sense != turned;
  // The plain B-spline is stored alone only when there is no elementary form and the option asks
  // for NURBS. Otherwise both go into a super surface, where either may be null.
  if (elementary || CurrentOptions().transformation.any_surface_to_nurbs != 1) {
    Ref<st_super_surface> both = MakeRecord<st_super_surface>();
    both->exact_surface = std::move(elementary);
    both->b_spline_surface = std::move(surface);
    surface = st_new_surface_select(std::move(both));
  }
  advanced->face_geometry = std::move(surface);
  // The kinds given here are provisional, since converting a loop sets the kind of its bound
  // again.
  for (std::size_t i = 0; i < bound_count; ++i)
    advanced->bounds.push_back(i == 0 ? st_new_face_outer_bound() : st_new_face_bound());

  Ref<st_oriented_face> oriented = MakeRecord<st_oriented_face>();
  oriented->orientation = face_sense != turned;
  oriented->face_element = st_new_face();
  oriented->face_element->specific = std::move(advanced);
  record.specific = std::move(oriented);
  return true;
}

st_face_surface* AdvancedFaceOf(const st_face& record) {
  // Works for both layouts: the face element's record beneath an oriented face, or else the
  // record's own `specific`.
  const st_oriented_face* oriented = As<st_oriented_face>(record.specific);
  return As<st_face_surface>(oriented != nullptr && oriented->face_element ? oriented->face_element->specific
                                                                           : record.specific);
}

st_face_bound* GetFaceBound(const st_face& record, std::size_t index) {
  const st_face_surface* advanced = AdvancedFaceOf(record);
  return advanced != nullptr && index < advanced->bounds.size() ? advanced->bounds[index].get() : nullptr;
}

bool ConvertPkLoopToBound(PK_ENTITY_t loop, st_face_bound& bound, const Ref<st_surface_select>& surface) {
  const PK_LOOP_type_t type = PK_LOOP_ask_type(loop).value;
  // Must come before the bound is changed, because the caller reuses the bound of a refused loop.
  if (!IsKnownLoopType(type)) return false;
  if (type == PK_LOOP_type_vertex_c) {
    ConvertPkVertexLoop(loop, bound);
    return true;
  }
  const PkTags fins = PK_LOOP_ask_fins(loop).value;
  InitEdgeLoopBound(bound, true, fins.size(), IsOuterLoopType(type) ? ZEL_TYPE_FACE_OUTER_BOUND : ZEL_TYPE_FACE_BOUND);
  std::size_t count = 0;
  for (const PK_ENTITY_t fin : fins) {
    // The index never passes the number of fins already handled, so the pointer is not null.
    st_oriented_edge& edge = *GetBoundOrientedEdge(bound, count);
    ConvertPkFinToOrientedEdge(fin, edge, surface);
    // Only an edge with a curve keeps its slot; otherwise the next fin overwrites it. With four
    // fins and no curve on the second, the third and fourth take slots 1 and 2, and the list is
    // cut to three.
    if (edge.edge_element->edge_geometry->entity) ++count;
  }
  As<st_edge_loop>(bound.bound)->edge_list.resize(count);
  RegisterKernelEntity(loop);
  return true;
}

void InitEdgeLoopBound(st_face_bound& bound, bool orientation, std::size_t count, TypeCode kind) {
  Ref<st_edge_loop> loop = MakeRecord<st_edge_loop>();
  for (std::size_t i = 0; i < count; ++i) loop->edge_list.push_back(MakeRecord<st_oriented_edge>());
  bound.ChangeType(kind);
  bound.bound = std::move(loop);
  bound.orientation = orientation;
}

st_oriented_edge* GetBoundOrientedEdge(const st_face_bound& bound, std::size_t index) {
  const st_edge_loop* loop = As<st_edge_loop>(bound.bound);
  return loop != nullptr && index < loop->edge_list.size() ? loop->edge_list[index].get() : nullptr;
}

void ConvertPkFinToOrientedEdge(PK_ENTITY_t fin, st_oriented_edge& record, const Ref<st_surface_select>& surface) {
  const PK_ENTITY_t edge = PK_FIN_ask_edge(fin).value;
  // Needed for a shared edge too, because its pcurve is computed from the stretch and not from the
  // record.
  const PkStretch stretch = StretchOf(edge);
  // Belongs to this use of the edge. Where the curve runs against the edge is kept apart, in the
  // shared record's `same_sense`.
  record.orientation = PK_FIN_is_positive(fin).value;
  record.edge_element = FindShared<st_edge_curve>(edge);
  if (!record.edge_element) ConvertNewEdge(edge, stretch, record);
  if (CurrentOptions().xmt.read_topo == 2) AddPcurve(stretch, *record.edge_element, surface);
  RegisterKernelEntity(fin);
}

// The nesting is edge curve, surface curve, super curve. `SetEdgeCurveGeometry` fills the
// innermost record and `AddPcurveToEdgeCurve` appends to the middle one.
void InitOrientedEdgeCurve(st_oriented_edge& record) {
  Ref<st_surface_curve> on_surface = st_new_surface_curve();
  on_surface->curve_3d = st_new_curve_select(MakeRecord<st_super_curve>());
  record.edge_element = MakeRecord<st_edge_curve>();
  record.edge_element->edge_geometry = st_new_curve_select(std::move(on_surface));
}

bool SetEdgeCurveGeometry(st_edge_curve& edge, Ref<st_curve_select> bspline, Ref<st_curve_select> exact,
                          Ref<st_vertex> start, Ref<st_vertex> end, bool same_sense) {
  const bool has_exact = KindOf(exact) != ZEL_TYPE_UNKNOWN;
  if (!has_exact && KindOf(bspline) == ZEL_TYPE_UNKNOWN) {
    // The empty entity is the mark by which `ConvertPkLoopToBound` leaves the edge out.
    if (edge.edge_geometry) edge.edge_geometry->entity.reset();
    return false;
  }
  st_surface_curve* on_surface = HeldAs<st_surface_curve>(edge.edge_geometry);
  st_super_curve* both = on_surface != nullptr ? HeldAs<st_super_curve>(on_surface->curve_3d) : nullptr;
  if (both == nullptr) return false;

  if (!exact && CurrentOptions().transformation.any_curve_to_nurbc == 1) {
    // The B-spline takes the place of the super curve, so a second call on this edge finds no
    // super curve to fill and answers false.
    on_surface->curve_3d = std::move(bspline);
  } else {
    // Read before the moves below empty both references. An exact select may be present and yet
    // hold no curve, in which case the B-spline's header is used.
    on_surface->curve_3d->header = both->header = (has_exact ? exact : bspline)->header;
    both->exact_curve = std::move(exact);
    both->b_spline_curve = std::move(bspline);
  }
  edge.edge_start = std::move(start);
  edge.edge_end = std::move(end);
  edge.same_sense = same_sense;
  return true;
}

bool AddPcurveToEdgeCurve(st_edge_curve& edge, Ref<st_curve_select> curve, Ref<st_surface_select> surface) {
  st_surface_curve* on_surface = HeldAs<st_surface_curve>(edge.edge_geometry);
  if (on_surface == nullptr) return false;
  on_surface->associated_geometry.push_back(MakePcurve(std::move(curve), std::move(surface)));
  return true;
}

int ConvertPkVertexLoop(PK_ENTITY_t loop, st_face_bound& bound) {
  const Ref<st_vertex_loop> record = MakeRecord<st_vertex_loop>();
  bound.ChangeType(ZEL_TYPE_FACE_OUTER_BOUND);
  bound.bound = record;
  bound.orientation = true;
  const PkResult<PkTags> vertices = PK_LOOP_ask_vertices(loop);
  if (!vertices->empty()) record->loop_vertex = VertexRecordOf(vertices->front());
  // This is the answer of the vertex enquiry. A loop without vertices still becomes a vertex loop,
  // with `loop_vertex` unset.
  return vertices.error;
}

int ConvertPkVertexPoint(PK_ENTITY_t vertex, const Ref<st_vertex>& record) {
  const PkResult<Zel_Point3D> position = PositionOf(vertex);
  // Nothing is written or registered on failure, so a later edge will try the vertex again.
  if (!position) return position.error;
  record->vertex_geometry = position.value * KernelLengthScale();
  RegisterKernelEntity(vertex, record);
  return PK_ERROR_no_errors;
}

}  // namespace ostrel
