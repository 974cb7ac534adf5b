// A bound on the work of one call. Procedural geometry nests iteration inside iteration, so data that never converges
// would cost time exponential in its depth.
#pragma once

#include <algorithm>
#include <cstdint>

#include "kernel/error.h"

namespace ostrel::kernel {

// While one lives, iterations are counted against it. Without one nothing is bounded.
class WorkBudget {
 public:
  // About a quarter of a second, over ten times what the hardest edge of a real part has needed (20,600 steps). A
  // damaged file can have many edges that each converge only just within the allowance.
  static constexpr std::int32_t kFullAllowance = 250'000;

  // Some thirty times what all the edges of the most demanding real part have needed together (130,000 steps).
  static constexpr std::int64_t kSessionAllowance = 4'000'000;

  // Callers retry what fails, so a budget that runs out halves the allowance for those after it. Where the budgets of
  // a session add up what they spent, the calls after the first kSessionAllowance steps get the least allowance, so
  // that a damaged file with a great many hard edges still ends in seconds.
  explicit WorkBudget(std::int32_t& allowance, std::int64_t* session_spent = nullptr)
      : allowance_(allowance),
        session_spent_(session_spent),
        granted_(allowance),
        steps_left_(allowance),
        outer_(current_) {
    current_ = this;
  }
  ~WorkBudget() {
    if (steps_left_ < 0) allowance_ = std::max(allowance_ / 2, kLeastAllowance);
    if (session_spent_ != nullptr) {
      *session_spent_ += granted_ - steps_left_;
      if (*session_spent_ > kSessionAllowance) allowance_ = std::min(allowance_, kLeastAllowance);
    }
    current_ = outer_;
  }
  WorkBudget(const WorkBudget&) = delete;
  WorkBudget& operator=(const WorkBudget&) = delete;

  // Throws PK_ERROR_evaluator_failed once the budget is spent.
  static void SpendStep() { SpendSteps(1); }

  // For a step that costs as much as `steps` ordinary ones.
  static void SpendSteps(std::int32_t steps) {
    if (current_ == nullptr) return;
    current_->steps_left_ -= steps;
    Require(current_->steps_left_ >= 0, PK_ERROR_evaluator_failed, "too many iterations");
  }

 private:
  static constexpr std::int32_t kLeastAllowance = 30'000;
  static inline WorkBudget* current_ = nullptr;

  std::int32_t& allowance_;
  std::int64_t* session_spent_;
  std::int32_t granted_;
  std::int32_t steps_left_;
  WorkBudget* outer_;
};

}  // namespace ostrel::kernel
