/*
 * Turns one kernel face into a record of a basis surface with boundary curves around it.
 * ConvertPkFaceToBoundedSurface starts from the kernel's trimmed output, which gives either
 * parameter curves or, in the other boundary mode, curves in space taken from the edges. Where
 * that output cannot serve, a plane goes by its edges and other faces by SP-curves on a B-surface
 * made for the purpose. The integer answers steer this chain: kPkTryNextConverter hands a face on,
 * and other codes end the attempt at that level. Kernel geometry made on the way is temporary and
 * is deleted after its records are built.
 */
#include "parasolid/faces/bounded_surface.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "kernel/pk/topology.h"
#include "parasolid/converted_entities.h"
#include "parasolid/curve_conversion.h"
#include "parasolid/faces/boundary_segments.h"
#include "parasolid/faces/face_attributes.h"
#include "parasolid/faces/face_queries.h"
#include "parasolid/faces/uv_curves.h"
#include "parasolid/spline_conversion.h"
#include "parasolid/surfaces/bspline_surface.h"
#include "parasolid/surfaces/current_surface.h"
#include "parasolid/surfaces/surface_records.h"
#include "records/geometry/curves/composite.h"
#include "records/geometry/curves/control_points.h"
#include "records/geometry/curves/plane_mapping.h"
#include "records/geometry/curves/reversal.h"
#include "records/geometry/faces/boundaries.h"
#include "records/geometry/faces/planar.h"
#include "runtime/config.h"
#include "runtime/reports.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

using Segments = std::vector<Ref<st_composite_curve_segment>>;

// Gaps allowed between curve ends. The tight value goes with the kernel's trimmed output; the
// loose one goes with the two converters that treat each edge by itself, whose results need not
// meet as exactly.
constexpr double kTrimmedClosure = 1e-7;
constexpr double kEdgeClosure = 0.001;

// Each analytic class has its own switch, and only the value 1 turns it on. A class without a
// switch, such as a swept surface, keeps its B-spline form.
bool WantsAnalyticBasis(PK_CLASS_t surface_class) {
  const auto& options = CurrentOptions().ug;
  switch (surface_class) {
    case PK_CLASS_plane:
      return options.read_analytic_plane == 1;
    case PK_CLASS_cyl:
      return options.read_analytic_cylinder == 1;
    case PK_CLASS_cone:
      return options.read_analytic_cone == 1;
    case PK_CLASS_sphere:
      return options.read_analytic_sphere == 1;
    case PK_CLASS_torus:
      return options.read_analytic_tore == 1;
    case PK_CLASS_spun:
      return options.read_analytic_surfaceofrevolution == 1;
    default:
      return false;
  }
}

// The kernel turns these about their axis along u; their revolution records turn along v.
bool TurnsAlongU(PK_CLASS_t surface_class) {
  return surface_class == PK_CLASS_cyl || surface_class == PK_CLASS_cone || surface_class == PK_CLASS_sphere ||
         surface_class == PK_CLASS_torus;
}

// Modes 0 and 2 leave the choice to READ_TOPO: curves in space when it is on, pcurves when it is
// off. Another value is kept as it is, and the caller treats whatever is not kBoundariesInSpace as
// pcurves. The result is written back to the current config, if there is one, so that readers of
// the config find the settled mode.
int SettleBoundaryMode() {
  int mode = CurrentOptions().domain.courbe_lim_3d;
  if (mode == 0 || mode == 2) mode = CurrentOptions().xmt.read_topo != 0 ? kBoundariesInSpace : kBoundariesAsPcurves;
  if (GetCurrentConfig()) GetCurrentConfig()->domain.courbe_lim_3d = mode;
  return mode;
}

bool HasPositiveU(PK_ENTITY_t loop) {
  return std::ranges::any_of(PK_LOOP_ask_fins(loop).value,
                             [](PK_ENTITY_t fin) { return PK_FIN_find_uvbox(fin)->u.high > 0; });
}

