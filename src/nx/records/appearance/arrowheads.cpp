/*
 * Works out an arrowhead from an annotation record in one of two ways: from defaults when the
 * record has no arrowhead type, otherwise from its stored length, angle and type. In the second
 * way, values that are not set are filled in from the record's `arrowSizes` and `segments`.
 * Lengths are multiplied by the scale of the current sheet's view transform, or by 1 without one,
 * while the tip is left unscaled. The current part must therefore have a sheet.
 */
#include "nx/records/appearance/arrowheads.h"

#include <cmath>

#include "nx/partfile/part_context.h"
#include "nx/records/appearance/display_codes.h"
#include "nx/records/object_record.h"
#include "nx/records/tables/units.h"
#include "nx/records/views/sheet_state.h"

namespace ostrel {
namespace {

// The places of an arrow's values in the record's `segments`.
constexpr size_t kValuesPerArrow = 6;
// Offsets within one arrow's six values. The second arrow starts at index 6, so its angle is at 1
// * 6 + 4 = 10.
constexpr size_t kTipX = 0;
constexpr size_t kTipY = 1;
constexpr size_t kAngle = 4;
constexpr size_t kSize = 5;

constexpr double kDefaultLength = 0.125;  // An eighth of an inch.
constexpr double kUnset = 0.0001;         // A stored length or angle below this is not set.

// A value beyond the end of `segments` reads as 0, so a short record needs no check by the caller.
double ArrowValue(const UgObjectRecord& record, size_t end, size_t place) {
  const size_t index = end * kValuesPerArrow + place;
  return index < record.segments.size() ? record.segments[index] : 0.0;
}

// The angle is the full opening in radians, halved for the tangent: 60 degrees and a length of 3
// give 2 * 0.577 * 3, about 3.46.
double WidthOf(double length, double included_angle) { return 2 * std::tan(included_angle / 2) * length; }

Zel_Point3D Tip(const UgObjectRecord& record, size_t end) {
  return {ArrowValue(record, end, kTipX), ArrowValue(record, end, kTipY), 0.0};
}

// A record without arrowhead types has filled arrows.
UgArrowhead MakeDefaultArrowhead(const UgObjectRecord& record, size_t end, double scale) {
  constexpr int32_t kFilledArrow = 3;
  UgArrowhead head{.type = kFilledArrow};
  // The inch value is converted to drawn units: with one millimetre to the unit and a scale of 1
  // it becomes 0.125 * 25.4 = 3.175.
  head.length = kDefaultLength * scale * (kMillimetresPerInch / MillimetresPerDrawnUnit());
  head.width = std::tan(kPi / 6) * head.length;
  // Without one whole arrow the default size stands and the tip stays at the origin.
  if (record.segments.size() < kValuesPerArrow) return head;
  head.tip = Tip(record, end);
  if (!record.arrowSizes.empty()) {
    head.length = scale * record.arrowSizes.front();
    head.width = std::tan(ArrowValue(record, 0, kAngle)) * head.length;
  }
  return head;
}

// Where the record's own length or angle is not set, its label settings or its arrows supply them.
void CompleteFromArrows(const UgObjectRecord& record, size_t end, double scale, UgArrowhead& head) {
  const bool has_sizes = !record.arrowSizes.empty();
  double stored_length = record.arrowLength;
  if (std::abs(stored_length) < kUnset) {
    // With no sizes and a scale of 2 this gives 2 * 0.125 = 0.25.
    head.length = scale * (has_sizes ? record.arrowSizes.front() : kDefaultLength);
    stored_length = head.length;
  }
  // The length has to be settled before this step, since the width is built on it. When there are
  // sizes, the angle comes from the first arrow, whichever end is asked for.
  if (std::abs(record.arrowAngle) < kUnset) {
    head.width = has_sizes ? std::tan(ArrowValue(record, 0, kAngle)) * head.length
                           : WidthOf(scale * stored_length, ArrowValue(record, end, kAngle));
  }
  head.tip = Tip(record, end);
}

// Without `segments` nothing is filled in: the stored length and angle are used even when they are
// near 0, and the tip stays at the origin.
UgArrowhead MakeStoredArrowhead(const UgObjectRecord& record, size_t end, double scale) {
  const bool has_arrows = !record.segments.empty();
  UgArrowhead head{.length = record.arrowLength * scale,
                   .width = WidthOf(record.arrowLength * scale, record.arrowAngle),
                   .type = MapUgArrowheadType(end == 0 ? record.arrowType1 : record.arrowType2)};
  if (has_arrows) CompleteFromArrows(record, end, scale, head);

  constexpr int32_t kDot = 5;
  constexpr int32_t kFilledDot = 6;
  if (head.type == kDot || head.type == kFilledDot) {
    if (has_arrows) head.length = scale * ArrowValue(record, end, kSize);
    // A dot is as wide as it is long, so this replaces the width that was derived from the angle.
    head.width = head.length;
  }
  return head;
}

}  // namespace

UgArrowhead GetUgArrowheadGeometry(const UgObjectRecord& record, size_t end) {
  const UgPartContext& part = CurrentPart();
  const double scale = part.sheet->view_transform ? part.sheet->view_transform->scale : 1.0;
  // Six values hold one arrow, so end 1 becomes end 0 here, while twelve values leave it alone. As
  // this comes before the type is chosen, such an end takes `arrowType1` as well.
  if (record.segments.size() <= kValuesPerArrow * end) end = 0;
  UgArrowhead head = record.arrowType1 == kUnknownArrowheadType ? MakeDefaultArrowhead(record, end, scale)
                                                                : MakeStoredArrowhead(record, end, scale);

  constexpr int32_t kStoredDot = 13;
  constexpr int32_t kStoredFilledDot = 14;
  // These are the codes as stored, not those of MapUgArrowheadType, which turns 14 into 6.
  if (part.view_blanking_active && (record.arrowType1 == kStoredDot || record.arrowType1 == kStoredFilledDot)) {
    head.length /= 2;
    head.width /= 2;
  }
  return head;
}

}  // namespace ostrel
