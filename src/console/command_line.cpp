// The arguments of the console program.
#include "console/command_line.h"

#include <algorithm>
#include <cwctype>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/shared_library.h"

namespace ostrel::console {
namespace {

namespace fs = std::filesystem;

// The name by which the plug-in asks for the library, on every system.
constexpr std::string_view kPluginLibraryName = "Ostrel.dll";

struct Option {
  wchar_t letter;
  fs::path Request::*value;
};

constexpr Option kOptions[] = {
    {L'I', &Request::input}, {L'O', &Request::output}, {L'C', &Request::configuration}, {L'D', &Request::library}};

bool AsksForHelp(std::wstring_view argument) { return argument == L"/?" || argument == L"-h" || argument == L"--help"; }

const Option* OptionOf(std::wstring_view argument) {
  if (argument.size() < 2 || argument[0] != L'/') return nullptr;
  const auto found = std::ranges::find(kOptions, static_cast<wchar_t>(std::towupper(argument[1])), &Option::letter);
  return found == std::end(kOptions) ? nullptr : found;
}

// Gives what is wrong with the argument, or nothing.
std::string TakeArgument(std::wstring_view argument, Request& request) {
  const Option* option = OptionOf(argument);
  if (!option) return "\"" + platform::Narrow(argument) + "\" is not an option.";
  const std::string name = platform::Narrow(argument.substr(0, 2));
  if (argument.size() == 2) return "A file name must follow " + name + " at once.";
  fs::path& value = request.*option->value;
  if (!value.empty()) return "The option " + name + " is given twice.";
  value = platform::ToPath(argument.substr(2));
  return {};
}

// A bare name is looked for beside the program only: a library in the current directory is not to be trusted.
fs::path LibraryPath(fs::path given) {
  if (given.empty() || given.filename() == kPluginLibraryName) {
    given.replace_filename(platform::LibraryFileName("Ostrel"));
  }
  return given.has_parent_path() ? given : platform::ModuleFolder() / given;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::wstring> arguments) {
  if (std::ranges::any_of(arguments, AsksForHelp)) return {.wants_help = true};
  Request request;
  for (const std::wstring& argument : arguments) {
    if (std::string mistake = TakeArgument(argument, request); !mistake.empty()) return {.mistake = mistake};
  }
  if (request.input.empty()) return {.mistake = "No part file is named with /I."};
  if (request.output.empty()) request.output = fs::path(request.input).replace_extension(".dxf");
  request.library = LibraryPath(request.library);
  return {.request = request};
}

}  // namespace ostrel::console
