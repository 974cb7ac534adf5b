// The surface record of the my_N_ routines, and how it is sized and copied. The rules of curve/record.h hold here too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "nurbs/my_nurbs/curve/record.h"

namespace ostrel {

enum class MyNurbsDirection { U = 1, V = 2 };

inline MyNurbsDirection Across(MyNurbsDirection direction) {
  return direction == MyNurbsDirection::U ? MyNurbsDirection::V : MyNurbsDirection::U;
}

// Fails with error BadOption for a direction that is neither of the two.
MyNurbsStatus CheckDirection(MyNurbsDirection direction);

struct MyNurbsSurfaceShape {
  int u_count = 0;
  int v_count = 0;
  int u_degree = -1;
  int v_degree = -1;
};

struct MyNurbsSurfaceRecord {
  int u_count = 0;
  int v_count = 0;
  std::vector<MyNurbsPoint> net;  // a row has one u index and runs along v
  MyNurbsKnots u_knots;
  MyNurbsKnots v_knots;

  MyNurbsPoint& At(int i, int j) { return net[static_cast<std::size_t>(i * v_count + j)]; }
  const MyNurbsPoint& At(int i, int j) const { return net[static_cast<std::size_t>(i * v_count + j)]; }
  int Count(MyNurbsDirection direction) const { return direction == MyNurbsDirection::U ? u_count : v_count; }
  const MyNurbsKnots& Knots(MyNurbsDirection direction) const {
    return direction == MyNurbsDirection::U ? u_knots : v_knots;
  }
  MyNurbsSurfaceShape Shape() const { return {u_count, v_count, u_knots.degree, v_knots.degree}; }
  bool IsAllocated() const { return !net.empty() && u_knots.degree >= 0 && v_knots.degree >= 0; }
  bool IsRational() const { return net.front().HasWeight(); }
  bool operator==(const MyNurbsSurfaceRecord&) const = default;
};

// The twins of the my_N_crv_ routines.
std::uint64_t my_N_srf_size(const MyNurbsSurfaceShape& shape);
void my_N_srf_empty(MyNurbsSurfaceRecord& surface);
void my_N_srf_init(MyNurbsSurfaceRecord& surface, const MyNurbsSurfaceShape& shape);
std::optional<MyNurbsSurfaceRecord> my_N_srf_alloc(const MyNurbsSurfaceShape& shape);
MyNurbsSurfaceRecord my_N_srf_release_arrays(MyNurbsSurfaceRecord& surface);
MyNurbsStatus my_N_srf_ensure(MyNurbsSurfaceRecord& surface, const MyNurbsSurfaceShape& shape);
void my_N_srf_compact(MyNurbsSurfaceRecord& surface);
std::optional<MyNurbsSurfaceRecord> my_N_srf_dup(const MyNurbsSurfaceRecord& surface);

// Hands a routine's result to an output that my_N_srf_ensure accepts.
MyNurbsStatus DeliverSurface(MyNurbsSurfaceRecord result, MyNurbsSurfaceRecord& output);

// The line of the net that runs along `direction` and has `index` in the other direction, as a curve.
MyNurbsCurveRecord NetLine(const MyNurbsSurfaceRecord& surface, MyNurbsDirection direction, int index);

// The surface whose lines along `direction` are these curves, which share their knots.
MyNurbsSurfaceRecord SurfaceFromLines(const std::vector<MyNurbsCurveRecord>& lines, MyNurbsDirection direction,
                                      const MyNurbsKnots& knots_across);

// What is done to a surface along one direction is done to each line of its net as to a curve. On failure the surface
// is left as it was.
MyNurbsStatus EditNetLines(MyNurbsSurfaceRecord& surface, MyNurbsDirection direction,
                           const std::function<MyNurbsStatus(MyNurbsCurveRecord&)>& edit);

}  // namespace ostrel
