// An annotation that carries its own texts and geometry, and is placed, copied and moved as one object.
#pragma once

#include <cstdint>

#include "records/select.h"
#include "toolkit/annotation/zel_annotation.h"
#include "toolkit/annotation/zel_text.h"

namespace ostrel {

class Zel_Symbol : public Zel_Annotation {
 public:
  static constexpr int kClassId = ZEL_TYPE_SYMBOL;

  enum class Kind : int32_t { Plain, DatumFeature };

  Zel_Symbol() = default;
  // The copy has records and texts of its own, and shares the attributes, leaders and sub-entities.
  Zel_Symbol(const Zel_Symbol& other);

  static Zel_SmartPtr<Zel_Symbol> Create() { return MakeObject<Zel_Symbol>(); }
  static Zel_Symbol* DownCast(Zel_Object* object) { return dynamic_cast<Zel_Symbol*>(object); }
  // The entity itself when it is a symbol, else null.
  static Zel_SmartPtr<Zel_Symbol> CreateFrom(const Zel_SmartPtr<Zel_Entity>& entity) {
    return Zel_SmartPtr<Zel_Symbol>::DownCast(entity);
  }

  bool IsA(int id) const override { return id == kClassId || Zel_Annotation::IsA(id); }
  int GetType() const override { return kClassId; }
  Zel_SmartPtr<Zel_2dEntity> Clone() const override { return MakeObject<Zel_Symbol>(*this); }

  // Moves all that the symbol holds. Its position stays.
  int Transform(const Zel_AxisSystem& placement) override;
  // Moves the position, and with it the texts from the second on. All else stays.
  Zel_ErrorStatus MoveTo(const Zel_Point3D& position) override;
  Zel_ErrorStatus SetMargin(double margin) override;

  Zel_ErrorStatus GetAnchorPoints(AnchorPoints&) const override { return Zel_ErrorStatus::kNotSupported; }
  Zel_ErrorStatus PlaceAtAnchor(const Zel_Point3D&, Zel_Justification) override {
    return Zel_ErrorStatus::kNotSupported;
  }
  Zel_ErrorStatus SetAngle(double) override { return Zel_ErrorStatus::kNotSupported; }

  // The symbol takes the record over: nothing else should hold it.
  Zel_ErrorStatus AddRecord(Ref<st_tagged_select> record);

  Kind& GetKind() { return kind_; }
  Zel_TextList& GetTexts() { return texts_; }
  Zel_SubEntities& GetSubEntities() { return sub_entities_; }
  // An entry may be null.
  const Zel_Array<Ref<st_tagged_select>>& GetRecords() const { return records_; }

 private:
  Kind kind_ = Kind::Plain;
  Zel_TextList texts_;
  Zel_SubEntities sub_entities_;
  Zel_Array<Ref<st_tagged_select>> records_;
};

}  // namespace ostrel
