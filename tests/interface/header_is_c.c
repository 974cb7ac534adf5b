/* Compiled as strict C89: the library's callers need no C++ compiler. */
#include "ostrel/ostrel.h"

int ConvertFromC(const char* part, const char* drawing) {
  return execute2(part, drawing, "", 0, "", 0, 0, 0, NULL) == OSTREL_DONE;
}
