// An annotation is converted piece by piece, and the pieces are poured into one symbol.
#pragma once

#include "records/annotations.h"

namespace ostrel {

// Each of these moves the pieces, and leaves the source empty. A null source changes nothing; for any other, a target
// that is absent is made.
void MergeCompositeTextItems(Ref<st_composite_text>& target, const Ref<st_composite_text>& source);
void AppendCompositeTextToSymbol(const Ref<st_composite_text>& source, st_symbol& symbol);
void MergeIntoSymbolEntity(st_symbol& target, const Ref<st_symbol>& source);
void MergeIntoSymbolEntity(Ref<st_symbol>& target, const Ref<st_symbol>& source);

// Orders the texts from left to right.
void SortCompositeTextItems(st_composite_text& text);

}  // namespace ostrel
