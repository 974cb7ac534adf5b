// The console program, from its arguments to its exit status.
#pragma once

#include <cstdio>
#include <span>
#include <string>

namespace ostrel::console {

enum class ExitStatus {
  Done = 0,
  Failed = 1,
  BadUsage = 2,
  Cancelled = 130,  // as shells report a program that Ctrl-C ended
};

// The paths of the files written go to `out`, one a line; all that is meant for a person goes to `err`.
ExitStatus Run(std::span<const std::wstring> arguments, std::FILE* out, std::FILE* err);

}  // namespace ostrel::console
