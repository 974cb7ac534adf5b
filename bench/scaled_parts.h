// Drawings that hold any number of one kind of thing, all of which show on their single sheet.
#pragma once

#include "support/scratch_folder.h"

namespace ostrel::test {

// Each writes the files that it needs into the folder, and gives the path of the part to convert.

// Lines, arcs and splines that the sheet itself owns.
std::filesystem::path WriteCurvesOnSheet(const ScratchFolder& folder, int count);
// The edges of one solid, in one view.
std::filesystem::path WriteEdgesInView(const ScratchFolder& folder, int count);
// The edges of as many boxes as that takes, in one view.
std::filesystem::path WriteEdgesOfManyBodies(const ScratchFolder& folder, int count);
std::filesystem::path WriteNotes(const ScratchFolder& folder, int count);
// Occurrences of one part that holds a box.
std::filesystem::path WriteComponents(const ScratchFolder& folder, int count);

}  // namespace ostrel::test
