// Colours, names, alpha and the blanked flag as kernel attributes: the one place that knows their conventions.
// Reading takes the first attribute of a definition. A colour index is a number of the conversion's key table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "kernel/pk/types.h"
#include "parasolid/part_lookups.h"

namespace ostrel {

// Red, green and blue from 0 to 1; the colour is opaque.
std::int32_t PkColourToIndex(std::span<const double, 3> rgb);

// 0 for a face that has none.
std::int32_t ReadPkFaceColour(PK_ENTITY_t face);
std::optional<std::string> ReadPkFaceName(PK_ENTITY_t face);

// The colour index of the Solid Edge style of a face or, when it has no style, of its body.
std::optional<std::int32_t> ReadSolidEdgeStyleColour(PK_ENTITY_t face, const PkPartLookups& part);

// Gives each face the colour, alpha and name that an NX part stores for it.
void WriteUgFaceAttributesToBody(PK_ENTITY_t body, const PkPartLookups& part);

// Makes each face's style colour its plain colour.
void BakeSolidEdgeStyleColours(PK_ENTITY_t body, const PkPartLookups& part);

void SetPkBodyBlanked(PK_ENTITY_t body);
void SetPkAlpha(PK_ENTITY_t entity, std::int32_t alpha);
void SetPkFacesAlpha(PK_ENTITY_t body, std::int32_t alpha);

// The header's name, unless that is empty.
void SetPkName(const st_header& header, PK_ENTITY_t entity);

// Gives every face the user colour of that number, which is positive.
void SetPkBodyColour(PK_ENTITY_t body, std::int32_t user_colour, const PkPartLookups& part);

}  // namespace ostrel
