// Sizing and copying of curve records.
#include "nurbs/my_nurbs/curve/record.h"

#include <utility>

namespace ostrel {
namespace {

// Sizes, allocates, copies and hands over curve records, keeping the knot array at point count +
// degree + 1 entries, so 4 points of degree 3 get 8 knots. Allocation tests the size in bytes
// first, then empties the record and resizes it. Writing into an output goes through
// my_N_crv_ensure, which allocates an empty record but only ever shortens an allocated one.
std::size_t KnotCount(std::size_t point_count, int degree) {
  return point_count + static_cast<std::size_t>(degree) + 1;
}

}  // namespace

std::uint64_t my_N_crv_size(std::size_t point_count, int degree) {
  // The counts are widened before they are multiplied, so the products do not wrap where
  // std::size_t is narrower than 64 bits.
  return sizeof(MyNurbsCurveRecord) + std::uint64_t{point_count} * sizeof(MyNurbsPoint) +
         std::uint64_t{KnotCount(point_count, degree)} * sizeof(double);
}

void my_N_crv_empty(MyNurbsCurveRecord& curve) { curve = {}; }

void my_N_crv_init(MyNurbsCurveRecord& curve, std::size_t point_count, int degree) {
  curve.points.resize(point_count);
  curve.knots.degree = degree;
  curve.knots.values.resize(KnotCount(point_count, degree));
}

MyNurbsStatus my_N_crv_alloc_arrays(MyNurbsCurveRecord& curve, std::size_t point_count, int degree) {
  // Tested before the record is emptied, so a refused size leaves it as it was.
  if (my_N_crv_size(point_count, degree) > kKitMaxBlockSize) return my_N_error_hook(MyNurbsError::NoMemory);
  // my_N_crv_init keeps old elements that fit; emptying first makes all of them new.
  my_N_crv_empty(curve);
  my_N_crv_init(curve, point_count, degree);
  return MyNurbsStatus::Ok;
}

std::optional<MyNurbsCurveRecord> my_N_crv_alloc(std::size_t point_count, int degree) {
  MyNurbsCurveRecord curve;
  if (Failed(my_N_crv_alloc_arrays(curve, point_count, degree))) return std::nullopt;
  return curve;
}

MyNurbsCurveRecord my_N_crv_release_arrays(MyNurbsCurveRecord& curve) { return std::exchange(curve, {}); }

MyNurbsStatus my_N_crv_ensure(MyNurbsCurveRecord& curve, std::size_t point_count, int degree) {
  if (!curve.IsAllocated()) return my_N_crv_alloc_arrays(curve, point_count, degree);
  // Compares the current sizes, not the capacity: a record shortened from 10 points to 6 is then
  // refused 8.
  if (curve.points.size() < point_count || curve.knots.values.size() < KnotCount(point_count, degree)) {
    return my_N_error_hook(MyNurbsError::TooSmall);
  }
  my_N_crv_init(curve, point_count, degree);
  return MyNurbsStatus::Ok;
}

void my_N_crv_compact(MyNurbsCurveRecord& curve) {
  curve.points.shrink_to_fit();
  curve.knots.values.shrink_to_fit();
}

std::optional<MyNurbsCurveRecord> my_N_crv_dup(const MyNurbsCurveRecord& curve) {
  auto copy = my_N_crv_alloc(curve.points.size(), curve.Degree());
  if (copy) my_N_crv_copy_into(curve, *copy);
  return copy;
}

void my_N_crv_copy_into(const MyNurbsCurveRecord& curve, MyNurbsCurveRecord& destination) { destination = curve; }

MyNurbsStatus my_N_crv_copy(const MyNurbsCurveRecord& curve, MyNurbsCurveRecord& output) {
  if (Failed(my_N_crv_ensure(output, curve.points.size(), curve.Degree()))) return MyNurbsStatus::Failed;
  my_N_crv_copy_into(curve, output);
  return MyNurbsStatus::Ok;
}

MyNurbsStatus DeliverCurve(MyNurbsCurveRecord result, const MyNurbsCurveRecord& input, MyNurbsCurveRecord& output) {
  // Only a separate, allocated output has to be large enough. Otherwise the arrays are moved,
  // whatever their size.
  if (&input != &output && output.IsAllocated()) return my_N_crv_copy(result, output);
  output = my_N_crv_release_arrays(result);
  return MyNurbsStatus::Ok;
}

}  // namespace ostrel
