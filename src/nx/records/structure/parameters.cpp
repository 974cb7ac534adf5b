/*
 * Reads a part's parameter objects until both the unit with the work layer and the layer tables
 * are found. What an object holds is told by its content: four words behind the fields mark the
 * one with the work layer, and the length of the integer list marks the layer tables. From
 * `kUgLevelNx2` on, a class for layers is read as well. The same context fields can also be handed
 * from one part to another, without reading anything.
 */
#include "nx/records/structure/parameters.h"

#include <algorithm>
#include <array>
#include <span>

#include "nx/partfile/display_header.h"
#include "nx/records/field_keys.h"
#include "nx/records/tables/class_records.h"

namespace ostrel {
namespace {

// A newer class without objects counts as missing, and the older one is used. That one is not
// tested for objects, so it may be found and still be empty.
const UgClassDef* FindParameterClass(const UgPartContext& part, const UgClassTable& table) {
  if (part.version_level >= kUgLevelNx2) {
    const UgClassDef* common = table.FindClass("ACOM_parameter");
    if (common != nullptr && common->object_count > 0) return common;
  }
  return table.FindClass("ES_base_parameter");
}

// Many parameter objects share one class. The four words behind the fields tell which one this is.
bool IsCommonParameterObject(const UgPartContext& part, RecordCursor& in) {
  constexpr std::array<int32_t, 4> kCommonParameters{53, 20, 3, 0};
  std::array<int32_t, 4> words{};
  for (int32_t& word : words) word = in.Short();
  // Where the type is not stored first it is the last of the four, and is moved to the front: 20,
  // 3, 0, 53 becomes 53, 20, 3, 0.
  if (!IsUgObjectTypeFirst(part)) std::rotate(words.begin(), words.end() - 1, words.end());
  return words == kCommonParameters;
}

}  // namespace

bool ReadUgParameters(UgPartContext& part) {
  const UgClassTable& table = GetUgClassTable(part, UgClassBlock::Main);
  const UgClassDef* parameters = FindParameterClass(part, table);
  if (parameters == nullptr) return false;

  // Stays in force when no object gives a unit.
  part.units = UgUnits::Millimetre;
  bool has_work_layer = false;
  bool has_layers = false;
  for (const int32_t object : ListUgObjectsOfClass(*parameters)) {
    RecordCursor in = OpenUgClassRecord(part, table, object);
    const UgFieldValueList fields = ReadUgRecord(part, in).fields;
    // The test reads on from the cursor, so it has to follow `ReadUgRecord` directly. Once a work
    // layer is found, later objects are no longer tested and the first one stands.
    if (!has_work_layer && IsCommonParameterObject(part, in)) has_work_layer = ReadUgWorkLayerField(part, fields);
    // The call is made for every object reached, so later tables replace earlier ones until the
    // loop ends.
    has_layers |= ReadUgLayerTablesField(part, fields);
    if (has_work_layer && has_layers) break;
  }
  if (part.version_level < kUgLevelNx2) return true;

  // The first object is read even when both parts are known already, and its tables then take the
  // place of the earlier ones.
  for (const int32_t object : ListUgObjectsOfClass(table, "LAYER_parameter")) {
    has_layers |= ReadUgLayerTablesField(part, DecodeUgRecordAt(part, OpenUgClassRecord(part, table, object)));
    if (has_work_layer && has_layers) break;
  }
  return true;
}

bool ReadUgWorkLayerField(UgPartContext& part, const UgFieldValueList& fields) {
  constexpr size_t kUnit = 49;
  constexpr size_t kWorkLayer = 50;
  const std::span<const int32_t> values = GetUgFieldInts(fields, field_key::kIntegers);
  // The work layer has the highest index used, so 51 integers are the least that will do.
  if (values.size() <= kWorkLayer) return false;
  // Any value other than that of the inch counts as millimetres.
  part.units = values[kUnit] == static_cast<int32_t>(UgUnits::Inch) ? UgUnits::Inch : UgUnits::Millimetre;
  part.work_layer = values[kWorkLayer];
  return true;
}

bool ReadUgLayerTablesField(UgPartContext& part, const UgFieldValueList& fields) {
  const std::span<const int32_t> values = GetUgFieldInts(fields, field_key::kIntegers);
  const size_t table_size = part.layer_status.size();
  // Both tables lie in one list, the selectable layers first and the visible ones behind them, so
  // only exactly twice the table size fits.
  if (values.size() != 2 * table_size) return false;
  std::ranges::copy(values.first(table_size), part.selectable_layers.begin());
  std::ranges::copy(values.last(table_size), part.visible_layers.begin());

  // A layer is shown when it is selectable or merely visible, and counts as only one of the two.
  part.layer_status[0] = 0;
  for (size_t layer = 1; layer < table_size; ++layer) {
    // Worked out before the visible table is overwritten. Selectable 0 and visible 1 give visible
    // 1 and status 1; both at 1 give visible 0 and status 1; both at 0 give 0 and 0.
    const bool merely_visible = part.visible_layers[layer] == 1 && part.selectable_layers[layer] == 0;
    part.visible_layers[layer] = merely_visible ? 1 : 0;
    part.layer_status[layer] = merely_visible || part.selectable_layers[layer] == 1 ? 1 : 0;
  }
  return true;
}

// The unit, the work layer and the selectable and visible tables are not copied; of the layers
// only the combined status goes over.
void CopyUgPartSettings(UgPartContext& target, const UgPartContext& source) {
  target.part_path = source.part_path;
  target.container_kind = source.container_kind;
  target.first_section_offset = source.first_section_offset;
  target.xmt_header_length = source.xmt_header_length;
  target.xmt_header_plus = source.xmt_header_plus;
  target.byte_order = source.byte_order;
  target.packed_coding = source.packed_coding;
  target.field_order = source.field_order;
  target.format_code = source.format_code;
  target.version_level = source.version_level;
  target.version_text = source.version_text;
  target.layer_status = source.layer_status;
}

}  // namespace ostrel
