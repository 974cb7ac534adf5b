// What a console program needs of the system: its arguments, its terminal, and the user's wish that it stop.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace ostrel::platform {

// The arguments of `main` without the program's name. On Windows they are read anew from the command line, because
// `main` gets only the characters that the code page has.
std::vector<std::wstring> ProgramArguments(int argc, char** argv);

bool IsTerminal(std::FILE* stream);

// From now on a first Ctrl-C, request to end or hang-up of the terminal only sets `WasInterrupted`, and a second one
// ends the process. A file that outgrows the limit of the process fails to be written, as on a full disk, and does not
// end it.
void CatchInterrupts();
bool WasInterrupted();

}  // namespace ostrel::platform
