// Copies what a component record says into a component.
#include "nx/reader/components/component_records.h"

#include <string>

#include "nx/records/appearance/user_colours.h"
#include "nx/records/record_colours.h"

namespace ostrel {
namespace {

constexpr int32_t kNoColour = -1;

// A colour that the part does not have is black.
UgColourComponents ComponentsOf(int32_t user_colour) {
  return FindUgUserColour(UgColourId(user_colour)).value_or(UgColourComponents{});
}

// The second colour is read back from the component, so both hold whatever SetColour made of the
// first.
void SetBothColours(Zel_Component& component, int32_t index, const UgColourComponents& colour) {
  component.SetColour({index, colour[0], colour[1], colour[2]});
  component.SetColour2(component.GetColour());
}

// The type text tells a reader how to parse the value. A value of another kind keeps only its
// name, with an empty type and value.
void AddAttribute(Zel_Component& component, const NamedItem& item) {
  switch (item.value.GetKind()) {
    case Zel_InfoValue::Kind::Int:
      return component.AddAttribute("int", item.name, std::to_string(item.value.GetInt()));
    case Zel_InfoValue::Kind::Double:
      return component.AddAttribute("double", item.name, Zel_String(item.value.GetDouble()));
    case Zel_InfoValue::Kind::String:
      return component.AddAttribute("string", item.name, item.value.GetString());
    default:
      return component.AddAttribute({}, item.name, {});
  }
}

}  // namespace

Zel_String ReferenceSetOf(const ComponentInfoData& record) {
  const Zel_String& name = record.configurationName;
  // Takes off one blank at most, and a name that is nothing but one blank stays as it is.
  return name.Length() > 1 && name.wide().ends_with(L' ') ? name.SubString(0, name.Length() - 1) : name;
}

ComponentPtr MakeComponentFromRecord(const ComponentInfoData& record, int depth) {
  ComponentPtr component = Zel_Component::Create();
  component->SetPart();
  component->SetName(record.fullPath);
  // The three texts are joined without a separator, so the folder has to bring its own at the end.
  if (record.folder.Length() > 0) component->SetHelpName(record.folder + record.componentName + record.extension);
  component->SetIdFile(std::to_string(record.key));
  component->SetUuid({{static_cast<uint32_t>(record.index), 0, 0, 0}});
  component->SetPlacement(record.placement);
  component->SetBodyAttachment(record.attachment);
  component->SetConfigurationName(ReferenceSetOf(record));
  component->SetInstanceName(record.instanceName);

  if (record.hidden) component->SetHidden();
  // An inactive record below the top is hidden as well as suppressed, even if its own hidden flag
  // is not set.
  if (!record.active && depth > 0) {
    component->SetHidden();
    component->SetDeactivated();
    component->SetSuppressed();
  }
  if (record.colourSet) {
    // The index is looked up from the red, green and blue values here, while ApplyComponentColours
    // stores the record's colour number itself as the index.
    const UgColourComponents colour = ComponentsOf(record.colour);
    SetBothColours(*component, GetColourIndex(colour), colour);
  }
  for (const NamedItem& item : record.attributes) AddAttribute(*component, item);
  for (const NamedItem& item : record.moreAttributes) AddAttribute(*component, item);
  return component;
}

// Recurses depth first and raises the depth by one for each level, so that only the record passed
// in at depth 0 escapes the test for inactive parts.
ComponentPtr BuildComponentTreeFromRecords(const ComponentInfo& record, bool own_node, int depth) {
  ComponentPtr node = MakeComponentFromRecord(record.data, depth);
  // It takes its `Id` before the children do, whether it is needed or not.
  ComponentPtr own_content = MakeComponentFromRecord(record.data, depth);
  if (!record.HasChildren()) return node;

  node->SetAssembly();
  for (const std::unique_ptr<ComponentInfo>& child : record.children) {
    node->AddChild(BuildComponentTreeFromRecords(*child, own_node, depth + 1));
  }
  // The content hangs below the node, which already carries the record's placement; keeping it
  // here too would apply it twice.
  own_content->SetPlacement({});
  // Added after the loop, so that the children keep the positions of their records: with three
  // children, the content is the fourth.
  if (own_node) node->AddChild(std::move(own_content));
  return node;
}

void ApplyComponentColours(const UgComponentTree& records, Zel_Component& component) {
  const ComponentInfo* record = records.Find(component.GetRecordKey());
  if (record == nullptr) return;
  const int32_t colour = record->data.colour;
  // A record that is set to no colour leaves the component's colours alone, but its children are
  // still visited.
  if (record->data.colourSet && colour != kNoColour) SetBothColours(component, colour, ComponentsOf(colour));
  for (const ComponentPtr& child : component.children()) ApplyComponentColours(records, *child);
}

}  // namespace ostrel
