// The end of a record's life.

#include "records/record.h"

#include <stdexcept>
#include <vector>

#include "records/held_kinds.h"

namespace ostrel {
namespace {

// Destructors nest as deep as records do. Beyond this depth a record waits until the outermost one has returned.
constexpr int kMaxNestedReleases = 64;

struct ReleaseState {
  int depth = 0;
  std::vector<const st_record*>* waiting = nullptr;  // owned by the outermost release
};

ReleaseState& CurrentRelease() {
  static constinit ReleaseState state;
  return state;
}

}  // namespace

void st_record::SetType(TypeCode type, bool covered) {
  if (!covered) throw std::logic_error("a record cannot take the code of another struct");
  type_ = type;
}

void st_record::Destroy(const st_record* record) noexcept {
  ReleaseState& state = CurrentRelease();
  if (state.depth >= kMaxNestedReleases) {
    state.waiting->push_back(record);
    return;
  }
  std::vector<const st_record*> waiting;
  if (state.depth++ == 0) state.waiting = &waiting;
  while (true) {
    ReportUnexpectedHeldKind(*record);
    delete record;
    if (waiting.empty()) break;
    record = waiting.back();
    waiting.pop_back();
  }
  if (--state.depth == 0) state.waiting = nullptr;
}

}  // namespace ostrel
