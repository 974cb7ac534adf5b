// What a host must provide. The plug-in's code never sees this: it calls the functions of editor.h, database.h and
// gui.h, where each is described, and they come here. A host hands itself over as the packet of its messages.
#pragma once

#include "plugin/host/application.h"
#include "plugin/host/database.h"
#include "plugin/host/editor.h"
#include "plugin/host/gui.h"

namespace quillat {

class Host {
 public:
  virtual ~Host() = default;

  // The dynamic linker and the command stack.
  virtual void AllowUnloading() = 0;
  virtual void AllowSeveralDocuments() = 0;
  virtual void AddCommand(const CommandEntry& command) = 0;
  virtual void RemoveCommand(std::wstring_view group, std::wstring_view global_name) = 0;

  // The editor.
  virtual EditorResult Command(const std::vector<std::wstring>& words) = 0;
  virtual EditorResult MenuCommand(std::wstring_view command) = 0;
  virtual EditorResult GetVariable(std::wstring_view name, resbuf& value) = 0;
  virtual EditorResult SetVariable(std::wstring_view name, const resbuf& value) = 0;
  virtual void Print(std::wstring_view text) = 0;
  virtual void SetKeywords(std::wstring_view keywords) = 0;
  virtual EditorResult GetKeyword(std::wstring_view prompt, std::wstring& keyword) = 0;
  virtual EditorResult PickEntity(std::wstring_view prompt, PickedEntity& picked) = 0;
  virtual EditorResult Select(const SelectionRequest& request, std::vector<AcDbObjectId>& selected) = 0;
  virtual EditorResult Erase(ads_name entity) = 0;

  // The drawing.
  virtual AcDbDatabase& Database() = 0;
  virtual ErrorStatus ReadAcis(const std::filesystem::path& file, std::vector<std::unique_ptr<AcDbEntity>>& bodies) = 0;
  virtual ErrorStatus WriteAcis(const std::filesystem::path& file, std::span<const AcDbEntity* const> entities) = 0;

  // The screen.
  virtual void PrepareDialogs() = 0;
  virtual Window MainWindow() = 0;
  virtual DialogResult AskForFile(unsigned flags, std::wstring_view filter, std::filesystem::path& chosen) = 0;
  virtual void ShowMessage(Window parent, std::wstring_view text, std::wstring_view caption, MessageBoxType type) = 0;
  virtual bool ShowDocument(const std::filesystem::path& file) = 0;
  virtual void ShowAbout(std::wstring_view caption, Window parent) = 0;
};

// The host that this module calls. It is known from the load message to the unload message; null ends the link.
void AttachHost(Host* host);
Host& CurrentHost();

}  // namespace quillat
