// Imports and exports through the host's own readers and writers.
#include "plugin/utilities/file_exchange.h"

#include <utility>
#include <vector>
#include "platform/encoding.h"
#include "plugin/host/editor.h"
#include "plugin/utilities/entities.h"
#include "plugin/utilities/messages.h"

namespace quillat {
inline namespace ArxUtilityHelpers {
namespace {

void ApplyZoom(Zoom zoom) {
  if (zoom == Zoom::ToExtents) acedCommand({L"_zoom", L"_extents"});
}

bool Succeeded(ErrorStatus status) {
  if (status != ErrorStatus::Success) SetLastErrorText(ErrorStatusText(status));
  return status == ErrorStatus::Success;
}

}  // namespace

bool ImportDxfFile(const std::filesystem::path& file, Zoom zoom) {
  if (acedCommand({L"_dxfin", ostrel::platform::WideText(file)}) != RTNORM) return false;
  ApplyZoom(zoom);
  return true;
}

bool ImportAcisFile(const std::filesystem::path& file, Zoom zoom) {
  std::vector<std::unique_ptr<AcDbEntity>> bodies;
  if (!Succeeded(AcDbBody::acisIn(file, bodies))) return false;
  for (std::unique_ptr<AcDbEntity>& body : bodies) {
    if (!Succeeded(AppendToModelSpace(std::move(body)))) return false;
  }
  ApplyZoom(zoom);
  return true;
}

bool ExportAcisFile(const std::filesystem::path& file, std::span<const AcDbObjectId> entities) {
  std::vector<Opened<AcDbEntity>> opened;
  std::vector<const AcDbEntity*> bodies;
  for (const AcDbObjectId id : entities) {
    if (!Succeeded(opened.emplace_back(id).status())) return false;
    bodies.push_back(&*opened.back());
  }
  return Succeeded(AcDbBody::acisOut(file, bodies));
}

}  // namespace ArxUtilityHelpers
}  // namespace quillat
