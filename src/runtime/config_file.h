// Reads a configuration file into the configuration record.
// What the reader does not know is passed over without a word, and what the file does not say keeps its value.
#pragma once

#include <filesystem>
#include <string_view>

#include "runtime/config.h"

namespace ostrel {

void ReadAllConfigSections(std::string_view text, ConverterConfig& config);

// Makes the current record that of a conversion: the defaults, then the file when it can be read, then the options
// that the road from NX to DXF depends on. A record is made when none is current.
void LoadConfigurationFile(const std::filesystem::path& path);

// The work of the export Configuration_32: reads the file and keeps nothing of it, or shows a message box when it
// cannot be opened.
void CheckConfigurationFile(const std::filesystem::path& path);

}  // namespace ostrel
