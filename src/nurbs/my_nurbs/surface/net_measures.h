// Measures of a surface's control net, from which the kit decides where to search and how finely to divide.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "nurbs/my_nurbs/surface/evaluation.h"

namespace ostrel {

struct MyNurbsNetPoint {
  double squared_distance = 0.0;
  int row = 0;
  int column = 0;
};

struct MyNurbsNearFar {
  std::vector<MyNurbsNetPoint> nearest;   // the nearest first
  std::vector<MyNurbsNetPoint> farthest;  // the farthest first
};

// At most `count` control points in each list. Of two at the same distance, the earlier in the net comes first.
MyNurbsNearFar my_N_srf_near_far(const MyNurbsSurfaceRecord& surface, const Zel_Point3D& point, std::size_t count);

// How far the worst of a family of polylines is from straight.
struct MyNurbsBending {
  double distance = 0.0;  // of a point from the chord
  double angle = 0.0;     // the sum of the turns, in degrees
};

struct MyNurbsNetBending {
  MyNurbsBending u;
  MyNurbsBending v;
};

struct MyNurbsWindowMeasures {
  std::array<Zel_Point3D, 4> corners;  // the row changes first
  std::array<Zel_Vector3D, 3> frame;   // right-handed, its first axis along u
  std::array<KitInterval, 3> box;      // along the axes of the frame
  MyNurbsNetBending bending;
};

// Fails with Failure for a window that is not two points wide in both directions. With `with_distances`, a line that
// ends where it starts has no chord and fails with BadArgument; without, the distances stay 0.
KitResult<MyNurbsWindowMeasures> my_N_srf_window_measures(const MyNurbsSurfaceRecord& surface,
                                                          const MyNurbsNetWindow& window, bool with_distances);

using KitPointFunction = std::function<KitResult<Zel_Point3D>(KitUv)>;

// Measures the whole net. When `point_at` is given, five lines of the surface in each direction of `box` are measured
// as well; the box is then needed (else Missing).
KitResult<MyNurbsNetBending> my_N_srf_net_measures(const MyNurbsSurfaceRecord& surface,
                                                   const KitPointFunction& point_at = {},
                                                   const std::optional<KitUvBox>& box = {});

}  // namespace ostrel
