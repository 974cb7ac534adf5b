// From the display values of an NX object to the header of the entity record that stands for it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "nx/partfile/display_header.h"
#include "records/header.h"

namespace ostrel {

struct UgObjectRecord;

// The values of a header's `view_id` as the readers leave it.
inline constexpr int32_t kUgInModel = 0;
inline constexpr int32_t kUgOnDrawing = 1;
inline constexpr int32_t kUgShownInModelView = 2;

// The layer of an entity that was read without one.
inline constexpr int32_t kUgNoLayer = 257;

// The header of an object with these display values; its `use` is the header group.
st_header MakeUgEntityHeader(int32_t object, std::string_view name, const UgDisplayHeader& display);

// The same from the record of an object, with the reference sets of the object's entry.
st_header MakeUgEntityHeader(int32_t object, const UgObjectRecord& record);

// The `view_id` of an object that names this view as its owner, or 0 for none.
int32_t GetUgViewKindCode(int32_t view);

// An object that belongs to a view is read as blanked. This shows its entity, when that view does.
void MarkShownInModelView(st_header& header);

// Attaches the ids of reference sets and groups. An empty list leaves the header as it is.
void CopyUgIdList(std::span<const int32_t> ids, st_header& header);

// Whether the entity is to be left out, under the options UG_BLANKED and VISIBILITY. The latter can also keep an entity
// and mark it as blanked in its header.
bool DecideEntityVisibility(st_header& header);

// The same without regard to layers and options.
bool DecideHeaderVisibility(const st_header& header);

}  // namespace ostrel
