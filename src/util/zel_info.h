// The attribute dictionary of a toolkit entity, its typed values, and the small named records that stand beside it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <variant>

#include "util/geometry.h"
#include "util/keys.h"
#include "util/zel_array.h"
#include "util/zel_iterator.h"
#include "util/zel_object.h"
#include "util/zel_string.h"

namespace ostrel {

class Zel_Stream;

class Zel_InfoValue : public Zel_Object {
 public:
  static constexpr int kClassId = 1001;

  // The numbers are stored in streams, and are the places in Payload.
  enum class Kind { Empty, Int, Byte, Double, String, Key, Point, Vector, Identifier };
  using Payload =
      std::variant<std::monostate, int, std::uint8_t, double, Zel_String, Zel_Key, Zel_Point3D, Zel_Vector3D, Zel_Uuid>;

  Zel_InfoValue() = default;
  Zel_InfoValue(int value) : payload_(value) {}
  Zel_InfoValue(double value) : payload_(value) {}
  Zel_InfoValue(Zel_String value) : payload_(std::move(value)) {}
  static Zel_InfoValue Of(Payload payload);

  bool IsA(int id) const override { return id == kClassId || Zel_Object::IsA(id); }

  Kind GetKind() const { return static_cast<Kind>(payload_.index()); }
  const Payload& payload() const { return payload_; }

  // A value of another kind gives 0 or the empty text, with status -1.
  int GetInt(Zel_ErrorStatus& status = Zel_ErrorStatus::Ignored()) const;
  double GetDouble(Zel_ErrorStatus& status = Zel_ErrorStatus::Ignored()) const;
  Zel_String GetString(Zel_ErrorStatus& status = Zel_ErrorStatus::Ignored()) const;

  // Points, vectors and identifiers are not stored: they come back empty.
  int Serialize(Zel_Stream& stream);

 private:
  Payload payload_;
};

class Zel_Info : public Zel_Object {
  using Status = Zel_ErrorStatus;

 public:
  static constexpr int kClassId = 1003;
  using Entries = std::map<Zel_String, Zel_InfoValue>;
  using Iterator = Zel_Iterator<Zel_String, Zel_InfoValue>;

  Zel_Info() = default;
  // Copies the entries, but not the attached object.
  Zel_Info(const Zel_Info& other) : Zel_Object(other), entries_(other.entries_) {}
  Zel_Info& operator=(const Zel_Info&) = delete;

  static Zel_SmartPtr<Zel_Info> Create() { return MakeObject<Zel_Info>(); }
  Zel_SmartPtr<Zel_Info> Clone() const { return MakeObject<Zel_Info>(*this); }

  // A null source leaves the destination as it is.
  static void DeepCopy(const Zel_SmartPtr<Zel_Info>& source, Zel_SmartPtr<Zel_Info>& destination);

  bool IsA(int id) const override { return id == kClassId || Zel_Object::IsA(id); }
  int GetStreamSize() const override { return 50 * static_cast<int>(entries_.size()) + 28; }

  // Reading adds to the entries. A colour is stored as its key, since its number means nothing in another run.
  int Serialize(Zel_Stream& stream);

  void SetAttribute(const Zel_String& key, const Zel_InfoValue& value) { entries_.insert_or_assign(key, value); }
  // Status -1, and no change of `value`, when the key is missing.
  Status GetAttribute(const Zel_String& key, Zel_InfoValue& value) const;

  void SetAttachedObject(Zel_SmartPtr<Zel_Object> object) { attached_ = std::move(object); }

  const Entries& entries() const { return entries_; }
  std::unique_ptr<Iterator> Begin() const;
  std::unique_ptr<Iterator> End() const;
  std::unique_ptr<Iterator> Find(const Zel_String& key) const;

