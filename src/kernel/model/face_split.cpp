/*
 * Cuts a face along a line of constant u or v. The stretches of the line inside the face are found
 * first; then their ends are made corners of the loops, an edge is laid over each stretch, and the
 * resulting loops are gathered into pieces. Each step reads what the one before it left in the
 * body, so the order is fixed. SetFins drops the cached trace of a loop whose fins it replaces, so
 * that the gathering sees the new courses. One piece stays with the old face, and the others
 * become new faces.
 */
#include "kernel/model/face_split.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>

#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/sp_curve.h"
#include "kernel/model/edge_split.h"
#include "kernel/model/face_domain.h"
#include "kernel/model/face_section.h"

namespace ostrel::kernel {
namespace {

// The interval is in the parameter of the curve, which for a straight line starts at 0 and not at
// the surface's own value.
struct ParameterLine {
  CurvePtr curve;
  Interval interval;
};

// A line or a circle where the surface has one there.
ParameterLine MakeParameterLine(const SurfacePtr& surface, Param param, double value, Interval interval) {
  const SurfaceChart chart(surface);
  value = chart.Range(param).Reduce(value);
  const auto point_at = [&](double along) { return chart.Evaluate(UvWith(param, value, along)).position; };
  const SurfaceClass kind = surface->Class();
  const bool is_cone = kind == SurfaceClass::Cylinder || kind == SurfaceClass::Cone;
  const bool is_torus = kind == SurfaceClass::Sphere || kind == SurfaceClass::Torus;

  if (kind == SurfaceClass::Plane || (param == Param::U && (is_cone || kind == SurfaceClass::Swept))) {
    const Vector chord = point_at(interval.high) - point_at(interval.low);
    return {std::make_shared<Line>(point_at(interval.low), Unit(chord)), {0, chord.Length()}};
  }
  if (is_torus && param == Param::U) {
    const auto& torus = static_cast<const Torus&>(*surface);
    return {std::make_shared<Conic>(torus.TubeFrame(value), torus.minor_radius()), interval};
  }
  if (is_cone || is_torus) {
    const Frame& frame =
        is_cone ? static_cast<const Cone&>(*surface).frame() : static_cast<const Torus&>(*surface).frame();
    // On a cylinder of radius 3 about the z axis, the point at height 5 is (3, 0, 5); its part
    // across the axis is (3, 0, 0), which leaves the centre (0, 0, 5) and the radius 3.
    const Vector outward = Across(point_at(0) - frame.origin, frame.z);
    return {std::make_shared<Conic>(Frame(point_at(0) - outward, frame.z, frame.x), outward.Length()), interval};
  }

  const std::vector<double> breaks = chart.Breaks(Other(param), interval);
  // A polygon in (u, v) of degree 1, laid on the surface, with its vertices at the breaks. The end
  // knots are doubled: breaks at 0, 0.5 and 1 give the knots 0, 0, 0.5, 1, 1, so the curve keeps
  // the surface's parameter.
  BCurve::Form form{.axis = {1, {interval.low}}, .planar = true};
  for (const double along : breaks) {
    const Uv uv = UvWith(param, value, along);
    form.axis.knots.push_back(along);
    form.vertices.push_back({uv.u, uv.v, 0, 1});
  }
  form.axis.knots.push_back(interval.high);
  return {std::make_shared<SpCurve>(surface, std::make_shared<BCurve>(std::move(form))), interval};
}

Index AddLoop(Body& body, Index face) {
  const Index loop = body.loops.Add({{body.NewIdentifier()}, face});
  body.faces[face].loops.push_back(loop);
  return loop;
}

// The fin that a lone vertex had is left out once an edge ends there.
void SetFins(Body& body, Index loop, std::vector<Index> fins) {
  if (fins.size() > 1) std::erase_if(fins, [&](Index fin) { return body.fins[fin].edge == kNone; });
  for (const Index fin : fins) body.fins[fin].loop = loop;
  body.loops[loop].fins = std::move(fins);
  body.loops[loop].trace.reset();
}

// Makes corners of the points within edges. Each edge is cut from its high end, so that it keeps the cuts still to
// come.
void MakeCorners(Body& body, std::vector<SectionStretch>& stretches) {
  // `edge`, `loop` and `positive` are as they were before any split. `point` leads into the
  // stretches, which must not be moved until the corners are filled in.
  struct Cut {
    Index edge = kNone;
    Index loop = kNone;
    bool positive = true;
    BoundaryPoint* point = nullptr;
  };
  std::vector<Cut> cuts;
  for (SectionStretch& stretch : stretches) {
    for (auto* end : {&stretch.start, &stretch.end}) {
      if (!*end || (*end)->corner != kNone) continue;
      const Fin& fin = body.fins[(*end)->fin];
      cuts.push_back({fin.edge, fin.loop, fin.positive, &**end});
    }
  }
  // A ring edge begins at its first cut, which must be the lowest for the others to lie beyond it.
  std::ranges::sort(cuts, {}, [](const Cut& cut) { return std::tuple(cut.edge, cut.point->t); });
  for (const Cut& cut : cuts) {
    if (body.edges[cut.edge].start_vertex == kNone && body.edges[cut.edge].use.curve != kNone &&
        body.CurveAt(body.edges[cut.edge].use.curve)->Range().periodic) {
      SplitEdge(body, cut.edge, cut.point->t);
    }
  }
  std::vector<Index> vertices(cuts.size());
  for (std::size_t i = cuts.size(); i-- > 0;) vertices[i] = SplitEdge(body, cuts[i].edge, cuts[i].point->t);

  // The corners are looked up only after all the splits, since a split may change the fins of a
  // loop. The first fin that ends at the vertex serves unless a later one has the direction of the
  // fin that was cut.
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    for (const Index fin : body.loops[cuts[i].loop].fins) {
      if (body.fins[fin].end_vertex != vertices[i]) continue;
      // The two sides of a seam differ in their direction.
      if (cuts[i].point->corner == kNone || body.fins[fin].positive == cuts[i].positive) cuts[i].point->corner = fin;
    }
    Require(cuts[i].point->corner != kNone, PK_ERROR_system_error, "a cut has no corner");
  }
}

// Gives a stretch that ends at a pole a corner to end at: a vertex in a loop of its own, which
// Join then merges like any other.
Index AddLoneCorner(Body& body, Index face, const Vector& position) {
  const Index fin = body.fins.Add({.end_vertex = AddVertex(body, position)});
  SetFins(body, AddLoop(body, face), {fin});
  return fin;
}

// The fins of a corner's loop, from that corner round to it.
std::vector<Index> FinsUpTo(const Body& body, Index corner) {
  std::vector<Index> fins = body.loops[body.fins[corner].loop].fins;
  const auto last = std::ranges::find(fins, corner);
  Require(last != fins.end(), PK_ERROR_system_error, "two cuts end at one lone vertex");
  // For the fins a, b, c, d and the corner b this gives c, d, a, b.
  std::rotate(fins.begin(), last + 1, fins.end());
  return fins;
}

// An edge between two corners makes two loops of one, or one of two.
void Join(Body& body, Index face, Index from, Index to, Index outward, Index back) {
  const Index loop = body.fins[from].loop;
  const Index other = body.fins[to].loop;
  std::vector<Index> fins = FinsUpTo(body, from);
  // With the fins a, b, c, d, from b to d: c, d and the way back make one loop, a, b and the way
  // out the other. When both corners are one, the way out is a loop by itself.
  if (loop == other) {
    const auto middle = std::ranges::find(fins, to) + 1;
    std::vector<Index> rest(middle, fins.end());
    fins.erase(middle, fins.end());
    rest.push_back(outward);
    SetFins(body, AddLoop(body, face), std::move(rest));
  } else {
    // The loop runs up to `from`, out to `to`, once round the other loop and back. The other loop
    // stays in the body without fins, but no longer belongs to the face.
    const std::vector<Index> joined = FinsUpTo(body, to);
    fins.push_back(outward);
    fins.insert(fins.end(), joined.begin(), joined.end());
    SetFins(body, other, {});
    std::erase(body.faces[face].loops, other);
  }
  fins.push_back(back);
  SetFins(body, loop, std::move(fins));
}

// Gives the positive and the negative fin.
std::array<Index, 2> DrawEdge(Body& body, Index face, const SectionStretch& stretch, const ParameterLine& line,
                              bool is_ring) {
  const Index edge = body.edges.Add({{body.NewIdentifier()}});
  LayEdge(body, edge, body.curves.Add({.made = line.curve}), line.interval, true);
  const std::array fins = {body.fins.Add({.positive = true}), body.fins.Add({.positive = false})};
  for (const Index fin : fins) LinkFin(body, fin, edge);
  // A ring meets no loop, so each side of it becomes a loop of its own, and the loops that were
  // there stay as they are.
  if (is_ring) {
    for (const Index fin : fins) SetFins(body, AddLoop(body, face), {fin});
    return fins;
  }

  // This is the trim that LayEdge has just added, so no other may be added in between.
  const Trim trim = body.trims.back();
  const Index from = stretch.start ? stretch.start->corner : AddLoneCorner(body, face, trim.start_point);
  const Index to = stretch.end ? stretch.end->corner : AddLoneCorner(body, face, trim.end_point);
  Edge& held = body.edges[edge];
  held.start_vertex = body.fins[fins[1]].end_vertex = body.fins[from].end_vertex;
  held.end_vertex = body.fins[fins[0]].end_vertex = body.fins[to].end_vertex;
  Join(body, face, from, to, fins[0], fins[1]);
  return fins;
}

using LoopGroup = std::vector<Index>;

// Each band between a winding loop and the next one that faces it, or a pole, by rising `across`.
std::vector<LoopGroup> BandsOf(const Body& body, std::vector<Index> winding, const SurfaceChart& chart, Param across) {
  const auto height = [&](Index loop) { return chart.Range(across).Reduce(TraceOf(body, loop).box[across].At(0.5)); };
  // The two loops of one cut are at one height, where the lower band ends before the upper one begins.
  const double nudge = 1e-9 * std::min(chart.Range(across).Length(), 1.0);
  std::ranges::sort(winding, {}, [&](Index loop) {
    return chart.Range(across).Reduce(height(loop) + (TraceOf(body, loop).IsFloor(across) ? nudge : -nudge));
  });
  const auto is_floor = [&](Index loop) { return TraceOf(body, loop).IsFloor(across); };
  // Round a period, the lowest loop may be a ceiling whose floor comes last in the order. Ceiling,
  // floor, ceiling, floor becomes floor, ceiling, floor, ceiling, so each band starts with its
  // floor.
  if (chart.Period(across) > 0) std::rotate(winding.begin(), std::ranges::find_if(winding, is_floor), winding.end());

  std::vector<LoopGroup> bands;
  for (const Index loop : winding) {
    if (bands.empty() || is_floor(loop)) bands.emplace_back();
    bands.back().push_back(loop);
  }
  return bands;
}

// The band whose first loop is the nearest below a hole.
LoopGroup& BandRound(const Body& body, std::vector<LoopGroup>& bands, Index hole, const SurfaceChart& chart,
                     Param across) {
  const double period = chart.Period(across);
  const auto depth = [&](const LoopGroup& band) {
    const LoopTrace& floor = TraceOf(body, band.front());
    const double below = TraceOf(body, hole).box[across].At(0.5) - floor.box[across].At(0.5);
    if (period > 0) return Domain{{0, period}, true}.Reduce(below);
    // A band without a floor is taken only when no floor lies below the hole, and a floor above
    // the hole comes last of all.
    return !floor.IsFloor(across) ? 2 * kFar : below >= 0 ? below : 4 * kFar;
  };
  return *std::ranges::min_element(bands, {}, depth);
}

// The loops of a face, gathered by the piece that they bound.
std::vector<LoopGroup> GroupLoops(const Body& body, Index face) {
  const SurfaceChart chart(SurfaceOfFace(body, face));
  std::vector<LoopGroup> groups;
  std::vector<Index> winding;
  std::vector<Index> holes;
  for (const Index loop : body.faces[face].loops) {
    if (TraceOf(body, loop).Winds()) {
      winding.push_back(loop);
    } else if (ShapeOf(body, loop) == LoopShape::Outer) {
      groups.push_back({loop});
    } else {
      holes.push_back(loop);
    }
  }
  const Param across = winding.empty() || TraceOf(body, winding.front()).winding.u != 0 ? Param::V : Param::U;
  std::vector<LoopGroup> bands = BandsOf(body, winding, chart, across);

  for (const Index hole : holes) {
    const auto around = std::ranges::find_if(groups, [&](const LoopGroup& group) {
      return ShiftInto(TraceOf(body, group.front()), TraceOf(body, hole), chart).has_value();
    });
    if (around != groups.end()) {
      around->push_back(hole);
    } else if (!winding.empty()) {
      BandRound(body, bands, hole, chart, across).push_back(hole);
    } else {
      // With no outer loop and no winding one, as may happen on a sphere, the holes bound one
      // piece together.
      if (groups.empty()) groups.emplace_back();
      groups.front().push_back(hole);
    }
  }
  groups.insert(groups.end(), bands.begin(), bands.end());
  return groups;
}

Index AddPiece(Body& body, Index face, const LoopGroup& loops) {
  // Copied whole, so the piece has the surface, direction and shells of the old face. Identifier,
  // attributes and loops are then replaced.
  const Index index = body.faces.Add(body.faces[face]);
  Face& piece = body.faces[index];
  piece.identifier = body.NewIdentifier();
  CopyAttributes(body, piece.first_attribute, piece);
  piece.loops = loops;
  for (const Index loop : loops) body.loops[loop].face = index;
  if (piece.back_shell != kNone) body.shells[piece.back_shell].faces.push_back({index, true});
  if (piece.front_shell != kNone) body.shells[piece.front_shell].faces.push_back({index, false});
  return index;
}

}  // namespace

