// The user attributes and the materials of the current part's objects, in the toolkit's terms.
#pragma once

#include <cstdint>
#include <vector>

#include "nx/partfile/attribute_list.h"
#include "nx/records/solid_attributes.h"
#include "util/zel_entity.h"
#include "util/zel_info.h"

namespace ostrel {

using Zel_PropertyList = std::vector<Zel_SmartPtr<Zel_Property>>;

// Its type is "INTEGER", "REAL", "DATE", "NULL", "STRING" or "REFERENCE"; null for an attribute of any other.
Zel_SmartPtr<Zel_Property> ReadUgAttributes(const UgAttributeEntry& attribute);

// The attributes of a body, a face, an object or the part itself.
Zel_PropertyList MakeUgPropertyList(std::int32_t entity, UgEntityKind kind);

// `CurrentPartLookups` with the attributes of faces.
PkPartLookups CurrentPartLookupsWithProperties();

// `owner` is the index of a section, which stands for its body, or a negated object index.

// The name, layer and colour of the object, with its material attached. Empty when there is no such object.
Zel_SmartPtr<Zel_Info> MakeUgObjectInfo(std::int32_t owner);

// Makes a copy of the object's material, with its texture, the body's owned object. Without one nothing happens.
void CopyUgSectionObjectInfo(std::int32_t owner, Zel_Entity& body);

}  // namespace ostrel
