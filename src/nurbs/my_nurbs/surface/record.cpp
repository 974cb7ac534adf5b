// Sizing and copying of surface records, and their nets seen as families of curves.
#include "nurbs/my_nurbs/surface/record.h"

#include <utility>

namespace ostrel {
namespace {

// Sizes, allocates, copies and hands over surface records, and takes a net apart into curves so
// that a curve routine can serve a surface. my_N_srf_alloc and DeliverSurface both rely on
// my_N_srf_ensure for the size checks. An edit along one direction runs through NetLine, the
// caller's function and SurfaceFromLines, which puts the edited lines together again. Points are
// stored row by row, as At expects, and a direction has point count + degree + 1 knots.
std::size_t KnotCount(int point_count, int degree) {
  return static_cast<std::size_t>(point_count) + static_cast<std::size_t>(degree) + 1;
}

}  // namespace

MyNurbsStatus CheckDirection(MyNurbsDirection direction) {
  if (direction == MyNurbsDirection::U || direction == MyNurbsDirection::V) return MyNurbsStatus::Ok;
  return ReportNurbsError(MyNurbsError::BadOption);
}

std::uint64_t my_N_srf_size(const MyNurbsSurfaceShape& shape) {
  // The counts are widened before they are multiplied, so that a large net does not overflow int.
  // For 4 by 3 points of degrees 3 and 2 this gives 12 points and 8 + 6 = 14 knots.
  const auto points = static_cast<std::uint64_t>(shape.u_count) * static_cast<std::uint64_t>(shape.v_count);
  const auto knots = std::uint64_t{KnotCount(shape.u_count, shape.u_degree)} + KnotCount(shape.v_count, shape.v_degree);
  return sizeof(MyNurbsSurfaceRecord) + points * sizeof(MyNurbsPoint) + knots * sizeof(double);
}

void my_N_srf_empty(MyNurbsSurfaceRecord& surface) { surface = {}; }

void my_N_srf_init(MyNurbsSurfaceRecord& surface, const MyNurbsSurfaceShape& shape) {
  surface.u_count = shape.u_count;
  surface.v_count = shape.v_count;
  surface.net.resize(static_cast<std::size_t>(shape.u_count) * static_cast<std::size_t>(shape.v_count));
  surface.u_knots.degree = shape.u_degree;
  surface.v_knots.degree = shape.v_degree;
  surface.u_knots.values.resize(KnotCount(shape.u_count, shape.u_degree));
  surface.v_knots.values.resize(KnotCount(shape.v_count, shape.v_degree));
}

std::optional<MyNurbsSurfaceRecord> my_N_srf_alloc(const MyNurbsSurfaceShape& shape) {
  MyNurbsSurfaceRecord surface;
  if (Failed(my_N_srf_ensure(surface, shape))) return std::nullopt;
  return surface;
}

MyNurbsSurfaceRecord my_N_srf_release_arrays(MyNurbsSurfaceRecord& surface) { return std::exchange(surface, {}); }

MyNurbsStatus my_N_srf_ensure(MyNurbsSurfaceRecord& surface, const MyNurbsSurfaceShape& shape) {
  // An unallocated record takes a shape up to the block limit, but an allocated one is never
  // enlarged. It is judged by its present counts, not by the capacity of its vectors, so once
  // reshaped to 3 by 3 it no longer accepts 4 by 4.
  if (!surface.IsAllocated()) {
    if (my_N_srf_size(shape) > kKitMaxBlockSize) return my_N_error_hook(MyNurbsError::NoMemory);
    // A record can hold points and still count as unallocated, when a degree is -1. Without this
    // the resize would keep those old points.
    my_N_srf_empty(surface);
  } else if (surface.u_count < shape.u_count || surface.v_count < shape.v_count ||
             surface.u_knots.values.size() < KnotCount(shape.u_count, shape.u_degree) ||
             surface.v_knots.values.size() < KnotCount(shape.v_count, shape.v_degree)) {
    return my_N_error_hook(MyNurbsError::TooSmall);
  }
  // Values that are already there stay in storage order and are not rearranged: when a 4 by 4 net
  // becomes 3 by 3, the old point (1, 0), number 4, turns up as (1, 1).
  my_N_srf_init(surface, shape);
  return MyNurbsStatus::Ok;
}

void my_N_srf_compact(MyNurbsSurfaceRecord& surface) {
  surface.net.shrink_to_fit();
  surface.u_knots.values.shrink_to_fit();
  surface.v_knots.values.shrink_to_fit();
}

std::optional<MyNurbsSurfaceRecord> my_N_srf_dup(const MyNurbsSurfaceRecord& surface) {
  auto copy = my_N_srf_alloc(surface.Shape());
  // The allocation serves to apply the size limit and report its error; the assignment then
  // replaces the arrays as a whole.
  if (copy) *copy = surface;
  return copy;
}

MyNurbsStatus DeliverSurface(MyNurbsSurfaceRecord result, MyNurbsSurfaceRecord& output) {
  // A refusal comes before the output is touched, so on failure it keeps its old contents.
  if (output.IsAllocated() && Failed(my_N_srf_ensure(output, result.Shape()))) return MyNurbsStatus::Failed;
  output = my_N_srf_release_arrays(result);
  return MyNurbsStatus::Ok;
}

MyNurbsCurveRecord NetLine(const MyNurbsSurfaceRecord& surface, MyNurbsDirection direction, int index) {
  MyNurbsCurveRecord line{.knots = surface.Knots(direction)};
  line.points.reserve(static_cast<std::size_t>(surface.Count(direction)));
  for (int k = 0; k < surface.Count(direction); ++k) {
    line.points.push_back(direction == MyNurbsDirection::U ? surface.At(k, index) : surface.At(index, k));
  }
  return line;
}

MyNurbsSurfaceRecord SurfaceFromLines(const std::vector<MyNurbsCurveRecord>& lines, MyNurbsDirection direction,
                                      const MyNurbsKnots& knots_across) {
  MyNurbsSurfaceRecord surface{.u_count = lines.front().PointCount(),
                               .v_count = static_cast<int>(lines.size()),
                               .u_knots = lines.front().knots,
                               .v_knots = knots_across};
  // The record is first filled in as for lines along u. For lines along v the two directions trade
  // places.
  if (direction == MyNurbsDirection::V) {
    std::swap(surface.u_count, surface.v_count);
    std::swap(surface.u_knots, surface.v_knots);
  }
  surface.net.reserve(lines.size() * lines.front().points.size());
  for (int i = 0; i < surface.u_count; ++i) {
    for (int j = 0; j < surface.v_count; ++j) {
      // Pushed in the order of At. Two lines of three points along u give a 3 by 2 net, whose last
      // point (2, 1) is lines[1].points[2], number 2 * 2 + 1 = 5.
      surface.net.push_back(direction == MyNurbsDirection::U ? lines[j].points[i] : lines[i].points[j]);
    }
  }
  return surface;
}

MyNurbsStatus EditNetLines(MyNurbsSurfaceRecord& surface, MyNurbsDirection direction,
                           const std::function<MyNurbsStatus(MyNurbsCurveRecord&)>& edit) {
  std::vector<MyNurbsCurveRecord> lines;
  for (int index = 0; index < surface.Count(Across(direction)); ++index) {
    lines.push_back(NetLine(surface, direction, index));
    // The edit works on a copy, so returning here leaves the surface alone. It may change the
    // number of points or the knots, but must do so alike for every line, because SurfaceFromLines
    // takes both from the first.
    if (const MyNurbsStatus status = edit(lines.back()); Failed(status)) return status;
  }
  surface = SurfaceFromLines(lines, direction, surface.Knots(Across(direction)));
  return MyNurbsStatus::Ok;
}

}  // namespace ostrel
