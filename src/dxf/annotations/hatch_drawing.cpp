// A hatch drawn with the entities of R12. Each line of a family is cut by the strokes of the boundary: sorted, its
// crossings pair up into the stretches that lie inside, by odd parity. A solid fill is cut the same way into bands
// between the heights of the boundary's corners, and each stretch of a band is a SOLID.
#include "dxf/annotations/hatch_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "dxf/entities/anonymous_block.h"
#include "dxf/entities/curve_entities.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

// How far a stroke of a curved boundary may stray from the curve, in units of the drawing.
constexpr double kChordTolerance = 0.005;

// A pattern that would take more entities than this is left out: it would fill the file, and show as a solid.
constexpr std::int64_t kMostEntities = 200000;

// The directions along and across the lines of a family, and the places of the plane in their terms.
struct Frame {
  Zel_Vector3D along;
  Zel_Vector3D across;

  explicit Frame(double angle)
      : along(std::cos(angle), std::sin(angle), 0), across(-std::sin(angle), std::cos(angle), 0) {}

  double Along(const Zel_Point3D& point) const { return along.Dot(point); }
  double Across(const Zel_Point3D& point) const { return across.Dot(point); }
  Zel_Point3D At(double position, double height) const { return along * position + across * height; }
};

// Whether the stroke crosses the line at `height`. A stroke that ends on the line counts at its lower end only, so that
// a boundary that passes through the line at a corner crosses it once, and one that only touches it twice or not at
// all.
bool Crosses(const LineEdge& stroke, const Frame& frame, double height) {
  return (frame.Across(stroke.start) <= height) != (frame.Across(stroke.end) <= height);
}

// The place along the line at `height` where a stroke that crosses it does.
double CrossingAt(const LineEdge& stroke, const Frame& frame, double height) {
  const double from = frame.Across(stroke.start);
  const double share = (height - from) / (frame.Across(stroke.end) - from);
  return frame.Along(stroke.start) + share * (frame.Along(stroke.end) - frame.Along(stroke.start));
}

// The strokes that cross the line at `height`, in the order of their crossings along it.
std::vector<const LineEdge*> CrossingStrokes(const std::vector<LineEdge>& strokes, const Frame& frame, double height) {
  std::vector<const LineEdge*> crossing;
  for (const LineEdge& stroke : strokes) {
    if (Crosses(stroke, frame, height)) crossing.push_back(&stroke);
  }
  std::ranges::sort(crossing, {}, [&](const LineEdge* stroke) { return CrossingAt(*stroke, frame, height); });
  return crossing;
}

// The lowest and the highest height of the strokes' ends.
std::pair<double, double> HeightRange(const std::vector<LineEdge>& strokes, const Frame& frame) {
  std::pair range(frame.Across(strokes.front().start), frame.Across(strokes.front().start));
  for (const LineEdge& stroke : strokes) {
    for (const Zel_Point3D& end : {stroke.start, stroke.end}) {
      range = {std::min(range.first, frame.Across(end)), std::max(range.second, frame.Across(end))};
    }
  }
  return range;
}

bool IsFiniteStroke(const LineEdge& stroke) { return IsFinite(stroke.start) && IsFinite(stroke.end); }

bool IsFinitePattern(const PatternLine& pattern) {
  return std::isfinite(pattern.angle) && IsFinite(pattern.base) && IsFinite(pattern.offset) &&
         std::ranges::all_of(pattern.dashes, [](double dash) { return std::isfinite(dash); });
}

// Lines and dash periods are counted by number from the base of their pattern. Beyond this a double cannot tell one
// number from the next, and such a pattern cannot be drawn.
constexpr double kLargestNumber = 9007199254740992.0;  // 2^53

// Why a hatch is left out, if it is.
enum class HatchFault { None, TooFine, TooFar };

// Whole numbers from the first on.
struct NumberRange {
  double first = 0;
  std::int64_t count = 0;
};

// What a hatch is drawn with, gathered first, so that a hatch that cannot be drawn leaves nothing behind.
class HatchMarks {
 public:
  // The whole numbers from `first` to `last`, none when `last` is below `first`, if they can be told apart.
  std::optional<NumberRange> Count(double first, double last) {
    if (!(std::abs(first) <= kLargestNumber && std::abs(last) <= kLargestNumber)) Fail(HatchFault::TooFar);
    if (fault_ != HatchFault::None) return std::nullopt;
    return NumberRange{first, last < first ? 0 : static_cast<std::int64_t>(last - first) + 1};
  }

  // Whether `count` more entities may be made.
  bool Take(std::int64_t count) {
    if (count > left_) Fail(HatchFault::TooFine);
    if (fault_ != HatchFault::None) return false;
    left_ -= count;
    return true;
  }

  HatchFault Fault() const { return fault_; }

  std::vector<LineEdge> lines;
  std::vector<Zel_Point3D> dots;
  std::vector<std::array<Zel_Point3D, 4>> solids;

 private:
  void Fail(HatchFault fault) {
    if (fault_ == HatchFault::None) fault_ = fault;
  }

  std::int64_t left_ = kMostEntities;
  HatchFault fault_ = HatchFault::None;
};