// The face's loops, the outer one first. Empty when none can be that.
std::vector<PK_ENTITY_t> OuterLoopFirst(PK_ENTITY_t face) {
  const PkTags found = PK_FACE_ask_loops(face).value;
  std::vector<PK_ENTITY_t> loops(found.begin(), found.end());
  const auto type_of = [](PK_ENTITY_t loop) { return PK_LOOP_ask_type(loop).value; };
  auto outer = loops.end();
  // With two or more winding loops the types do not single out one of them, so the last loop with
  // a fin that reaches above u = 0 is taken. Otherwise a lone loop is taken whatever its type, and
  // among several the first of an outer type.
  if (std::ranges::count(loops, PK_LOOP_type_winding_c, type_of) >= 2) {
    const auto last = std::find_if(loops.rbegin(), loops.rend(), HasPositiveU);
    // The base of a reverse iterator stands one past its element, hence the step back.
    if (last != loops.rend()) outer = last.base() - 1;
  } else {
    outer = loops.size() == 1 ? loops.begin() : std::ranges::find_if(loops, IsOuterLoopType, type_of);
  }
  if (outer == loops.end()) return {};
  // Moves only the chosen loop: when C is the outer one, A B C D becomes C A B D, and the others
  // keep their order.
  std::rotate(loops.begin(), outer, outer + 1);
  return loops;
}

// The curves of a loop's edges in space, running with the loop.
Ref<st_boundary_curve> BoundaryOfEdges(PK_ENTITY_t loop, bool is_outer) {
  const PkTags fins = PK_LOOP_ask_fins(loop).value;
  Ref<st_boundary_curve> boundary = MakeBoundary({}, is_outer);
  Segments& segments = boundary->Loop().segments;
  // Makes one segment per fin beforehand. The loop below fills them from the front, and the resize
  // at the end drops those left over: with four fins and one failed curve, count ends at 3 and the
  // fourth segment goes.
  is_outer ? Prepare3dSegmentsOuter(fins.size(), *boundary->outer) : Prepare3dSegmentsInner(fins.size(), *boundary);
  std::size_t count = 0;
  for (const PK_ENTITY_t fin : fins) {
    const PkStretch stretch = StretchOf(PK_FIN_ask_edge(fin).value);
    Ref<st_curve_select> curve = st_new_curve_select();
    // A curve that fails is skipped without using up a segment, because count only advances once a
    // curve is stored.
    if (ConvertPkCurveToBspline(stretch.curve, *curve, stretch.interval) != PK_ERROR_no_errors) continue;
    RegisterKernelEntity(stretch.curve, curve);
    // The curve was converted in the direction of the stretch. It has to be turned when just one
    // of the two, fin and stretch, runs against the edge; when both do, it already runs with the
    // loop.
    if (PK_FIN_is_positive(fin).value != stretch.forward) st_reverse_curve(curve);
    HeldAs<st_surface_curve>(segments[count++]->parent_curve)->curve_3d = std::move(curve);
  }
  segments.resize(count);
  return boundary;
}

// Adds a boundary for each loop that gives one; none at all when the first does not.
template <typename MakeLoopBoundary>
bool AddBoundaries(const std::vector<PK_ENTITY_t>& loops, st_curve_bounded_surface& record, MakeLoopBoundary make) {
  record.boundaries.clear();
  for (const PK_ENTITY_t loop : loops) {
    // The second argument is true until a boundary is stored, so the first loop is made as the
    // outer one. If it gives no segments the work stops, since the next loop would otherwise take
    // the outer place.
    Ref<st_boundary_curve> boundary = make(loop, record.boundaries.empty());
    if (!boundary->Loop().segments.empty()) record.boundaries.push_back(std::move(boundary));
    if (record.boundaries.empty()) break;
  }
  return !record.boundaries.empty();
}

void RebuildBoundaries(st_curve_bounded_surface& record, double tolerance, std::size_t first_slot = 0) {
  for (std::size_t slot = first_slot; slot < record.boundaries.size(); ++slot) {
    // A boundary without a chain in parameter space is left as it is.
    if (const auto chain = BoundaryInParameterSpace(*record.boundaries[slot]))
      RebuildBoundary(slot, record, *chain, tolerance);
  }
}

