// How the geometry and topology classes answer: a value with a status, and the limits that they share.
#pragma once

#include <optional>

#include "util/zel_exception.h"

namespace ostrel {

struct GeometryStatus : Zel_ErrorStatus {
  static constexpr int kNoNurbsForm = kNotHandled;
  static constexpr int kDegenerate = -1002;  // also: an iteration that did not settle
  static constexpr int kOutsideDomain = -1005;
  static constexpr int kNoBoundingBox = -1007;
};

// After a failure the value is the default one, unless the operation says otherwise.
template <typename T>
struct Zel_Result {
  T value{};
  int status = Zel_ErrorStatus::kOk;

  static Zel_Result Failure(int code) { return {T{}, code}; }

  explicit operator bool() const { return status == Zel_ErrorStatus::kOk; }
  std::optional<T> Optional() const { return *this ? std::optional<T>(value) : std::nullopt; }
};

// Where an unbounded parameter range ends.
inline constexpr double kEndless = 1e50;

// Parameters, sizes and weights that differ by less are the same: a few hundred roundings of a value near 1000.
inline constexpr double kParameterTolerance = 1e-10;

}  // namespace ostrel
