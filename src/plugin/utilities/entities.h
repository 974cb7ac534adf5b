// Reads, changes, adds and erases the entities of the working database.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include "plugin/host/database.h"
#include "plugin/utilities/colors.h"

namespace quillat {
inline namespace ArxUtilityHelpers {

// These give the status of the open, or of the close after a successful one.
ErrorStatus GetEntityLayer(AcDbObjectId entity, std::wstring& layer);
ErrorStatus GetEntityLinetype(AcDbObjectId entity, std::wstring& linetype);
ErrorStatus GetEntityColor(AcDbObjectId entity, AcCmColor& color);
ErrorStatus GetEntityLayerAndColor(AcDbObjectId entity, std::wstring& layer, AcCmColor& color);
ErrorStatus GetEntityLayerId(AcDbObjectId entity, AcDbObjectId& layer);
ErrorStatus GetEntityLinetypeId(AcDbObjectId entity, AcDbObjectId& linetype);
ErrorStatus GetEntityBlockId(AcDbObjectId entity, AcDbObjectId& block);

// These give an empty value on failure.
std::wstring GetEntityLayer(AcDbObjectId entity);
std::wstring GetEntityLinetype(AcDbObjectId entity);
AcCmColor GetEntityColor(AcDbObjectId entity);
AcDbObjectId GetEntityLayerId(AcDbObjectId entity);
AcDbObjectId GetEntityLinetypeId(AcDbObjectId entity);
AcDbObjectId GetEntityBlockId(AcDbObjectId entity);
std::wstring GetEntityClassName(AcDbObjectId entity);
std::wstring GetEntityBlockName(AcDbObjectId entity);

// The colour in which the entity shows; white when none applies.
PackedRgb GetEntityRgb(AcDbObjectId entity);

// The setters take an entity that is new or open for writing. Black becomes the index 7, which shows on any background.
ErrorStatus SetEntityRgbColor(AcDbEntity& entity, RgbBytes rgb);
// A missing layer is created. An empty name changes nothing.
ErrorStatus SetEntityLayer(AcDbEntity& entity, std::wstring_view layer);
ErrorStatus SetEntityLayerAndRgbColor(AcDbEntity& entity, std::wstring_view layer, RgbBytes rgb);
ErrorStatus SetEntityLayerAndColor(AcDbEntity& entity, std::wstring_view layer, const AcCmColor& color);

ErrorStatus HighlightEntity(AcDbObjectId entity);

bool DeleteEntity(AcDbObjectId entity);
// Erases all that it can; false when one is left.
bool DeleteEntities(std::span<const AcDbObjectId> entities);

// Gives an entity to `block`, which is open for writing, or without one to the model space.
ErrorStatus AppendToModelSpace(std::unique_ptr<AcDbEntity> entity, AcDbObjectId& id,
                               AcDbBlockTableRecord* block = nullptr);
ErrorStatus AppendToModelSpace(std::unique_ptr<AcDbEntity> entity, AcDbBlockTableRecord* block = nullptr);
ErrorStatus AppendToModelSpace(std::unique_ptr<AcDbEntity> entity, std::wstring_view layer, RgbBytes rgb,
                               AcDbBlockTableRecord* block = nullptr);
ErrorStatus AppendToModelSpace(std::unique_ptr<AcDbEntity> entity, std::wstring_view layer, const AcCmColor& color,
                               AcDbBlockTableRecord* block = nullptr);

}  // namespace ArxUtilityHelpers
}  // namespace quillat
