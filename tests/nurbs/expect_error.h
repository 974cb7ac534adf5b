// The error number that a my_N_ routine has just announced.
#pragma once

#include <optional>

#include "nurbs/my_nurbs/status.h"

namespace ostrel::test {

inline std::optional<MyNurbsError> HookedBy(MyNurbsStatus status) {
  const auto hooked = TakeHookedNurbsError();
  return Failed(status) && hooked ? std::optional(hooked->error) : std::nullopt;
}

inline std::optional<MyNurbsError> ReportedBy(MyNurbsStatus status) {
  const auto report = TakeKitReport();
  return Failed(status) && report ? std::optional(static_cast<MyNurbsError>(report->code)) : std::nullopt;
}

}  // namespace ostrel::test
