// Chooses the reader for each kind of model object, and decides what of it is shown.
#include "nx/reader/model/model_objects.h"

#include <algorithm>
#include <string>

#include "nx/annotations/curves/object_curves.h"
#include "nx/partfile/part_context.h"
#include "nx/reader/model/model_kinds.h"
#include "nx/records/geometry/model_entities.h"
#include "nx/records/object_counts.h"
#include "nx/records/tables/object_table.h"
#include "records/entity.h"
#include "records/sets.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

using enum ObjectKind;

// Objects are converted one at a time, by kind, into annotations or geometry records, and the same
// conversion helps to decide which of them are listed. ConvertUgModelObject hands an object to the
// annotation, tolerance and geometry readers and gathers what they give. ConvertUgModelObjects
// runs over the object table, filters by kind and options, and converts wireframe objects when it
// has to know whether they show. Layer categories, coordinate systems and planes have listings of
// their own, which call their readers directly.
void AddAnnotation(int32_t object, UgModelObject& converted) {
  const Zel_SmartPtr<Zel_Fdt> annotation = ConvertUgPmiAnnotation(object);
  if (!annotation) return;
  // An id of 0 counts as none, and the annotation then keeps the one it has.
  if (const int32_t id = GetUgObjectId(object); id != 0) annotation->Attributes().SetId(id);
  converted.objects.push_back(annotation);
}

void AddToleranceFeature(int32_t object, UgModelObject& converted) {
  if (!GetCurrentConfig() || CurrentOptions().domain.fdt != 0 || GetUgRecentLevel() == 0) return;
  for (const Zel_SmartPtr<Zel_Fdt>& annotation : ConvertUgTolFeatureToFdts(object)) {
    // Blanked annotations are counted too, although the next line does not pass them on.
    CountUgObjectType(TOL_FEAT_feature);
    if (annotation->Attributes().GetBlankedStatus() == 0) converted.objects.push_back(annotation);
  }
}

Ref<st_record> ReadGeometry(int32_t object, ObjectKind kind) {
  switch (kind) {
    case TLINE_automatic:
      return ReadUgTlineEntity(object);
    case DAXIS:
      return ReadUgDAxisEntity(object);
    case CSYSTEM:
      return ReadUgCsystemEntity(object);
    case POINT:
      return ReadUgPointEntity(object);
    case LINE:
      return ReadUgLineEntity(object);
    case ELLIPSE:
      return ReadUgEllipseEntity(object);
    case PARABOLA:
      return ReadUgParabolaEntity(object);
    case HYPERBOLA:
      return ReadUgHyperbolaEntity(object);
    case ARC:
      return ReadUgArcEntity(object);
    case BCURVE:
      return ReadUgBCurveEntity(object);
    case ANN_CLINE_linear:
      return ConvertUgObjectCurvesForModel(object);
    default:
      return nullptr;
  }
}

// Gives false when the entity is no geometry of the model in its own right.
bool AddEntity(Ref<st_record> entity, ObjectKind kind, UgEntities& entities) {
  // Nothing to add is no objection: true lets objects without geometry, such as annotations, still
  // count as part of the model.
  if (!entity) return true;
  st_header& header = entity->header;
  // This is worked out while the header still has its group, since `use` is cleared further down.
  const bool is_piece = header.use == kUgHeaderGroupHidden && kind != TLINE_automatic;
  header.blanked = DecideEntityVisibility(header) ? 1 : 0;
  // The range test relies on ObjectKind declaring the curve kinds together, from LINE to BCURVE.
  const bool is_on_drawing = kind >= LINE && kind <= BCURVE && header.view_id == kUgOnDrawing;
  if (kind == ELLIPSE || kind == ARC) {
    const auto* trimmed = As<st_trimmed_curve>(entity);
    // The basis curve is given the header after `blanked` has been decided and before `use` is
    // cleared.
    if (trimmed && trimmed->basis_curve) st_set_entity_header(trimmed->basis_curve.get(), header);
  }
  header.use = 0;
  entities.push_back(std::move(entity));
  // The entity has been added by now even when the answer is false, so a caller that minds has to
  // look at `is_model_geometry`.
  return !is_piece && !is_on_drawing;
}

bool IsShownGeometry(int32_t object) {
  const UgModelObject converted = ConvertUgModelObject(object);
  if (!converted.is_model_geometry) return false;
  for (const Ref<st_record>& entity : converted.entities) {
    // The first entity that is not blanked decides for the whole object; if there is none, the
    // object is not shown.
    if (!entity->header.IsBlanked()) return entity->header.blanked == 0 || IsUgEntityLayerShown(*entity);
  }
  return false;
}

bool IsListed(int32_t object, ObjectKind kind, UgListMode mode) {
  const DomainFilterOptions& left_out = CurrentOptions().domain;
  // The order matters: annotations and tolerance features are settled by their option alone, and
  // only wireframe needs a configuration as well. A nonzero option leaves its group out.
  if (IsUgListedAnnotationKind(kind)) return left_out.annotation == 0;
  if (IsUgToleranceFeatureKind(kind)) return left_out.fdt == 0;
  if (!IsUgWireframeKind(kind) || !GetCurrentConfig() || left_out.filaire != 0) return false;
  // Every lists wireframe without converting it. The other modes convert the object here just to
  // look at its entities, and the result is thrown away.
  return mode == UgListMode::Every || IsShownGeometry(object);
}

}  // namespace

