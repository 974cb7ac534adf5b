// The stored forms of the arrays that geometry and topology hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "nurbs/basis.h"
#include "records/geometry/parameter_range.h"
#include "util/zel_array.h"
#include "util/zel_stream.h"

namespace ostrel {

inline constexpr std::size_t kStoredKnotSize = sizeof(double) + sizeof(std::uint32_t);

// The count of an array whose items follow later. When reading, the array becomes that many default items.
template <typename T>
void TransferSize(Zel_Stream& stream, std::vector<T>& items, std::size_t item_size = sizeof(T)) {
  const std::size_t count = stream.TransferCount(items.size(), item_size);
  if (stream.IsReading()) items.assign(count, T{});
}

template <typename T>
void TransferItems(Zel_Stream& stream, std::vector<T>& items) {
  for (T& item : items) stream.Transfer(item);
}

// The count, then the items.
template <typename T>
void TransferArray(Zel_Stream& stream, std::vector<T>& items) {
  TransferSize(stream, items);
  TransferItems(stream, items);
}

// Both counts, then the items of both.
template <typename T>
void TransferArrayPair(Zel_Stream& stream, std::vector<T>& first, std::vector<T>& second) {
  TransferSize(stream, first);
  TransferSize(stream, second);
  TransferItems(stream, first);
  TransferItems(stream, second);
}

// The count, then a byte for each bit. Reading fails unless there are `expected_count` of them.
void TransferBits(Zel_Stream& stream, Zel_BitArray& bits, std::size_t expected_count);

// Each value with its multiplicity. Their count has gone through TransferSize with the values.
void TransferKnots(Zel_Stream& stream, bspline::DistinctKnots& knots);

void TransferRange(Zel_Stream& stream, ParameterRange& range);

// What an array adds to the estimate of a stored size: it has room for one item at least.
template <typename T>
int EstimatedSize(const std::vector<T>& items, int item_size) {
  return item_size * (items.empty() ? 1 : static_cast<int>(items.size()));
}

// The estimate of an object that may be absent.
template <typename Pointer>
int EstimatedSize(const Pointer& object) {
  return object ? object->GetStreamSize() : 0;
}

}  // namespace ostrel
