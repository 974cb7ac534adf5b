/* Converts one part through the library: c_caller IN.prt OUT.dxf */
#include <ostrel/ostrel.h>
#include <stdio.h>

int main(int count, char** arguments) {
  int result;
  if (count != 3) return 2;
  result = execute2(arguments[1], arguments[2], "", 0, "", 0, 0, 0, NULL);
  if (result != OSTREL_DONE) fprintf(stderr, "Result %d; lect.rap beside the output says why.\n", result);
  return result != OSTREL_DONE;
}
