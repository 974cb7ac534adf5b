// The OBJECTS section of the files above R12.
#include "dxf/sections/objects_section.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "dxf/dxf_version.h"
#include "dxf/group_codes.h"
#include "dxf/sections/symbol_table.h"
#include "platform/files.h"

namespace ostrel {
namespace {

// Two lines, half a unit to either side, in the layer's colour and line type.
constexpr FixedGroup kStandardMultilineStyle[] = {
    {100, "AcDbMlineStyle"},
    {2, "STANDARD"},
    {70, "     0"},
    {3, ""},
    {62, "     0"},
    {51, "90.0"},
    {52, "90.0"},
    {71, "     2"},
    {49, "0.5"},
    {62, "   256"},
    {6, "BYLAYER"},
    {49, "-0.5"},
    {62, "   256"},
    {6, "BYLAYER"},
};

// No object of the file has this handle; readers drop the dictionary that names it.
constexpr std::int64_t kAbsentOwner = 22;

void WriteObjectHead(DxfStream& out, std::string_view type, std::int64_t handle) {
  WriteGroup(out, group::kType, type);
  WriteIntGroup(out, group::kHandle, handle);
}

void WriteOwnedObjectHead(DxfStream& out, std::string_view type, std::int64_t handle, std::int64_t owner) {
  WriteObjectHead(out, type, handle);
  WriteGroup(out, group::object::kBracket, "{ACAD_REACTORS");
  WriteIntGroup(out, group::object::kOwner, owner);
  WriteGroup(out, group::object::kBracket, "}");
}

void WriteDictionaryHead(DxfStream& out, std::int64_t handle, std::int64_t owner) {
  WriteOwnedObjectHead(out, "DICTIONARY", handle, owner);
  WriteSubclassMarker(out, "AcDbDictionary");
}

void WriteDictionaryEntry(DxfStream& out, std::string_view name, std::int64_t handle) {
  WriteGroup(out, group::object::kEntryName, name);
  WriteIntGroup(out, group::object::kEntryHandle, handle);
}

// Outside Windows the temporary folder is shared, so only a file of the user's own is believed.
void TakeImageDefinitions(DxfStream& out) {
  const std::filesystem::path path = platform::TempFolder() / "imagedef.txt";
  if (!platform::IsOwnRegularFile(path)) return;
  if (const auto bytes = platform::ReadWholeFile(path)) {
    for (const std::uint8_t byte : *bytes) {
      if (byte != '\r') out.text += static_cast<char>(byte);
    }
    if (!out.text.ends_with('\n')) out.text += '\n';
  }
  platform::RemoveFile(path);
}

}  // namespace

void WriteObjectsSection(DxfStream& out) {
  const std::int64_t root = TakeHandle();
  const std::int64_t groups = TakeHandle();
  const std::int64_t multiline_styles = TakeHandle();
  const std::int64_t standard_style = TakeHandle();

  WriteSectionEnd(out);
  WriteSectionStart(out, "OBJECTS");
  WriteObjectHead(out, "DICTIONARY", root);
  WriteSubclassMarker(out, "AcDbDictionary");
  WriteDictionaryEntry(out, "ACAD_GROUP", groups);
  WriteDictionaryEntry(out, "ACAD_MLINESTYLE", multiline_styles);
  WriteDictionaryHead(out, groups, root);
  WriteDictionaryHead(out, multiline_styles, root);
  WriteDictionaryEntry(out, "STANDARD", standard_style);
  TakeImageDefinitions(out);
  WriteOwnedObjectHead(out, "MLINESTYLE", standard_style, multiline_styles);
  WriteFixedGroups(out, kStandardMultilineStyle);
  WriteDictionaryHead(out, TakeHandle(), kAbsentOwner);
}

}  // namespace ostrel
