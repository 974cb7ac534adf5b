// A faceted shape: vertices, and faces whose triangles and polygons are lists of vertex indices.
#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "toolkit/identified.h"
#include "toolkit/mesh/mesh_points.h"
#include "toolkit/result.h"
#include "util/zel_entity.h"

namespace ostrel {

class Zel_Mesh;

struct MeshStatus : Zel_ErrorStatus {
  static constexpr int kRefused = 1;  // a bad index, a null face, or a polygon of fewer than three vertices
  static constexpr int kNotInFormat = 2;
};

// What a vertex is given. What is left out is not changed, except the two values.
struct MeshVertex {
  std::optional<Zel_Point3D> point{};
  std::optional<Zel_Vector3D> normal{};
  std::optional<Zel_Key> key{};
  float value1 = 0;
  float value2 = 0;
};

// The indices are not compared with the number of the mesh's vertices.
class Zel_MeshFace final : public Zel_Object {
 public:
  static constexpr int kClassId = ClassId::kMeshFace;

  explicit Zel_MeshFace(const Zel_Mesh* mesh) : has_mesh_(mesh != nullptr) {}

  bool IsA(int id) const override { return id == kClassId || Zel_Object::IsA(id); }

  // Three for each triangle.
  void AddTriangleIndices(std::span<const int> indices);
  // 0 or 1. A face that was made for no mesh takes none.
  int AddPolygon(std::span<const int> indices);

  const std::vector<int>& GetTriangleIndices() const { return triangle_indices_; }
  const std::vector<std::vector<int>>& GetPolygons() const { return polygons_; }
  int GetNumTriangles() const { return static_cast<int>(triangle_indices_.size() / 3); }
  int GetNumElements() const { return GetNumTriangles() + static_cast<int>(polygons_.size()); }

  // Stores the number that the conversion's key table has for the colour. The dictionary is null until then.
  void SetColorId(const Zel_Key& colour);
  const Zel_SmartPtr<Zel_Info>& GetInfo() const { return info_; }

 private:
  bool has_mesh_;
  std::vector<int> triangle_indices_;
  std::vector<std::vector<int>> polygons_;
  Zel_SmartPtr<Zel_Info> info_;
};

// Vertices and faces are part neither of the stored form nor of its estimate.
class Zel_Mesh final : public Identified<Zel_Mesh, Zel_Entity, ClassId::kMesh> {
 public:
  // The bits of the vertex format. Points are always there.
  static constexpr int kPoints = 1;
  static constexpr int kNormals = 2;
  static constexpr int kKeys = 4;
  static constexpr int kValues = 8;

  explicit Zel_Mesh(int format = kPoints);
  Zel_Mesh(const Zel_Mesh&) = delete;

  bool HasFlags(int mask) const { return (format_ & mask) == mask; }

  void AddVertex(const MeshVertex& vertex);
  int GetNumVertices() const;
  // 0 or 1.
  int SetVertex(int index, const MeshVertex& vertex);
  // 2 when the format lacks the attribute, 1 for a bad index.
  Zel_Result<Zel_Point3D> GetVertexPoint(int index) const;
  Zel_Result<Zel_Vector3D> GetVertexNormal(int index) const;
  Zel_Result<Zel_Key> GetVertexKey(int index) const;

  // 0 or 1.
  int AddFace(const Zel_SmartPtr<Zel_MeshFace>& face);
  int GetNumFaces() const { return static_cast<int>(faces_.size()); }
  // Null for a bad index.
  Zel_SmartPtr<Zel_MeshFace> GetFace(int index) const;
  int GetNumElements() const;

  const Zel_Key& GetColorKey() const { return colour_key_; }
  void SetColorKey(const Zel_Key& key) { colour_key_ = key; }
  int GetId() const { return id_; }
  void SetId(int id) { id_ = id; }

  // Both move points and normals; only Transform normalises the normals afterwards.
  int Transform(const Zel_AxisSystem& placement) override;
  void TransformVertices(const Zel_AxisSystem& placement);

  // Leaves an empty mesh of bare points, with the id 0 and the same colour.
  void Clear();

 private:
  using Vertices = std::variant<std::vector<Zel_MeshPoint>, std::vector<Zel_MeshPointNormal>,
                                std::vector<Zel_MeshPointNormalKey>, std::vector<Zel_MeshPointNormalKeyValues>>;

  template <typename T, typename Get>
  Zel_Result<T> ReadVertex(int index, int attribute, Get get) const;

  int id_ = 0;
  Zel_Key colour_key_;
  int format_;
  Vertices vertices_;
  std::vector<Zel_SmartPtr<Zel_MeshFace>> faces_;
};

}  // namespace ostrel