// The dashes and dots of a pattern line over one stretch inside the boundary, from `start` to `end` along it. The
// pattern repeats from `origin`, the place on the line through which the family's base passes.
void AddDashes(const PatternLine& pattern, const Frame& frame, double height, double origin, double start, double end,
               HatchMarks& marks) {
  double period = 0;
  for (const double dash : pattern.dashes) period += std::abs(dash);
  if (!(period > 0)) {
    if (marks.Take(1)) marks.lines.push_back({frame.At(start, height), frame.At(end, height)});
    return;
  }
  // The first period begins at or before the start of the stretch, so that it may take one more than its length.
  const double first = std::floor((start - origin) / period);
  const double periods = std::ceil((end - start) / period) + 1;
  const std::optional<NumberRange> numbers = marks.Count(first, first + periods);
  const auto dashes = static_cast<std::int64_t>(pattern.dashes.size());
  if (!numbers || !marks.Take((numbers->count - 1) * dashes)) return;

  for (std::int64_t count = 0; count < numbers->count; ++count) {
    double at = origin + (first + static_cast<double>(count)) * period;
    if (at > end) break;
    for (const double dash : pattern.dashes) {
      const double to = at + std::abs(dash);
      if (dash == 0 && at >= start && at <= end) marks.dots.push_back(frame.At(at, height));
      if (dash > 0 && to > start && at < end) {
        marks.lines.push_back({frame.At(std::max(at, start), height), frame.At(std::min(to, end), height)});
      }
      at = to;
    }
  }
}

void AddPatternLines(const std::vector<LineEdge>& strokes, const PatternLine& pattern, HatchMarks& marks) {
  const Frame frame(pattern.angle);
  const auto [lowest, highest] = HeightRange(strokes, frame);
  const double base = frame.Across(pattern.base);
  const double spacing = frame.Across(pattern.offset);
  // Lines that lie on one another are one line.
  const bool one_line = std::abs(spacing) < kPointTolerance;
  const auto [from, to] =
      one_line ? std::pair(0.0, 0.0) : std::minmax({(lowest - base) / spacing, (highest - base) / spacing});
  const std::optional<NumberRange> lines = marks.Count(std::ceil(from), std::floor(to));
  if (!lines || !marks.Take(lines->count)) return;

  for (std::int64_t count = 0; count < lines->count; ++count) {
    const double line = lines->first + static_cast<double>(count);
    const Zel_Point3D through = pattern.base + pattern.offset * line;
    const double height = frame.Across(through);
    const std::vector<const LineEdge*> crossing = CrossingStrokes(strokes, frame, height);
    for (std::size_t i = 0; i + 1 < crossing.size(); i += 2) {
      AddDashes(pattern, frame, height, frame.Along(through), CrossingAt(*crossing[i], frame, height),
                CrossingAt(*crossing[i + 1], frame, height), marks);
    }
  }
}

// Bands between the heights of the boundary's corners: a stroke that crosses the middle of a band crosses it whole.
void AddSolidFill(const std::vector<LineEdge>& strokes, HatchMarks& marks) {
  const Frame frame(0);
  std::vector<double> heights;
  for (const LineEdge& stroke : strokes) heights.insert(heights.end(), {stroke.start.y, stroke.end.y});
  std::ranges::sort(heights);
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

  for (std::size_t band = 0; band + 1 < heights.size(); ++band) {
    const double low = heights[band];
    const double high = heights[band + 1];
    const std::vector<const LineEdge*> crossing = CrossingStrokes(strokes, frame, (low + high) / 2);
    if (!marks.Take(static_cast<std::int64_t>(crossing.size() / 2))) return;
    for (std::size_t i = 0; i + 1 < crossing.size(); i += 2) {
      const LineEdge& left = *crossing[i];
      const LineEdge& right = *crossing[i + 1];
      marks.solids.push_back({frame.At(CrossingAt(left, frame, low), low), frame.At(CrossingAt(right, frame, low), low),
                              frame.At(CrossingAt(left, frame, high), high),
                              frame.At(CrossingAt(right, frame, high), high)});
    }
  }
}

}  // namespace

void DrawHatch(DxfWriterContext& writer, const st_header& header, const std::vector<HatchPath>& paths,
               const st_fill_area_style& style, HatchType type) {
  std::vector<LineEdge> strokes;
  for (const HatchPath& path : paths) {
    const std::vector<LineEdge> path_strokes = HatchPathStrokes(path, kChordTolerance);
    strokes.insert(strokes.end(), path_strokes.begin(), path_strokes.end());
  }
  if (strokes.empty()) return;
  std::vector<PatternLine> patterns;
  if (type != HatchType::Solid) {
    for (const st_fill_area_style_hatching& hatching : style.hatchings)
      patterns.push_back(PatternLineOf(hatching, type));
  }
  // None of the numbers is sorted or counted unless all are finite; the walk leaves out a hatch whose are not.
  if (!std::ranges::all_of(strokes, IsFiniteStroke) || !std::ranges::all_of(patterns, IsFinitePattern)) {
    return RefuseNumber(GetDxfStream(writer));
  }

  HatchMarks marks;
  if (type == HatchType::Solid) AddSolidFill(strokes, marks);
  for (const PatternLine& pattern : patterns) AddPatternLines(strokes, pattern, marks);
  if (marks.Fault() == HatchFault::TooFine) {
    return WriteReadReportWarning("A hatch whose pattern is too fine for an R12 file was left out of it.");
  }
  if (marks.Fault() == HatchFault::TooFar) {
    return WriteReadReportWarning(
        "A hatch that lies too far from the start of its pattern for its lines to be counted was left out of the R12 "
        "file.");
  }
  if (marks.lines.empty() && marks.dots.empty() && marks.solids.empty()) return;
  WriteAsBlock(writer, [&] {
    for (const LineEdge& line : marks.lines) WriteLineBetween(writer, header, line.start, line.end);
    for (const Zel_Point3D& dot : marks.dots) WritePointAt(writer, header, dot);
    for (const auto& corners : marks.solids) WriteSolidEntity(writer, header, corners);
  });
}

}  // namespace ostrel
