/*
 * Traces the loops of a face as paths in the parameter plane of its surface, and reads from them
 * the shape of each loop and the box of the face. The fins are projected one by one, then the
 * pieces are shifted by whole periods to join end to end, with sides put in at the poles; winding,
 * box and area come from the joined course. TraceOf keeps the result in the loop, so whoever
 * changes a loop's fins must reset its trace.
 */
#include "kernel/model/face_domain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

#include "kernel/geometry/work_budget.h"
#include "kernel/model/edge_geometry.h"

namespace ostrel::kernel {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Turned inside out, so that the first Grow takes over the other box whole.
constexpr UvBox kNoBox{{kInfinity, -kInfinity}, {kInfinity, -kInfinity}};
// The share of a period by which rounding may carry a face across the seam.
constexpr double kSeamSlack = 1e-8;

void Grow(UvBox& box, const UvBox& other) {
  for (const Param param : kBothParams) {
    box[param] = {std::min(box[param].low, other[param].low), std::max(box[param].high, other[param].high)};
  }
}

Interval Shifted(Interval interval, double shift) { return {interval.low + shift, interval.high + shift}; }

// The course of one fin, in the direction of the loop. `previous` is the fin before it, whose end
// is the corner where this one starts.
std::vector<BoundaryPiece> PiecesOf(const Body& body, const SurfaceChart& chart, Index index, Index previous) {
  const Fin& fin = body.fins[index];
  if (fin.edge == kNone) {
    Require(fin.end_vertex != kNone, PK_ERROR_missing_geom, "a loop has neither an edge nor a vertex");
    UvSample apex{.uv = chart.surface().Invert(body.vertices[fin.end_vertex].position)};
    const SurfacePoint point = chart.Evaluate(apex.uv);
    apex.position = point.position;
    apex.speed = {1, 1};
    const double tolerance = SurfaceChart::kPoleTolerance + kTwoPi * body.vertices[fin.end_vertex].tolerance;
    for (const Param param : kBothParams) {
      if (chart.IsIdle(point, param, tolerance)) apex.idle = param;
    }
    // A lone vertex is a path of one sample. It counts as lying along a pole even elsewhere,
    // because its fin has no edge whose curve could be looked up.
    return {{index, true, index, index, {apex}}};
  }

  const EdgeGeometry geometry = FindEdgeGeometry(body, fin.edge);
  std::vector<BoundaryPiece> pieces;
  for (UvPath& path : CurveProjection(chart, *body.CurveAt(geometry.curve)).Trace(geometry.interval)) {
    pieces.push_back({.fin = index, .path = std::move(path)});
  }
  // The paths come in the direction of the curve. For a fin that runs against it, both the pieces
  // and the samples in them are turned round, so `t` then falls along the path.
  if (geometry.forward != fin.positive) {
    std::ranges::reverse(pieces);
    for (BoundaryPiece& piece : pieces) std::ranges::reverse(piece.path);
  }
  if (fin.end_vertex != kNone) {
    pieces.front().start_corner = previous;
    pieces.back().end_corner = index;
  }
  return pieces;
}

// How far a loop must run along a pole, keeping the face on its side, to reach the piece that leaves from there.
double WayAlongPole(const SurfaceChart& chart, const UvSample& arrival, double departure, bool face_on_left,
                    bool turns_back) {
  const Param idle = *arrival.idle;
  const Param across = Other(idle);
  const double period = chart.Period(idle);
  const double way = departure - arrival.uv[idle];
  if (period == 0) return way;

  const Domain& range = chart.Range(across);
  const bool at_high_end = range.high - arrival.uv[across] < arrival.uv[across] - range.low;
  // At a pole at the high end of v, a loop with the face on its left must run towards falling u,
  // since the face lies below: the sign is -1. At the low end it is 1.
  const double sign = (at_high_end == (idle == Param::V)) == face_on_left ? 1 : -1;
  const double ahead = Domain{{0, period}, true}.Reduce(sign * way);
  // Between two edges that leave a pole together there is either nothing of the face, or all of it.
  const bool together = std::min(ahead, period - ahead) < 1e-5 * period;
  // When both edges leave in one direction, rounding decides whether `ahead` is nearly 0 or nearly
  // a period. A loop that turns back must go the full way round, so 0 becomes a period; between
  // two different edges nearly a period becomes nearly 0.
  return sign * (together && turns_back == (ahead < period / 2) ? ahead + (turns_back ? period : -period) : ahead);
}

// The side stays at one vertex, so both its corners are the one where the arriving piece ends. The
// slope is cleared so that AreaOf adds no bend to a straight side.
BoundaryPiece PoleSide(const BoundaryPiece& arriving, double way) {
  constexpr int kSteps = 8;  // No step may be near half a period.
  BoundaryPiece side{arriving.fin, true, arriving.end_corner, arriving.end_corner};
  for (int i = 0; i <= kSteps; ++i) {
    UvSample sample = arriving.path.back();
    sample.uv[*sample.idle] += way * i / kSteps;
    sample.slope = {};
    side.path.push_back(sample);
  }
  return side;
}

// Shifts each piece to where the one before it ends, and bridges the poles.
void Chain(const Body& body, const SurfaceChart& chart, std::vector<BoundaryPiece> pieces, LoopTrace& trace) {
  const Uv start = pieces.front().path.front().uv;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const bool is_last = i + 1 == pieces.size();
    trace.pieces.push_back(std::move(pieces[i]));
    const BoundaryPiece& next = is_last ? trace.pieces.front() : pieces[i + 1];
    const Uv departure = next.path.front().uv;
    if (const BoundaryPiece& piece = trace.pieces.back(); piece.path.back().idle) {
      const Fin& fin = body.fins[piece.fin];
      const Fin& next_fin = body.fins[next.fin];
      // A lone vertex at a pole is its own successor and counts as turning back, so its side runs
      // a full period and the loop winds.
      const bool turns_back = fin.edge == next_fin.edge && (fin.edge == kNone || fin.positive != next_fin.positive);
      const UvSample& arrival = piece.path.back();
      const double way = WayAlongPole(chart, arrival, departure[*arrival.idle], trace.face_on_left, turns_back);
      if (way != 0) trace.pieces.push_back(PoleSide(piece, way));
    }
    const Uv reached = trace.pieces.back().path.back().uv;
    if (is_last) {
      trace.winding = chart.ShiftTowards(start, reached);
    } else {
      // The piece before has been shifted already, so shifts add up along the loop. With a period
      // of 10, a start at 0.5 after an end at 10.5 moves up by 10.
      const Uv shift = chart.ShiftTowards(departure, reached);
      for (UvSample& sample : pieces[i + 1].path) sample.uv = sample.uv + shift;
    }
  }
}

