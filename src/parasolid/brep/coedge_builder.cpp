/*
 * Builds coedges with the edges, vertices and parameter curves that they need. Edges and vertices
 * are kept in maps of the shell context, so that neighbouring faces meet in the same objects.
 * Parameter curves are made anew for each coedge, either by mapping the space curve into the plane
 * of the face or by asking the kernel for curves on the current surface. That surface is shared
 * state and must be the one of the face at hand. The results are then fitted to toolkit units and
 * to the side of the seam on which the face lies.
 */
#include "parasolid/brep/coedge_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "kernel/pk/faces.h"
#include "kernel/pk/topology.h"
#include "parasolid/brep/curve_builder.h"
#include "parasolid/curve_conversion.h"
#include "parasolid/faces/uv_curves.h"
#include "parasolid/model_units.h"
#include "parasolid/surfaces/bspline_surface.h"
#include "parasolid/surfaces/current_surface.h"
#include "records/bridges/irit_bridge.h"
#include "records/geometry/conversion/parametric.h"
#include "records/geometry/faces/planar.h"
#include "runtime/config.h"
#include "toolkit/bridges/from_records.h"
#include "toolkit/curves/nurbs_curve.h"
#include "toolkit/curves/polyline.h"

namespace ostrel {
namespace {

using NurbsPtr = Zel_SmartPtr<Zel_NurbsCurve>;
using Spline = Ref<st_b_spline_curve>;

constexpr double kSeamWidth = 1e-8;
constexpr std::size_t kLargePiece = 500;

bool IsNear(double a, double b) { return std::abs(a - b) <= kSeamWidth; }

Zel_SmartPtr<Zel_Curve> CurveOfSpline(const Spline& spline) {
  return spline ? CreateCurveFromRecord(*st_new_curve_select(spline)) : nullptr;
}

// Also from under a trim. Null when the curve does not convert.
Spline SplineOf(PK_ENTITY_t curve, std::optional<PK_INTERVAL_t> interval, PkCurveSpace space) {
  st_curve_select select;
  ConvertPkCurveToBspline(curve, select, interval, space);
  const auto* trimmed = select.Get<st_trimmed_curve>();
  return RefAs<st_b_spline_curve>(trimmed != nullptr ? trimmed->basis_curve->entity : select.entity);
}

Zel_SmartPtr<Zel_Edge> BuildEdge(PK_ENTITY_t edge, const PkStretch& stretch, BrepShellContext& shell) {
  const BrepEdgeCurves curves = BuildBrepEdgeCurves(edge);
  const bool prefers_nurbs = CurrentOptions().transformation.any_curve_to_nurbc == 1;
  // The exact curve wins unless the option asks for NURBS and there is one. Without an exact curve
  // the NURBS is used whatever the option says.
  const Zel_SmartPtr<Zel_Curve> curve = curves.exact && !(prefers_nurbs && curves.nurbs) ? curves.exact : curves.nurbs;
  if (!curve) return nullptr;

  const std::array<PK_ENTITY_t, 2> tags = PK_EDGE_ask_vertices(edge).value;
  const bool is_tolerant = PK_EDGE_ask_curve(edge).value == PK_ENTITY_null;
  const auto vertex_at = [&](std::size_t side) {
    // The ends of the stretch follow the kernel curve, while side 0 is the start of the edge. On
    // an edge that runs against its curve, the start therefore takes `ends[1]`.
    const Zel_Point3D& end = stretch.ends[stretch.forward ? side : 1 - side];
    // An edge without kernel vertices gets two separate ones at its ends. They have no tag and are
    // not entered in the map.
    if (tags[0] == PK_ENTITY_null || tags[1] == PK_ENTITY_null) return BuildBrepPointVertex(end, shell.body);
    return BuildBrepVertex(tags[side], is_tolerant ? std::optional(end) : std::nullopt, shell);
  };
  const Zel_SmartPtr<Zel_Vertex> start = vertex_at(0);
  const Zel_SmartPtr<Zel_Vertex> end = vertex_at(1);
  if (!start || !end) return nullptr;

  // The reversal must precede the lines below, which take point 0 for the start vertex. They move
  // the end points exactly onto the vertices, so that the curve leaves no small gap there.
  if (!stretch.forward) curve->Reverse();
  if (const NurbsPtr nurbs = NurbsPtr::DownCast(curve)) {
    nurbs->GetPoint(0) = start->GetPoint()->GetPoint();
    nurbs->GetPoint(nurbs->GetNumPoints() - 1) = end->GetPoint()->GetPoint();
  }
  const Zel_SmartPtr<Zel_Edge> built = WithIdentity(Zel_Edge::Create(shell.body), edge);
  built->SetCurve(curve);
  built->SetStartVertex(start);
  built->SetEndVertex(end);
  // Only a finished edge is remembered. One that failed is tried again by the next fin that uses
  // it.
  return shell.BrepEdgeMap[edge] = built;
}

Zel_SmartPtr<Zel_Curve> CurveOfSpcurves(const PkStretch& stretch) {
  // An intersection curve starts from the tighter value. For other curves the tolerances handed
  // over are 1e-6, 2e-6 and 5e-6.
  const double first = PK_ENTITY_ask_class(stretch.curve).value == PK_CLASS_icurve ? 1e-8 : 1e-6;
  const PkTags spcurves = MakePkSpcurves(stretch.curve, stretch.interval.value_or(PK_INTERVAL_t()), CurrentPkSurface(),
                                         std::array{first, 2 * first, 5 * first})
                              .value;
  Zel_SmartPtr<Zel_Curve> curve;
  if (spcurves.size() == 1) {
    curve = BuildBrepNurbsCurve(PK_SPCURVE_ask(spcurves.front())->curve, std::nullopt, PkCurveSpace::Parameter).value;
  } else {
    std::vector<Spline> pieces;
    for (const PK_ENTITY_t spcurve : spcurves) {
      if (Spline piece = SplineOf(PK_SPCURVE_ask(spcurve)->curve, std::nullopt, PkCurveSpace::Parameter))
        pieces.push_back(std::move(piece));
    }
    curve = JoinParameterCurves(pieces);
  }
  // The curves are deleted only now because the conversions above read from them.
  for (const PK_ENTITY_t spcurve : spcurves) PK_GEOM_delete_single(spcurve);
  return curve;
}

// It runs with the kernel curve.
Zel_SmartPtr<Zel_Curve> BuildParameterCurve(const PkStretch& stretch, const BrepFaceContext& face) {
  if (face.FacePlaneRecord) {
    const Spline in_space = SplineOf(stretch.curve, stretch.interval, PkCurveSpace::Model);
    const Spline in_plane = in_space ? st_bspline_curve_to_plane_frame(*face.FacePlaneRecord, *in_space) : nullptr;
    // This returns ahead of AdaptParameterCurve, so neither its scaling nor its seam rules apply
    // to a curve mapped into the plane. If the mapping fails, the way through the surface is taken
    // instead.
    if (in_plane) return CurveOfSpline(in_plane);
  }
  const Zel_SmartPtr<Zel_Curve> curve = CurveOfSpcurves(stretch);
  if (const NurbsPtr nurbs = NurbsPtr::DownCast(curve))
    AdaptParameterCurve(*nurbs, UnderlyingPkClass(CurrentPkSurface()), face.box);
  return curve;
}

Zel_SmartPtr<Zel_Curve> JoinAsPolyline(std::span<const Spline> pieces) {
  Zel_Array<Zel_Point3D> points;
  for (const Spline& piece : pieces) {
    // The last point so far is where the next piece starts, so it is dropped to avoid a double
    // point. Pieces of 600 and 4 points give 603.
    if (!points.empty()) points.pop_back();
    points.insert(points.end(), piece->control_points_list.begin(), piece->control_points_list.end());
  }
  const NurbsPtr joined = Zel_Polyline::Create(std::move(points))->GetNurbsCurve();
  joined->Reparameterize(0, 1);
  return joined;
}

// The fix-up for the seam at 0 and a full turn.
double OnSideOfFace(double angle, PK_INTERVAL_t side) {
  // Angles 0 and 2 pi are the same place, and the range of the face decides between them. For a
  // face from 3 pi/2 to 2 pi, 0 becomes 2 pi; for one from 0 to pi/2, 2 pi becomes 0. A face from
  // 0 to 2 pi keeps both as they are.
  if (IsNear(side.high, kTwoPi)) return IsNear(angle, 0) && !IsNear(side.low, 0) ? kTwoPi : angle;
  return IsNear(angle, kTwoPi) && side.high < kTwoPi ? 0 : angle;
}

double OnSideOfTube(double angle, PK_INTERVAL_t side) {
  // The seam of the tube is at pi and -pi. For a face from pi/2 to pi, an angle of -pi becomes pi,
  // and for one from -pi to -pi/2 the reverse happens. A face that covers the whole tube keeps its
  // angles.
  if (IsNear(side.high, kPi) && angle < std::min(side.low - kSeamWidth, 0.0)) return kPi;
  return IsNear(side.low, -kPi) && angle > std::max(side.high + kSeamWidth, 0.0) ? -kPi : angle;
}

}  // namespace

Zel_SmartPtr<Zel_Vertex> BuildBrepPointVertex(const Zel_Point3D& position, const Zel_SmartPtr<Zel_Body>& body) {
  const Zel_SmartPtr<Zel_Vertex> vertex = Zel_Vertex::Create(body);
  // Positions arrive in kernel units and are scaled here, so callers must not scale them first.
  vertex->SetPoint(Zel_Point::Create(position * KernelLengthScale()));
  return WithIdentity(vertex, PK_ENTITY_null);
}

Zel_SmartPtr<Zel_Vertex> BuildBrepVertex(PK_ENTITY_t vertex, const std::optional<Zel_Point3D>& position,
                                         BrepShellContext& shell) {
  // The first caller settles the position for the whole shell. A position passed later for the
  // same vertex is ignored.
  if (const auto known = shell.BrepVertexMap.find(vertex); known != shell.BrepVertexMap.end()) return known->second;
  const PkResult<Zel_Point3D> own = PositionOf(vertex);
  if (!own) return nullptr;
  return shell.BrepVertexMap[vertex] =
             WithIdentity(BuildBrepPointVertex(position.value_or(own.value), shell.body), vertex);
}

Zel_SmartPtr<Zel_Coedge> BuildBrepCoedge(PK_ENTITY_t fin, BrepShellContext& shell, const BrepFaceContext& face) {
  const PK_ENTITY_t tag = PK_FIN_ask_edge(fin).value;
  // The stretch is needed even when the edge is already known, because the parameter curve below
  // is built from it.
  const PkStretch stretch = StretchOf(tag);
  const auto known = shell.BrepEdgeMap.find(tag);
  const Zel_SmartPtr<Zel_Edge> edge = known != shell.BrepEdgeMap.end() ? known->second : BuildEdge(tag, stretch, shell);
  if (!edge) return nullptr;

  const bool is_positive = PK_FIN_is_positive(fin).value;
  const Zel_SmartPtr<Zel_Coedge> coedge = WithIdentity(Zel_Coedge::Create(shell.body), fin);
  coedge->SetOrientation(is_positive ? 1 : 0);
  coedge->SetEdge(edge);
  if (CurrentOptions().xmt.read_topo != 2) return coedge;
  if (const Zel_SmartPtr<Zel_Curve> curve = BuildParameterCurve(stretch, face)) {
    // The parameter curve runs with the kernel curve, and the coedge may be turned twice: fin
    // against edge, and edge against curve. Two turns cancel out, so the curve is reversed only
    // when exactly one applies.
    if (is_positive != stretch.forward) curve->Reverse();
    coedge->SetCurve(curve);
  }
  return coedge;
}

// Puts the pieces in order by walking from the first control point of the curve to whichever
// remaining piece has the nearest end, and turns that piece if its far end is the near one. From
// (0,0), a piece from (1,0) to (0,0) is picked before one from (1,0) to (2,0) and reversed, so
// that the walk goes on at (1,0). Distances use x and y only. Records are changed in place, and
// neither the curve nor a piece may lack control points.
void ChainBezierPieces(const st_b_spline_curve& curve, std::span<Spline> pieces) {
  Zel_Point3D reached = curve.control_points_list.front();
  const auto gap = [&](const Zel_Point3D& point) {
    return std::abs(point.x - reached.x) + std::abs(point.y - reached.y);
  };
  const auto least_gap = [&](const Spline& piece) {
    return std::min(gap(piece->control_points_list.front()), gap(piece->control_points_list.back()));
  };
  for (auto next = pieces.begin(); next != pieces.end(); ++next) {
    std::iter_swap(next, std::ranges::min_element(next, pieces.end(), {}, least_gap));
    std::vector<Zel_Point3D>& points = (*next)->control_points_list;
    if (gap(points.back()) < gap(points.front())) std::ranges::reverse(points);
    reached = points.back();
  }
}

Zel_SmartPtr<Zel_Curve> JoinParameterCurves(std::span<const Spline> pieces) {
  // One piece above the limit is enough to send all of them down the polyline way, which skips the
  // Bezier conversion.
  if (std::ranges::any_of(pieces,
                          [](const Spline& piece) { return piece->control_points_list.size() > kLargePiece; })) {
    return JoinAsPolyline(pieces);
  }
  st_parametric_curve joined;
  for (const Spline& piece : pieces) {
    std::vector<Spline> beziers = BsplineCurveToCubicBeziers(*piece);
    ChainBezierPieces(*piece, beziers);
    for (const Spline& bezier : beziers) {
      st_parametric_curve_piece& segment = joined.pieces.emplace_back(st_bezier_to_power_basis(*bezier));
      // Each segment starts where the last one ended and is one unit long, whatever its size, so
      // the joined parameter has no gaps.
      segment.t_start = joined.t_end;
      segment.t_end = ++joined.t_end;
    }
  }
  return CurveOfSpline(st_parametric_curve_to_bspline_default(joined));
}

// Rewrites control points in place, by surface class. Lengths are scaled and angles are not: on a
// cylinder x is an angle that is moved to the right side of the seam, and y is a height. The box
// stays in kernel units, which is enough because only angles are compared with it.
void AdaptParameterCurve(Zel_NurbsCurve& curve, PK_CLASS_t surface_class, const PK_UVBOX_t& box) {
  const double scale = KernelLengthScale();
  for (int i = 0, last = curve.GetNumPoints() - 1; i <= last; ++i) {
    Zel_Point3D& point = curve.GetPoint(i);
    switch (surface_class) {
      case PK_CLASS_plane:
        point *= scale;
        break;
      case PK_CLASS_cyl:
      case PK_CLASS_cone:
        point = {OnSideOfFace(point.x, box.u), point.y * scale, 0};
        break;
      case PK_CLASS_sphere:
        point.x = OnSideOfFace(point.x, box.u);
        break;
      case PK_CLASS_torus:
        point = {OnSideOfFace(point.x, box.u), OnSideOfTube(point.y, box.v), 0};
        break;
      case PK_CLASS_bsurf:
        // Only the two end points are held within 0 to 1. Inner control points may lie outside
        // without the curve doing so.
        if (i == 0 || i == last) point = {std::clamp(point.x, 0.0, 1.0), std::clamp(point.y, 0.0, 1.0), 0};
        break;
      case PK_CLASS_swept:
        point.y *= scale;
        break;
      case PK_CLASS_spun:
        // On a spun surface y is the angle. If the face ends at 2 pi, any value below its low end
        // is moved there: with a range from pi to 2 pi, 0.1 becomes 2 pi.
        point.y =
            IsNear(box.v.high, kTwoPi) && point.y < box.v.low - kSeamWidth ? kTwoPi : OnSideOfFace(point.y, box.v);
        break;
      default:
        // Other classes leave at the first point, so the curve stays as it came.
        return;
    }
  }
}

}  // namespace ostrel
