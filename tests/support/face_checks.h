// Whether converted faces are sound, judged against the kernel's edges and by their own closure. Each check says what
// is wrong, and nothing for a sound face. Lengths are millimetres.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/model/edge_geometry.h"
#include "kernel/pk/call.h"
#include "kernel/pk/faces.h"
#include "records/geometry/curves/composite.h"
#include "records/geometry/curves/evaluation.h"
#include "records/geometry/faces/boundaries.h"
#include "records/topology.h"
#include "toolkit/bridges/from_records.h"
#include "toolkit/surfaces/nurbs_surface.h"
#include "toolkit/topology/faces.h"

namespace ostrel::test {

inline constexpr double kFaceTolerance = 0.002;
inline constexpr std::array kCurveShares = {0.0, 0.23, 0.61, 1.0};

// The edges of a kernel face as they are before any conversion.
class EdgeGauge {
 public:
  explicit EdgeGauge(PK_ENTITY_t face) {
    for (const PkTags edges = PK_FACE_ask_edges(face).value; const PK_ENTITY_t tag : edges) {
      const auto [kind, index, body] = kernel::State().session->Find(tag);
      const kernel::Edge& edge = body->edges[index];
      const kernel::EdgeGeometry geometry = kernel::FindEdgeGeometry(*body, index);
      curves_.push_back(body->CurveAt(geometry.curve));
      tolerance_ = std::max(tolerance_, 2000 * edge.tolerance);
      for (const kernel::Index vertex : {edge.start_vertex, edge.end_vertex}) {
        if (vertex != kernel::kNone) tolerance_ = std::max(tolerance_, 2000 * body->vertices[vertex].tolerance);
      }
    }
  }

  double tolerance() const { return tolerance_; }
  // The edge that a point lies on, trying the given one first; -1 when there is none.
  int EdgeAt(const Zel_Point3D& point, std::size_t likely = 0) const {
    for (std::size_t i = 0; i < curves_.size(); ++i) {
      const std::size_t edge = (likely + i) % curves_.size();
      if (Distance(curves_[edge]->Nearest(point / 1000).point.position * 1000, point) <= tolerance_)
        return static_cast<int>(edge);
    }
    return -1;
  }
  std::size_t size() const { return curves_.size(); }

