// What the plug-in shows on the screen: the file dialog, message boxes, documents and the about box.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quillat {

enum class Window : std::intptr_t { None = 0 };

Window adsw_acadMainWnd();

// Prepares the host's library of dialogs for this module.
void InitAcUiDLL();

enum DialogResult { IDOK = 1, IDCANCEL = 2 };
enum FileDialogFlags : unsigned { OFN_OVERWRITEPROMPT = 2, OFN_HIDEREADONLY = 4 };
enum MessageBoxType : unsigned { MB_OK = 0, MB_ICONWARNING = 0x30 };

// Asks for a file to open.
class CFileDialog {
 public:
  // The filter is "description|pattern||".
  CFileDialog(unsigned flags, std::wstring_view filter) : flags_(flags), filter_(filter) {}

  DialogResult DoModal();
  const std::filesystem::path& GetPathName() const { return path_; }

 private:
  unsigned flags_;
  std::wstring filter_;
  std::filesystem::path path_;
};

void ShowMessageBox(Window parent, std::wstring_view text, std::wstring_view caption, MessageBoxType type);

// Opens a file in the program that the desktop has for it; false when that fails.
bool OpenDocument(const std::filesystem::path& file);

namespace VLKGUIUtils {

void About(std::wstring_view caption, Window parent);

}  // namespace VLKGUIUtils

}  // namespace quillat
