// Creation, copy, release and header access by a record's code.

#include "records/entity.h"

#include <string>

#include "records/kind_table.h"
#include "records/points.h"
#include "records/toolkit_entity.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

// The record under this one that shows the same attributes, if any.
st_record* WrappedEntity(st_record& record) {
  // Goes down one level only. The loop in st_set_entity_header repeats the step, for example from
  // a curve select to a trimmed curve, to its basis select and to the curve in that.
  if (auto* curve = As<st_curve_select>(&record)) return curve->entity.get();
  if (auto* element = As<st_tagged_select>(&record)) return element->entity.get();
  if (auto* trimmed = As<st_trimmed_curve>(&record)) return trimmed->basis_curve.get();
  return nullptr;
}

}  // namespace

Ref<st_record> st_new_entity(TypeCode code) {
  const RecordKind* kind = FindRecordKind(code, RecordKind::kCreated);
  // The code is handed on because one struct can serve several codes, as the B-spline curve does.
  return kind ? kind->create(code) : nullptr;
}

// Looks the kind up without asking for a capability and uses the answer directly, so the table
// needs an entry for every type that is copied here.
Ref<st_record> CopyAnyRecord(const st_record& source) { return FindRecordKind(source.type())->copy(source); }

int st_copy_entity(st_record& target, const st_record& source) {
  const RecordKind* kind = FindRecordKind(source.type(), RecordKind::kCopied);
  return kind && kind->copy_into(target, source) ? kRecordDone : kRecordKindNotHandled;
}

int st_free_entity(Ref<st_record>& record) {
  // An empty handle skips the lookup and goes to the reset, which then does nothing.
  if (record && !FindRecordKind(record->type(), RecordKind::kFreed)) {
    WriteTraceLine("ERREUR liberation non prevue " + std::to_string(static_cast<int>(record->type())) + " \n");
  } else {
    record.reset();
  }
  return kRecordDone;
}

st_header st_get_entity_header(const st_record* entity) {
  if (const auto* replica = As<st_point_replica>(entity)) {
    return replica->parent_pt ? replica->parent_pt->header : st_header();
  }
  // A mesh carrier answers with a header made from the info of its mesh, not with its own.
  if (const auto* carrier = As<st_toolkit_mesh>(entity)) {
    return carrier->mesh ? st_header_from_info(carrier->mesh->GetInfo()) : st_header();
  }
  return entity && FindRecordKind(entity->type(), RecordKind::kAttributed) ? entity->header : st_header();
}

void st_set_entity_header(st_record* entity, const st_header& header) {
  // Each level gets the header before the loop moves down, and the first record without drawing
  // attributes ends it.
  for (; entity && FindRecordKind(entity->type(), RecordKind::kAttributed); entity = WrappedEntity(*entity)) {
    entity->header = header;
  }
  // Looks at whatever ended the loop. A point replica found there passes the header to its point,
  // which is where st_get_entity_header reads it.
  const auto* replica = As<st_point_replica>(entity);
  if (replica && replica->parent_pt) replica->parent_pt->header = header;
}

}  // namespace ostrel
