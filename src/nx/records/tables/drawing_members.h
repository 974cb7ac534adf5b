// The drawings of a part and the views that they are made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ostrel {

// The sheets of the current part. A part that stores none has the one that was made up for it.
size_t CountUgDrawings();

// The views of a drawing, given by its object index.
std::vector<int32_t> GetUgDrawingMembers(int32_t drawing);

// The views of all drawings, in the order of the drawings.
std::vector<int32_t> CollectDrawingMembers();

// From the extra objects through which the occurrence block names the views of the drawings, to those views.
using UgViewsByExtraObject = std::unordered_map<int32_t, int32_t>;
UgViewsByExtraObject MapUgDrawingViews();

// The view that a reference of the occurrence block names, or the reference itself.
int32_t FindUgDrawingView(const UgViewsByExtraObject& views, int32_t reference);

}  // namespace ostrel
