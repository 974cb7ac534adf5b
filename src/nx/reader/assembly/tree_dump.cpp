// The lines of the tree dump.
#include "nx/reader/assembly/tree_dump.h"

#include <string>

#include "nx/partfile/sections.h"
#include "parasolid/ug_session.h"
#include "platform/encoding.h"

namespace ostrel {
namespace {

// Null without a session as well as with a closed dump; the writers test this one result for both.
std::FILE* Stream() { return CurrentUgSession() ? CurrentUgSession()->treeDumpStream.get() : nullptr; }

// The content is written unescaped, on a line of its own between the tags.
void WriteElement(const std::string& tag, const std::string& content) {
  TreeDumpWrite("<" + tag + ">\n" + content + "\n</" + tag + ">\n");
}

}  // namespace

bool TreeDumpOpen(const std::filesystem::path& file) {
  if (UgSession* session = CurrentUgSession()) session->treeDumpStream = platform::OpenFile(file, "w");
  // If the file could not be opened, this writes nothing, and the result below is false.
  TreeDumpWrite("<ROOT>\n");
  return Stream() != nullptr;
}

void TreeDumpOpenPart(const std::filesystem::path& part) {
  // The stem drops the folder and the extension: "wheel.prt" opens P_wheel. The closing call must
  // get the same part for the tags to pair.
  TreeDumpWrite("<P_" + platform::NarrowText(part.stem()) + ">\n");
}

void TreeDumpClosePart(const std::filesystem::path& part) {
  TreeDumpWrite("</P_" + platform::NarrowText(part.stem()) + ">\n");
}

void TreeDumpOpenSection(int32_t section) {
  // Leaves before the section is asked for its type, visibility and layer, which a closed dump
  // does not need.
  if (!Stream()) return;
  const UgSectionType type = GetUgSectionType(section);
  TreeDumpWrite("<PART>\n");
  WriteElement("TYPE", type == UgSectionType::Sheet          ? "SURFACE"
                       : type == UgSectionType::Construction ? "CONSTRUCTION"
                                                             : "USE");
  WriteElement("STATUS", IsUgSectionInvisible(section) ? "INVISIBLE" : "VISIBLE");
  WriteElement("LEVEL", "Level : " + std::to_string(GetUgSectionLayer(section)));
}

void TreeDumpCloseSection() { TreeDumpWrite("</PART>\n"); }

void TreeDumpWrite(std::string_view text, bool escape) {
  if (!Stream()) return;
  for (const char& c : text) {
    // With `escape`, "a&b" becomes "a&amp;b". It is off by default because the callers here pass
    // finished tags, which escaping would spoil.
    const std::string_view entity = !escape ? "" : c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : "";
    platform::Write(Stream(), entity.empty() ? std::string_view(&c, 1) : entity);
  }
}

}  // namespace ostrel
