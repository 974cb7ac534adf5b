/*
 * Adds one to the session counter that lies the kind's enum value past kFirstObjectTypeCounter, so
 * the counters follow the order of ObjectKind.
 */
#include "nx/records/object_counts.h"

#include <algorithm>
#include <cstddef>

#include "parasolid/ug_session.h"

namespace ostrel {

void CountUgObjectType(ObjectKind kind) {
  using enum ObjectKind;
  constexpr ObjectKind kReportedKinds[] = {ANN_SYMBOL, ANN_SYMBOL_anchor, LEADER, PMTEXT, TOL_FEAT_feature};
  UgSession* session = CurrentUgSession();
  if (!session || std::ranges::count(kReportedKinds, kind) == 0) return;
  ++session->counters[UgSession::kFirstObjectTypeCounter + static_cast<size_t>(kind)];
}

}  // namespace ostrel
