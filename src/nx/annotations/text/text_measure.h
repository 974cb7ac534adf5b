// A part stores no font metrics, so texts are measured in character cells: a line is as wide as it has characters.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "nx/records/text/text_segments.h"
#include "util/geometry.h"

namespace ostrel {

// Stacked codes can hold further codes. Sound texts nest two or three deep.
inline constexpr int kDeepestUgCodeNesting = 8;

// The cells of a text without codes or line feeds.
size_t CountUgTextCells(std::string_view text);

// The cells of the longest line. A symbol of the symbol font counts as one, a user symbol as those that it covers at
// this text height. The text is parsed, which moves the pairing counters.
size_t GetUgTextMaxLineLength(std::string_view text, double height);

// A line-break code for each line feed but a final one, which is dropped.
std::string ConvertUgNewlinesToCodes(std::string_view text);

// Cuts blanks off the end of a text that holds more than blanks, and takes their share off its width.
void TrimUgTextTrailingBlanks(std::string& text, double& width);

// Where the first segments of a line start when "<B" codes set them apart; empty when the first has no such code.
std::vector<Zel_Point3D> ComputeUgOffsetPositions(const UgTextSegmentList& segments, const Zel_Point3D& start,
                                                  const Zel_Vector3D& along, double height, double width_factor);

// How many cells a character of the symbol font covers.
double GetUgSymbolWidthFactor(const UgTextSegment& segment);

}  // namespace ostrel
