// A converter library for the tests of the console program. Its "part file" is a script, one order a line:
//
//   write NAME    leaves a file of that name beside the output; it holds the configuration path
//   report TEXT   adds a line to the read report; a closing '@' stands for the output path
//   interrupt     raises the signal of Ctrl-C, and gives up when the poll callback then says so
//   return N      ends with that result
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "ostrel/ostrel.h"
#include "platform/encoding.h"

int _zel_Execute(const wchar_t* input, const wchar_t* output, const wchar_t* configuration, const wchar_t*,
                 OstrelProgressCallback progress, OstrelPollCallback poll, int, int, int) {
  using ostrel::platform::Narrow;
  using ostrel::platform::ToPath;
  const std::filesystem::path folder = ToPath(output).parent_path();
  std::ofstream report(folder / OSTREL_READ_REPORT_NAME);
  std::ofstream(folder / OSTREL_WRITE_REPORT_NAME) << "entities\n";
  int level = 0;
  int percent = 50;
  progress(&level, &percent);

  std::ifstream script(ToPath(input));
  for (std::string line; std::getline(script, line);) {
    const std::string value = line.substr(line.find(' ') + 1);
    if (line.starts_with("write")) {
      std::ofstream(folder / value) << Narrow(configuration);
    } else if (line.starts_with("report")) {
      report << (value.ends_with('@') ? value.substr(0, value.size() - 1) + Narrow(output) : value) << '\n';
    } else if (line == "interrupt") {
      std::raise(SIGINT);
      if (poll() != 0) return OSTREL_CANCELLED;
    } else if (line.starts_with("return")) {
      return std::stoi(value);
    }
  }
  return OSTREL_DONE;
}
