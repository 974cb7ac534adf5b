// MorvaneUtils: converts one NX part file from the command line. The AutoCAD plug-in starts it too.
#include <cstdio>

#include "console/console.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
  return static_cast<int>(ostrel::console::Run(ostrel::platform::ProgramArguments(argc, argv), stdout, stderr));
}
