// The kernel's process-wide state, and the frame in which every PK_ call runs: no exception leaves it, its work is
// bounded, and a failure is remembered for `PK_ERROR_ask_last`.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>

#include "kernel/geometry/bcurve_maker.h"
#include "kernel/geometry/work_budget.h"
#include "kernel/pk/entity_table.h"
#include "kernel/pk/session.h"

namespace ostrel::kernel {

struct Session : EntityTable {
  BCurveMaker bcurve_maker;
  std::int32_t work_allowance = WorkBudget::kFullAllowance;
  std::int64_t work_spent = 0;
};

struct KernelState {
  PK_SESSION_frustrum_t frustrum;
  PK_MEMORY_frustrum_t memory;
  bool unicode = false;
  PkRefusal refusal;
  std::optional<PK_ERROR_sf_t> last_error;
  std::optional<Session> session;  // While the kernel is started.
};

KernelState& State();

// Remembers an error and gives its code.
PK_ERROR_code_t Fail(std::string_view function, const Error& error);

// Runs `work(session)`. What it returns is the value of the result; when it returns nothing, the result is the code.
template <typename Work>
auto Call(std::string_view function, Work work) {
  using Value = std::invoke_result_t<Work, Session&>;
  using Result = std::conditional_t<std::is_void_v<Value>, PK_ERROR_code_t, PkResult<Value>>;
  try {
    std::optional<Session>& session = State().session;
    Require(session.has_value(), PK_ERROR_modeller_not_started, "the kernel is not started");
    if (const PkRefusal& refusal = State().refusal) {
      const PK_ERROR_code_t code = refusal(function);
      Require(code == PK_ERROR_no_errors, code, "the call is refused on request");
    }
    const WorkBudget budget(session->work_allowance, &session->work_spent);
    if constexpr (std::is_void_v<Value>) {
      work(*session);
      return Result{PK_ERROR_no_errors};
    } else {
      return Result{PK_ERROR_no_errors, work(*session)};
    }
  } catch (const Error& error) {
    return Result{Fail(function, error)};
  } catch (const std::bad_alloc&) {
    return Result{Fail(function, {PK_ERROR_memory_full, "out of memory"})};
  }
}

// Geometry as the class that a call is made for.
template <typename Derived, typename Geometry, typename Class>
const Derived& As(const std::shared_ptr<const Geometry>& geometry, Class expected) {
  Require(geometry->Class() == expected, PK_ERROR_wrong_entity, "the geometry is of another class");
  return static_cast<const Derived&>(*geometry);
}

inline PK_AXIS2_sf_t BasisSetOf(const Frame& frame) { return {frame.origin, frame.z, frame.x}; }
inline PK_UVBOX_t PkBoxOf(const UvBox& box) { return {{box.u.low, box.u.high}, {box.v.low, box.v.high}}; }

}  // namespace ostrel::kernel
