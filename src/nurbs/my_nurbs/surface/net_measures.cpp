// Measures of a surface's control net.
#include "nurbs/my_nurbs/surface/net_measures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace ostrel {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// Relative to the size of the coordinates. The direction of a shorter leg is noise.
constexpr double kShortLeg = 1e-4;
// An extent starts inverted, from this bound down to its negative, so that the first point
// replaces both ends. Coordinates are expected to be smaller than this.
constexpr double kEmptyBound = 1e20;
constexpr int kSamplesPerLine = 5;

using Polyline = std::span<const Zel_Point3D>;

bool HasDirection(const Zel_Vector3D& vector) { return vector.SquaredLength() >= kMyNurbsMinSquaredLength; }

// Nothing when the polyline has no chord.
std::optional<double> ChordDistance(Polyline line, const Zel_Point3D& chord_end) {
  // The chord starts at the first point, but need not end at the last one.
  const Zel_Vector3D chord(line.front(), chord_end);
  if (!HasDirection(chord)) return std::nullopt;
  double distance = 0.0;
  for (const Zel_Point3D& point : line.first(line.size() - 1)) {
    // The length of the cross product over that of the chord is the distance to the infinite line
    // through it: for the chord (4, 0, 0) and the offset (1, 3, 0) it is 12 / 4 = 3.
    distance = std::max(distance, Zel_Vector3D(line.front(), point).Cross(chord).Length() / chord.Length());
  }
  return distance;
}

// Adds up the unsigned angles between successive legs, so left and right turns don't cancel: a
// zigzag with two right angles gives 180 degrees.
double TotalTurning(Polyline line) {
  double angle = 0.0;
  std::optional<Zel_Vector3D> heading;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const Zel_Vector3D leg(line[i - 1], line[i]);
    const double size = std::max({std::abs(line[i].x), std::abs(line[i].y), std::abs(line[i].z)});
    // A skipped leg leaves the heading alone, so the next turn is measured between the longer legs
    // on both sides of it. Near a coordinate of 1000 the limit is about 0.1.
    if (leg.Length() < kShortLeg * (1.0 + size)) continue;
    if (heading) {
      // The arc tangent needs no unit vectors and stays accurate for small angles, where an arc
      // cosine would not.
      const double turn = std::atan2(heading->Cross(leg).Length(), heading->Dot(leg));
      // An undefined angle counts as a half turn. Left as NaN, it would spoil the sum and then be
      // lost in the callers' std::max.
      angle += std::isnan(turn) ? std::numbers::pi : turn;
    }
    heading = leg;
  }
  return angle * kDegreesPerRadian;
}

// Calls measure(line, bending) for every row of a grid with the v bending, then for every column with the u bending.
template <typename Measure>
void MeasureGrid(Polyline grid, std::size_t columns, MyNurbsNetBending& bending, const Measure& measure) {
  // Along a row u is fixed and v runs, hence the v bending.
  for (std::size_t start = 0; start < grid.size(); start += columns) measure(grid.subspan(start, columns), bending.v);
  std::vector<Zel_Point3D> column;
  for (std::size_t j = 0; j < columns; ++j) {
    column.clear();
    // Columns are not contiguous in the grid, so they are gathered in a buffer that is reused.
    // `measure` must not keep the span it is given.
    for (std::size_t k = j; k < grid.size(); k += columns) column.push_back(grid[k]);
    measure(column, bending.u);
  }
}

// A closed line is measured against the chord to its last point that gives one.
void MeasureAnyLine(Polyline line, MyNurbsBending& bending) {
  // Steps back from the last point until a chord has a length. If all points coincide, the bending
  // stays as it was.
  for (std::size_t end = line.size() - 1; end > 0; --end) {
    if (const auto distance = ChordDistance(line, line[end])) {
      bending = {std::max(bending.distance, *distance), std::max(bending.angle, TotalTurning(line))};
      return;
    }
  }
}

std::array<Zel_Vector3D, 3> FrameOf(const std::array<Zel_Point3D, 4>& corners) {
  const std::array<Zel_Vector3D, 3> standard{Zel_Vector3D{1.0, 0.0, 0.0}, Zel_Vector3D{0.0, 1.0, 0.0},
                                             Zel_Vector3D{0.0, 0.0, 1.0}};
  // The corners are ordered (0, 0), (1, 0), (0, 1), (1, 1) in u and v. Adding opposite sides lets
  // both have a say in the direction.
  const Zel_Vector3D along_u = Zel_Vector3D(corners[0], corners[1]) + Zel_Vector3D(corners[2], corners[3]);
  const Zel_Vector3D along_v = Zel_Vector3D(corners[0], corners[2]) + Zel_Vector3D(corners[1], corners[3]);
  if (!HasDirection(along_u)) return standard;
  const Zel_Vector3D x_axis = along_u / along_u.Length();
  Zel_Vector3D normal = x_axis.Cross(along_v);
  // The v direction is missing or parallel to the x axis, so a coordinate axis stands in. The
  // choice avoids one nearly parallel to x_axis: if its x is at least 0.5 in size, its y is at
  // most 0.87, and the product keeps a usable length.
  if (!HasDirection(normal)) normal = x_axis.Cross(standard[std::abs(x_axis.x) < 0.5 ? 0 : 1]);
  const Zel_Vector3D z_axis = normal / normal.Length();
  return {x_axis, z_axis.Cross(x_axis), z_axis};
}

