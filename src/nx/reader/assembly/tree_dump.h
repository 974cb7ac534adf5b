// A dump of what a conversion walks over: one element for each part, and inside it one for each embedded section.
// It is for developers. No conversion opens it, and while it is closed all of these do nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace ostrel {

// The dump belongs to the current reader session, and ends with it.
bool TreeDumpOpen(const std::filesystem::path& file);

void TreeDumpOpenPart(const std::filesystem::path& part);
void TreeDumpClosePart(const std::filesystem::path& part);
void TreeDumpOpenSection(int32_t section);
void TreeDumpCloseSection();
void TreeDumpWrite(std::string_view text, bool escape = false);

}  // namespace ostrel
