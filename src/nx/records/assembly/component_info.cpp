// Searching, comparing and merging component trees.
#include "nx/records/assembly/component_info.h"

namespace ostrel {
namespace {

// A date becomes text with "!Date:" in front, which tells it from a plain string. Other types give
// an empty value.
Zel_InfoValue ValueOf(const UgAttributeEntry& attribute) {
  switch (attribute.type) {
    case UgAttributeType::Integer:
      return attribute.integer;
    case UgAttributeType::Real:
      return attribute.real;
    case UgAttributeType::Date:
      return Zel_String("!Date:" + attribute.text);
    case UgAttributeType::String:
      return Zel_String(attribute.text);
    default:
      return {};
  }
}

}  // namespace

ComponentInfo* FindComponentInfo(ComponentInfo& start, const std::function<bool(const ComponentInfoData&)>& accepts,
                                 bool from_root) {
  ComponentInfo& node = from_root ? start.Root() : start;
  if (accepts(node.data)) return &node;
  for (const std::unique_ptr<ComponentInfo>& child : node.children) {
    // The recursive call leaves `from_root` at false. Passing it on would climb back to the root
    // from each child, and the search would not end.
    if (ComponentInfo* found = FindComponentInfo(*child, accepts)) return found;
  }
  return nullptr;
}

ComponentInfo* FindComponentNode(int32_t key, ComponentInfo* root) {
  if (root == nullptr) return nullptr;
  return FindComponentInfo(*root, [key](const ComponentInfoData& data) { return MatchComponentKey(data, key); });
}

void ForEachComponentInfo(ComponentInfo& node, const std::function<void(ComponentInfo&)>& visit) {
  visit(node);
  for (const std::unique_ptr<ComponentInfo>& child : node.children) ForEachComponentInfo(*child, visit);
}

bool SamePlacement(const ComponentInfo& a, const ComponentInfo& b) {
  Zel_AxisSystem other = b.data.placement;
  // The copy takes the scale of `a`, so two placements that differ in scale alone count as the
  // same.
  other.SetScale(a.data.placement.GetScale());
  return a.data.placement.IsEqual(other);
}

bool SameComponent(const ComponentInfo& a, const ComponentInfo& b) {
  return a.data.componentName == b.data.componentName && SamePlacement(a, b);
}

void MergeComponentInfo(const ComponentInfo& fresh, ComponentInfo& node) {
  node.data.attachment += fresh.data.attachment;
  for (const std::unique_ptr<ComponentInfo>& known : fresh.children) {
    // The loop does not stop at the first match, so twins with the same name and placement all
    // receive the attachment. If fresh children with keys 5 and 9 both match one child, it gets
    // both attachments in that order and `mergedKey` ends as 9. Only direct children are merged,
    // not those below them.
    for (const std::unique_ptr<ComponentInfo>& child : node.children) {
      if (!SameComponent(*known, *child)) continue;
      child->data.attachment += known->data.attachment;
      child->data.mergedKey = known->data.key;
      if (!child->data.hasInstanceName && known->data.hasInstanceName)
        child->data.instanceName = known->data.instanceName;
    }
  }
}

void SetAxisSystemFromMatrix(std::span<const double, 12> matrix, Zel_AxisSystem& placement) {
  // Elements of one column lie four apart: the origin, column 3, is made of elements 3, 7 and 11.
  // The matrix carries no separate scale, so the placement keeps the one it had.
  const auto column = [&](size_t j) { return Zel_Vector3D(matrix[j], matrix[j + 4], matrix[j + 8]); };
  placement = {column(0), column(1), column(2), column(3), placement.GetScale()};
}

void ConvertUgPartAttributes(const UgAttributeList& attributes, std::vector<NamedItem>& items) {
  for (const UgAttributeEntry& attribute : attributes.entries) {
    // A titled attribute of a type that `ValueOf` does not convert still gets its item, with an
    // empty value.
    if (!attribute.title.empty()) items.push_back({attribute.title, ValueOf(attribute)});
  }
}

}  // namespace ostrel
