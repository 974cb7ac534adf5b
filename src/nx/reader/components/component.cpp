// What a component does by itself. Its XML, its file search and its way to a reader have files of their own.
#include "nx/reader/components/component.h"

#include "util/number_text.h"

namespace ostrel {
namespace {

std::int32_t& NextId() {
  static std::int32_t next = 0;
  return next;
}

}  // namespace

Zel_Component::Zel_Component() { body_.Id = NextId()++; }

void Zel_Component::ResetIdCounter() { NextId() = 0; }

std::int32_t Zel_Component::GetRecordKey() const { return ReadLeadingInt(body_.IdFile.narrow()).value; }

void Zel_Component::AddAttribute(const Zel_String& type, const Zel_String& title, const Zel_String& value) {
  Zel_Property& property = *body_.Attributes.emplace_back(Zel_Property::Create());
  property.SetType(type);
  property.SetTitle(title);
  property.SetValue(value);
}

ComponentPtr Zel_Component::GetChild(int index) const {
  return index >= 0 && index < GetChildCount() ? body_.children[static_cast<std::size_t>(index)] : nullptr;
}

ComponentCounts Zel_Component::CountParts() const {
  if (!IsAssembly()) return {.parts = 1};
  ComponentCounts counts{.assemblies = 1};
  for (const ComponentPtr& child : body_.children) {
    const ComponentCounts below = child->CountParts();
    counts.parts += below.parts;
    counts.assemblies += below.assemblies;
  }
  return counts;
}

}  // namespace ostrel
