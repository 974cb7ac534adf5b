// The objects in the model space of the current part: geometry as entity records, annotations as toolkit objects.
// Lengths are in the part's own unit.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "nx/annotations/pmi/pmi_objects.h"
#include "records/record.h"
#include "records/surfaces.h"
#include "toolkit/coordinate_system.h"
#include "toolkit/layer_category.h"

namespace ostrel {

using UgEntities = std::vector<Ref<st_record>>;

struct UgModelObject {
  UgEntities entities;
  Zel_FdtList objects;
  // False for a curve of a drawing, and for geometry that is only a piece of another object.
  bool is_model_geometry = true;
};

// A datum axis gives its direction and then its line. What is hidden is converted too, and marked as blanked.
UgModelObject ConvertUgModelObject(std::int32_t object);

enum class UgListMode {
  Every = 0,
  Shown = 1,      // Of geometry, only what belongs to the model and is not blanked.
  FirstShown = 2  // The same, up to the first object.
};
enum class UgListFilter { Geometry = 0, Annotations = 1, Both = 2 };

// The indices of the objects that the domain filters ANNOTATION, FDT and FILAIRE let through. Without a current
// configuration no geometry is listed.
std::vector<std::int32_t> ConvertUgModelObjects(UgListMode mode, UgListFilter filter);

// Whether the part shows the entity's layer, or VISIBILITY shows everything.
bool IsUgEntityLayerShown(const st_record& entity);

std::vector<Zel_SmartPtr<Zel_LayerCategory>> ListUgLayerCategories();
// One without a name is called "Axis" and its object index.
std::vector<Zel_SmartPtr<Zel_CoordinateSystem>> ListUgCoordinateSystems();
std::vector<Ref<st_plane>> ListUgPlanes();

// Scales the annotations about the origin of the model.
void ScaleUgFdtPlacements(double factor, std::span<const Zel_SmartPtr<Zel_Fdt>> annotations);

}  // namespace ostrel