FaceSplit SplitFace(Body& body, Index face, Param param, double value) {
  Require(std::isfinite(value), PK_ERROR_bad_parameter, "the parameter is no number");
  std::vector<SectionStretch> stretches = SectionOfFace(body, face, param, value);
  // Up to here the body is unchanged but for cached traces, so a refused cut leaves no mark.
  Require(!stretches.empty(), PK_ERROR_not_on_face, "the line is nowhere inside the face");
  const SurfacePtr surface = SurfaceOfFace(body, face);
  const SurfaceChart chart(surface);
  MakeCorners(body, stretches);

  FaceSplit split;
  Index high_side = kNone;
  for (const SectionStretch& stretch : stretches) {
    // A stretch from pole to pole has no ends either, but there the other parameter has no period.
    const bool is_ring = !stretch.start && !stretch.end && chart.Period(Other(param)) > 0;
    const auto fins =
        DrawEdge(body, face, stretch, MakeParameterLine(surface, param, value, stretch.interval), is_ring);
    split.new_edges.push_back(body.fins[fins[0]].edge);
    const bool face_on_left =
        RunsWithParameters(body.faces[face], chart, UvWith(param, value, stretch.interval.At(0.5)));
    // The edge runs towards rising values of the other parameter. For a line of constant u with
    // the face on the positive fin's left, that fin bounds lower u, so the negative one is on the
    // high side. The last stretch decides.
    high_side = fins[face_on_left == (param == Param::U) ? 1 : 0];
  }

  for (const LoopGroup& group : GroupLoops(body, face)) {
    // The old face keeps the piece on the high side. A cut that merely joins two loops can leave a
    // single group, and then no face is added.
    if (std::ranges::find(group, body.fins[high_side].loop) != group.end()) {
      body.faces[face].loops = group;
    } else {
      split.new_faces.push_back(AddPiece(body, face, group));
    }
  }
  return split;
}

}  // namespace ostrel::kernel
