// The counted allocator. Entity records and the blocks that the exports hand out come from it, so that a leak shows
// in its counts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ostrel {

// A zeroed block; null for size 0 or when there is no memory.
void* st_alloc(std::size_t size);

// A zeroed block for `count` items; null also when the product does not fit into 32 bits.
void* st_calloc(std::size_t count, std::size_t size);

// Resizes a block, or allocates one for null; added bytes are not zeroed. After a failure the old block stays valid.
void* st_realloc(void* block, std::size_t size);

// Null is ignored.
void st_free(void* block);

struct AllocationCounts {
  std::int64_t allocations = 0;
  std::int64_t releases = 0;
  std::int64_t reallocations = 0;

  std::int64_t live() const { return allocations - releases; }
};

// The counts since the library was loaded. They serve diagnosis only.
AllocationCounts GetAllocationCounts();

// The base of a class whose objects `new` takes from the counted allocator.
struct CountedAllocation {
  static void* operator new(std::size_t size);
  static void operator delete(void* block) { st_free(block); }
};

}  // namespace ostrel
