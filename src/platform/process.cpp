// The search for a program, which is alike on every system.
#include "platform/process.h"

#include <algorithm>

#include "platform/encoding.h"
#include "platform/files.h"

namespace ostrel::platform {

namespace fs = std::filesystem;

// Splits PATH into folders and looks for a program in them, after the folder of this module. The
// first match at a full path wins.
std::vector<fs::path> SearchPathFolders(wchar_t separator) {
  const std::wstring list = EnvironmentValue("PATH");
  std::vector<fs::path> folders;
  for (std::size_t start = 0, end = 0; start < list.size(); start = end + 1) {
    // "/bin:/usr" ends its first folder at 4 and, where `find` gives npos, its second at 9.
    end = std::min(list.find(separator, start), list.size());
    std::wstring folder = list.substr(start, end - start);
    // A lone quotation mark is both front and back; the size test keeps `size() - 2` from
    // wrapping.
    if (folder.size() > 1 && folder.front() == L'"' && folder.back() == L'"')
      folder = folder.substr(1, folder.size() - 2);
    folders.push_back(ToPath(folder));
  }
  return folders;
}

std::optional<fs::path> FindProgram(std::string_view name) {
  std::vector<fs::path> folders = ProgramFolders();
  folders.insert(folders.begin(), ModuleFolder());
  for (const fs::path& folder : folders) {
    const fs::path program = folder / ProgramFileName(name);
    // An empty or relative entry of PATH is dropped here.
    if (IsFullPath(program) && IsProgram(program)) return program;
  }
  return std::nullopt;
}

}  // namespace ostrel::platform
