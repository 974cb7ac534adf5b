// Converts a sheet of the current part and lists its curves as they lie on the sheet, so that a test can say what it
// expects of them. It is all in this header because only the tests of the NX readers link what it calls.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "nx/drawings/drawing_sheet.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/bspline_evaluation.h"
#include "records/points.h"
#include "records/sets.h"

namespace ostrel::test {

// A curve, or a point, by its samples.
struct Stroke {
  std::vector<Zel_Point3D> points;
  TypeCode kind = ZEL_TYPE_UNKNOWN;
  st_header header;
};

inline void PrintTo(const Stroke& stroke, std::ostream* out) {
  *out << "(" << stroke.points.front().x << ", " << stroke.points.front().y << ") to (" << stroke.points.back().x
       << ", " << stroke.points.back().y << "), line type " << stroke.header.line_type;
}

// In either direction, in the plane of the sheet.
MATCHER_P5(RunsWithin, tolerance, x1, y1, x2, y2, "") {
  const auto runs = [&](const Zel_Point3D& start, const Zel_Point3D& end) {
    return start.IsEqual(Zel_Point3D(x1, y1, 0), tolerance) && end.IsEqual(Zel_Point3D(x2, y2, 0), tolerance);
  };
  return runs(arg.points.front(), arg.points.back()) || runs(arg.points.back(), arg.points.front());
}

inline testing::Matcher<const Stroke&> Runs(double x1, double y1, double x2, double y2, double tolerance = 0.002) {
  return RunsWithin(tolerance, x1, y1, x2, y2);
}

inline testing::Matcher<const Stroke&> HasLineType(int32_t line_type) {
  return testing::Field(&Stroke::header, testing::Field(&st_header::line_type, line_type));
}

// The curves and points of an entity; annotations have none.
inline void AppendStrokes(const st_record& entity, const Zel_Point3D& offset, std::vector<Stroke>& strokes) {
  constexpr int kSteps = 400;
  if (const auto* holder = As<st_tagged_select>(&entity)) return AppendStrokes(*holder->entity, offset, strokes);
  if (const auto* set = As<st_geometric_set>(&entity)) {
    for (const Ref<st_tagged_select>& element : set->elements) AppendStrokes(*element, offset, strokes);
  } else if (const auto* point = As<st_point>(&entity)) {
    strokes.push_back({{point->coordinates + offset}, entity.type(), entity.header});
  } else if (const Ref<st_b_spline_curve> spline = st_curve_to_bspline_in_range(entity)) {
    Stroke& stroke = strokes.emplace_back(Stroke{{}, AnyCurve(entity).kind(), entity.header});
    const BsplineEvaluator point_at(*spline);
    const double range = spline->knots.back() - spline->knots.front();
    for (int i = 0; i <= kSteps; ++i) {
      stroke.points.push_back(point_at(spline->knots.front() + range * i / kSteps).value() + offset);
    }
  }
}

// Minimum x and y, maximum x and y.
inline std::array<double, 4> ExtentOf(const std::vector<Stroke>& strokes) {
  std::array<double, 4> box{1e50, 1e50, -1e50, -1e50};
  for (const Stroke& stroke : strokes) {
    for (const Zel_Point3D& p : stroke.points) {
      box = {std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x), std::max(box[3], p.y)};
    }
  }
  return box;
}

inline auto IsBox(const std::array<double, 4>& box, double tolerance = 0.002) {
  return testing::Pointwise(testing::DoubleNear(tolerance), box);
}

struct DrawnSheet {
  explicit DrawnSheet(int32_t sheet) : produced(ConvertDrawingSheet(sheet, *drawing)) {}

  std::vector<std::string> ViewNames() const {
    std::vector<std::string> names;
    for (const Ref<st_view>& view : drawing->views) names.emplace_back(view->header.name.view());
    return names;
  }

  // Nothing for a view that was left out.
  std::vector<Stroke> View(std::string_view name) const {
    std::vector<Stroke> strokes;
    for (size_t i = 0; i < drawing->views.size(); ++i) {
      if (drawing->views[i]->header.name != name) continue;
      for (const auto& entry : drawing->views[i]->entries) AppendStrokes(*entry, drawing->view_points[i], strokes);
    }
    return strokes;
  }

  Ref<st_drawing> drawing = st_new_drawing();
  size_t produced = 0;
};

}  // namespace ostrel::test
