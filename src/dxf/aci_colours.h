// From the converter's colour numbers to the AutoCAD Color Index.
#pragma once

namespace ostrel {

// The index whose colour is nearest to the red, green and blue that the key table holds for the number; a number that
// it lacks is white. With [ECRITURE DXF] COULEUR only the configured colour map counts, and what that lacks is green.
int NearestAciColour(int colour_number);

}  // namespace ostrel