// The polygon's area, and that of the parabolas over its sides, without which a thin crescent may get the wrong sign.
double AreaOf(const std::vector<BoundaryPiece>& pieces) {
  const Uv origin = pieces.front().path.front().uv;
  Uv reached;
  double area = 0;
  for (const BoundaryPiece& piece : pieces) {
    const UvSample* before = nullptr;
    for (const UvSample& sample : piece.path) {
      const Uv point = sample.uv - origin;
      area += Cross(reached, point) / 2;
      if (before != nullptr) {
        const Uv bend = (sample.slope - before->slope) * (sample.t - before->t);
        // For t from 0 to 1, the parabola from (0, 0) to (1, 1) with slopes (1, 0) and (1, 2) has
        // the bend (0, 2), and the sliver beside its chord is 2 / 12 = 1/6. A bend as long as the
        // chord is no small correction and is left out.
        if (sample.LengthOf(bend) < sample.LengthOf(point - reached)) area += Cross(point - reached, bend) / 12;
      }
      reached = point;
      before = &sample;
    }
  }
  return area;
}

LoopTrace MakeTrace(const Body& body, const Loop& loop) {
  Require(!loop.fins.empty(), PK_ERROR_missing_geom, "the loop has no fins");
  const SurfaceChart chart(SurfaceOfFace(body, loop.face));
  std::vector<BoundaryPiece> pieces;
  Index previous = loop.fins.back();
  for (const Index fin : loop.fins) {
    std::ranges::move(PiecesOf(body, chart, fin, std::exchange(previous, fin)), std::back_inserter(pieces));
  }

  LoopTrace trace{.box = kNoBox};
  const UvPath& first = pieces.front().path;
  // Taken before Chain, which needs the side to go round a pole the right way and which empties
  // `pieces`. The middle sample is used because a path may end at a pole.
  trace.face_on_left = RunsWithParameters(body.faces[loop.face], chart, first[first.size() / 2].uv);
  Chain(body, chart, std::move(pieces), trace);
  for (const BoundaryPiece& piece : trace.pieces) Grow(trace.box, BoxOf(piece.path));
  trace.area = AreaOf(trace.pieces) * (trace.face_on_left ? 1 : -1);
  return trace;
}

