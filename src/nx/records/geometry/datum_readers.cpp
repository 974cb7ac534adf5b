/*
 * Turns planes, datums, coordinate systems and layer categories into records from the blocks
 * attached to their object table entries. ReadDatum tests the kind, finds the block, calls the
 * builder for that kind and then writes the header, so a builder fills in geometry alone. The
 * block's direction field depends on the kind: it is a plane's normal, but a datum axis's end
 * point. Layer categories get no header and bypass ReadDatum.
 */
#include "nx/records/geometry/datum_readers.h"

#include <cmath>

#include "nx/records/geometry/entity_attributes.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/view_transforms.h"

namespace ostrel {
namespace {

// Has `make` build the entity of an object from its block, and gives it its header.
template <typename Make>
auto ReadDatum(int32_t object, ObjectKind kind, Make make) -> decltype(make(UgGeometryRecord())) {
  // The entry is dereferenced below without a null test, so the kind test has to come first.
  if (!IsUgObjectOfKind(object, kind)) return nullptr;
  const UgObjectEntry& entry = *FindUgObjectEntry(object);
  const UgGeometryRecord* block = entry.Attached<UgGeometryRecord>();
  if (block == nullptr) return nullptr;
  auto entity = make(*block);
  entity->header = MakeUgEntityHeader(object, block->name, block->display);
  if (kind == ObjectKind::CSYSTEM || kind == ObjectKind::DAXIS) CopyUgIdList(entry.refSets, entity->header);
  return entity;
}

// Leaves out the normal's smallest component, which keeps the result far from zero.
Zel_Vector3D Perpendicular(const Zel_Vector3D& normal) {
  const double x = std::abs(normal.x);
  const double y = std::abs(normal.y);
  const double z = std::abs(normal.z);
  // For a unit normal the two components kept give a length of at least 0.81. The sign makes the
  // result's larger component follow the normal's largest: (0, 0, 1) gives (1, 0, 0), and (1, 0,
  // 0) gives (0, 0, 1).
  if (y <= x && y <= z) return Zel_Vector3D(normal.z, 0, -normal.x) * (x <= z ? 1 : -1);
  if (x <= y && x <= z) return Zel_Vector3D(0, normal.z, -normal.y) * (y <= z ? 1 : -1);
  return Zel_Vector3D(normal.y, -normal.x, 0) * (x <= y ? 1 : -1);
}

// The record of a plane gives no direction within it.
Ref<st_plane> MakePlaneEntity(const UgGeometryRecord& block) {
  Ref<st_plane> plane = MakeRecord<st_plane>();
  plane->position = {.location = block.origin, .ref_direction = {}, .axis = block.direction};
  return plane;
}

Ref<st_plane> MakeDatumPlaneEntity(const UgGeometryRecord& block) {
  Ref<st_plane> plane = MakePlaneEntity(block);
  plane->position.ref_direction = Normalized(Perpendicular(block.direction));
  return plane;
}

Ref<st_placement_record> MakeCsystemEntity(const UgGeometryRecord& block) {
  const UgMatrix& matrix = GetUgViewMatrix(block.matrix_ref);
  Ref<st_placement_record> system = st_new_axis2_placement_3d();
  // Row 1 is not stored, since the other two directions already determine the third of a
  // right-handed placement.
  system->placement = {
      .location = block.origin, .ref_direction = UgMatrixRow(matrix, 0), .axis = UgMatrixRow(matrix, 2)};
  return system;
}

Ref<st_direction_record> MakeDatumAxisDirection(const UgGeometryRecord& block) {
  Ref<st_direction_record> direction = st_new_direction();
  // An axis from (1, 0, 0) to (1, 0, 5) gives (0, 0, 5): the length is kept, not normalised.
  direction->direction_ratios = block.direction - block.origin;
  return direction;
}

Ref<st_line> MakeDatumAxisLine(const UgGeometryRecord& block) { return MakeLine(block.origin, block.direction); }

}  // namespace

Ref<st_plane> ReadUgPlane(int32_t object) { return ReadDatum(object, ObjectKind::PLANE, MakePlaneEntity); }

Ref<st_plane> ReadUgDPlane(int32_t object) { return ReadDatum(object, ObjectKind::DPLANE, MakeDatumPlaneEntity); }

Ref<st_placement_record> ReadUgCsystem(int32_t object) {
  return ReadDatum(object, ObjectKind::CSYSTEM, MakeCsystemEntity);
}

Ref<st_direction_record> ReadUgDAxis(int32_t object) {
  return ReadDatum(object, ObjectKind::DAXIS, MakeDatumAxisDirection);
}

Ref<st_line> ReadUgDAxisLine(int32_t object) { return ReadDatum(object, ObjectKind::DAXIS, MakeDatumAxisLine); }

std::optional<UgLayerCategory> ReadUgLayerCategory(int32_t object) {
  if (!IsUgObjectOfKind(object, ObjectKind::LAYER_category)) return std::nullopt;
  const UgLayerCategory* category = FindUgObjectEntry(object)->Attached<UgLayerCategory>();
  // The empty optional is kept for objects of another kind, so a missing block still gives a
  // category.
  return category != nullptr ? *category : UgLayerCategory{.flags = AllUgLayers()};
}

}  // namespace ostrel
