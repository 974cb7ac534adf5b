// The lines and arcs that the leader of a label, a section arrow or a dimension with a two-part arc runs along.
#pragma once

#include <vector>

#include "nx/records/output_entities.h"
#include "util/geometry.h"

namespace ostrel {

struct UgObjectRecord;

// All in the plane of the annotation.
struct UgLeaderPieces {
  // In this order, as far as they exist: a LINE, an ARC, and the dimension line or else the dimension arc.
  std::vector<std::vector<Zel_Point3D>> pieces;
  bool line_found = false;  // Also when the record has one line only, and its `statusFlag` says that it is turned.
  bool arc_found = false;
  std::vector<Zel_Point3D> second_leader_arc;  // For the second arrow of a dimension arc.
};

// `extra`, if given, is emptied. A dimension arc that comes with a dimension line is then put there.
UgLeaderPieces CollectLeaderPieces(const UgObjectRecord& record, OutputEntityList* extra = nullptr);

}  // namespace ostrel
