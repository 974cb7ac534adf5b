// The host's system variables. A getter gives nothing for one that is missing or of another type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillat {
inline namespace ArxUtilityHelpers {

std::optional<double> GetSysVarReal(std::wstring_view name);
std::optional<std::int16_t> GetSysVarInt(std::wstring_view name);
std::optional<std::wstring> GetSysVarString(std::wstring_view name);

bool SetSysVarReal(std::wstring_view name, double value);
bool SetSysVarInt(std::wstring_view name, std::int16_t value);
bool SetSysVarString(std::wstring_view name, std::wstring_view value);

}  // namespace ArxUtilityHelpers
}  // namespace quillat
