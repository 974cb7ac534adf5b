// The symbols that a part defines as strokes, which a text names with "<%name>".

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "nx/records/output_entities.h"
#include "nx/records/text_run.h"

namespace ostrel {

struct UgObjectRecord;
struct UgUserSymbol;

// The current part's first symbol of that name, whatever its case; null when there is none.
const UgUserSymbol* FindUgUserSymbol(std::string_view name);

struct UgSymbolMeasure {
  size_t cells = 1;    // how many characters it is wide
  double scale = 1.0;  // its height
};

// Nothing unless the text is the code of a symbol that the part has.
std::optional<UgSymbolMeasure> MeasureUgUserSymbolText(std::string_view text, double height);

// Appends the strokes at the run's position and angle. They fill the run's `width` and `size`, or have the symbol's
// own size when that width is negative. An unknown name draws nothing.
void DrawUgUserSymbolByName(const UgTextRun& run, std::string_view name, OutputEntityList& list);

// The strokes of the symbol that an annotation stands for.
OutputEntityList DrawUgAnnotationUserSymbol(const UgObjectRecord& annotation);

}  // namespace ostrel
