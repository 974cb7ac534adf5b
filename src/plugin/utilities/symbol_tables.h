// Layers and blocks of the working database. A function that returns a value gives an empty one on failure.
#pragma once

#include <string>
#include <string_view>
#include "plugin/host/database.h"
#include "plugin/utilities/colors.h"

namespace quillat {
inline namespace ArxUtilityHelpers {

enum class WhenMissing { Fail, Create };

// `NullObjectId` for a layer that is missing and not to be created.
ErrorStatus GetOrCreateLayer(std::wstring_view name, WhenMissing when_missing, AcDbObjectId& id);

struct NewLayer {
  PackedRgb color = kWhite;
  bool frozen = false;
  bool locked = false;
  bool off = false;
};

// A layer that exists is left as it is.
ErrorStatus CreateLayer(std::wstring_view name, const NewLayer& layer, AcDbObjectId& id);
ErrorStatus CreateLayer(std::wstring_view name, const NewLayer& layer);

ErrorStatus GetLayerColorIndex(std::wstring_view name, int& index);
int GetLayerColorIndex(std::wstring_view name);
// White on failure.
PackedRgb GetLayerRgb(std::wstring_view name);

ErrorStatus GetBlockName(AcDbObjectId block, std::wstring& name);
std::wstring GetBlockName(AcDbObjectId block);

ErrorStatus GetModelSpaceId(AcDbObjectId& id);

}  // namespace ArxUtilityHelpers
}  // namespace quillat