// Sets the basis, and gives the range of the B-spline form when the basis is not that form.
PkResult<std::optional<ParameterBox>> MakeBasis(PK_ENTITY_t face, PK_ENTITY_t output,
                                                st_curve_bounded_surface& record) {
  // The B-spline form is made even when an analytic basis is wanted, because the kernel's pcurves
  // lie in its parameters. The caller needs its range to carry them over to the analytic surface.
  // An empty result without an error means that the B-spline form itself is the basis.
  Ref<st_surface_select> form = st_new_surface_select();
  const int answer = ConvertPkSurfaceToBsplineRecord(output, *form, PK_SURF_ask_uvbox(output).value);
  if (answer != PK_ERROR_no_errors) return {answer};
  RegisterKernelEntity(output, form->entity);
  record.basis_surface = form;
  if (!WantsAnalyticBasis(SurfaceClassOfFace(face))) return {};

  st_surface_select unused;
  Ref<st_surface_select> analytic = st_new_surface_select();
  ReleaseCurrentPkSurface();
  ConvertPkSurfaceToBoundedRecords(PK_FACE_ask_surf(face).value, *form, unused, *analytic,
                                   PK_FACE_find_uvbox(face).value);
  // When no analytic record comes out, the B-spline form set above stays the basis and the pcurves
  // need no mapping.
  if (!analytic->entity) return {};
  record.basis_surface = analytic;
  return {PK_ERROR_no_errors, st_surface_parameter_range(form)};
}

// The order matters here: the basis comes first, then the pcurves in the kernel's parameters, then
// their mapping to the basis, and only then the closing and rebuilding of the loops. An error in
// one pcurve ends the conversion with that code, leaving the record partly filled.
int BoundByPcurves(PK_ENTITY_t face, const FaceUvCurves& output, st_curve_bounded_surface& record) {
  const auto form_range = MakeBasis(face, output.surface, record);
  if (!form_range) return form_range.error;
  const bool is_analytic = form_range->has_value();
  record.implicit_outer = !is_analytic || output.loops.empty();
  record.boundaries.clear();
  for (const std::vector<PkTrimCurve>& loop : output.loops) {
    Segments segments;
    for (const PkTrimCurve& curve : loop) {
      segments.push_back(st_new_composite_curve_segment());
      const int answer = MakePcurveFromSpcurve(curve.spcurve, curve.interval, *segments.back());
      if (answer != PK_ERROR_no_errors) return answer;
    }
    record.boundaries.push_back(MakeBoundary(std::move(segments), record.boundaries.empty()));
  }

  const std::optional<ParameterBox> basis_range = st_surface_parameter_range(record.basis_surface);
  if (is_analytic && basis_range) {
    const bool exchanged = TurnsAlongU(SurfaceClassOfFace(face));
    // The curves are still in the kernel's order of u and v, so the window is exchanged first and
    // the curves after the mapping. If the record has u 0 to 5 along the axis and v 0 to 6.28
    // around it, the window is u 0 to 6.28 and v 0 to 5; a point mapped to (3.14, 2) then becomes
    // (2, 3.14).
    const ParameterBox window = exchanged ? ParameterBox{basis_range->v, basis_range->u} : *basis_range;
    for (const auto& curve : ParameterSpaceCurves(record)) {
      st_map_curve_to_window(curve, *form_range.value, window);
      if (exchanged) st_swap_curve_xy(curve);
    }
  } else if (!record.boundaries.empty() && PK_FACE_find_uvbox(face).error == PK_ERROR_system_error) {
    // The kernel cannot tell the face's box here, so the box of the converted boundaries stands in
    // for it. The surface is converted again over that box, and the first form stays if this gives
    // nothing.
    Ref<st_surface_select> tight = st_new_surface_select();
    ReleaseCurrentPkSurface();
    ConvertPkSurfaceToBsplineRecord(output.surface, *tight, UvBoxOf(st_uv_box_of_boundaries(record)));
    if (tight->entity) record.basis_surface = tight;
  }
  NormalizeBoundedSurfaceRange(record);

  if (const Ref<st_composite_curve> outer = st_get_outer_boundary(record)) {
    // On a degenerate face an edge may shrink to a point in space and have no curve, while in the
    // parameters it still has length. That leaves a gap in the outer loop, which is bridged before
    // the rebuild.
    if (!st_is_closed_composite_curve(*outer, kTrimmedClosure) && IsDegenerateBsurfFace(face)) {
      WriteReadReportLine("WARNING : a bspline degenerated ");
      st_bridge_composite_curve_gaps(*outer);
      ReplaceLinesByBsplines(*outer);
    }
    RebuildBoundary(0, record, *outer, kTrimmedClosure);
  }
  // Starts at 1 because the outer boundary in slot 0 has been dealt with above, where its gaps
  // could be bridged.
  RebuildBoundaries(record, kTrimmedClosure, 1);
  // A face without loops covers the whole surface, so the limits of the domain serve as its
  // boundary.
  if (output.loops.empty()) st_bound_surface_by_domain(record);
  return PK_ERROR_no_errors;
}

