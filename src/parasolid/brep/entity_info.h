// What records and parts say about an entity, written into the attribute dictionary of its toolkit object.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "parasolid/part_lookups.h"
#include "records/record.h"
#include "util/zel_entity.h"

namespace ostrel {

class Zel_Curve;
class Zel_Point;

// Copies the header's display attributes, its name unless that is empty, and the names of its reference sets. Nothing
// happens without a dictionary.
void SetBrepBodyInfo(const st_header& header, const Zel_SmartPtr<Zel_Info>& info, const PkPartLookups& part = {});

// The same for an entity, which gets a dictionary when it has none.
void ApplyHeaderToEntity(const st_header& header, Zel_Entity& entity, const PkPartLookups& part = {});

// Appends the points and curves among the records, with their attributes. Other kinds are passed over.
void ConvertRecordsToToolkitGeometry(std::span<const Ref<st_record>> records,
                                     Zel_Array<Zel_SmartPtr<Zel_Curve>>& curves,
                                     Zel_Array<Zel_SmartPtr<Zel_Point>>& points, const PkPartLookups& part = {});

// The owners of properties that the read report names.
inline constexpr std::int32_t kBodyPropertyOwner = 73;
inline constexpr std::int32_t kFacePropertyOwner = 91;

// Stores property i under "Zel_Title@i", "Zel_Value@i" and "Zel_Type@i", and lists it in the read report. Throws
// "NULL Pointer" at a property that is null or has no dictionary to go to.
void StoreUgProperties(const Zel_SmartPtr<Zel_Info>& info, std::int32_t owner_kind,
                       std::span<const Zel_SmartPtr<Zel_Property>> properties);

// Stores name i under "Zel_ReferenceSet@i". Nothing happens without a dictionary.
void StoreUgReferenceSets(const Zel_SmartPtr<Zel_Info>& info, std::span<const std::string> names);

// The names by which the NX reader knows these two.
inline constexpr auto& WritePropertyAttributes = StoreUgProperties;
inline constexpr auto& WriteReferenceSetAttributes = StoreUgReferenceSets;

}  // namespace ostrel
