// The part that the project ships as examples/bracket.prt: an angle bracket with a hole, in three views on an A4 sheet.
#pragma once

#include "util/byte_view.h"

namespace ostrel::test {

// The file. After a change here, write it anew with `make_bracket examples/bracket.prt`.
Bytes BuildBracketPart();

}  // namespace ostrel::test
