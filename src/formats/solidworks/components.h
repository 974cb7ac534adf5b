// The components of a SolidWorks assembly, with their files and placements.
#pragma once

#include <vector>

#include "formats/component_list.h"
#include "formats/solidworks/object_reader.h"
#include "util/zel_string.h"

namespace ostrel {

struct SwComponent {
  ListedPlacement placement = kIdentityPlacement;
  Zel_String path;  // The best that is known; the file need not exist.
  Zel_String configuration;
  Zel_String instance_name;
  bool is_assembly = false;
};

// Without components unless the code is `Done`.
struct SwComponents {
  SwReadingCode code = SwReadingCode::Done;
  std::vector<SwComponent> components;
};

enum class SwDocumentType { Other = 0, Assembly = 1, Part = 2 };
SwDocumentType SwDocumentKind(const Zel_String& path);

// The placements are composed with that of the document.
SwComponents ReadSolidWorksComponents(const SwComponent& document, int configuration);

struct SwComponentList {
  SwReadingCode code = SwReadingCode::Done;
  ListedComponents list;
};

// Nothing for a path that names no SolidWorks document.
std::optional<SwComponentList> ListSolidWorksComponents(const Zel_String& path);

}  // namespace ostrel
