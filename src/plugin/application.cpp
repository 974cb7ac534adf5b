// Quillat as the host sees it: the entry point, the three commands and the menu.
#include "plugin/host/application.h"

#include "platform/encoding.h"
#include "platform/exported.h"
#include "platform/files.h"
#include "plugin/commands.h"
#include "plugin/host/editor.h"

namespace quillat {
namespace {

namespace platform = ostrel::platform;

// The commands work without the menu, so a failure is passed over.
void LoadPluginMenu() {
  acedCommand({L"_menuload", platform::WideText(platform::ModuleFolder() / "Quillat.mnu")});
  acedMenuCmd(L"P10=+Quillat.pop1");
}

class CQuillatApp final : public AcRxArxApp {
 public:
  constexpr CQuillatApp() : AcRxArxApp(kCommands) {}

 private:
  static void OnQuillat() { QuillatCommand(); }
  static void OnQuillatHelp() { ShowPluginHelp(); }
  static void OnQuillatAbout() { ShowAboutBox(); }

  static constexpr std::wstring_view kGroup = L"VLK_Quillat";
  static constexpr CommandEntry kCommands[] = {
      {kGroup, L"_Quillat", L"Quillat", ACRX_CMD_TRANSPARENT, OnQuillat},
      {kGroup, L"_QuillatHelp", L"QuillatHelp", ACRX_CMD_TRANSPARENT, OnQuillatHelp},
      {kGroup, L"_QuillatAbout", L"QuillatAbout", ACRX_CMD_TRANSPARENT, OnQuillatAbout},
  };

  AppResult OnInitAppMessage(Host& packet) override {
    const AppResult result = AcRxArxApp::OnInitAppMessage(packet);
    LoadPluginMenu();
    return result;
  }

  AppResult OnUnloadAppMessage(Host& packet) override { return AcRxArxApp::OnUnloadAppMessage(packet); }

  // Quillat has no classes of its own to put into a drawing.
  void RegisterComponents() override {}
};

constinit CQuillatApp application;

}  // namespace

OSTREL_EXPORTED AppResult acrxEntryPoint(AppMessage message, Host* packet) {
  return application.Dispatch(message, packet);
}

}  // namespace quillat
