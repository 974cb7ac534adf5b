// The process-wide readers, and all that reaches a reader through them.
#include "nx/reader/object/reader_slots.h"

#include "nx/reader/object/ug_reader.h"
#include "platform/files.h"
#include "runtime/config_file.h"
#include "util/byte_view.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// Keeps the process-wide current reader, session reader, model unit and XML log, and runs reads
// through them. A session is made first, which for NX parts also fills the current slot.
// ReadWithCurrentReader then applies the settings, has the reader build the component tree, counts
// it and puts the root into the caller's holder. Components find their way back to a reader
// through the same slots when they are read or closed. The setters for callbacks and windows act
// on the current reader and answer false when there is none.
struct ReaderSlots {
  Zel_SmartPtr<Zel_Reader> current;
  Zel_SmartPtr<Zel_Reader> session;
  Zel_Unit unit = Zel_Unit::Millimetre;
  platform::File log;
};

// Never destroyed: closing a reader down needs the state of the floors below, which may be gone by then.
ReaderSlots& Slots() {
  static ReaderSlots& slots = *new ReaderSlots;
  return slots;
}

// The result tells only whether there was a reader to run the action on, not how the action went.
template <typename Action>
bool WithCurrentReader(const Action& action) {
  const Zel_SmartPtr<Zel_Reader> reader = CurrentReader();
  if (reader) action(reader->body());
  return static_cast<bool>(reader);
}

// The defaults are filled in only when the reader has no configuration yet, so options from an
// earlier read stay in force for the next one. When the settings file gives no text, the
// configuration is left as it stands.
void ApplySettings(const ReadSettings& settings, ReaderBody& body) {
  if (!body.config) {
    body.config = NewConverterConfig();
    SetConfigDefaults(body.config.get());
  }
  if (const auto text = platform::ReadWholeFile(settings.configuration_file)) {
    ReadAllConfigSections(ByteView(*text).text(), *body.config);
  }
  if (!settings.schema_folder.empty()) body.schemaFolder = settings.schema_folder;
  if (!settings.temp_folder.empty()) body.tempFolder = settings.temp_folder;
}

ComponentPtr ReadTree(Zel_Reader& reader, const Zel_String& path, const ReadSettings& settings) {
  ApplySettings(settings, reader.body());
  // Must come before ReadAssembly: UgReader works from the current configuration, and ReadPart
  // even writes derived options into it.
  SetCurrentConfig(reader.body().config);
  reader.StartReadTimer();
  ComponentPtr root = reader.ReadAssembly(path);
  root->ResolveFiles();
  reader.StopReadTimer();
  // The log is extra: if it cannot be opened, the tree is still returned. The timer has stopped by
  // now, so writing the log does not count as reading time.
  if (!settings.xml_log.empty() && OpenXmlLog(settings.xml_log)) {
    // Writes the closing tag and shuts the file on leaving the block, also when WriteXml throws.
    const ScopeExit close(CloseXmlLog);
    root->WriteXml(GetLogStream());
  }
  return root;
}

// The root keeps the two counts apart, while each reader gets their sum: 3 assemblies and 10 parts
// give it 13. An empty slot is skipped.
void CountComponents(Zel_Component& root) {
  const ComponentCounts counts = root.CountParts();
  root.SetAssemblyCount(counts.assemblies);
  root.SetPartCount(counts.parts);
  for (const Zel_SmartPtr<Zel_Reader>& reader : {Slots().current, Slots().session}) {
    if (reader) reader->body().componentCount = counts.assemblies + counts.parts;
  }
}

}  // namespace

Zel_SmartPtr<Zel_ReaderSession> CreateReaderSession() {
  Zel_Component::ResetIdCounter();
  SessionModelUnit() = Zel_Unit::Millimetre;
  return MakeObject<Zel_ReaderSession>();
}

Zel_Unit& SessionModelUnit() { return Slots().unit; }

Zel_SmartPtr<Zel_ReaderSession> CreateUgReaderSession() {
  SetCurrentReader(NewUgReader());
  return CreateReaderSession();
}

// For another format nothing is touched, so a reader made earlier stays the current one.
Zel_SmartPtr<Zel_ReaderSession> CreateReaderForFormat(FileFormat format) {
  return format == FileFormat::UgPart ? CreateUgReaderSession() : nullptr;
}

const Zel_SmartPtr<Zel_Reader>& CurrentReader() { return Slots().current; }

Zel_SmartPtr<Zel_Reader>& SessionReader() { return Slots().session; }

void SetCurrentReader(Zel_SmartPtr<Zel_Reader> reader) { Slots().current = std::move(reader); }

// Empties the two reader slots only; the unit and an open XML log stay as they are.
void ReleaseReaders() {
  Slots().session.Reset();
  Slots().current.Reset();
}

bool IsValidFileForCurrentReader(const Zel_String& path) {
  return CurrentReader() && CurrentReader()->IsValidFile(path);
}

bool SetProgressCallbackForReader(ProgressCallback callback) {
  // The callback is kept in the reader's body, and the value of that assignment is passed on to
  // SetProgressCallback.
  return WithCurrentReader([callback](ReaderBody& body) { SetProgressCallback(body.progressCallback = callback); });
}

bool SetPollCallbackForReader(PollCallback callback) {
  return WithCurrentReader([callback](ReaderBody& body) { SetPollCallback(body.pollCallback = callback); });
}

