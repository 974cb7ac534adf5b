// The reporter and the allocator of the NURBS kit.
#include "nurbs/kit/basics.h"

#include <cstring>
#include <new>

namespace ostrel {
namespace {

// Keeps a single report in a static and hands out zero-filled blocks from operator new. A new
// report replaces the last, and taking it empties the store.
std::optional<KitReportLine>& LatestReport() {
  static std::optional<KitReportLine> report;
  return report;
}

}  // namespace

void KitReport(int code, std::string_view text, std::string_view source, int line) {
  LatestReport() = KitReportLine{code, text, source, line};
}

std::optional<KitReportLine> TakeKitReport() { return std::exchange(LatestReport(), std::nullopt); }

void KitFree(void* block) { ::operator delete(block); }

KitBlock KitAllocate(std::size_t count, std::size_t size) {
  // Dividing the limit keeps count * size from overflowing, and the test for 0 guards that
  // division.
  if (size != 0 && count > kKitMaxBlockSize / size) return nullptr;
  KitBlock block(::operator new(count* size));
  std::memset(block.get(), 0, count * size);
  return block;
}

}  // namespace ostrel
