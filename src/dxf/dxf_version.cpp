// The three releases of DXF that can be written.
#include "dxf/dxf_version.h"

#include "dxf/group_codes.h"
#include "runtime/config.h"

namespace ostrel {

DxfVersion ConfiguredDxfVersion() {
  const auto version = static_cast<DxfVersion>(CurrentOptions().dxf.version);
  return version == DxfVersion::R12 || version == DxfVersion::R14 ? version : DxfVersion::R2000;
}

void WriteSubclassMarker(DxfStream& out, std::string_view marker) {
  if (!WritesR12()) WriteGroup(out, group::kSubclass, marker);
}

}  // namespace ostrel
