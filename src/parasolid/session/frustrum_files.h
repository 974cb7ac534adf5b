// The callbacks through which the kernel reads and writes files. At most 32 are open at a time.
// A file's name is the kernel's key, in which '\' separates folders, and an extension made of guise and format: ".x_b".
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>

#include "kernel/pk/session.h"

namespace ostrel {

// Where files of the guise `Schema` are looked for. Every start of the kernel sets it.
std::filesystem::path& SchemaFolder();

FrustrumStatus StartFrustrum();
FrustrumStatus AbortFrustrum();
// Closes every file that is still open.
FrustrumStatus FSTOP();

// An open gives a stream from 1 to 32, the lowest that is free, or -1 when it fails.
// With `skip_header` reading begins behind the text header, if the file has one. The 8-bit open tries the extension
// ".sch_txt" as well, and tells the read report what it found.
FrustrumStatus FFOPRD(FileGuise guise, TransmitFileFormat format, std::string_view key, bool skip_header, int& stream);
FrustrumStatus PKF_Unicode_open_read(FileGuise guise, TransmitFileFormat format, std::wstring_view key,
                                     bool skip_header, int& stream);

// Creates a file with a text header. `header` holds the kernel's own items, each ended by ';'.
FrustrumStatus FFOPWR(FileGuise guise, TransmitFileFormat format, std::string_view key, std::string_view header,
                      int& stream);
FrustrumStatus PKF_Unicode_open_write(FileGuise guise, TransmitFileFormat format, std::wstring_view key,
                                      std::string_view header, int& stream);

// A text file gives one line for each call, with its line feed.
FrustrumStatus FFREAD(FileGuise guise, int stream, std::span<char> buffer, std::size_t& count);
FrustrumStatus FFWRIT(FileGuise guise, int stream, std::string_view data);

// Abandoning a file that was being written deletes it. The stream is free afterwards, whatever the answer.
FrustrumStatus FFCLOS(int stream, CloseAction action);

}  // namespace ostrel
