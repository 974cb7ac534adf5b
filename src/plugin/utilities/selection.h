// Lets the user pick and select entities. After a failure, `GetLastErrorText` says why.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "plugin/host/editor.h"

namespace quillat {
inline namespace ArxUtilityHelpers {

enum class Highlight { No, Yes };

// These ask until an entity is picked or the user cancels. An empty prompt stands for the usual one.
std::optional<PickedEntity> SelectEntity(std::wstring_view prompt, Highlight highlight);
std::optional<PickedEntity> SelectEntityOfClass(std::wstring_view prompt, std::span<const std::wstring> classes,
                                                Highlight highlight);
std::optional<PickedEntity> SelectEntityOfClass(std::wstring_view prompt, const std::wstring& class_name,
                                                Highlight highlight);

// These give no entity on failure.
std::vector<AcDbObjectId> SelectAllEntities();
std::vector<AcDbObjectId> SelectEntities(std::wstring_view prompt, Highlight highlight);
std::vector<AcDbObjectId> SelectEntitiesFiltered(std::wstring_view prompt, std::span<const std::wstring> classes,
                                                 Highlight highlight);

// Appends the positions of the point entities that the user selects.
bool SelectPoints(std::vector<AcGePoint3d>& points);

}  // namespace ArxUtilityHelpers
}  // namespace quillat
