#include "nx/records/read_object.h"

#include "nx/records/class_kind.h"
#include "nx/records/dispatch/annotation_steps.h"
#include "nx/records/dispatch/object_plan.h"
#include "nx/records/dispatch/object_reading.h"
#include "nx/records/dispatch/shared_fields.h"
#include "nx/records/record_colours.h"
#include "nx/records/reference_path.h"

namespace ostrel {
namespace {

// The reads in progress. A reader that follows a reference reads another object in the middle of its own.
ReferencePath& OpenReads() {
  static ReferencePath reads;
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
  if (!entry) return record;
  const ReferencePath::Step step(OpenReads(), object);
  if (!step) return record;

  UgPartContext& part = CurrentPart();
  record.entityKind = ClassifyUgClass(entry->classKind);
  ObjectReading reading{part, *entry, record, part.Cursor(entry->recordStart, entry->recordEnd, object)};
  ReadByPlan(FindObjectPlan(entry->classKind, part.packed_coding), reading);
  ResolveUgRecordColours(record);
  return record;
}

}  // namespace ostrel
