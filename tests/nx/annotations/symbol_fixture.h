// A part with annotations, converted as inside a view of a sheet, and short texts that say what was drawn.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "nx/records/read_object.h"
#include "nx/records/views/sheet_state.h"
#include "records/annotations.h"
#include "records/geometry/curves/discretisation.h"
#include "support/annotation_builder.h"
#include "support/near_point.h"
#include "support/runtime_scopes.h"

namespace ostrel::test {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// "x,y", to two decimals.
inline std::string At(const Zel_Point3D& point) {
  const auto text = [](double value) { return GeneralText(std::round(value * 100) / 100 + 0.0, 8); };
  return text(point.x) + "," + text(point.y);
}

// A point that repeats the one before it is left out.
inline std::string Way(const std::vector<Zel_Point3D>& points) {
  std::string way;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i == 0 || At(points[i]) != At(points[i - 1])) way += (i == 0 ? "" : " ") + At(points[i]);
  }
  return way;
}

// A circle is "centre rRADIUS", and a curve that is not made of straight pieces "start ~ end".
inline std::string Way(const st_record& entity) {
  if (const auto* occurrence = As<st_curve_occurrence>(&entity)) return Way(*occurrence->curve);
  const AnyCurve curve(entity);
  if (const auto* circle = curve.Get<st_circle>()) {
    return At(circle->position.location) + " r" + GeneralText(circle->radius, 6);
  }
  const std::vector<Zel_Point3D> points = st_curve_to_polyline(curve)->points;
  if (curve.Get<st_line>() || curve.Get<st_polyline>()) return Way(points);
  return At(points.front()) + " ~ " + At(points.back());
}

inline std::vector<std::string> Ways(const std::vector<Ref<st_tagged_select>>& items) {
  std::vector<std::string> ways;
  for (const Ref<st_tagged_select>& item : items) ways.push_back(Way(*item->entity));
  return ways;
}

inline std::vector<std::string> Ways(const std::vector<Ref<st_leader_terminator>>& leaders) {
  std::vector<std::string> ways;
  for (const Ref<st_leader_terminator>& leader : leaders) ways.push_back(Way(*leader));
  return ways;
}

inline std::vector<std::string> TextsOf(const st_composite_text& text) {
  std::vector<std::string> texts;
  for (const auto& run : text.collected_text) texts.push_back(run->item.literal + " at " + At(run->position()));
  return texts;
}

// The direction from the tip into the arrowhead, from 0 to 359.
inline int DegreesOf(const st_leader_terminator& terminator) {
  const Zel_Vector3D step = terminator.polyline()->points.at(1) - terminator.symbol.location;
  return (static_cast<int>(std::lround(RadiansToDegrees(std::atan2(step.y, step.x)))) + 360) % 360;
}

// Of a polyline: no step of it cuts across the circle about the origin.
MATCHER_P(FollowsCircleOfRadius, radius, "") {
  for (size_t i = 0; i + 1 < arg->points.size(); ++i) {
    const Zel_Point3D middle = Lerp(arg->points[i], arg->points[i + 1], 0.5);
    if (std::abs(std::hypot(middle.x, middle.y) - radius) < 0.1) continue;
    *result_listener << "passes " << At(middle);
    return false;
  }
  return true;
}

class SymbolFixture : public testing::Test {
 protected:
  SymbolFixture() { drawing_.AddSheet({}); }

  PartObject& Add(const AnnotationLayout& layout) { return AddAnnotation(drawing_, layout); }

  // The first call ends the building. The view is clipped at 100 on every side.
  UgPartContext& Part() {
    if (part_) return **part_;
    UgPartContext& part = *part_.emplace(drawing_.part());
    part.sheet_mode = UgSheetMode::Sheet;
    part.sheet_objects_pass = true;
    part.view_blanking_active = false;
    part.sheet->view_transform = view_;
    part.viewClipBox = {-100, -100, 100, 100};
    return part;
  }

  int32_t Loaded(const PartObject& object) {
    Part();
    return object.index();
  }

  ScopedConfig config_;
  DrawingBuilder drawing_;
  st_transformation view_;

 private:
  std::optional<LoadedPart> part_;
};

}  // namespace ostrel::test
