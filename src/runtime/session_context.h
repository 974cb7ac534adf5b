// What the driver and the readers know of the running conversion by name. An empty path means "not set".
#pragma once

#include <filesystem>

namespace ostrel {

// The file that is read next: the part, or the transmit file while one of its sections is received.
std::filesystem::path& GetCurrentInputFileName();
inline void SetCurrentInputFileName(std::filesystem::path path) { GetCurrentInputFileName() = std::move(path); }

// The DXF file that is being written.
std::filesystem::path& GetOutputFileName();

// The schema folder, which goes to the kernel session.
std::filesystem::path& GetWorkDirectory();

// The number of parts that the run has converted.
int GetSessionCounter();
void SetSessionCounter(int count);

// Keeps the flag of the export SetShowSaveAsBox, on which nothing depends, and gives it back.
int StoreShowSaveAsBox(int show);

}  // namespace ostrel
