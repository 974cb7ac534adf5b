// The two exceptions that the toolkit's core throws.
#include "util/zel_exception.h"

namespace ostrel {

std::string Zel_Exception::Description() const { return " File : " + file_ + "[" + std::to_string(line_) + "]"; }

// Catchers know these exceptions by their place as well as by their message, so the places are fixed.
void ThrowNullPointer() { throw Zel_Exception("include/util/util_ptr_zel", 30, "NULL Pointer"); }

void ThrowOutOfRange() { throw Zel_Exception("util_stl_zel", 19, "Out Of Range"); }

Zel_ErrorStatus& Zel_ErrorStatus::Ignored() {
  static Zel_ErrorStatus status;
  return status;
}

}  // namespace ostrel
