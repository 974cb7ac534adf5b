/*
 * Holds the kernel's one global state and starts and stops its session. The callbacks are kept
 * apart from the session, so they outlast a stop and serve the next start. A frustrum must be
 * registered before the start, which fails without one. Failures found here go through Fail, which
 * records the error for PK_ERROR_ask_last and gives back its code.
 */
#include "kernel/pk/session.h"

#include <cstdlib>
#include <utility>

#include "kernel/pk/call.h"

namespace ostrel {
namespace kernel {

// The state is made on the first call, so it is ready however early that comes.
KernelState& State() {
  static KernelState state;
  return state;
}

// The callers here pass __func__, which lasts as long as the program, so a view of it stays good.
PK_ERROR_code_t Fail(std::string_view function, const Error& error) {
  State().last_error = {error.code, function, error.reason};
  return error.code;
}

}  // namespace kernel

using namespace kernel;

namespace {

constexpr Error kIncompleteCallbacks{PK_ERROR_frustrum_failure, "a callback is missing"};

// Two callbacks that are both null pass, which is how they are taken away again. One set and one
// null fail.
template <typename... Callback>
bool AllOrNone(Callback... callback) {
  return (... && (callback != nullptr)) || (... && (callback == nullptr));
}

// Switching a check off succeeds, as there is none; only switching it on is refused.
PK_ERROR_code_t SetCheck(std::string_view function, bool check) {
  return Call(function, [&](Session&) { Require(!check, PK_ERROR_not_implemented, "there is no such check"); });
}

}  // namespace

void* PK_MEMORY_alloc(std::size_t size) {
  // A block must be freed under the callbacks it was allocated with. If they change in between, a
  // block from malloc would reach a foreign release, or the reverse.
  const auto allocate = State().memory.allocate;
  return allocate != nullptr ? allocate(size) : std::malloc(size);
}

void PK_MEMORY_free(void* block) {
  const auto release = State().memory.release;
  return release != nullptr ? release(block) : std::free(block);
}

PK_SESSION_frustrum_t PK_SESSION_ask_frustrum() { return State().frustrum; }

PK_ERROR_code_t PK_SESSION_register_frustrum(const PK_SESSION_frustrum_t& frustrum) {
  // The wide opener is left out because it is optional; the receiving calls test for it when they
  // need it.
  if (!AllOrNone(frustrum.start, frustrum.stop, frustrum.allocate, frustrum.release, frustrum.open_read, frustrum.close,
                 frustrum.read)) {
    return Fail(__func__, kIncompleteCallbacks);
  }
  State().frustrum = frustrum;
  return PK_ERROR_no_errors;
}

PK_ERROR_code_t PK_MEMORY_register_callbacks(const PK_MEMORY_frustrum_t& callbacks) {
  if (!AllOrNone(callbacks.allocate, callbacks.release)) return Fail(__func__, kIncompleteCallbacks);
  State().memory = callbacks;
  return PK_ERROR_no_errors;
}

PK_ERROR_code_t PK_DELTA_register_callbacks(const PK_DELTA_frustrum_t& callbacks) {
  const bool complete = AllOrNone(callbacks.open_for_write, callbacks.open_for_read, callbacks.close, callbacks.write,
                                  callbacks.read, callbacks.remove);
  return complete ? PK_ERROR_no_errors : Fail(__func__, kIncompleteCallbacks);
}

void PK_SESSION_set_unicode(bool unicode) { State().unicode = unicode; }

PK_ERROR_code_t PK_SESSION_start() {
  KernelState& state = State();
  if (state.session) return Fail(__func__, {PK_ERROR_modeller_not_stopped, "the kernel is running"});
  // The frustrum starts before the session is made, so after a failure the kernel still counts as
  // stopped and can be started again.
  if (state.frustrum.start == nullptr || state.frustrum.start() != FrustrumStatus::Ok) {
    return Fail(__func__, {PK_ERROR_frustrum_failure, "the frustrum does not start"});
  }
  state.session.emplace();
  state.last_error.reset();
  return PK_ERROR_no_errors;
}

PK_ERROR_code_t PK_SESSION_stop() {
  KernelState& state = State();
  if (!state.session) return Fail(__func__, {PK_ERROR_modeller_not_started, "the kernel is not started"});
  // The session goes first, while the frustrum is still running. If the frustrum then fails to
  // stop, the kernel is stopped all the same, and a second call gives
  // PK_ERROR_modeller_not_started.
  state.session.reset();
  if (state.frustrum.stop != nullptr && state.frustrum.stop() != FrustrumStatus::Ok) {
    return Fail(__func__, {PK_ERROR_frustrum_failure, "the frustrum does not stop"});
  }
  return PK_ERROR_no_errors;
}

PK_ERROR_code_t PK_SESSION_set_check_self_int(bool check) { return SetCheck(__func__, check); }

PK_ERROR_code_t PK_SESSION_set_check_continuity(bool check) { return SetCheck(__func__, check); }

std::optional<PK_ERROR_sf_t> PK_ERROR_ask_last() { return State().last_error; }

void PK_DEBUG_set_refusal(PkRefusal refusal) { State().refusal = std::move(refusal); }

}  // namespace ostrel
