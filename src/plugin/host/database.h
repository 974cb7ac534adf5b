// The host's drawing database, as far as the plug-in uses it. The host owns every object in it. The plug-in opens one
// by its id, and must close it again before anybody can open it for writing.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillat {

namespace Acad {

// The codes that this code tells apart. `ErrorStatusText` knows them all.
enum class ErrorStatus {
  Success = 0,
  NullObjectId = 16,
  NullEntityPointer = 20,
  NotThatKindOfClass = 46,
};

}  // namespace Acad

using Acad::ErrorStatus;

enum class AcDbObjectId : std::uint64_t { Null = 0 };

// What the editor calls an entity.
enum class ads_name : std::uint64_t {};

enum class OpenMode { Read, Write };

struct AcGePoint3d {
  double x = 0, y = 0, z = 0;

  bool operator==(const AcGePoint3d&) const = default;
};

// Red, green and blue.
using RgbBytes = std::array<std::uint8_t, 3>;

struct AcCmColor {
  enum class Method { None, ByLayer, ByBlock, ByIndex, ByRgb };

  static AcCmColor FromIndex(int index) { return {.method = Method::ByIndex, .index = index}; }
  static AcCmColor FromRgb(RgbBytes rgb) { return {.method = Method::ByRgb, .rgb = rgb}; }

  Method method = Method::None;
  int index = 0;
  RgbBytes rgb{};

  bool operator==(const AcCmColor&) const = default;
};

class AcDbObject {
 public:
  virtual ~AcDbObject() = default;
  virtual ErrorStatus Close() = 0;
};

// ---- Entities ----

class AcDbEntity : public AcDbObject {
 public:
  // The name of the run-time class, such as "AcDbLine".
  virtual std::wstring ClassName() const = 0;
  virtual std::wstring Layer() const = 0;
  virtual std::wstring Linetype() const = 0;
  virtual AcCmColor Color() const = 0;
  virtual AcDbObjectId LayerId() const = 0;
  virtual AcDbObjectId LinetypeId() const = 0;
  virtual AcDbObjectId BlockId() const = 0;

  // These change the sub-entities too.
  virtual ErrorStatus SetLayer(std::wstring_view name) = 0;
  virtual ErrorStatus SetColor(const AcCmColor& color) = 0;

  // The whole entity.
  virtual ErrorStatus Highlight() const = 0;
};

class AcDbPoint : public AcDbEntity {
 public:
  virtual AcGePoint3d Position() const = 0;
};

class AcDbCurve : public AcDbEntity {
 public:
  virtual double StartParameter() const = 0;
  virtual double EndParameter() const = 0;
  virtual double Length() const = 0;
  virtual AcGePoint3d PointAt(double parameter) const = 0;
};

class AcDb3dPolyline : public AcDbCurve {
 public:
  virtual ErrorStatus AppendVertex(const AcGePoint3d& position) = 0;
};

// The corners of a face, as numbers of vertices from 1.
using AcDbFaceRecord = std::array<int, 4>;

class AcDbPolyFaceMesh : public AcDbEntity {
 public:
  virtual ErrorStatus AppendVertex(const AcGePoint3d& position) = 0;
  virtual ErrorStatus AppendFace(const AcDbFaceRecord& face) = 0;
};

class AcDbPolygonMesh : public AcDbEntity {
 public:
  struct Direction {
    int size = 0;
    bool closed = false;
  };

  virtual Direction M() const = 0;
  virtual Direction N() const = 0;
  // M rows of N.
  virtual std::vector<AcGePoint3d> Vertices() const = 0;
};

// Solid bodies, to and from ACIS files.
struct AcDbBody {
  static ErrorStatus acisIn(const std::filesystem::path& file, std::vector<std::unique_ptr<AcDbEntity>>& bodies);
  static ErrorStatus acisOut(const std::filesystem::path& file, std::span<const AcDbEntity* const> entities);
};

// ---- Symbol tables ----

class AcDbSymbolTableRecord : public AcDbObject {
 public:
  virtual std::wstring Name() const = 0;
  // Of a true colour, the nearest index.
  virtual int ColorIndex() const = 0;
};

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
 public:
  // The database takes the entity over, and leaves it closed.
  virtual ErrorStatus AppendEntity(std::unique_ptr<AcDbEntity> entity, AcDbObjectId& id) = 0;
};

class AcDbSymbolTable : public AcDbObject {
 public:
  virtual std::optional<AcDbObjectId> Find(std::wstring_view name) const = 0;
};

struct LayerSettings {
  AcCmColor color = AcCmColor::FromIndex(7);
  bool frozen = false;
  bool locked = false;
  bool off = false;
};

class AcDbLayerTable : public AcDbSymbolTable {
 public:
  virtual ErrorStatus Add(std::wstring_view name, const LayerSettings& settings, AcDbObjectId& id) = 0;
};

// ---- The database ----

class AcDbDatabase {
 public:
  virtual ~AcDbDatabase() = default;
  virtual AcDbObjectId LayerTableId() const = 0;
  virtual AcDbObjectId BlockTableId() const = 0;
  virtual ErrorStatus Open(AcDbObjectId id, OpenMode mode, AcDbObject*& object) = 0;
  virtual std::optional<ads_name> EntityName(AcDbObjectId id) const = 0;
};

AcDbDatabase& WorkingDatabase();

// An object of the working database, open until `Close` or the end of the scope.
template <typename Object>
class Opened {
 public:
  explicit Opened(AcDbObjectId id, OpenMode mode = OpenMode::Read) {
    AcDbObject* object = nullptr;
    status_ = WorkingDatabase().Open(id, mode, object);
    if (status_ != ErrorStatus::Success) return;
    object_ = dynamic_cast<Object*>(object);
    if (object_) return;
    object->Close();
    status_ = ErrorStatus::NotThatKindOfClass;
  }
  Opened(Opened&& other) noexcept : object_(std::exchange(other.object_, nullptr)), status_(other.status_) {}
  ~Opened() { Close(); }

  explicit operator bool() const { return object_ != nullptr; }
  Object& operator*() const { return *object_; }
  Object* operator->() const { return object_; }

  // That of the open.
  ErrorStatus status() const { return status_; }

  // The status of the close, or of the open when that failed.
  ErrorStatus Close() { return object_ ? std::exchange(object_, nullptr)->Close() : status_; }

 private:
  Object* object_ = nullptr;
  ErrorStatus status_;
};

}  // namespace quillat
