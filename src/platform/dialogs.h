// What the converter shows on the screen: the progress dialog with its preview, and message boxes.
// Only Windows has them. Elsewhere no dialog appears, and a message box is a line on standard error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace ostrel::platform {

// A window of the caller's; 0 for none.
using WindowHandle = std::intptr_t;

// The text fields of the progress dialog, by their control numbers.
enum class ProgressField {
  DrawingName = 1000,
  ViewCount = 1002,
  DrawingCount = 1003,
  PartPath = 1008,
  ViewName = 1009,
  ReaderStatus = 32754
};

// The room that the dialog has for the preview, in pixels.
inline constexpr int kPreviewWidth = 250;
inline constexpr int kPreviewHeight = 200;

// Shows the modeless progress dialog unless it is showing already. Its Abort button closes it and calls `on_abort`.
void ShowProgressWindow(WindowHandle parent, const std::filesystem::path& part, void (*on_abort)());
void DestroyProgressWindow();
bool HasProgressWindow();

// These do nothing while there is no dialog.
void SetProgressText(ProgressField field, std::string_view text);
void StepProgressBar(int level);  // by one percent
void PaintProgressPreview();

// Makes the picture in a file the current preview, scaled to the given size (0 by 0 keeps its own). When the file is
// no picture, the answer is false and there is no preview.
bool LoadPreviewBitmap(const std::filesystem::path& picture, int width, int height);

// Let the thread's windows work while the conversion holds the thread.
void HandleAllMessages();
void HandleOneMessage();

void ShowTextInWindow(WindowHandle window, std::string_view text);
void ShowErrorBox(WindowHandle parent, std::string_view text, std::string_view caption);

}  // namespace ostrel::platform