  void SetHierarchy(int value) { SetAttribute(L"Zel_Hierarchy", value); }
  void SetUse(int value) { SetAttribute(L"Zel_Use", value); }
  void SetFormFlag(int value) { SetAttribute(L"Zel_FormFlag", value); }
  void SetMatId(int value) { SetAttribute(L"Zel_MatId", value); }
  void SetSubordFlag(int value) { SetAttribute(L"Zel_SubordFlag", value); }
  void SetId(int value) { SetAttribute(L"Zel_Id", value); }
  void SetViewId(int value) { SetAttribute(L"Zel_ViewId", value); }
  void SetColorId(int value) { SetAttribute(kColourKey, value); }
  void SetLayer(int value) { SetAttribute(L"Zel_Layer", value); }
  void SetBlankedStatus(int value) { SetAttribute(L"Zel_BlankedStatus", value); }
  void SetCurveThickNess(int value) { SetAttribute(L"Zel_CurveThickNess", value); }
  void SetCurveLineType(int value) { SetAttribute(L"Zel_CurveLineType", value); }
  void SetName(const Zel_String& name) { SetAttribute(L"Zel_Name", name); }

  // A key that is missing gives the default written here, a value of another kind 0; both with status -1.
  int GetHierarchy(Status& status = Status::Ignored()) const { return GetInt(L"Zel_Hierarchy", 0, status); }
  int GetUse(Status& status = Status::Ignored()) const { return GetInt(L"Zel_Use", 0, status); }
  int GetFormFlag(Status& status = Status::Ignored()) const { return GetInt(L"Zel_FormFlag", 0, status); }
  int GetMatId(Status& status = Status::Ignored()) const { return GetInt(L"Zel_MatId", 0, status); }
  int GetSubordFlag(Status& status = Status::Ignored()) const { return GetInt(L"Zel_SubordFlag", 0, status); }
  int GetId(Status& status = Status::Ignored()) const { return GetInt(L"Zel_Id", -1, status); }
  int GetViewId(Status& status = Status::Ignored()) const { return GetInt(L"Zel_ViewId", 0, status); }
  int GetColorId(Status& status = Status::Ignored()) const { return GetInt(kColourKey, 0, status); }
  int GetLayer(Status& status = Status::Ignored()) const { return GetInt(L"Zel_Layer", 0, status); }
  int GetBlankedStatus(Status& status = Status::Ignored()) const { return GetInt(L"Zel_BlankedStatus", 0, status); }
  int GetCurveThickNess(Status& status = Status::Ignored()) const { return GetInt(L"Zel_CurveThickNess", 0, status); }
  int GetCurveLineType(Status& status = Status::Ignored()) const { return GetInt(L"Zel_CurveLineType", 1, status); }
  Zel_String GetName(Status& status = Status::Ignored()) const;

  // The key that the colour number has in the conversion's table. With status -1: an unset key when there is no
  // colour, a key of zeros when the table does not know it.
  Zel_Key GetColorKey(Status& status = Status::Ignored()) const;

 private:
  static constexpr const wchar_t* kColourKey = L"Zel_ColorId";

  int GetInt(const Zel_String& key, int missing, Status& status) const;
  static void SerializeEntry(Zel_Stream& stream, Zel_String& key, Zel_InfoValue& value);

  Entries entries_;
  Zel_SmartPtr<Zel_Object> attached_;
};

class Zel_Property : public Zel_Object {
 public:
  static Zel_SmartPtr<Zel_Property> Create() { return MakeObject<Zel_Property>(); }

  Zel_Property* GetSelf() { return this; }

  const Zel_String& GetType() const { return type_; }
  const Zel_String& GetTitle() const { return title_; }
  const Zel_String& GetValue() const { return value_; }
  void SetType(Zel_String type) { type_ = std::move(type); }
  void SetTitle(Zel_String title) { title_ = std::move(title); }
  void SetValue(Zel_String value) { value_ = std::move(value); }

 private:
  Zel_String type_;
  Zel_String title_;
  Zel_String value_;
};

struct NamedItem {
  Zel_String name;
  Zel_InfoValue value;
};

struct NamedItemList {
  Zel_String name;
  Zel_Array<Zel_InfoValue> values;
};

}  // namespace ostrel
