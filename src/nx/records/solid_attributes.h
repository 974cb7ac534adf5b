// What a part keeps beside its embedded sections about their bodies and faces: colour, translucency, layer, name and
// user attributes. A face is looked for in the current section; see `SelectUgSection`.
#pragma once

#include <cstdint>

#include "nx/partfile/attribute_list.h"
#include "parasolid/part_lookups.h"
#include "records/header.h"

namespace ostrel {

// What the number of an entity means. With any other value it is the index of an object.
enum class UgEntityKind : std::int32_t {
  Object = 0,
  Body = 73,  // The index of its section.
  Face = 91,  // Its kernel tag.
  Part = 220,
};

// For a body or a face. False, and no change, when there is no such entity.
bool GetUgEntityHeader(std::int32_t entity, st_header& header, UgEntityKind kind);

// Makes the header anew, with the id and the reference sets of the body's object.
bool GetUgSectionHeader(std::int32_t section, st_header& header);

// Sets only layer, colour, name and the blanked flag. The colour is the part's own number.
bool GetUgFaceHeader(std::int32_t identifier, st_header& header);

// The lists belong to the part. Null when there is no such entity.
const UgAttributeList* GetUgAttributeList(std::int32_t entity, UgEntityKind kind);
const UgAttributeList* GetUgSectionAttributeList(std::int32_t section);
const UgAttributeList* GetUgFaceAttributeList(std::int32_t identifier);

// How a face of the section with that key is shown; the colour is a number of the key table, with its alpha. `use` is 1
// when the part has an entry for the face, and 0 when the values are those of the current section.
st_header GetUgSolidAttributes(std::int32_t identifier, std::int32_t section_key);

// The alpha, from 0 to 255, of a translucency in percent.
double UgAlphaOfTranslucency(std::int32_t translucency);

// For the bridge, about the current part and its current section.
PkPartLookups CurrentPartLookups();

}  // namespace ostrel
