// What is read of layer categories and datum objects while the object table is built, and kept with their entries.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "nx/partfile/display_header.h"
#include "nx/partfile/field_values.h"
#include "parasolid/ug_session.h"
#include "util/geometry.h"

namespace ostrel {

struct UgLayerCategory {
  std::string name;
  std::string description;
  UgLayerFlags flags{};  // 1 for the layers of the category.
};

// A coordinate system, datum axis, datum plane or plane.
struct UgGeometryRecord {
  std::string name;
  Zel_Point3D origin;
  // The normal of a plane, the end point of an axis; a coordinate system has none.
  Zel_Vector3D direction;
  int32_t matrix_ref = 0;
  UgDisplayHeader display;
};

using UgAttachedBlock = std::variant<UgLayerCategory, UgGeometryRecord>;

struct UgObjectEntry;

bool IsUgDatumGeometryKind(ObjectKind kind);
UgGeometryRecord ReadUgGeometryRecord(const UgFieldValueList& fields, const UgDisplayHeader& display, int32_t object);

// Attaches the categories among the entries of the class LAYER_category or, in older parts, RM_entity. The latter
// class also holds the font table and the stroke symbols of those parts, which are read on the way.
void ReadUgLayerCategories(UgPartContext& part, ObjectKind kind,
                           std::span<const std::unique_ptr<UgObjectEntry>> entries);

}  // namespace ostrel
