// The releases of AutoCAD, told by the first letter of their build number.
#include "plugin/host_version.h"

#include <iterator>

#include "plugin/utilities/messages.h"
#include "plugin/utilities/system_variables.h"

namespace quillat {
namespace {

constexpr std::wstring_view HostProductNames[] = {L"AutoCAD ????", L"AutoCAD 2000", L"AutoCAD 2000i", L"AutoCAD 2002",
                                                  L"AutoCAD 2004", L"AutoCAD 2005", L"AutoCAD 2006",  L"AutoCAD 2007",
                                                  L"AutoCAD 2008", L"AutoCAD 2009", L"AutoCAD 2010",  L"AutoCAD 2011"};

// One for each name.
constexpr std::string_view kBuildLetters = "?TUKVNZABCDE";
static_assert(kBuildLetters.size() == std::size(HostProductNames));

}  // namespace

int GetHostVersionIndex() {
  const std::wstring build = GetSysVarString(L"_VERNUM").value_or(std::wstring());
  const std::size_t index = build.empty() ? 0 : kBuildLetters.find(static_cast<char>(build.front()));
  return index == std::string_view::npos ? 0 : static_cast<int>(index);
}

std::wstring_view HostProductName(int index) {
  return HostProductNames[index >= 0 && index < std::ssize(HostProductNames) ? index : 0];
}

bool CheckHostVersion(int index) {
  if (index == GetHostVersionIndex()) return true;
  ShowFormattedMessage(L"Incompatible AutoCAD Version", MB_ICONWARNING,
                       L"This plug-in is designed to work with %s based products only", HostProductName(index));
  return false;
}

}  // namespace quillat
