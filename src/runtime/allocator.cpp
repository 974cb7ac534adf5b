// The counted allocator, over the C run-time's heap.
#include "runtime/allocator.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>

namespace ostrel {
namespace {

constinit AllocationCounts counts;

}  // namespace

void* st_alloc(std::size_t size) {
  void* block = size == 0 ? nullptr : std::calloc(1, size);
  if (block) ++counts.allocations;
  return block;
}

void* st_calloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > std::numeric_limits<std::uint32_t>::max() / size) return nullptr;
  return st_alloc(count * size);
}

void* st_realloc(void* block, std::size_t size) {
  if (!block) return st_alloc(size);
  ++counts.reallocations;
  // realloc frees the block for size 0 and answers as if it had failed.
  void* resized = std::realloc(block, size == 0 ? 1 : size);
  if (!resized) std::fputs("> st_realloc : impossible d'allouer de la memoire\n", stderr);
  return resized;
}

void st_free(void* block) {
  if (!block) return;
  ++counts.releases;
  std::free(block);
}

AllocationCounts GetAllocationCounts() { return counts; }

void* CountedAllocation::operator new(std::size_t size) {
  void* block = st_alloc(size);
  if (!block) throw std::bad_alloc();
  return block;
}

}  // namespace ostrel