// The last outer loop is the outer boundary, and all others are inner ones.
int BoundInSpace(PK_ENTITY_t face, const FaceUvCurves& output, st_curve_bounded_surface& record) {
  if (const auto made = MakeBasis(face, output.surface, record); !made) return made.error;
  const PkTags loops = PK_FACE_ask_loops(face).value;
  const auto outer = std::find_if(loops.rbegin(), loops.rend(),
                                  [](PK_ENTITY_t loop) { return IsOuterLoopType(PK_LOOP_ask_type(loop).value); });
  record.implicit_outer = outer == loops.rend();
  record.boundaries.clear();
  // The outer boundary is stored first and without a check for segments, so the inner ones cannot
  // slip into slot 0. Inner boundaries without segments are dropped below.
  if (outer != loops.rend()) record.boundaries.push_back(BoundaryOfEdges(*outer, true));
  for (const PK_ENTITY_t loop : loops) {
    if (outer != loops.rend() && loop == *outer) continue;
    Ref<st_boundary_curve> inner = BoundaryOfEdges(loop, false);
    if (!inner->segments.empty()) record.boundaries.push_back(std::move(inner));
  }
  return PK_ERROR_no_errors;
}

// Several boundary loops are accepted on a plane only, and a vertex loop counts as one here. The
// planar converter goes first; only kPkTryNextConverter leads on to the SP-curves, while its other
// answers, kPkNothingMade among them, are final for this function.
int ConvertWithoutTrimmedOutput(PK_ENTITY_t face, st_curve_bounded_surface& record) {
  if (CountFaceBoundaryLoops(face) > 1 && SurfaceClassOfFace(face) != PK_CLASS_plane) {
    WriteReadReportLine("Warning : PK_ERROR_cant_make_trimmed_sf");
    return kPkFaceGivenUp;
  }
  int answer = ConvertPkPlanarFaceByEdges(face, record);
  if (answer == kPkTryNextConverter) answer = ConvertPkFaceBySpcurves(face, record);
  if (answer == PK_ERROR_no_errors) NormalizeBoundedSurfaceRange(record);
  return answer;
}

bool IsBoundedByOneStraightEdge(PK_ENTITY_t face) {
  const PkTags edges = PK_FACE_ask_edges(face).value;
  // A class of null means that the edge has no curve of its own, so nothing can be said of its
  // shape. For other classes than a line, the B-spline form is tested, which also finds a straight
  // edge stored as a different kind of curve.
  if (edges.size() != 1 || CurveClassOfEdge(edges.front()) == PK_CLASS_null) return false;
  if (CurveClassOfEdge(edges.front()) == PK_CLASS_line) return true;
  const PkStretch stretch = StretchOf(edges.front());
  st_curve_select curve;
  ConvertPkCurveToBspline(stretch.curve, curve, stretch.interval);
  return static_cast<bool>(st_bspline_curve_as_line(curve));
}

