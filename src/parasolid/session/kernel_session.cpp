/*
 * Registers the callbacks through which the kernel reaches memory, files and deltas, and starts or
 * stops the kernel around them. A start looks at the registered frustrum first: if one is there,
 * the kernel is left alone and a static flag remembers it. The next stop reads and clears that
 * flag, so its effect depends on the start before it. EndParasolidSession decides afresh from the
 * registered allocator instead of trusting the flag.
 */
#include "parasolid/session/kernel_session.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "parasolid/session/delta_store.h"
#include "parasolid/session/frustrum_files.h"
#include "parasolid/session/temp_files.h"
#include "parasolid/ug_session.h"
#include "records/model_header.h"
#include "runtime/session_context.h"

namespace ostrel {
namespace {

constexpr PK_SESSION_frustrum_t kFrustrum{
    .start = StartFrustrum,
    .abort = AbortFrustrum,
    .stop = FSTOP,
    .allocate = FMALLO,
    .release = FMFREE,
    .open_read = FFOPRD,
    .open_write = FFOPWR,
    .close = FFCLOS,
    .read = FFREAD,
    .write = FFWRIT,
    .open_read_wide = PKF_Unicode_open_read,
    .open_write_wide = PKF_Unicode_open_write,
};

constexpr PK_DELTA_frustrum_t kDeltaCallbacks{
    .open_for_write = FRU_delta_open_for_write,
    .open_for_read = FRU_delta_open_for_read,
    .close = FRU_delta_close,
    .write = FRU_delta_write,
    .read = FRU_delta_read,
    .remove = FRU_delta_delete,
};

// Whether the last start found the kernel running.
bool& IsForeignSession() {
  static bool foreign = false;
  return foreign;
}

// The callbacks have to be in place before the start, because the kernel works through them from
// then on. A false answer leaves registered whatever was accepted, and the caller takes the
// frustrum out again.
bool StartKernel() {
  PK_SESSION_set_unicode(true);
  if (PK_SESSION_register_frustrum(kFrustrum) != PK_ERROR_no_errors ||
      PK_MEMORY_register_callbacks({ParasolidMemoryAlloc, ParasolidMemoryFree}) != PK_ERROR_no_errors ||
      PK_DELTA_register_callbacks(kDeltaCallbacks) != PK_ERROR_no_errors) {
    return false;
  }
  PK_SESSION_start();
  const std::optional<PK_ERROR_sf_t> error = PK_ERROR_ask_last();
  // A kernel that was still running answers modeller_not_stopped, which counts as a success.
  if (error && error->code != PK_ERROR_modeller_not_stopped) return false;
  PK_SESSION_set_check_self_int(false);
  PK_SESSION_set_check_continuity(false);
  return true;
}

}  // namespace

bool StartParasolidSession(const std::filesystem::path& schema_folder) {
  GetWorkDirectory() = SchemaFolder() = schema_folder;
  IsForeignSession() = PK_SESSION_ask_frustrum().allocate != nullptr;
  if (IsForeignSession() || StartKernel()) return true;
  // Left in place, the frustrum would pass for a running session at the next start.
  PK_SESSION_register_frustrum({});
  return false;
}

void StopParasolidSession() {
  // Reading the flag also clears it. After two starts the first stop just clears the flag, and the
  // second one stops the kernel.
  if (std::exchange(IsForeignSession(), false)) return;
  PK_SESSION_stop();
  PK_SESSION_register_frustrum({});
}

void EndParasolidSession() {
  // No allocator at all also differs from FMALLO, so ending a session that never started does
  // nothing.
  IsForeignSession() = PK_SESSION_ask_frustrum().allocate != FMALLO;
  StopParasolidSession();
}

void CloseReaderSession(bool stop_kernel) {
  FreeUgSession();
  SetCurrentModelHeader(nullptr);
  if (stop_kernel) StopParasolidSession();
}

void ReleaseUgFolderNames() {
  SchemaFolder().clear();
  GetWorkDirectory().clear();
  FreeTempFolderName();
}

FrustrumStatus FMALLO(std::size_t size, void*& memory) {
  memory = std::malloc(size);
  return memory != nullptr ? FrustrumStatus::Ok : FrustrumStatus::MemoryFull;
}

FrustrumStatus FMFREE(void* memory) {
  std::free(memory);
  return FrustrumStatus::Ok;
}

void* ParasolidMemoryAlloc(std::size_t size) { return std::malloc(size); }

void ParasolidMemoryFree(void* block) { std::free(block); }

}  // namespace ostrel
