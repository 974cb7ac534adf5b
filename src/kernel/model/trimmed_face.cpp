/*
 * Turns one face of a body into a B-surface and closed loops of curves in its parameters. A face
 * that already has an outer loop is trimmed as it stands. Any other is copied into a sheet of its
 * own and cut along seams until it has one, so the cuts do not touch the caller's body. The trace
 * of each loop is then shifted, turned so that the face lies on its left, fitted piece by piece
 * and joined end to end. The outer loop is placed first because the holes are shifted to fall
 * within it.
 */
#include "kernel/model/trimmed_face.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>

#include "kernel/geometry/bsurface_maker.h"
#include "kernel/model/edge_geometry.h"
#include "kernel/model/edge_split.h"
#include "kernel/model/face_domain.h"
#include "kernel/model/face_section.h"
#include "kernel/model/face_split.h"

namespace ostrel::kernel {
namespace {

// A sheet of that one face, which can be cut without regard to its neighbours.
Body SheetOf(const Body& body, Index face) {
  Body sheet;
  sheet.faces.Add(
      {.surface = sheet.surfaces.Add({.made = SurfaceOfFace(body, face)}), .reversed = body.faces[face].reversed});
  // Seeded with kNone, so that an edge or fin without a vertex has none in the copy either.
  std::map<Index, Index> vertices = {{kNone, kNone}};
  const auto vertex_for = [&](Index vertex) {
    return vertices.contains(vertex) ? vertices[vertex] : vertices[vertex] = sheet.vertices.Add(body.vertices[vertex]);
  };
  // An edge that two fins of the face share is copied once. Both fins then link to the same copy,
  // and the sheet stays joined there.
  std::map<Index, Index> edges;
  const auto edge_for = [&](Index edge) {
    if (edges.contains(edge)) return edges[edge];
    const Edge& held = body.edges[edge];
    const EdgeGeometry geometry = FindEdgeGeometry(body, edge);
    const Index copy = sheet.edges.Add({.start_vertex = vertex_for(held.start_vertex),
                                        .end_vertex = vertex_for(held.end_vertex),
                                        .tolerance = held.tolerance});
    LayEdge(sheet, copy, sheet.curves.Add({.made = body.CurveAt(geometry.curve)}), geometry.interval, geometry.forward);
    return edges[edge] = copy;
  };

  for (const Index loop : body.faces[face].loops) {
    const Index copy = sheet.loops.Add({.face = 0});
    sheet.faces[0].loops.push_back(copy);
    for (const Index index : body.loops[loop].fins) {
      const Fin& fin = body.fins[index];
      const Index added =
          sheet.fins.Add({.loop = copy, .end_vertex = vertex_for(fin.end_vertex), .positive = fin.positive});
      sheet.loops[copy].fins.push_back(added);
      if (fin.edge != kNone) LinkFin(sheet, added, edge_for(fin.edge));
    }
  }
  return sheet;
}

std::optional<Index> OuterLoopOf(const Body& body, Index face) {
  for (const Index loop : body.faces[face].loops) {
    if (ShapeOf(body, loop) == LoopShape::Outer) return loop;
  }
  return std::nullopt;
}

// Cuts the face along each parameter that it goes all the way round, at the same share of the period.
std::optional<Body> WithSeams(const Body& body, Index face, const SurfaceChart& chart, double share) {
  Body sheet = SheetOf(body, face);
  for (const Param param : kBothParams) {
    // The outer loop is looked for again before each cut, since the first cut may already have
    // opened the face.
    if (chart.Period(param) == 0 || OuterLoopOf(sheet, 0)) continue;
    const double seam = chart.Range(param).At(share);
    // Where the face covers less than a full period, or has nothing at this parameter, there is
    // nothing to open and the other parameter gets its turn.
    if (BoxOf(sheet, 0)[param].Length() < chart.Period(param) || SectionOfFace(sheet, 0, param, seam).empty()) continue;
    // A new face means that the seam cut the sheet apart. The caller wants one face, so this share
    // is given up.
    if (!SplitFace(sheet, 0, param, seam).new_faces.empty()) return std::nullopt;
  }
  return OuterLoopOf(sheet, 0) ? std::optional(std::move(sheet)) : std::nullopt;
}

BCurve::Form FitPiece(const Body& body, const SurfaceChart& chart, const BoundaryPiece& piece, const UvPath& path,
                      double tolerance) {
  // A pole has no edge to project, so the piece is a straight segment between the two ends of its
  // path.
  if (piece.along_pole) return UvSegment(path.front().uv, path.back().uv);
  try {
    const Curve& curve = *body.CurveAt(CurveUseOf(body, body.fins[piece.fin].edge).curve);
    return CurveProjection(chart, curve).Fit(path, tolerance);
  } catch (const Error& error) {
    // A failed projection gets the code that `TrimFace` promises and keeps its reason; other
    // errors pass on as they are.
    throw error.code == PK_ERROR_failed_to_create_sp ? Error{PK_ERROR_cant_make_trimmed_sf, error.reason} : error;
  }
}

// With the face on their left.
std::vector<BCurvePtr> CurvesOf(const Body& body, const SurfaceChart& chart, const LoopTrace& trace, Uv shift,
                                double tolerance) {
  std::vector<BCurve::Form> forms;
  for (const BoundaryPiece& piece : trace.pieces) {
    if (piece.path.size() < 2) continue;
    UvPath path = piece.path;
    for (UvSample& sample : path) sample.uv = sample.uv + shift;
    // Turning a loop round takes two reversals: the samples within each piece here, and the order
    // of the pieces below. Pieces A, B, C become C, B, A, each run backwards.
    if (!trace.face_on_left) std::ranges::reverse(path);
    forms.push_back(FitPiece(body, chart, piece, path, tolerance));
  }
  if (!trace.face_on_left) std::ranges::reverse(forms);

  // Edges may miss each other by the tolerance of their vertex.
  for (std::size_t i = 0; i < forms.size(); ++i) {
    // Both ends are set to their midpoint, so 0.500 and 0.502 both become 0.501 and match exactly.
    // The remainder pairs the last curve with the first, and a single curve with itself.
    bspline::Homogeneous& end = forms[i].vertices.back();
    bspline::Homogeneous& start = forms[(i + 1) % forms.size()].vertices.front();
    end = start = bspline::Weighted(Lerp(end.Cartesian(), start.Cartesian(), 0.5));
  }
  std::vector<BCurvePtr> curves;
  for (BCurve::Form& form : forms) curves.push_back(std::make_shared<BCurve>(std::move(form)));
  return curves;
}

TrimmedFace TrimOpenFace(const Body& body, Index face, const SurfaceChart& chart, double surface_tolerance,
                         double curve_tolerance) {
  const Index outer = *OuterLoopOf(body, face);
  const LoopTrace& outline = TraceOf(body, outer);
  const UvBox box = UnrolledBoxOf(body, face);
  // The trace may lie some periods away from the box that the surface is made over. The same shift
  // serves every loop, which keeps them in place relative to each other.
  const Uv shift = chart.ShiftTowards({outline.box.u.low, outline.box.v.low}, {box.u.low, box.v.low});

  TrimmedFace trimmed{
      MakeBSurface(SurfaceOfFace(body, face), box, RationalUse::WhereParametersStay, surface_tolerance).surface,
      outline.face_on_left,
      {CurvesOf(body, chart, outline, shift, curve_tolerance)}};
  for (const Index loop : body.faces[face].loops) {
    const LoopShape shape = ShapeOf(body, loop);
    if (loop == outer || shape == LoopShape::Vertex || shape == LoopShape::Wire) continue;
    const LoopTrace& hole = TraceOf(body, loop);
    // A hole may be traced a period away from the outline. With a period of 6.28, a hole at 0.2 in
    // an outline from 6 to 7 has to move to 6.48. Loops that are neither inner nor skipped above
    // get no shift and are refused.
    const std::optional<Uv> inward = shape == LoopShape::Inner ? ShiftInto(outline, hole, chart) : std::nullopt;
    Require(inward.has_value(), PK_ERROR_cant_make_trimmed_sf, "a loop lies outside the outer one");
    trimmed.loops.push_back(CurvesOf(body, chart, hole, shift + *inward, curve_tolerance));
  }
  return trimmed;
}

}  // namespace

TrimmedFace TrimFace(const Body& body, Index face, double surface_tolerance, double curve_tolerance) {
  const SurfaceChart chart(SurfaceOfFace(body, face));
  if (OuterLoopOf(body, face)) return TrimOpenFace(body, face, chart, surface_tolerance, curve_tolerance);
  // Each share starts from a fresh sheet, so a cut that failed leaves nothing behind. An empty
  // result leads to the next share, whereas a thrown error ends the search.
  for (const double share : {0.0, 0.5, 0.25, 0.75, 0.1, 0.6}) {
    if (const std::optional<Body> sheet = WithSeams(body, face, chart, share)) {
      // The sheet has its one face at index 0. It shares the surface of the original face, so the
      // chart still fits.
      return TrimOpenFace(*sheet, 0, chart, surface_tolerance, curve_tolerance);
    }
  }
  throw Error{PK_ERROR_cant_make_trimmed_sf, "no seam opens the face"};
}

}  // namespace ostrel::kernel
