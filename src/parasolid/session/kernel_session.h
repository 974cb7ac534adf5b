// Starting and stopping the kernel with the converter's callbacks.
#pragma once

#include <cstddef>
#include <filesystem>

#include "kernel/pk/session.h"

namespace ostrel {

// Whether the kernel is ready. A kernel that has a frustrum already, ours or another component's, is left as it is,
// and the next stop then leaves it running.
bool StartParasolidSession(const std::filesystem::path& schema_folder);
void StopParasolidSession();

// Stops the kernel however often it was started, unless another component started it.
void EndParasolidSession();

// Releases the reader session and forgets the current model header.
void CloseReaderSession(bool stop_kernel);

// Forgets the schema folder, the work directory and the prefix of the temporary files.
void ReleaseUgFolderNames();

// The kernel's working memory.
FrustrumStatus FMALLO(std::size_t size, void*& memory);
FrustrumStatus FMFREE(void* memory);

// The memory of the arrays that the kernel hands back.
void* ParasolidMemoryAlloc(std::size_t size);
void ParasolidMemoryFree(void* block);

}  // namespace ostrel
