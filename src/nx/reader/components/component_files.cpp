// The search for the files of components by the stored path's last folders.
#include "nx/reader/components/component_files.h"

#include "nx/reader/components/shared_models.h"
#include "runtime/file_services.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Works from the top down and overwrites a name only where a file is found. A null parent leaves
// the stored one as it is.
void ResolveComponentFileNames(Zel_Component& component, const Zel_Component* parent) {
  ComponentBody& body = component.body();
  if (parent != nullptr) body.ParentComponent = parent;
  if (const auto found = FindFileBySubfolders(body.Name, body.ProductReference)) body.Name = *found;
  for (const ComponentPtr& child : body.children) ResolveComponentFileNames(*child, &component);
}

}  // namespace

std::optional<Zel_String> FindFileBySubfolders(const Zel_String& name, const Zel_String& product_reference) {
  const fs::path missing = name.path();
  if (missing.empty() || product_reference.Length() == 0 || FileExists(missing)) return std::nullopt;
  if (FileExists(product_reference.path())) return product_reference;

  fs::path tail = missing.filename();
  // Appending an empty part and taking the parent leaves no trailing separator, whose empty file
  // name would end the loop at once.
  fs::path folders = (product_reference.GetDirectory().path().relative_path() / "").parent_path();
  // For D:/new/bolt.prt and the reference C:/lib/std/bolt.prt this tries D:/new/std/bolt.prt, then
  // D:/new/lib/std/bolt.prt.
  for (; folders.has_filename(); folders = folders.parent_path()) {
    tail = folders.filename() / tail;
    if (FileExists(missing.parent_path() / tail)) return Zel_String(missing.parent_path() / tail);
  }
  return std::nullopt;
}

void Zel_Component::ResolveFiles(const Zel_Component* parent) {
  // Names come first, because the sharing of ids compares them.
  ResolveComponentFileNames(*this, parent);
  ShareModelIds(*this);
}

}  // namespace ostrel
