// All that the Parasolid bridge needs, for the length of a test: a configuration, open reports, a reader session, a
// model header in millimetres, a running kernel, and temporary files in a folder of their own.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "kernel/pk/topology.h"
#include "parasolid/model_units.h"
#include "parasolid/receive.h"
#include "parasolid/session/kernel_session.h"
#include "parasolid/session/temp_files.h"
#include "records/model_header.h"
#include "runtime/progress.h"
#include "runtime/session_context.h"
#include "support/runtime_scopes.h"
#include "support/scratch_folder.h"
#include "support/transmit_solids.h"

namespace ostrel::test {

struct KernelScope {
  explicit KernelScope(SourceFormat format = SourceFormat::Unknown) : session(format) {
    FillStepHeader(model);
    SetCurrentModelHeader(&model);
    SetTempFolderName(folder / "own_");
    StartParasolidSession(folder.path());
  }
  ~KernelScope() {
    // The first stop may only undo a start that found the kernel running.
    StopParasolidSession();
    StopParasolidSession();
    ReleaseUgFolderNames();
    SetCurrentModelHeader(nullptr);
    CloseProgressDialog();
  }

  // Gives what `ReceiveTransmitFile` answers.
  int ReceiveFile(const std::filesystem::path& name, const Bytes& file, const PkPartLookups& part = {}) {
    SetCurrentInputFileName(folder.Write(name, file));
    return ReceiveTransmitFile(part);
  }

  // Gives the tag of the last body received.
  PK_ENTITY_t Receive(const TransmitBuilder& builder, int root, const PkPartLookups& part = {}) {
    if (ReceiveFile("body.x_b", builder.File(root), part) != kReceived) throw std::runtime_error("not received");
    return session->bodies.back();
  }

  // Receives a wire body and gives its edge.
  PK_ENTITY_t ReceiveEdge(const TransmitBuilder& builder, const BuiltBody& wire) {
    return PK_BODY_ask_edges(Receive(builder, wire.node))->front();
  }

  ScopedConfig config;
  CapturedReports reports;
  ScratchFolder folder;
  ScopedUgSession session;
  st_model_header model;
};

}  // namespace ostrel::test
