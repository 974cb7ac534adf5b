// The host's editor: commands, system variables, the command line, prompts and selection.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plugin/host/database.h"
#include "plugin/host/format_text.h"

namespace quillat {

// How a request to the editor ended.
enum EditorResult {
  RTNONE = 5000,  // an empty answer
  RTNORM = 5100,
  RTERROR = -5001,
  RTCAN = -5002,  // the user cancelled
};

// A value of type RTREAL, RTSHORT or RTSTR.
using resbuf = std::variant<double, std::int16_t, std::wstring>;

// Runs a host command: its name, then the answers to its prompts.
EditorResult acedCommand(const std::vector<std::wstring>& words);
EditorResult acedMenuCmd(std::wstring_view command);

EditorResult acedGetVar(std::wstring_view name, resbuf& value);
EditorResult acedSetVar(std::wstring_view name, const resbuf& value);

void PrintOnCommandLine(std::wstring_view text);

template <typename... Arguments>
void acutPrintf(std::wstring_view format, const Arguments&... arguments) {
  PrintOnCommandLine(FormatText(format, arguments...));
}

// Sets the keywords, with blanks between them, that the next prompt accepts.
void acedInitGet(std::wstring_view keywords);
EditorResult acedGetKword(std::wstring_view prompt, std::wstring& keyword);

struct PickedEntity {
  AcDbObjectId id = AcDbObjectId::Null;
  AcGePoint3d point;
};

EditorResult acedEntSel(std::wstring_view prompt, PickedEntity& picked);

// An empty member leaves the matter to the host.
struct SelectionRequest {
  std::wstring_view mode;  // "A": all; ":$": what the user selects, with the two prompts
  std::wstring_view add_prompt;
  std::wstring_view remove_prompt;
  std::wstring_view entity_type;  // as in DXF
};

EditorResult acedSSGet(const SelectionRequest& request, std::vector<AcDbObjectId>& selected);

EditorResult acdbEntDel(ads_name entity);

}  // namespace quillat
