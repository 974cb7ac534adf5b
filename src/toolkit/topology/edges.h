// Vertices, edges, and coedges: the uses of an edge by the loops of faces.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/curves/curve.h"
#include "toolkit/point.h"
#include "toolkit/topology/body.h"

namespace ostrel {

class Zel_Face;
class Zel_Loop;

class Zel_Vertex final : public Zel_Item<Zel_Vertex, ZEL_TYPE_VERTEX> {
 public:
  // A new point that shares the vertex's attribute dictionary; null until a position is set or read.
  Zel_SmartPtr<Zel_Point> GetPoint() const;
  void SetPoint(const Zel_SmartPtr<Zel_Point>& point);

  // A closed edge is listed twice.
  const std::vector<int>& GetEdgeIds() const { return edge_ids_; }
  void AddEdgeId(int id) { edge_ids_.push_back(id); }

  int GetStreamSize() const override;
  int Serialize(Zel_Stream& stream) override;

 private:
  std::vector<int> edge_ids_;
  bool has_position_ = false;
  Zel_Point3D position_;
};

class Zel_Edge final : public Zel_Item<Zel_Edge, ZEL_TYPE_EDGE> {
 public:
  // May be null. The curve is first given the positions of the two vertices as its trim points.
  const Zel_SmartPtr<Zel_Curve>& GetCurve() const;
  void SetCurve(const Zel_SmartPtr<Zel_Curve>& curve) { curve_ = curve; }

  // A missing start vertex gives -1003, a missing end vertex 209.
  Zel_Result<Zel_SmartPtr<Zel_Vertex>> GetStartVertex() const;
  Zel_Result<Zel_SmartPtr<Zel_Vertex>> GetEndVertex() const;
  void SetStartVertex(const Zel_SmartPtr<Zel_Vertex>& vertex) { start_vertex_id_ = Attach(*vertex); }
  void SetEndVertex(const Zel_SmartPtr<Zel_Vertex>& vertex) { end_vertex_id_ = Attach(*vertex); }

  // 209 unless the id is that of a coedge. From the third on a coedge is added with 202, which its face gets as its
  // status, at once or when the coedge comes to have one.
  int AddCoedgeId(int id);
  const std::vector<int>& GetCoedgeIds() const { return coedge_ids_; }

  int GetStreamSize() const override;
  int Serialize(Zel_Stream& stream) override;

 private:
  int Attach(Zel_Vertex& vertex) const;
  void UnshareGeometry() override;

  std::vector<int> coedge_ids_;
  Zel_SmartPtr<Zel_Curve> curve_;
  int start_vertex_id_ = 0;
  int end_vertex_id_ = 0;
};

class Zel_Coedge final : public Zel_Item<Zel_Coedge, ClassId::kCoedge> {
 public:
  // The curve in the parameter plane of the face; may be null. Setting gives it the dimension 2; null is ignored.
  const Zel_SmartPtr<Zel_Curve>& GetCurve() const { return curve_; }
  void SetCurve(const Zel_SmartPtr<Zel_Curve>& curve);

  std::uint8_t GetOrientation() const { return orientation_; }
  void SetOrientation(std::uint8_t orientation) { orientation_ = orientation; }

  // -1001 without an edge.
  Zel_Result<Zel_SmartPtr<Zel_Edge>> GetEdge() const { return Find<Zel_Edge>(edge_id_); }
  // Also enters the coedge in the edge's list; null is ignored. 0 or 209.
  int SetEdge(const Zel_SmartPtr<Zel_Edge>& edge);

  // Null without a loop.
  Zel_SmartPtr<Zel_Loop> GetLoop() const;
  void SetLoopId(int id) { loop_id_ = id; }
  // -1001 without a loop; 0 and null when the loop has no face.
  Zel_Result<Zel_SmartPtr<Zel_Face>> GetFace() const;

  int GetStreamSize() const override;
  int Serialize(Zel_Stream& stream) override;

 private:
  friend class Zel_Edge;
  friend class Zel_Loop;

  // Gives the face its status when this coedge is one too many for its edge, and the face is known.
  void ReportSurplusUse() const;
  void UnshareGeometry() override;

  Zel_SmartPtr<Zel_Curve> curve_;
  std::uint8_t orientation_ = kUnsetFlag;
  int edge_id_ = 0;
  int loop_id_ = 0;
  bool surplus_ = false;
};

}  // namespace ostrel