bool SetProgressTargetForReader(int* target) {
  return WithCurrentReader([target](ReaderBody& body) {
    // A target that is set gives way to no other.
    SetProgressTarget(nullptr);
    SetProgressTarget(body.callbackData = target);
  });
}

bool SetProgressWindows(const std::array<platform::WindowHandle, 3>& windows) {
  return WithCurrentReader([&windows](ReaderBody&) { SetProgressTextWindows({windows[0], windows[1], windows[2]}); });
}

// An NX reader also answers false while it has no configuration, which ApplySettings makes during
// a read.
bool SetReadTopoOff() { return CurrentReader() && CurrentReader()->SetReadTopoOff(); }

bool IsReaderOptionOn(int GeneralOptions::*option) {
  const ConverterConfig* config = CurrentReader() ? CurrentReader()->body().config.get() : nullptr;
  // Only the exact value 1 counts as on; 2, or a reader without a configuration, gives false.
  return config != nullptr && config->general.*option == 1;
}

void SetProgressDialogText(const Zel_String& text) {
  if (text.Length() == 0 || GetProgressDialogFlag() != 1 || CurrentOptions().general.silent_mode == 1) return;
  platform::SetProgressText(platform::ProgressField::ReaderStatus, text.narrow());
}

int ReadWithCurrentReader(Zel_ReaderSession& holder, const Zel_String& path, const ReadSettings& settings) {
  // This pointer holds the reader throughout the read, since `body` below is a reference into it.
  const Zel_SmartPtr<Zel_Reader> reader = CurrentReader();
  if (!reader) return kNoCurrentReader;
  ReaderBody& body = reader->body();
  // Forgets the component of an earlier read; Zel_Component::ReadPart sets it again.
  body.currentComponent.Reset();
  const bool is_accepted = reader->IsValidFile(path);
  if (is_accepted) {
    body.lastComponent = ReadTree(*reader, path, settings);
    CountComponents(*body.lastComponent);
  } else {
    // The holder gets a component in this case too, so a caller that finds kFileNotAccepted still
    // has a root with the path as its name. The count and the unit are reset, or they would still
    // describe the assembly read before.
    body.lastComponent = Zel_Component::Create();
    body.lastComponent->SetName(path);
    body.lastComponent->ResolveFiles();
    body.componentCount = 0;
    SessionModelUnit() = Zel_Unit::Millimetre;
  }
  SetResultComponent(holder, body.lastComponent);
  return is_accepted ? kAssemblyRead : kFileNotAccepted;
}

bool OpenXmlLog(const std::filesystem::path& path) {
  // An earlier log must get its closing tag before its handle is replaced.
  CloseXmlLog();
  Slots().log = platform::OpenFile(path, "w");
  return Slots().log && platform::Write(GetLogStream(), "<root>");
}

void CloseXmlLog() {
  if (Slots().log) platform::Write(GetLogStream(), "</root>");
  Slots().log.reset();
}

std::FILE* GetLogStream() { return Slots().log.get(); }

// Values 0 to 2 are the origin, and 3 to 5, 6 to 8 and 9 to 11 the axes: {10, 20, 30, 1, 0, 0, 0,
// 1, 0, 0, 0, 1} is an unrotated placement at (10, 20, 30).
st_transformation NewPlacementRecord(std::span<const double, 12> values) {
  const auto triple = [values](size_t first) {
    return Zel_Vector3D(values[first], values[first + 1], values[first + 2]);
  };
  return {.axis1 = triple(3), .axis2 = triple(6), .axis3 = triple(9), .local_origin = triple(0)};
}

// There is no falling back from one slot to the other: a component that uses the session reader
// gets null while that slot is empty, even if there is a current reader. The methods below
// therefore each allow for null.
Zel_SmartPtr<Zel_Reader> Zel_Component::GetReader() const {
  return UsesSessionReader() ? SessionReader() : CurrentReader();
}

std::shared_ptr<ConverterConfig> Zel_Component::GetConfig() const {
  const Zel_SmartPtr<Zel_Reader> reader = GetReader();
  return reader ? reader->body().config : nullptr;
}

std::vector<std::uint8_t> Zel_Component::GetPartDataBlock() const {
  const Zel_SmartPtr<Zel_Reader> reader = GetReader();
  return reader ? reader->GetPartDataBlock() : std::vector<std::uint8_t>();
}

int Zel_Component::ReadPart() {
  const Zel_SmartPtr<Zel_Reader> reader = GetReader();
  if (!reader) return kNoCurrentReader;
  SetProgressLevel(kInventoryProgressLevel);
  reader->body().currentComponent = GetSmartPtr();
  return reader->ReadPart(GetSmartPtr(), PartReadMode::Model);
}

void Zel_Component::Close() {
  const Zel_SmartPtr<Zel_Reader> reader = GetReader();
  if (!reader) return;
  // Close takes no argument, so the component is made known to the reader through its body.
  reader->body().currentComponent = GetSmartPtr();
  reader->Close();
}

int Zel_Component::QueryReader11() const { return GetReader() ? GetReader()->Reserved11() : 0; }

int Zel_Component::QueryReader12() const { return GetReader() ? GetReader()->Reserved12() : 0; }

bool Zel_Component::Poll() const { return GetReader() && PollForStop(); }

}  // namespace ostrel
