// What a reader of any CAD format offers. A caller checks the file, gives the reader a configuration, reads the tree
// of components, and then for each part that it wants: reads it, asks for what it holds, and closes it.
//
// Readers keep the part that is being read in process-wide state, so one reads at a time.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/pk/types.h"
#include "nx/annotations/pmi/pmi_objects.h"
#include "nx/reader/components/component.h"
#include "nx/reader/model/properties.h"
#include "parasolid/bodies/body_conversion.h"
#include "records/model_header.h"
#include "records/surfaces.h"
#include "runtime/progress.h"
#include "toolkit/coordinate_system.h"
#include "toolkit/layer_category.h"
#include "toolkit/model_view.h"

namespace ostrel {

class Zel_Body;
class Zel_Mesh;

// The answers of `ReadPart`.
inline constexpr int kPartRead = 0;
inline constexpr int kNotAPart = -1;
inline constexpr int kPartUnreadable = -2;
inline constexpr int kPartTooOld = -27;
inline constexpr int kPartFileMissing = -28;

enum class PartReadMode { Model = 0, Drawing = 1 };

enum class Zel_BodyKind { Construction = 2, Unknown = 4, Sheet = 5, Solid = 6 };

struct ReadMoment {
  std::time_t time = 0;
  std::string clock;  // "23:59:59"
};

struct ReaderBody {
  static constexpr std::size_t kStatisticsSize = 10017;

  // What the caller sets before a read.
  std::shared_ptr<ConverterConfig> config;
  ProgressCallback progressCallback = nullptr;
  PollCallback pollCallback = nullptr;
  int* callbackData = nullptr;       // The caller's cancel flag.
  std::filesystem::path tempFolder;  // The prefix of the kernel's files; see `SetTempFolderName`.
  std::filesystem::path schemaFolder;
  bool ownsKernelSession = true;
  std::vector<Zel_String> temporaryFiles;                  // They are removed with the reader.
  std::vector<std::pair<std::int32_t, Zel_String>> names;  // By id.

  Zel_String partName;
  Zel_Unit unit = Zel_Unit::Millimetre;      // Of the model,
  Zel_Unit partUnit = Zel_Unit::Millimetre;  // and of the part last read.
  st_model_header model;
  bool componentTracking = true;
  std::map<const Zel_Component*, int> componentMap;  // While tracking, 0 for each component that could not be read.
  ComponentPtr currentComponent;
  ComponentPtr lastComponent;  // The root of the last read.
  std::int32_t componentCount = 0;
  ReadMoment start;
  ReadMoment end;
  std::vector<std::int32_t> statistics = std::vector<std::int32_t>(kStatisticsSize);  // By type code.
};

class Zel_Reader : public Zel_Object {
 public:
  using Indices = std::vector<std::int32_t>;
  using Records = std::vector<Ref<st_record>>;
  using Tags = std::vector<PK_ENTITY_t>;
  using Names = std::vector<Zel_String>;

  struct Feature {
    Zel_FdtList annotations;
    Zel_String name;
  };
  struct ModelObject {
    Records entities;
    bool is_model_geometry = true;  // False for a curve of a drawing, and for a piece of another object.
  };
  struct Received {
    int status = 0;  // 0, or the kernel's code.
    Tags bodies;
  };

  Zel_Reader(const Zel_Reader&) = delete;
  Zel_Reader& operator=(const Zel_Reader&) = delete;
  // Lists what was read in the read report, and removes the temporary files.
  ~Zel_Reader() override;

  Zel_Reader* GetSelf() { return this; }
  ReaderBody& body() { return body_; }
  const ReaderBody& body() const { return body_; }

  // ---- Reading ----

  virtual bool IsValidFile(const Zel_String& path) const = 0;
  virtual void ResetReadState() = 0;
  // Never null: a file that cannot be read gives a part without children.
  virtual ComponentPtr ReadAssembly(const Zel_String& path) = 0;
  // The part stays open until `Close` or the next read. In drawing mode its model is not read.
  virtual int ReadPart(const ComponentPtr& component, PartReadMode mode) = 0;
  virtual void Close() = 0;

  // ---- Options. The setters give false, and the queries too, without a configuration. ----

  virtual bool IsReadTopo() const = 0;
  virtual bool IsReadAllParts() const = 0;
  virtual bool SetReadTopoOff() = 0;
  virtual bool SetReadTopoOn() = 0;
  virtual bool SetSplitPeriodicFaces() = 0;
  virtual void SetComponentTracking(bool tracking) { body_.componentTracking = tracking; }

  // ---- The open part ----

  virtual std::vector<std::uint8_t> GetPartDataBlock() const = 0;  // Its preview picture.
  // One byte for each layer number; none while no part is open.
  virtual std::vector<std::uint8_t> GetLayerFlags() const = 0;   // The visible layers,
  virtual std::vector<std::uint8_t> GetLayerFlags2() const = 0;  // and the selectable ones.
  virtual std::int32_t GetWorkLayer() const = 0;
  virtual Zel_PropertyList GetPartAttributes() const = 0;
  virtual std::vector<Zel_SmartPtr<Zel_LayerCategory>> ListLayerCategories() const = 0;
  virtual std::vector<Zel_SmartPtr<Zel_CoordinateSystem>> ListCoordinateSystems() const = 0;
  virtual std::vector<Ref<st_plane>> ListPlanes() const = 0;
  virtual Zel_SmartPtr<Zel_ModelView> ListModelViews() const { return nullptr; }

  // ---- Its bodies, by index. An index that names none gives nothing, or the neutral answer. ----

