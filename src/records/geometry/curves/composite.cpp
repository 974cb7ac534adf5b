// Composite curves as contours: orienting their segments and closing their gaps.
#include "records/geometry/curves/composite.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/curves/control_points.h"
#include "records/geometry/curves/evaluation.h"
#include "records/geometry/curves/reversal.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

using Segment = Ref<st_composite_curve_segment>;
// The end of a curve; absent for a curve that has none, which then meets nothing.
using CurveEnd = std::optional<Zel_Point3D>;

// Curves on a drawing that are meant to meet may miss each other by this much.
constexpr double kChainTolerance = 0.001;
// Compared with the sum of the x and y distances, so a gap of 0.6e-6 along both axes adds up to
// 1.2e-6 and gets a bridge.
constexpr double kBridgedGap = 1e-6;

double ManhattanDistance(const Zel_Point3D& a, const Zel_Point3D& b, int dimension) {
  double sum = 0.0;
  for (int axis = 0; axis < dimension; ++axis) sum += std::abs(a[axis] - b[axis]);
  return sum;
}

// Tests each axis on its own: ends 0.0009 apart in both x and y still meet. The negated comparison
// makes a NaN coordinate fail the test.
bool Meet(const CurveEnd& a, const CurveEnd& b, int dimension) {
  if (!a || !b) return false;
  for (int axis = 0; axis < dimension; ++axis) {
    if (!(std::abs((*a)[axis] - (*b)[axis]) < kChainTolerance)) return false;
  }
  return true;
}

// A tie gives false, as does an absent point, so callers that reverse on true leave such a curve
// as it is.
bool IsNearer(const CurveEnd& candidate, const CurveEnd& other, const CurveEnd& target, int dimension) {
  return candidate && other && target &&
         ManhattanDistance(*candidate, *target, dimension) < ManhattanDistance(*other, *target, dimension);
}

// Needs at least two segments. In a closed contour the first curve should end at the second and
// start at the last, so an end that touches the last one tells that it runs backwards. In an open
// one only the second can tell, by touching the start of the first.
bool FirstRunsBackwards(const std::vector<Segment>& segments, int dimension) {
  const CurveEnd start = st_curve_start_point(segments[0]);
  const CurveEnd end = st_curve_end_point(segments[0]);
  const bool starts_with_second = Meet(start, st_curve_start_point(segments[1]), dimension);
  if (Meet(end, st_curve_start_point(segments.back()), dimension)) return true;
  // Of two segments that meet only end to end, it is the second that must turn.
  if (Meet(end, st_curve_end_point(segments.back()), dimension)) return segments.size() > 2 || starts_with_second;
  if (!starts_with_second && !Meet(start, st_curve_end_point(segments[1]), dimension)) return false;
  // Here the first curve starts at the second. In 2D it still stays as it is when its end meets
  // the start of the second too, since that join already runs the right way.
  return dimension == 3 || !Meet(end, st_curve_start_point(segments[1]), dimension);
}

void Reverse(const Segment& segment) {
  if (segment) st_reverse_curve(segment->parent_curve);
}

// Settles the first segment from its neighbours, then walks on and turns each following curve so
// that its nearer end faces the point reached. With (0,0)-(1,0) followed by (2,0)-(1,0), the first
// stays and the second becomes (1,0)-(2,0).
void Chain(const std::vector<Segment>& segments, int dimension) {
  if (segments.size() < 2) return;
  const Segment& first = segments[0];
  // Must come before FirstRunsBackwards: with two segments the last is also the second, and its
  // first test would take this good join for a reason to turn.
  if (segments.size() == 2 && Meet(st_curve_end_point(first), st_curve_start_point(segments[1]), dimension)) return;
  if (FirstRunsBackwards(segments, dimension)) Reverse(first);

  // Read after the possible reversal, which swaps the ends.
  CurveEnd reached = st_curve_end_point(first);
  for (std::size_t i = 1; i < segments.size(); ++i) {
    const Segment& next = segments[i];
    // Compares distances without a tolerance, so curves are also oriented across wide gaps.
    if (IsNearer(st_curve_end_point(next), st_curve_start_point(next), reached, dimension)) Reverse(next);
    // A curve without an end leaves the last known point as the target for the one after it.
    if (const CurveEnd end = st_curve_end_point(next)) reached = end;
  }

  // The second segment may have been turned since the first was judged, so the first is checked
  // once more against the start it has now.
  if (IsNearer(st_curve_start_point(first), st_curve_end_point(first), st_curve_start_point(segments[1]), dimension)) {
    Reverse(first);
  }
}