// Counts the sides that cross the ray from the point towards rising u; an odd number means inside.
// A sample level with the point counts as below, so a corner on the ray is not counted twice. The
// trace must not wind.
bool Encloses(const LoopTrace& trace, Uv point) {
  bool inside = false;
  Uv from = trace.pieces.back().path.back().uv - point;
  for (const BoundaryPiece& piece : trace.pieces) {
    for (const UvSample& sample : piece.path) {
      const Uv to = sample.uv - point;
      if ((from.v > 0) != (to.v > 0) && (Cross(from, to) > 0) == (to.v > 0)) inside = !inside;
      from = to;
    }
  }
  return inside;
}

// Every edge is run along twice, and no way round the surface is opened by that.
bool IsWire(const Body& body, const Loop& loop, const LoopTrace& trace) {
  const auto is_doubled = [&](Index fin) {
    const Index first = body.edges[body.fins[fin].edge].first_fin;
    const Index second = body.fins[first].next_of_edge;
    return second != kNone && body.fins[first].loop == body.fins[second].loop;
  };
  // The area matters because a torus cut open along two circles also has each edge doubled, though
  // its loop goes round the whole parameter rectangle.
  return std::abs(trace.area) <= 1e-6 * trace.box.u.Length() * trace.box.v.Length() &&
         std::ranges::all_of(loop.fins, is_doubled);
}

// The extent in one parameter of a face without an outer loop.
Interval OpenExtent(const Body& body, const Face& face, const SurfaceChart& chart, Param param) {
  const Domain& range = chart.Range(param);
  std::optional<Interval> floor;
  std::optional<Interval> ceiling;
  UvBox all = kNoBox;
  for (const Index loop : face.loops) {
    const LoopTrace& trace = TraceOf(body, loop);
    if (trace.winding[param] != 0) return range;
    if (trace.Winds()) (trace.IsFloor(param) ? floor : ceiling) = trace.box[param];
    Grow(all, trace.box);
  }
  if (range.periodic) {
    if (!floor || !ceiling) return range;
    // Raises the ceiling by whole periods until it lies above the floor: with a period of 10, a
    // floor at 8 and a ceiling at 3 give 8 to 13. The slack makes equal heights a full period, not
    // an empty band.
    const double turns = std::ceil((floor->At(0.5) - ceiling->At(0.5)) / range.Length() + kSeamSlack);
    return {floor->low, ceiling->high + turns * range.Length()};
  }
  const bool unbounded = face.loops.empty();
  return {!floor && (unbounded || chart.HasPole(param, false)) ? range.low : all[param].low,
          !ceiling && (unbounded || chart.HasPole(param, true)) ? range.high : all[param].high};
}

}  // namespace

const SurfacePtr& SurfaceOfFace(const Body& body, Index face) {
  Require(body.faces[face].surface != kNone, PK_ERROR_missing_geom, "the face has no surface");
  return body.SurfaceAt(body.faces[face].surface);
}

bool RunsWithParameters(const Face& face, const SurfaceChart& chart, Uv uv) {
  return face.reversed == chart.IsMirrored(uv);
}

const LoopTrace& TraceOf(const Body& body, Index loop) {
  const Loop& held = body.loops[loop];
  if (!held.trace) held.trace = std::make_shared<LoopTrace>(MakeTrace(body, held));
  return *held.trace;
}

