// The components of a Solid Edge document, which its stream "Attachments" lists with their placements.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "formats/component_list.h"
#include "formats/compound/compound_file.h"
#include "util/zel_string.h"

namespace ostrel {

enum class SeDocumentType { Other = 0, Assembly = 1, Single = 2 };
SeDocumentType SolidEdgeDocumentKind(const Zel_String& path);

// One occurrence of an attached document.
struct SeAttachment {
  std::array<double, 16> placement{};  // Four rows: the three axes and the origin.
  Zel_String path;
  Zel_String name;
  std::optional<bool> is_assembly;
  bool is_visible = true;
};

// `root` is the start of the paths of the document's streams, "\Root Entry\".

// 0 when the document does not say. The version also goes to the read report, under `path`.
int GetSolidEdgeVersion(CompoundFileState& file, const Zel_String& path, std::string_view root);

// The occurrences up to the first that is cut off; nothing when the stream is missing or too short to hold one.
std::optional<std::vector<SeAttachment>> ReadSolidEdgeAttachments(CompoundFileState& file, const Zel_String& path,
                                                                  std::string_view root);

// None for a document that cannot be read.
std::vector<SeAttachment> ReadSolidEdgeDocument(const Zel_String& path, std::string_view root);

// A component whose recorded file is not there is named in the document's folder. Nothing for a path that names no
// Solid Edge document.
std::optional<ListedComponents> ListSolidEdgeComponents(const Zel_String& path);

}  // namespace ostrel
