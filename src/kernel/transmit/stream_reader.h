// Reads a transmit stream, text or binary, with its own schema or a known one, into a node store.
#pragma once

#include "kernel/transmit/node_store.h"
#include "util/byte_view.h"

namespace ostrel::kernel {

// The stream begins behind the file's text header. Throws PK_ERROR_corrupt_file for damaged data, and
// PK_ERROR_schema_access_error for a schema that is neither described in the stream nor close to a known one.
NodeStore ReadTransmitStream(ByteView stream);

}  // namespace ostrel::kernel
