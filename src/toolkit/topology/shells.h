// The upper levels of a body: its lumps hold regions, those hold shells, and those hold faces.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "toolkit/topology/faces.h"

namespace ostrel {

class Zel_Region;

// A shell has the faces of its surface, and loose ones that only carry wires or points.
enum class FaceList { All, Surface, Loose };

class Zel_Shell final : public Zel_Item<Zel_Shell, ZEL_TYPE_SHELL> {
 public:
  int GetNumFaces(FaceList list) const;
  // -1005 for a bad index; -1001 when the body has no such face. A loose face has no orientation.
  Zel_Result<Oriented<int>> GetFaceId(int index, FaceList list) const;
  Zel_Result<Oriented<Zel_SmartPtr<Zel_Face>>> GetFace(int index, FaceList list) const;

  // 0 or 209. A face that is not added to the surface is loose.
  int AddFace(const Zel_SmartPtr<Zel_Face>& face, bool orientation, FaceList list = FaceList::Surface);
  // One loose face with a vertex loop for each point. A vertex shares its point's attribute dictionary.
  void AddPointFace(std::span<const Zel_SmartPtr<Zel_Point>> points);
  // One loose face whose loop has an edge without vertices for each curve.
  void AddWireFace(std::span<const Zel_SmartPtr<Zel_Curve>> curves);

  std::uint8_t GetSignFlag() const { return sign_flag_; }
  std::uint8_t GetMarkFlag() const { return mark_flag_; }
  void SetSignFlag(std::uint8_t flag) { sign_flag_ = flag; }
  void SetMarkFlag(std::uint8_t flag) { mark_flag_ = flag; }

  // 0 or 209.
  int SetRegion(const Zel_SmartPtr<Zel_Region>& region);
  int GetRegionId() const { return region_id_; }

  int GetStreamSize() const override;
  int Serialize(Zel_Stream& stream) override;

 private:
  int status_ = TopologyStatus::kInitial;
  std::uint8_t mark_flag_ = kUnsetFlag;
  std::uint8_t sign_flag_ = kUnsetFlag;
  std::vector<int> face_ids_;
  std::vector<int> loose_face_ids_;
  Zel_BitArray face_orientations_;
  int region_id_ = 0;
};

class Zel_Region final : public Zel_Item<Zel_Region, ClassId::kRegion> {
 public:
  void AddShell(const Zel_SmartPtr<Zel_Shell>& shell, std::uint8_t sign_flag, std::uint8_t mark_flag);
  const std::vector<int>& GetShellIds() const { return shell_ids_; }

  // 209 unless the id is that of a lump.
  int SetLumpId(int id);
  int GetLumpId() const { return lump_id_; }

  int GetStreamSize() const override;
  int Serialize(Zel_Stream& stream) override;

 private:
  int reserved_ = TopologyStatus::kNoItem;  // only stored
  std::vector<int> shell_ids_;
  int lump_id_ = 0;
};

class Zel_Lump final : public Zel_Item<Zel_Lump, ClassId::kLump> {
 public:
  // 0 or 209.
  int AddRegion(const Zel_SmartPtr<Zel_Region>& region);
  const std::vector<int>& GetRegionIds() const { return region_ids_; }

  int GetStreamSize() const override;
  int Serialize(Zel_Stream& stream) override;

 private:
  int reserved_ = TopologyStatus::kNoItem;  // only stored
  std::vector<int> region_ids_;
};

}  // namespace ostrel
