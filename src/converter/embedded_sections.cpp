// Selects the embedded sections of a part and receives them.
#include "converter/embedded_sections.h"

#include <string>

#include "nx/reader/assembly/tree_dump.h"
#include "nx/reader/part_services.h"
#include "nx/records/solid_attributes.h"
#include "parasolid/receive.h"
#include "parasolid/session/kernel_session.h"
#include "parasolid/session/temp_files.h"
#include "runtime/config.h"
#include "runtime/reports.h"
#include "runtime/session_context.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// Takes a part's embedded sections one by one: a section that the options do not rule out is
// written to a temporary transmit file and received in a Parasolid session of its own. The record
// supplies the part's name, placement and colour. The bodies and placements gather in the shared
// UgSession, which must be open beforehand, and are cleared after each received section so that
// the next starts empty.
bool HasSolidSection(int32_t count) {
  for (int32_t section = 0; section < count; ++section) {
    if (GetUgSectionType(section) == UgSectionType::Solid) return true;
  }
  return false;
}

bool IsWanted(int32_t section) {
  const SuppressionOptions& suppressed = CurrentOptions().suppression;
  const UgSectionType type = GetUgSectionType(section);
  if (suppressed.ug_surfaces != 0 && type == UgSectionType::Sheet) return false;
  if (suppressed.ug_construct != 0 && type == UgSectionType::Construction) return false;
  const int32_t work_layer = GetWorkLayer();
  // The work layer counts only when the option is 1 and the layer is not 0; otherwise sections of
  // every layer pass.
  if (CurrentOptions().ug.layer_courant == 1 && work_layer != 0 && GetUgSectionLayer(section) != work_layer)
    return false;
  if (suppressed.ug_blanked != 0 && IsUgSectionInvisible(section)) {
    WriteReadReportLine("Part xmt #" + std::to_string(section) + " invisible");
    return false;
  }
  return true;
}

}  // namespace

// False means that receiving was stopped; sections that are skipped or cannot be written do not
// change the answer.
bool ReceiveEmbeddedSections(std::size_t count, UgPartRecord& record) {
  UgSession& session = *CurrentUgSession();
  session.sectionCount = static_cast<int32_t>(count);
  session.PartFileName = record.path.narrow();
  ScaleComponentUnits(record.placement);
  // A part that has nothing but surfaces keeps them.
  if (!HasSolidSection(session.sectionCount)) GetCurrentConfig()->suppression.ug_surfaces = 0;

  for (int32_t section = 0; section < session.sectionCount; ++section) {
    TreeDumpOpenSection(section);
    // Closes the dump's section however this pass ends, by continue, break or return.
    const ScopeExit close(TreeDumpCloseSection);
    if (!IsWanted(section)) continue;
    const UgWrittenSection written = WriteUgSection(section, TempTransmitFile());
    if (written.status != UgWriteStatus::Written) continue;
    SetCurrentInputFileName(written.path);
    if (!StartParasolidSession(GetWorkDirectory())) break;

    const int answer = ReceiveTransmitFile(CurrentPartLookups());
    // Placement and colour are applied while the kernel session still runs and before the lists
    // are cleared.
    ApplyPlacementToBodies(record.placement);
    if (record.header.use == 1) SetFaceColours(record.header.colour);
    session.bodies.clear();
    session.placements.clear();
    StopParasolidSession();
    DeleteTempTransmitFiles();
    // Tested only after the clean-up, so a stop leaves neither a running session nor temporary
    // files behind.
    if (answer == kReceiveStopped) return false;
  }
  return true;
}

}  // namespace ostrel
