// Lays the glyphs of symbol characters along their texts.

#include "records/annotation/symbol_glyphs.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "records/annotation/glyph_table.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

// A glyph is first drawn at the origin, level, and then moved into its place in the text.
struct GlyphCell {
  double height;
  Zel_Vector3D ref_direction;  // where its circles start

  // Scales cell units to the text height and stays in the plane z = 0: at height 5, the point
  // (0.5, 1) becomes (2.5, 5, 0).
  Zel_Point3D At(double x, double y) const { return {x * height, y * height, 0.0}; }
};

Ref<st_line> st_new_glyph_line(const GlyphCell& cell, const GlyphStroke& stroke) {
  return MakeLine(cell.At(stroke.x, stroke.y), cell.At(stroke.end_x, stroke.end_y));
}

// The radius is in cell units like the centre, so it needs the same scaling; without it only the
// centre would follow the text height.
Ref<st_circle> st_new_glyph_circle(const GlyphCell& cell, const GlyphStroke& stroke) {
  return st_new_circle_from_zel_points(cell.At(stroke.x, stroke.y), cell.ref_direction, kUnitZ,
                                       stroke.radius * cell.height);
}

// The angles go in unscaled as parameters of the full circle, which are counted from the cell's
// `ref_direction`. `Chord` measures from the same direction, and the two must stay in step.
Ref<st_trimmed_curve> st_new_glyph_arc(const GlyphCell& cell, const GlyphStroke& stroke) {
  return st_new_trimmed_curve(st_new_curve_select(st_new_glyph_circle(cell, stroke)),
                              st_trim::AtParameter(stroke.start_angle), st_trim::AtParameter(stroke.end_angle));
}

// Finds the ends of the arc without evaluating the curve: a spoke of the scaled radius along
// `ref_direction` is turned about z by each angle and added to the centre. With height 10, centre
// (0.5, 0.5), radius 0.5 and `ref_direction` (1, 0, 0), a half turn gives (5, 5) + (-5, 0) = (0,
// 5).
Ref<st_line> Chord(const GlyphCell& cell, const GlyphStroke& arc) {
  const auto point_at = [&](double angle) {
    Zel_Vector3D spoke = arc.radius * cell.height * cell.ref_direction;
    spoke.Rotate(kUnitZ, angle);
    return cell.At(arc.x, arc.y) + spoke;
  };
  return MakeLine(point_at(arc.start_angle), point_at(arc.end_angle));
}

// From the cell at the origin to that of the character at `index`.
st_transformation CellPlacement(const st_text_occurrence& text, std::size_t index) {
  // The direction of the text comes from the angle in its style, since the reference direction of
  // its placement does not hold the rotation.
  const Zel_Vector3D along{std::cos(text.style.box_rotate_angle), std::sin(text.style.box_rotate_angle), 0.0};
  // The z of the text is dropped here, so the glyphs lie at z = 0.
  // `st_symbol_texts_to_geometric_sets` brings it back afterwards.
  const Zel_Point3D start{text.position().x, text.position().y, 0.0};
  // The cells are square, so each character advances by one text height. A level text at (10, 20)
  // with height 5 puts the character at index 2 at (20, 20). The second axis is the first one
  // turned a quarter to the left, which keeps the glyph upright relative to its text.
  return {.axis1 = along,
          .axis2 = kUnitZ.Cross(along),
          .local_origin = start + static_cast<double>(index) * text.style.box_height * along};
}

void DrawGlyph(std::span<const GlyphStroke> strokes, const st_text_occurrence& text, std::size_t index,
               st_geometric_set& set) {
  const GlyphCell cell{text.style.box_height, text.item.placement.ref_direction};
  const st_transformation placement = CellPlacement(text, index);
  // The curve must be moved into place before it is handed over, because the `std::move` gives the
  // reference away. Each stroke makes a new curve, so the placement is applied to it just once.
  const auto add = [&](Ref<st_record> curve) {
    st_transform_entity(placement, *curve);
    set.elements.push_back(st_new_tagged_select(std::move(curve)));
  };
  for (const GlyphStroke& stroke : strokes) {
    switch (stroke.shape) {
      case GlyphStroke::Shape::Line:
        add(st_new_glyph_line(cell, stroke));
        break;
      case GlyphStroke::Shape::Circle:
        add(st_new_glyph_circle(cell, stroke));
        break;
      case GlyphStroke::Shape::Arc:
        add(st_new_glyph_arc(cell, stroke));
        break;
      // This shape adds two elements, so a set can hold more elements than the glyph has strokes.
      case GlyphStroke::Shape::ClosedArc:
        add(st_new_glyph_arc(cell, stroke));
        add(Chord(cell, stroke));
        break;
    }
  }
}

// In ASCII this range holds the backtick, the lower-case letters, '|' and '~' once the braces are
// taken out. It only judges characters that were not drawn; `FindGlyph` decides which ones have
// strokes.
bool IsSymbolLetter(char character) {
  return character >= '`' && character <= '~' && character != '{' && character != '}';
}

