// Faces, and the loops that bound them: cycles of coedges, or single vertices.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/surfaces/surface.h"
#include "toolkit/topology/edges.h"
#include "util/zel_array.h"

namespace ostrel {

class Zel_Loop final : public Zel_Item<Zel_Loop, ZEL_TYPE_LOOP> {
 public:
  int GetNumCoedges() const { return static_cast<int>(coedge_ids_.size()); }
  // A bad index gives 204 in a vertex loop, else -1005.
  Zel_Result<Oriented<int>> GetCoedgeId(int index) const;
  Zel_Result<Oriented<Zel_SmartPtr<Zel_Coedge>>> GetCoedge(int index) const;
  // 0 or 209. The coedge names this loop afterwards in either case.
  int AddCoedge(const Zel_SmartPtr<Zel_Coedge>& coedge, bool orientation);

  std::uint8_t IsOuter() const { return outer_; }
  void SetOuter(std::uint8_t outer) { outer_ = outer; }
  std::uint8_t GetOrientation() const { return orientation_; }
  void SetOrientation(std::uint8_t orientation) { orientation_ = orientation; }

  bool IsVertexLoop() const { return vertex_loop_ == 1; }
  // Makes this a vertex loop. 0 or 209.
  int SetVertex(const Zel_SmartPtr<Zel_Vertex>& vertex);
  // Null without a vertex.
  Zel_SmartPtr<Zel_Vertex> GetVertex() const { return Find<Zel_Vertex>(vertex_id_).value; }

  void SetFaceId(int id);
  // -1001 without a face.
  Zel_Result<Zel_SmartPtr<Zel_Face>> GetFace() const;

  int GetStreamSize() const override;
  int Serialize(Zel_Stream& stream) override;

 private:
  int face_id_ = 0;
  int status_ = TopologyStatus::kInitial;
  std::uint8_t outer_ = kUnsetFlag;
  std::uint8_t orientation_ = kUnsetFlag;
  std::uint8_t vertex_loop_ = kUnsetFlag;
  int vertex_id_ = 0;
  std::vector<int> coedge_ids_;
  Zel_BitArray coedge_orientations_;
};

class Zel_Face final : public Zel_Item<Zel_Face, ZEL_TYPE_FACE> {
 public:
  int GetNumLoops() const { return static_cast<int>(loop_ids_.size()); }
  // -1005 for a bad index; -1001 when the body has no such loop.
  Zel_Result<int> GetLoopId(int index) const;
  Zel_Result<Zel_SmartPtr<Zel_Loop>> GetLoop(int index) const;

  // 0 or 209. A second outer loop is added too, and gives the face the status 208.
  int AddLoop(const Zel_SmartPtr<Zel_Loop>& loop, std::uint8_t outer);
  int AddOuterLoop(const Zel_SmartPtr<Zel_Loop>& loop) { return AddLoop(loop, 1); }
  int AddInnerLoop(const Zel_SmartPtr<Zel_Loop>& loop) { return AddLoop(loop, 0); }
  // Makes an outer loop of the vertex.
  void AddVertexLoop(const Zel_SmartPtr<Zel_Vertex>& vertex);

  // From the second shell on 202, which becomes the face's status.
  int AddShellId(int id);
  const std::vector<int>& GetShellIds() const { return shell_ids_; }

  // May be null. The surface is first given the face's box, which all who hold it see.
  const Zel_SmartPtr<Zel_Surface>& GetSurface() const;
  // A face without a box takes the surface's. Throws "NULL Pointer" for null.
  void SetSurface(const Zel_SmartPtr<Zel_Surface>& surface);

  const ParameterBox& GetUVBox() const { return uv_box_; }
  void SetUVBox(const ParameterBox& box) { uv_box_ = box; }

  // The last fault that was found while the body was built, else 200.
  int GetStatus() const { return status_; }
  void SetStatus(int status) { status_ = status; }

  int GetStreamSize() const override;
  int Serialize(Zel_Stream& stream) override;

 private:
  void UnshareGeometry() override;

  std::vector<int> loop_ids_;
  std::vector<int> shell_ids_;
  Zel_SmartPtr<Zel_Surface> surface_;
  ParameterBox uv_box_ = kUnsetBox;
  int status_ = TopologyStatus::kInitial;
  bool has_outer_loop_ = false;
};

}  // namespace ostrel
