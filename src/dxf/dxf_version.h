// The three releases of DXF that can be written, and what tells them apart.
#pragma once

#include <string_view>

#include "dxf/dxf_stream.h"

namespace ostrel {

// The values are those of [ECRITURE DXF] VERSION.
enum class DxfVersion {
  R12 = 9,     // no markers, classes, objects, SPLINE, ELLIPSE, MTEXT or HATCH; no table but LTYPE, LAYER and STYLE
  R14 = 14,    // no lineweights and no plot styles
  R2000 = 15,  // all of these
};

// Any value that names no release means R2000.
DxfVersion ConfiguredDxfVersion();

inline bool WritesR12() { return ConfiguredDxfVersion() == DxfVersion::R12; }
inline bool WritesR2000() { return ConfiguredDxfVersion() == DxfVersion::R2000; }

// Writes group 100, except in an R12 file.
void WriteSubclassMarker(DxfStream& out, std::string_view marker);

}  // namespace ostrel
