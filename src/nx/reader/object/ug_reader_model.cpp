// What the NX reader does once a part is open: it takes over what the assembly says of the component, and receives
// the bodies.
#include <algorithm>
#include <string>

#include "nx/partfile/part_context.h"
#include "nx/reader/object/component_key.h"
#include "nx/reader/object/ug_reader.h"
#include "nx/records/solid_attributes.h"
#include "nx/records/tables/object_table.h"
#include "parasolid/display_attributes.h"
#include "parasolid/receive.h"
#include "platform/encoding.h"
#include "runtime/reports.h"
#include "util/geometry.h"

namespace ostrel {
namespace {

constexpr int32_t kFullyTranslucent = 100;

UgComponentRules RulesOf(const Zel_Component& component, const ComponentInfo* record, const ComponentInfo* root) {
  UgComponentRules rules{.referenceSetName = component.GetConfigurationName().narrow()};
  rules.readingRootPart = root != nullptr && component.GetName().CompareNoCase(root->data.fullPath) == 0;
  if (record == nullptr) return rules;
  const ComponentInfoData& data = record->data;
  if (data.colourSet && data.colour > 0) rules.colourOverride = data.colour;
  if (data.layerSet && data.layer > 0) rules.layerOverride = data.layer;
  // An occurrence keeps this code under the key under which a body keeps its translucency.
  if (data.displayCode > 0 && data.displayCode <= kFullyTranslucent) rules.translucencyOverride = data.displayCode;
  rules.skipReferenceSet = data.isTop && rules.referenceSetName.empty();
  return rules;
}

bool IsSectionWanted(int32_t section) {
  const ConverterConfig& options = CurrentOptions();
  if (GetUgSectionType(section) == UgSectionType::Deltas) return false;
  if (options.suppression.ug_blanked != 0 && !IsUgSectionVisible(section)) return false;
  const UgBodyKind kind = GetUgSectionBodyKind(section);
  if (kind == UgBodyKind::Construction) return options.suppression.ug_construct == 0;
  return (kind == UgBodyKind::Sheet ? options.suppression.ug_surfaces : options.domain.solid) == 0;
}

// The bodies that an assembly has made of this one, moved into the space of the component.
std::vector<PK_ENTITY_t> LoadPromotedBodies(int32_t body_id, std::span<const UgPromotionKey> promotions,
                                            const Zel_AxisSystem& placement) {
  std::vector<PK_ENTITY_t> bodies;
  for (const UgPromotionKey& promotion : promotions) {
    if (promotion.assembly.IsNULL() || promotion.source_id != body_id) continue;
    for (const PK_ENTITY_t body : LoadUgComponentSectionBodies(promotion.assembly.path(), promotion.body_id)) {
      if (TransformPkBody(placement, body)) {
        bodies.push_back(body);
        continue;
      }
      WriteReadReportWarning("The body " + std::to_string(promotion.body_id) + " of " +
                             platform::NarrowText(promotion.assembly.path().filename()) +
                             " is left out: the placement of its component cannot be inverted.");
      DeletePkBody(body);
    }
  }
  return bodies;
}

// The kernel keeps on a body what the part's records and the assembly say of it, for its faces to carry. Where the
// assembly gives a colour or a translucency, it stands for every face.
void WriteUgBodyAttributes(PK_ENTITY_t body, const st_header& header, bool shown, const UgComponentRules& rules) {
  if (!shown) SetPkBodyBlanked(body);
  SetPkName(header, body);
  if (rules.colourOverride) SetPkBodyColour(body, *rules.colourOverride, CurrentPartLookups());
  if (rules.translucencyOverride) {
    SetPkFacesAlpha(body, TruncateToInt(UgAlphaOfTranslucency(*rules.translucencyOverride)));
  }
}

}  // namespace

void UgReader::ReadUgComponentForReader(const Zel_Component& component) {
  const ComponentInfo* record = FindRecord(component.GetRecordKey());
  rules_ = RulesOf(component, record, root_part_.root().get());
  const std::vector<UgPromotionKey> promotions = ParseUgComponentKey(component.GetBodyAttachment());
  const Zel_AxisSystem placement = record != nullptr ? record->data.secondPlacement : component.GetPlacement();

  const UgPartContext& part = CurrentPart();
  for (int32_t section = 0; section < std::ssize(part.section_table) && !PollForStop(); ++section) {
    if (!IsSectionWanted(section)) continue;
    const int32_t object = part.section_table[static_cast<size_t>(section)].object_index;
    const Received received = ReceiveBodies(section);
    if (received.status != kReceived) {
      WriteReadReportWarning("A body of " + platform::NarrowText(part.part_path.filename()) + " cannot be read.");
    }
    // A promoted body shows once, in the component that it comes from, and there in place of its source.
    const Tags promoted = LoadPromotedBodies(GetUgObjectId(object), promotions, placement);
    const bool shows_elsewhere = std::ranges::any_of(promotions, [object](const UgPromotionKey& promotion) {
      return promotion.assembly.IsNULL() && promotion.body_index == object && object != 0;
    });
    const bool visible = IsUgSectionVisible(section);
    AddBodies(section, received.bodies, visible && promoted.empty() && !shows_elsewhere);
    AddBodies(section, promoted, visible);
  }
}

void UgReader::AddBodies(int32_t section, std::span<const PK_ENTITY_t> bodies, bool visible) {
  st_header in_assembly;
  GetUgSectionHeader(section, in_assembly);
  if (HasComponentRules()) ApplyComponentRules(in_assembly);
  const bool shown = visible && !in_assembly.IsBlanked();
  for (const PK_ENTITY_t body : bodies) {
    WriteUgBodyAttributes(body, in_assembly, shown, rules_);
    body_records_.push_back(std::make_unique<UgBodyRecord>(UgBodyRecord{.kind = GetUgSectionBodyKind(section),
                                                                        .visible = visible,
                                                                        .value = shown,
                                                                        .section = section,
                                                                        .layer = in_assembly.layer,
                                                                        .kernelBody = body}));
  }
}

}  // namespace ostrel
