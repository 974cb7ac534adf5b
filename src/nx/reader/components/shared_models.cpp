// The two registries of models: one compares whole sub-trees, the other names alone.
#include "nx/reader/components/shared_models.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace ostrel {
namespace {

constexpr std::wstring_view kSeparators = L"\\/";

// Without a separator, npos + 1 wraps to 0 and the whole text is the file name.
std::wstring_view FileNameOf(std::wstring_view path) { return path.substr(path.find_last_of(kSeparators) + 1); }

// One of the two may be relative to a folder of the other.
bool IsSameFile(std::wstring_view longer, std::wstring_view shorter) {
  if (longer.size() < shorter.size()) std::swap(longer, shorter);
  if (!longer.ends_with(shorter)) return false;
  longer.remove_suffix(shorter.size());
  return longer.empty() || kSeparators.find(longer.back()) != std::wstring_view::npos;
}

enum class Likeness { ChildrenDiffer = -1, Different = 0, Same = 1 };

// A difference among the children marks the candidate as flexible. One further down is marked there, and does not
// count.
Likeness IsSameModel(const Zel_Component& known, Zel_Component& candidate) {
  // The child count is among the traits, so the loop below can use one index for both components.
  const auto traits = [](const Zel_Component& component) {
    return std::tuple(component.GetKind(), component.GetChildCount(), component.IsShown(), component.GetColour().index,
                      component.GetBodyAttachment().wide(), component.GetConfigurationName().wide());
  };
  if (traits(known) != traits(candidate) || !IsSameFile(known.GetName().wide(), candidate.GetName().wide())) {
    return Likeness::Different;
  }
  // Children are compared by position, so the same children in another order do not make the same
  // model.
  for (int i = 0; i < known.GetChildCount(); ++i) {
    if (IsSameModel(*known.GetChild(i), *candidate.GetChild(i)) == Likeness::Different) {
      candidate.SetFlexible();
      return Likeness::ChildrenDiffer;
    }
  }
  return Likeness::Same;
}

void CopyModelIndexes(const Zel_Component& source, Zel_Component& target) {
  target.SetId(source.GetId());
  target.SetModelIndex(source.GetModelIndex());
  // The counts can differ below a flexible child, whose own children need not match, so only the
  // pairs that exist are copied.
  for (int i = 0; i < std::min(source.GetChildCount(), target.GetChildCount()); ++i) {
    CopyModelIndexes(*source.GetChild(i), *target.GetChild(i));
  }
}

class ModelIndexRegistry {
 public:
  void NumberChildren(const Zel_Component& component) {
    if (!component.IsAssembly()) return;
    for (const ComponentPtr& child : component.children()) {
      // The number is spent even if a repeat then swaps it for an earlier one: parts A, A and B
      // get 1, 1 and 3.
      child->SetModelIndex(next_index_++);
      if (AssignModelIndex(*child)) NumberChildren(*child);
    }
  }

 private:
  // True for a new model, whose children are still to be numbered.
  bool AssignModelIndex(Zel_Component& component) {
    // A component already marked flexible keeps the number it just got. It is not entered as a
    // model, and the numbering does not go on below it.
    if (component.IsFlexible()) return false;
    std::vector<const Zel_Component*>& namesakes = models_[FileNameOf(component.GetName().wide())];
    for (const Zel_Component* known : namesakes) {
      if (IsSameModel(*known, component) != Likeness::Same) continue;
      CopyModelIndexes(*known, component);
      return false;
    }
    // Entered before its children are numbered, which is sound because later comparisons do not
    // look at model indices.
    namesakes.push_back(&component);
    return true;
  }

  // The keys are views and the values plain pointers, so the tree and its names must stay in place
  // and unchanged while the registry lives.
  std::map<std::wstring_view, std::vector<const Zel_Component*>> models_;  // By the name of the file.
  std::int32_t next_index_ = 1;
};

using ModelRecord = std::tuple<std::wstring_view, std::wstring_view, std::wstring_view, bool, std::int32_t>;
using ModelRegistry = std::map<ModelRecord, std::int32_t>;

void ShareModelId(Zel_Component& component, ModelRegistry& ids) {
  if (component.IsFlexible() || component.GetName().Length() == 0) return;
  const ModelRecord model(component.GetName().wide(), component.GetConfigurationName().wide(),
                          component.GetBodyAttachment().wide(), component.IsPart(), component.GetModelIndex());
  // The first component with a key enters its own id and gets it back; later ones get that id. Two
  // equal components with ids 5 and 9 both end with 5.
  component.SetId(ids.try_emplace(model, component.GetId()).first->second);
}

// A flexible child keeps its id, but its own children still take part.
void ShareIdsOfChildren(const Zel_Component& component, ModelRegistry& ids) {
  if (!component.IsAssembly()) return;
  for (const ComponentPtr& child : component.children()) {
    ShareModelId(*child, ids);
    ShareIdsOfChildren(*child, ids);
  }
}

}  // namespace

void NumberModels(Zel_Component& root) {
  // The root is not entered as a model, so no component below can take index 0 from it.
  root.SetModelIndex(0);
  ModelIndexRegistry().NumberChildren(root);
}

void ShareModelIds(Zel_Component& root) {
  ModelRegistry ids;
  ShareIdsOfChildren(root, ids);
}

}  // namespace ostrel
