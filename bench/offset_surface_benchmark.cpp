// Times the B-spline form of an offset surface over bases of many spans, and the memory that it holds at most. Each
// should stay within the aims of a whole conversion, 1 s and 32 MiB, whether it gives a surface or runs out of the work
// allowed for it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "records/bridges/offset_surface.h"
#include "records/geometry/conversion/bspline_forms.h"

namespace {

// Every block carries its size in front of it, so that the bytes held can be counted.
constexpr std::size_t kHead = alignof(std::max_align_t);
std::atomic<std::size_t> held_bytes = 0;
std::atomic<std::size_t> most_held_bytes = 0;

void* Take(std::size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHead));
  if (block == nullptr) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  const std::size_t now = held_bytes += size;
  for (std::size_t most = most_held_bytes; now > most && !most_held_bytes.compare_exchange_weak(most, now);) {
  }
  return block + kHead;
}

void Give(void* pointer) {
  if (pointer == nullptr) return;
  auto* block = static_cast<unsigned char*>(pointer) - kHead;
  held_bytes -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void operator delete(void* pointer) noexcept { Give(pointer); }
void operator delete[](void* pointer) noexcept { Give(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Give(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Give(pointer); }

namespace ostrel {
namespace {

constexpr double kMiB = 1 << 20;

// A bicubic basis with a span for each millimetre, whose bumps of half a millimetre come a few millimetres apart, so
// that an offset by more than their radius needs more spans than the basis has.
Ref<st_offset_surface> BumpyOffset(int spans, double distance) {
  PointGrid net(spans + 3);
  for (int i = 0; i < spans + 3; ++i) {
    for (int j = 0; j < spans + 3; ++j)
      net[i].push_back({1.0 * i, 1.0 * j, 0.5 * std::sin(i * 2.5) * std::cos(j * 2.1)});
  }
  auto offset = MakeRecord<st_offset_surface>();
  offset->basis_surface = st_new_surface_select(
      MakeBsplineSurface({3, IntegerKnots(3, spans, 1)}, {3, IntegerKnots(3, spans, 1)}, std::move(net), {}));
  offset->distance = distance;
  return offset;
}

// The arguments are the spans in each direction and the distance in tenths of a millimetre. "MiB" is the most that the
// approximation held at once; "made" is 0 where it gave no surface.
void ApproximateOffset(benchmark::State& state) {
  const Ref<st_offset_surface> offset = BumpyOffset(static_cast<int>(state.range(0)), 0.1 * state.range(1));
  const std::size_t before = held_bytes;
  most_held_bytes = before;
  bool made = false;
  for ([[maybe_unused]] const auto iteration : state) made = static_cast<bool>(ApproximateOffsetSurface(*offset));
  state.counters["MiB"] = static_cast<double>(most_held_bytes - before) / kMiB;
  state.counters["made"] = made;
}

}  // namespace
}  // namespace ostrel

BENCHMARK(ostrel::ApproximateOffset)
    ->ArgsProduct({{8, 64, 200}, {2, 10}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_MAIN();
