// Starting and stopping the kernel, the callbacks through which it reaches files and memory, and receiving models.
// There is one session in a process. Every call in the other headers answers PK_ERROR_modeller_not_started without it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "kernel/pk/types.h"

namespace ostrel {

// What a file is for.
enum class FileGuise {
  Rollback = 1,
  Snapshot,
  Journal,
  Transmit,
  OldTransmit,
  Schema,
  Licence,
  Partition,
  Deltas,
};

enum class TransmitFileFormat { Binary = 1, Text = 2 };

enum class CloseAction { Keep = 1, Abandon = 2 };

enum class FrustrumStatus {
  Ok = 0,
  BadName = 1,
  MemoryFull = 1,
  NotFound = 2,
  EndOfFile = 4,
  OpenFailed = 10,
  WriteFailed = 12,
  ReadFailed = 13,
  CloseFailed = 14,
  Unspecified = 99,
};

// The application's callbacks for files and working memory. A key is a file's name without its extension; a stream is
// the number that an open has given.
struct PK_SESSION_frustrum_t {
  FrustrumStatus (*start)() = nullptr;
  FrustrumStatus (*abort)() = nullptr;
  FrustrumStatus (*stop)() = nullptr;
  FrustrumStatus (*allocate)(std::size_t size, void*& memory) = nullptr;
  FrustrumStatus (*release)(void* memory) = nullptr;
  FrustrumStatus (*open_read)(FileGuise, TransmitFileFormat, std::string_view key, bool skip_header,
                              int& stream) = nullptr;
  FrustrumStatus (*open_write)(FileGuise, TransmitFileFormat, std::string_view key, std::string_view header,
                               int& stream) = nullptr;
  FrustrumStatus (*close)(int stream, CloseAction) = nullptr;
  FrustrumStatus (*read)(FileGuise, int stream, std::span<char> buffer, std::size_t& count) = nullptr;
  FrustrumStatus (*write)(FileGuise, int stream, std::string_view data) = nullptr;
  FrustrumStatus (*open_read_wide)(FileGuise, TransmitFileFormat, std::wstring_view key, bool skip_header,
                                   int& stream) = nullptr;
  FrustrumStatus (*open_write_wide)(FileGuise, TransmitFileFormat, std::wstring_view key, std::string_view header,
                                    int& stream) = nullptr;
};

struct PK_MEMORY_frustrum_t {
  void* (*allocate)(std::size_t size) = nullptr;
  void (*release)(void* block) = nullptr;
};

// The application's store for rollback deltas. This kernel keeps no history, and a partition is complete without its
// deltas, so it has nothing to put there.
struct PK_DELTA_frustrum_t {
  PK_ERROR_code_t (*open_for_write)(int mark, int& key) = nullptr;
  PK_ERROR_code_t (*open_for_read)(int key) = nullptr;
  PK_ERROR_code_t (*close)(int key) = nullptr;
  PK_ERROR_code_t (*write)(int key, std::span<const std::uint8_t> bytes) = nullptr;
  PK_ERROR_code_t (*read)(int key, std::size_t count, std::uint8_t* buffer) = nullptr;
  PK_ERROR_code_t (*remove)(int key) = nullptr;
};

PK_SESSION_frustrum_t PK_SESSION_ask_frustrum();
PK_ERROR_code_t PK_SESSION_register_frustrum(const PK_SESSION_frustrum_t& frustrum);

// Each of these takes all of its callbacks or none.
PK_ERROR_code_t PK_MEMORY_register_callbacks(const PK_MEMORY_frustrum_t& callbacks);
PK_ERROR_code_t PK_DELTA_register_callbacks(const PK_DELTA_frustrum_t& callbacks);

// Whether the calls that take wide keys may be used.
void PK_SESSION_set_unicode(bool unicode);

// Starts the frustrum and forgets the last error. PK_ERROR_modeller_not_stopped when a session runs.
PK_ERROR_code_t PK_SESSION_start();
// Deletes every entity and stops the frustrum.
PK_ERROR_code_t PK_SESSION_stop();

// This kernel never checks geometry for these faults, so it refuses to switch the checks on.
PK_ERROR_code_t PK_SESSION_set_check_self_int(bool check);
PK_ERROR_code_t PK_SESSION_set_check_continuity(bool check);

struct PK_ERROR_sf_t {
  PK_ERROR_code_t code = PK_ERROR_no_errors;
  std::string_view function;
  std::string_view reason;
};
std::optional<PK_ERROR_sf_t> PK_ERROR_ask_last();

// It chooses the file; the data tells its own coding.
enum PK_transmit_format_t { PK_transmit_format_text_c = 18220, PK_transmit_format_binary_c = 18221 };

// The bodies and assemblies at the top of a transmit file. PK_ERROR_corrupt_file for damaged data,
// PK_ERROR_schema_access_error for a schema that is not known, PK_ERROR_key_not_found when the file does not open.
PkResult<PkTags> PK_PART_receive(std::string_view key, PK_transmit_format_t format);
PkResult<PkTags> PK_PART_receive_u(std::wstring_view key, PK_transmit_format_t format);

struct PK_PARTITION_receive_o_t {
  int version = 7;  // 5 to 7.
  PK_transmit_format_t format = PK_transmit_format_binary_c;
};

// As above; PK_ERROR_wrong_format for a file that holds parts.
PkResult<PK_ENTITY_t> PK_PARTITION_receive(std::string_view key, const PK_PARTITION_receive_o_t& options);
PkResult<PK_ENTITY_t> PK_PARTITION_receive_u(std::wstring_view key, const PK_PARTITION_receive_o_t& options);

// For testing how an application copes with refusals. The function is asked before every call on entities, by the
// call's name; a code other than 0 becomes the call's answer. An empty function ends that.
using PkRefusal = std::function<PK_ERROR_code_t(std::string_view function)>;
void PK_DEBUG_set_refusal(PkRefusal refusal);

}  // namespace ostrel
