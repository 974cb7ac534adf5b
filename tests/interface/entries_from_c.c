/* Compiled as strict C89 and linked with the library as a caller would be: its callers need no C++ compiler, and
 * every conversion entry links by its name, also the two of the standard calling convention. Exits 0 when each of
 * them refuses an empty input path. */
#include "ostrel/ostrel.h"

int main(void) {
  int results[4];
  size_t i;
  results[0] = execute2("", "drawing.dxf", "", 0, "", 0, 0, 0, NULL);
  results[1] = execute_parasolid("", "drawing.dxf", "", 0, "");
  results[2] = execute_parasolidSC("", "drawing.dxf", "", 0, "");
  results[3] = execute_parasolidSCNoDiag("", "drawing.dxf", "", "");
  for (i = 0; i < sizeof results / sizeof results[0]; ++i) {
    if (results[i] != OSTREL_EMPTY_INPUT_PATH) return 1;
  }
  return 0;
}
