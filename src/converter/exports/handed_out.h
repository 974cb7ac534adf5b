// Lists, texts and buffers that the exports hand to a C caller. They come from the counted allocator, and go back to
// it through the matching export.
#pragma once

#include <algorithm>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "formats/component_list.h"
#include "runtime/allocator.h"

namespace ostrel {

struct CountedRelease {
  void operator()(void* block) const { st_free(block); }
};

template <typename T>
using CountedBlock = std::unique_ptr<T[], CountedRelease>;

// A copy of the items, with a zero one behind them.
template <typename T>
CountedBlock<T> CountedCopy(std::span<const T> items) {
  CountedBlock<T> block(static_cast<T*>(st_calloc(items.size() + 1, sizeof(T))));
  if (!block) throw std::bad_alloc();
  std::ranges::copy(items, block.get());
  return block;
}

template <typename T>
CountedBlock<T*> PointersTo(const std::vector<CountedBlock<T>>& blocks) {
  std::vector<T*> pointers;
  for (const CountedBlock<T>& block : blocks) pointers.push_back(block.get());
  return CountedCopy<T*>(pointers);
}

// The caller's variables for a component list.
template <typename Char>
struct ListOutputs {
  int* has_geometry;
  Char*** paths;
  double*** placements;
  int* count;

  void Clear() const {
    *has_geometry = *count = 0;
    *placements = nullptr;
  }

  // Nothing is allocated for a list without components, and nothing is kept when an allocation fails.
  void Fill(const ListedComponents& list) const {
    *has_geometry = list.has_geometry;
    if (list.components.empty()) return;
    std::vector<CountedBlock<Char>> texts;
    std::vector<CountedBlock<double>> numbers;
    for (const ListedComponent& component : list.components) {
      if constexpr (std::is_same_v<Char, char>) {
        texts.push_back(CountedCopy<char>(component.path.narrow()));
      } else {
        texts.push_back(CountedCopy<wchar_t>(component.path.wide()));
      }
      numbers.push_back(CountedCopy<double>(component.placement));
    }
    CountedBlock<Char*> text_list = PointersTo(texts);
    *placements = PointersTo(numbers).release();
    *paths = text_list.release();
    *count = static_cast<int>(texts.size());
    for (CountedBlock<Char>& text : texts) text.release();
    for (CountedBlock<double>& block : numbers) block.release();
  }
};

template <typename T>
void FreeBlockList(T*** list, int count) {
  if (!list || !*list || count < 1) return;
  for (T* block : std::span(*list, static_cast<std::size_t>(count))) st_free(block);
  st_free(*list);
  *list = nullptr;
}

template <typename Char>
void FreeComponentList(Char*** paths, double*** placements, int count) {
  FreeBlockList(paths, count);
  FreeBlockList(placements, count);
}

template <typename T>
void FreeUgBuffer(T** buffer, int* size) {
  if (!buffer || !size || *size == 0) return;
  st_free(*buffer);
  *buffer = nullptr;
  *size = 0;
}

inline void HandOutPicture(std::span<const std::uint8_t> picture, void** data, int* size) {
  if (picture.empty()) return;
  *data = CountedCopy(picture).release();
  *size = static_cast<int>(picture.size());
}

}  // namespace ostrel