KitInterval ExtentAlong(Polyline points, const Zel_Vector3D& axis) {
  KitInterval extent{kEmptyBound, -kEmptyBound};
  for (const Zel_Point3D& point : points) {
    const double along = axis.Dot(Zel_Vector3D(point));
    extent = {std::min(extent.start, along), std::max(extent.end, along)};
  }
  return extent;
}

// Keeps the list in the order of `comes_before`, and no longer than `count`.
template <typename Compare>
void Rank(const MyNurbsNetPoint& entry, std::size_t count, Compare comes_before, std::vector<MyNurbsNetPoint>& list) {
  // An entry goes behind those of equal distance, so among ties the point met first in the net is
  // kept.
  list.insert(std::ranges::upper_bound(list, entry.squared_distance, comes_before, &MyNurbsNetPoint::squared_distance),
              entry);
  // With a count of 2, squared distances 1 and 4 and a new 3 become 1, 3, 4, and the 4 is dropped.
  if (list.size() > count) list.pop_back();
}

}  // namespace

MyNurbsNearFar my_N_srf_near_far(const MyNurbsSurfaceRecord& surface, const Zel_Point3D& point, std::size_t count) {
  MyNurbsNearFar lists;
  for (int i = 0; i < surface.u_count; ++i) {
    for (int j = 0; j < surface.v_count; ++j) {
      const MyNurbsNetPoint entry{Zel_Vector3D(point, my_N_to_cartesian(surface.At(i, j))).SquaredLength(), i, j};
      Rank(entry, count, std::less{}, lists.nearest);
      Rank(entry, count, std::greater{}, lists.farthest);
    }
  }
  return lists;
}

KitResult<MyNurbsWindowMeasures> my_N_srf_window_measures(const MyNurbsSurfaceRecord& surface,
                                                          const MyNurbsNetWindow& window, bool with_distances) {
  std::vector<Zel_Point3D> grid;
  // Needs at least two rows and two columns, as the frame is built from the sides between four
  // corners.
  if (window.last_row <= window.first_row || window.last_column <= window.first_column ||
      Failed(my_N_srf_points_window(surface, window, grid))) {
    return KitStatus::Failure;
  }
  const auto columns = static_cast<std::size_t>(window.last_column - window.first_column) + 1;
  // The rows run in u, so the second corner is the start of the last row. Three rows of four
  // points give the indices 0, 8, 3 and 11.
  MyNurbsWindowMeasures measures{
      .corners = {grid.front(), grid[grid.size() - columns], grid[columns - 1], grid.back()}};
  measures.frame = FrameOf(measures.corners);
  std::ranges::transform(measures.frame, measures.box.begin(),
                         [&](const Zel_Vector3D& axis) { return ExtentAlong(grid, axis); });

  bool all_have_chords = true;
  MeasureGrid(grid, columns, measures.bending, [&](Polyline line, MyNurbsBending& bending) {
    bending.angle = std::max(bending.angle, TotalTurning(line));
    // A line of two points is its own chord and can't deviate from it. Leaving here also keeps two
    // coincident points from counting as a missing chord.
    if (!with_distances || line.size() == 2) return;
    const auto distance = ChordDistance(line, line.back());
    all_have_chords = all_have_chords && distance;
    bending.distance = std::max(bending.distance, distance.value_or(0.0));
  });
  // Unlike MeasureAnyLine, this has no shorter chord to fall back on: one closed line of three or
  // more points fails the call when distances are wanted.
  if (!all_have_chords) return KitStatus::BadArgument;
  return measures;
}

KitResult<MyNurbsNetBending> my_N_srf_net_measures(const MyNurbsSurfaceRecord& surface,
                                                   const KitPointFunction& point_at,
                                                   const std::optional<KitUvBox>& box) {
  MyNurbsNetBending bending;
  std::vector<Zel_Point3D> grid(surface.net.size());
  std::ranges::transform(surface.net, grid.begin(), my_N_to_cartesian);
  MeasureGrid(grid, static_cast<std::size_t>(surface.v_count), bending, MeasureAnyLine);
  // Without a function the measures of the net are the whole result, and the box isn't needed.
  if (!point_at) return bending;
  if (!box) return KitStatus::Missing;

  // For k from 0 to 4 the fractions are 0, 0.25, 0.5, 0.75 and 1, so both ends of the range are
  // sampled exactly.
  const auto sample = [](KitInterval range, int k) {
    return std::lerp(range.start, range.end, k / (kSamplesPerLine - 1.0));
  };
  grid.clear();
  for (int i = 0; i < kSamplesPerLine; ++i) {
    for (int j = 0; j < kSamplesPerLine; ++j) {
      const auto point = point_at({sample(box->u, i), sample(box->v, j)});
      if (!point) return point.Status();
      grid.push_back(*point);
    }
  }
  // Goes on with the same bending, so the result holds the larger values of net and samples.
  MeasureGrid(grid, kSamplesPerLine, bending, MeasureAnyLine);
  return bending;
}

}  // namespace ostrel