UgModelObject ConvertUgModelObject(int32_t object) {
  UgModelObject converted;
  const ObjectKind kind = GetUgObjectKind(object);
  if (IsUgPlacedAnnotationKind(kind)) AddAnnotation(object, converted);
  if (IsUgToleranceFeatureKind(kind)) AddToleranceFeature(object, converted);
  converted.is_model_geometry = AddEntity(ReadGeometry(object, kind), kind, converted.entities);
  // The axis line is an extra entity, so its answer is ignored and the one for the axis itself
  // stands.
  if (kind == DAXIS) AddEntity(ReadUgDAxisLineEntity(object), kind, converted.entities);
  return converted;
}

std::vector<int32_t> ConvertUgModelObjects(UgListMode mode, UgListFilter filter) {
  std::vector<int32_t> listed;
  for (int32_t object = 0; object < GetUgObjectCount(); ++object) {
    const ObjectKind kind = GetUgObjectKind(object);
    // Annotations keeps the kinds for which IsUgAnnotationKind holds, and the remaining filter
    // keeps exactly the others.
    if (filter != UgListFilter::Both && IsUgAnnotationKind(kind) != (filter == UgListFilter::Annotations)) continue;
    if (!IsListed(object, kind, mode)) continue;
    listed.push_back(object);
    // The list then has one object at most. An annotation can be that one without any look at
    // whether it is blanked, because IsListed checks this for wireframe only.
    if (mode == UgListMode::FirstShown) break;
  }
  return listed;
}

bool IsUgEntityLayerShown(const st_record& entity) {
  // A visibility of 1 overrides hidden layers.
  return !IsUgLayerHidden(entity.header.layer) || CurrentOptions().attribute.visibility == 1;
}

std::vector<Zel_SmartPtr<Zel_LayerCategory>> ListUgLayerCategories() {
  std::vector<Zel_SmartPtr<Zel_LayerCategory>> categories;
  for (const int32_t object : ListUgObjectsOfKind(LAYER_category)) {
    const std::optional<UgLayerCategory> stored = ReadUgLayerCategoryEntity(object);
    // Objects that cannot be read are left out, so a position in the result does not tell which
    // object it came from.
    if (!stored) continue;
    Zel_LayerCategory& category = *categories.emplace_back(Zel_LayerCategory::Create());
    category.SetName(stored->name);
    category.SetDescription(stored->description);
    category.SetLayers({stored->flags.begin(), stored->flags.end()});
  }
  return categories;
}

std::vector<Zel_SmartPtr<Zel_CoordinateSystem>> ListUgCoordinateSystems() {
  std::vector<Zel_SmartPtr<Zel_CoordinateSystem>> systems;
  for (const int32_t object : ListUgObjectsOfKind(CSYSTEM)) {
    const Ref<st_placement_record> record = ReadUgCsystemEntity(object);
    if (!record) continue;
    const st_axis2_placement& frame = record->placement;
    Zel_CoordinateSystem& system = *systems.emplace_back(Zel_CoordinateSystem::Create());
    // The record has no second axis, so it is the cross product of the third and the first: (0, 0,
    // 1) and (1, 0, 0) give (0, 1, 0), which makes the system right-handed.
    system.SetPlacement({frame.ref_direction, frame.axis.Cross(frame.ref_direction), frame.axis, frame.location});
    if (DecideEntityVisibility(record->header)) system.SetInvisible();
    const std::string_view name = record->header.name;
    // A system without a name is called after its place in the object table, such as "Axis 42", so
    // two unnamed ones in a part stay apart.
    system.SetName(name.empty() ? "Axis " + std::to_string(object) : std::string(name));
  }
  return systems;
}

std::vector<Ref<st_plane>> ListUgPlanes() {
  std::vector<Ref<st_plane>> planes;
  for (int32_t object = 0; object < GetUgObjectCount(); ++object) {
    const ObjectKind kind = GetUgObjectKind(object);
    if (kind != PLANE && kind != DPLANE) continue;
    Ref<st_plane> plane = kind == PLANE ? ReadUgPlaneEntity(object) : ReadUgDPlaneEntity(object);
    if (!plane) continue;
    // The decision needs the header group, so a datum plane loses that afterwards.
    plane->header.blanked = DecideEntityVisibility(plane->header) ? 1 : 0;
    if (kind == DPLANE) plane->header.use = 0;
    planes.push_back(std::move(plane));
  }
  return planes;
}

void ScaleUgFdtPlacements(double factor, std::span<const Zel_SmartPtr<Zel_Fdt>> annotations) {
  if (factor == 1) return;
  Zel_AxisSystem scaling;
  scaling.SetScale(factor);
  for (const Zel_SmartPtr<Zel_Fdt>& annotation : annotations) {
    Zel_AxisSystem& placement = annotation->GetAxisSystem();
    // Only the origin of the placement is scaled, and its axes are not touched: a factor of 25.4
    // moves (1, 0, 2) to (25.4, 0, 50.8). The entity itself is scaled separately by the
    // transformation.
    placement.SetOrigin(placement.GetOrigin() * factor);
    annotation->GetEntity()->Transform(scaling);
  }
}

}  // namespace ostrel
