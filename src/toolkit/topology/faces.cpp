// Loops and faces.
#include "toolkit/topology/faces.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "toolkit/index_check.h"
#include "toolkit/stream_arrays.h"
#include "toolkit/stream_references.h"

namespace ostrel {
namespace {

// A loop lists its coedges by id, with their orientations in a parallel bit array, and a face
// lists its loops and shells by id but holds its surface directly. Most faults met while these are
// joined do not stop the work but end up as the status of the face, where a later one overwrites
// an earlier one. The face also keeps its own parameter box, which it takes from the surface if it
// has none and imposes on the surface whenever that is asked for.
bool HasExtent(const ParameterBox& box) { return box.u.Length() > 0 || box.v.Length() > 0; }

bool Differ(ParameterRange a, ParameterRange b) {
  return std::abs(a.start - b.start) > kPointTolerance || std::abs(a.end - b.end) > kPointTolerance;
}

}  // namespace

Zel_Result<Oriented<int>> Zel_Loop::GetCoedgeId(int index) const {
  if (!IsIndex(index, coedge_ids_.size())) {
    return {{}, IsVertexLoop() ? TopologyStatus::kVertexLoop : TopologyStatus::kBadIndex};
  }
  const auto place = static_cast<std::size_t>(index);
  return {{coedge_ids_[place], coedge_orientations_.Test(place)}};
}

Zel_Result<Oriented<Zel_SmartPtr<Zel_Coedge>>> Zel_Loop::GetCoedge(int index) const {
  const Zel_Result<Oriented<int>> id = GetCoedgeId(index);
  // After a bad index the id is 0, whose table entry is null, so the coedge is null and the
  // index's status is passed on.
  return {{Find<Zel_Coedge>(id.value.item).value, id.value.orientation}, id.status};
}

int Zel_Loop::AddCoedge(const Zel_SmartPtr<Zel_Coedge>& coedge, bool orientation) {
  coedge->SetLoopId(GetId());
  if (!Body()->Holds(*coedge)) return TopologyStatus::kForeignItem;
  coedge_ids_.push_back(coedge->GetId());
  // Pushed together with the id, since GetCoedgeId reads both arrays at the same index.
  coedge_orientations_.PushBack(orientation);
  // The coedge may have been marked as surplus before it had a loop. If this loop has no face yet,
  // SetFaceId asks again.
  coedge->ReportSurplusUse();
  return TopologyStatus::kOk;
}

int Zel_Loop::SetVertex(const Zel_SmartPtr<Zel_Vertex>& vertex) {
  if (!Body()->Holds(*vertex)) return TopologyStatus::kForeignItem;
  vertex->SetBody(Body());
  vertex_loop_ = 1;
  vertex_id_ = vertex->GetId();
  return TopologyStatus::kOk;
}

void Zel_Loop::SetFaceId(int id) {
  face_id_ = id;
  // Coedges added before the loop had a face could not report to it until now.
  for (const int coedge_id : coedge_ids_) {
    if (const Zel_SmartPtr<Zel_Coedge> coedge = Find<Zel_Coedge>(coedge_id).value) coedge->ReportSurplusUse();
  }
}

Zel_Result<Zel_SmartPtr<Zel_Face>> Zel_Loop::GetFace() const { return Find<Zel_Face>(face_id_); }

int Zel_Loop::GetStreamSize() const { return Zel_Topology::GetStreamSize() + 76 + EstimatedSize(coedge_ids_, 4); }

int Zel_Loop::Serialize(Zel_Stream& stream) {
  Zel_Topology::Serialize(stream);
  stream.Transfer(status_);
  stream.Transfer(face_id_);
  stream.Transfer(outer_);
  stream.Transfer(orientation_);
  stream.Transfer(vertex_loop_);
  stream.Transfer(vertex_id_);
  TransferArray(stream, coedge_ids_);
  // The ids must come first: when reading, their number tells how many bits follow.
  TransferBits(stream, coedge_orientations_, coedge_ids_.size());
  return stream.Status();
}

Zel_Result<int> Zel_Face::GetLoopId(int index) const {
  if (!IsIndex(index, loop_ids_.size())) return {0, TopologyStatus::kBadIndex};
  return {loop_ids_[static_cast<std::size_t>(index)]};
}

Zel_Result<Zel_SmartPtr<Zel_Loop>> Zel_Face::GetLoop(int index) const {
  const Zel_Result<int> id = GetLoopId(index);
  if (!id) return {nullptr, id.status};
  return Find<Zel_Loop>(id.value);
}

int Zel_Face::AddLoop(const Zel_SmartPtr<Zel_Loop>& loop, std::uint8_t outer) {
  if (!Body()->Holds(*loop)) return TopologyStatus::kForeignItem;
  // The exchange returns the old flag and sets it: the first outer loop gets false and leaves the
  // status alone, the second gets true and sets 208. Values of `outer` other than 1 do not count.
  if (outer == 1 && std::exchange(has_outer_loop_, true)) status_ = TopologyStatus::kSecondOuterLoop;
  loop->SetOuter(outer);
  // This lets the loop's coedges report, so a surplus one replaces a 208 set just above by 202.
  loop->SetFaceId(GetId());
  loop_ids_.push_back(loop->GetId());
  return TopologyStatus::kOk;
}

void Zel_Face::AddVertexLoop(const Zel_SmartPtr<Zel_Vertex>& vertex) {
  // Create registers the loop in the body, without which AddLoop would refuse it as foreign.
  const Zel_SmartPtr<Zel_Loop> loop = Zel_Loop::Create(Body());
  loop->SetVertex(vertex);
  AddOuterLoop(loop);
}

int Zel_Face::AddShellId(int id) {
  shell_ids_.push_back(id);
  if (shell_ids_.size() == 1) return TopologyStatus::kOk;
  return status_ = TopologyStatus::kNonManifold;
}

const Zel_SmartPtr<Zel_Surface>& Zel_Face::GetSurface() const {
  // An unset box has no positive length in either direction, so the surface then keeps its own
  // domain.
  if (!surface_ || !HasExtent(uv_box_)) return surface_;
  const ParameterBox domain = surface_->GetDomain();
  // Set only on a real difference, because SetDomain releases the cached NURBS form, which would
  // otherwise be rebuilt after each query.
  if (Differ(uv_box_.u, domain.u) || Differ(uv_box_.v, domain.v)) surface_->SetDomain(uv_box_);
  return surface_;
}

void Zel_Face::SetSurface(const Zel_SmartPtr<Zel_Surface>& surface) {
  surface_ = surface;
  const ParameterBox domain = surface_->GetDomain();
  // Both lengths are negative only for a box like the unset {1, 0}; one of length 0, such as {0,
  // 0}, counts as given and is kept.
  if (uv_box_.u.Length() < 0 && uv_box_.v.Length() < 0 && HasExtent(domain)) uv_box_ = domain;
}

void Zel_Face::UnshareGeometry() {
  // With a shared surface, the box of the copy would also change the domain seen by the original
  // face.
  if (surface_) surface_ = CloneSurface(surface_);
}

int Zel_Face::GetStreamSize() const {
  return Zel_Topology::GetStreamSize() + 96 + EstimatedSize(loop_ids_, 4) + EstimatedSize(surface_);
}

int Zel_Face::Serialize(Zel_Stream& stream) {
  Zel_Topology::Serialize(stream);
  stream.Transfer(status_);
  TransferArrayPair(stream, loop_ids_, shell_ids_);
  return SerializeSurface(stream, surface_);
}

}  // namespace ostrel
