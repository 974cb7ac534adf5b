// Meshes and their faces.
#include "toolkit/mesh/mesh.h"

#include <cstddef>

#include "toolkit/index_check.h"
#include "util/zel_axis_system.h"

namespace ostrel {
namespace {

// Keeps a mesh's vertices in one of four record types, chosen from the format bits at
// construction, and reaches them through std::visit, so that one piece of code serves all four.
// Faces hold indices into those vertices and are shared with the caller by pointer. Fill writes
// both values unconditionally, so a SetVertex that gives just a point also resets them to 0 in
// records that store them.
template <typename Record>
void Fill(Record& record, const MeshVertex& vertex) {
  if (vertex.point) record.SetPoint(*vertex.point);
  if (vertex.normal) record.SetNormal(*vertex.normal);
  if (vertex.key) record.SetKey(*vertex.key);
  record.SetValue1(vertex.value1);
  record.SetValue2(vertex.value2);
}

// Records without a normal give a default vector and drop the result in SetNormal, so the loop
// needs no case for them.
template <typename Record>
void TransformRecords(std::vector<Record>& records, const Zel_AxisSystem& placement, bool normalize) {
  for (Record& record : records) {
    const Zel_Vector3D normal = placement.TransformVector(record.GetNormal());
    record.SetPoint(placement.TransformPoint(record.GetPoint()));
    record.SetNormal(normalize ? Normalized(normal) : normal);
  }
}

}  // namespace

// The length is not checked. GetNumTriangles divides by three, so 7 indices count as 2 triangles.
void Zel_MeshFace::AddTriangleIndices(std::span<const int> indices) {
  triangle_indices_.insert(triangle_indices_.end(), indices.begin(), indices.end());
}

int Zel_MeshFace::AddPolygon(std::span<const int> indices) {
  if (!has_mesh_ || indices.size() < 3) return MeshStatus::kRefused;
  polygons_.emplace_back(indices.begin(), indices.end());
  return MeshStatus::kOk;
}

void Zel_MeshFace::SetColorId(const Zel_Key& colour) {
  if (!info_) info_ = Zel_Info::Create();
  info_->SetColorId(LookupKeyNumber(colour));
}

Zel_Mesh::Zel_Mesh(int format) : format_(format | kPoints) {
  // The highest bit decides, because each record contains the ones before it. Format 8 becomes 9
  // and gets records with room for normals and keys, yet GetVertexNormal still answers 2, since it
  // goes by the bits and not by the record type.
  if (HasFlags(kValues)) {
    vertices_ = std::vector<Zel_MeshPointNormalKeyValues>();
  } else if (HasFlags(kKeys)) {
    vertices_ = std::vector<Zel_MeshPointNormalKey>();
  } else if (HasFlags(kNormals)) {
    vertices_ = std::vector<Zel_MeshPointNormal>();
  }
}

void Zel_Mesh::AddVertex(const MeshVertex& vertex) {
  std::visit([&](auto& records) { Fill(records.emplace_back(), vertex); }, vertices_);
}

int Zel_Mesh::GetNumVertices() const {
  return std::visit([](const auto& records) { return static_cast<int>(records.size()); }, vertices_);
}

int Zel_Mesh::SetVertex(int index, const MeshVertex& vertex) {
  if (index < 0 || index >= GetNumVertices()) return MeshStatus::kRefused;
  std::visit([&](auto& records) { Fill(records[static_cast<std::size_t>(index)], vertex); }, vertices_);
  return MeshStatus::kOk;
}

template <typename T, typename Get>
Zel_Result<T> Zel_Mesh::ReadVertex(int index, int attribute, Get get) const {
  // The format is tested before the index, so a missing attribute gives 2 even when the index is
  // bad too.
  if (!HasFlags(attribute)) return Zel_Result<T>::Failure(MeshStatus::kNotInFormat);
  if (index < 0 || index >= GetNumVertices()) return Zel_Result<T>::Failure(MeshStatus::kRefused);
  // The getter must compile for all four records, which is why the plain ones have default getters
  // as well.
  return {std::visit([&](const auto& records) { return get(records[static_cast<std::size_t>(index)]); }, vertices_)};
}

Zel_Result<Zel_Point3D> Zel_Mesh::GetVertexPoint(int index) const {
  return ReadVertex<Zel_Point3D>(index, kPoints, [](const auto& record) { return record.GetPoint(); });
}

Zel_Result<Zel_Vector3D> Zel_Mesh::GetVertexNormal(int index) const {
  return ReadVertex<Zel_Vector3D>(index, kNormals, [](const auto& record) { return record.GetNormal(); });
}

Zel_Result<Zel_Key> Zel_Mesh::GetVertexKey(int index) const {
  return ReadVertex<Zel_Key>(index, kKeys, [](const auto& record) { return record.GetKey(); });
}

int Zel_Mesh::AddFace(const Zel_SmartPtr<Zel_MeshFace>& face) {
  if (!face) return MeshStatus::kRefused;
  faces_.push_back(face);
  return MeshStatus::kOk;
}

Zel_SmartPtr<Zel_MeshFace> Zel_Mesh::GetFace(int index) const {
  return IsIndex(index, faces_.size()) ? faces_[static_cast<std::size_t>(index)] : nullptr;
}

int Zel_Mesh::GetNumElements() const {
  int count = 0;
  // No null test is needed, since AddFace refuses null faces.
  for (const Zel_SmartPtr<Zel_MeshFace>& face : faces_) count += face->GetNumElements();
  return count;
}

int Zel_Mesh::Transform(const Zel_AxisSystem& placement) {
  std::visit([&](auto& records) { TransformRecords(records, placement, /*normalize=*/true); }, vertices_);
  return MeshStatus::kOk;
}

void Zel_Mesh::TransformVertices(const Zel_AxisSystem& placement) {
  std::visit([&](auto& records) { TransformRecords(records, placement, /*normalize=*/false); }, vertices_);
}

void Zel_Mesh::Clear() {
  id_ = 0;
  format_ = kPoints;
  // The empty braces select the variant's first alternative, the bare points, which must agree
  // with the format set above.
  vertices_ = {};
  faces_.clear();
}

}  // namespace ostrel
