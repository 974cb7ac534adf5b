// One node of the component tree that a reader hands to its caller: a part or an assembly, at its place in its parent.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "util/keys.h"
#include "util/zel_axis_system.h"
#include "util/zel_info.h"
#include "util/zel_string.h"

namespace ostrel {

class Zel_Component;
class Zel_Reader;
struct ConverterConfig;

using ComponentPtr = Zel_SmartPtr<Zel_Component>;

enum class Zel_Unit { Inch = 18, Millimetre = 19 };
enum class ComponentKind { Unknown = -1, Part = 0, Assembly = 1 };
enum class ComponentReaderChoice { Current = 0, Session = 1 };

// The shadow parts of an NX assembly are marked as workspaces.
enum class ComponentSubType { Cgr = 10, Shape, Session, Model, Export, Workspace, Unknown = 20 };

struct ComponentColour {
  std::int32_t index = 0;
  std::int32_t red = 255;
  std::int32_t green = 255;
  std::int32_t blue = 255;

  bool operator==(const ComponentColour&) const = default;
};

// The members are named as the assembly XML names them.
struct ComponentBody {
  Zel_String Name;               // The full path of the part file.
  Zel_String ConfigurationName;  // Of an NX component, its reference set.
  Zel_String Attachment;
  Zel_String BodyAttachment;  // Of an NX component, the keys of its promoted bodies.
  Zel_String HelpName;
  Zel_String Version;
  Zel_String IdFile;            // The key of the record that the component was made from.
  Zel_String ProductReference;  // The path under which the assembly names the file.
  Zel_String InstanceName;
  bool Hidden = false;
  bool Suppressed = false;
  bool Flexible = false;  // It differs from the other instances of its file.
  bool Activated = true;
  Zel_AxisSystem Matrix;
  ComponentKind Kind = ComponentKind::Unknown;
  ComponentSubType SubType = ComponentSubType::Unknown;
  Zel_Unit Unit = Zel_Unit::Millimetre;
  ComponentReaderChoice ReaderChoice = ComponentReaderChoice::Current;
  ComponentColour ColourSlot1;
  ComponentColour ColourSlot2;
  std::int32_t FileRef = 0;
  std::int32_t AssemblyCount = 0;  // These two are set on the root after a read.
  std::int32_t PartCount = 0;
  std::int32_t ModelIndex = -1;
  std::int32_t Id = 0;  // Components that show the same model share this and the model index.
  Zel_Uuid Uuid;
  std::vector<Zel_SmartPtr<Zel_Property>> Attributes;
  std::vector<ComponentPtr> children;
  const Zel_Component* ParentComponent = nullptr;  // Set by `ResolveFiles`; valid while the parent lives.
};

struct ComponentCounts {
  std::int32_t parts = 0;
  std::int32_t assemblies = 0;
};

class Zel_Component : public Zel_Object {
 public:
  // The `Id` that a reader gives the root of its tree. Another component may have it too.
  static constexpr std::int32_t kRootId = 1;

  // Each new component takes the next `Id`, from 0 on after `ResetIdCounter`.
  Zel_Component();
  static ComponentPtr Create() { return MakeObject<Zel_Component>(); }
  static void ResetIdCounter();

  Zel_Component* GetSelf() { return this; }
  ComponentPtr GetSmartPtr() { return ComponentPtr(this); }
  ComponentBody& body() { return body_; }
  const ComponentBody& body() const { return body_; }

  const Zel_String& GetName() const { return body_.Name; }
  const Zel_String& GetConfigurationName() const { return body_.ConfigurationName; }
  const Zel_String& GetBodyAttachment() const { return body_.BodyAttachment; }
  const Zel_String& GetHelpName() const { return body_.HelpName; }
  const Zel_String& GetVersion() const { return body_.Version; }
  const Zel_String& GetInstanceName() const { return body_.InstanceName; }
  const Zel_String& GetIdFile() const { return body_.IdFile; }
  void SetName(const Zel_String& text) { body_.Name = text; }
  void SetConfigurationName(const Zel_String& text) { body_.ConfigurationName = text; }
  void SetBodyAttachment(const Zel_String& text) { body_.BodyAttachment = text; }
  void SetHelpName(const Zel_String& text) { body_.HelpName = text; }
  void SetVersion(const Zel_String& text) { body_.Version = text; }
  void SetInstanceName(const Zel_String& text) { body_.InstanceName = text; }
  void SetIdFile(const Zel_String& text) { body_.IdFile = text; }

