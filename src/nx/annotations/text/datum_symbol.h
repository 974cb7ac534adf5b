// The datum feature symbol that a text names with "<%C_DATUM>": a box, a stem and a hatched triangle.

#pragma once

#include "nx/records/output_entities.h"
#include "nx/records/text_run.h"

namespace ostrel {

struct UgDatumSymbol {
  Zel_Point3D in_box;  // where the datum's letter goes
  Zel_Point3D below;   // where the text goes on
  OutputEntityList lines;
};

UgDatumSymbol DrawUgDatumSymbol(const UgTextRun& run);

}  // namespace ostrel
