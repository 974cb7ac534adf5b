/*
 * Pours one symbol or composite text into another by moving the lists over, so that a piece ends
 * up in one owner and the source stays usable but empty. The symbol level passes its texts on to
 * the composite text level, which makes a missing target before it moves anything.
 */
#include "nx/annotations/pmi/symbol_merging.h"

#include <algorithm>
#include <compare>
#include <iterator>
#include <vector>

namespace ostrel {
namespace {

template <typename Piece>
void MovePieces(std::vector<Piece>& source, std::vector<Piece>& target) {
  // A list merged into itself has to stay as it is: the insert would read from the storage it
  // grows, and the clear would drop all pieces.
  if (&source == &target) return;
  target.insert(target.end(), std::make_move_iterator(source.begin()), std::make_move_iterator(source.end()));
  source.clear();
}

}  // namespace

void MergeCompositeTextItems(Ref<st_composite_text>& target, const Ref<st_composite_text>& source) {
  if (!source) return;
  if (!target) target = st_new_composite_text();
  MovePieces(source->collected_text, target->collected_text);
  MovePieces(source->other_items, target->other_items);
}

void AppendCompositeTextToSymbol(const Ref<st_composite_text>& source, st_symbol& symbol) {
  MergeCompositeTextItems(symbol.text, source);
}

void MergeIntoSymbolEntity(st_symbol& target, const Ref<st_symbol>& source) {
  if (!source) return;
  MovePieces(source->elements, target.elements);
  MovePieces(source->leaders, target.leaders);
  MergeCompositeTextItems(target.text, source->text);
}

void MergeIntoSymbolEntity(Ref<st_symbol>& target, const Ref<st_symbol>& source) {
  if (!source) return;
  if (!target) target = st_new_symbol();
  MergeIntoSymbolEntity(*target, source);
}

// Stable, so texts at the same x keep the order in which they were collected: x values 5, 2, 5
// become 2, 5, 5 with the first 5 still ahead.
void SortCompositeTextItems(st_composite_text& text) {
  // The weak order has a place for the NaN of a damaged file too.
  std::ranges::stable_sort(text.collected_text, [](const auto& left, const auto& right) {
    return std::weak_order(left->position().x, right->position().x) < 0;
  });
}

}  // namespace ostrel
