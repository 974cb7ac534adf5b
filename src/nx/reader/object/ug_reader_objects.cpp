// The curves, datums and annotations of the part that the NX reader has open, as its assembly shows them.
#include "nx/partfile/part_context.h"
#include "nx/reader/model/model_objects.h"
#include "nx/reader/model/model_views.h"
#include "nx/reader/model/object_entities.h"
#include "nx/reader/object/reader_slots.h"
#include "nx/reader/object/ug_reader.h"
#include "nx/records/record_colours.h"
#include "nx/records/tables/group_names.h"
#include "nx/records/tables/units.h"
#include "records/entity.h"
#include "records/toolkit_entity.h"
#include "records/transform/transform.h"
#include "util/text.h"

namespace ostrel {
namespace {

bool ShowsEverything() { return CurrentOptions().attribute.visibility == 1; }

// What the assembly's layers say of an entity; nothing for one that lies on none of them.
std::optional<int32_t> BlankedStatusOfLayer(const UgLayerFlags& layers, int32_t layer) {
  if (ShowsEverything()) return 0;
  if (layer < 1 || layer > kUgLastLayer) return std::nullopt;
  return layers[static_cast<size_t>(layer)] == 1 ? 0 : 1;
}

void OverrideAttributes(const UgComponentRules& rules, Zel_Entity& entity) {
  if (rules.layerOverride) entity.Attributes().SetLayer(*rules.layerOverride);
  if (rules.colourOverride) entity.Attributes().SetColorId(ResolveUgColourId(UgColourId(*rules.colourOverride)));
}

void PropagateFdtBlanking(Zel_Fdt& annotation) {
  if (annotation.Attributes().GetBlankedStatus() == 1) annotation.GetEntity()->Attributes().SetBlankedStatus(1);
}

Zel_FdtList ConvertFeature(int32_t object) {
  UgPartContext& part = CurrentPart();
  part.sheet_mode = UgSheetMode::Model;
  part.components->receive_edge = ReceiveUgInstanceBodyCurves;
  return ConvertUgModelObject(object).objects;
}

}  // namespace

double UgReader::FactorToSessionUnit() const {
  const bool in_millimetres =
      CurrentOptions().transformation.inch_to_mm == 1 || SessionModelUnit() == Zel_Unit::Millimetre;
  if (!GetCurrentConfig() || in_millimetres != IsPartUnitInch()) return 1;
  return in_millimetres ? kMillimetresPerInch : 1 / kMillimetresPerInch;
}

void UgReader::ApplyComponentRules(st_header& header) const {
  if (!SelectUgReferenceSet(rules_.referenceSetName, header)) {
    header.blanked = 1;
    return;
  }
  header.layer = rules_.layerOverride.value_or(header.layer);
  if (rules_.colourOverride) header.colour = ResolveUgColourId(UgColourId(*rules_.colourOverride));
  header.blanked = BlankedStatusOfLayer(*layer_status_, header.layer).value_or(header.blanked);
}

void UgReader::ApplyComponentRulesToFdts(const Zel_FdtList& annotations) const {
  ScaleUgFdtPlacements(FactorToSessionUnit(), annotations);
  if (!layer_status_) return;
  // "None" shows all the geometry of a component, but not its annotations.
  const bool shows_none = EqualNoCase(rules_.referenceSetName, "none") && !rules_.readingRootPart;
  for (const Zel_SmartPtr<Zel_Fdt>& annotation : annotations) {
    Zel_Info& info = annotation->Attributes();
    if (HasComponentRules()) {
      OverrideAttributes(rules_, *annotation);
      OverrideAttributes(rules_, *annotation->GetEntity());
      if (const auto blanked = BlankedStatusOfLayer(*layer_status_, info.GetLayer())) info.SetBlankedStatus(*blanked);
    }
    const bool is_in_set =
        !shows_none && SelectUgReferenceSet(rules_.referenceSetName, st_header_from_info(annotation->GetInfo()));
    if (!is_in_set && !ShowsEverything()) info.SetBlankedStatus(1);
    if (HasComponentRules()) PropagateFdtBlanking(*annotation);
  }
}

Zel_Reader::Indices UgReader::ListModelObjects() const {
  return ConvertUgModelObjects(UgListMode::Every, UgListFilter::Geometry);
}

Zel_Reader::ModelObject UgReader::ReadModelObject(int32_t object) const {
  UgModelObject converted = ConvertUgModelObject(object);
  const st_transformation scaling{.scale = FactorToSessionUnit()};
  for (const Ref<st_record>& entity : converted.entities) {
    if (scaling.scale != 1) st_transform_entity(scaling, *entity);
    if (!converted.is_model_geometry || !HasComponentRules()) continue;
    st_header header = entity->header;
    ApplyComponentRules(header);
    entity->header = header;
    st_set_entity_header(entity.get(), header);
  }
  return {std::move(converted.entities), converted.is_model_geometry};
}

Zel_Reader::Indices UgReader::ListFeatureObjects() const {
  return ConvertUgModelObjects(UgListMode::Shown, UgListFilter::Annotations);
}

Zel_Reader::Feature UgReader::ReadFeature(int32_t object) const {
  if (CurrentUgPartContext() == nullptr) return {};
  Feature feature{.annotations = ConvertFeature(object)};
  if (Zel_InfoValue name; !feature.annotations.empty()) {
    feature.annotations.front()->Attributes().GetAttribute("Feature_Name", name);
    feature.name = name.GetString();
  }
  ApplyComponentRulesToFdts(feature.annotations);
  return feature;
}

Zel_FdtList UgReader::ReadAllFeatures() const {
  Zel_FdtList annotations;
  for (const int32_t object : ListFeatureObjects()) {
    const Zel_FdtList converted = ConvertFeature(object);
    annotations.insert(annotations.end(), converted.begin(), converted.end());
  }
  ApplyComponentRulesToFdts(annotations);
  return annotations;
}

Zel_Reader::Records UgReader::ReadObjectGeometry(int32_t object) const {
  return object != 0 ? GetUgObjectEntities(object) : Records();
}

Zel_PropertyList UgReader::GetObjectAttributes(int32_t object) const {
  return MakeUgPropertyList(object, UgEntityKind::Object);
}

Zel_PropertyList UgReader::GetPartAttributes() const { return MakeUgPropertyList(0, UgEntityKind::Part); }

std::vector<Zel_SmartPtr<Zel_LayerCategory>> UgReader::ListLayerCategories() const { return ListUgLayerCategories(); }

std::vector<Zel_SmartPtr<Zel_CoordinateSystem>> UgReader::ListCoordinateSystems() const {
  return ListUgCoordinateSystems();
}

std::vector<Ref<st_plane>> UgReader::ListPlanes() const { return ListUgPlanes(); }

Zel_SmartPtr<Zel_ModelView> UgReader::ListModelViews() const { return BuildUgModelViews(); }

}  // namespace ostrel
