// Receiving a transmit file into the kernel, and recording its bodies in the reader session.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "kernel/pk/types.h"
#include "parasolid/part_lookups.h"
#include "records/placement.h"

namespace ostrel {

// The answers of a receive besides the kernel's error codes.
inline constexpr int kReceived = 0;
inline constexpr int kReceiveWithoutSession = 1;
inline constexpr int kReceiveStopped = 2;  // Cancelled, or the input is a part file.

// Receives the current input file, which its extension says how to read, adds its bodies to those of the reader session
// and writes the unit into the current model header. PK_ERROR_corrupt_file also for deltas, and when the session is
// left without a body. A file that the kernel refuses gives a line in the read report.
int ReceiveTransmitFile(const PkPartLookups& part = {});

// The transformation of a part that no assembly holds.
inline constexpr PK_ENTITY_t kTopOfWalk = -1;

// Records a body, or an assembly and all below it, in the reader session, and gives its index among the instances.
// A body with a damaged edge curve is left out.
std::optional<std::int32_t> WalkPkAssembly(PK_ENTITY_t tag, PK_ENTITY_t transformation, const PkPartLookups& part = {});

// Tells the reader session whether the input is an NX part, and gives that answer. False without a session.
bool SetSourceKindFromPath(const std::filesystem::path& path);

// Puts a placement before the transformation of every body that the session has received. None is the identity.
void ApplyPlacementToBodies(const std::optional<st_transformation>& placement);

// The kernel transformation of a placement whose origin is in metres. Null when the kernel refuses it.
PK_ENTITY_t CreatePkTransform(const st_transformation& placement);

// Deletes the entity when it is a body.
void DeletePkBody(PK_ENTITY_t tag);

// Empties a list of pointers to items, and deletes the `kernelBody` of each.
template <typename Items>
void DeleteReceivedBodies(Items& items) {
  for (const auto& item : items) DeletePkBody(item->kernelBody);
  items = Items();
}

}  // namespace ostrel
