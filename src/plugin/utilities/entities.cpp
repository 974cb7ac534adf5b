// The properties of entities, and their way into and out of the database.
#include "plugin/utilities/entities.h"

#include <utility>
#include "plugin/host/editor.h"
#include "plugin/utilities/read_object.h"
#include "plugin/utilities/symbol_tables.h"

namespace quillat {
inline namespace ArxUtilityHelpers {
namespace {

constexpr int kForegroundIndex = 7;

AcCmColor VisibleColor(RgbBytes rgb) {
  return rgb == RgbBytes{} ? AcCmColor::FromIndex(kForegroundIndex) : AcCmColor::FromRgb(rgb);
}

PackedRgb RecordRgb(AcDbObjectId record) {
  return AciIndexToRgb(ReadObject(record, &AcDbSymbolTableRecord::ColorIndex));
}

}  // namespace

ErrorStatus GetEntityLayer(AcDbObjectId entity, std::wstring& layer) {
  return ReadObject(entity, &AcDbEntity::Layer, layer);
}

std::wstring GetEntityLayer(AcDbObjectId entity) { return ReadObject(entity, &AcDbEntity::Layer); }

ErrorStatus GetEntityLinetype(AcDbObjectId entity, std::wstring& linetype) {
  return ReadObject(entity, &AcDbEntity::Linetype, linetype);
}

std::wstring GetEntityLinetype(AcDbObjectId entity) { return ReadObject(entity, &AcDbEntity::Linetype); }

ErrorStatus GetEntityColor(AcDbObjectId entity, AcCmColor& color) {
  return ReadObject(entity, &AcDbEntity::Color, color);
}

AcCmColor GetEntityColor(AcDbObjectId entity) { return ReadObject(entity, &AcDbEntity::Color); }

ErrorStatus GetEntityLayerId(AcDbObjectId entity, AcDbObjectId& layer) {
  return ReadObject(entity, &AcDbEntity::LayerId, layer);
}

AcDbObjectId GetEntityLayerId(AcDbObjectId entity) { return ReadObject(entity, &AcDbEntity::LayerId); }

ErrorStatus GetEntityLinetypeId(AcDbObjectId entity, AcDbObjectId& linetype) {
  return ReadObject(entity, &AcDbEntity::LinetypeId, linetype);
}

AcDbObjectId GetEntityLinetypeId(AcDbObjectId entity) { return ReadObject(entity, &AcDbEntity::LinetypeId); }

ErrorStatus GetEntityBlockId(AcDbObjectId entity, AcDbObjectId& block) {
  return ReadObject(entity, &AcDbEntity::BlockId, block);
}

AcDbObjectId GetEntityBlockId(AcDbObjectId entity) { return ReadObject(entity, &AcDbEntity::BlockId); }

ErrorStatus GetEntityLayerAndColor(AcDbObjectId entity, std::wstring& layer, AcCmColor& color) {
  const ErrorStatus status = GetEntityLayer(entity, layer);
  return status == ErrorStatus::Success ? GetEntityColor(entity, color) : status;
}

std::wstring GetEntityClassName(AcDbObjectId entity) { return ReadObject(entity, &AcDbEntity::ClassName); }

std::wstring GetEntityBlockName(AcDbObjectId entity) { return GetBlockName(GetEntityBlockId(entity)); }

PackedRgb GetEntityRgb(AcDbObjectId entity) {
  const AcCmColor color = GetEntityColor(entity);
  switch (color.method) {
    case AcCmColor::Method::ByLayer:
      return RecordRgb(GetEntityLayerId(entity));
    case AcCmColor::Method::ByBlock:
      return RecordRgb(GetEntityBlockId(entity));
    case AcCmColor::Method::ByRgb:
      return PackRgb(color.rgb);
    case AcCmColor::Method::ByIndex:
      return AciIndexToRgb(color.index);
    default:
      return kWhite;
  }
}

ErrorStatus SetEntityRgbColor(AcDbEntity& entity, RgbBytes rgb) { return entity.SetColor(VisibleColor(rgb)); }

ErrorStatus SetEntityLayer(AcDbEntity& entity, std::wstring_view layer) {
  if (layer.empty()) return ErrorStatus::Success;
  AcDbObjectId id{};
  const ErrorStatus status = GetOrCreateLayer(layer, WhenMissing::Create, id);
  return status == ErrorStatus::Success ? entity.SetLayer(layer) : status;
}

ErrorStatus SetEntityLayerAndRgbColor(AcDbEntity& entity, std::wstring_view layer, RgbBytes rgb) {
  return SetEntityLayerAndColor(entity, layer, VisibleColor(rgb));
}

ErrorStatus SetEntityLayerAndColor(AcDbEntity& entity, std::wstring_view layer, const AcCmColor& color) {
  const ErrorStatus status = SetEntityLayer(entity, layer);
  return status == ErrorStatus::Success ? entity.SetColor(color) : status;
}

ErrorStatus HighlightEntity(AcDbObjectId entity) {
  const Opened<AcDbEntity> opened(entity);
  return opened ? opened->Highlight() : opened.status();
}

bool DeleteEntity(AcDbObjectId entity) {
  const std::optional<ads_name> name = WorkingDatabase().EntityName(entity);
  return name && acdbEntDel(*name) == RTNORM;
}

bool DeleteEntities(std::span<const AcDbObjectId> entities) {
  bool all_erased = true;
  for (const AcDbObjectId entity : entities) all_erased &= DeleteEntity(entity);
  return all_erased;
}

ErrorStatus AppendToModelSpace(std::unique_ptr<AcDbEntity> entity, AcDbObjectId& id, AcDbBlockTableRecord* block) {
  if (!entity) return ErrorStatus::NullEntityPointer;
  if (block) return block->AppendEntity(std::move(entity), id);
  AcDbObjectId model_space_id{};
  if (const ErrorStatus found = GetModelSpaceId(model_space_id); found != ErrorStatus::Success) return found;
  const Opened<AcDbBlockTableRecord> model_space(model_space_id, OpenMode::Write);
  return model_space ? model_space->AppendEntity(std::move(entity), id) : model_space.status();
}

ErrorStatus AppendToModelSpace(std::unique_ptr<AcDbEntity> entity, AcDbBlockTableRecord* block) {
  AcDbObjectId id{};
  return AppendToModelSpace(std::move(entity), id, block);
}

ErrorStatus AppendToModelSpace(std::unique_ptr<AcDbEntity> entity, std::wstring_view layer, RgbBytes rgb,
                               AcDbBlockTableRecord* block) {
  return AppendToModelSpace(std::move(entity), layer, VisibleColor(rgb), block);
}

ErrorStatus AppendToModelSpace(std::unique_ptr<AcDbEntity> entity, std::wstring_view layer, const AcCmColor& color,
                               AcDbBlockTableRecord* block) {
  if (!entity) return ErrorStatus::NullEntityPointer;
  const ErrorStatus status = SetEntityLayerAndColor(*entity, layer, color);
  return status == ErrorStatus::Success ? AppendToModelSpace(std::move(entity), block) : status;
}

}  // namespace ArxUtilityHelpers
}  // namespace quillat
