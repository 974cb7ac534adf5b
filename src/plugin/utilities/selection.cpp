// Picks and selection sets.
#include "plugin/utilities/selection.h"

#include "plugin/utilities/entities.h"
#include "plugin/utilities/messages.h"
#include "plugin/utilities/string_arrays.h"

namespace quillat {
// Asks the host editor for single picks and selection sets, and turns the answers into entity ids.
// Single picks all go through SelectEntity, which repeats until there is a pick or a cancel; the
// class versions loop around it and test what it returns. Prompted sets come from AskForSelection,
// and the functions that give id lists hand them to Keep for the error text and the highlighting.
// SelectPoints reads positions from its set instead.
inline namespace ArxUtilityHelpers {
namespace {

using Ids = std::vector<AcDbObjectId>;

// Whole names are compared, with no regard to inheritance, and an empty list of classes admits
// nothing.
bool IsOfClass(AcDbObjectId entity, std::span<const std::wstring> classes) {
  return FindStringInArray(classes, GetEntityClassName(entity)) >= 0;
}

std::optional<Ids> AskForSelection(std::wstring_view prompt, std::wstring_view entity_type = {}) {
  // An empty prompt gives the default request, which also drops `entity_type`. A caller that needs
  // the type filter must pass a prompt, as SelectPoints does.
  const SelectionRequest request =
      prompt.empty() ? SelectionRequest{} : SelectionRequest{L":$", prompt, L"Remove objects", entity_type};
  Ids selected;
  if (acedSSGet(request, selected) == RTNORM) return selected;
  SetLastErrorText(L"No entities selected");
  return std::nullopt;
}

// An empty list sets the error text but is still returned, so callers tell failure by the
// emptiness.
Ids Keep(Ids entities, Highlight highlight, std::wstring_view error_when_none) {
  if (entities.empty()) SetLastErrorText(error_when_none);
  if (highlight == Highlight::Yes) {
    for (const AcDbObjectId entity : entities) HighlightEntity(entity);
  }
  return entities;
}

}  // namespace

std::optional<PickedEntity> SelectEntity(std::wstring_view prompt, Highlight highlight) {
  PickedEntity picked;
  for (EditorResult result; (result = acedEntSel(prompt.empty() ? L"Select an object:" : prompt, picked)) != RTNORM;) {
    if (result == RTCAN) {
      SetLastErrorText(L"Object selection cancelled");
      return std::nullopt;
    }
    acutPrintf(L"\nObject not selected\n");
  }
  if (highlight == Highlight::Yes) HighlightEntity(picked.id);
  return picked;
}

std::optional<PickedEntity> SelectEntityOfClass(std::wstring_view prompt, std::span<const std::wstring> classes,
                                                Highlight highlight) {
  std::optional<PickedEntity> picked;
  // Picks without highlighting, so that a refused entity is not left lit. A cancel gives an empty
  // optional, which ends the loop before `picked` is dereferenced.
  while ((picked = SelectEntity(prompt, Highlight::No)) && !IsOfClass(picked->id, classes))
    acutPrintf(L"\nObject was filtered out\n");
  if (picked && highlight == Highlight::Yes) HighlightEntity(picked->id);
  return picked;
}

std::optional<PickedEntity> SelectEntityOfClass(std::wstring_view prompt, const std::wstring& class_name,
                                                Highlight highlight) {
  return SelectEntityOfClass(prompt, std::span(&class_name, 1), highlight);
}

Ids SelectAllEntities() {
  Ids all;
  if (acedSSGet({.mode = L"A"}, all) != RTNORM) all.clear();
  return Keep(all, Highlight::No, L"Drawing empty");
}

Ids SelectEntities(std::wstring_view prompt, Highlight highlight) {
  const std::optional<Ids> selected = AskForSelection(prompt);
  return selected ? Keep(*selected, highlight, L"No objects selected") : Ids();
}

Ids SelectEntitiesFiltered(std::wstring_view prompt, std::span<const std::wstring> classes, Highlight highlight) {
  std::optional<Ids> selected = AskForSelection(prompt);
  if (!selected) return {};
  // If this removes everything, Keep gets an empty list and sets the error text.
  const auto others = std::erase_if(*selected, [&](AcDbObjectId entity) { return !IsOfClass(entity, classes); });
  if (others > 0) acutPrintf(L"%d object(s) were filtered out\n", static_cast<int>(others));
  return Keep(*selected, highlight, L"No valid objects selected");
}

bool SelectPoints(std::vector<AcGePoint3d>& points) {
  const std::optional<Ids> selected = AskForSelection(L"Select points: ", L"POINT");
  if (!selected) return false;
  for (const AcDbObjectId entity : *selected) {
    // An entity that cannot be opened as a point is skipped, and the result is still true.
    if (const Opened<AcDbPoint> point(entity); point) points.push_back(point->Position());
  }
  return true;
}

}  // namespace ArxUtilityHelpers
}  // namespace quillat