// The composite text of a note, a symbol, or a dimension that is written as such.
st_composite_text* TextOf(st_record* entity) {
  if (const auto* symbol = As<st_symbol>(entity)) return symbol->text.get();
  if (const auto* dimension = As<st_dimension>(entity)) {
    const TypeCode type = dimension->type();
    // Curve and ordinate dimensions give null here even when they have a text, so the view
    // conversion passes over them.
    return type == ZEL_TYPE_CURVE_DIMENSION || type == ZEL_TYPE_ORDINATE_DIMENSION ? nullptr : dimension->text();
  }
  return As<st_composite_text>(entity);
}

// The entry that shows the glyphs of another one.
Ref<st_tagged_select> GlyphEntry(const st_tagged_select& owner, st_geometric_set& glyphs) {
  // Takes the elements out of `glyphs`, so a caller must check for emptiness first. `owner.entity`
  // must not be null; the caller has already found a text in it.
  Ref<st_symbol> symbol = st_new_symbol();
  symbol->header = owner.entity->header;
  symbol->text = st_new_composite_text();
  symbol->elements = std::move(glyphs.elements);
  // Has to come after the elements and the text are in place, since it copies the header only onto
  // what the symbol holds by then.
  st_apply_symbol_header(*symbol);
  Ref<st_tagged_select> entry = st_new_tagged_select(std::move(symbol));
  // Whether the entry is blanked is kept on the select and not taken from the entity's header, so
  // it is copied separately; the glyphs of a hidden note stay hidden.
  entry->header.blanked = owner.header.blanked;
  return entry;
}

}  // namespace

GlyphGeometry st_symbol_text_to_geometry(st_text_occurrence& occurrence) {
  GlyphGeometry result{.set = st_new_geometric_set()};
  // A reference, so the blanks written below change the occurrence itself. A blank replaces a
  // character one for one, which keeps the length and the places of the characters after it.
  std::string& text = occurrence.item.literal;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const char character = text[index];
    const std::span<const GlyphStroke> strokes = FindGlyph(character, occurrence.item.font_number);
    if (strokes.empty()) {
      // Each round overwrites the flag, so only the last character counts. In "e5", the 'e' sets
      // it to false, and a '5' without strokes then sets it to true.
      result.last_character_handled = !IsSymbolLetter(character);
    } else if (text.size() > 1 && (character == 'e' || character == '~')) {
      // These two are drawn only when they stand alone.
      result.last_character_handled = character == '~';
    } else {
      DrawGlyph(strokes, occurrence, index, *result.set);
      text[index] = ' ';
      result.last_character_handled = true;
    }
  }
  return result;
}

std::vector<Ref<st_geometric_set>> st_symbol_texts_to_geometric_sets(st_composite_text& text) {
  constexpr double kOnSheet = 1e-4;
  std::vector<Ref<st_geometric_set>> sets;
  for (const Ref<st_text_occurrence>& occurrence : text.collected_text) {
    if (!occurrence) continue;
    Ref<st_geometric_set> set = st_symbol_text_to_geometry(*occurrence).set;
    // Texts without glyphs give no set, so the result cannot be matched to `collected_text` by
    // index.
    if (set->elements.empty()) continue;
    const double z = occurrence->position().z;
    // The glyphs already have their x and y, so only z is left to add. A text at z = 0.00005
    // counts as lying on the sheet, and its glyphs stay at 0.
    if (std::abs(z) > kOnSheet) st_transform_entity(st_transformation{.local_origin = {0.0, 0.0, z}}, *set);
    sets.push_back(std::move(set));
  }
  return sets;
}

void st_convert_view_symbol_texts(st_view& view) {
  // New entries are gathered here and appended after the loop, because growing `view.entries`
  // while it is being walked could invalidate the iteration. It also keeps the new symbols from
  // being visited themselves.
  std::vector<Ref<st_tagged_select>> added;
  for (const Ref<st_tagged_select>& entry : view.entries) {
    const st_composite_text* text = entry ? TextOf(entry->entity.get()) : nullptr;
    if (!text) continue;
    for (const Ref<st_text_occurrence>& occurrence : text->collected_text) {
      if (!occurrence) continue;
      const Ref<st_geometric_set> glyphs = st_symbol_text_to_geometry(*occurrence).set;
      if (!glyphs->elements.empty()) added.push_back(GlyphEntry(*entry, *glyphs));
    }
  }
  view.entries.insert(view.entries.end(), added.begin(), added.end());
}

void st_apply_symbol_header(st_symbol& symbol) {
  for (const Ref<st_tagged_select>& element : symbol.elements) {
    // The assignment runs from right to left, so the entity and the select that holds it both end
    // up with the symbol's header.
    if (element && element->entity) element->header = element->entity->header = symbol.header;
  }
  for (const Ref<st_leader_terminator>& leader : symbol.leaders) {
    if (leader) leader->header = symbol.header;
  }
  if (!symbol.text) return;
  symbol.text->header = symbol.header;
  for (const Ref<st_text_occurrence>& occurrence : symbol.text->collected_text) {
    if (!occurrence) continue;
    // The info has to be moved out before the whole header is overwritten, and put back
    // afterwards; otherwise the text would end up with the symbol's info.
    Attachment<st_header_info> own_info = std::move(occurrence->header.info);
    occurrence->header = symbol.header;
    occurrence->header.info = std::move(own_info);
  }
}

}  // namespace ostrel
