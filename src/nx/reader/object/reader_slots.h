// The readers that are at work, how one is made, and the operations that a caller runs on the current one.
//
//   const auto session = CreateReaderForFormat(FileFormat::UgPart);
//   if (ReadWithCurrentReader(*session, path) == kAssemblyRead) ... session->component ...
//   ReleaseReaders();
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <span>

#include "formats/file_format.h"
#include "nx/reader/object/zel_reader.h"
#include "records/placement.h"
#include "runtime/config.h"

namespace ostrel {

// What a caller holds during a read. Making one starts the ids of components anew, and the unit at millimetres.
struct Zel_ReaderSession : Zel_Object {
  ComponentPtr component;  // The root of the last read.
};
Zel_SmartPtr<Zel_ReaderSession> CreateReaderSession();
inline void SetResultComponent(Zel_ReaderSession& holder, ComponentPtr root) { holder.component = std::move(root); }

// The unit in which readers hand out lengths: that of the root of the assembly last read.
Zel_Unit& SessionModelUnit();

// Makes a reader of the format the current one. Null, and no reader, for any format but that of NX parts.
Zel_SmartPtr<Zel_ReaderSession> CreateReaderForFormat(FileFormat format);

// Either may be null. The session's reader serves the components that ask for it.
const Zel_SmartPtr<Zel_Reader>& CurrentReader();
Zel_SmartPtr<Zel_Reader>& SessionReader();
void SetCurrentReader(Zel_SmartPtr<Zel_Reader> reader);
// A caller ends with this: a reader that is left when the process ends is not closed down.
void ReleaseReaders();

// These give false, and do nothing, without a current reader.
bool IsValidFileForCurrentReader(const Zel_String& path);
bool SetProgressCallbackForReader(ProgressCallback callback);
bool SetPollCallbackForReader(PollCallback callback);
bool SetProgressTargetForReader(int* target);
bool SetProgressWindows(const std::array<platform::WindowHandle, 3>& windows);  // For the levels 0 to 2.
bool SetReadTopoOff();
// Whether a general option of the reader's configuration is 1: IsReaderOptionOn(&GeneralOptions::show_axis).
bool IsReaderOptionOn(int GeneralOptions::*option);

// Shows a line in the built-in progress dialog, unless that is switched off or SILENT_MODE is 1.
void SetProgressDialogText(const Zel_String& text);

// An empty path leaves the setting as it is.
struct ReadSettings {
  std::filesystem::path configuration_file;  // Read over the reader's configuration, or over the defaults.
  std::filesystem::path schema_folder;
  std::filesystem::path temp_folder;  // A prefix, as for `SetTempFolderName`.
  std::filesystem::path xml_log;      // Receives the tree.
};

inline constexpr int kAssemblyRead = 0;
inline constexpr int kNoCurrentReader = -1;
inline constexpr int kFileNotAccepted = -2;

// Reads the tree of components into the holder, counts it, and makes the reader's configuration the current one.
// A file that is not accepted leaves a single component of its name.
int ReadWithCurrentReader(Zel_ReaderSession& holder, const Zel_String& path, const ReadSettings& settings = {});

// The log is one "root" element. Opening gives false for a file that cannot be written.
bool OpenXmlLog(const std::filesystem::path& path);
void CloseXmlLog();
// Null while no log is open.
std::FILE* GetLogStream();

// From the origin and the three axes, in that order.
st_transformation NewPlacementRecord(std::span<const double, 12> values);

}  // namespace ostrel
