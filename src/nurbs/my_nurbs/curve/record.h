// The curve record of the my_N_ routines, and how it is sized and copied. A record owns its arrays.
//
// A routine that writes a record accepts its input as the output. Any other output is either unallocated or at least
// as large as the result (see my_N_crv_ensure). The input must be consistent (see my_N_crv_consistency).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "nurbs/my_nurbs/knots.h"
#include "nurbs/my_nurbs/status.h"
#include "nurbs/my_nurbs/stored_point.h"

namespace ostrel {

struct MyNurbsCurveRecord {
  std::vector<MyNurbsPoint> points;
  MyNurbsKnots knots;

  int Degree() const { return knots.degree; }
  int PointCount() const { return static_cast<int>(points.size()); }
  bool IsAllocated() const { return !points.empty() && !knots.values.empty() && knots.degree >= 0; }
  bool IsRational() const { return points.front().HasWeight(); }
  bool HasZ() const { return points.front().HasZ(); }
  bool operator==(const MyNurbsCurveRecord&) const = default;
};

// The bytes that such a record takes, arrays included.
std::uint64_t my_N_crv_size(std::size_t point_count, int degree);

// Makes the record unallocated.
void my_N_crv_empty(MyNurbsCurveRecord& curve);

// Gives the record these counts. What its arrays hold is kept as far as it fits; the rest is zero.
void my_N_crv_init(MyNurbsCurveRecord& curve, std::size_t point_count, int degree);

// A zeroed record, new or in place of the given one. Too large a record fails with error NoMemory.
std::optional<MyNurbsCurveRecord> my_N_crv_alloc(std::size_t point_count, int degree);
MyNurbsStatus my_N_crv_alloc_arrays(MyNurbsCurveRecord& curve, std::size_t point_count, int degree);

// Takes the arrays out of a record, which is left unallocated.
MyNurbsCurveRecord my_N_crv_release_arrays(MyNurbsCurveRecord& curve);

// Allocates the record, or shortens one that is allocated and large enough (else error TooSmall).
MyNurbsStatus my_N_crv_ensure(MyNurbsCurveRecord& curve, std::size_t point_count, int degree);

// Gives back the room that the arrays no longer need.
void my_N_crv_compact(MyNurbsCurveRecord& curve);

// Copies into a new record, into a record of any size, and into an output as my_N_crv_ensure accepts it.
std::optional<MyNurbsCurveRecord> my_N_crv_dup(const MyNurbsCurveRecord& curve);
void my_N_crv_copy_into(const MyNurbsCurveRecord& curve, MyNurbsCurveRecord& destination);
MyNurbsStatus my_N_crv_copy(const MyNurbsCurveRecord& curve, MyNurbsCurveRecord& output);

// Hands a routine's result to its output, by the rule at the top of this file.
MyNurbsStatus DeliverCurve(MyNurbsCurveRecord result, const MyNurbsCurveRecord& input, MyNurbsCurveRecord& output);

}  // namespace ostrel
