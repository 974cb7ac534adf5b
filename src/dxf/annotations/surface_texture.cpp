// Surface-texture symbols drawn as geometry.
#include "dxf/annotations/surface_texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "dxf/annotations/text_encoding.h"
#include "dxf/drawing_walk.h"
#include "records/sets.h"

namespace ostrel {
namespace {

// Every figure is a tick: a short leg to the left, and one twice as long to the right.
struct Figure {
  char letter;
  bool bar = false;            // closes the tick: material is to be removed
  bool extension = false;      // a stroke from the top of the long leg, to write on
  bool circle_on_top = false;  // all round
  bool circle_inside = false;  // no material may be removed
};

constexpr Figure kFigures[] = {
    {.letter = 'C'},
    {.letter = 'D', .bar = true},
    {.letter = 'E', .circle_inside = true},
    {.letter = 'F', .extension = true},
    {.letter = 'G', .bar = true, .extension = true},
    {.letter = 'H', .extension = true, .circle_inside = true},
    {.letter = 'I', .circle_on_top = true},
    {.letter = 'J', .bar = true, .circle_on_top = true},
    {.letter = 'K', .extension = true, .circle_on_top = true, .circle_inside = true},
};

void AddElement(st_geometric_set& set, Ref<st_record> entity) {
  set.elements.push_back(st_new_tagged_select(std::move(entity)));
}

// The long leg is as high as the text; the legs stand at 60 degrees.
void AddFigure(st_geometric_set& set, const Figure& figure, const st_text_style& style) {
  const auto step = [&](double length, double degrees) {
    const double angle = style.second_rotate_angle + DegreesToRadians(degrees);
    return Zel_Vector3D(std::cos(angle), std::sin(angle), 0) * length;
  };
  const double height = style.box_height;
  const double short_leg = height / std::numbers::sqrt3;
  const double radius = height * std::numbers::sqrt3 / 12;
  const Zel_Point3D foot(style.x, style.y, 0);
  const Zel_Point3D top = foot + step(2 * short_leg, 60);

  std::vector<Zel_Point3D> points;
  if (figure.bar) points.push_back(foot + step(short_leg, 60));
  points.insert(points.end(), {foot + step(short_leg, 120), foot, top});
  if (figure.extension) points.push_back(top + step(height / 2, 0));
  AddElement(set, st_new_polyline(std::move(points)));

  const Zel_Point3D inside = foot + step(height / 2 - radius, 90);
  if (figure.circle_on_top) AddElement(set, st_new_circle_xy(top.x, top.y, radius));
  if (figure.circle_inside) AddElement(set, st_new_circle_xy(inside.x, inside.y, radius));
}

}  // namespace

void WriteSymbolTextGeometry(DxfWriterContext& writer, st_composite_text& text) {
  st_geometric_set set;
  auto run = text.collected_text.begin();
  const auto figure = std::ranges::find(kFigures, (*run)->item.literal[0], &Figure::letter);
  if (figure != std::end(kFigures)) {
    AddFigure(set, *figure, (*run++)->style);
  } else {
    (*run)->item.font_number = static_cast<int>(TextFont::Plain);
  }

  const Ref<st_composite_text> values = st_new_composite_text();
  for (; run != text.collected_text.end(); ++run) {
    if (!ShowsNothing((*run)->item.literal)) values->collected_text.push_back(*run);
  }
  if (!values->collected_text.empty()) AddElement(set, values);
  // A value without its figure would be read as another value, so the symbol goes whole or not at all.
  WriteGeometricSet(writer, set, SetElements::Together);
}

}  // namespace ostrel
