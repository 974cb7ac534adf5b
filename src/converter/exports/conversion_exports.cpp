// The exported conversion entries. Each turns its arguments into one request for the driver.
#include "converter/conversion.h"
#include "converter/exports/arguments.h"
#include "ostrel/ostrel.h"
#include "runtime/config_file.h"
#include "runtime/session_context.h"

namespace ostrel {
namespace {

// Each conversion entry gathers its extra arguments into a ConversionRequest and calls Convert,
// which adds the four paths and runs the driver inside Guarded. The narrow and wide twins differ
// only in character type, so they share that one template. The driver's result goes back to the
// caller unchanged, and an exception becomes a result code. The last three exports start no
// conversion: they report the interface version, check a configuration file and store a setting.
constexpr int kInterfaceVersion = 3;

// The request comes by value, holding what is particular to one entry, and its four paths are
// overwritten here. Char is deduced from all four texts, so an entry cannot mix narrow and wide
// ones.
template <typename Char>
int Convert(const Char* input, const Char* output, const Char* configuration, const Char* schema_folder,
            ConversionRequest request) {
  // The paths are built inside the guarded work because building them allocates and can throw,
  // just as the conversion itself can.
  return Guarded(OSTREL_INTERNAL_ERROR, [&] {
    request.input = PathArgument(input);
    request.output = PathArgument(output);
    request.configuration = PathArgument(configuration);
    request.schema_folder = PathArgument(schema_folder);
    return RunConversion(request);
  });
}

}  // namespace
}  // namespace ostrel

using ostrel::Convert;

int execute2(const char* input, const char* output, const char* configuration, int parent_window,
             const char* schema_folder, int text_window0, int text_window1, int text_window2, int* cancel_flag) {
  // Fields that the braces leave out keep the defaults of ConversionRequest; this holds for the
  // other entries too.
  return Convert(input, output, configuration, schema_folder,
                 {.parent_window = parent_window,
                  .text_windows = {text_window0, text_window1, text_window2},
                  .cancel_flag = cancel_flag});
}

int execute2_U(const wchar_t* input, const wchar_t* output, const wchar_t* configuration, int parent_window,
               const wchar_t* schema_folder, int text_window0, int text_window1, int text_window2, int* cancel_flag) {
  return Convert(input, output, configuration, schema_folder,
                 {.parent_window = parent_window,
                  .text_windows = {text_window0, text_window1, text_window2},
                  .cancel_flag = cancel_flag});
}

int execute_parasolid(const char* input, const char* output, const char* configuration, int parent_window,
                      const char* schema_folder) {
  return Convert(input, output, configuration, schema_folder,
                 {.parent_window = parent_window, .built_in_dialog = true});
}

int execute_parasolid_U(const wchar_t* input, const wchar_t* output, const wchar_t* configuration, int parent_window,
                        const wchar_t* schema_folder) {
  return Convert(input, output, configuration, schema_folder,
                 {.parent_window = parent_window, .built_in_dialog = true});
}

int OSTREL_STDCALL execute_parasolidSC(const char* input, const char* output, const char* configuration,
                                       int parent_window, const char* schema_folder) {
  return execute_parasolid(input, output, configuration, parent_window, schema_folder);
}

int OSTREL_STDCALL execute_parasolidSCNoDiag(const char* input, const char* output, const char* configuration,
                                             const char* schema_folder) {
  // With empty braces the request carries nothing but the four paths.
  return Convert(input, output, configuration, schema_folder, {});
}

// The three unnamed integers are part of the signature but are ignored. This entry works with two
// callbacks where execute2 takes a cancel flag and text windows.
int _zel_Execute(const wchar_t* input, const wchar_t* output, const wchar_t* configuration,
                 const wchar_t* schema_folder, OstrelProgressCallback progress, OstrelPollCallback poll, int, int,
                 int) {
  return Convert(input, output, configuration, schema_folder, {.progress = progress, .poll = poll});
}

int _zel_GetVornUtilVersion(void) { return ostrel::kInterfaceVersion; }

// The answer is 0 whether the check returns or throws, so it tells the caller nothing about the
// file.
int Configuration_32(const char* configuration) {
  return ostrel::Guarded(0, [&] {
    ostrel::CheckConfigurationFile(ostrel::PathArgument(configuration));
    return 0;
  });
}

int SetShowSaveAsBox(int show) { return ostrel::StoreShowSaveAsBox(show); }
