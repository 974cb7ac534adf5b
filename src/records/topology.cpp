// The running ids of the topology records.

#include "records/topology.h"

#include <cstdint>

namespace ostrel {

// The ids keep growing for as long as the library is loaded.
st_topology_item::st_topology_item() {
  static uint32_t next_id = 0;
  header.id = static_cast<int32_t>(next_id++);
}

}  // namespace ostrel
