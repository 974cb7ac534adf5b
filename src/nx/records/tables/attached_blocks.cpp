/*
 * Attaches layer categories to entries of the object table, and builds geometry records for datum
 * objects and planes from fields that are already decoded. Categories are read either from a class
 * of their own or, below a certain version level, from a mixed class in which place and type tell
 * the objects apart. Reading the mixed class also fills the part's font table and note table.
 */
#include "nx/records/tables/attached_blocks.h"

#include <algorithm>
#include <array>
#include <utility>

#include "nx/records/field_keys.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/named_values.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

RecordCursor OpenRecord(const UgPartContext& part, const UgObjectEntry& entry) {
  return part.Cursor(entry.recordStart, entry.recordEnd, entry.objectIndex);
}

// False for a category that lacks its layers.
bool AttachCategory(UgObjectEntry& entry, const UgFieldValueList& fields) {
  UgLayerCategory category;
  const std::span<const int32_t> flags = GetUgFieldInts(fields, field_key::kCategoryLayers);
  // The number of flags has to match exactly. The entry is still untouched at this point, and the
  // caller decides what becomes of it.
  if (flags.size() != category.flags.size()) return false;
  std::ranges::copy(flags, category.flags.begin());
  category.name = GetUgFieldString(fields, field_key::kName);
  category.description = GetUgFieldString(fields, field_key::kSymbolFileName);
  entry.Attach(std::move(category));
  // An entry of the mixed class changes its kind here, so categories from both classes end up
  // alike.
  entry.kind = entry.classKind = ObjectKind::LAYER_category;
  entry.className = "LAYER_category";
  return true;
}

// The first three objects of the class are known by their places, the others by the type behind their fields.
void ReadUntypedObjects(UgPartContext& part, std::span<const std::unique_ptr<UgObjectEntry>> entries) {
  constexpr size_t kFontTablePlace = 1;
  constexpr size_t kFirstTypedPlace = 3;
  constexpr int32_t kCategoryType = 12;
  constexpr int32_t kSymbolFontType = 194;
  for (size_t place = 0; place < entries.size(); ++place) {
    RecordCursor in = OpenRecord(part, *entries[place]);
    if (place == kFontTablePlace) part.tables->font_table = ReadUgFontTable(part, in);
    // Places 1 and 2 stop here, the font table having been read just above. Place 0 goes on, as
    // its type is fixed and not read.
    if (place > 0 && place < kFirstTypedPlace) continue;

    // This has to come before the type is read, since it moves the cursor past the fields.
    const UgFieldValueList fields = ReadUgRecord(part, in).fields;
    const int32_t type = place == 0 ? kCategoryType : in.Short();
    if (type == kCategoryType) AttachCategory(*entries[place], fields);
    if (type == kSymbolFontType) {
      // Decoded anew, so that strokes are never taken for layer masks.
      const ScopedValue kind(part.current_table_kind, ObjectKind::SBF);
      // `in` already stands behind the fields, so the record is opened again from its start. The
      // kind set above must be in place before this decoding.
      part.tables->note_table.push_back(ReadUgSymbolFont(DecodeUgRecordAt(part, OpenRecord(part, *entries[place]))));
    }
  }
}

}  // namespace

bool IsUgDatumGeometryKind(ObjectKind kind) {
  using enum ObjectKind;
  return kind == CSYSTEM || kind == DAXIS || kind == DPLANE || kind == PLANE;
}

UgGeometryRecord ReadUgGeometryRecord(const UgFieldValueList& fields, const UgDisplayHeader& display, int32_t object) {
  std::array<double, 6> values{};
  const std::span<const double> stored = GetUgFieldDoubles(fields, field_key::kValues);
  // Missing values stay 0 and those after the sixth are ignored. Four stored values give a full
  // origin and a direction of which only the first component is set.
  std::copy_n(stored.begin(), std::min(stored.size(), values.size()), values.begin());
  return {.name = GetUgFieldString(fields, field_key::kName),
          .origin = {values[0], values[1], values[2]},
          .direction = {values[3], values[4], values[5]},
          .matrix_ref = GetUgFieldRef(fields, field_key::kMatrix, object),
          .display = display};
}

void ReadUgLayerCategories(UgPartContext& part, ObjectKind kind,
                           std::span<const std::unique_ptr<UgObjectEntry>> entries) {
  // This is done for both classes, even if no category is attached afterwards.
  part.layerTable = part.layer_status;
  if (kind == ObjectKind::RM_entity) {
    if (part.version_level < kUgLevelNx2) ReadUntypedObjects(part, entries);
    return;
  }
  for (const std::unique_ptr<UgObjectEntry>& entry : entries) {
    if (AttachCategory(*entry, DecodeUgRecordAt(part, OpenRecord(part, *entry)))) continue;
    // An entry without a full set of flags must not pass for a category, as it has no block
    // attached.
    entry->kind = entry->classKind = ObjectKind::UNKNOWN;
    entry->className = "UNKNOWN";
  }
}

}  // namespace ostrel
