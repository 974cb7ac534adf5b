// Starts the console program and waits for it.
#include "plugin/converter_process.h"

#include "platform/encoding.h"
#include "platform/process.h"

namespace quillat {
namespace {

namespace fs = std::filesystem;
namespace platform = ostrel::platform;

std::wstring& ConverterErrorText() {
  static std::wstring text;
  return text;
}

bool RunConverterProcess(std::wstring_view library, const fs::path& input, const fs::path& output) {
  const std::optional<fs::path> program = platform::FindProgram("MorvaneUtils");
  const std::vector<platform::ProgramArgument> arguments = {
      {L"/I", platform::WideText(input)}, {L"/O", platform::WideText(output)}, {L"/D", std::wstring(library)}};
  if (program && platform::RunProgram(*program, arguments).has_value()) return true;
  ConverterErrorText() = L"Unable to create process";
  return false;
}

}  // namespace

bool RunConverter(std::wstring_view library, const fs::path& input, const fs::path& output) {
  return RunConverterProcess(library, input, output);
}

std::wstring GetConverterErrorText() { return ConverterErrorText(); }

}  // namespace quillat
