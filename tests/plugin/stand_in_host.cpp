// The commands, prompts and dialogs of the stand-in host.
#include "plugin/stand_in_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/encoding.h"
#include "platform/files.h"
#include "support/dxf_reader.h"
#include "support/scratch_folder.h"

namespace quillat::test {
namespace {

namespace fs = std::filesystem;
using namespace ostrel::platform;
using namespace ostrel::test;

// Answers the plug-in's calls from public fields that a test fills, and puts their effects into
// other public fields. Load starts the module, which registers its commands by calling back; Type
// then runs one, and whatever it asks, prints or draws passes through the functions here.
// Questions take the scripted answers in order, one each. The destructor makes the test fail if an
// answer is left over or an object is still open.
constexpr int kNameCode = 2, kLinetypeCode = 6, kLayerCode = 8, kFirstPointCode = 10, kSecondPointCode = 11,
              kColorCode = 62;

void Require(bool condition, const char* complaint) {
  // A throw stops the step at once, where an EXPECT would let Ask go on to take the front of an
  // empty queue.
  if (!condition) throw std::runtime_error(complaint);
}

EntityState StateOf(const DxfRecord& record) {
  EntityState state{.type = Widen(record.type)};
  // A code that the record lacks leaves the default of EntityState, so an entity without these
  // three lies on layer 0 with linetype and color ByLayer.
  if (record.Has(kLayerCode)) state.layer = Widen(record.Text(kLayerCode));
  if (record.Has(kLinetypeCode)) state.linetype = Widen(record.Text(kLinetypeCode));
  if (record.Has(kColorCode)) state.color = AcCmColor::FromIndex(record.Int(kColorCode));
  for (const int code : {kFirstPointCode, kSecondPointCode}) {
    if (!record.Has(code)) continue;
    const DxfPoint point = record.Point(code);
    state.points.push_back({point[0], point[1], point[2]});
  }
  return state;
}

}  // namespace

StandInHost::~StandInHost() {
  EXPECT_TRUE(drawing.AllClosed()) << "an object was left open";
  EXPECT_TRUE(answers.empty()) << "a question was not asked";
  // After Unload there is no module here, so the message is not sent a second time.
  if (module_) Send(AppMessage::UnloadApp);
  AttachHost(nullptr);
}

void StandInHost::Load(const fs::path& module) {
  module_ = SharedLibrary::Load(module);
  Require(module_.has_value(), "the module cannot be loaded");
  entry_point_ = module_->Find<EntryPoint>("acrxEntryPoint");
  Require(entry_point_ && Send(AppMessage::InitApp) == AppResult::Success, "the module does not start");
  // These flags are set by calls that the module makes back to the host, so they are looked at
  // after it has handled InitApp.
  Require(knows_documents_ && has_dialogs_, "the module has not prepared itself");
}

void StandInHost::Unload() {
  // The flag is tested first, so a module that did not allow unloading gets no message. The module
  // is let go after its answer, because the entry point lies in it.
  Require(may_unload_ && Send(AppMessage::UnloadApp) == AppResult::Success, "the module cannot be unloaded");
  module_.reset();
}

void StandInHost::Type(std::wstring_view name) {
  const auto found = std::ranges::find_if(command_stack, [&](const CommandEntry& command) {
    return command.global_name == name || command.local_name == name;
  });
  Require(found != command_stack.end(), "unknown command");
  found->function();
}

void StandInHost::RemoveCommand(std::wstring_view group, std::wstring_view global_name) {
  std::erase_if(command_stack, [&](const CommandEntry& command) {
    return command.group == group && command.global_name == global_name;
  });
}

EditorResult StandInHost::Command(const std::vector<std::wstring>& words) {
  if (words.size() != 2) return RTERROR;
  // The second word is taken for a path even when it is an option. `_extents` is its own file
  // name, so a zoom is recorded as "_zoom _extents".
  const fs::path file = ToPath(words[1]);
  commands_run.push_back(words[0] + L' ' + WideText(file.filename()));
  if (words[0] == L"_dxfin") return ReadDxf(file) ? RTNORM : RTERROR;
  // The text is kept for MenuCommand. An empty one counts as a failure, yet it replaces the menu
  // that was loaded before.
  if (words[0] == L"_menuload") return (menu_file_ = FileText(file)).empty() ? RTERROR : RTNORM;
  return words[0] == L"_zoom" ? RTNORM : RTERROR;
}

// Blocks are exploded.
bool StandInHost::ReadDxf(const fs::path& file) {
  dxf_files.push_back(file);
  // The hook runs before the file is read and outside the try block, so what it throws reaches the
  // caller and is not turned into a failed read.
  if (before_dxfin) before_dxfin(file);
  try {
    const DxfFile dxf = DxfFile::Load(file);
    for (const DxfRecord& layer : dxf.Table("LAYER")) {
      drawing.AddLayer(Widen(layer.Text(kNameCode)), {AcCmColor::FromIndex(layer.Int(kColorCode))});
    }
    for (const DxfRecord& record : dxf.Drawn()) {
      const EntityState state = StateOf(record);
      // This makes a layer that the file's table did not list. One entered above keeps its color,
      // because AddLayer leaves a known name alone.
      drawing.AddLayer(state.layer, {});
      drawing.AddToModelSpace(MakeEntity(state));
    }
    return true;
  } catch (const std::exception&) {
    // Layers and entities that were added before the failure stay in the drawing.
    return false;
  }
}

// "Pn=+group.pop1" inserts the first pop-up menu of a loaded group.
EditorResult StandInHost::MenuCommand(std::wstring_view command) {
  // For "P1=+abc.pop1" this is 4, where "abc" starts. The header sought is then "***MENUGROUP=abc"
  // with its line end, and the menu bar becomes "P1=+" and the text from "***POP1" on.
  const std::size_t group = command.find(L"=+") + 2;
  const std::string header = "***MENUGROUP=" + Narrow(command.substr(group, command.find(L'.') - group)) + "\r\n";
  // When the header is not found, the outer search starts at npos and finds nothing either, so
  // another group's menu is not taken.
  const std::size_t popup = menu_file_.find("***POP1", menu_file_.find(header));
  if (popup == std::string::npos || !command.ends_with(L".pop1")) return RTERROR;
  menu_bar = std::wstring(command.substr(0, group)) + Widen(menu_file_.substr(popup));
  return RTNORM;
}

EditorResult StandInHost::GetVariable(std::wstring_view name, resbuf& value) {
  const auto found = variables.find(name);
  if (found == variables.end()) return RTERROR;
  value = found->second;
  return RTNORM;
}

EditorResult StandInHost::SetVariable(std::wstring_view name, const resbuf& value) {
  const auto found = variables.find(name);
  // A variable can be neither created nor given another type: a double for one that holds a
  // std::int16_t is refused.
  if (found == variables.end() || found->second.index() != value.index()) return RTERROR;
  found->second = value;
  return RTNORM;
}

Answer StandInHost::Ask(std::wstring prompt) {
  // The prompt is recorded before the check, so the record also shows a question that had no
  // answer.
  prompts.push_back(std::move(prompt));
  Require(!answers.empty(), "a question too many");
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

EditorResult StandInHost::GetKeyword(std::wstring_view prompt, std::wstring& keyword) {
  // Keywords hold for one question. The exchange empties them, so a later prompt that sets none is
  // recorded with nothing after the bar.
  const Answer answer = Ask(FormatText(L"%s|%s", prompt, std::exchange(keywords_, {})));
  keyword = answer.keyword;
  return answer.result;
}

EditorResult StandInHost::PickEntity(std::wstring_view prompt, PickedEntity& picked) {
  const Answer answer = Ask(std::wstring(prompt));
  // An answer with RTNORM must name an entity, or `at` throws. With another result `picked` is
  // left as it was.
  if (answer.result == RTNORM) picked = {answer.entities.at(0), kPickPoint};
  return answer.result;
}

EditorResult StandInHost::Select(const SelectionRequest& request, std::vector<AcDbObjectId>& selected) {
  // Mode "A" takes the whole model space and uses up no answer; an empty drawing gives RTERROR.
  if (request.mode == L"A") return (selected = drawing.Entities(request.entity_type)).empty() ? RTERROR : RTNORM;
  const Answer answer = Ask(FormatText(L"%s|%s|%s", request.mode, request.add_prompt, request.remove_prompt));
  selected = answer.entities;
  // The scripted entities are filtered by type as a host would do, but the scripted result stands
  // even if none remains.
  std::erase_if(selected, [&](AcDbObjectId id) {
    return !request.entity_type.empty() && drawing.At<EntityState>(id).type != request.entity_type;
  });
  return answer.result;
}

EditorResult StandInHost::Erase(ads_name entity) {
  const auto id = static_cast<AcDbObjectId>(entity);
  // A locked layer protects its entities.
  if (drawing.At<LayerRecord>(drawing.At<AcDbEntity>(id).LayerId()).settings.locked) return RTERROR;
  // The object stays in its place, so the ids of the others do not shift.
  drawing.At<ObjectState>(id).erased = true;
  return RTNORM;
}

ErrorStatus StandInHost::ReadAcis(const fs::path& file, std::vector<std::unique_ptr<AcDbEntity>>& bodies) {
  if (!fs::exists(file)) return kFileNotFound;
  // The size of `bodies` is the counter as well: a file of two characters fills an empty vector
  // with two bodies.
  while (bodies.size() < fs::file_size(file))
    bodies.push_back(MakeEntity({.class_name = L"AcDbBody", .type = L"BODY"}));
  return ErrorStatus::Success;
}

ErrorStatus StandInHost::WriteAcis(const fs::path& file, std::span<const AcDbEntity* const> entities) {
  for (const AcDbEntity* entity : entities)
    Require(dynamic_cast<const ObjectState&>(*entity).readers > 0, "a body is not open");
  // Two entities make the file "bb", which ReadAcis turns back into two bodies.
  return WriteWholeFile(file, std::string(entities.size(), 'b')) ? ErrorStatus::Success : kFileNotFound;
}

DialogResult StandInHost::AskForFile(unsigned flags, std::wstring_view filter, fs::path& chosen) {
  screen.push_back(FormatText(L"open %s %d", filter, static_cast<int>(flags)));
  chosen = file_to_choose.value_or(fs::path());
  return file_to_choose ? IDOK : IDCANCEL;
}

void StandInHost::ShowMessage(Window parent, std::wstring_view text, std::wstring_view caption, MessageBoxType type) {
  // A wrong parent fails the test but does not stop it, so the message is still recorded.
  EXPECT_EQ(parent, kMainWindow);
  screen.push_back(FormatText(L"%s [%s] %s", type == MB_ICONWARNING ? L"warning" : L"message", caption, text));
}

bool StandInHost::ShowDocument(const fs::path& file) {
  // A file with another beginning is refused and leaves no entry on the screen.
  const bool is_compiled_help = FileText(file).starts_with("ITSF");
  if (is_compiled_help) screen.push_back(L"help " + WideText(file.filename()));
  return is_compiled_help;
}

void StandInHost::ShowAbout(std::wstring_view caption, Window parent) {
  EXPECT_EQ(parent, Window::None);
  screen.push_back(FormatText(L"about [%s]", caption));
}

}  // namespace quillat::test