 private:
  std::vector<kernel::CurvePtr> curves_;
  double tolerance_ = kFaceTolerance;
};

inline Zel_Point3D PointOn(const Zel_Surface& surface, const Zel_Point3D& uv) {
  const ParameterBox box = surface.GetNaturalDomain();
  return surface.EvalPoint(std::clamp(uv.x, box.u.start, box.u.end), std::clamp(uv.y, box.v.start, box.v.end)).value;
}

// Every curve of the boundaries lies on an edge, on a seam or in a pole, and there are curves enough for all edges.
inline std::string FaultOfRecord(const st_curve_bounded_surface& record, PK_ENTITY_t face) {
  // The toolkit takes a parameter within 1e-5 of a border for the border, which in metres is too coarse for this check.
  constexpr double kStretch = 1e4;
  const auto surface = Zel_SmartPtr<Zel_NurbsSurface>::DownCast(CreateSurfaceFromRecord(*FindBsplineBasis(record)));
  surface->Reparameterize(ScaledBox(surface->GetNaturalDomain(), kStretch, kStretch));
  const EdgeGauge gauge(face);
  std::size_t curves_on_edges = 0;
  int likely = 0;
  std::vector<Zel_Point3D> seam_middles;
  for (const auto& boundary : record.boundaries) {
    const Ref<st_composite_curve> chain = BoundaryInParameterSpace(*boundary);
    if (!chain || !st_is_closed_composite_curve(*chain, 0.001)) return "a boundary is open";
    for (const auto& segment : chain->segments) {
      const ParameterRange range = st_curve_parameter_range(segment->parent_curve).value();
      const auto point_at = [&](double share) {
        return PointOn(*surface,
                       st_evaluate_curve(segment->parent_curve, RangeMap{{}, range}(share)).value() * kStretch);
      };
      const bool is_on_edge = std::ranges::all_of(kCurveShares, [&](double share) {
        const int edge = gauge.EdgeAt(point_at(share), static_cast<std::size_t>(likely));
        likely = std::max(edge, 0);
        return edge >= 0;
      });
      if (is_on_edge) {
        ++curves_on_edges;
      } else if (Distance(point_at(0), point_at(0.5)) > gauge.tolerance()) {
        // A seam is run along twice.
        const auto same = [&](const Zel_Point3D& other) { return Distance(other, point_at(0.5)) <= gauge.tolerance(); };
        if (std::erase_if(seam_middles, same) == 0) seam_middles.push_back(point_at(0.5));
      }
    }
  }
  if (!seam_middles.empty()) return "a curve is off the edges";
  return curves_on_edges >= gauge.size() && !record.boundaries.empty() ? "" : "an edge has no curve";
}

inline Zel_Point3D PointAtShare(const Zel_Curve& curve, double share) {
  return curve.EvalPoint(RangeMap{{}, curve.GetDomain()}(share)).value;
}

// By narrowing down on the nearest of some samples.
inline double DistanceToCurve(const Zel_Curve& curve, const Zel_Point3D& point, int samples) {
  const auto gap = [&](double share) { return Distance(PointAtShare(curve, std::clamp(share, 0.0, 1.0)), point); };
  double best = 0;
  double least = gap(0);
  const auto consider = [&](double share) {
    if (const double distance = gap(share); distance < least) {
      least = distance;
      best = share;
    }
  };
  for (int i = 1; i <= samples; ++i) consider(static_cast<double>(i) / samples);
  for (double step = 0.5 / samples; step > 1e-9 && least > kFaceTolerance / 2; step /= 2) {
    const double centre = best;
    consider(centre - step);
    consider(centre + step);
  }
  return least;
}

inline std::string FaultOfCoedge(const Zel_Coedge& coedge, const Zel_Surface& surface, double tolerance) {
  if (!coedge.GetCurve()) return "a coedge has no curve";
  const Zel_Curve& in_space = *coedge.GetEdge().value->GetCurve();
  for (const double share : kCurveShares) {
    const Zel_Point3D point = PointOn(surface, PointAtShare(*coedge.GetCurve(), share));
    double gap = DistanceToCurve(in_space, point, 16);
    if (gap > tolerance) gap = DistanceToCurve(in_space, point, 2000);
    if (share == 0) gap = Distance(point, PointAtShare(in_space, coedge.GetOrientation() == 1 ? 0 : 1));
    if (gap > tolerance) return "a curve is off its edge by " + std::to_string(gap);
  }
  return "";
}

// The loops close from vertex to vertex, exactly one is the outer one, and each curve runs along its edge.
inline std::string FaultOfFace(const Zel_Face& face, double tolerance = kFaceTolerance) {
  int outer_loops = 0;
  for (int i = 0; i < face.GetNumLoops(); ++i) {
    const Zel_Loop& loop = *face.GetLoop(i).value;
    outer_loops += loop.IsOuter();
    const auto vertex_of = [&](int index, bool at_end) {
      const Zel_Coedge& coedge = *loop.GetCoedge(index % loop.GetNumCoedges()).value.item;
      const Zel_Edge& edge = *coedge.GetEdge().value;
      return (at_end == (coedge.GetOrientation() == 1) ? edge.GetEndVertex() : edge.GetStartVertex()).value;
    };
    for (int j = 0; j < loop.GetNumCoedges(); ++j) {
      const auto reached = vertex_of(j, true);
      const auto next = vertex_of(j + 1, false);
      const bool is_ring = loop.GetNumCoedges() == 1 &&
                           Distance(reached->GetPoint()->GetPoint(), next->GetPoint()->GetPoint()) <= tolerance;
      if (reached != next && !is_ring) return "a loop is open";
      const std::string fault = FaultOfCoedge(*loop.GetCoedge(j).value.item, *face.GetSurface(), tolerance);
      if (!fault.empty()) return fault;
    }
  }
  return outer_loops == 1 ? "" : std::to_string(outer_loops) + " outer loops";
}

}  // namespace ostrel::test