  // The number in `IdFile`; 0 without one.
  std::int32_t GetRecordKey() const;

  const Zel_AxisSystem& GetPlacement() const { return body_.Matrix; }
  std::int32_t GetId() const { return body_.Id; }
  std::int32_t GetModelIndex() const { return body_.ModelIndex; }
  const ComponentColour& GetColour() const { return body_.ColourSlot1; }
  void SetPlacement(const Zel_AxisSystem& placement) { body_.Matrix = placement; }
  void SetId(std::int32_t id) { body_.Id = id; }
  void SetModelIndex(std::int32_t index) { body_.ModelIndex = index; }
  void SetColour(const ComponentColour& colour) { body_.ColourSlot1 = colour; }
  void SetColour2(const ComponentColour& colour) { body_.ColourSlot2 = colour; }
  void SetUuid(const Zel_Uuid& uuid) { body_.Uuid = uuid; }
  void SetSubType(ComponentSubType type) { body_.SubType = type; }

  void SetHidden() { body_.Hidden = true; }
  void SetSuppressed() { body_.Suppressed = true; }
  void SetFlexible() { body_.Flexible = true; }
  void SetActivated() { body_.Activated = true; }
  void SetDeactivated() { body_.Activated = false; }
  bool IsFlexible() const { return body_.Flexible; }
  bool IsShown() const { return !body_.Hidden && !body_.Suppressed && body_.Activated; }

  void SetUnitMillimeter() { body_.Unit = Zel_Unit::Millimetre; }
  void SetUnitInch() { body_.Unit = Zel_Unit::Inch; }
  bool IsUnitMillimeter() const { return body_.Unit == Zel_Unit::Millimetre; }
  bool IsUnitInch() const { return body_.Unit == Zel_Unit::Inch; }

  void SetPart() { body_.Kind = ComponentKind::Part; }
  void SetAssembly() { body_.Kind = ComponentKind::Assembly; }
  ComponentKind GetKind() const { return body_.Kind; }
  bool IsPart() const { return body_.Kind == ComponentKind::Part; }
  bool IsAssembly() const { return body_.Kind == ComponentKind::Assembly; }
  bool IsKnownKind() const { return body_.Kind != ComponentKind::Unknown; }

  void SetAssemblyCount(std::int32_t count) { body_.AssemblyCount = count; }
  void SetPartCount(std::int32_t count) { body_.PartCount = count; }
  void ClearAssemblyCount() { SetAssemblyCount(0); }
  void ClearPartCount() { SetPartCount(0); }

  void AddAttribute(const Zel_String& type, const Zel_String& title, const Zel_String& value);

  // The tree must stay a tree: its operations recurse.
  void AddChild(ComponentPtr child) { body_.children.push_back(std::move(child)); }
  const std::vector<ComponentPtr>& children() const { return body_.children; }
  int GetChildCount() const { return static_cast<int>(body_.children.size()); }
  // Null for an index that names no child.
  ComponentPtr GetChild(int index) const;

  // The leaves and the assemblies of the tree from here down. A component of unknown kind counts as a leaf.
  ComponentCounts CountParts() const;

  // Finds the files that are not where their names say, and gives the components of one model one `Id`.
  void ResolveFiles(const Zel_Component* parent = nullptr);

  // Writes the tree as nested Zel_Assembly elements in UTF-8. False when it cannot be written.
  bool WriteXml(const std::filesystem::path& path) const;
  bool WriteXml(std::FILE* stream) const;

  // The way to the reader that serves the component; see object/reader_slots.h. Without one there is nothing to give.
  bool UsesSessionReader() const { return body_.ReaderChoice == ComponentReaderChoice::Session; }
  Zel_SmartPtr<Zel_Reader> GetReader() const;
  std::shared_ptr<ConverterConfig> GetConfig() const;
  std::vector<std::uint8_t> GetPartDataBlock() const;
  // As the reader's operations of these names.
  int ReadPart();
  void Close();
  int QueryReader11() const;
  int QueryReader12() const;
  // Whether the caller's poll callback asks to stop.
  bool Poll() const;

 private:
  ComponentBody body_;
};

}  // namespace ostrel
