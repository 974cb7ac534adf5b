// Toolkit objects written to bytes, and read from them.
#pragma once

#include <cstdio>

#include "platform/files.h"
#include "util/byte_view.h"
#include "util/zel_stream.h"

namespace ostrel::test {

// What `serialize(stream)` writes.
template <typename Serialize>
Bytes Written(int flags, Serialize serialize) {
  const platform::File file(std::tmpfile());
  Zel_Stream stream(file.get(), flags | Zel_Stream::kWrite);
  if (serialize(stream) != 0) return {};
  Bytes bytes(static_cast<std::size_t>(std::ftell(file.get())));
  std::rewind(file.get());
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  return bytes;
}

// The status of `serialize(stream)` on a stream that holds the bytes.
template <typename Serialize>
int ReadFrom(ByteView bytes, int flags, Serialize serialize) {
  const platform::File file(std::tmpfile());
  if (!bytes.empty()) std::fwrite(bytes.span().data(), 1, bytes.span().size(), file.get());
  std::rewind(file.get());
  Zel_Stream stream(file.get(), flags);
  return serialize(stream);
}

}  // namespace ostrel::test