// The order of the tests counts: IsWire reads the edge of each fin, which a lone vertex lacks, and
// the area means something only for a loop that does not wind.
LoopShape ShapeOf(const Body& body, Index loop) {
  const Loop& held = body.loops[loop];
  if (std::ranges::any_of(held.fins, [&](Index fin) { return body.fins[fin].edge == kNone; })) return LoopShape::Vertex;
  const LoopTrace& trace = TraceOf(body, loop);
  if (trace.Winds()) return LoopShape::Winding;
  if (IsWire(body, held, trace)) return LoopShape::Wire;
  // A sole loop is outer even with a negative area, unless the chart is sealed: there the face may
  // be all that lies outside the loop.
  const bool is_outer = trace.area > 0 || (body.faces[held.face].loops.size() == 1 &&
                                           !SurfaceChart(SurfaceOfFace(body, held.face)).IsSealed());
  return is_outer ? LoopShape::Outer : LoopShape::Inner;
}

UvBox BoxOf(const UvPath& path) {
  UvBox box = kNoBox;
  for (const UvSample& sample : path) Grow(box, {{sample.uv.u, sample.uv.u}, {sample.uv.v, sample.uv.v}});
  return box;
}

UvBox UnrolledBoxOf(const Body& body, Index face) {
  const Face& held = body.faces[face];
  const SurfaceChart chart(SurfaceOfFace(body, face));
  const auto outer = std::ranges::find(held.loops, LoopShape::Outer, [&](Index loop) { return ShapeOf(body, loop); });
  UvBox box;
  for (const Param param : kBothParams) {
    Interval& side = box[param];
    side = outer != held.loops.end() ? TraceOf(body, *outer).box[param] : OpenExtent(body, held, chart, param);
    const Domain& range = chart.Range(param);
    if (!range.periodic) continue;
    // With a range of 0 to 10, a side from -3 to 4 moves to 7 to 14. The slack keeps a low end a
    // hair below 0 from going round, and the next line lifts it to 0.
    side = Shifted(side, -range.Length() * std::floor((side.low - range.low) / range.Length() + kSeamSlack));
    side.low = std::max(side.low, range.low);
    if (std::abs(side.high - range.high) <= kSeamSlack * range.Length()) side.high = range.high;
  }
  return box;
}

UvBox BoxOf(const Body& body, Index face) {
  const SurfaceChart chart(SurfaceOfFace(body, face));
  UvBox box = UnrolledBoxOf(body, face);
  for (const Param param : kBothParams) {
    const double period = chart.Period(param);
    if (period > 0 && box[param].Length() > period * (1 + kSeamSlack)) box[param] = chart.Range(param);
  }
  return box;
}

std::optional<Uv> ShiftInto(const LoopTrace& outer, const LoopTrace& hole, const SurfaceChart& chart) {
  // The polygon of the outer loop cuts its curves short, so the rim of a hole may seem to lie outside; its middle
  // won't.
  const Uv point{hole.box.u.At(0.5), hole.box.v.At(0.5)};
  const UvPath& first = hole.pieces.front().path;
  for (const Uv probe : {first[first.size() / 2].uv, point}) {
    Uv lowest;
    for (const Param param : kBothParams) {
      const double period = chart.Period(param);
      // The smallest shift that brings the probe up to the outer box. With a period of 10, a box
      // from 7 to 14 and a probe at 2, it is 10 and puts the probe at 12.
      if (period > 0) lowest[param] = period * std::ceil((outer.box[param].low - probe[param]) / period);
    }
    for (Uv shift = lowest; probe.u + shift.u <= outer.box.u.high; shift.u += chart.Period(Param::U)) {
      for (shift.v = lowest.v; probe.v + shift.v <= outer.box.v.high; shift.v += chart.Period(Param::V)) {
        WorkBudget::SpendStep();
        if (Encloses(outer, probe + shift)) return shift;
        if (chart.Period(Param::V) == 0) break;
      }
      if (chart.Period(Param::U) == 0) break;
    }
  }
  return std::nullopt;
}

}  // namespace ostrel::kernel
