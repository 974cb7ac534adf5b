// Draws the characters of the three draughting symbol fonts as lines, circles and arcs, because a DXF reader has no
// such fonts.

#pragma once

#include <cstdint>
#include <vector>

#include "records/annotations.h"
#include "records/drawing.h"
#include "records/sets.h"

namespace ostrel {

inline constexpr int32_t kDiameterSymbolFont = 1001;
inline constexpr int32_t kDegreeSymbolFont = 1002;
inline constexpr int32_t kToleranceSymbolFont = 1003;

struct GlyphGeometry {
  Ref<st_geometric_set> set;  // always there, but may have no element
  // False for an empty text, and when the last character is a symbol letter that was not drawn.
  bool last_character_handled = false;
};

// Draws each symbol character in a square cell of the text's height, at its place along the text and at z = 0, and
// leaves a blank for it in the text.
GlyphGeometry st_symbol_text_to_geometry(st_text_occurrence& occurrence);

// One set for each text that has symbol characters, at the z of that text.
std::vector<Ref<st_geometric_set>> st_symbol_texts_to_geometric_sets(st_composite_text& text);

// Appends a symbol to the view for each text of its notes, symbols and dimensions that has symbol characters.
void st_convert_view_symbol_texts(st_view& view);

// Copies the symbol's header onto its elements, leaders and texts. A text keeps its own info.
void st_apply_symbol_header(st_symbol& symbol);

}  // namespace ostrel