// Tries ever looser ways to get a B-surface over the face. The caller owns the surface in a good
// result and has to delete it.
PkResult<PkMadeBsurf> MakeFaceBsurf(PK_ENTITY_t face, PK_ENTITY_t surface, double tolerance) {
  const PK_CLASS_t surface_class = PK_ENTITY_ask_class(surface).value;
  const PkResult<PK_UVBOX_t> face_box = PK_FACE_find_uvbox(face);
  PK_UVBOX_t box = face_box ? face_box.value : PK_SURF_ask_uvbox(surface).value;
  if (IsNarrow(box, kPointTolerance)) return {PK_ERROR_cant_make_trimmed_sf};
  // Without a face box, the plane's own box is used at a thousandth of its size: -1000 to 1000
  // becomes -1 to 1.
  if (!face_box && surface_class == PK_CLASS_plane) {
    box = {{box.u.low * 0.001, box.u.high * 0.001}, {box.v.low * 0.001, box.v.high * 0.001}};
  }

  PkBsurfAttempts attempts(surface, box);
  if (!attempts.Try(tolerance) && attempts.result().error == PK_ERROR_bad_uvbox) {
    // A flat or swept face with one straight edge encloses no area, so a bad box is then taken as
    // final rather than tried again.
    if ((surface_class == PK_CLASS_plane || surface_class == PK_CLASS_swept) && IsBoundedByOneStraightEdge(face)) {
      return {PK_ERROR_cant_make_trimmed_sf};
    }
    attempts.TryWithinSurface(tolerance, false);
  }
  // This also catches a failure of the second attempt above. The tolerance starts again from 1e-5,
  // whatever the caller asked for, with 1e-4 as the limit.
  if (attempts.result().error == PK_ERROR_cant_make_bspline) {
    tolerance = 1e-5;
    attempts.TryLoosening(tolerance, 1e-4, false);
  }
  return attempts.result();
}

// When the kernel cannot project the curve itself, it may manage with a B-curve along it.
PkTags SpcurvesOfEdge(const PkStretch& stretch, PK_ENTITY_t surface) {
  const PK_CLASS_t curve_class = PK_ENTITY_ask_class(stretch.curve).value;
  // Ellipses and intersection curves are tried at 1e-7 first and fall back to the 1e-6 used for
  // other curves.
  const bool is_delicate = curve_class == PK_CLASS_ellipse || curve_class == PK_CLASS_icurve;
  const PK_INTERVAL_t interval = stretch.interval.value_or(PK_INTERVAL_t());
  PkResult<PkTags> made = PK_CURVE_make_spcurves(stretch.curve, interval, surface, is_delicate ? 1e-7 : 1e-6);
  if (!made) made = PK_CURVE_make_spcurves(stretch.curve, interval, surface, 1e-6);
  // The interval of the stretch may be what the kernel refuses, so the curve's own full interval
  // is tried.
  if (made.error == PK_ERROR_bad_parameter) {
    made = PK_CURVE_make_spcurves(stretch.curve, PK_CURVE_ask_interval(stretch.curve).value, surface, 1e-6);
  }
  // Tests for curves rather than for an error, so a call that succeeds but returns none also goes
  // on to the B-curve.
  if (!made->empty()) return made.value;

  PkResult<PkMadeBcurve> stand_in = PK_CURVE_make_bcurve(stretch.curve, interval, {});
  if (!stand_in) stand_in = PK_CURVE_make_bcurve(stretch.curve, IntervalOfEnds(stretch), {});
  if (!stand_in) return {};
  const PK_INTERVAL_t range = PK_CURVE_ask_interval(stand_in->bcurve).value;
  made = PK_CURVE_make_spcurves(stand_in->bcurve, range, surface, 1e-5);
  if (made.error == PK_ERROR_failed_to_create_sp) made = PK_CURVE_make_spcurves(stand_in->bcurve, range, surface, 1e-4);
  // The B-curve is only a helper and is deleted whether or not it was projected. The SP-curves
  // returned pass to the caller, which deletes them.
  PK_GEOM_delete_single(stand_in->bcurve);
  return made.value;
}

// With the face on its left in the surface's parameters.
Ref<st_boundary_curve> BoundaryOfSpcurves(PK_ENTITY_t loop, bool is_outer, PK_ENTITY_t surface, bool orientation) {
  PkTags fins = PK_LOOP_ask_fins(loop).value;
  // A face that runs against its surface sees the loop the other way round in the parameters, so
  // the fins are taken from last to first.
  if (!orientation) std::ranges::reverse(fins);
  Segments segments;
  for (const PK_ENTITY_t fin : fins) {
    const PkStretch stretch = StretchOf(PK_FIN_ask_edge(fin).value);
    // Whether the edge's curve has to be turned to follow the loop. With fin and stretch both
    // positive, it is kept when the face runs with the surface (true != true is false) and turned
    // when it runs against it (true != false is true).
    const bool runs_against = (PK_FIN_is_positive(fin).value == stretch.forward) != orientation;
    PkTags pieces = SpcurvesOfEdge(stretch, surface);
    // An edge may give several pieces. Turning it means reversing their order here and each curve
    // below; doing just one of these would break the chain.
    if (runs_against) std::ranges::reverse(pieces);
    for (const PK_ENTITY_t piece : pieces) {
      Ref<st_composite_curve_segment> segment = st_new_composite_curve_segment();
      if (MakePcurveFromSpcurve(piece, PK_CURVE_ask_interval(piece).value, *segment) == PK_ERROR_no_errors) {
        if (runs_against) st_reverse_curve(HeldAs<st_pcurve>(segment->parent_curve)->reference_to_curve.items.front());
        segments.push_back(std::move(segment));
      }
      // The piece is deleted after the attempt, even when it gave no segment.
      PK_GEOM_delete_single(piece);
    }
  }
  return MakeBoundary(std::move(segments), is_outer);
}

}  // namespace

