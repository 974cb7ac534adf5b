// Reads and writes system variables through result buffers.
#include "plugin/utilities/system_variables.h"

#include "plugin/host/editor.h"

namespace quillat {
// Moves typed values in and out of the host's variables; the three getters share one template, and
// each setter reports whether the host accepted the value.
inline namespace ArxUtilityHelpers {
namespace {

template <typename Value>
std::optional<Value> GetSysVar(std::wstring_view name) {
  resbuf buffer = Value();
  // The type is checked after the call, since the buffer may then hold another alternative.
  // Nothing is converted: asking for a real when the variable is an integer gives nullopt.
  if (acedGetVar(name, buffer) != RTNORM || !std::holds_alternative<Value>(buffer)) return std::nullopt;
  return std::get<Value>(buffer);
}

}  // namespace

std::optional<double> GetSysVarReal(std::wstring_view name) { return GetSysVar<double>(name); }
std::optional<std::int16_t> GetSysVarInt(std::wstring_view name) { return GetSysVar<std::int16_t>(name); }
std::optional<std::wstring> GetSysVarString(std::wstring_view name) { return GetSysVar<std::wstring>(name); }

bool SetSysVarReal(std::wstring_view name, double value) { return acedSetVar(name, value) == RTNORM; }
bool SetSysVarInt(std::wstring_view name, std::int16_t value) { return acedSetVar(name, value) == RTNORM; }

bool SetSysVarString(std::wstring_view name, std::wstring_view value) {
  // A view does not convert to a string implicitly, so the copy is made here.
  return acedSetVar(name, std::wstring(value)) == RTNORM;
}

}  // namespace ArxUtilityHelpers
}  // namespace quillat
