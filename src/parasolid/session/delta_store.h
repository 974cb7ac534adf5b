// The store in which a kernel may keep its rollback deltas, in memory and for the life of the process. A delta is
// written once, read any number of times and deleted. A refusal is explained on the standard output and answers
// PK_ERROR_bad_key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "kernel/error.h"

namespace ostrel {

// Gives the lowest free key, from 1 on. The kernel's mark is not needed to find a delta again.
PK_ERROR_code_t FRU_delta_open_for_write(int mark, int& key);
PK_ERROR_code_t FRU_delta_open_for_read(int key);
PK_ERROR_code_t FRU_delta_close(int key);
PK_ERROR_code_t FRU_delta_write(int key, std::span<const std::uint8_t> bytes);

// A null buffer skips the bytes. PK_ERROR_file_read_corruption when fewer than `count` are left.
PK_ERROR_code_t FRU_delta_read(int key, std::size_t count, std::uint8_t* buffer);
PK_ERROR_code_t FRU_delta_delete(int key);

}  // namespace ostrel
