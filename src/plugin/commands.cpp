// The import, help and about commands.
#include "plugin/commands.h"

#include <string>

#include "platform/files.h"
#include "plugin/converter_process.h"
#include "plugin/host/editor.h"
#include "plugin/host/gui.h"
#include "plugin/host_version.h"
#include "plugin/produced_files.h"

namespace quillat {
namespace {

constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 0;

// The caption of every box.
std::wstring& PluginCaption() {
  static std::wstring caption;
  return caption;
}

void BuildCaption() {
  PluginCaption() = FormatText(L"%s %s version %d.%d", L"Quillat for", HostProductName(GetHostVersionIndex()),
                               kMajorVersion, kMinorVersion);
}

void Warn(std::wstring_view text) { ShowMessageBox(adsw_acadMainWnd(), text, PluginCaption(), MB_ICONWARNING); }

bool ImportNxDrawing() {
  CFileDialog dialog(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"NX 2D Files (*.prt)|*.prt||");
  if (dialog.DoModal() == IDCANCEL) {
    acutPrintf(L"Failure [Command cancelled]\n");
    return false;
  }

  const std::optional<OutputPlace> output = PrepareOutputPlace();
  if (output && !RunConverter(L"Ostrel.dll", dialog.GetPathName(), output->path)) {
    Warn(GetConverterErrorText());
    return false;
  }
  if (!output) acutPrintf(L"Unable to write to the temporary folder\n");

  const bool imported = output && ImportProducedDxfFiles(output->path).complete;
  acutPrintf(imported ? L"\nSuccessfully imported NX drawing file\n" : L"\nError importing NX drawing file\n");
  return imported;
}

}  // namespace

bool QuillatCommand() {
  BuildCaption();
  return ImportNxDrawing();
}

void ShowPluginHelp() {
  BuildCaption();
  if (!OpenDocument(ostrel::platform::ModuleFolder() / "Quillat.chm"))
    Warn(L"Error displaying Quillat for AutoCAD help file.");
}

void ShowAboutBox() {
  BuildCaption();
  VLKGUIUtils::About(PluginCaption(), Window::None);
}

}  // namespace quillat
