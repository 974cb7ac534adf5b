// From the name of an NX class to the kind of its objects.

#pragma once

#include <cstddef>
#include <string_view>

#include "nx/partfile/object_kind.h"

namespace ostrel {

inline constexpr size_t kObjectKindCount = static_cast<size_t>(ObjectKind::SOLID_edge) + 1;

// The kind under which the object table lists a class; UNKNOWN for a name that is not a legacy class name.
ObjectKind GetUgClassKind(std::string_view class_name);

// The kind that the object record of a class carries. Only the classes that converters tell apart have one, and a
// major angular dimension counts as a minor one.
ObjectKind ClassifyUgClass(ObjectKind class_kind);
ObjectKind ClassifyUgClass(std::string_view class_name);

// Whether a drawing collects the objects of this kind.
bool IsDrawingEntityKind(ObjectKind kind);

// Whether the class is an ID symbol (a balloon, in any of its shapes) or a PMI datum target.
bool IsUgIdSymbolClass(ObjectKind kind);

}  // namespace ostrel
