// Set-up, the road through one conversion, and close-down.
#include "converter/conversion.h"

#include <ctime>
#include <exception>
#include <new>
#include <string>

#include "converter/drawing_files.h"
#include "converter/part_walk.h"
#include "converter/run_report.h"
#include "dxf/dxf_writer.h"
#include "nx/partfile/part_context.h"
#include "nx/partfile/part_file.h"
#include "nx/reader/assembly/component_list.h"
#include "nx/reader/edge_references.h"
#include "nx/reader/library_session.h"
#include "nx/records/appearance/user_colours.h"
#include "nx/records/components/component_files.h"
#include "ostrel/reports.h"
#include "parasolid/model_units.h"
#include "parasolid/session/kernel_session.h"
#include "parasolid/session/temp_files.h"
#include "parasolid/ug_session.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "records/model_header.h"
#include "runtime/config_file.h"
#include "runtime/file_services.h"
#include "runtime/reports.h"
#include "runtime/session_context.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Drives one conversion through a single Conversion object, which RunConversion makes, runs and
// closes down. Run sets up the progress and session state, opens the reports and the staged
// output, loads the configuration, walks the parts and publishes the drawings only after a walk
// that ended with OSTREL_DONE. FinishConversion then writes the summary and releases that state,
// even when Run returned early or threw. Much of the state is reached through free functions and
// not through members, so what is set up here must also be undone here.
fs::path Resolved(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute;
}

void SetUpProgress(const ConversionRequest& request) {
  SetProgressDialogFlag(request.built_in_dialog ? 1 : 0);
  if (request.built_in_dialog) {
    // With the built-in dialog, the request's cancel flag and text windows are left unused.
    UseInternalCancelFlag();
  } else {
    SetProgressTarget(request.cancel_flag);
    SetProgressTextWindows(request.text_windows);
  }
  if (request.progress) SetProgressCallback(request.progress);
  if (request.poll) SetPollCallback(request.poll);
  SetParentWindow(request.parent_window);
  ForgetStopRequest();
}

class Conversion {
 public:
  explicit Conversion(const ConversionRequest& request)
      : request_(request),
        input_{request.input, Resolved(request.input)},
        output_{request.output, Resolved(request.output)} {}

  // Returns at the first step that fails and cleans up nothing itself, since the caller goes on to
  // FinishConversion. The output is opened before the parts are walked, so a place where no file
  // can be made is found out before the long work. The polls between the steps let an early stop
  // take effect before the walk.
  OstrelResult Run() {
    SetUpProgress(request_);
    SetUpConversion();
    if (request_.input.empty()) return OSTREL_EMPTY_INPUT_PATH;
    if (request_.output.empty()) return OSTREL_EMPTY_OUTPUT_PATH;
    std::optional<DrawingFiles> files = OpenConversionFiles();
    if (!files) return OSTREL_FILE_ERROR;
    if (PollForStop()) return OSTREL_CANCELLED;
    LoadConfigurationFile(Resolved(request_.configuration));
    if (PollForStop()) return OSTREL_CANCELLED;
    FillStepHeader(model_);
    if (PollForStop()) return OSTREL_CANCELLED;

    if (!IsUgFilePath(input_.resolved)) {
      WriteReadReportError("This is not an NX part file, or it is in the container of a release that is too new.");
      return OSTREL_FILE_ERROR;
    }
    // The search for components reads each folder once in a conversion, and finds each component once; and each
    // sub-assembly is read once for the paths that it stores.
    const KeptUgComponentFiles components;
    const KeptUgStoredComponentPaths stored_paths;
    const OstrelResult result = WalkParts(input_.resolved, *files);
    // Leaving before Publish keeps the staged drawings from taking the place of earlier ones.
    if (result != OSTREL_DONE) return result;
    if (!files->Publish()) return OSTREL_FILE_ERROR;
    output_size_ = platform::FileSize(output_.resolved);
    return result;
  }

  // Also for a run that got only part of the way.
  void FinishConversion() {
    // Runs last, after the reports are closed and copied, and also when one of the steps below
    // throws.
    const ScopeExit free([] { FreeConversion(); });
    CloseProgressDialog();
    WriteReportSummary(input_, output_, start_, output_size_);
    // Asked before CloseReports, after which the reports are no longer open. They have to be
    // closed before WriteListFile, which opens both again by their paths.
    const bool has_reports = IsReadReportOpen();
    CloseReports();
    if (has_reports && !request_.list_file.empty()) WriteListFile();
  }

