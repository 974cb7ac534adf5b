/* Ostrel turns the drawing sheets of NX part files into DXF. This is the interface of its shared library, for C and
 * C++.
 *
 * A conversion runs on the caller's thread and keeps its state in the library: two must not overlap in one process.
 * All conversions take these paths; a relative one is taken from the current directory.
 *
 *   input          the NX part file
 *   output         the DXF file of the first sheet. For "plan.dxf", further sheets go to "plan_1.dxf", "plan_2.dxf"
 *                  and so on beside it. A file appears only when it is whole.
 *   configuration  a configuration file; when the path is empty or names no file, every option has its default
 *   schema_folder  the folder of the modelling kernel's schemas; empty means "schema"
 *
 * Each also leaves two reports in the folder of the output; see "ostrel/reports.h".
 *
 * Paths of `char` are in the current code page. Windows are window handles held in an `int`, with 0 for none; they are
 * ignored on other systems than Windows.
 */
#ifndef OSTREL_OSTREL_H_
#define OSTREL_OSTREL_H_

#include <stddef.h>

#include "ostrel/reports.h"

#if defined(_WIN32)
#define OSTREL_STDCALL __stdcall
#if defined(OSTREL_BUILDING_LIBRARY)
#define OSTREL_API __declspec(dllexport)
#else
#define OSTREL_API
#endif
#else
#define OSTREL_STDCALL
#define OSTREL_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* What a conversion returns. */
enum OstrelResult {
  OSTREL_DONE = 0,
  OSTREL_CANCELLED = 1,
  OSTREL_INTERNAL_ERROR = -1, /* the run could not be set up, or ended on an error of the library's own */
  OSTREL_FILE_ERROR = -2,     /* the input is no readable NX part, or a DXF file could not be written */
  OSTREL_EMPTY_INPUT_PATH = -22,
  OSTREL_EMPTY_OUTPUT_PATH = -23
};

/* Told whenever the percentage (0 to 100) of a phase grows. Level 0 is reading a part, level 2 converting its sheets.
 */
typedef void (*OstrelProgressCallback)(int* level, int* percent);

/* Asked between the steps of a conversion; any answer but 0 cancels it. */
typedef int (*OstrelPollCallback)(void);

/* Converts without a dialog. The percentages of the levels 0 to 2 become the texts of the three windows. `cancel_flag`
 * may be null; otherwise it is cleared at the start, and setting it cancels the conversion. */
OSTREL_API int execute2(const char* input, const char* output, const char* configuration, int parent_window,
                        const char* schema_folder, int text_window0, int text_window1, int text_window2,
                        int* cancel_flag);
OSTREL_API int execute2_U(const wchar_t* input, const wchar_t* output, const wchar_t* configuration, int parent_window,
                          const wchar_t* schema_folder, int text_window0, int text_window1, int text_window2,
                          int* cancel_flag);

/* Converts behind the library's own progress dialog, whose Abort button cancels. */
OSTREL_API int execute_parasolid(const char* input, const char* output, const char* configuration, int parent_window,
                                 const char* schema_folder);
OSTREL_API int execute_parasolid_U(const wchar_t* input, const wchar_t* output, const wchar_t* configuration,
                                   int parent_window, const wchar_t* schema_folder);

/* `execute_parasolid` for callers that need the standard calling convention. The 32-bit Windows library exports it as
 * "_execute_parasolidSC@20". */
OSTREL_API int OSTREL_STDCALL execute_parasolidSC(const char* input, const char* output, const char* configuration,
                                                  int parent_window, const char* schema_folder);

/* The same without a dialog, exported there as "_execute_parasolidSCNoDiag@16". */
OSTREL_API int OSTREL_STDCALL execute_parasolidSCNoDiag(const char* input, const char* output,
                                                        const char* configuration, const char* schema_folder);

/* Converts without a dialog, reporting to the callbacks. They stay installed for the later conversions of the process;
 * a null one keeps what was installed before. The last three arguments are not read. */
OSTREL_API int _zel_Execute(const wchar_t* input, const wchar_t* output, const wchar_t* configuration,
                            const wchar_t* schema_folder, OstrelProgressCallback progress, OstrelPollCallback poll,
                            int reserved0, int reserved1, int reserved2);

/* The version of the interface of `_zel_Execute`, which is 3. */
OSTREL_API int _zel_GetVornUtilVersion(void);

/* Reads a configuration file, and shows a message box when it cannot be opened. Converts nothing; always returns 0. */
OSTREL_API int Configuration_32(const char* configuration);

/* Stores the value and returns it. No conversion shows a box to save under another name, whatever the value. */
OSTREL_API int SetShowSaveAsBox(int show);

#ifdef __cplusplus
}
#endif

#endif /* OSTREL_OSTREL_H_ */
