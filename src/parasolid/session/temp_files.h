// The temporary files through which transmit data reaches the kernel. They lie in the system's temporary folder, and
// their names begin with a prefix that no other process has. The "folder name" below is that prefix.
#pragma once

#include <filesystem>
#include <string_view>

namespace ostrel {

// The temporary folder, then the process, the clock and a random number in hexadecimal: ".../1a4_2f3b_29".
std::filesystem::path MakeTempFolderName();

// An empty name makes a new prefix.
void SetTempFolderName(const std::filesystem::path& name);
// Makes one when none is held.
std::filesystem::path GetTempFolderName();
void FreeTempFolderName();

// The prefix, "tmp" and an extension such as ".x_b".
std::filesystem::path TempTransmitFile(std::string_view extension = ".x_b");
bool IsTempTransmitFile(const std::filesystem::path& path);
void DeleteTempTransmitFiles();

}  // namespace ostrel
