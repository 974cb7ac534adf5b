#include "nx/annotations/text/segment_terminator.h"

#include <array>

#include "nx/annotations/text/text_axes.h"
#include "nx/records/object_counts.h"
#include "records/annotation/builders.h"

namespace ostrel {
namespace {

// A terminator takes its direction from its leader, so it gets one that is too short to be seen.
constexpr double kLeaderLength = 0.001;

constexpr int32_t kPlainArrowhead = 1;

// The stored types -3 to -1 are the arrowheads 1 to 3, turned round and half as long.
constexpr int32_t kFirstReversedType = -3;

}  // namespace

void AddUgAnnotationTerminator(std::span<const double> segment, int32_t arrow_type, double arrow_length, double depth,
                               std::vector<Ref<st_leader_terminator>>& terminators) {
  if (segment.size() < 3) return;
  st_defined_symbol head{kPlainArrowhead, {segment[0], segment[1], depth}, arrow_length, arrow_length};
  Zel_Vector3D direction = TextAxes(segment[2]).along;
  if (arrow_type >= kFirstReversedType && arrow_type < 0) {
    head.symbol_number += arrow_type - kFirstReversedType;
    head.location += direction * arrow_length;
    head.x_scale = head.y_scale = arrow_length / 2;
    direction = -direction;
  }
  const Zel_Point3D end = Zel_Point3D(head.location.x, head.location.y, 0.0) + direction * kLeaderLength;

  CountUgObjectType(ObjectKind::LEADER);
  terminators.push_back(MakeRecord<st_leader_terminator>(ZEL_TYPE_LEADER_TERMINATOR));
  st_fill_leader_terminator(*terminators.back(), head, std::array{end, end, end});
}

}  // namespace ostrel
