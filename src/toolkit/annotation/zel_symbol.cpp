/*
 * Moves a symbol as a whole: sub-entities, texts and records are handled here, then the base class
 * deals with directions and leaders.
 */
#include "toolkit/annotation/zel_symbol.h"

#include <utility>

#include "records/transform/transform.h"
#include "toolkit/annotation/record_operator.h"

namespace ostrel {

Zel_Symbol::Zel_Symbol(const Zel_Symbol& other)
    : Zel_Annotation(other), kind_(other.kind_), texts_(other.texts_), sub_entities_(other.sub_entities_) {
  // Transform changes the records in place, so a shared record would move once for each symbol
  // that holds it.
  for (const Ref<st_tagged_select>& record : other.records_) records_.PushBack(CopyRecord(record));
}

int Zel_Symbol::Transform(const Zel_AxisSystem& placement) {
  sub_entities_.Transform(placement);
  texts_.Transform(placement);
  const st_transformation record_operator = MakeRecordOperator(placement);
  for (const Ref<st_tagged_select>& record : records_) {
    if (record) st_transform_geometric_set_select_entity(record_operator, *record);
  }
  return TransformAnnotation(placement);
}

Zel_ErrorStatus Zel_Symbol::MoveTo(const Zel_Point3D& position) {
  // Taken before SetPosition overwrites the old position. From (1, 0, 0) to (4, 2, 0) the shift is
  // (3, 2, 0).
  const Zel_Vector3D shift = position - GetPosition();
  // Starts at 1, so a symbol with one text or none shifts nothing.
  for (int index = 1; index < texts_.GetCount(); ++index) texts_.GetText(index).Translate(shift);
  return SetPosition(position, GetJustification());
}

Zel_ErrorStatus Zel_Symbol::SetMargin(double margin) {
  StoreMargin(margin);
  return Zel_ErrorStatus::kOk;
}

Zel_ErrorStatus Zel_Symbol::AddRecord(Ref<st_tagged_select> record) {
  records_.PushBack(std::move(record));
  return Zel_ErrorStatus::kOk;
}

}  // namespace ostrel
