// The one way in which the utilities look at an object: open it, copy something of it, close it.
#pragma once

#include <functional>
#include "plugin/host/database.h"

namespace quillat {
inline namespace ArxUtilityHelpers {

// Gives the status of the open, or of the close after a successful one.
template <typename Object, typename Value>
ErrorStatus ReadObject(AcDbObjectId id, Value (Object::*getter)() const, Value& value) {
  Opened<Object> object(id);
  if (object) value = std::invoke(getter, *object);
  return object.Close();
}

// The value alone; an empty one on failure.
template <typename Object, typename Value>
Value ReadObject(AcDbObjectId id, Value (Object::*getter)() const) {
  Value value{};
  return ReadObject(id, getter, value) == ErrorStatus::Success ? value : Value{};
}

}  // namespace ArxUtilityHelpers
}  // namespace quillat
