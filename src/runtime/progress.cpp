// The progress state of the process and the default callbacks.
#include "runtime/progress.h"

#include <algorithm>
#include <string>

namespace ostrel {
namespace {

constexpr int kComplete = 100;
constexpr int kShowDialog = 1;

struct ProgressState {
  int dialog_flag = -1;
  int level = kNoProgressLevel;
  int last_percent = 0;
  int last_shown_percent = 0;
  ProgressCallback progress = nullptr;
  PollCallback poll = nullptr;
  const volatile int* target = nullptr;  // a signal handler or a window procedure may set it
  int internal_cancel_flag = 0;
  bool stop_requested = false;
  platform::WindowHandle parent_window = 0;
  ProgressTextWindows text_windows{};
  std::filesystem::path part_path;
};

ProgressState& State() {
  static ProgressState state;
  return state;
}

int Percentage(std::int64_t total, std::int64_t done) {
  if (total <= 0) return kComplete;
  // Clamping first keeps the result within 0 to 100, and multiplying before dividing keeps the
  // fraction: 3 of 8 gives 300 / 8 = 37.
  return static_cast<int>(std::clamp<std::int64_t>(done, 0, total) * kComplete / total);
}

// Only raises the flag. DefaultPoll sees it once UseInternalCancelFlag has made it the target, so
// the run stops at a later poll.
void Abort() { State().internal_cancel_flag = 1; }

}  // namespace

bool ReportProgress(std::int64_t total, std::int64_t done) {
  ProgressState& state = State();
  const int percent = done == -1 ? 0 : Percentage(total, done);
  // A finished phase lets the next one start without a -1 report: after 100, a report of 40 is
  // compared with 0 and reaches the callback.
  if (state.last_percent == kComplete) state.last_percent = 0;
  if (percent > state.last_percent) {
    int told = percent;
    if (state.progress) state.progress(&state.level, &told);
    platform::HandleAllMessages();
  }
  // A lower percentage is stored too: 60, 30, 40 calls the callback for 60 and 40 but not for 30.
  state.last_percent = percent;
  return PollForStop();
}

bool PollForStop() {
  const bool stop = State().poll && State().poll() != 0;
  if (stop) State().stop_requested = true;
  return stop;
}

bool IsStopRequested() { return State().stop_requested; }

void ForgetStopRequest() { State().stop_requested = false; }

void BeginProgress() {
  ProgressState& state = State();
  InstallDefaultCallbacks();
  // The level rises on each call, but only the step from -1 to 0 can create the window.
  if (++state.level == kInventoryProgressLevel && state.dialog_flag == kShowDialog) {
    platform::ShowProgressWindow(state.parent_window, state.part_path, Abort);
  }
  platform::HandleOneMessage();
  // The -1 sets last_percent to 0 without a callback. The answer is dropped here, but a stop heard
  // now stays in stop_requested.
  ReportProgress(1, -1);
}

void SetProgressLevel(int level) { State().level = level; }

int GetProgressLevel() { return State().level; }

void CloseProgressDialog() {
  platform::DestroyProgressWindow();
  State().level = kNoProgressLevel;
  State().part_path.clear();
}

void SetProgressDialogFlag(int flag) { State().dialog_flag = flag; }

int GetProgressDialogFlag() { return State().dialog_flag; }

void SetParentWindow(platform::WindowHandle window) { State().parent_window = window; }

platform::WindowHandle GetParentWindow() { return State().parent_window; }

void SetProgressTextWindows(const ProgressTextWindows& windows) { State().text_windows = windows; }

void SetProgressPartPath(const std::filesystem::path& path) { State().part_path = path; }

void SetProgressCallback(ProgressCallback callback) { State().progress = callback; }

void SetPollCallback(PollCallback callback) { State().poll = callback; }

PollCallback GetPollCallback() { return State().poll; }

void SetProgressTarget(int* flag) {
  // Returning before the reset leaves an ignored flag's value alone. To change targets, pass null
  // first.
  if (State().target && flag) return;
  if (flag) *flag = 0;
  State().target = flag;
}

void UseInternalCancelFlag() { SetProgressTarget(&State().internal_cancel_flag); }

void InstallDefaultCallbacks() {
  if (!State().poll) State().poll = DefaultPoll;
  if (!State().progress) State().progress = DefaultProgress;
}

int DefaultPoll() { return State().target ? *State().target : 0; }

void DefaultProgress(int* level, int* percent) {
  ProgressState& state = State();
  if (state.dialog_flag != 0) {
    // One step for each point gained: from 20 to 25 the bar moves five times, and not at all when
    // the percentage fell.
    for (int point = state.last_shown_percent; point < *percent; ++point) platform::StepProgressBar(*level);
  }
  state.last_shown_percent = *percent == kComplete ? 0 : *percent;
  // SetProgressLevel takes any number, -1 and -2 included, so the level is checked before it
  // indexes the array.
  if (*level >= 0 && *level < std::ssize(state.text_windows) && state.text_windows[*level] != 0) {
    platform::ShowTextInWindow(state.text_windows[*level], std::to_string(*percent));
  }
}

}  // namespace ostrel
