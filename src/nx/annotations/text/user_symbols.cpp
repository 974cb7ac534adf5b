#include "nx/annotations/text/user_symbols.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "nx/annotations/text/output_lines.h"
#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/part_tables.h"
#include "nx/records/text/text_segments.h"
#include "nx/records/views/sheet_state.h"
#include "nx/records/views/view_transforms.h"
#include "util/scoped.h"
#include "util/text.h"

namespace ostrel {
namespace {

// The first two words of a symbol give its extent, and the pen starts at the fourth.
constexpr size_t kFirstPathWord = 3;

// A layer that no part has.
constexpr int32_t kStrokeLayer = 258;

// Strokes run on a grid of this many steps, which spans the symbol's box.
constexpr double kGridColumns = 63.0;
constexpr double kGridRows = 127.0;

// A shorter stroke is a dot, which is not drawn.
constexpr double kShortestStroke = 1e-6;

struct StrokeWord {
  Zel_Point3D point;  // in the unit box
  bool pen_up = false;
};

uint32_t XByte(int32_t word) { return static_cast<uint32_t>(word) >> 8 & 0xFF; }

StrokeWord DecodeUgStrokeWord(int32_t word) {
  const uint32_t x = XByte(word);
  const uint32_t column = x == 255 ? 0 : x >= 192 ? x - 191 : x % 64;
  return {{column / kGridColumns, (word & 0x7F) / kGridRows, 0.0}, x >= 128};
}

// The width of the symbol's box.
double GetUgUserSymbolExtent(const UgUserSymbol& symbol) {
  if (symbol.values.size() < 2) return 0.0;
  const auto column = [](int32_t word) { return XByte(word) == 0 ? 0 : (XByte(word) - 1) % 64 + 1; };
  return symbol.size * 255.0 / (2 * (column(symbol.values[1]) - column(symbol.values[0])) + 1);
}

// `place` takes a point of the unit box to the drawing.
template <class Place>
void DrawStrokes(const UgUserSymbol& symbol, int32_t colour, Place place, OutputEntityList& list) {
  bool path_begins = true;
  for (size_t index = kFirstPathWord + 1; index < symbol.values.size(); ++index) {
    const StrokeWord word = DecodeUgStrokeWord(symbol.values[index]);
    // The word behind the start of a path is drawn to, whatever its pen.
    path_begins = word.pen_up && !path_begins;
    if (path_begins) continue;
    const Zel_Point3D start = place(DecodeUgStrokeWord(symbol.values[index - 1]).point);
    const Zel_Point3D end = place(word.point);
    if (start.IsEqual(end, kShortestStroke)) continue;
    AddOutputLine(colour, start, end, list);
    list.back()->entity->header.layer = kStrokeLayer;
  }
}

double SymbolHeight(const UgTextRun& run, const UgUserSymbol& symbol) {
  if (run.width >= 0.0) return run.size;
  const std::optional<st_transformation>& view = CurrentPart().sheet->view_transform;
  return symbol.scale * (view ? view->scale : 1.0);
}

}  // namespace

const UgUserSymbol* FindUgUserSymbol(std::string_view name) {
  const std::vector<UgUserSymbol>& symbols = CurrentPart().tables->note_table;
  const auto found = std::ranges::find_if(symbols, [name](const auto& entry) { return EqualNoCase(entry.name, name); });
  return found == symbols.end() ? nullptr : &*found;
}

std::optional<UgSymbolMeasure> MeasureUgUserSymbolText(std::string_view text, double height) {
  const std::optional<std::string_view> name = GetUgUserSymbolName(text);
  const UgUserSymbol* symbol = name ? FindUgUserSymbol(*name) : nullptr;
  if (!symbol) return std::nullopt;
  const double width = GetUgUserSymbolExtent(*symbol);
  const int cells = width > height && height > 0.0 ? TruncateToInt(width / (2 * height) + 2) : 1;
  return UgSymbolMeasure{static_cast<size_t>(cells), symbol->scale};
}

void DrawUgUserSymbolByName(const UgTextRun& run, std::string_view name, OutputEntityList& list) {
  const UgUserSymbol* symbol = FindUgUserSymbol(name);
  if (!symbol) return;
  const double height = SymbolHeight(run, *symbol);
  DrawStrokes(
      *symbol, run.colour, [&](const Zel_Point3D& point) { return run.position() + point * height; }, list);
}

OutputEntityList DrawUgAnnotationUserSymbol(const UgObjectRecord& annotation) {
  const std::string name = ReadUgObject(annotation.labelValue4).name;
  UgTextRun run{.angle = annotation.leaderValue, .width = annotation.originX, .size = annotation.originY};
  const std::optional<Zel_Point3D> anchor =
      annotation.anchorPoint != 0 ? ReadUgAnnotationPoint(annotation.anchorPoint) : std::nullopt;
  run.MoveTo(anchor.value_or(annotation.point));

  OutputEntityList strokes;
  DrawUgUserSymbolByName(run, std::string_view(name).substr(0, name.find(' ')), strokes);

  // On a sheet the strokes keep the coordinates of the annotation's point.
  UgPartContext& part = CurrentPart();
  const ScopedValue view(part.sheet->view_transform,
                         part.sheet_objects_pass ? std::nullopt : part.sheet->view_transform);
  const UgAnnotationPlane plane{UgObjectRecord()};
  for (const Ref<st_tagged_select>& stroke : strokes) {
    const st_line& flat = *stroke->Get<st_line>();
    Ref<st_line> placed =
        MakeLine(plane.ToSheet(flat.pnt.x, flat.pnt.y), plane.ToSheet(flat.end_pnt.x, flat.end_pnt.y));
    placed->header = flat.header;
    stroke->entity = std::move(placed);
  }
  return strokes;
}

}  // namespace ostrel
