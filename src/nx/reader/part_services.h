// What the conversion driver and the reader's exports ask of the current part.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "nx/drawings/drawing_sheet.h"
#include "nx/partfile/part_context.h"
#include "nx/partfile/part_file.h"
#include "nx/reader/assembly/component_list.h"
#include "nx/reader/model/object_entities.h"
#include "nx/records/solid_attributes.h"
#include "nx/records/tables/drawing_members.h"
#include "nx/records/tables/group_names.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/units.h"

namespace ostrel {

// Empty for an object without a name or an entry, and for the drawing that is made up for a part without one.
std::string GetObjectName(int32_t object);

// The preview picture of a part that came from a compound document; empty for any other.
std::vector<uint8_t> CopyPreviewData();

// The key of an embedded section; 0 when there is no such section.
int32_t GetSectionKey(int32_t section);

// The type of the section that was last written out.
UgSectionType GetUgCurrentSectionType();

// Makes the image of that name, in any case, the preview bitmap. Without one it takes the first image, if there is
// any, and gives false.
bool ShowPreviewImage(std::string_view name);

// Operations of the floors below, under the names by which the driver knows them.
inline constexpr auto& ResetPartContext = ResetUgPartContext;
inline constexpr auto& DestroyPartContext = DestroyUgPartContext;
inline constexpr auto& GetObjectCount = GetUgObjectCount;
inline constexpr auto& GetObjectKind = GetUgObjectKind;
inline constexpr auto& CountDrawings = CountUgDrawings;
inline constexpr auto& GetReceivedBodyCount = GetUgSessionBodyCount;
inline constexpr auto& GetWorkLayer = GetUgWorkLayer;
inline constexpr auto& GetVisibleLayers = GetUgVisibleLayers;
inline constexpr auto& GetSelectableLayers = GetUgSelectableLayers;
inline bool IsLayerHidden(int32_t layer) { return IsUgLayerHidden(layer); }
inline constexpr auto& SetFaceColours = SetUgFaceColours;
inline constexpr auto& ScaleEntityToPartUnits = ScaleTransformToModelUnits;
inline constexpr auto& ScaleComponentUnits = ScaleComponentToPartUnits;
inline constexpr auto& ReadFileVersion = ReadUgFileVersion;
inline constexpr auto& ReadPreview2d = ReadUgPreview2d;
inline constexpr auto& ReadPreview3d = ReadUgPreview3d;
inline constexpr auto& ListUgEntitiesByType = GetUgAttributeList;
inline constexpr auto& GetEntityHeaderByType = GetUgEntityHeader;
inline constexpr auto& OpenPartFileByPath = LoadUgPartComponents;
inline constexpr auto& CreatePartRecord = NewUgPartRecord;
inline constexpr auto& FillComponentNames = FillUgComponentNames;
inline constexpr auto& FillComponentNameList = FillUgComponentNamesFromInfo;
inline constexpr auto& ListComponents = ListUgComponents;
inline constexpr auto& ConvertSheet = ConvertDrawingSheet;
inline constexpr auto& GetObjectEntities = GetUgObjectEntities;
inline constexpr auto& GetLoadedPartUnits = GetUgPartUnits;

}  // namespace ostrel
