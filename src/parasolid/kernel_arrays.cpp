/*
 * Filters lists of kernel tags, keeping their order.
 */
#include "parasolid/kernel_arrays.h"

#include <cstddef>
#include <unordered_set>

#include "kernel/pk/topology.h"

namespace ostrel {

std::vector<PK_ENTITY_t> DistinctTags(std::span<const PK_ENTITY_t> tags) {
  std::unordered_set<PK_ENTITY_t> seen;
  std::vector<PK_ENTITY_t> distinct;
  for (const PK_ENTITY_t tag : tags) {
    // `insert` tells whether the tag is new: 5, 7, 5 gives 5, 7.
    if (seen.insert(tag).second) distinct.push_back(tag);
  }
  return distinct;
}

std::vector<PK_ENTITY_t> ListPkFaceShells(PK_ENTITY_t body) {
  const PkTags shells = PK_BODY_ask_shells(body).value;
  const bool is_solid = PK_BODY_ask_type(body).value == PK_BODY_type_solid_c;
  std::size_t remaining = shells.size();
  std::vector<PK_ENTITY_t> kept;
  for (const PK_ENTITY_t shell : shells) {
    // The count guards the last shell. With three shells, all bounding regions that are not solid,
    // two are skipped and the third goes on to the type test.
    if (is_solid && remaining > 1 && !PK_REGION_is_solid(PK_SHELL_ask_region(shell).value).value) {
      --remaining;
    } else if (PK_SHELL_ask_type(shell).value == PK_SHELL_type_wireframe_free_c) {
      kept.push_back(shell);
    }
  }
  return kept;
}

}  // namespace ostrel
