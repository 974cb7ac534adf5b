/*
 * Keeps byte sequences in a table owned by the process and serves them to the kernel under small
 * integer keys. A delta is created open for writing, must be closed before it can be opened for
 * reading, and must be closed again before it can be deleted. Every call finds its delta through
 * the same lookup, which prints the complaint, so callers only pass on the error code. The table
 * has no lock, so calls must not overlap.
 */
#include "parasolid/session/delta_store.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace ostrel {
namespace {

// `open` and `reading` together give the state. A new delta is open for writing, and once it has
// been closed nothing opens it for writing again.
struct Delta {
  bool open = true;
  bool reading = false;
  std::deque<std::uint8_t> bytes;  // In blocks, so that it grows without being copied.
  // The next byte to read. It never passes the end of `bytes`, and each opening for reading sets
  // it back to 0.
  std::size_t position = 0;
};

// Key n is slot n - 1.
std::vector<std::unique_ptr<Delta>>& Deltas() {
  // A null entry is a free slot. The table only grows, so a key stays valid until its delta is
  // deleted.
  static std::vector<std::unique_ptr<Delta>> deltas;
  return deltas;
}

PK_ERROR_code_t Complain(std::string_view function, std::string_view text, PK_ERROR_code_t code = PK_ERROR_bad_key) {
  platform::Write(stdout, std::string("*** ").append(function).append("(): ").append(text).append("\n"));
  return code;
}

PK_ERROR_code_t ComplainOf(std::string_view function, int key, std::string_view text) {
  return Complain(function, ("Delta " + std::to_string(key) + " ").append(text));
}

// Null, after a complaint, when the key names none.
Delta* FindDelta(std::string_view function, int key, std::string_view missing = "does not exist.") {
  if (key < 1 || key > std::ssize(Deltas())) {
    Complain(function, "Key value " + std::to_string(key) + " out of range!");
    return nullptr;
  }
  Delta* delta = Deltas()[static_cast<std::size_t>(key) - 1].get();
  if (delta == nullptr) ComplainOf(function, key, missing);
  return delta;
}

// The same for a delta that must be open, for reading or for writing.
Delta* FindOpenDelta(std::string_view function, int key, bool reading) {
  Delta* delta = FindDelta(function, key);
  // A null needs no second complaint, since FindDelta has already explained it.
  if (delta == nullptr || (delta->open && delta->reading == reading)) return delta;
  ComplainOf(function, key, !delta->open ? "is not open." : reading ? "is open for writing" : "is open for reading");
  return nullptr;
}

}  // namespace

PK_ERROR_code_t FRU_delta_open_for_write(int /*mark*/, int& key) {
  key = 0;
  std::vector<std::unique_ptr<Delta>>& deltas = Deltas();
  // Without a free slot the search ends at the size of the table, which is the sign to enlarge it.
  const auto slot = static_cast<std::size_t>(std::find(deltas.begin(), deltas.end(), nullptr) - deltas.begin());
  try {
    // The table doubles, from 0 to 1, 2, 4 and so on. The added entries are null, and the first of
    // them is the slot used next.
    if (slot == deltas.size()) deltas.resize(std::max<std::size_t>(2 * slot, 1));
    deltas[slot] = std::make_unique<Delta>();
  } catch (const std::bad_alloc&) {
    // A failed resize leaves the size as it was, so this comparison still tells which of the two
    // allocations failed. The key stays 0.
    return Complain(__func__, slot == deltas.size() ? "Failed to enlarge delta array!" : "Failed to allocate delta!",
                    PK_ERROR_memory_full);
  }
  key = static_cast<int>(slot) + 1;
  return PK_ERROR_no_errors;
}

PK_ERROR_code_t FRU_delta_open_for_read(int key) {
  Delta* delta = FindDelta(__func__, key, "does not exist");
  if (delta == nullptr) return PK_ERROR_bad_key;
  // This also refuses a delta that is still being written.
  if (delta->open) return ComplainOf(__func__, key, "is already open");
  delta->open = true;
  delta->reading = true;
  delta->position = 0;
  return PK_ERROR_no_errors;
}

PK_ERROR_code_t FRU_delta_close(int key) {
  Delta* delta = FindDelta(__func__, key);
  if (delta == nullptr) return PK_ERROR_bad_key;
  if (!delta->open) return ComplainOf(__func__, key, "is not open");
  // Unread data only gives a complaint; the delta is closed and the answer is still success.
  if (delta->reading && delta->position != delta->bytes.size()) ComplainOf(__func__, key, "closed with data unread");
  delta->open = false;
  return PK_ERROR_no_errors;
}

PK_ERROR_code_t FRU_delta_write(int key, std::span<const std::uint8_t> bytes) {
  Delta* delta = FindOpenDelta(__func__, key, false);
  if (delta == nullptr) return PK_ERROR_bad_key;
  try {
    delta->bytes.insert(delta->bytes.end(), bytes.begin(), bytes.end());
  } catch (const std::bad_alloc&) {
    return Complain(__func__, delta->bytes.empty() ? "Can't allocate block" : "Couldn't allocate following block.",
                    PK_ERROR_memory_full);
  }
  return PK_ERROR_no_errors;
}

PK_ERROR_code_t FRU_delta_read(int key, std::size_t count, std::uint8_t* buffer) {
  Delta* delta = FindOpenDelta(__func__, key, true);
  if (delta == nullptr) return PK_ERROR_bad_key;
  // A short read delivers what there is: with 4 bytes left and 10 asked for, 4 are copied, the
  // position moves to the end and the call then fails.
  const std::size_t delivered = std::min(count, delta->bytes.size() - delta->position);
  if (buffer != nullptr)
    std::copy_n(delta->bytes.begin() + static_cast<std::ptrdiff_t>(delta->position), delivered, buffer);
  delta->position += delivered;
  if (delivered == count) return PK_ERROR_no_errors;
  return Complain(__func__, "Attempt to read beyond end of delta.", PK_ERROR_file_read_corruption);
}

PK_ERROR_code_t FRU_delta_delete(int key) {
  const Delta* delta = FindDelta(__func__, key);
  if (delta == nullptr) return PK_ERROR_bad_key;
  if (delta->open) return ComplainOf(__func__, key, "is open.");
  // The slot becomes null but stays in the table, so the next delta that is opened may get the
  // same key.
  Deltas()[static_cast<std::size_t>(key) - 1].reset();
  return PK_ERROR_no_errors;
}

}  // namespace ostrel
