// The two ways in which the my_N_ routines announce a failure.
#include "nurbs/my_nurbs/status.h"

#include <utility>

namespace ostrel {
namespace {

// One slot serves the whole program, so a newer error replaces one that nobody has taken yet.
std::optional<MyNurbsHookedError>& LatestHookedError() {
  static std::optional<MyNurbsHookedError> error;
  return error;
}

}  // namespace

MyNurbsStatus my_N_error_hook(MyNurbsError error, std::string_view context) {
  LatestHookedError() = MyNurbsHookedError{error, context};
  return MyNurbsStatus::Failed;
}

// Reading empties the slot, so a second call gives nothing until the hook is called again.
std::optional<MyNurbsHookedError> TakeHookedNurbsError() { return std::exchange(LatestHookedError(), std::nullopt); }

MyNurbsStatus ReportNurbsError(MyNurbsError error, std::string_view source, int line) {
  KitReport(static_cast<int>(error), {}, source, line);
  return MyNurbsStatus::Failed;
}

// EmptyInterval counts as a failure here too: whatever is not Ok is reported and becomes Failure.
KitStatus ToKitStatus(MyNurbsStatus status) {
  if (!Failed(status)) return KitStatus::Success;
  KitReport(static_cast<int>(KitStatus::Failure), "ERROR returned from the NURBS engine");
  return KitStatus::Failure;
}

}  // namespace ostrel
