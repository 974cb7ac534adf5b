// The reader of NX parts. The work is done by the floors below; it keeps what lasts from one call to the next, and
// applies what an assembly says of a component to all that the component's part hands out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "nx/reader/model/section_bodies.h"
#include "nx/reader/object/zel_reader.h"
#include "nx/records/assembly/component_tree.h"
#include "parasolid/ug_session.h"
#include "runtime/config.h"

namespace ostrel {

struct Zel_ReaderSession;

struct UgBodyRecord {
  UgBodyKind kind = UgBodyKind::Solid;
  bool visible = true;
  bool value = true;  // Whether the reference set and the layers of the assembly show it too.
  std::int32_t section = -1;
  std::int32_t layer = 0;
  PK_ENTITY_t kernelBody = PK_ENTITY_null;
  std::vector<PK_ENTITY_t> items;  // Its shells, once they are asked for.
};

// What the assembly says of the component that is being read.
struct UgComponentRules {
  std::string referenceSetName;
  std::optional<std::int32_t> colourOverride;  // A user colour number.
  std::optional<std::int32_t> layerOverride;
  std::optional<std::int32_t> translucencyOverride;  // In percent.
  bool skipReferenceSet = false;                     // The top of the assembly shows as it is.
  bool readingRootPart = false;
};

class UgReader final : public Zel_Reader {
 public:
  UgReader();
  ~UgReader() override;

  // ug_reader.cpp
  bool IsValidFile(const Zel_String& path) const override;
  void ResetReadState() override;
  int ReadPart(const ComponentPtr& component, PartReadMode mode) override;
  void Close() override;
  bool IsReadTopo() const override;
  bool IsReadAllParts() const override;
  bool SetReadTopoOff() override { return SetXmtOption(&XmtOptions::read_topo, 0); }
  bool SetReadTopoOn() override { return SetXmtOption(&XmtOptions::read_topo, 1); }
  bool SetSplitPeriodicFaces() override { return SetXmtOption(&XmtOptions::split_periodic_faces, 1); }
  std::vector<std::uint8_t> GetPartDataBlock() const override;
  std::vector<std::uint8_t> GetLayerFlags() const override;
  std::vector<std::uint8_t> GetLayerFlags2() const override;
  std::int32_t GetWorkLayer() const override { return GetUgWorkLayer(); }
  void ClearKernelPaths() override;
  void ReportKernelEntities() override;
  void AddReadStatistics() override { AddUgSessionStatistics(body().statistics); }

  // ug_reader_assembly.cpp
  ComponentPtr ReadAssembly(const Zel_String& path) override;
  Names ListReferenceSets() const override;
  Names GetComponentReferenceSets(const ComponentPtr& component) const override;
  Names ListInfoReferenceSets(const Zel_SmartPtr<Zel_Info>& info) const override;
  Names ListHeaderReferenceSets(const st_header& header) const override;

  // ug_reader_bodies.cpp
  Indices ListRootObjects() const override;
  Indices ListBodyIndexes() const override;
  int GetBodySlotCount() const override { return static_cast<int>(body_records_.size()) + 1; }
  Zel_SmartPtr<Zel_Body> ReadBody(int body) override;
  Zel_BodyKind GetBodyKind(int body) const override;
  bool GetBodyFlag(int body) const override;
  bool GetBodyValue(int body) const override;
  std::optional<st_header> GetBodyHeader(int body) const override;
  Zel_String GetBodyName(int body) const override;
  std::int32_t GetBodyId(int body) const override;
  XmtBox GetBodyBox(int body) const override;
  Zel_PropertyList GetBodyAttributes(int body) const override;
  Tags GetBodyEntities(int body) override;
  Tags GetBodyFaceEntities(int body, PK_ENTITY_t shell) const override;
  Records GetBodyEdgeEntities(int body, PK_ENTITY_t face) const override;
  Ref<st_shell> ReadKernelBody(PK_ENTITY_t shell) const override;
  Zel_PropertyList GetFaceAttributes(PK_ENTITY_t face) const override;
  Zel_SmartPtr<Zel_Info> ReadEntityInfo(PK_ENTITY_t entity) const override;
  Received ReceiveBodies(std::int32_t section) override;
  Indices ListMeshIndexes() const override;
  Zel_SmartPtr<Zel_Mesh> ReadMesh(int mesh) const override;

  // ug_reader_objects.cpp
  Zel_PropertyList GetPartAttributes() const override;
  std::vector<Zel_SmartPtr<Zel_LayerCategory>> ListLayerCategories() const override;
  std::vector<Zel_SmartPtr<Zel_CoordinateSystem>> ListCoordinateSystems() const override;
  std::vector<Ref<st_plane>> ListPlanes() const override;
  Zel_SmartPtr<Zel_ModelView> ListModelViews() const override;
  Indices ListModelObjects() const override;
  ModelObject ReadModelObject(std::int32_t object) const override;
  Indices ListFeatureObjects() const override;
  Feature ReadFeature(std::int32_t object) const override;
  Zel_FdtList ReadAllFeatures() const override;
  Records ReadObjectGeometry(std::int32_t object) const override;
  Zel_PropertyList GetObjectAttributes(std::int32_t object) const override;
  Zel_SmartPtr<Zel_Info> GetObjectInfo(std::int32_t owner) const override { return MakeUgObjectInfo(owner); }
  // NX objects have names, but no labels.
  Zel_String GetObjectLabel(std::int32_t) const override { return {}; }

 private:
  bool SetXmtOption(int XmtOptions::*option, int value);
  int OpenPart(Zel_Component& component, PartReadMode mode);
  void SetUpModelHeader(PartReadMode mode);

  // The first record with the key, in the assembly or in one of its shadow parts; null without one.
  const ComponentInfo* FindRecord(std::int32_t key) const;

  // ug_reader_model.cpp: takes the component's rules, and receives its bodies.
  void ReadUgComponentForReader(const Zel_Component& component);
  void AddBodies(std::int32_t section, std::span<const PK_ENTITY_t> bodies, bool visible);

  // Makes the body's section the current one. Null when there is no such body.
  UgBodyRecord* SelectBody(int body) const;
  Zel_SmartPtr<Zel_Body> ReadWireBody() const;

  // What the part's lengths are multiplied by to be in the session's unit.
  double FactorToSessionUnit() const;
  bool HasComponentRules() const { return layer_status_ && !rules_.skipReferenceSet; }
  // Gives an entity of the component its layer, its colour and its visibility in the assembly.
  void ApplyComponentRules(st_header& header) const;
  void ApplyComponentRulesToFdts(const Zel_FdtList& annotations) const;

  std::vector<std::unique_ptr<UgBodyRecord>> body_records_;
  UgComponentTree root_part_;
  std::vector<UgComponentTree> part_records_;  // The shadow parts.
  std::optional<UgLayerFlags> layer_status_;   // The layers of the root part, once an assembly is read.
  UgComponentRules rules_;
  bool has_open_part_ = false;
};

inline Zel_SmartPtr<Zel_Reader> NewUgReader() { return MakeObject<UgReader>(); }

// Makes a new NX reader the current one.
Zel_SmartPtr<Zel_ReaderSession> CreateUgReaderSession();

// Makes the component's file the current part, in a reader session of its own, and gives the component its unit.
// Answers as `ReadPart` does.
int ReadUgComponentFile(Zel_Component& component);

}  // namespace ostrel
