/*
 * Translates stored display codes into other numberings by means of small tables and ranges. Each
 * function depends on its arguments alone and gives a fixed fallback for a code that it does not
 * list, so unknown input never fails. Arrowheads take two steps: a plain table gives the type, and
 * in filled mode a second table may replace it.
 */
#include "nx/records/appearance/display_codes.h"

#include <span>

namespace ostrel {
namespace {

struct CodePair {
  int32_t from;
  int32_t to;
};

// The first match wins, so a code should stand only once in a table.
int32_t MapCode(std::span<const CodePair> pairs, int32_t code, int32_t otherwise) {
  for (const CodePair& pair : pairs) {
    if (pair.from == code) return pair.to;
  }
  return otherwise;
}

constexpr int32_t kFilledMode = 1;

// The arrowheads that look the same in every mode, and those that have a filled form.
constexpr CodePair kArrowheads[] = {{1, 1}, {2, 3}, {3, 11}, {4, 13}, {5, 10},  {6, 9},
                                    {8, 2}, {9, 5}, {10, 6}, {11, 7}, {12, 12}, {13, 15}};
// Each code here is also in the plain table, which supplies the type in the other modes.
constexpr CodePair kFilledArrowheads[] = {{1, 4}, {4, 14}, {9, 8}, {13, 16}};

constexpr CodePair kTerminatorClasses[] = {{256, 9}, {257, 1}, {258, 3}, {259, 11}, {260, 13}, {261, 10}, {263, -1}};
constexpr CodePair kFilledTerminatorClasses[] = {{257, 4}, {260, 14}};

// In filled mode code 4 gives 14 instead of 13, while code 2 has no filled form and stays 3. A
// code in neither table gives kUnknownArrowheadType.
int32_t MapArrowhead(std::span<const CodePair> plain, std::span<const CodePair> filled, int32_t code, int32_t mode) {
  const int32_t type = MapCode(plain, code, kUnknownArrowheadType);
  return mode == kFilledMode ? MapCode(filled, code, type) : type;
}

}  // namespace

int32_t MapUgFontCode(int32_t stored) { return stored >= 0 && stored <= 7 ? stored : 8; }

// Both -1 and 1 give 1, and an unlisted code such as 0 gives 3.
int32_t MapUgWidthCode(int32_t stored) {
  constexpr CodePair kWidths[] = {{-1, 1}, {1, 1}, {2, 2}, {3, 0}};
  return MapCode(kWidths, stored, 3);
}

int32_t MapUgAnnotationCode1(int32_t stored) { return stored >= 1 && stored <= 9 ? stored : 13; }

int32_t MapUgAnnotationCode2(int32_t stored) {
  constexpr CodePair kJustifications[] = {{5, 1}, {6, 2}, {7, 3}};
  return MapCode(kJustifications, stored, 4);
}

int32_t MapUgAnnotationCode3(int32_t stored) {
  constexpr CodePair kPlacements[] = {{1, 5}, {2, 3}, {3, 4}, {4, 2}, {5, 1}};
  return MapCode(kPlacements, stored, 6);
}

int32_t DecodeUgArrowheadType(int32_t type, int32_t mode) {
  return MapArrowhead(kArrowheads, kFilledArrowheads, type, mode);
}

// Type 7 is missing from the plain table, so DecodeUgArrowheadType would call it unknown. Here the
// mode alone decides it: 0 and 2 give -2, 1 gives -1.
int32_t DecodeUgArrowheadTypeByMode(int32_t type, int32_t mode) {
  constexpr int32_t kShapedByMode = 7;
  constexpr CodePair kShapes[] = {{0, -2}, {1, -1}, {2, -2}};
  return type == kShapedByMode ? MapCode(kShapes, mode, kUnknownArrowheadType) : DecodeUgArrowheadType(type, mode);
}

std::array<int32_t, 2> DecodeUgArrowheadTypes(int32_t type1, int32_t type2, int32_t mode) {
  return {DecodeUgArrowheadType(type1, mode), DecodeUgArrowheadType(type2, mode)};
}

// A second type of 0 is not in the tables and would decode as unknown. Two cases are caught first:
// both types 0 give 1 and 4, and in mode 0 a first type of 8 or 13 gives 2 or 15, with 4 as the
// second.
std::array<int32_t, 2> DecodeUgArrowheadTypePair(int32_t type1, int32_t type2, int32_t mode) {
  constexpr int32_t kOpenArrow = 1;
  constexpr int32_t kFilledArrow = 4;
  if (type2 == 0) {
    if (type1 == 0) return {kOpenArrow, kFilledArrow};
    if (mode == 0 && (type1 == 8 || type1 == 13)) return {DecodeUgArrowheadType(type1, mode), kFilledArrow};
  }
  return DecodeUgArrowheadTypes(type1, type2, mode);
}

// The mode comes first here, unlike in the functions above. Both are plain integers, so swapped
// arguments would compile.
int32_t DecodeUgArrowheadClass(int32_t mode, int32_t code) {
  return MapArrowhead(kTerminatorClasses, kFilledTerminatorClasses, code, mode);
}

// Several codes share a result, as 10 and 13 both give 17, so the mapping cannot be reversed.
// Codes that are not listed, such as 0 and 3, give 1.
int32_t MapUgArrowheadType(int32_t type) {
  constexpr CodePair kEntityCodes[] = {{-3, -1}, {-2, -2}, {-1, -3}, {1, 2},  {2, 12}, {4, 3},
                                       {5, 19},  {6, 21},  {7, 18},  {8, 20}, {9, 0},  {10, 17},
                                       {11, 9},  {12, 16}, {13, 17}, {14, 6}, {15, 7}, {16, 8}};
  return MapCode(kEntityCodes, type, 1);
}

}  // namespace ostrel