bool TrimmedOutputNeedsFallback(PK_ENTITY_t face, PK_ENTITY_t output_surface) {
  const PkTags loops = PK_FACE_ask_loops(face).value;
  if (loops.size() != 1 || CountLoopIcurveEdges(loops.front()) != 3) return false;
  const auto is_mixed = [](const PkSplineDirection& direction) {
    // With degree 3, the multiplicities 4 3 1 4 are mixed and 4 1 1 4 are not. Degree 1 is ruled
    // out because there a simple knot is also a full one.
    return direction.degree > 1 && std::ranges::count(direction.knot_mults, direction.degree) > 0 &&
           std::ranges::count(direction.knot_mults, 1) > 0;
  };
  const PkResult<PK_BSURF_sf_t> form = PK_BSURF_ask(output_surface);
  return is_mixed(form->u) || is_mixed(form->v);
}

int ConvertPkFaceToTrimmedSurface(PK_ENTITY_t face, st_curve_bounded_surface& record) {
  const bool in_space = SettleBoundaryMode() == kBoundariesInSpace;
  const PkResult<FaceUvCurves> output = ComputeFaceUvCurves(face);
  // Only the pcurve mode has other converters to turn to; in space the same error goes back to the
  // caller.
  if (output.error == PK_ERROR_cant_make_trimmed_sf && !in_space) return ConvertWithoutTrimmedOutput(face, record);
  if (!output) return output.error;
  // From here on each return deletes the kernel's curves and surface, so the converters below must
  // take what they need before they return.
  const ScopeExit discard([&] {
    DeleteUvCurves(output.value);
    PK_GEOM_delete_single(output->surface);
  });

  record.header.use = output->sense ? 1 : 0;
  if (in_space) return BoundInSpace(face, output.value, record);
  if (TrimmedOutputNeedsFallback(face, output->surface)) return ConvertWithoutTrimmedOutput(face, record);
  return BoundByPcurves(face, output.value, record);
}

int ConvertPkPlanarFaceByEdges(PK_ENTITY_t face, st_curve_bounded_surface& record) {
  const PkResult<PK_UVBOX_t> box = PK_FACE_find_uvbox(face);
  if (SurfaceClassOfFace(face) != PK_CLASS_plane || !box) return kPkTryNextConverter;
  const PkOrientedSurface plane = PK_FACE_ask_oriented_surf(face).value;
  const Ref<st_surface_select> bspline = st_new_surface_select();
  const Ref<st_surface_select> analytic = st_new_surface_select();
  ConvertPkSurfaceToRecords(plane.surface, *bspline, *analytic, box.value);

  // The face is first built in a record of its own, with curves in space. The caller's record
  // stays untouched until these have been taken into the plane, so the next converter can start on
  // it.
  const Ref<st_curve_bounded_surface> in_space = st_new_curve_bounded_surface();
  in_space->basis_surface = bspline->entity ? bspline : analytic;
  if (!AddBoundaries(OuterLoopFirst(face), *in_space, BoundaryOfEdges)) return kPkNothingMade;
  const Ref<st_curve_bounded_surface> in_plane = st_planar_face_to_pcurve_face(*in_space);
  if (!in_plane) return kPkTryNextConverter;

  record.basis_surface = in_plane->basis_surface;
  record.boundaries = in_plane->boundaries;
  record.implicit_outer = in_plane->implicit_outer;
  if (record.boundaries.front()->Loop().segments.empty()) return kPkNothingMade;
  // The outer boundary has been checked above, so this removes inner ones only and slot 0 keeps
  // its meaning.
  std::erase_if(record.boundaries, [](const auto& boundary) { return boundary->Loop().segments.empty(); });
  RebuildBoundaries(record, kEdgeClosure);
  record.header.use = plane.orientation ? 1 : 0;
  return PK_ERROR_no_errors;
}

