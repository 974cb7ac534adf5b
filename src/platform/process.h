// Other programs: finding and running them, and the environment that they inherit. No shell is involved.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::platform {

// Empty when the variable is not set.
std::wstring EnvironmentValue(std::string_view name);

// What this system calls the file of a program: "Name.exe" or "Name".
std::filesystem::path ProgramFileName(std::string_view name);

// The folders in which this system looks for a program, in its order, without the current one. Some may be relative.
std::vector<std::filesystem::path> ProgramFolders();

bool IsProgram(const std::filesystem::path& path);

// The full path of a program beside this module or else in one of the `ProgramFolders`. The current folder may hold
// anybody's files, so neither it nor a folder named relative to it is searched.
std::optional<std::filesystem::path> FindProgram(std::string_view name);

// The program receives the two as one argument, whatever characters the value holds.
struct ProgramArgument {
  std::wstring option;  // without blanks or quotation marks
  std::wstring value;
};

// Runs the program at a full path and waits for it, without a time limit. It inherits the environment and the current
// folder, and no open file. Gives its exit status (-1 when it has none), or nothing when it cannot be started.
std::optional<int> RunProgram(const std::filesystem::path& program, const std::vector<ProgramArgument>& arguments);

// The folders of the variable PATH.
std::vector<std::filesystem::path> SearchPathFolders(wchar_t separator);

}  // namespace ostrel::platform
