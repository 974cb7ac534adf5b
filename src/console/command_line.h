// The arguments of the console program.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace ostrel::console {

inline constexpr std::string_view kUsage =
    R"(Converts the drawing sheets of an NX part file to DXF.

Usage: MorvaneUtils /I<part> [/O<drawing>] [/C<configuration>] [/D<library>]

  /I   the NX part file
  /O   the DXF file of the first sheet; without it, the part's name with ".dxf".
       For plan.dxf, further sheets go to plan_1.dxf, plan_2.dxf and so on.
  /C   a configuration file
  /D   the converter library; without it, the one beside this program
  /?, -h, --help
       shows this text

A value follows its option at once: MorvaneUtils /Ibracket.prt /O"my plan.dxf"

The files written are listed on standard output. Ctrl-C cancels. The exit status is
0 when done, 1 after a failure, 2 for wrong arguments and 130 when cancelled.
)";

// What to convert, with every default filled in.
struct Request {
  std::filesystem::path input;
  std::filesystem::path output;
  std::filesystem::path configuration;  // may be empty
  std::filesystem::path library;
};

struct CommandLine {
  bool wants_help = false;
  std::string mistake;  // a sentence; empty when the arguments are sound
  Request request;
};

CommandLine ParseCommandLine(std::span<const std::wstring> arguments);

}  // namespace ostrel::console
