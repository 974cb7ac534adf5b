// The streams of a SolidWorks document's storage "Contents", as they are stored or unpacked into transmit files.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "formats/solidworks/document.h"

namespace ostrel {

// What stands in front of the unpacked data.
extern const std::string_view kParasolidHeaderText;

// The stream as it is stored; nothing when it is missing, cut off or empty.
std::optional<Bytes> ReadContentsStream(SolidWorksStorage& document, std::string_view name);

// Unpacks the stream into a transmit file, which is made afresh. False when that fails.
bool ExtractContentsStream(SolidWorksStorage& document, std::string_view name, const std::filesystem::path& output);

}  // namespace ostrel
