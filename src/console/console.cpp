// The console program: what it tells the user, and how it ends.
#include "console/console.h"

#include <exception>
#include <string_view>

#include "console/command_line.h"
#include "console/conversion.h"
#include "console/progress_line.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/terminal.h"

namespace ostrel::console {
namespace {

// Takes the program from its arguments to its exit status. Arguments that ask for help or hold a
// mistake end the run at once; otherwise the request is converted while a progress line may be
// shown. The outcome is then told in a fixed order: remarks, written files, and last the
// cancellation, failure or success, so files put in place before a failure are still listed.
void Say(std::FILE* stream, const std::string& line) { platform::Write(stream, line + '\n'); }

Outcome ConvertWithProgress(const Request& request, std::FILE* err) {
  platform::CatchInterrupts();
  // Has to live through the call of Convert, because Show writes to the terminal that is set here.
  // Its destructor wipes the line before Run prints the first remark.
  const ProgressLine progress(platform::IsTerminal(err) ? err : nullptr);
  try {
    return Convert(request, ProgressLine::Show, [] { return static_cast<int>(platform::WasInterrupted()); });
  } catch (const std::exception& error) {
    return {.failure = error.what()};
  }
}

}  // namespace

ExitStatus Run(std::span<const std::wstring> arguments, std::FILE* out, std::FILE* err) {
  const CommandLine command = ParseCommandLine(arguments);
  if (command.wants_help) {
    platform::Write(out, kUsage);
    return ExitStatus::Done;
  }
  if (!command.mistake.empty()) {
    Say(err, command.mistake + " MorvaneUtils /? shows the usage.");
    return ExitStatus::BadUsage;
  }

  const Outcome outcome = ConvertWithProgress(command.request, err);
  const std::string input = platform::NarrowText(command.request.input);
  for (const std::string& remark : outcome.remarks) Say(err, remark);
  for (const std::filesystem::path& file : outcome.files) Say(out, platform::NarrowText(file));
  if (outcome.cancelled) {
    Say(err, "The conversion of " + input + " was cancelled.");
    return ExitStatus::Cancelled;
  }
  if (!outcome.failure.empty()) {
    // The cause gets a full stop only when it does not bring one.
    Say(err, "Cannot convert " + input + ": " + outcome.failure + (outcome.failure.ends_with('.') ? "" : "."));
    return ExitStatus::Failed;
  }
  if (outcome.files.empty()) Say(err, input + " holds no drawing, so no file was written.");
  return ExitStatus::Done;
}

}  // namespace ostrel::console
