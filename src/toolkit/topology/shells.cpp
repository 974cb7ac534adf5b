// Shells, regions and lumps.
#include "toolkit/topology/shells.h"

#include <cstddef>

#include "toolkit/stream_arrays.h"

namespace ostrel {

int Zel_Shell::GetNumFaces(FaceList list) const {
  if (list == FaceList::All) return static_cast<int>(face_ids_.size() + loose_face_ids_.size());
  return static_cast<int>((list == FaceList::Loose ? loose_face_ids_ : face_ids_).size());
}

// Under All, the surface faces come first and the loose ones follow. The index is checked against
// the chosen list, so a Surface index cannot run on into the loose faces.
Zel_Result<Oriented<int>> Zel_Shell::GetFaceId(int index, FaceList list) const {
  if (index < 0 || index >= GetNumFaces(list)) return {{}, TopologyStatus::kBadIndex};
  // With 3 surface and 2 loose faces, Loose index 1 gives place 4 and so the second loose face;
  // All index 3 gives place 3, the first loose one.
  const std::size_t place = static_cast<std::size_t>(index) + (list == FaceList::Loose ? face_ids_.size() : 0);
  if (place < face_ids_.size()) return {{face_ids_[place], face_orientations_.Test(place)}};
  return {{loose_face_ids_[place - face_ids_.size()]}};
}

Zel_Result<Oriented<Zel_SmartPtr<Zel_Face>>> Zel_Shell::GetFace(int index, FaceList list) const {
  const Zel_Result<Oriented<int>> id = GetFaceId(index, list);
  if (!id) return {{}, id.status};
  const Zel_Result<Zel_SmartPtr<Zel_Face>> face = Find<Zel_Face>(id.value.item);
  return {{face.value, id.value.orientation}, face.status};
}

int Zel_Shell::AddFace(const Zel_SmartPtr<Zel_Face>& face, bool orientation, FaceList list) {
  // Tested before anything changes, so a refused face does not get this shell's id.
  if (!Body()->Holds(*face)) return TopologyStatus::kForeignItem;
  face->AddShellId(GetId());
  // Any list other than Surface, All included, makes the face loose.
  if (list == FaceList::Surface) {
    face_ids_.push_back(face->GetId());
    // Bit i belongs to face_ids_[i], so the two must grow together; loose faces get no bit.
    face_orientations_.PushBack(orientation);
  } else {
    loose_face_ids_.push_back(face->GetId());
  }
  return TopologyStatus::kOk;
}

// An empty span still adds a face, one without loops.
void Zel_Shell::AddPointFace(std::span<const Zel_SmartPtr<Zel_Point>> points) {
  const Zel_SmartPtr<Zel_Face> face = Zel_Face::Create(Body());
  for (const Zel_SmartPtr<Zel_Point>& point : points) {
    const Zel_SmartPtr<Zel_Vertex> vertex = Zel_Vertex::Create(Body());
    vertex->SetPoint(point);
    vertex->SetInfo(point->GetInfo());
    face->AddVertexLoop(vertex);
  }
  loose_face_ids_.push_back(face->GetId());
}

// Each curve gets its own edge and coedge, and all the coedges go into one loop in the order of
// the span. Nothing here requires the curves to meet. An empty span gives a face whose loop has no
// coedges.
void Zel_Shell::AddWireFace(std::span<const Zel_SmartPtr<Zel_Curve>> curves) {
  const Zel_SmartPtr<Zel_Face> face = Zel_Face::Create(Body());
  const Zel_SmartPtr<Zel_Loop> loop = Zel_Loop::Create(Body());
  for (const Zel_SmartPtr<Zel_Curve>& curve : curves) {
    const Zel_SmartPtr<Zel_Coedge> coedge = Zel_Coedge::Create(Body());
    const Zel_SmartPtr<Zel_Edge> edge = Zel_Edge::Create(Body());
    edge->SetCurve(curve);
    coedge->SetEdge(edge);
    loop->AddCoedge(coedge, true);
  }
  face->AddOuterLoop(loop);
  loose_face_ids_.push_back(face->GetId());
}

// Stores the id on the shell's side only; Zel_Region::AddShell is what also enters the shell in
// the region's list.
int Zel_Shell::SetRegion(const Zel_SmartPtr<Zel_Region>& region) {
  if (!Body()->Holds(*region)) return TopologyStatus::kForeignItem;
  region_id_ = region->GetId();
  return TopologyStatus::kOk;
}

int Zel_Shell::GetStreamSize() const { return Zel_Topology::GetStreamSize() + 80 + EstimatedSize(face_ids_, 4); }

// The order of the transfers is the layout of the stream, and differs from the order in which the
// fields are declared.
int Zel_Shell::Serialize(Zel_Stream& stream) {
  Zel_Topology::Serialize(stream);
  stream.Transfer(status_);
  stream.Transfer(mark_flag_);
  stream.Transfer(sign_flag_);
  stream.Transfer(region_id_);
  TransferArrayPair(stream, face_ids_, loose_face_ids_);
  // The number of bits comes from face_ids_, so the arrays have to be transferred first.
  TransferBits(stream, face_orientations_, face_ids_.size());
  return stream.Status();
}

void Zel_Region::AddShell(const Zel_SmartPtr<Zel_Shell>& shell, std::uint8_t sign_flag, std::uint8_t mark_flag) {
  shell->SetSignFlag(sign_flag);
  shell->SetMarkFlag(mark_flag);
  shell->SetRegion(Zel_SmartPtr<Zel_Region>(this));
  shell_ids_.push_back(shell->GetId());
}

int Zel_Region::SetLumpId(int id) {
  // The lookup comes before the assignment, so a failed call keeps the earlier lump id.
  if (!Find<Zel_Lump>(id).value) return TopologyStatus::kForeignItem;
  lump_id_ = id;
  return TopologyStatus::kOk;
}

int Zel_Region::GetStreamSize() const { return Zel_Topology::GetStreamSize() + 44 + EstimatedSize(shell_ids_, 4); }

int Zel_Region::Serialize(Zel_Stream& stream) {
  Zel_Topology::Serialize(stream);
  // The value has a place in the stream ahead of the lump id; dropping it would shift everything
  // after it.
  stream.Transfer(reserved_);
  stream.Transfer(lump_id_);
  TransferArray(stream, shell_ids_);
  return stream.Status();
}

int Zel_Lump::AddRegion(const Zel_SmartPtr<Zel_Region>& region) {
  if (!Body()->Holds(*region)) return TopologyStatus::kForeignItem;
  // SetLumpId looks this lump up by its id, so the link back needs a lump that can already be
  // found in the body.
  region->SetLumpId(GetId());
  region_ids_.push_back(region->GetId());
  return TopologyStatus::kOk;
}

int Zel_Lump::GetStreamSize() const { return Zel_Topology::GetStreamSize() + 40 + EstimatedSize(region_ids_, 4); }

int Zel_Lump::Serialize(Zel_Stream& stream) {
  Zel_Topology::Serialize(stream);
  stream.Transfer(reserved_);
  TransferArray(stream, region_ids_);
  return stream.Status();
}

}  // namespace ostrel
