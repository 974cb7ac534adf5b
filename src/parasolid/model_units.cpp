/*
 * Fills the unit and text fields of a model header. The scale stored there is what
 * `KernelLengthScale` hands to the geometry converters, so it has to be set before they run.
 */
#include "parasolid/model_units.h"

#include "records/model_header.h"
#include "runtime/config.h"

namespace ostrel {

void SetModelUnits(st_model_header& model, UgUnits part_units) {
  // One flag decides all four fields, so text, name, scale and unit agree.
  const bool in_inches = part_units == UgUnits::Inch && CurrentOptions().transformation.inch_to_mm != 1;
  model.unit_flag_text = in_inches ? "1" : "2";
  model.unit_name = in_inches ? "IN" : "MM";
  model.unit_scale = in_inches ? kInchesPerMetre : kMillimetresPerMetre;
  model.length_unit.unit_kind = in_inches ? st_named_unit::kInch : st_named_unit::kMillimetre;
}

double KernelLengthScale() {
  const st_model_header* model = GetCurrentModelHeader();
  // Without a current model, 0.025 metres becomes 25 millimetres.
  return model != nullptr ? model->unit_scale : kMillimetresPerMetre;
}

void FillStepHeader(st_model_header& header) {
  header.name = "name";
  header.preprocessor_version = "version";
  header.originating_system = "XMT";
  header.authors.assign(1, "");
  header.organisations.assign(1, "");
  header.schemas.assign(1, CurrentOptions().step.write_color != 0 ? "AUTOMOTIVE_DESIGN { 1 0 10303 214 0 1 1 1 }"
                                                                  : "CONFIG_CONTROL_DESIGN");
  // Keeps the first text, so the list must not be empty.
  header.leading_texts = {header.leading_texts.front(), "", "", "", "", "", "1.0"};
  header.unit_flag_text = "2";
  header.unit_name = "MM";
  header.trailing_texts = {"1000", "1.0", "000620.154000"};
  header.unit_scale = kMillimetresPerMetre;
}

}  // namespace ostrel
