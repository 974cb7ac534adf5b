// The geometry readers as the conversion of a part's model calls them: an entity without a layer gets `kUgNoLayer`.
#pragma once

#include <cstdint>

#include "nx/records/geometry/curve_readers.h"
#include "nx/records/geometry/datum_readers.h"
#include "nx/records/geometry/entity_attributes.h"

namespace ostrel {

template <typename Entity>
Ref<Entity> WithUgLayer(Ref<Entity> entity) {
  if (entity && entity->header.layer == 0) entity->header.layer = kUgNoLayer;
  return entity;
}

inline auto ReadUgPointEntity(int32_t object) { return WithUgLayer(ReadUgPoint(object)); }
inline auto ReadUgLineEntity(int32_t object) { return WithUgLayer(ReadUgLine(object)); }
inline auto ReadUgEllipseEntity(int32_t object) { return WithUgLayer(ReadUgEllipse(object)); }
inline auto ReadUgParabolaEntity(int32_t object) { return WithUgLayer(ReadUgParabola(object)); }
inline auto ReadUgHyperbolaEntity(int32_t object) { return WithUgLayer(ReadUgHyperbola(object)); }
inline auto ReadUgArcEntity(int32_t object) { return WithUgLayer(ReadUgArc(object)); }
inline auto ReadUgBCurveEntity(int32_t object) { return WithUgLayer(ReadUgBCurve(object)); }
inline auto ReadUgPlaneEntity(int32_t object) { return WithUgLayer(ReadUgPlane(object)); }
inline auto ReadUgDPlaneEntity(int32_t object) { return WithUgLayer(ReadUgDPlane(object)); }
inline auto ReadUgDAxisEntity(int32_t object) { return WithUgLayer(ReadUgDAxis(object)); }
inline auto ReadUgDAxisLineEntity(int32_t object) { return WithUgLayer(ReadUgDAxisLine(object)); }
inline auto ReadUgCsystemEntity(int32_t object) { return WithUgLayer(ReadUgCsystem(object)); }
inline auto ReadUgLayerCategoryEntity(int32_t object) { return ReadUgLayerCategory(object); }

// An automatic tangent line: the geometry of the B-curve that it names, under attributes of its own. It is blanked
// when a model view of the occurrence that owns it hides its layer.
Ref<st_b_spline_curve> ReadUgTlineEntity(int32_t object);

}  // namespace ostrel
