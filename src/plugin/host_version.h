// Which release of AutoCAD has loaded the plug-in.
#pragma once

#include <string_view>

namespace quillat {

// 1 for AutoCAD 2000, up to 11 for AutoCAD 2011; 0 when the release is not known.
int GetHostVersionIndex();

// "AutoCAD ????" for an index that names no release.
std::wstring_view HostProductName(int index);

// Whether the host is the release with that index. When it is not, a message box says so.
bool CheckHostVersion(int index);

}  // namespace quillat
