// The base of the toolkit's entities: an object with attributes and a running number, which can be moved and stored.
#pragma once

#include <cstdint>

#include "util/zel_info.h"
#include "util/zel_object.h"

namespace ostrel {

class Zel_AxisSystem;
class Zel_Stream;

class Zel_Entity : public Zel_Object {
 public:
  static constexpr int kClassId = 1002;

  Zel_Entity& operator=(const Zel_Entity&) = delete;

  bool IsA(int id) const override { return id == kClassId || Zel_Object::IsA(id); }
  int GetStreamSize() const override;

  // A ZEL_TYPE_ code, or a class identifier above 1000.
  virtual int GetType() const = 0;

  // Maps the entity's geometry through the placement; 0 on success.
  virtual int Transform(const Zel_AxisSystem& placement) = 0;

  // Writes or reads the entity; 0 on success. A subclass calls this first and then transfers its own fields.
  virtual int Serialize(Zel_Stream& stream);

  // Null until the entity is given a dictionary.
  const Zel_SmartPtr<Zel_Info>& GetInfo() const { return info_; }
  void SetInfo(Zel_SmartPtr<Zel_Info> info) { info_ = std::move(info); }

  // The dictionary, made when there is none.
  Zel_Info& Attributes();

  // Entities are numbered from 2 on for as long as the library is loaded.
  std::uint32_t GetObjectNumber() const { return object_number_; }

  // A word that the entity carries for its subclasses.
  std::int32_t GetCarriedValue() const { return carried_value_; }
  void SetCarriedValue(std::int32_t value) { carried_value_ = value; }

  // An object that is released with the entity, and is not copied with it.
  const Zel_SmartPtr<Zel_Object>& GetOwnedObject() const { return owned_object_; }
  void SetOwnedObject(Zel_SmartPtr<Zel_Object> object) { owned_object_ = std::move(object); }

  // Takes a copy of the other's attributes, and its carried word.
  void CopyBody(const Zel_Entity& other);

 protected:
  Zel_Entity() = default;
  Zel_Entity(const Zel_Entity& other) : Zel_Object(other) { CopyBody(other); }

 private:
  static std::uint32_t NextObjectNumber();

  Zel_SmartPtr<Zel_Info> info_;
  std::uint32_t object_number_ = NextObjectNumber();
  std::int32_t carried_value_ = 0;
  Zel_SmartPtr<Zel_Object> owned_object_;
};

}  // namespace ostrel
