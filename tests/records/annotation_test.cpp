// The annotation builders, dimensions as symbols, and the glyphs of the symbol fonts.

#include "record_samples.h"
#include "records/annotation/dimension_to_symbol.h"
#include "records/annotation/symbol_glyphs.h"
#include "support/runtime_scopes.h"

namespace ostrel::test {
namespace {

// The 5000 characters check that a long text is not cut. The mirror codes 0 and 1 come back as
// given, while 2 comes back as -1, and the text is vertical just where the code is 1.
TEST(TextOccurrence, ReadsBackWhatWasBuilt) {
  const std::string long_text(5000, 'x');
  for (const auto& [mirror, read_back] : {std::pair{0, 0}, {1, 1}, {2, -1}}) {
    const TextOccurrenceValues values = st_get_text_occurrence(*st_new_text_occurrence({.text = long_text,
                                                                                        .box_width = 1,
                                                                                        .box_height = 2,
                                                                                        .mirror = mirror,
                                                                                        .vertical = mirror == 1,
                                                                                        .colour = 12345}));
    EXPECT_EQ(values.text, long_text);
    EXPECT_EQ(values.box_height, 2);
    EXPECT_EQ(values.mirror, read_back);
    EXPECT_EQ(values.vertical, mirror == 1);
    EXPECT_EQ(values.colour, 12345);
  }
}

TEST(LeaderTerminator, IsAnArcWhenItHasARadius) {
  st_leader_terminator terminator;
  terminator.header.colour = 12345;
  const Zel_Point3D points[] = {{7, 8, 9}};
  st_fill_leader_terminator(terminator, {.location = {1, 2, 3}}, points, 2.5);
  ASSERT_TRUE(terminator.arc());
  // The arc ends at the x and y of the leader point but at the z of the location: the point {7, 8,
  // 9} and a location with z = 3 give {7, 8, 3}.
  EXPECT_TRUE(IsAt(*terminator.arc()->trim_2.point, {7, 8, 3}));
  EXPECT_EQ(HeldAs<st_circle>(terminator.arc()->basis_curve)->radius, 2.5);
  EXPECT_EQ(terminator.style.curve_colour.number, 12345);

  // The header changes after the fill, while the style still holds the 12345 taken from it. A 4 in
  // the copy shows that copying takes the colour from the header and not from the style of the
  // source.
  terminator.header.colour = 4;
  st_leader_terminator copy;
  st_copy_leader_terminator(copy, terminator);
  // The copy needs a curve of its own, since a change to a shared one would show in both
  // terminators.
  EXPECT_NE(copy.curve, terminator.curve);
  EXPECT_EQ(copy.style.curve_colour.number, 4);
}

// In the slot strings, an A adds a leader and a C an element, while T and - add neither: TAA-C
// gives 2 leaders and 1 element, and T- gives none of either.
TEST(DimensionToSymbol, TakesThePartsThatArePresent) {
  const struct {
    TypeCode type;
    std::string_view slots;
    std::size_t leaders, elements;
  } cases[] = {{ZEL_TYPE_ANGULAR_DIMENSION, "T-CAA", 2, 1}, {ZEL_TYPE_DIAMETER_DIMENSION, "TAA", 2, 0},
               {ZEL_TYPE_CURVE_DIMENSION, "-AAA", 3, 0},    {ZEL_TYPE_RADIUS_DIMENSION, "T-", 0, 0},
               {ZEL_TYPE_ORDINATE_DIMENSION, "TC", 0, 1},   {ZEL_TYPE_LINEAR_DIMENSION, "TAACC", 2, 2},
               {ZEL_TYPE_LINEAR_DIMENSION, "TAA-C", 2, 1},  {ZEL_TYPE_LINEAR_DIMENSION, "T", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slots);
    const Ref<st_dimension> dimension = SampleDimension(c.type, c.slots);
    dimension->header.layer = 9;
    const Ref<st_symbol> symbol = st_dimension_to_symbol(st_new_tagged_select(dimension));
    EXPECT_EQ(symbol->header.layer, 9);
    // Pointers are compared, so the symbol must hold the dimension's own text and not a copy of
    // it.
    EXPECT_EQ(symbol->text.get(), dimension->text());
    EXPECT_EQ(symbol->leaders.size(), c.leaders);
    EXPECT_EQ(symbol->elements.size(), c.elements);
    for (const Ref<st_tagged_select>& element : symbol->elements) {
      // Elements from a linear dimension carry the form flag 11, and those from the other kinds in
      // the table keep 0.
      EXPECT_EQ(element->entity->header.form_flag, c.type == ZEL_TYPE_LINEAR_DIMENSION ? 11 : 0);
    }
  }
}

TEST(DimensionToSymbol, JoinsTwoLinesThatEndInOneArrowhead) {
  const ScopedConfig config;
  config->attribute.coul_txt_cot = 1;
  const Ref<st_dimension> dimension = SampleDimension(ZEL_TYPE_LINEAR_DIMENSION, "TAA");
  // This leader runs from {9, 2, 0} to its own arrowhead at {1, 2, 0}. Once it is joined with the
  // one in the next slot, {1, 2, 0} is just the second point of the polyline, and the arrowhead
  // that is left sits at {9, 2, 0}.
  dimension->contents[1] = SampleTerminator({1, 2, 0}, {{9, 2, 0}, {1, 2, 0}});
  const Ref<st_symbol> symbol = st_dimension_to_symbol(st_new_tagged_select(dimension));
  ASSERT_EQ(symbol->leaders.size(), 1U);
  EXPECT_TRUE(IsAt(symbol->leaders[0]->symbol.location, {9, 2, 0}));
  EXPECT_TRUE(IsAt(symbol->leaders[0]->polyline()->points[1], {1, 2, 0}));
}

// A symbol comes back as the same record, a text becomes the text of a new symbol, and another
// entity such as a line goes in whole as an element, under the very select that held it. An empty
// select gives null.
TEST(DimensionToSymbol, PassesOtherKindsThrough) {
  const Ref<st_symbol> symbol = st_new_symbol();
  const Ref<st_composite_text> text = SampleText("a");
  const Ref<st_tagged_select> line = st_new_tagged_select(st_new_line());
  EXPECT_EQ(st_dimension_to_symbol(st_new_tagged_select(symbol)), symbol);
  EXPECT_EQ(st_dimension_to_symbol(st_new_tagged_select(text))->text, text);
  EXPECT_EQ(st_dimension_to_symbol(line)->elements.at(0), line);
  EXPECT_FALSE(st_dimension_to_symbol(st_new_tagged_select()));
}

// A blank takes the place of a drawn character, so the text keeps its length. In font 1001, "ae"
// draws the a with 2 strokes and leaves the e, although an e alone is drawn. Handled does not mean
// drawn: "ABC" in font 1003 yields no stroke and still counts as handled, while an empty text does
// not.
TEST(SymbolGlyphs, DrawnCharactersBecomeBlanks) {
  const struct {
    std::string text;
    int32_t font;
    std::string left;
    std::size_t strokes;
    bool handled;
  } cases[] = {{"ae", 1001, " e", 2, false},  {"e", 1001, " ", 1, true},  {"e", 1002, " ", 3, true},
               {"ABC", 1003, "ABC", 0, true}, {"b", 1001, "b", 0, false}, {"9~", 1003, "9~", 0, true},
               {"d{", 1003, " {", 2, true},   {"n", 1, "n", 0, false},    {"\xF9", 1003, "\xF9", 0, true},
               {"", 1003, "", 0, false}};
  // The byte 0xF9 in the table is negative where char is signed, so it also checks that a lookup
  // by character copes with such values.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Ref<st_text_occurrence> text = SampleText(c.text, c.font)->collected_text[0];
    // The conversion edits the text it is given, so the literal must be read after this call.
    const GlyphGeometry glyphs = st_symbol_text_to_geometry(*text);
    EXPECT_EQ(text->item.literal, c.left);
    EXPECT_EQ(glyphs.set->elements.size(), c.strokes);
    EXPECT_EQ(glyphs.last_character_handled, c.handled);
  }
}

TEST(SymbolGlyphs, LieAlongTheirTextAtItsHeight) {
  const Ref<st_composite_text> text = SampleText("12d", kToleranceSymbolFont, {100, 200, 5});
  // The quarter turn sends the text along y. The circle of the glyph lies 10 along it from {100,
  // 200, 5}, at {100, 210, 5}, and with the radius 2 the chord runs from y = 212 to y = 208.
  text->collected_text[0]->style.box_rotate_angle = kPi / 2;
  text->collected_text.push_back(SampleText("plain")->collected_text[0]);

  const std::vector<Ref<st_geometric_set>> sets = st_symbol_texts_to_geometric_sets(*text);
  ASSERT_EQ(sets.size(), 1U);
  const auto* circle = HeldAs<st_circle>(sets[0]->elements.at(0)->Get<st_trimmed_curve>()->basis_curve);
  const auto* chord = sets[0]->elements.at(1)->Get<st_line>();
  EXPECT_TRUE(IsAt(circle->position.location, {100, 210, 5}));
  EXPECT_TRUE(IsAt(circle->position.ref_direction, kUnitY));
  EXPECT_EQ(circle->radius, 2);
  EXPECT_TRUE(IsAt(chord->pnt, {100, 212, 5}));
  EXPECT_TRUE(IsAt(chord->end_pnt, {100, 208, 5}, 1e-4));
}

TEST(SymbolGlyphs, AViewGainsASymbolExactlyForTheTextsThatHaveGlyphs) {
  const Ref<st_dimension> dimension = st_new_dimension(ZEL_TYPE_LINEAR_DIMENSION);
  // Of the three entries, this dimension alone has strokes to draw, through its text. One symbol
  // is therefore appended, which makes 4 entries, and its elements take the colour 6 of the
  // dimension.
  dimension->contents = {SampleText("ae", kDiameterSymbolFont)};
  dimension->header.colour = 6;
  st_view view;
  view.entries = {st_new_tagged_select(dimension), st_new_tagged_select(SampleText("ABC", kDiameterSymbolFont)),
                  st_new_tagged_select(SampleDimension(ZEL_TYPE_LINEAR_DIMENSION, "-A"))};
  st_convert_view_symbol_texts(view);

  ASSERT_EQ(view.entries.size(), 4U);
  const auto* symbol = view.entries.back()->Get<st_symbol>();
  ASSERT_EQ(symbol->elements.size(), 2U);
  EXPECT_EQ(symbol->elements[0]->entity->header.colour, 6);
}

TEST(SymbolGlyphs, ATextKeepsItsInfoUnderTheSymbolsHeader) {
  st_symbol symbol;
  symbol.header.layer = 3;
  symbol.text = SampleText("a");
  st_header& header = symbol.text->collected_text[0]->header;
  // Applying the symbol's header overwrites the layer of the text, but the info exists on the text
  // alone here and has to survive.
  header.info = st_header_info{.mark = 8};
  st_apply_symbol_header(symbol);
  EXPECT_EQ(header.layer, 3);
  EXPECT_EQ(header.info->mark, 8);
}

}  // namespace
}  // namespace ostrel::test
