// The progress dialog, the message pump and message boxes.
#include "platform/dialogs.h"

#include <windows.h>
// The common controls need the base declarations first.
#include <commctrl.h>

#include <string>

#include "platform/encoding.h"
#include "platform/win32/module.h"
#include "platform/win32/preview_bitmap.h"
#include "platform/win32/progress_dialog_ids.h"

namespace ostrel::platform {
namespace {

// Keeps one modeless progress dialog and pumps messages so that it can paint and answer while the
// caller works. ShowProgressWindow creates the window, and WM_INITDIALOG prepares its bars.
// StepProgressBar then sends a bar's control number as WM_COMMAND, so steps and button clicks both
// arrive in HandleCommand. The progress calls do nothing while there is no window.
constexpr int kPreviewLeft = 80;
constexpr int kPreviewTop = 120;
constexpr int kPercentPerStep = 4;

struct Bar {
  int control = 0;
  int percent_control = 0;
  // Stays from 0 to 99 between calls.
  int percent = 0;
};

struct ProgressWindow {
  HWND window = nullptr;
  std::wstring part;
  // Called without a test for null, so whoever shows the window must give a function.
  void (*on_abort)() = nullptr;
  Bar inventory{IDC_INVENTORY_BAR, IDC_INVENTORY_PERCENT};
  Bar drawing{IDC_DRAWING_BAR, IDC_DRAWING_PERCENT};
};

ProgressWindow& Dialog() {
  static ProgressWindow dialog;
  return dialog;
}

HWND ToWindow(WindowHandle handle) { return reinterpret_cast<HWND>(handle); }

// Takes at most one message and does not wait; false means that the queue was empty.
bool HandleNextMessage() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  // A modeless dialog sees its Escape and Tab keys only when the pump offers them.
  if (Dialog().window && IsDialogMessageW(Dialog().window, &message)) return true;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

// WM_INITDIALOG arrives inside CreateDialogW, while `Dialog().window` is still null, so the window
// is handed in.
void Initialise(HWND window) {
  for (Bar* bar : {&Dialog().inventory, &Dialog().drawing}) {
    // The range is 100 / 4 = 25 positions, and each PBM_STEPIT moves by one.
    SendDlgItemMessageW(window, bar->control, PBM_SETRANGE, 0, MAKELPARAM(0, 100 / kPercentPerStep));
    SendDlgItemMessageW(window, bar->control, PBM_SETSTEP, 1, 0);
    bar->percent = 0;
  }
  SetDlgItemTextW(window, IDC_PART_PATH, Dialog().part.c_str());
  HandleAllMessages();
}

void Advance(HWND window, Bar& bar) {
  // The bar moves on every fourth call, at 4, 8 and so on up to 100; the text changes on each.
  if (++bar.percent % kPercentPerStep == 0) SendDlgItemMessageW(window, bar.control, PBM_STEPIT, 0, 0);
  SetDlgItemTextW(window, bar.percent_control, (std::to_wstring(bar.percent) + L" %").c_str());
  // The text has shown 100 % before the count returns to 0, and the next call shows 1 %.
  bar.percent %= 100;
}

INT_PTR HandleCommand(HWND window, int control) {
  if (control == IDC_INVENTORY_BAR) Advance(window, Dialog().inventory);
  if (control == IDC_DRAWING_BAR) Advance(window, Dialog().drawing);
  if (control == IDC_ABORT || control == IDCANCEL) {
    // The window goes first, so the callback finds none and may show a new one.
    DestroyProgressWindow();
    Dialog().on_abort();
  }
  return control != IDCANCEL;
}

INT_PTR CALLBACK ProgressDialogProc(HWND window, UINT message, WPARAM first, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      Initialise(window);
      return TRUE;
    case WM_PAINT:
      PaintProgressPreview();
      // FALSE lets the default handling of WM_PAINT follow.
      return FALSE;
    case WM_COMMAND:
      return HandleCommand(window, LOWORD(first));
    default:
      return FALSE;
  }
}

}  // namespace

void ShowProgressWindow(WindowHandle parent, const std::filesystem::path& part, void (*on_abort)()) {
  ProgressWindow& dialog = Dialog();
  // A second call leaves the open window with its part and callback.
  if (dialog.window) return;
  dialog.part = part.native();
  dialog.on_abort = on_abort;
  InitCommonControls();
  dialog.window = CreateDialogW(ThisModule(), MAKEINTRESOURCEW(IDD_PROGRESS), ToWindow(parent), ProgressDialogProc);
  if (dialog.window) ShowWindow(dialog.window, SW_SHOW);
}

void DestroyProgressWindow() {
  if (Dialog().window) DestroyWindow(Dialog().window);
  Dialog().window = nullptr;
}

bool HasProgressWindow() { return Dialog().window != nullptr; }

void SetProgressText(ProgressField field, std::string_view text) {
  if (Dialog().window) SetDlgItemTextW(Dialog().window, static_cast<int>(field), Widen(text).c_str());
}

void StepProgressBar(int level) {
  // SendMessageW returns after HandleCommand has run. Level 0 steps the inventory bar; a sum that
  // matches no control there changes nothing.
  if (Dialog().window) SendMessageW(Dialog().window, WM_COMMAND, IDC_INVENTORY_BAR + level, 0);
}

void PaintProgressPreview() {
  if (Dialog().window) PaintPreviewBitmap(Dialog().window, kPreviewLeft, kPreviewTop, kPreviewWidth, kPreviewHeight);
}

// A click on abort may destroy the window and run its callback before this returns.
void HandleAllMessages() {
  while (HandleNextMessage()) {
  }
}

void HandleOneMessage() { HandleNextMessage(); }

void ShowTextInWindow(WindowHandle window, std::string_view text) {
  SetWindowTextW(ToWindow(window), Widen(text).c_str());
}

void ShowErrorBox(WindowHandle parent, std::string_view text, std::string_view caption) {
  MessageBoxW(ToWindow(parent), Widen(text).c_str(), Widen(caption).c_str(), MB_ICONSTOP | MB_OK);
}

}  // namespace ostrel::platform
