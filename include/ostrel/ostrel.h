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
#define OSTREL_STDCALL_API /* exported by a definition file, under decorated names */
#if defined(__MINGW32__) && !defined(_WIN64)
/* The two entries of the standard calling convention are exported under the names that Microsoft's compiler gives
 * them, which have one underscore more than MinGW's. This names them so for MinGW's GCC and Clang, in callers and in
 * the library alike, so that they link through the import library or the DLL itself as the other entries do. */
#define OSTREL_LINK_NAME(name) __asm__(name)
#endif
#if defined(OSTREL_BUILDING_LIBRARY)
#define OSTREL_API __declspec(dllexport)
#else
#define OSTREL_API
#endif
#else
#define OSTREL_STDCALL
#define OSTREL_STDCALL_API OSTREL_API
#define OSTREL_API __attribute__((visibility("default")))
#endif
#ifndef OSTREL_LINK_NAME
#define OSTREL_LINK_NAME(name)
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
OSTREL_STDCALL_API int OSTREL_STDCALL execute_parasolidSC(const char* input, const char* output,
                                                          const char* configuration, int parent_window,
                                                          const char* schema_folder)
    OSTREL_LINK_NAME("__execute_parasolidSC@20");

/* The same without a dialog, exported there as "_execute_parasolidSCNoDiag@16". */
OSTREL_STDCALL_API int OSTREL_STDCALL execute_parasolidSCNoDiag(const char* input, const char* output,
                                                                const char* configuration, const char* schema_folder)
    OSTREL_LINK_NAME("__execute_parasolidSCNoDiag@16");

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

/* ---- Questions about a file ----
 *
 * None of these may be called while a conversion runs. A path may be null; no other pointer may, unless that is said.
 * What a function hands out belongs to the library's allocator, and goes back through the function named for it. */

/* 1 for an NX part file, else -1. */
OSTREL_API int _IsUgFile(const char* path);
OSTREL_API int _IsUgFile_U(const wchar_t* path);

/* 0 for a part of V15 or later, -1 for an older one, 1 for any other file. */
OSTREL_API int _ugr_IsValidFile(const wchar_t* path);

/* The release that wrote a part: 10 to 18 for those versions of Unigraphics, 19 to 25 for NX 1 to NX 7, and 26 for a
 * format that is not known. The result is 1; or -1, which the release then is too. */
OSTREL_API int _GetUgFileVersion(const char* path, int* release);
OSTREL_API int _GetUgFileVersion_U(const wchar_t* path, int* release);
/* The same with the results 0 and 1. */
OSTREL_API int _ugr_GetFileVersion(const wchar_t* path, int* release);

/* The components that an assembly holds directly. For each there is the path of its file as the assembly stores it
 * (empty when it is not found there), and a placement of 13 numbers: three axes, the origin in metres, and a scale.
 * `has_geometry` is the number of the part's own bodies or, without any, 1 when it has curves or points.
 * The result is 0, also for a file that is no part or has no components (nothing is handed out then); -1 for an empty
 * path; 1 for any other failure. */
OSTREL_API int _GetListComponentUg(int* has_geometry, const char* path, char*** paths, double*** placements,
                                   int* count);
OSTREL_API int _GetListComponentUg_U(int* has_geometry, const wchar_t* path, wchar_t*** paths, double*** placements,
                                     int* count);
/* The same, but an empty path gives 1. */
OSTREL_API int _ugr_GetListComponent(int* has_geometry, const wchar_t* path, wchar_t*** paths, double*** placements,
                                     int* count);

/* These free a list and set its two pointers to null; null pointers are passed over. The results are 0, 1 and 0. */
OSTREL_API int _FreeListComponentUg(char*** paths, double*** placements, int count);
OSTREL_API int _FreeListComponentUg_U(wchar_t*** paths, double*** placements, int count);
OSTREL_API int _ugr_FreeListComponent(wchar_t*** paths, double*** placements, int count);

/* The picture of the drawing or of the model that a part stores, usually a JPEG. Set `data` to null and `size` to 0
 * first: they stay so when there is no such picture. The result is 0, or 1 for a file that cannot hold pictures. */
OSTREL_API int _ugr_GetPreview2d(const wchar_t* path, void** data, int* size);
OSTREL_API int _ugr_GetPreview3d(const wchar_t* path, void** data, int* size);
OSTREL_API int _ugr_FreePreview(void** data, int* size);

/* The fixed text "Unigraphics NX3", which hosts of the reader expect, and its length. The result is 0. */
OSTREL_API int _ugr_GetLastVersionProcessed(wchar_t** text, int* length);
OSTREL_API int _ugr_FreeLastVersionProcessed(wchar_t** text, int* length);

/* The version of the NX reader (7) under its two names, and that of the reader interface (1). */
OSTREL_API int _ugr_GetZelVersion(void);
OSTREL_API int _get_ugr_version(void);
OSTREL_API int _get_xr_version(void);

/* ---- Other formats ---- */

/* 1 when the file has that format, else 0. Only an NX part is told by its content; the others by their extensions. */
OSTREL_API int _IsUnigraphicsFile(const char* path);
OSTREL_API int _IsUnigraphicsFile_U(const wchar_t* path);
OSTREL_API int _IsParasolidFile(const char* path);
OSTREL_API int _IsParasolidFile_U(const wchar_t* path);
OSTREL_API int _IsSolidWorksFile(const char* path);
OSTREL_API int _IsSolidWorksFile_U(const wchar_t* path);
OSTREL_API int _IsSolidEdgeFile(const char* path);
OSTREL_API int _IsSolidEdgeFile_U(const wchar_t* path);

/* The components of a SolidWorks assembly, laid out as those of an NX one; `has_geometry` is always 0. The result is 0
 * when there are some; -1 for a path with another extension; else 1, and then `count` is 0 or says what failed:
 *
 *   -1       the file has no name                 -6          the document has no components
 *   -3       no configuration can be used         -7, -8, -9  a rotation, translation or scale cannot be read
 *   -4       the document refers to no file       -11         the file is no document that this reader knows */
OSTREL_API int _swr_GetListComponent(int* has_geometry, const wchar_t* path, wchar_t*** paths, double*** placements,
                                     int* count);

/* The same for Solid Edge. The result is 0, also without components, or -1 for a path with another extension. */
OSTREL_API int _ser_GetListComponent(int* has_geometry, const wchar_t* path, wchar_t*** paths, double*** placements,
                                     int* count);

/* Other names of `_FreeListComponentUg_U`. */
OSTREL_API int _swr_FreeListComponent(wchar_t*** paths, double*** placements, int count);
OSTREL_API int _ser_FreeListComponent(wchar_t*** paths, double*** placements, int count);

/* The preview of a SolidWorks document as a BMP file. The result is 0; 1 for an empty path; -1 when there is none. */
OSTREL_API int _swr_GetPreview3d(const wchar_t* path, void** data, int* size);
OSTREL_API int _swr_FreePreview(void** data, int* size);

#ifdef __cplusplus
}
#endif

#endif /* OSTREL_OSTREL_H_ */