  // The one root, 0, of a part that has sections.
  virtual Indices ListRootObjects() const = 0;
  virtual Indices ListBodyIndexes() const = 0;
  // One more than the bodies: the last slot gathers the part's curves and points.
  virtual int GetBodySlotCount() const = 0;
  // Null when there is nothing to build.
  virtual Zel_SmartPtr<Zel_Body> ReadBody(int body) = 0;
  virtual Zel_BodyKind GetBodyKind(int body) const = 0;
  // Whether its part shows it,
  virtual bool GetBodyFlag(int body) const = 0;
  // and whether the assembly does.
  virtual bool GetBodyValue(int body) const { return GetBodyFlag(body); }
  virtual std::optional<st_header> GetBodyHeader(int body) const = 0;
  virtual Zel_String GetBodyName(int body) const = 0;
  virtual std::int32_t GetBodyId(int body) const = 0;
  virtual XmtBox GetBodyBox(int body) const = 0;
  virtual Zel_PropertyList GetBodyAttributes(int body) const = 0;

  // Down through the kernel's entities: the shells of a body, the faces of a shell, and the records of a face.
  virtual Tags GetBodyEntities(int body) = 0;
  virtual Tags GetBodyFaceEntities(int body, PK_ENTITY_t shell) const = 0;
  virtual Records GetBodyEdgeEntities(int body, PK_ENTITY_t face) const = 0;
  // A whole shell as one record.
  virtual Ref<st_shell> ReadKernelBody(PK_ENTITY_t shell) const = 0;
  virtual Zel_PropertyList GetFaceAttributes(PK_ENTITY_t face) const = 0;
  virtual Zel_SmartPtr<Zel_Info> ReadEntityInfo(PK_ENTITY_t /*entity*/) const { return nullptr; }
  // The bodies of a section, received anew.
  virtual Received ReceiveBodies(std::int32_t section) = 0;

  virtual Indices ListMeshIndexes() const = 0;
  virtual Zel_SmartPtr<Zel_Mesh> ReadMesh(int mesh) const = 0;

  // ---- Its other objects, by object index. Their lengths are in the session's unit. ----

  virtual Indices ListModelObjects() const = 0;
  virtual ModelObject ReadModelObject(std::int32_t object) const = 0;
  virtual Indices ListFeatureObjects() const { return {}; }
  virtual Feature ReadFeature(std::int32_t /*object*/) const { return {}; }
  virtual Zel_FdtList ReadAllFeatures() const = 0;
  // What a feature refers to: a face, an edge, a curve, or one of these in a component.
  virtual Records ReadObjectGeometry(std::int32_t /*object*/) const { return {}; }
  virtual Zel_PropertyList GetObjectAttributes(std::int32_t /*object*/) const { return {}; }
  // For the body of a section, or for a negated object index.
  virtual Zel_SmartPtr<Zel_Info> GetObjectInfo(std::int32_t /*owner*/) const { return nullptr; }
  virtual Zel_String GetObjectLabel(std::int32_t object) const = 0;

  // ---- Reference sets, each as its number, "_" and its name ----

  virtual Names ListReferenceSets() const { return {}; }
  virtual Names GetComponentReferenceSets(const ComponentPtr& /*component*/) const { return {}; }
  virtual Names ListInfoReferenceSets(const Zel_SmartPtr<Zel_Info>& /*info*/) const { return {}; }
  virtual Names ListHeaderReferenceSets(const st_header& /*header*/) const { return {}; }

  // ---- Closing down ----

  virtual void ClearKernelPaths() = 0;
  virtual void ReportKernelEntities() = 0;
  virtual void AddReadStatistics() = 0;

  // ---- Places of the interface that no format here has a use for, with the answers that callers get ----

  virtual int GetInterfaceVersion() const { return 1; }
  virtual std::pair<int, int> QueryIntPair() const { return {}; }
  virtual std::pair<int, int> QueryModelPair() const { return {}; }
  virtual int Reserved1() const { return 0; }
  virtual std::vector<Zel_SmartPtr<Zel_Object>> Reserved2() const { return {}; }
  virtual Zel_SmartPtr<Zel_Object> Reserved3() const { return nullptr; }
  virtual Zel_SmartPtr<Zel_Object> Reserved4() const { return nullptr; }
  virtual int Reserved5() const { return 0; }
  virtual int Reserved6() const { return 1; }
  virtual int Reserved7() const { return 1; }
  virtual int Reserved8() const { return 1; }
  virtual int Reserved9() const { return 4; }
  virtual int Reserved10() const { return 1; }
  virtual int Reserved11() const { return 1; }
  virtual int Reserved12() const { return 0; }
  virtual int Reserved13() const { return 0; }
  virtual int Reserved14() const { return 0; }
  virtual int Reserved15() const { return 0; }
  virtual int Reserved16() const { return 0; }

  bool IsUnitMillimeter() const { return body_.unit == Zel_Unit::Millimetre; }
  bool IsUnitInch() const { return body_.unit == Zel_Unit::Inch; }
  bool IsPartUnitInch() const { return body_.partUnit == Zel_Unit::Inch; }
  Zel_String GetTempFolderText() const { return Zel_String(body_.tempFolder); }
  // The first name with that id; the null string without one.
  Zel_String GetNameForId(std::int32_t id) const;
  void StartReadTimer();
  void StopReadTimer();

 protected:
  // A reader holds a library session for as long as it lives.
  Zel_Reader();

  // Makes the body's configuration and callbacks, where it has them, and a fresh model header the current ones.
  void PrepareReaderSession();
  bool OwnsKernelSession() const { return !body_.config || body_.ownsKernelSession; }

 private:
  void WriteReadReport() const;

  ReaderBody body_;
};

}  // namespace ostrel