// Puts make_bridge(from, to) behind every segment whose end is further than the tolerance from the next one's start.
template <class MakeBridge>
void FillGaps(std::vector<Segment>& segments, double tolerance, int dimension, const MakeBridge& make_bridge) {
  // Built apart from the original, whose indices must not shift while the loop looks up the next
  // segment.
  std::vector<Segment> filled;
  filled.reserve(segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i) {
    filled.push_back(segments[i]);
    const CurveEnd from = st_curve_end_point(segments[i]);
    // The index wraps round, so the last segment is compared with the first, and a single open
    // segment with its own start.
    const CurveEnd to = st_curve_start_point(segments[(i + 1) % segments.size()]);
    if (from && to && ManhattanDistance(*from, *to, dimension) > tolerance) {
      filled.push_back(st_new_composite_curve_segment(st_new_curve_select(make_bridge(*from, *to))));
    }
  }
  segments = std::move(filled);
}

const st_composite_curve* NestedComposite(const Segment& segment) {
  return segment ? HeldAs<st_composite_curve>(segment->parent_curve) : nullptr;
}

}  // namespace

bool st_is_closed_composite_curve(const st_segmented_curve& composite, double tolerance) {
  const auto& segments = composite.segments;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const CurveEnd end = st_curve_end_point(segments[i]);
    const CurveEnd next = st_curve_start_point(segments[(i + 1) % segments.size()]);
    if (!end || !next || !st_points_equal(*end, *next, tolerance)) return false;
  }
  // An empty composite is not closed, although no gap was found in it.
  return !segments.empty();
}

void st_chain_composite_curve(st_segmented_curve& composite) { Chain(composite.segments, 2); }

void st_chain_composite_curve_3d(st_segmented_curve& composite) { Chain(composite.segments, 3); }

void st_remove_null_segments(st_segmented_curve& composite) {
  std::erase_if(composite.segments, [](const Segment& segment) { return !segment || !segment->parent_curve; });
}

void st_close_composite_curve_gaps(st_segmented_curve& composite, double tolerance) {
  // A single open segment stays open here, unlike in st_bridge_composite_curve_gaps.
  if (composite.segments.size() < 2) return;
  FillGaps(composite.segments, tolerance, 3, [](const Zel_Point3D& from, const Zel_Point3D& to) {
    Ref<st_b_spline_curve> bridge = StraightBspline(from, to);
    bridge->header.layer = CurrentOptions().catia_v5.add_segment_in_layer;
    return bridge;
  });
}

void st_bridge_composite_curve_gaps(st_segmented_curve& composite) {
  FillGaps(composite.segments, kBridgedGap, 2, st_new_line_from_points);
}

Ref<st_composite_curve> st_flatten_composite_curve(const st_segmented_curve& composite) {
  Ref<st_composite_curve> flat = st_new_composite_curve();
  for (const Segment& segment : composite.segments) {
    const st_composite_curve* nested = NestedComposite(segment);
    // A nested composite that only wraps another is looked through, once. If its one segment is an
    // ordinary curve, this gives null and the outer segment is kept as it is.
    if (nested && nested->segments.size() == 1) nested = NestedComposite(nested->segments[0]);
    if (nested && nested->segments.size() > 1) {
      flat->segments.insert(flat->segments.end(), nested->segments.begin(), nested->segments.end());
    } else {
      flat->segments.push_back(segment);
    }
  }
  // Each nested composite that was expanded put at least two segments in place of one, so the
  // count grows exactly when something was expanded: three segments, one of them holding four,
  // become six.
  return flat->segments.size() != composite.segments.size() ? flat : nullptr;
}

}  // namespace ostrel
