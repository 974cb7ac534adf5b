// Arguments, terminal and signals of a POSIX process.
#include "platform/terminal.h"

#include <unistd.h>

#include <csignal>
#include <initializer_list>

#include "platform/encoding.h"

namespace ostrel::platform {
namespace {

// Widens the arguments and turns signals into this flag, which the handler sets and WasInterrupted
// polls. A signal handler may do little more than write such a variable.
volatile std::sig_atomic_t interrupted = 0;

}  // namespace

std::vector<std::wstring> ProgramArguments(int argc, char** argv) {
  std::vector<std::wstring> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Widen(argv[i]));
  return arguments;
}

bool IsTerminal(std::FILE* stream) { return isatty(fileno(stream)) != 0; }

void CatchInterrupts() {
  interrupted = 0;
  struct sigaction action {};
  action.sa_handler = [](int) { interrupted = 1; };
  // The default action returns for the signal that came, so the same one again ends the process.
  // Interrupted system calls resume where they can.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (const int request : {SIGINT, SIGTERM, SIGHUP}) sigaction(request, &action, nullptr);
  std::signal(SIGXFSZ, SIG_IGN);
}

bool WasInterrupted() { return interrupted != 0; }

}  // namespace ostrel::platform
