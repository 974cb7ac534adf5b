// Arguments, console and Ctrl-C of a Windows process.
#include "platform/terminal.h"

#include <io.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace ostrel::platform {
namespace {

// The handler runs on a thread of its own.
std::atomic<bool> interrupted = false;

}  // namespace

std::vector<std::wstring> ProgramArguments(int, char**) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> arguments;
  for (int i = 1; i < count; ++i) arguments.emplace_back(words[i]);
  LocalFree(words);
  return arguments;
}

bool IsTerminal(std::FILE* stream) {
  DWORD mode = 0;
  return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), &mode) != 0;
}

// The C library puts the default action back before it calls a handler.
void CatchInterrupts() {
  interrupted = false;
  for (const int request : {SIGINT, SIGBREAK}) std::signal(request, [](int) { interrupted = true; });
}

bool WasInterrupted() { return interrupted; }

}  // namespace ostrel::platform
