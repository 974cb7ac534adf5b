// Progress and cancel: the callbacks through which a caller sees a conversion advance and asks it to stop.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "platform/dialogs.h"

namespace ostrel {

// Told each time the percentage of the current level grows.
using ProgressCallback = void (*)(int* level, int* percent);
// Asked at every report; nonzero means stop.
using PollCallback = int (*)();

inline constexpr int kProgressOff = -2;
inline constexpr int kNoProgressLevel = -1;
inline constexpr int kInventoryProgressLevel = 0;
inline constexpr int kDrawingProgressLevel = 2;

// The windows that show the percentages of the levels 0 to 4.
using ProgressTextWindows = std::array<platform::WindowHandle, 5>;

// Reports that `done` of `total` steps are made, and answers whether the run must stop. A `done` of -1 starts a phase.
// The callback is called, and window messages are handled, only when the percentage grows.
bool ReportProgress(std::int64_t total, std::int64_t done);

// Asks the poll callback alone.
bool PollForStop();

// Whether a stop has been asked for since ForgetStopRequest, whoever heard it.
bool IsStopRequested();
void ForgetStopRequest();

// Opens the next level. The built-in dialog, when it is on, appears with level 0.
void BeginProgress();
void SetProgressLevel(int level);
int GetProgressLevel();

// Takes the dialog away and closes all levels.
void CloseProgressDialog();

// 1 shows the built-in dialog and 0 does not. With any other value its bars are driven, but it is not created.
void SetProgressDialogFlag(int flag);
int GetProgressDialogFlag();

// The owner of the dialog and of message boxes. It stays set after the run.
void SetParentWindow(platform::WindowHandle window);
platform::WindowHandle GetParentWindow();

void SetProgressTextWindows(const ProgressTextWindows& windows);

// The part whose name the dialog shows when it appears.
void SetProgressPartPath(const std::filesystem::path& path);

// Callbacks stay installed from one run to the next, until they are replaced.
void SetProgressCallback(ProgressCallback callback);
void SetPollCallback(PollCallback callback);
PollCallback GetPollCallback();

// The cancel flag that DefaultPoll reads; it is set to 0 here. Null clears the target. While one is set, another flag
// is ignored.
void SetProgressTarget(int* flag);

// Makes the flag that the dialog's Abort button sets the target.
void UseInternalCancelFlag();

// Installs the two below where no callback is installed.
void InstallDefaultCallbacks();
int DefaultPoll();
void DefaultProgress(int* level, int* percent);

}  // namespace ostrel
