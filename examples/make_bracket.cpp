// Writes the example part: make_bracket examples/bracket.prt

#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "support/bracket_part.h"

// Builds the bracket in memory and saves it to the one path given; a wrong argument count or a
// failed write ends in EXIT_FAILURE.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: make_bracket FILE.prt\n", stderr);
    return EXIT_FAILURE;
  }
  if (!ostrel::platform::WriteWholeFile(argv[1], ostrel::test::BuildBracketPart())) {
    std::perror(argv[1]);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
