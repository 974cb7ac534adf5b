// There are no windows here. Progress and cancel reach the caller through the callbacks alone.
#include "platform/dialogs.h"

#include <cstdio>
#include <string>

#include "platform/files.h"

namespace ostrel::platform {

void ShowProgressWindow(WindowHandle, const std::filesystem::path&, void (*)()) {}
void DestroyProgressWindow() {}
bool HasProgressWindow() { return false; }
void SetProgressText(ProgressField, std::string_view) {}
void StepProgressBar(int) {}
void PaintProgressPreview() {}
bool LoadPreviewBitmap(const std::filesystem::path&, int, int) { return false; }
void HandleAllMessages() {}
void HandleOneMessage() {}
void ShowTextInWindow(WindowHandle, std::string_view) {}

void ShowErrorBox(WindowHandle, std::string_view text, std::string_view caption) {
  Write(stderr, std::string(caption).append(" ").append(text).append("\n"));
}

}  // namespace ostrel::platform
