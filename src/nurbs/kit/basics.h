// What every operation of the NURBS kit shares: statuses, intervals, the reporter and the allocator.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "util/geometry.h"

namespace ostrel {

enum class KitStatus {
  Success = 1000,
  Failure = 1001,  // a parameter outside the object's interval, or the NURBS routines gave up
  Missing = 1006,  // no memory, or an argument that is needed was not given
  BadArgument = 1007,
};

// A value, or the status that tells why there is none.
template <typename T>
class KitResult {
 public:
  KitResult(T value) : value_(std::move(value)) {}
  KitResult(KitStatus failure) : status_(failure) {}

  KitStatus Status() const { return status_; }
  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

 private:
  std::optional<T> value_;
  KitStatus status_ = KitStatus::Success;
};

template <typename T>
using KitArray = std::vector<T>;

struct KitInterval {
  double start = 0.0;
  double end = 0.0;

  double Length() const { return end - start; }
  bool Contains(double t) const { return start <= t && t <= end; }
  double Clamp(double t) const { return t < start ? start : (t > end ? end : t); }
};

struct KitUv {
  double u = 0.0;
  double v = 0.0;
};

struct KitUvBox {
  KitInterval u;
  KitInterval v;
};

struct KitAxisPlacement {
  Zel_Point3D origin;
  Zel_Vector3D x_axis{1.0, 0.0, 0.0};
  Zel_Vector3D y_axis{0.0, 1.0, 0.0};
};

// Codes of KitReport, beside the statuses and the error numbers of the NURBS routines.
inline constexpr int kKitAssertion = 1005;
inline constexpr int kKitWarning = 1023;
inline constexpr int kKitMessage = 1024;

// The texts are literals.
struct KitReportLine {
  int code = 0;
  std::string_view text;
  std::string_view source;
  int line = 0;
};

// The kit's reporter. Every caller of the kit has a way round a refusal, so a report is no news for the user: the
// latest is kept for whoever wants to know why an operation failed.
void KitReport(int code, std::string_view text = {}, std::string_view source = __builtin_FILE(),
               int line = __builtin_LINE());

// The latest report since the last call.
std::optional<KitReportLine> TakeKitReport();

// No block of the kit is larger, so that a wild count ends in a status.
inline constexpr std::size_t kKitMaxBlockSize = std::size_t{1} << 30;

void KitFree(void* block);

struct KitBlockDeleter {
  void operator()(void* block) const { KitFree(block); }
};
using KitBlock = std::unique_ptr<void, KitBlockDeleter>;

// A zero-filled block for `count` elements of `size` bytes, or null when it would be too large. Throws std::bad_alloc
// when the heap is exhausted.
KitBlock KitAllocate(std::size_t count, std::size_t size);

// The block for one object.
inline KitBlock KitAllocObject(std::size_t size) { return KitAllocate(1, size); }

}  // namespace ostrel
