// What every road gives a converted face besides its geometry, and what is said of a face that has none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "kernel/pk/types.h"
#include "parasolid/part_lookups.h"

namespace ostrel {

std::int32_t CurrentFaceLayer();
SourceFormat CurrentSourceFormat();

// SolidWorks and Solid Edge know a face by its kernel identifier.
bool NamesFacesByIdentifier();

// The face's identifier or, for a piece, that of the face that it was split off. Nothing when it has none.
std::optional<std::int32_t> OriginalFaceIdentifier(PK_ENTITY_t face);

std::string GeneratedFaceName(std::int32_t number);

// The face's colour, the session's layer, and the face's name cut to a length, or else one generated from its tag. A
// Solid Edge style goes before the colour.
st_header PlainFaceHeader(PK_ENTITY_t face, std::size_t name_length, const PkPartLookups& part);
inline constexpr std::size_t kShortFaceName = 49;

// What an NX part stores for the face; a fresh header when it cannot be asked.
st_header StoredFaceHeader(PK_ENTITY_t face, const PkPartLookups& part);

// A warning in the read report.
void ReportLostFace(PK_ENTITY_t face);

}  // namespace ostrel
