/*
 * Prints a fixed text for entities that do not override Print.
 */
#include "toolkit/annotation/zel_2d_entity.h"

#include <ostream>

namespace ostrel {

std::ostream& Zel_2dEntity::Print(std::ostream& stream) const { return stream << "Zel_2dEntity Base class"; }

}  // namespace ostrel
