// Ostrel.dll as a Windows program meets it: the decorated entries and the progress dialog.
#include <gmock/gmock.h>
#include <windows.h>

#include <cstdint>
#include <functional>

#include "ostrel/ostrel.h"
#include "platform/shared_library.h"
#include "platform/win32/progress_dialog_ids.h"
#include "support/drawing_builder.h"
#include "support/dxf_reader.h"
#include "support/locations.h"
#include "support/scratch_folder.h"

namespace ostrel {
namespace {

using namespace test;

constexpr COLORREF kPreviewColour = RGB(255, 0, 0);

// A BMP file in the preview's colour.
std::string Picture() {
  constexpr int kSide = 64;
  std::string pixels;
  for (int i = 0; i < kSide * kSide; ++i) pixels.append("\0\0\xFF", 3);
  const BITMAPINFOHEADER info{
      .biSize = sizeof info, .biWidth = kSide, .biHeight = kSide, .biPlanes = 1, .biBitCount = 24};
  constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof info;
  const BITMAPFILEHEADER file{.bfType = 'B' | 'M' << 8, .bfSize = kHeaders + 3 * kSide * kSide, .bfOffBits = kHeaders};
  return std::string(reinterpret_cast<const char*>(&file), sizeof file) +
         std::string(reinterpret_cast<const char*>(&info), sizeof info) + pixels;
}

// Acts on the progress dialog whenever it is given the name of a view, which is in the middle of a sheet.
class DialogWatch {
 public:
  explicit DialogWatch(std::function<void(HWND)> action) { action_ = std::move(action); }
  ~DialogWatch() { UnhookWindowsHookEx(hook_); }

 private:
  static LRESULT CALLBACK AfterMessage(int code, WPARAM first, LPARAM second) {
    const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(second);
    if (sent.message == WM_SETTEXT && GetDlgCtrlID(sent.hwnd) == IDC_VIEW_NAME) action_(GetParent(sent.hwnd));
    return CallNextHookEx(nullptr, code, first, second);
  }

  static inline std::function<void(HWND)> action_;
  HHOOK hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId());
};

[[gnu::always_inline]] inline std::uintptr_t StackPointer() {
  std::uintptr_t pointer = 0;
  asm volatile("mov %%esp, %0" : "=r"(pointer));
  return pointer;
}

class WindowsLibrary : public testing::Test {
 protected:
  WindowsLibrary() {
    DrawingBuilder drawing;
    const BuiltSheet sheet = drawing.AddSheet({.name = "SH1", .views = {{.x = 100, .y = 80}}});
    for (int i = 0; i < 20; ++i) OwnBy(drawing.AddLine({10, 10.0 + i, 0}, {50, 10, 0}), sheet[0]);
    drawing.part().Storage().Stream("drawings/SH1/Preview", Picture());
    input_ = folder_.Write("top.prt", drawing.part().Build()).string();
  }

  template <typename Function, typename... Arguments>
  int Convert(const char* name, Arguments... last) {
    Function* const entry = library_.Find<Function>(name);
    if (!entry) throw std::runtime_error(name);
    const char *input = input_.c_str(), *output = output_.c_str();
    // An entry of another calling convention would leave its arguments on the stack.
    const std::uintptr_t before = StackPointer();
    const int result = entry(input, output, "", last...);
    const std::uintptr_t after = StackPointer();
    EXPECT_EQ(after, before) << name;
    return result;
  }

  std::size_t TakeLineCount() const {
    const std::size_t lines = DxfFile::Load(output_).Drawn("LINE").size();
    std::filesystem::remove(output_);
    return lines;
  }

  platform::SharedLibrary library_ = platform::SharedLibrary::Load(BinaryFolder() / "Ostrel.dll").value();
  ScratchFolder folder_;
  std::string input_, output_ = (folder_ / "plan.dxf").string();
};

TEST_F(WindowsLibrary, TheDecoratedEntriesKeepTheStandardCallingConvention) {
  bool shown = false;
  const DialogWatch watch([&](HWND) { shown = true; });
  ASSERT_EQ(Convert<decltype(execute_parasolidSCNoDiag)>("_execute_parasolidSCNoDiag@16", ""), OSTREL_DONE);
  EXPECT_EQ(TakeLineCount(), 20u);
  EXPECT_FALSE(shown);
  ASSERT_EQ(Convert<decltype(execute_parasolidSC)>("_execute_parasolidSC@20", 0, ""), OSTREL_DONE);
  EXPECT_EQ(TakeLineCount(), 20u);
  EXPECT_TRUE(shown);
}

TEST_F(WindowsLibrary, TheDialogShowsTheSheetWithItsPreview) {
  HWND dialog = nullptr;
  COLORREF colour = CLR_INVALID;
  char sheet[16] = "";
  const DialogWatch watch([&](HWND window) {
    dialog = window;
    const HDC context = GetDC(window);
    colour = GetPixel(context, 100, 140);
    ReleaseDC(window, context);
    GetDlgItemTextA(window, IDC_DRAWING_NAME, sheet, sizeof sheet);
  });
  EXPECT_EQ(Convert<decltype(execute_parasolid)>("execute_parasolid", 0, ""), OSTREL_DONE);
  EXPECT_EQ(colour, kPreviewColour);
  EXPECT_STREQ(sheet, "SH1");
  EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(WindowsLibrary, AbortCancelsThatConversionAlone) {
  {
    const DialogWatch watch([](HWND window) { PostMessageW(GetDlgItem(window, IDC_ABORT), BM_CLICK, 0, 0); });
    EXPECT_EQ(Convert<decltype(execute_parasolid)>("execute_parasolid", 0, ""), OSTREL_CANCELLED);
  }
  EXPECT_FALSE(std::filesystem::exists(output_));
  EXPECT_EQ(Convert<decltype(execute_parasolid)>("execute_parasolid", 0, ""), OSTREL_DONE);
}

}  // namespace
}  // namespace ostrel
