// A bound on the work of one call. Procedural geometry nests iteration inside iteration, so data that never converges
// would cost time exponential in its depth.
#pragma once

#include <cstdint>

#include "kernel/error.h"

namespace ostrel::kernel {

// While one lives, iterations are counted against it. Without one nothing is bounded.
class WorkBudget {
 public:
  WorkBudget() : outer_(current_) { current_ = this; }
  ~WorkBudget() { current_ = outer_; }
  WorkBudget(const WorkBudget&) = delete;
  WorkBudget& operator=(const WorkBudget&) = delete;

  // Throws PK_ERROR_evaluator_failed once the budget is spent.
  static void SpendStep() {
    if (current_ != nullptr) Require(--current_->steps_left_ >= 0, PK_ERROR_evaluator_failed, "too many iterations");
  }

 private:
  // About a second.
  static constexpr std::int32_t kSteps = 3'000'000;
  static inline WorkBudget* current_ = nullptr;

  WorkBudget* outer_;
  std::int32_t steps_left_ = kSteps;
};

}  // namespace ostrel::kernel
