// The table of a body's items, and what is done to all of them at once.
#include "toolkit/topology/body.h"

#include <bit>
#include <cmath>
#include <unordered_set>

#include "toolkit/index_check.h"
#include "toolkit/stream_arrays.h"
#include "toolkit/topology/rescale.h"
#include "toolkit/topology/shells.h"
#include "util/zel_axis_system.h"

namespace ostrel {

// The body's table owns the items, and an item's id is its index there. Register assigns the id
// and a plain back pointer, through which items look each other up; that pointer keeps nothing
// alive, so the destructor clears it in items that outlive the body. Transform works on the
// geometry behind the items and leaves the ids and links as they are.
void Zel_Topology::SetBody(const Zel_SmartPtr<Zel_Body>& body) { body_ = &*body; }

Zel_SmartPtr<Zel_Body> Zel_Topology::Body() const { return Zel_SmartPtr<Zel_Body>(body_); }

Zel_SmartPtr<Zel_Topology> Zel_Topology::Entry(int id) const { return Body()->GetEntity(id); }

Zel_Body::~Zel_Body() {
  for (const Zel_SmartPtr<Zel_Topology>& item : items_) {
    // SetBody may have pointed the item at another body since, and that link must survive.
    if (item && item->body_ == this) item->body_ = nullptr;
  }
}

int Zel_Body::Register(const Zel_SmartPtr<Zel_Topology>& item) {
  if (!item) return 0;
  items_.push_back(item);
  item->body_ = this;
  // The table starts with its null entry, so the first item pushed makes the size 2 and gets the
  // id 1.
  return item->id_ = GetLastId();
}

Zel_SmartPtr<Zel_Topology> Zel_Body::GetEntity(int id) const {
  return IsIndex(id, items_.size()) ? items_[static_cast<std::size_t>(id)] : nullptr;
}

// Compares addresses, not ids: a clone carries the id of its original but is refused.
bool Zel_Body::Holds(const Zel_Topology& item) const { return &*GetEntity(item.GetId()) == &item; }

int Zel_Body::AddLump(const Zel_SmartPtr<Zel_Lump>& lump) {
  if (!Holds(*lump)) return TopologyStatus::kForeignItem;
  lump_ids_.push_back(lump->GetId());
  return TopologyStatus::kOk;
}

int Zel_Body::GetStreamSize() const {
  // Table entries are counted up to the next power of two: 5 entries count as 8, which adds 32.
  int size = Zel_Entity::GetStreamSize() + 52 + 4 * static_cast<int>(std::bit_ceil(items_.size()));
  for (const Zel_SmartPtr<Zel_Topology>& item : items_) size += EstimatedSize(item);
  return size;
}

int Zel_Body::Transform(const Zel_AxisSystem& placement) {
  if (placement.IsIdentity()) return TopologyStatus::kOk;
  const bool rescale = std::abs(placement.GetScale() - 1) > kPointTolerance;
  const std::vector<Zel_SmartPtr<Zel_Face>> faces = GetItems<Zel_Face>();
  if (rescale) RescaleFaceParameterSpaces(faces);

  std::unordered_set<const Zel_Entity*> moved;
  const auto move_once = [&](Zel_Entity* geometry) {
    // Faces or edges may share geometry; without the set it would be moved once for each of them.
    if (geometry && moved.insert(geometry).second) geometry->Transform(placement);
  };
  for (const Zel_SmartPtr<Zel_Face>& face : faces) move_once(face->GetSurface().get());
  // The vertices come last, since a curve takes its trim points from them before it is moved.
  for (const Zel_SmartPtr<Zel_Edge>& edge : GetItems<Zel_Edge>()) move_once(edge->GetCurve().get());
  for (const Zel_SmartPtr<Zel_Vertex>& vertex : GetItems<Zel_Vertex>()) {
    if (const Zel_SmartPtr<Zel_Point> point = vertex->GetPoint()) {
      // GetPoint returns a new point made from the stored position, so the moved point has to be
      // written back.
      point->Transform(placement);
      vertex->SetPoint(point);
    }
  }

  if (rescale) RescaleFaceParameterSpaces(faces);
  return TopologyStatus::kOk;
}

}  // namespace ostrel
