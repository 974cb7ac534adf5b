// DXF and ACIS files, into and out of the working database.
#pragma once

#include <filesystem>
#include <span>
#include "plugin/host/database.h"

namespace quillat {
inline namespace ArxUtilityHelpers {

enum class Zoom { No, ToExtents };

bool ImportDxfFile(const std::filesystem::path& file, Zoom zoom);

// After a failure of these two, `GetLastErrorText` says why.
bool ImportAcisFile(const std::filesystem::path& file, Zoom zoom);
bool ExportAcisFile(const std::filesystem::path& file, std::span<const AcDbObjectId> entities);

}  // namespace ArxUtilityHelpers
}  // namespace quillat
