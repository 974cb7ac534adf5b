// Tries the places where an object's geometry can be, one after the other.
#include "nx/reader/model/object_entities.h"

#include <algorithm>

#include "nx/partfile/part_context.h"
#include "nx/reader/assembly/component_loading.h"
#include "nx/reader/model/model_kinds.h"
#include "nx/reader/model/model_objects.h"
#include "nx/reader/model/section_bodies.h"
#include "nx/records/geometry/entity_attributes.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/tables/extra_objects.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/units.h"
#include "records/transform/transform.h"
#include "runtime/scoped_option.h"
#include "runtime/session_context.h"

namespace ostrel {
namespace {

UgEntities ReadBodyElement(int32_t object) {
  // Faces, bodies and edges are all received from sections, so a part without sections is spared
  // the searches.
  if (CurrentPart().section_table.empty()) return {};
  const std::optional<UgBodyElement> face = FindUgObjectBody(object);
  if (!face) return ReceiveUgInstanceBodyCurves(object);
  // A whole body takes this path too, since its identifier `kEveryUgFace` lets every face through.
  return ReceiveBodyEdgeCurves(face->section_key, face->identifier, GetWorkDirectory(), UgBodyElements::Faces);
}

void TransformEach(const st_transformation& placement, const UgEntities& entities) {
  // The records are changed in place, so whoever else holds a reference to one sees it moved.
  for (const Ref<st_record>& entity : entities) st_transform_entity(placement, *entity);
}

}  // namespace

std::optional<UgBodyElement> FindUgObjectBody(int32_t object) {
  const UgPartContext& part = CurrentPart();
  // Faces are tried before bodies. An object in the face table with section key 3 and kernel
  // identifier 17 gives {3, 17}; one found only in the section table under key 3 gives {3, -1},
  // which stands for all faces.
  const auto face = std::ranges::find(part.face_table, object, &UgSolidEntry::object_index);
  if (face != part.face_table.end()) return UgBodyElement{face->section_key, face->kernel_id};
  const auto section = std::ranges::find(part.section_table, object, &UgXmtSection::object_index);
  if (section != part.section_table.end()) return UgBodyElement{section->key, kEveryUgFace};
  return std::nullopt;
}

std::optional<UgBodyElement> FindUgInstanceBody(int32_t object) {
  for (const UgComponentInstance& edge : CurrentPart().components->edge_ref_table) {
    // The occurrences among the entries are numbered in another block.
    if (edge.objectIndex == object && edge.occurrenceRef == 0) return UgBodyElement{edge.bodyRef, edge.ownerRef};
  }
  return std::nullopt;
}

UgEntities ReceiveUgInstanceBodyCurves(int32_t object) {
  const std::optional<UgBodyElement> edge = FindUgInstanceBody(object);
  if (!edge) return {};
  return ReceiveBodyEdgeCurves(edge->section_key, edge->identifier, GetWorkDirectory(), UgBodyElements::Edges);
}

UgEntities GetUgObjectEntities(int32_t object) {
  if (CurrentUgPartContext() == nullptr) return {};
  UgEntities entities = ReadBodyElement(object);
  // Converting an annotation would give no record, and the converters of annotations are among the callers.
  if (entities.empty() && IsUgWireframeKind(GetUgObjectKind(object))) {
    entities = ConvertUgModelObject(object).entities;
    // This applies to converted wireframe only; the records of faces and edges are passed on as
    // they were received.
    std::erase_if(entities, [](const Ref<st_record>& entity) { return entity->header.layer == kUgNoLayer; });
  }
  // The last attempt also runs when the step above has removed everything. It may be given any
  // index, because GetUgOccurrenceEntities returns nothing for an object that is not an
  // occurrence.
  return entities.empty() ? GetUgOccurrenceEntities(object) : entities;
}

UgEntities GetUgOccurrenceEntities(int32_t extra_object) {
  const UgPartContext& part = CurrentPart();
  const UgExtraObjectOwner owner = LookupUgExtraObjectOwner(extra_object);
  if (owner.kind != ObjectKind::OCC_entity_occurrence) return {};
  // Like the records of the part, these stay in its own unit.
  const ScopedOption in_own_unit(&ConverterConfig::transformation, &TransformationOptions::inch_to_mm, 0);
  const UgObjectEntry& occurrence = *FindUgOccurrenceEntry(owner.id);
  const std::optional<UgOccurrenceComponent> component = GetUgComponentOfObject(part, occurrence);
  // The outcome is an identifier within the component's file, not an index in this part, and is
  // matched there against GetUgObjectId.
  const std::optional<int32_t> source =
      FindUgExtraObject(part, UgClassBlock::Occurrences, ShiftUgRef(occurrence.ref3, UgOccurrenceReferenceShift()));
  if (!component || !source) return {};

  const UgEntities entities = LoadUgComponentObjectEntities(component->path, *source);
  // The entities arrive already scaled to this part's unit, and only then are they placed. In the
  // other order the shift of the placement would be scaled as well: with a factor of 25.4 and a
  // shift of 100, a coordinate of 2 must become 50.8 + 100 = 150.8, not 102 * 25.4.
  TransformEach(component->placement, entities);
  return entities;
}

UgEntities LoadUgComponentObjectEntities(const std::filesystem::path& path, int32_t id) {
  UgEntities entities;
  // The unit is read before the component is opened, because inside the callback the same call
  // answers for the component.
  const double assembly_unit = MillimetresPerDrawnUnit();
  WithUgComponentObjects(path, [&] {
    for (int32_t object = 0; object < GetUgObjectCount(); ++object) {
      // Indices without an entry are passed over before their identifier is asked for. Without a
      // match the list stays empty and the scaling does nothing.
      if (FindUgObjectEntry(object) == nullptr || GetUgObjectId(object) != id) continue;
      // If the object is itself an occurrence, this leads back through GetUgOccurrenceEntities
      // into the next component, and each level adds its own scale and placement on the way out.
      entities = GetUgObjectEntities(object);
      break;
    }
    // This has to happen while the component is still current. For a component in inches within an
    // assembly in millimetres the factor is 25.4 / 1.
    TransformEach({.scale = MillimetresPerDrawnUnit() / assembly_unit}, entities);
  });
  return entities;
}

}  // namespace ostrel
