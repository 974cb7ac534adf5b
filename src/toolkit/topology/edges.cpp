// Vertices, edges and coedges.
#include "toolkit/topology/edges.h"

#include "toolkit/stream_arrays.h"
#include "toolkit/stream_references.h"
#include "toolkit/topology/faces.h"

namespace ostrel {

// Vertices, edges and coedges name each other by ids that the body resolves, but hold positions
// and curves themselves. Links are entered on both sides: an edge adds itself to its end vertices,
// and a coedge to its edge. A coedge beyond the second of an edge is marked as surplus, and its
// face learns of it as soon as the chain from coedge through loop to face is complete, so the
// parts may be joined in different orders.
Zel_SmartPtr<Zel_Point> Zel_Vertex::GetPoint() const {
  if (!has_position_) return nullptr;
  Zel_SmartPtr<Zel_Point> point = Zel_Point::Create(position_);
  point->SetInfo(GetInfo());
  return point;
}

void Zel_Vertex::SetPoint(const Zel_SmartPtr<Zel_Point>& point) {
  position_ = point->GetPoint();
  has_position_ = true;
}

int Zel_Vertex::GetStreamSize() const { return Zel_Topology::GetStreamSize() + 64 + EstimatedSize(edge_ids_, 4); }

int Zel_Vertex::Serialize(Zel_Stream& stream) {
  Zel_Topology::Serialize(stream);
  TransferArray(stream, edge_ids_);
  stream.Transfer(position_);
  // Whether there was a position is not stored; a read that succeeds counts as having given one.
  if (stream.IsReading()) has_position_ = !stream.failed();
  return stream.Status();
}

const Zel_SmartPtr<Zel_Curve>& Zel_Edge::GetCurve() const {
  if (!curve_) return curve_;
  const auto point_of = [](const Zel_SmartPtr<Zel_Vertex>& vertex) { return vertex ? vertex->GetPoint() : nullptr; };
  const Zel_SmartPtr<Zel_Point> start = point_of(GetStartVertex().value);
  const Zel_SmartPtr<Zel_Point> end = point_of(GetEndVertex().value);
  // Done on each query, so that a vertex moved since the last one still sets the trim. If either
  // position is missing, the curve keeps the trim points it has.
  if (start && end) curve_->SetTrimPoints(start->GetPoint(), end->GetPoint());
  return curve_;
}

Zel_Result<Zel_SmartPtr<Zel_Vertex>> Zel_Edge::GetStartVertex() const {
  return Find<Zel_Vertex>(start_vertex_id_, TopologyStatus::kNoStartVertex);
}

Zel_Result<Zel_SmartPtr<Zel_Vertex>> Zel_Edge::GetEndVertex() const {
  return Find<Zel_Vertex>(end_vertex_id_, TopologyStatus::kForeignItem);
}

// Returns the id for the caller to keep as its start or end. The vertex must already be registered
// in this edge's body, since its id is not changed here and later look-ups go through that table.
int Zel_Edge::Attach(Zel_Vertex& vertex) const {
  vertex.SetBody(Body());
  vertex.AddEdgeId(GetId());
  return vertex.GetId();
}

int Zel_Edge::AddCoedgeId(int id) {
  // Find gives null both for an empty place and for an item of another class, so either ends in
  // 209.
  const Zel_SmartPtr<Zel_Coedge> coedge = Find<Zel_Coedge>(id).value;
  if (!coedge) return TopologyStatus::kForeignItem;
  coedge_ids_.push_back(id);
  // The size includes the coedge just added: the first two return here, and a third makes it 3 and
  // goes on to be marked.
  if (coedge_ids_.size() <= 2) return TopologyStatus::kOk;
  coedge->surplus_ = true;
  coedge->ReportSurplusUse();
  return TopologyStatus::kNonManifold;
}

void Zel_Edge::UnshareGeometry() {
  // The copied edge still points at the original's curve, and GetCurve would write its trim points
  // into that one.
  if (curve_) curve_ = CloneCurve(curve_);
}

int Zel_Edge::GetStreamSize() const {
  return Zel_Topology::GetStreamSize() + 48 + EstimatedSize(coedge_ids_, 4) + EstimatedSize(curve_);
}

int Zel_Edge::Serialize(Zel_Stream& stream) {
  Zel_Topology::Serialize(stream);
  stream.Transfer(start_vertex_id_);
  stream.Transfer(end_vertex_id_);
  TransferArray(stream, coedge_ids_);
  return SerializeCurve(stream, curve_);
}

void Zel_Coedge::SetCurve(const Zel_SmartPtr<Zel_Curve>& curve) {
  if (!curve) return;
  curve_ = curve;
  // The curve is shared with the caller, who sees the new dimension too.
  curve_->SetDimension(Zel_Curve::kInParameterPlane);
}

int Zel_Coedge::SetEdge(const Zel_SmartPtr<Zel_Edge>& edge) {
  if (!edge) return TopologyStatus::kOk;
  if (!Body()->Holds(*edge)) return TopologyStatus::kForeignItem;
  edge_id_ = edge->GetId();
  // A 202 from this call is not returned; it shows in the status of the face instead.
  edge->AddCoedgeId(GetId());
  return TopologyStatus::kOk;
}

Zel_SmartPtr<Zel_Loop> Zel_Coedge::GetLoop() const { return Find<Zel_Loop>(loop_id_).value; }

Zel_Result<Zel_SmartPtr<Zel_Face>> Zel_Coedge::GetFace() const {
  const Zel_SmartPtr<Zel_Loop> loop = GetLoop();
  if (!loop) return {nullptr, TopologyStatus::kNoItem};
  return {loop->GetFace().value};
}

// Called whenever a link of the chain to the face is made: by the edge, by the loop that takes the
// coedge, and by the loop when it gets its face. While the face is unknown it does nothing, and
// the mark waits for the next call.
void Zel_Coedge::ReportSurplusUse() const {
  if (!surplus_) return;
  if (const Zel_SmartPtr<Zel_Face> face = GetFace().value) face->SetStatus(TopologyStatus::kNonManifold);
}

void Zel_Coedge::UnshareGeometry() {
  if (curve_) curve_ = CloneCurve(curve_);
}

int Zel_Coedge::GetStreamSize() const { return Zel_Topology::GetStreamSize() + 28 + EstimatedSize(curve_); }

int Zel_Coedge::Serialize(Zel_Stream& stream) {
  Zel_Topology::Serialize(stream);
  stream.Transfer(edge_id_);
  stream.Transfer(loop_id_);
  stream.Transfer(orientation_);
  return SerializeCurve(stream, curve_);
}

}  // namespace ostrel
