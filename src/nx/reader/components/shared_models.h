// Which components of a tree show the same model, so that a caller reads each model once.
#pragma once

#include "nx/reader/components/component.h"

namespace ostrel {

// Gives the components below the root model indices from 1 on, depth first. One that repeats an earlier model takes
// that one's index and `Id`, and so do its children. One that repeats a file but not its children is marked flexible.
void NumberModels(Zel_Component& root);

// Gives each component below the root the `Id` of the first with the same name, configuration, bodies, kind and model
// index. Flexible components, and those without a name, keep theirs.
void ShareModelIds(Zel_Component& root);

}  // namespace ostrel