int ConvertPkFaceBySpcurves(PK_ENTITY_t face, st_curve_bounded_surface& record, bool relaxed) {
  const PkOrientedSurface oriented = PK_FACE_ask_oriented_surf(face).value;
  if (oriented.surface == PK_ENTITY_null) return PK_ERROR_cant_make_trimmed_sf;
  record.header.use = oriented.orientation ? 1 : 0;
  const PkResult<PkMadeBsurf> made = MakeFaceBsurf(face, oriented.surface, relaxed ? 1e-5 : 1e-8);
  if (!made) return made.error;
  const ScopeExit discard([&] {
    // The current surface must not keep the tag of a surface that is about to be deleted.
    if (CurrentPkSurface() == made->bsurf) SetCurrentPkSurface(PK_ENTITY_null);
    PK_GEOM_delete_single(made->bsurf);
  });

  // The record may still hold a basis from a converter that failed before. The new one is made
  // after the boundaries, because their extent decides how much of the surface is converted.
  record.basis_surface.reset();
  record.implicit_outer = CountFaceLoops(face) == 0;
  const auto boundary_of = [&](PK_ENTITY_t loop, bool is_outer) {
    return BoundaryOfSpcurves(loop, is_outer, made->bsurf, oriented.orientation);
  };
  if (!AddBoundaries(OuterLoopFirst(face), record, boundary_of)) return kPkNothingMade;

  // The control points of the curves may stand a little outside the surface.
  const ParameterBox hull = st_uv_box_of_boundaries(record);
  const PK_UVBOX_t whole = PK_SURF_ask_uvbox(made->bsurf).value;
  const Ref<st_surface_select> form = st_new_surface_select();
  // On a surface from 0 to 1, curves from -0.01 to 0.6 ask for the part from 0 to 0.6. If the
  // curves' box is too narrow in one direction, the whole surface is converted instead.
  const int answer = ConvertPkSurfaceToBsplineRecord(
      made->bsurf, *form, IsNarrow(UvBoxOf(hull), kPointTolerance) ? whole : ClippedBox(UvBoxOf(hull), whole));
  if (answer != PK_ERROR_no_errors) return answer;
  RegisterKernelEntity(made->bsurf, form->entity);
  const auto* trimmed = form->Get<st_rectangular_trimmed_surface>();
  // The boundaries already limit the surface, so a rectangular trim around it is taken off.
  record.basis_surface = trimmed != nullptr ? trimmed->basis_surface : form;
  RebuildBoundaries(record, kEdgeClosure);
  return PK_ERROR_no_errors;
}

int ConvertPkFaceToBoundedSurface(PK_ENTITY_t face, st_face& record) {
  if (CurrentOptions().xmt.read_topo != 0) return kPkNothingMade;
  Ref<st_curve_bounded_surface> bounded = st_new_curve_bounded_surface();
  int answer = ConvertPkFaceToTrimmedSurface(face, *bounded);
  if (answer != PK_ERROR_no_errors) {
    // Runs after each failure of the trimmed conversion, including a face given up there, and goes
    // on with the same record. Pcurves out of range are not tried again: they are reported and the
    // caller gets kPkTryNextConverter.
    answer = ConvertPkFaceBySpcurves(face, *bounded);
  } else if (!CheckBoundaryPcurveRanges(*bounded)) {
    WriteReadReportLine("WARNING WITH 2D CURVE");
    answer = kPkTryNextConverter;
  }
  st_copy_header(record.header, bounded->header);
  bounded->header.layer = CurrentFaceLayer();
  // On a failure the face is left without a bounded surface, so a half-built one does not get into
  // the record.
  record.bounded_surface = answer == PK_ERROR_no_errors ? bounded : nullptr;
  return answer;
}

}  // namespace ostrel
