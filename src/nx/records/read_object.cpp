#include "nx/records/read_object.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "nx/records/class_kind.h"
#include "nx/records/dispatch/annotation_steps.h"
#include "nx/records/dispatch/object_plan.h"
#include "nx/records/dispatch/object_reading.h"
#include "nx/records/dispatch/shared_fields.h"
#include "nx/records/record_colours.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// The reads in progress. A reader that follows a reference reads another object in the middle of its own.
class OpenReads {
 public:
  // False for an object that must not be read now.
  bool Open(const UgObjectEntry& entry) {
    if (depth_ == 0) reads_ = 0;
    const auto open_end = entries_.begin() + depth_;
    if (depth_ == kMostDepth || reads_ == kMostReads || std::find(entries_.begin(), open_end, &entry) != open_end) {
      return false;
    }
    ++reads_;
    entries_[depth_++] = &entry;
    return true;
  }

  void Close() { --depth_; }

 private:
  // Real chains are four objects long. Without the second bound, a few objects that each name the next one many
  // times would take time that grows as a power of the depth.
  static constexpr size_t kMostDepth = 16;
  static constexpr size_t kMostReads = 10'000;

  std::array<const UgObjectEntry*, kMostDepth> entries_{};
  size_t depth_ = 0;
  size_t reads_ = 0;  // since the outermost read began
};

OpenReads& CurrentOpenReads() {
  static OpenReads reads;
  return reads;
}

bool RunStep(ObjectPlan::Step step, ObjectReading& reading) {
  if (step) step(reading);
  return step != nullptr;
}

// One sequence serves both codings. Where two steps write one member the later wins, so their order matters.
void ReadByPlan(const ObjectPlan& plan, ObjectReading& reading) {
  if (RunStep(plan.whole, reading)) return;
  reading.head = ReadUgRecord(reading.part, reading.in, {.leading_pair = plan.has_leading_pair});
  if (RunStep(plan.behind_fields, reading)) return;

  TakeObjectFields(reading);
  RunStep(plan.before_display, reading);
  if (plan.has_display_block) reading.DecodeDisplayHeader();
  RunStep(plan.body, reading);
  TakeDisplayValues(reading);
  TakeSymbolExtent(reading);
  RunStep(plan.details, reading);

  TakeNameAndTexts(reading);
  TakeViewFields(reading);
  TakeAnnotationPieces(reading);
  TakeAnnotationSettings(reading);
  RunStep(plan.overrides, reading);
  TakeReferences(reading);
  if (plan.has_depth) TakeDepth(reading);
  RunStep(plan.tail, reading);
}

}  // namespace

UgObjectRecord ReadUgObject(int32_t object) {
  UgObjectRecord record;
  UgObjectEntry* const entry = FindUgObjectEntry(object);
  OpenReads& open_reads = CurrentOpenReads();
  if (!entry || !open_reads.Open(*entry)) return record;
  const ScopeExit close([&] { open_reads.Close(); });

  UgPartContext& part = CurrentPart();
  record.entityKind = ClassifyUgClass(entry->classKind);
  ObjectReading reading{part, *entry, record, part.Cursor(entry->recordStart, entry->recordEnd, object)};
  ReadByPlan(FindObjectPlan(entry->classKind, part.packed_coding), reading);
  ResolveUgRecordColours(record);
  return record;
}

}  // namespace ostrel
