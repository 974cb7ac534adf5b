// What the three commands do.
#pragma once

namespace quillat {

// Asks for an NX part file and brings its drawing sheets into the current drawing. True when all of them came in.
bool QuillatCommand();

void ShowPluginHelp();
void ShowAboutBox();

}  // namespace quillat
