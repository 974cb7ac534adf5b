// A surface is cut by cutting every line of its net as a curve.
#include "nurbs/my_nurbs/surface/cutting.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <span>
#include <utility>

#include "nurbs/my_nurbs/curve/cutting.h"

namespace ostrel {
namespace {

using Surfaces = std::vector<MyNurbsSurfaceRecord>;
using LineCutter = std::function<MyNurbsStatus(const MyNurbsCurveRecord&, std::span<MyNurbsCurveRecord>)>;

// The `count` surfaces whose lines along `direction` are the pieces that `cut` makes of the lines of this one.
std::optional<Surfaces> CutLines(const MyNurbsSurfaceRecord& surface, MyNurbsDirection direction, std::size_t count,
                                 const LineCutter& cut) {
  // Indexed by part first and then by line, because the cutter delivers all parts of one line
  // together while each surface needs one part of all lines.
  std::vector<std::vector<MyNurbsCurveRecord>> lines_of_part(count);
  for (int index = 0; index < surface.Count(Across(direction)); ++index) {
    std::vector<MyNurbsCurveRecord> pieces(count);
    // A single line that can't be cut fails the whole cut, so no surface is ever built from an
    // incomplete set of lines.
    if (Failed(cut(NetLine(surface, direction, index), pieces))) return std::nullopt;
    for (std::size_t part = 0; part < count; ++part) lines_of_part[part].push_back(std::move(pieces[part]));
  }
  Surfaces parts;
  // Only the knots along the cut change, and they come with the pieces; those of the other
  // direction are taken over from the surface as they are.
  for (const auto& lines : lines_of_part)
    parts.push_back(SurfaceFromLines(lines, direction, surface.Knots(Across(direction))));
  return parts;
}

// The number of segments is also the number of pieces that each line is given room for.
std::optional<Surfaces> BezierStrips(const MyNurbsSurfaceRecord& surface, MyNurbsDirection direction) {
  return CutLines(surface, direction, static_cast<std::size_t>(my_N_count_segments(surface.Knots(direction))),
                  my_N_crv_bezier);
}

}  // namespace

// Cuts into strips along u, then cuts each strip along v and appends its patches, which yields the
// promised order. With 2 segments in u and 3 in v, the last patch of the second strip lands at 1 *
// 3 + 2 = 5.
std::optional<Surfaces> my_N_srf_bezier(const MyNurbsSurfaceRecord& surface) {
  const auto strips = BezierStrips(surface, MyNurbsDirection::U);
  if (!strips) return std::nullopt;
  Surfaces patches;
  for (const MyNurbsSurfaceRecord& strip : *strips) {
    auto row = BezierStrips(strip, MyNurbsDirection::V);
    if (!row) return std::nullopt;
    std::move(row->begin(), row->end(), std::back_inserter(patches));
  }
  return patches;
}

MyNurbsStatus my_N_srf_isocurve(const MyNurbsSurfaceRecord& surface, double t, MyNurbsDirection direction,
                                MyNurbsCurveRecord& curve) {
  if (Failed(CheckDirection(direction))) return MyNurbsStatus::Failed;
  const MyNurbsDirection across = Across(direction);
  const bspline::Knots knots = surface.Knots(across);
  // At either end of a clamped direction the curve's control points are the border line of the
  // net, so they are copied without any arithmetic. The comparison is exact: a t just beside the
  // end takes the general way below.
  if (t == knots.Start()) return my_N_crv_copy(NetLine(surface, direction, 0), curve);
  if (t == knots.End()) return my_N_crv_copy(NetLine(surface, direction, surface.Count(across) - 1), curve);

  const auto span = my_N_span_mult(knots, t, bspline::Side::Right);
  // At a knot that is repeated more often than the degree the surface may jump, so there is no
  // single curve to give.
  if (!span || span->multiplicity > knots.degree) return MyNurbsStatus::Failed;
  // A blossom whose arguments all equal t is the curve's point at t. It takes as many arguments as
  // the degree.
  const std::vector<double> arguments(static_cast<std::size_t>(knots.degree), t);
  MyNurbsCurveRecord result{.knots = surface.Knots(direction)};
  // Each net line that runs across the result is evaluated at t and gives one control point of the
  // result.
  for (int index = 0; index < surface.Count(direction); ++index) {
    result.points.push_back(Blossom(NetLine(surface, across, index), span->index, arguments));
  }
  return my_N_crv_copy(result, curve);
}

MyNurbsStatus my_N_srf_split(const MyNurbsSurfaceRecord& surface, double t, MyNurbsDirection direction,
                             MyNurbsSurfaceRecord& first, MyNurbsSurfaceRecord& second) {
  if (Failed(CheckDirection(direction)) || Failed(my_N_param_inside(surface.Knots(direction), t))) {
    return MyNurbsStatus::Failed;
  }
  auto halves =
      CutLines(surface, direction, 2, [t](const MyNurbsCurveRecord& line, std::span<MyNurbsCurveRecord> pieces) {
        return my_N_crv_split(line, t, pieces[0], pieces[1]);
      });
  // Both halves are complete before either output is written, and the input is no longer read by
  // then. The first output is delivered before the second, so it may already be filled when the
  // call fails.
  if (!halves || Failed(DeliverSurface(std::move(halves->front()), first))) return MyNurbsStatus::Failed;
  return DeliverSurface(std::move(halves->back()), second);
}

}  // namespace ostrel
