// Turns stored attributes into properties, and looks materials up.
#include "nx/reader/model/properties.h"

#include <algorithm>
#include <optional>
#include <string>

#include "nx/partfile/part_context.h"
#include "nx/reader/components/xml_text.h"
#include "nx/records/read_object.h"
#include "nx/records/record_info.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"

namespace ostrel {
namespace {

// Older releases store texts in the system's own encoding.
Zel_String DecodeUtf8Text(const std::string& text) {
  DecodedUtf8 decoded = DecodeUtf8(text);
  // A text that is not valid UTF-8 to its end is taken over whole from its original bytes, so the
  // part that did decode is not mixed with the rest.
  return decoded.complete ? Zel_String(std::move(decoded.text)) : Zel_String(text);
}

std::optional<UgObjectRecord> ReadOwner(int32_t owner) {
  const UgPartContext* part = CurrentUgPartContext();
  // INT32_MIN is excluded because its negation does not fit into the type. The signed size lets a
  // negative owner pass the range check; it is resolved as an object below.
  if (part == nullptr || owner >= std::ssize(part->section_table) || owner == INT32_MIN) return std::nullopt;
  // An owner of -12 means object 12, and an owner of 3 the object of section 3, which needs a
  // table of at least four sections. Zero is the first section, so object 0 cannot be named by
  // negation.
  const int32_t object = owner < 0 ? -owner : part->section_table[static_cast<size_t>(owner)].object_index;
  if (FindUgObjectEntry(object) == nullptr) return std::nullopt;
  return ReadUgObject(object);
}

const UgRecordInfo* FindInfo(const std::vector<UgMaterialEntry>& table, int32_t object) {
  const auto found = std::ranges::find(table, object, &UgMaterialEntry::objectIndex);
  // The pointer still belongs to the table. It is null both when the object has no entry and when
  // its entry holds no info.
  return found != table.end() ? found->info.get() : nullptr;
}

Zel_SmartPtr<UgRecordInfo> CopyMaterial(const UgObjectRecord& record) {
  const UgPartTables& tables = *CurrentPart().tables;
  const UgRecordInfo* material = FindInfo(tables.materials, record.materialRef);
  // A texture counts only together with a material; on its own it gives nothing.
  if (material == nullptr) return nullptr;
  // The texture is written into a copy because the entry in the table can serve several objects,
  // each with another texture.
  Zel_SmartPtr<UgRecordInfo> copy = MakeObject<UgRecordInfo>(*material);
  if (const UgRecordInfo* texture = FindInfo(tables.textures, record.textureRef)) {
    // These five fields come from the texture and replace those of the material, even where the
    // texture leaves them empty. All others stay as the material has them.
    copy->secondText = texture->secondText;
    copy->flagA = texture->flagA;
    copy->flagB = texture->flagB;
    copy->tableA = texture->tableA;
    copy->groupList = texture->groupList;
  }
  return copy;
}

}  // namespace

Zel_SmartPtr<Zel_Property> ReadUgAttributes(const UgAttributeEntry& attribute) {
  // The title is decoded here for every type, while the value arrives ready made, so each case
  // decides for itself whether its text needs decoding.
  const auto make = [&attribute](const char* type, const Zel_String& value) {
    Zel_SmartPtr<Zel_Property> property = Zel_Property::Create();
    property->SetType(type);
    property->SetTitle(DecodeUtf8Text(attribute.title));
    property->SetValue(value);
    return property;
  };
  switch (attribute.type) {
    case UgAttributeType::Integer:
      return make("INTEGER", std::to_string(attribute.integer));
    case UgAttributeType::Real:
      return make("REAL", Zel_String(attribute.real));
    case UgAttributeType::Date:
      return make("DATE", attribute.text);
    case UgAttributeType::NoValue:
      return make("NULL", {});
    case UgAttributeType::String:
      return make("STRING", DecodeUtf8Text(attribute.text));
    case UgAttributeType::Reference:
      return make("REFERENCE", Zel_String(attribute.real));
  }
  // Reached for a stored type outside the enumeration. MakeUgPropertyList leaves such an attribute
  // out and goes on with the next.
  return nullptr;
}

Zel_PropertyList MakeUgPropertyList(int32_t entity, UgEntityKind kind) {
  // The entry of an object gets its attributes when the object is read.
  if (kind == UgEntityKind::Object) ReadUgObject(entity);
  Zel_PropertyList properties;
  const UgAttributeList* attributes = GetUgAttributeList(entity, kind);
  if (attributes == nullptr) return properties;
  for (const UgAttributeEntry& attribute : attributes->entries) {
    if (Zel_SmartPtr<Zel_Property> property = ReadUgAttributes(attribute)) properties.push_back(std::move(property));
  }
  return properties;
}

PkPartLookups CurrentPartLookupsWithProperties() {
  PkPartLookups lookups = CurrentPartLookups();
  // The function captures nothing and looks the face up when it is called, so the lookups have to
  // be used while the part they were made for is current.
  lookups.face_properties = [](int32_t face) { return MakeUgPropertyList(face, UgEntityKind::Face); };
  return lookups;
}

Zel_SmartPtr<Zel_Info> MakeUgObjectInfo(int32_t owner) {
  Zel_SmartPtr<Zel_Info> info = Zel_Info::Create();
  // The info is returned in any case; without a record it just stays as created, so callers need
  // no null test.
  if (const std::optional<UgObjectRecord> record = ReadOwner(owner)) {
    if (!record->name.empty()) info->SetName(record->name);
    info->SetLayer(record->layer);
    info->SetColorId(record->colour);
    // This may pass null, for an object without a material.
    info->SetAttachedObject(CopyMaterial(*record));
  }
  return info;
}

void CopyUgSectionObjectInfo(int32_t owner, Zel_Entity& body) {
  const std::optional<UgObjectRecord> record = ReadOwner(owner);
  // A missing record and a missing material are treated alike: the owned object that the body
  // already has is left in place.
  if (const Zel_SmartPtr<UgRecordInfo> material = record ? CopyMaterial(*record) : nullptr) {
    body.SetOwnedObject(material);
  }
}

}  // namespace ostrel
