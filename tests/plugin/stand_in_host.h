// A host for the tests. It loads the plug-in's module, keeps a command stack and a drawing, reads the files that it is
// given, takes the user's answers from a script, and records all that the user would see.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/shared_library.h"
#include "plugin/host/host.h"
#include "plugin/stand_in_database.h"

namespace quillat::test {

// What the user does at one prompt.
struct Answer {
  EditorResult result = RTNORM;
  std::wstring keyword;
  std::vector<AcDbObjectId> entities;
};

class StandInHost : public Host {
 public:
  static constexpr Window kMainWindow{42};
  static constexpr AcGePoint3d kPickPoint{1, 2, 3};

  // The plug-in's code that is linked into the test calls this host too.
  StandInHost() { AttachHost(this); }
  ~StandInHost() override;

  // These throw when the module does not do its part.
  void Load(const std::filesystem::path& module);
  void Unload();
  AppResult Send(AppMessage message) { return entry_point_(message, this); }

  // Runs the command with that global or local name; throws when there is none.
  void Type(std::wstring_view name);

  // The script.
  std::map<std::wstring, resbuf, std::less<>> variables{{L"_VERNUM", L"D.55.0 (UNICODE)"}};
  std::optional<std::filesystem::path> file_to_choose;
  std::deque<Answer> answers;
  std::function<void(const std::filesystem::path&)> before_dxfin;

  // The record.
  StandInDatabase drawing;
  std::vector<CommandEntry> command_stack;
  std::vector<std::wstring> commands_run;  // a file by its name alone
  std::vector<std::filesystem::path> dxf_files;
  std::vector<std::wstring> prompts;  // with their keywords or mode
  std::vector<std::wstring> screen;   // dialogs, boxes and documents
  std::wstring printed;
  std::wstring menu_bar;

 private:
  void AllowUnloading() override { may_unload_ = true; }
  void AllowSeveralDocuments() override { knows_documents_ = true; }
  void AddCommand(const CommandEntry& command) override { command_stack.push_back(command); }
  void RemoveCommand(std::wstring_view group, std::wstring_view global_name) override;

  EditorResult Command(const std::vector<std::wstring>& words) override;
  EditorResult MenuCommand(std::wstring_view command) override;
  EditorResult GetVariable(std::wstring_view name, resbuf& value) override;
  EditorResult SetVariable(std::wstring_view name, const resbuf& value) override;
  void Print(std::wstring_view text) override { printed += text; }
  void SetKeywords(std::wstring_view keywords) override { keywords_ = keywords; }
  EditorResult GetKeyword(std::wstring_view prompt, std::wstring& keyword) override;
  EditorResult PickEntity(std::wstring_view prompt, PickedEntity& picked) override;
  EditorResult Select(const SelectionRequest& request, std::vector<AcDbObjectId>& selected) override;
  EditorResult Erase(ads_name entity) override;

  AcDbDatabase& Database() override { return drawing; }
  // In place of ACIS data, a file has one character for each body.
  ErrorStatus ReadAcis(const std::filesystem::path& file, std::vector<std::unique_ptr<AcDbEntity>>& bodies) override;
  ErrorStatus WriteAcis(const std::filesystem::path& file, std::span<const AcDbEntity* const> entities) override;

  void PrepareDialogs() override { has_dialogs_ = true; }
  Window MainWindow() override { return kMainWindow; }
  DialogResult AskForFile(unsigned flags, std::wstring_view filter, std::filesystem::path& chosen) override;
  void ShowMessage(Window parent, std::wstring_view text, std::wstring_view caption, MessageBoxType type) override;
  bool ShowDocument(const std::filesystem::path& file) override;
  void ShowAbout(std::wstring_view caption, Window parent) override;

  Answer Ask(std::wstring prompt);
  bool ReadDxf(const std::filesystem::path& file);

  std::optional<ostrel::platform::SharedLibrary> module_;
  EntryPoint* entry_point_ = nullptr;
  bool may_unload_ = false, knows_documents_ = false, has_dialogs_ = false;
  std::wstring keywords_;
  std::string menu_file_;
};

}  // namespace quillat::test