 private:
  void SetUpConversion() {
    SetSessionCounter(0);
    StartLibrarySession();
    OpenUgSession(SourceFormat::Unknown);
    FreeUgUserColours();
    ResetUgInventoryCounters();
    CreateDxfWriter();
    SetCurrentConfig(NewConverterConfig());
    SetCurrentModelHeader(&model_);
  }

  // Empty for a report that would take the place of the input.
  fs::path ReportPath(const char* name) const {
    // A report that does not exist yet makes equivalent give false, so its path is kept.
    const fs::path path = output_.resolved.parent_path() / name;
    std::error_code ignored;
    return fs::equivalent(path, input_.resolved, ignored) ? fs::path() : path;
  }

  std::optional<DrawingFiles> OpenConversionFiles() {
    SetCurrentInputFileName(input_.resolved);
    GetOutputFileName() = output_.resolved;
    GetWorkDirectory() = Resolved(request_.schema_folder.empty() ? "schema" : request_.schema_folder);
    // The reports are opened before the part file is tested, so that a failure of that test, or of
    // DrawingFiles::Open, can be written to them.
    if (request_.write_reports) OpenReports(ReportPath(OSTREL_READ_REPORT_NAME), ReportPath(OSTREL_WRITE_REPORT_NAME));
    WriteReportBanner(input_);

    std::error_code ignored;
    if (!fs::is_regular_file(input_.resolved, ignored) || !platform::OpenFile(input_.resolved, "rb")) {
      WriteReadReportError("The part file " + platform::NarrowText(input_.given) + " cannot be opened.");
      return std::nullopt;
    }
    return DrawingFiles::Open(output_.resolved, input_.resolved);
  }

  void WriteListFile() const {
    // The temporary files stay open until the whole call has ended, so their raw streams are valid
    // inside it.
    AppendStreams(platform::OpenFile(request_.list_file, "w").get(),
                  platform::OpenFile(ReportPath(OSTREL_READ_REPORT_NAME), "r").get(),
                  platform::OpenFile(ReportPath(OSTREL_WRITE_REPORT_NAME), "r").get());
  }

  static void FreeConversion() {
    // Does the work only when the summary threw before FinishConversion could close the reports.
    CloseReports();
    DeleteTempTransmitFiles();
    EndParasolidSession();
    DestroyUgPartContext();
    DestroyUgSession();
    FreeUgUserColours();
    DestroyDxfWriter();
    FreeCurrentConfig();
    // The header is a member of the Conversion, so the pointer to it would dangle once that object
    // is gone.
    SetCurrentModelHeader(nullptr);
    StopLibrarySession();
    ReleaseUgFolderNames();
    GetCurrentInputFileName().clear();
    GetOutputFileName().clear();
    // The caller's cancel flag must never be polled by a later run.
    SetProgressTarget(nullptr);
  }

  // Only a reference, so the request must outlive this object.
  const ConversionRequest& request_;
  NamedFile input_;
  NamedFile output_;
  std::time_t start_ = std::time(nullptr);
  std::int64_t output_size_ = 0;  // of the first file, once it is in place
  st_model_header model_;
};

// Turns exceptions into a line of the read report and OSTREL_INTERNAL_ERROR. The memory case must
// stand first, because std::bad_alloc is itself a std::exception. Writing the report may throw
// again, which RunConversion catches.
OstrelResult RunAndReportExceptions(Conversion& conversion) {
  try {
    return conversion.Run();
  } catch (const std::bad_alloc&) {
    WriteReadReportError("There is not enough memory to convert this part.");
  } catch (const std::exception& error) {
    WriteReadReportError(std::string("The conversion met an internal error: ") + error.what() + ".");
  }
  return OSTREL_INTERNAL_ERROR;
}

}  // namespace

// The inner try keeps the internal error as the result and still lets the close-down run. The
// outer one covers the constructor and the close-down itself; if the latter throws, even a run
// that was done gives OSTREL_INTERNAL_ERROR.
OstrelResult RunConversion(const ConversionRequest& request) noexcept {
  try {
    Conversion conversion(request);
    OstrelResult result = OSTREL_INTERNAL_ERROR;
    try {
      result = RunAndReportExceptions(conversion);
    } catch (...) {
      // Thrown by a callback of the caller's, or by the report of another failure. The close-down must still run.
    }
    conversion.FinishConversion();
    return result;
  } catch (...) {
    return OSTREL_INTERNAL_ERROR;
  }
}

}  // namespace ostrel
