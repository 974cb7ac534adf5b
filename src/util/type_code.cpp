// The printable names of the type codes.
#include "util/type_code.h"

namespace ostrel {

std::string_view TypeCodeName(int code) {
  switch (code) {
#define TYPE_CODE(number, name) \
  case number:                  \
    return "ZEL_TYPE_" #name;
#include "util/type_codes.def"
#undef TYPE_CODE
    default:
      return {};
  }
}

}  // namespace ostrel
