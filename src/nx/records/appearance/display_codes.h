// From the codes that a part stores for fonts, widths, text placement and arrowheads to those of the object record.
#pragma once

#include <array>
#include <cstdint>

namespace ostrel {

// The arrowhead type of a record that stores none, or one that is not known.
inline constexpr int32_t kUnknownArrowheadType = 17;

// Line fonts 0 to 7 pass; anything else is the default font.
int32_t MapUgFontCode(int32_t stored);
int32_t MapUgWidthCode(int32_t stored);

// The alignment, the justification and the placement of a dimension's text.
int32_t MapUgAnnotationCode1(int32_t stored);
int32_t MapUgAnnotationCode2(int32_t stored);
int32_t MapUgAnnotationCode3(int32_t stored);

// The record's arrowhead type for a stored type. `mode` is 1 when the head is filled.
int32_t DecodeUgArrowheadType(int32_t type, int32_t mode);
// The same, and also knows the stored type 7, whose shape the mode chooses.
int32_t DecodeUgArrowheadTypeByMode(int32_t type, int32_t mode);
// `DecodeUgArrowheadType` of both ends.
std::array<int32_t, 2> DecodeUgArrowheadTypes(int32_t type1, int32_t type2, int32_t mode);
// The same, and also knows the pairs in which an end stores no type.
std::array<int32_t, 2> DecodeUgArrowheadTypePair(int32_t type1, int32_t type2, int32_t mode);
// The record's arrowhead type for the class code of a leader's terminator.
int32_t DecodeUgArrowheadClass(int32_t mode, int32_t code);

// The arrowhead code of the annotation entities for a record's arrowhead type.
int32_t MapUgArrowheadType(int32_t type);

}  // namespace ostrel
