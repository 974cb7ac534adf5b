// The one list of type codes: the kinds of the entity records and the type identifiers of the toolkit classes.
#pragma once

#include <string_view>

namespace ostrel {

// ZEL_TYPE_LINE = 100 and so on. The toolkit's own class identifiers lie above 999 and are not listed here.
enum TypeCode : int {
#define TYPE_CODE(number, name) ZEL_TYPE_##name = (number),
#include "util/type_codes.def"
#undef TYPE_CODE
};

// "ZEL_TYPE_LINE" for 100; empty for a number that is not assigned.
std::string_view TypeCodeName(int code);

}  // namespace ostrel
