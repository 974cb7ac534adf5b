// The bodies and meshes of the part that the NX reader has open.
#include <numeric>

#include "kernel/pk/topology.h"
#include "nx/partfile/part_context.h"
#include "nx/reader/model/facet_sections.h"
#include "nx/reader/object/ug_reader.h"
#include "parasolid/brep/body_builder.h"
#include "parasolid/brep/entity_info.h"
#include "records/topology.h"
#include "toolkit/curves/curve.h"
#include "toolkit/point.h"
#include "toolkit/topology/shells.h"

namespace ostrel {
namespace {

constexpr int kBodyProgressLevel = 1;
// An owner of properties for which the read report has no label.
constexpr auto kWirePropertyOwner = static_cast<int32_t>(ObjectKind::SOLID_edge);

Zel_Reader::Indices CountUpTo(size_t count) {
  Zel_Reader::Indices indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

void AttachWireItemInfo(const Zel_SmartPtr<Zel_Info>& info, const Zel_Shell& shell) {
  info->SetId(info->GetId());
  for (int face_index = 0; face_index < shell.GetNumFaces(FaceList::All); ++face_index) {
    const Zel_SmartPtr<Zel_Face> face = shell.GetFace(face_index, FaceList::All).value.item;
    for (int loop_index = 0; loop_index < face->GetNumLoops(); ++loop_index) {
      const Zel_SmartPtr<Zel_Loop> loop = face->GetLoop(loop_index).value;
      if (loop->GetNumCoedges() == 0) loop->GetVertex()->SetInfo(info);
      for (int i = 0; i < loop->GetNumCoedges(); ++i) loop->GetCoedge(i).value.item->GetEdge().value->SetInfo(info);
    }
  }
}

// Null for an object that has neither curves nor points.
Zel_SmartPtr<Zel_Shell> MakeWireShell(const Zel_Reader::Records& entities, const Zel_PropertyList& properties,
                                      const Zel_SmartPtr<Zel_Body>& body) {
  Zel_Array<Zel_SmartPtr<Zel_Curve>> curves;
  Zel_Array<Zel_SmartPtr<Zel_Point>> points;
  ConvertRecordsToToolkitGeometry(entities, curves, points, CurrentPartLookups());
  if (curves.empty() && points.empty()) return nullptr;
  WritePropertyAttributes(curves.empty() ? points.front()->GetInfo() : curves.front()->GetInfo(), kWirePropertyOwner,
                          properties);

  Zel_SmartPtr<Zel_Shell> shell = Zel_Shell::Create(body);
  if (!curves.empty()) {
    shell->AddWireFace(curves);
    AttachWireItemInfo(curves.front()->GetInfo(), *shell);
  }
  if (!points.empty()) {
    shell->AddPointFace(points);
    AttachWireItemInfo(points.front()->GetInfo(), *shell);
  }
  return shell;
}

}  // namespace

UgBodyRecord* UgReader::SelectBody(int body) const {
  if (body < 0 || body >= std::ssize(body_records_)) return nullptr;
  UgBodyRecord& record = *body_records_[static_cast<size_t>(body)];
  SelectUgSection(record.section);
  GetUgSectionType(record.section);
  if (UgSession* session = CurrentUgSession()) session->sectionInvisible = !record.visible;
  return &record;
}

Zel_Reader::Indices UgReader::ListRootObjects() const {
  const UgPartContext* part = CurrentUgPartContext();
  return CountUpTo(part != nullptr && !part->section_table.empty() ? 1 : 0);
}

Zel_Reader::Indices UgReader::ListBodyIndexes() const {
  SetProgressLevel(kBodyProgressLevel);
  return CountUpTo(body_records_.size());
}

Zel_BodyKind UgReader::GetBodyKind(int body) const {
  const UgBodyRecord* record = SelectBody(body);
  if (record == nullptr) return Zel_BodyKind::Unknown;
  if (record->kind == UgBodyKind::Construction) return Zel_BodyKind::Construction;
  return record->kind == UgBodyKind::Sheet ? Zel_BodyKind::Sheet : Zel_BodyKind::Solid;
}

bool UgReader::GetBodyFlag(int body) const {
  const UgBodyRecord* record = SelectBody(body);
  return record == nullptr || record->visible;
}

bool UgReader::GetBodyValue(int body) const {
  const UgBodyRecord* record = SelectBody(body);
  return record == nullptr || record->value;
}

std::optional<st_header> UgReader::GetBodyHeader(int body) const {
  const UgBodyRecord* record = SelectBody(body);
  if (record == nullptr) return std::nullopt;
  st_header header;
  GetUgSectionHeader(record->section, header);
  if (record->kind == UgBodyKind::Construction || !record->visible) {
    header.blanked = 1;
  } else if (record->kind != UgBodyKind::Sheet) {
    header.blanked = 0;
  }
  return header;
}

Zel_String UgReader::GetBodyName(int body) const {
  const std::optional<st_header> header = GetBodyHeader(body);
  return header && !header->name.empty() ? Zel_String(header->name.view()) : Zel_String();
}

int32_t UgReader::GetBodyId(int body) const { return GetBodyHeader(body).value_or(st_header()).id; }

XmtBox UgReader::GetBodyBox(int body) const {
  XmtBox box;
  if (const UgBodyRecord* record = SelectBody(body)) XmtBodyBox(-record->kernelBody, box);
  return box;
}

Zel_PropertyList UgReader::GetBodyAttributes(int body) const {
  const UgBodyRecord* record = SelectBody(body);
  return record != nullptr ? MakeUgPropertyList(record->section, UgEntityKind::Body) : Zel_PropertyList();
}

Zel_Reader::Tags UgReader::GetBodyEntities(int body) {
  UgBodyRecord* record = SelectBody(body);
  if (record == nullptr) return {};
  if (record->items.empty()) record->items = CollectBodyEntities(record->kernelBody);
  return record->items;
}

Zel_Reader::Tags UgReader::GetBodyFaceEntities(int body, PK_ENTITY_t shell) const {
  return SelectBody(body) != nullptr ? CollectFaceEntities(shell) : Tags();
}

Zel_Reader::Records UgReader::GetBodyEdgeEntities(int body, PK_ENTITY_t face) const {
  const UgBodyRecord* record = SelectBody(body);
  if (record == nullptr) return {};
  CurrentPart().current_section.layer = record->layer;
  CurrentPart().current_section.invisible = !record->visible;
  return ListUgBodyFaceEntities(face);
}

Ref<st_shell> UgReader::ReadKernelBody(PK_ENTITY_t shell) const {
  Ref<st_shell> record = MakeRecord<st_shell>();
  ConvertPkSheetOrSolid(shell, *record, CurrentPartLookups());
  return record;
}

Zel_PropertyList UgReader::GetFaceAttributes(PK_ENTITY_t face) const {
  return MakeUgPropertyList(face, UgEntityKind::Face);
}

Zel_SmartPtr<Zel_Info> UgReader::ReadEntityInfo(PK_ENTITY_t entity) const {
  const st_header header = GetUgSolidAttributes(PK_ENTITY_ask_identifier(entity).value, GetCurrentUgSectionKey());
  // The header's id is an object index, and negative when the part has no object for the entity.
  const Zel_SmartPtr<Zel_Info> info = header.id > 0 ? GetObjectInfo(-header.id) : Zel_Info::Create();
  SetBrepBodyInfo(header, info);
  return info;
}

Zel_Reader::Received UgReader::ReceiveBodies(int32_t section) {
  UgPartContext* part = CurrentUgPartContext();
  if (part != nullptr && section >= 0 && section < std::ssize(part->section_table)) {
    UgXmtSection& entry = part->section_table[static_cast<size_t>(section)];
    entry.colour = rules_.colourOverride.value_or(entry.colour);
    entry.layer = rules_.layerOverride.value_or(entry.layer);
    entry.colour_byte = rules_.translucencyOverride.value_or(entry.colour_byte);
  }
  UgReceivedBodies received = ReceiveSectionBodies(section);
  return {received.status, std::move(received.bodies)};
}

Zel_SmartPtr<Zel_Body> UgReader::ReadBody(int body) {
  if (body >= std::ssize(body_records_)) return ReadWireBody();
  const UgBodyRecord* record = SelectBody(body);
  if (record == nullptr) return nullptr;
  const PkPartLookups part = CurrentPartLookupsWithProperties();
  Zel_SmartPtr<Zel_Body> built = BuildBrepBody(-record->kernelBody, part);
  if (!built) return nullptr;
  ApplyHeaderToEntity(*GetBodyHeader(body), *built, part);
  WritePropertyAttributes(built->GetInfo(), kBodyPropertyOwner, GetBodyAttributes(body));
  CopyUgSectionObjectInfo(record->section, *built);
  return built;
}

Zel_SmartPtr<Zel_Body> UgReader::ReadWireBody() const {
  const Indices objects = ListModelObjects();
  if (objects.empty()) return nullptr;
  Zel_SmartPtr<Zel_Body> body = Zel_Body::Create();
  body->Attributes().SetId(st_header::kNoId);
  const Zel_SmartPtr<Zel_Lump> lump = Zel_Lump::Create(body);
  const Zel_SmartPtr<Zel_Region> region = Zel_Region::Create(body);
  body->AddLump(lump);
  lump->AddRegion(region);
  for (const int32_t object : objects) {
    const auto shell = MakeWireShell(ReadModelObject(object).entities, GetObjectAttributes(object), body);
    if (shell) region->AddShell(shell, kUnsetFlag, kUnsetFlag);
  }
  return body;
}

Zel_Reader::Indices UgReader::ListMeshIndexes() const { return CountUpTo(GetUgFacetBodyCount()); }

Zel_SmartPtr<Zel_Mesh> UgReader::ReadMesh(int mesh) const {
  Zel_SmartPtr<Zel_Mesh> read;
  BuildUgFacetMesh(static_cast<size_t>(mesh), read);
  if (!read) return nullptr;
  Zel_AxisSystem scaling;
  scaling.SetScale(FactorToSessionUnit());
  read->TransformVertices(scaling);
  if (read->GetInfo()) read->SetColorKey(read->GetInfo()->GetColorKey());
  return read;
}

}  // namespace ostrel
