// Any curve object that a view, a symbol or a section line names, as an entity record.
#pragma once

#include <cstdint>

#include "records/select.h"

namespace ostrel {

// The curve behind a reference, with the object's attributes on the select too. Model curves come in model
// coordinates. The select is never null; it is empty when the reference names no curve, or one that cannot be read.
Ref<st_curve_select> ConvertUgCurve(int32_t reference);

}  // namespace ostrel
