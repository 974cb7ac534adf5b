// One run of annotation text: which text object it shows, where, and how large.

#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "nx/partfile/field_values.h"
#include "util/geometry.h"

namespace ostrel {

struct UgObjectRecord;

struct UgTextRun {
  // Values of `layoutWord`.
  static constexpr int32_t kVerticalLayout = 7;
  static constexpr int32_t kDefaultLayout = 8;

  // Values of `justification`.
  static constexpr int32_t kJustifyLeft = 10;
  static constexpr int32_t kJustifyCentre = 11;
  static constexpr int32_t kJustifyRight = 12;

  // The left end of the first baseline.
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  double angle = 0.0;
  double height = 0.0;  // of a character
  double width = 0.0;   // of the whole run
  double size = 0.0;    // height of the run's box

  int32_t id = 0;           // the object that holds the characters
  int32_t anchorPoint = 0;  // copied from the annotation when its text is converted
  int32_t viewId = 0;       // likewise
  int32_t colour = 0;
  int32_t fontNumber = 0;  // key of the part's font table
  int32_t widthCode = 3;   // line width class of the strokes

  // The lettering factors of the text, in stored order.
  double factor1 = 0.0;
  double factor2 = 0.0;
  double factor3 = 0.0;
  double spacing = 0.0;  // height of a frame around the run, in character heights

  int32_t layoutWord = kDefaultLayout;
  int32_t justification = kJustifyLeft;

  Zel_Point3D position() const { return {x, y, z}; }
  void MoveTo(const Zel_Point3D& point) { std::tie(x, y, z) = std::tie(point.x, point.y, point.z); }

  bool operator==(const UgTextRun&) const = default;
};

// The runs that the fields of an object describe, with their colours not yet resolved.
std::vector<UgTextRun> BuildUgTextRuns(const UgFieldValueList& fields, int32_t object);

// The `layoutWord` and the `justification` of a run, which both come from its stored type.
int32_t MapUgTextRunType(int32_t stored);
int32_t MapUgTextRunCode(int32_t stored);

// Bring the sizes of runs to the scale of the view being converted; no change outside a view.
void ScaleUgTextRunByView(UgTextRun& run);
void ScaleUgTextRuns(UgObjectRecord& record);

}  // namespace ostrel
