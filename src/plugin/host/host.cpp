// Passes the plug-in's calls on to the host that loaded it.
#include "plugin/host/host.h"

namespace quillat {
namespace {

namespace fs = std::filesystem;

Host* current_host = nullptr;

}  // namespace

void AttachHost(Host* host) { current_host = host; }
Host& CurrentHost() { return *current_host; }

EditorResult acedCommand(const std::vector<std::wstring>& words) { return CurrentHost().Command(words); }
EditorResult acedMenuCmd(std::wstring_view command) { return CurrentHost().MenuCommand(command); }
EditorResult acedGetVar(std::wstring_view name, resbuf& value) { return CurrentHost().GetVariable(name, value); }
EditorResult acedSetVar(std::wstring_view name, const resbuf& value) { return CurrentHost().SetVariable(name, value); }
void PrintOnCommandLine(std::wstring_view text) { CurrentHost().Print(text); }
void acedInitGet(std::wstring_view keywords) { CurrentHost().SetKeywords(keywords); }

EditorResult acedGetKword(std::wstring_view prompt, std::wstring& keyword) {
  return CurrentHost().GetKeyword(prompt, keyword);
}

EditorResult acedEntSel(std::wstring_view prompt, PickedEntity& picked) {
  return CurrentHost().PickEntity(prompt, picked);
}

EditorResult acedSSGet(const SelectionRequest& request, std::vector<AcDbObjectId>& selected) {
  return CurrentHost().Select(request, selected);
}

EditorResult acdbEntDel(ads_name entity) { return CurrentHost().Erase(entity); }

AcDbDatabase& WorkingDatabase() { return CurrentHost().Database(); }

ErrorStatus AcDbBody::acisIn(const fs::path& file, std::vector<std::unique_ptr<AcDbEntity>>& bodies) {
  return CurrentHost().ReadAcis(file, bodies);
}

ErrorStatus AcDbBody::acisOut(const fs::path& file, std::span<const AcDbEntity* const> entities) {
  return CurrentHost().WriteAcis(file, entities);
}

void InitAcUiDLL() { CurrentHost().PrepareDialogs(); }
Window adsw_acadMainWnd() { return CurrentHost().MainWindow(); }
DialogResult CFileDialog::DoModal() { return CurrentHost().AskForFile(flags_, filter_, path_); }

void ShowMessageBox(Window parent, std::wstring_view text, std::wstring_view caption, MessageBoxType type) {
  CurrentHost().ShowMessage(parent, text, caption, type);
}

bool OpenDocument(const fs::path& file) { return CurrentHost().ShowDocument(file); }
void VLKGUIUtils::About(std::wstring_view caption, Window parent) { CurrentHost().ShowAbout(caption, parent); }

}  // namespace quillat
