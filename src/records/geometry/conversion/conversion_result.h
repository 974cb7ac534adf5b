// What the conversion of a curve or a surface to B-spline form gives, for callers that go on to change it.
#pragma once

#include <utility>

#include "records/record.h"

namespace ostrel {

enum class ConversionStatus {
  Failed = -1,
  New = 0,  // Without a result for a composite of several segments, a failed offset or a failed ruled surface.
  Own = 1,  // The result is the input's own record: copy it before changing it.
};

template <class Bspline>
struct BsplineConversion {
  Ref<Bspline> bspline;
  ConversionStatus status = ConversionStatus::Failed;
};

template <class Bspline>
BsplineConversion<Bspline> NewOrFailed(Ref<Bspline> bspline) {
  const ConversionStatus status = bspline ? ConversionStatus::New : ConversionStatus::Failed;
  return {std::move(bspline), status};
}

// For a record that has the form already. The status, not the type, keeps callers from changing it.
template <class Bspline>
BsplineConversion<Bspline> OwnRecord(const Bspline& bspline) {
  return {st_add_reference(const_cast<Bspline*>(&bspline)), ConversionStatus::Own};
}

// The result as a record that the input does not hold.
template <class Bspline>
Ref<Bspline> Unshared(const BsplineConversion<Bspline>& conversion) {
  return conversion.status == ConversionStatus::Own ? CopyRecord(conversion.bspline) : conversion.bspline;
}

}  // namespace ostrel
