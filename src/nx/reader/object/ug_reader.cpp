// The life of an NX reader: its options, and opening and closing a part.
#include "nx/reader/object/ug_reader.h"

#include "formats/file_format.h"
#include "nx/partfile/part_context.h"
#include "nx/reader/part_services.h"
#include "nx/reader/read_part.h"
#include "nx/records/appearance/user_colours.h"
#include "parasolid/converted_entities.h"
#include "parasolid/model_units.h"
#include "parasolid/receive.h"
#include "parasolid/session/kernel_session.h"
#include "parasolid/session/temp_files.h"
#include "runtime/file_services.h"
#include "runtime/scoped_option.h"

namespace ostrel {
namespace {

// Opens, reads and closes one NX part at a time for the reader, and answers queries about its
// options and layers. ReadPart clears what the last part left, prepares the sessions and derives
// the options, then opens the file through OpenPart and ReadUgComponentFile. Only after that
// succeeds does it set up the model header and, in model mode, receive the bodies. The part itself
// lives in a context outside the reader, reached by CurrentPart, so one part must be torn down
// before the next is opened. Layer flags that are absent come out as an empty list.
std::vector<uint8_t> AsBytes(const std::optional<UgLayerFlags>& layers) {
  return layers ? std::vector<uint8_t>(layers->begin(), layers->end()) : std::vector<uint8_t>();
}

// The general options say what is read of hidden objects; the part reader goes by options of its own.
void DeriveUgOptions(ConverterConfig& config) {
  constexpr int kEveryBit = -1;
  // A negative visibility leaves the part reader's own option alone; 0 sets every bit of the mask,
  // and 1 clears it.
  if (config.attribute.visibility >= 0)
    config.suppression.ug_blanked = config.attribute.visibility == 0 ? kEveryBit : 0;
  if (config.domain.construct_solids == 1) config.suppression.ug_construct = 0;
}

}  // namespace

int ReadUgComponentFile(Zel_Component& component) {
  const std::filesystem::path file = component.GetName().path();
  // Tested before the reset, so a missing file leaves the current part as it was.
  if (!FileExists(file)) return kPartFileMissing;
  ResetUgPartContext();
  OpenUgSession(SourceFormat::UgPart);
  UgPartContext& part = CurrentPart();
  // As for any component: the colour numbers that were handed out for other parts must stay good.
  part.inventory_mode = false;
  const size_t sections = ReadUgPartSections(file);
  // Set ahead of the checks below, so a part that is turned down as too old has its unit too.
  component.body().Unit = part.units == UgUnits::Inch ? Zel_Unit::Inch : Zel_Unit::Millimetre;

  if (part.part_data.empty()) return kPartUnreadable;
  if (part.version_level < kUgLevelV13) return kPartTooOld;
  // A part without sections still counts as read if it has objects: 0 sections and 5 objects pass,
  // 0 and 0 do not.
  return sections > 0 || GetUgObjectCount() > 0 ? kPartRead : kPartUnreadable;
}

UgReader::UgReader() {
  FreeUgUserColours();
  ResetReadState();
}

UgReader::~UgReader() {
  // Comes first because Close deletes the received bodies and may end the kernel session.
  ReportKernelEntities();
  if (has_open_part_) Close();
  FreeUgUserColours();
  EndParasolidSession();
  ClearKernelPaths();
}

bool UgReader::IsValidFile(const Zel_String& path) const { return DetectFileFormat(path) == FileFormat::UgPart; }

void UgReader::ResetReadState() {
  SetComponentTracking(true);
  body().unit = Zel_Unit::Millimetre;
}

int UgReader::ReadPart(const ComponentPtr& component, PartReadMode mode) {
  // Done before the assembly check, so even a refused component leaves no bodies or rules of the
  // part before.
  DeleteReceivedBodies(body_records_);
  rules_ = {};
  if (component->IsAssembly()) return kNotAPart;
  PrepareReaderSession();
  if (GetCurrentConfig()) DeriveUgOptions(*GetCurrentConfig());
  if (OwnsKernelSession()) StartParasolidSession(body().schemaFolder);
  body().partName = component->GetName();

  if (const int answer = OpenPart(*component, mode); answer != kPartRead) {
    // With tracking on, a part that failed to open is still entered in the map, with 0.
    if (body().componentTracking) body().componentMap[component.get()] = 0;
    return answer;
  }
  UgPartContext& part = CurrentPart();
  component->SetVersion(part.version_text);
  if (part.version_level < kUgLevelV15) part.configurationName = component->GetConfigurationName().narrow();
  body().partUnit = component->body().Unit;
  SetUpModelHeader(mode);
  // In drawing mode no bodies are received, so the list stays empty after the clearing above.
  if (mode == PartReadMode::Model) ReadUgComponentForReader(*component);
  return kPartRead;
}

int UgReader::OpenPart(Zel_Component& component, PartReadMode mode) {
  // The part before must not answer for one that fails to open.
  AddReadStatistics();
  DestroyUgPartContext();
  FreeUgSession();
  // Set before the outcome is known, so the destructor also closes up after a part that failed to
  // open.
  has_open_part_ = true;

  const int read_2d = mode == PartReadMode::Drawing ? 1 : CurrentOptions().ug.read_2d;
  // The override lasts for this call only; the configured value is back once the file has been
  // read.
  const ScopedOption drawings_only(&ConverterConfig::ug, &UgOptions::read_2d, read_2d);
  return ReadUgComponentFile(component);
}

void UgReader::SetUpModelHeader(PartReadMode mode) {
  st_model_header& model = body().model;
  const bool in_inches = IsUnitInch() && CurrentOptions().transformation.inch_to_mm != 1;
  // Lengths in metres are multiplied by this: 0.0254 becomes 1 in inches, or 25.4 in millimetres.
  // Inches are kept only when inch_to_mm is not 1.
  model.unit_scale = in_inches ? kInchesPerMetre : kMillimetresPerMetre;
  if (mode != PartReadMode::Drawing) return;
  model.unit_flag_text = IsPartUnitInch() ? "1" : "2";
  model.unit_name = IsPartUnitInch() ? "IN" : "MM";
}

void UgReader::Close() {
  // The bodies go while the kernel session is still there, and the statistics are taken before the
  // part's context is destroyed.
  DeleteReceivedBodies(body_records_);
  AddReadStatistics();
  DeleteTempTransmitFiles();
  DestroyUgPartContext();
  CloseReaderSession(false);
  // Reading a part may have started the kernel more than once.
  if (OwnsKernelSession()) EndParasolidSession();
  has_open_part_ = false;
}

// Any value from 1 up counts as on here, whereas read_all_parts below must be exactly 1.
bool UgReader::IsReadTopo() const { return body().config && body().config->xmt.read_topo >= 1; }

bool UgReader::IsReadAllParts() const { return body().config && body().config->ug.read_all_parts == 1; }

// Without a configuration the value is not kept for later; the false answer is the only sign of
// that.
bool UgReader::SetXmtOption(int XmtOptions::*option, int value) {
  if (body().config) body().config->xmt.*option = value;
  return body().config != nullptr;
}

std::vector<uint8_t> UgReader::GetPartDataBlock() const { return CopyPreviewData(); }

std::vector<uint8_t> UgReader::GetLayerFlags() const { return AsBytes(GetUgVisibleLayers()); }

std::vector<uint8_t> UgReader::GetLayerFlags2() const { return AsBytes(GetUgSelectableLayers()); }

void UgReader::ClearKernelPaths() { ReleaseUgFolderNames(); }

void UgReader::ReportKernelEntities() { ReportUgKernelEntities(); }

}  // namespace ostrel
