#include "nx/annotations/text/user_symbols.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "nx/annotations/text/output_lines.h"
#include "nx/annotations/text/text_axes.h"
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

// The first word of a symbol is its anchor, the second lies its stored `size` to the right of that, and the pen
// starts at the fourth.
constexpr size_t kFirstPathWord = 3;

// A layer that no part has.
constexpr int32_t kStrokeLayer = 258;

// Strokes run on a grid of this many steps, which spans the symbol's box.
constexpr double kGridColumns = 63.5;
constexpr double kGridRows = 127.0;

// A shorter stroke is a dot, which is not drawn.
constexpr double kShortestStroke = 1e-6;

struct StrokeWord {
  Zel_Point3D point;  // in the unit box
  bool pen_up = false;
};

uint32_t XByte(int32_t word) { return static_cast<uint32_t>(word) >> 8 & 0xFF; }

// The top bit of the y byte is half a step in x.
StrokeWord DecodeUgStrokeWord(int32_t word) {
  const uint32_t x = XByte(word);
  const uint32_t column = x == 255 ? 0 : x >= 192 ? x - 191 : x % 64;
  const double half_step = (word & 0x80) != 0 ? 0.5 : 0.0;
  return {{(column + half_step) / kGridColumns, (word & 0x7F) / kGridRows, 0.0}, x >= 128};
}

// The room that a text leaves for the symbol.
double GetUgUserSymbolExtent(const UgUserSymbol& symbol) {
  if (symbol.values.size() < 2) return 0.0;
  const auto column = [](int32_t word) { return XByte(word) == 0 ? 0 : (XByte(word) - 1) % 64 + 1; };
  return symbol.size * 255.0 / (2 * (column(symbol.values[1]) - column(symbol.values[0])) + 1);
}

// Where the unit box lies, from the position of a run.
struct SymbolBox {
  double width = 0.0;
  double height = 0.0;
  double bottom = 0.0;
};

// A symbol of its own size has its anchor level with the middle of the characters.
SymbolBox BoxOf(const UgUserSymbol& symbol, const UgTextRun& run) {
  if (run.width >= 0.0) return {run.width, run.size};
  const std::optional<st_transformation>& view = CurrentPart().sheet->view_transform;
  const double scale = view ? view->scale : 1.0;
  const Zel_Point3D anchor = DecodeUgStrokeWord(symbol.values[0]).point;
  const double span = DecodeUgStrokeWord(symbol.values[1]).point.x - anchor.x;
  const double height = symbol.scale * scale;
  return {span != 0.0 ? symbol.size * scale / span : height, height, run.height / 2 - anchor.y * height};
}

void DrawUgUserSymbol(const UgTextRun& run, const UgUserSymbol& symbol, OutputEntityList& list) {
  if (symbol.values.size() <= kFirstPathWord) return;
  const SymbolBox box = BoxOf(symbol, run);
  const TextAxes axes(run.angle);
  const auto place = [&](size_t index) {
    const Zel_Point3D point = DecodeUgStrokeWord(symbol.values[index]).point;
    return run.position() + axes.Offset(point.x * box.width, box.bottom + point.y * box.height);
  };
  bool path_begins = true;
  for (size_t index = kFirstPathWord + 1; index < symbol.values.size(); ++index) {
    // The word behind the start of a path is drawn to, whatever its pen.
    path_begins = DecodeUgStrokeWord(symbol.values[index]).pen_up && !path_begins;
    if (path_begins || place(index - 1).IsEqual(place(index), kShortestStroke)) continue;
    AddOutputLine(run.colour, place(index - 1), place(index), list);
    list.back()->entity->header.layer = kStrokeLayer;
  }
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
  if (const UgUserSymbol* symbol = FindUgUserSymbol(name)) DrawUgUserSymbol(run, *symbol, list);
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
