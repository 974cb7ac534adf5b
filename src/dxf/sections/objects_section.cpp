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

// The dictionary of plot styles holds one, "Normal", which is also what a layer that names none takes.
void WritePlotStyles(DxfStream& out, std::int64_t dictionary, std::int64_t owner, std::int64_t normal) {
  WriteOwnedObjectHead(out, "ACDBDICTIONARYWDFLT", dictionary, owner);
  WriteSubclassMarker(out, "AcDbDictionary");
  WriteDictionaryEntry(out, "Normal", normal);
  WriteSubclassMarker(out, "AcDbDictionaryWithDefault");
  WriteIntGroup(out, group::object::kDefaultEntry, normal);
  WriteOwnedObjectHead(out, "ACDBPLACEHOLDER", normal, dictionary);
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

void WriteObjectsSection(DxfStream& out, std::optional<std::int64_t> plot_style) {
  const std::int64_t root = TakeHandle();
  const std::int64_t groups = TakeHandle();
  const std::int64_t multiline_styles = TakeHandle();
  const std::int64_t standard_style = TakeHandle();
  const std::int64_t plot_styles = plot_style ? TakeHandle() : 0;

  WriteSectionEnd(out);
  WriteSectionStart(out, "OBJECTS");
  WriteObjectHead(out, "DICTIONARY", root);
  WriteSubclassMarker(out, "AcDbDictionary");
  WriteDictionaryEntry(out, "ACAD_GROUP", groups);
  WriteDictionaryEntry(out, "ACAD_MLINESTYLE", multiline_styles);
  if (plot_style) WriteDictionaryEntry(out, "ACAD_PLOTSTYLENAME", plot_styles);
  WriteDictionaryHead(out, groups, root);
  WriteDictionaryHead(out, multiline_styles, root);
  WriteDictionaryEntry(out, "STANDARD", standard_style);
  if (plot_style) WritePlotStyles(out, plot_styles, root, *plot_style);
  TakeImageDefinitions(out);
  WriteOwnedObjectHead(out, "MLINESTYLE", standard_style, multiline_styles);
  WriteFixedGroups(out, kStandardMultilineStyle);
  // A dictionary that belongs to none, as the root does.
  WriteObjectHead(out, "DICTIONARY", TakeHandle());
  WriteSubclassMarker(out, "AcDbDictionary");
}

}  // namespace ostrel
