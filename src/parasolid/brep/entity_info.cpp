/*
 * Writes record headers, properties and reference set names into toolkit dictionaries, and makes
 * toolkit points and curves out of records. ConvertRecordsToToolkitGeometry tries each record as a
 * point and as a curve, and sends what results through ApplyHeaderToEntity, which supplies a
 * missing dictionary before SetBrepBodyInfo fills it. Properties and reference sets become
 * numbered keys.
 */
#include "parasolid/brep/entity_info.h"

#include <cstddef>
#include <string_view>

#include "records/entity.h"
#include "records/points.h"
#include "runtime/reports.h"
#include "toolkit/bridges/from_records.h"

namespace ostrel {
namespace {

// Numbers are not padded, so sorted as text "Zel_Title@10" comes before "Zel_Title@2".
Zel_String NumberedKey(const std::string& stem, std::size_t number) {
  return Zel_String(stem + std::to_string(number));
}

Zel_SmartPtr<Zel_Curve> CurveOfRecord(const Ref<st_record>& record) {
  if (const st_curve_select* select = As<st_curve_select>(record)) return CreateCurveFromRecord(*select);
  const TypeCode type = TypeOf(record);
  // These three kinds come without a select and are wrapped in one below; other kinds give null,
  // which the caller skips.
  if (type != ZEL_TYPE_LINE && type != ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS && type != ZEL_TYPE_TRIMMED_CURVE)
    return nullptr;
  const Ref<st_curve_select> select = st_new_curve_select(record);
  // CreateCurveFromRecord is handed only the select, so the header has to be copied onto it.
  st_copy_header(select->header, record->header);
  return CreateCurveFromRecord(*select);
}

Zel_SmartPtr<Zel_Point> PointOfRecord(const Ref<st_record>& record) {
  const st_point* point = As<st_point>(record);
  if (point == nullptr) return nullptr;
  return point->type() == ZEL_TYPE_CARTESIAN_POINT ? CreatePointFromRecord(*point)
                                                   : CreatePointFromInfoPointRecord(*point);
}

}  // namespace

// Fields are overwritten without a test, the identity included, so an id set earlier by
// WithIdentity is replaced; only an empty name leaves the old one.
void SetBrepBodyInfo(const st_header& header, const Zel_SmartPtr<Zel_Info>& info, const PkPartLookups& part) {
  if (!info) return;
  info->SetMatId(header.material_id);
  info->SetFormFlag(header.form_flag);
  info->SetCurveLineType(header.line_type);
  info->SetColorId(header.colour);
  info->SetLayer(header.layer);
  info->SetCurveThickNess(header.thickness);
  info->SetBlankedStatus(header.blanked);
  info->SetSubordFlag(header.subordinate_flag);
  info->SetUse(header.use);
  info->SetHierarchy(header.hierarchy);
  info->SetViewId(header.view_id);
  info->SetId(header.id);
  if (!header.name.empty()) info->SetName(Zel_String(header.name.view()));
  // The part's lookup is optional, and it is asked only for a header that carries integers.
  if (header.values && !header.values->integers.empty() && part.reference_set_names) {
    StoreUgReferenceSets(info, part.reference_set_names(header));
  }
}

void ApplyHeaderToEntity(const st_header& header, Zel_Entity& entity, const PkPartLookups& part) {
  if (!entity.GetInfo()) entity.SetInfo(Zel_Info::Create());
  SetBrepBodyInfo(header, entity.GetInfo(), part);
}

void ConvertRecordsToToolkitGeometry(std::span<const Ref<st_record>> records,
                                     Zel_Array<Zel_SmartPtr<Zel_Curve>>& curves,
                                     Zel_Array<Zel_SmartPtr<Zel_Point>>& points, const PkPartLookups& part) {
  for (const Ref<st_record>& record : records) {
    // A null result adds nothing, so list positions do not match record positions: a point, an
    // unsupported kind and a line give one point and one curve.
    const auto append = [&](const auto& entity, auto& list) {
      if (!entity) return;
      ApplyHeaderToEntity(st_get_entity_header(record.get()), *entity, part);
      list.push_back(entity);
    };
    append(PointOfRecord(record), points);
    append(CurveOfRecord(record), curves);
  }
}

void StoreUgProperties(const Zel_SmartPtr<Zel_Info>& info, std::int32_t owner_kind,
                       std::span<const Zel_SmartPtr<Zel_Property>> properties) {
  // Another owner kind leaves the label empty; its properties are still stored and reported.
  const std::string label = owner_kind == kBodyPropertyOwner   ? "|Body"
                            : owner_kind == kFacePropertyOwner ? "|Face"
                                                               : "";
  for (std::size_t i = 0; i < properties.size(); ++i) {
    const Zel_Property& property = *properties[i];
    info->SetAttribute(NumberedKey("Zel_Title@", i), property.GetTitle());
    info->SetAttribute(NumberedKey("Zel_Value@", i), property.GetValue());
    info->SetAttribute(NumberedKey("Zel_Type@", i), property.GetType());
    WriteReadReportLine(label + " Properties  " + property.GetTitle().narrow() + "  |  " +
                        property.GetValue().narrow() + "  |  " + property.GetType().narrow());
  }
}

void StoreUgReferenceSets(const Zel_SmartPtr<Zel_Info>& info, std::span<const std::string> names) {
  // Numbering starts at 0 in each call, so a second call on the same dictionary uses the same keys
  // again.
  for (std::size_t i = 0; info && i < names.size(); ++i)
    info->SetAttribute(NumberedKey("Zel_ReferenceSet@", i), Zel_String(names[i]));
}

}  // namespace ostrel
