// What every application does on the host's messages.
#include "plugin/host/application.h"

#include "plugin/host/host.h"

namespace quillat {

AppResult AcRxDbxApp::Dispatch(AppMessage message, Host* packet) {
  if (message != AppMessage::InitApp && message != AppMessage::UnloadApp) return AppResult::Success;
  if (!packet) return AppResult::Error;
  AttachHost(packet);
  if (message == AppMessage::InitApp) return OnInitAppMessage(*packet);
  const AppResult result = OnUnloadAppMessage(*packet);
  AttachHost(nullptr);
  return result;
}

AppResult AcRxDbxApp::OnInitAppMessage(Host& packet) {
  packet.AllowUnloading();
  packet.AllowSeveralDocuments();
  RegisterComponents();
  return AppResult::Success;
}

AppResult AcRxArxApp::OnInitAppMessage(Host& packet) {
  InitAcUiDLL();
  const AppResult result = AcRxDbxApp::OnInitAppMessage(packet);
  for (const CommandEntry& command : commands_) packet.AddCommand(command);
  return result;
}

AppResult AcRxArxApp::OnUnloadAppMessage(Host& packet) {
  for (const CommandEntry& command : commands_) packet.RemoveCommand(command.group, command.global_name);
  return AppResult::Success;
}

}  // namespace quillat
