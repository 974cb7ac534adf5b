/*
 * Resolves the links between objects: owners and groups, the things an annotation is attached to,
 * view members, section records and layout references. The collectors work on fields that are
 * already decoded and check or convert them through the tables of the current part. The readers
 * take a cursor instead and walk a record in stored order, so each skip has to match its layout
 * for the next reference to be read correctly.
 */
#include "nx/records/tables/record_links.h"

#include <algorithm>
#include <utility>

#include "nx/records/field_keys.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/component_tables.h"
#include "nx/records/tables/object_table.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

// A field that lists what an annotation is attached to, in groups that open with the object.
struct AssociationField {
  UgFieldKey key;
  size_t group_size;
  // Whether an index that the object table does not know may still count as an extra object with
  // an owner. It also decides whether a face of 0 is left out.
  bool names_occurrences;
};

constexpr AssociationField kAssociationFields[] = {{field_key::kAssociations, 5, true},
                                                   {field_key::kPackedAssociations, 5, false},
                                                   {field_key::kShortAssociations, 3, false},
                                                   {field_key::kExtraAssociations, 3, false}};

void AddAssociation(const AssociationField& field, int32_t object, std::vector<int32_t>& associations) {
  const ObjectKind kind = GetUgObjectKind(object);
  if (kind != ObjectKind::UNKNOWN ||
      (field.names_occurrences && LookupUgExtraObjectOwner(object).kind != ObjectKind::UNKNOWN)) {
    associations.push_back(object);
  }
  // A point is followed in the list by the object it targets, so one association can add two
  // elements.
  if (kind == ObjectKind::POINT) {
    const int32_t face = ReadUgObject(object).targetRef;
    if (face != 0 || !field.names_occurrences) associations.push_back(face);
  }
}

// The length of a list that opens with the byte 1; 0 for a list that is absent.
size_t ReadListLength(RecordCursor& in) { return in.Byte() == 1 ? in.Count(in.Int()) : 0; }

}  // namespace

void CollectUgReferences(int32_t object, const UgFieldValueList& fields, std::vector<int32_t>& references) {
  // References that the record already has take precedence and are not added to.
  if (!references.empty()) return;
  std::vector<int32_t> found;
  for (const UgFieldKey key : {field_key::kReferenceSets, field_key::kGroups, field_key::kOwningView}) {
    const std::vector<int32_t> owners = GetUgFieldRefs(fields, key, object);
    found.insert(found.end(), owners.begin(), owners.end());
  }
  for (const int32_t occurrence : GetUgFieldRefs(fields, field_key::kOwningOccurrences, object)) {
    // Occurrences are stored negated, which sets them apart by sign from the owners above.
    // Negating in 64 bits avoids overflow for the lowest 32-bit value.
    found.push_back(static_cast<int32_t>(-int64_t{occurrence}));
  }
  if (const UgObjectEntry* entry = FindUgObjectEntry(object)) {
    found.insert(found.end(), entry->refSets.begin(), entry->refSets.end());
  }
  references = std::move(found);
}

void CollectUgAnnotationAssociations(const UgFieldValueList& fields, int32_t object, UgObjectRecord& record) {
  std::vector<int32_t> associations;
  for (const AssociationField& field : kAssociationFields) {
    const std::vector<int32_t> values = GetUgFieldRefs(fields, field.key, object);
    // Only the first value of each group is used. Twelve values in groups of five give those at 0
    // and 5; the last two form no whole group and are passed over.
    for (size_t i = 0; i + field.group_size <= values.size(); i += field.group_size) {
      AddAssociation(field, values[i], associations);
    }
  }
  // When nothing was found, the list that the record already has stays.
  if (!associations.empty()) record.spareList = std::move(associations);
}

void RemapUgViewMemberIds(std::vector<int32_t>& ids) {
  if (CurrentOptions().ug.read_2d == 1) return;
  const UgViewsByExtraObject& views = CurrentPart().components->drawing_views;
  // The shift has to come before the look-up: it raises a packed id, which counts extra objects
  // from 0, to the numbering that counts from the end of the block.
  for (int32_t& id : ids) id = FindUgDrawingView(views, ShiftUgRef(id, UgOccurrenceReferenceShift()));
}

int32_t FindUgObjectIndex(int32_t reference) { return GetUgObjectGlobalIndex(reference); }

int32_t ReadUgObjectFirstRef(int32_t object) {
  std::optional<RecordCursor> in = OpenUgObjectRecord(CurrentPart(), object);
  return in ? ReadUgIntRef(*in) : 0;
}

std::optional<int32_t> FindUgSectionRecord(int32_t body) {
  const std::vector<UgSolidEntry>& bodies = CurrentPart().solid_records;  // In object order.
  // Binary search lands on the next body when this one has no entry, so the index is compared
  // before the key is used.
  const auto found = std::ranges::lower_bound(bodies, body, {}, &UgSolidEntry::object_index);
  if (found == bodies.end() || found->object_index != body) return std::nullopt;
  return found->section_key;
}

void Read_LAYOUT_layout_cache(RecordCursor& in, UgObjectRecord& record) {
  in.SkipInts();
  record.textValue = ReadUgIntRef(in);
}

void Read_LAYOUT_canned(RecordCursor& in, UgObjectRecord& record) {
  in.SkipShorts(4);
  // An absent or empty list leaves `textList4` as it was; it is cleared only when there are views
  // to put in.
  if (const size_t view_count = ReadListLength(in); view_count > 0) {
    record.textList4.clear();
    // The test for failure ends the loop early if the record runs out before the stated number of
    // views is read.
    for (size_t i = 0; i < view_count && !in.failed(); ++i) {
      in.SkipShorts();
      in.SkipDoubles(4);  // The view's corners in the layout.
      record.textList4.push_back(ReadUgIntRef(in));
    }
  }
  for (size_t caches = ReadListLength(in); caches > 0 && !in.failed(); --caches) {
    // Each cache overwrites the one before, so the last one counts. Without caches `textValue` is
    // not touched.
    record.textValue = ReadUgIntRef(in);
  }
}

void ReadUgPointSurfaceParms(RecordCursor& in, UgObjectRecord& record) {
  // The type code is consumed even when it does not match; the target then keeps its value.
  if (UgTypeCodeOf(in.Short()) != UgTypeCode::POINT_on_surface_parms) return;
  in.Skip(1);
  in.SkipInts(2);
  in.SkipShorts(2);
  in.Skip(1);
  in.SkipInts();
  in.SkipDoubles(6);
  in.SkipInts();
  record.targetRef = ReadUgIntRef(in);
  // Nothing is taken from this last item, but skipping it leaves the cursor behind the parameters
  // for whatever is read next.
  in.SkipInts();
}

}  // namespace ostrel
