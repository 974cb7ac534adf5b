// Composite texts as TEXT and MTEXT entities, one for each run.
#pragma once

#include "dxf/writer_context.h"
#include "records/annotations.h"

namespace ostrel {

// A run becomes a TEXT that is fitted to the run's width, or an MTEXT where it changes font. With HUNDARIL every run
// becomes an MTEXT. R12 has none, so there all runs are TEXT, and tolerancing symbols are drawn.
// A surface-texture symbol is drawn as geometry. Empty slots are dropped from the record.
void WriteTextEntity(DxfWriterContext& writer, st_composite_text& text);

}  // namespace ostrel
