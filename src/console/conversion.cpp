// One conversion through the library, by way of a private folder.
#include "console/conversion.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <system_error>
#include <tuple>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/shared_library.h"

namespace ostrel::console {
namespace {

namespace fs = std::filesystem;
using platform::NarrowText;
using platform::WideText;

// Checks the two paths, loads the library, lets it convert into a private folder and turns what it
// leaves there into an Outcome. The remarks are read from the report before the result is judged,
// because a failed run takes its cause out of them. A cancelled or failed run moves no drawing; a
// successful one renames them into the output's folder, one after the other.
constexpr std::string_view kErrorMark = OSTREL_REPORT_ERROR_MARK;
constexpr std::string_view kWarningMark = OSTREL_REPORT_WARNING_MARK;

bool IsReportName(const fs::path& name) { return name == OSTREL_READ_REPORT_NAME || name == OSTREL_WRITE_REPORT_NAME; }

// These two give the reason why a file cannot serve, or nothing.
std::string InputObstacle(const fs::path& input) {
  std::error_code error;
  if (!platform::PathExists(input)) return "there is no such file";
  if (!fs::is_regular_file(input, error)) return "it is not a file";
  return platform::OpenFile(input, "rb") ? "" : "it cannot be opened";
}

// Serves twice: for the requested output before the run, and for each target before its rename. A
// target that does not exist yet passes, since equivalent then gives false and exists does too. A
// report's name is refused because in the private folder the drawing would share it with the
// library's own report, and DrawingNames would leave it out.
std::string OutputObstacle(const fs::path& output, const fs::path& input) {
  std::error_code error;
  if (fs::equivalent(output, input, error)) return "the drawing would replace the part file itself";
  if (!output.has_filename() || (fs::exists(output, error) && !fs::is_regular_file(output, error))) {
    return "the output " + NarrowText(output) + " is not a file";
  }
  return IsReportName(output.filename()) ? "the output " + NarrowText(output) + " has the name of a report" : "";
}

// The marked lines of the read report. A file that they name in the private folder is shown under its final name.
std::vector<std::string> ReadRemarks(const fs::path& private_folder) {
  const auto bytes = platform::ReadWholeFile(private_folder / OSTREL_READ_REPORT_NAME);
  if (!bytes) return {};
  const std::string report(bytes->begin(), bytes->end());
  // Appending an empty name adds a separator. With a folder named ".ostrel-1", a remark that names
  // "out/.ostrel-1/plan.dxf" comes to say "out/plan.dxf".
  const std::string detour = NarrowText(private_folder.filename() / "");

  std::vector<std::string> remarks;
  // A last line without a line end stops at the report's size, and the next start lies beyond it,
  // which ends the loop. A "\r\n" gives an empty line between its two characters; that has no mark
  // and is skipped.
  for (std::size_t start = 0, end = 0; start < report.size(); start = end + 1) {
    end = std::min(report.find_first_of("\r\n", start), report.size());
    std::string line = report.substr(start, end - start);
    if (!line.starts_with(kErrorMark) && !line.starts_with(kWarningMark)) continue;
    // The position stays where it is after an erase, as the rest of the line has moved up to it.
    for (std::size_t at = 0; (at = line.find(detour, at)) != std::string::npos;) line.erase(at, detour.size());
    remarks.push_back(std::move(line));
  }
  return remarks;
}

// The last error of the report, which then is no remark any more. A report without one may itself be the victim of a
// full disk.
std::string TakeCause(int result, std::vector<std::string>& remarks) {
  const auto last = std::find_if(remarks.rbegin(), remarks.rend(),
                                 [](const std::string& remark) { return remark.starts_with(kErrorMark); });
  std::string cause;
  if (last != remarks.rend()) {
    cause = last->substr(kErrorMark.size());
    // A reverse iterator stands one element before its base. With the last error at index 1,
    // last.base() points to index 2, and std::next(last).base() to index 1, the element to erase.
    // The cause is copied first, since the erase destroys it.
    remarks.erase(std::next(last).base());
  }
  if (!cause.empty()) return cause;
  if (result == OSTREL_FILE_ERROR) return "it could not be read, or the drawing could not be written";
  return "the converter stopped with the result " + std::to_string(result);
}

// The first sheet has the output's name; the names of the others differ in their numbers only.
std::vector<fs::path> DrawingNames(const fs::path& private_folder, const fs::path& first) {
  std::vector<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(private_folder)) {
    if (!IsReportName(entry.path().filename())) names.push_back(entry.path().filename());
  }
  // False sorts before true, so the output's own name comes first. Then shorter names go before
  // longer ones, which keeps the numbers in order: plan.dxf, plan_2.dxf, plan_10.dxf.
  std::ranges::sort(
      names, {}, [&](const fs::path& name) { return std::tuple(name != first, name.native().size(), name.native()); });
  return names;
}

void MoveDrawingsIntoPlace(const fs::path& private_folder, const Request& request, Outcome& outcome) {
  for (const fs::path& name : DrawingNames(private_folder, request.output.filename())) {
    const fs::path target = request.output.parent_path() / name;
    // Convert has checked the requested output only; the names of further sheets are first known
    // here. The first obstacle ends the moving, and the files already moved stay in the outcome.
    outcome.failure = OutputObstacle(target, request.input);
    if (outcome.failure.empty() && !platform::RenameFile(private_folder / name, target)) {
      outcome.failure = NarrowText(target) + " cannot be replaced; it may be open in another program";
    }
    if (!outcome.failure.empty()) return;
    outcome.files.push_back(target);
  }
}

}  // namespace

// The poll callback must not be null, because it is also called directly after the run.
Outcome Convert(const Request& request, OstrelProgressCallback progress, OstrelPollCallback poll) {
  for (const std::string& obstacle : {InputObstacle(request.input), OutputObstacle(request.output, request.input)}) {
    if (!obstacle.empty()) return {.failure = obstacle};
  }
  const auto library = platform::SharedLibrary::Load(fs::absolute(request.library));
  if (!library) return {.failure = "the library " + NarrowText(request.library) + " cannot be loaded"};
  auto* const execute = library->Find<decltype(_zel_Execute)>("_zel_Execute");
  if (!execute) return {.failure = NarrowText(request.library) + " is not a converter library"};

  // Made absolute first, since a bare name such as "plan.dxf" has an empty parent path.
  const fs::path output_folder = fs::absolute(request.output).parent_path();
  const auto folder = platform::PrivateFolder::Make(output_folder, ".ostrel-");
  if (!folder) return {.failure = "no file can be created in " + NarrowText(output_folder)};

  const int result =
      execute(WideText(request.input).c_str(), WideText(folder->path() / request.output.filename()).c_str(),
              WideText(request.configuration).c_str(), L"", progress, poll, 0, 0, 0);

  Outcome outcome{.remarks = ReadRemarks(folder->path())};
  if (!request.configuration.empty() && !platform::OpenFile(request.configuration, "r")) {
    std::string& remark = outcome.remarks.emplace_back(kWarningMark);
    remark += "The configuration file " + NarrowText(request.configuration);
    remark += " cannot be opened; the defaults were used.";
  }
  // Polling once more catches an interrupt that came after the library's last poll, while no
  // drawing has been moved yet.
  if (result == OSTREL_CANCELLED || poll() != 0) {
    outcome.cancelled = true;
  } else if (result != OSTREL_DONE) {
    outcome.failure = TakeCause(result, outcome.remarks);
  } else {
    MoveDrawingsIntoPlace(folder->path(), request, outcome);
  }
  return outcome;
}

}  // namespace ostrel::console
