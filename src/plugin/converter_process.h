// Runs the converter. It is a 32-bit library and the host is a 64-bit program, so the console program stands between.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillat {

// Waits for the console program to end. False when it cannot be started. Whether it succeeded shows only in the
// files that it leaves.
bool RunConverter(std::wstring_view library, const std::filesystem::path& input, const std::filesystem::path& output);

// Why `RunConverter` last failed.
std::wstring GetConverterErrorText();

}  // namespace quillat
