// Other programs through posix_spawn.
#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/encoding.h"

namespace ostrel::platform {

namespace fs = std::filesystem;

// Reads the environment, tests for programs and runs them with posix_spawn. RunProgram turns its
// arguments into narrow words, starts the child and blocks until it has ended.
std::wstring EnvironmentValue(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value ? Widen(value) : std::wstring();
}

fs::path ProgramFileName(std::string_view name) { return name; }

std::vector<fs::path> ProgramFolders() { return SearchPathFolders(L':'); }

bool IsProgram(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored) && access(path.c_str(), X_OK) == 0;
}

std::optional<int> RunProgram(const fs::path& program, const std::vector<ProgramArgument>& arguments) {
  std::vector<std::string> words{program.native()};
  for (const ProgramArgument& argument : arguments) words.push_back(Narrow(argument.option + argument.value));
  std::vector<char*> pointers;
  // The pointers lead into the strings of `words`, so that list must be complete by now: another
  // push_back could move them.
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
  pid_t child = 0;
  // The child keeps descriptors 0 to 2 and closes those from 3 up.
  const bool started = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0 &&
                       posix_spawn(&child, program.c_str(), &actions, nullptr, pointers.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!started) return std::nullopt;

  int status = 0;
  // A signal handled meanwhile interrupts waitpid with EINTR; the child still runs then, so the
  // wait is taken up again.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A child that calls exit(3) gives 3; one that a signal ended gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ostrel::platform
