/*
 * Derives the factors between part units, kernel metres and output units. Everything is read at
 * the time of the call from the current part, the model header, the session and the options, so a
 * result holds only while these stay the same.
 */
#include "nx/records/tables/units.h"

#include "nx/partfile/part_context.h"
#include "records/model_header.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

bool ConvertsInches() { return CurrentOptions().transformation.inch_to_mm == 1; }

}  // namespace

UgUnits GetUgPartUnits() {
  const UgPartContext* part = CurrentUgPartContext();
  return part != nullptr ? part->units : UgUnits::Millimetre;
}

double GetUgUnitScale() { return GetUgPartUnits() == UgUnits::Inch && ConvertsInches() ? kMillimetresPerInch : 1.0; }

double MillimetresPerDrawnUnit() { return CurrentPart().file_units == UgUnits::Inch ? kMillimetresPerInch : 1.0; }

st_transformation ScaleTransformToModelUnits(st_transformation placement) {
  const st_model_header* model = GetCurrentModelHeader();
  const bool model_in_inches = model != nullptr && model->length_unit.unit_kind == st_named_unit::kInch;
  if (model_in_inches && !ConvertsInches()) {
    placement.local_origin *= kInchesPerMetre;
    return placement;
  }
  // For an inch part and a millimetre header, an origin of 0.0254 becomes 25.4, and a scale of 1
  // becomes 25.4.
  placement.local_origin *= kMillimetresPerMetre;
  if (model_in_inches || GetUgPartUnits() == UgUnits::Inch) placement.scale *= kMillimetresPerInch;
  return placement;
}

void ScaleComponentToPartUnits(st_transformation& placement) {
  if (!ConvertsInches()) return;
  const UgUnits top_units = SessionSettings().TopPartUnits;
  // At most one of the two cases applies; equal units leave the scale alone. A millimetre
  // component under an inch top part goes from 1 to 1/25.4.
  if (top_units == UgUnits::Inch && GetUgPartUnits() == UgUnits::Millimetre) placement.scale /= kMillimetresPerInch;
  if (top_units == UgUnits::Millimetre && GetUgPartUnits() == UgUnits::Inch) placement.scale *= kMillimetresPerInch;
}

}  // namespace ostrel
