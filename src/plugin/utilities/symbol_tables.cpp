// Looks up and adds the records of the layer and block tables.
#include "plugin/utilities/symbol_tables.h"

#include "plugin/utilities/read_object.h"

namespace quillat {
// Finds records by name in the layer and block tables of the working database, and adds missing
// layers. Lookups by name go through FindRecord, whose NullObjectId status means that the table
// was opened but has no such record; FindOrAddLayer relies on that to tell a missing layer from a
// failure.
inline namespace ArxUtilityHelpers {
namespace {

// If the table cannot be opened, `id` keeps its old value; if the name is missing, it becomes
// Null.
ErrorStatus FindRecord(AcDbObjectId table_id, std::wstring_view name, AcDbObjectId& id) {
  const Opened<AcDbSymbolTable> table(table_id);
  if (!table) return table.status();
  id = table->Find(name).value_or(AcDbObjectId::Null);
  return id == AcDbObjectId::Null ? ErrorStatus::NullObjectId : ErrorStatus::Success;
}

ErrorStatus FindLayer(std::wstring_view name, AcDbObjectId& id) {
  return FindRecord(WorkingDatabase().LayerTableId(), name, id);
}

ErrorStatus FindOrAddLayer(std::wstring_view name, const LayerSettings& settings, AcDbObjectId& id) {
  // Only a missing layer goes on to be added. Success returns the existing id with `settings`
  // unused, and another error returns as it is. The table that FindRecord opened has gone out of
  // scope by the time it is opened for writing below.
  if (const ErrorStatus found = FindLayer(name, id); found != ErrorStatus::NullObjectId) return found;
  const Opened<AcDbLayerTable> table(WorkingDatabase().LayerTableId(), OpenMode::Write);
  return table ? table->Add(name, settings, id) : table.status();
}

}  // namespace

ErrorStatus GetOrCreateLayer(std::wstring_view name, WhenMissing when_missing, AcDbObjectId& id) {
  return when_missing == WhenMissing::Create ? FindOrAddLayer(name, {}, id) : FindLayer(name, id);
}

ErrorStatus CreateLayer(std::wstring_view name, const NewLayer& layer, AcDbObjectId& id) {
  return FindOrAddLayer(name, {MakeRgbColor(layer.color), layer.frozen, layer.locked, layer.off}, id);
}

ErrorStatus CreateLayer(std::wstring_view name, const NewLayer& layer) {
  AcDbObjectId id{};
  return CreateLayer(name, layer, id);
}

ErrorStatus GetLayerColorIndex(std::wstring_view name, int& index) {
  AcDbObjectId id{};
  const ErrorStatus found = FindLayer(name, id);
  return found == ErrorStatus::Success ? ReadObject(id, &AcDbSymbolTableRecord::ColorIndex, index) : found;
}

// Gives 0 on failure, which GetLayerRgb passes on to AciIndexToRgb as the index.
int GetLayerColorIndex(std::wstring_view name) {
  int index = 0;
  return GetLayerColorIndex(name, index) == ErrorStatus::Success ? index : 0;
}

PackedRgb GetLayerRgb(std::wstring_view name) { return AciIndexToRgb(GetLayerColorIndex(name)); }

ErrorStatus GetBlockName(AcDbObjectId block, std::wstring& name) {
  return ReadObject(block, &AcDbSymbolTableRecord::Name, name);
}

std::wstring GetBlockName(AcDbObjectId block) { return ReadObject(block, &AcDbSymbolTableRecord::Name); }

ErrorStatus GetModelSpaceId(AcDbObjectId& id) {
  return FindRecord(WorkingDatabase().BlockTableId(), L"*Model_Space", id);
}

}  // namespace ArxUtilityHelpers
}  // namespace quillat
