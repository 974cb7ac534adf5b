// The small drawing database of the stand-in host. Like a real one, it refuses a change to an object that is not open
// for writing, and a second open of one that is.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plugin/host/database.h"

namespace quillat::test {

inline constexpr auto kNotOpenForWrite = ErrorStatus{45};
inline constexpr auto kFileNotFound = ErrorStatus{76};
inline constexpr auto kWasErased = ErrorStatus{80};
inline constexpr auto kWasOpenForRead = ErrorStatus{82};
inline constexpr auto kWasOpenForWrite = ErrorStatus{83};
inline constexpr auto kInvalidName = ErrorStatus{32};

class StandInDatabase;

// What the database knows of any object. A new one is open for writing.
struct ObjectState {
  int readers = 0;
  bool writing = true;
  bool erased = false;
  StandInDatabase* database = nullptr;

  template <typename Change>
  ErrorStatus Write(Change change) {
    if (!writing) return kNotOpenForWrite;
    change();
    return ErrorStatus::Success;
  }
};

template <typename Interface>
struct Stored : Interface, ObjectState {
  ErrorStatus Close() override {
    if (!std::exchange(writing, false)) --readers;
    return ErrorStatus::Success;
  }
};

struct EntityState {
  std::wstring class_name;
  std::wstring type;  // as in DXF
  std::wstring layer = L"0";
  std::wstring linetype = L"ByLayer";
  AcCmColor color{AcCmColor::Method::ByLayer};
  AcDbObjectId block{};
  std::vector<AcGePoint3d> points;
  mutable bool highlighted = false;
};

class StandInDatabase : public AcDbDatabase {
 public:
  StandInDatabase();

  AcDbObjectId LayerTableId() const override { return layer_table_; }
  AcDbObjectId BlockTableId() const override { return block_table_; }
  ErrorStatus Open(AcDbObjectId id, OpenMode mode, AcDbObject*& object) override;
  std::optional<ads_name> EntityName(AcDbObjectId id) const override;

  // Takes an object over and closes it.
  AcDbObjectId Add(std::unique_ptr<AcDbObject> object);
  AcDbObjectId AddLayer(std::wstring_view name, const LayerSettings& settings);
  AcDbObjectId AddBlock(std::wstring_view name, int color_index);
  AcDbObjectId AddEntity(std::unique_ptr<AcDbEntity> entity, AcDbObjectId block);
  AcDbObjectId AddToModelSpace(std::unique_ptr<AcDbEntity> entity) {
    return AddEntity(std::move(entity), model_space_);
  }

  std::optional<AcDbObjectId> FindLayer(std::wstring_view name) const;
  // Every linetype is taken to be loaded.
  AcDbObjectId LinetypeId(std::wstring_view name);

  // These look at objects without opening them. `At` throws for one of another kind.
  template <typename Kind>
  Kind& At(AcDbObjectId id) const {
    return dynamic_cast<Kind&>(*objects_.at(static_cast<std::size_t>(id) - 1));
  }
  // Those of the model space that are not erased; only those of `type` when one is given.
  std::vector<AcDbObjectId> Entities(std::wstring_view type = {}) const;
  bool AllClosed() const;

 private:
  AcDbObjectId Enter(AcDbObjectId table, std::wstring_view name, std::unique_ptr<AcDbObject> record);

  std::vector<std::unique_ptr<AcDbObject>> objects_;
  AcDbObjectId layer_table_, block_table_, linetype_table_, model_space_;
};

template <typename Interface>
struct Record : Stored<Interface> {
  Record(std::wstring_view its_name, const LayerSettings& its_settings) : name(its_name), settings(its_settings) {}
  std::wstring Name() const override { return name; }
  int ColorIndex() const override { return settings.color.index; }

  std::wstring name;
  LayerSettings settings;
};

using LayerRecord = Record<AcDbSymbolTableRecord>;

template <typename Interface = AcDbEntity>
struct Entity : Stored<Interface>, EntityState {
  explicit Entity(EntityState state) : EntityState(std::move(state)) {}

  std::wstring ClassName() const override { return class_name; }
  std::wstring Layer() const override { return layer; }
  std::wstring Linetype() const override { return linetype; }
  AcCmColor Color() const override { return color; }
  AcDbObjectId LayerId() const override { return this->database->FindLayer(layer).value(); }
  AcDbObjectId LinetypeId() const override { return this->database->LinetypeId(linetype); }
  AcDbObjectId BlockId() const override { return block; }
  ErrorStatus SetLayer(std::wstring_view name) override {
    return this->Write([&] { layer = name; });
  }
  ErrorStatus SetColor(const AcCmColor& value) override {
    return this->Write([&] { color = value; });
  }
  ErrorStatus Highlight() const override {
    highlighted = true;
    return ErrorStatus::Success;
  }
};

struct Point : Entity<AcDbPoint> {
  explicit Point(AcGePoint3d position) : Entity({.class_name = L"AcDbPoint", .type = L"POINT", .points = {position}}) {}
  AcGePoint3d Position() const override { return points.front(); }
};

// Its parameter is 1 at the first vertex and grows by 1 to each next one.
struct Polyline : Entity<AcDb3dPolyline> {
  Polyline() : Entity({.class_name = L"AcDb3dPolyline", .type = L"POLYLINE"}) {}
  double StartParameter() const override { return 1; }
  double EndParameter() const override { return static_cast<double>(points.size()); }
  double Length() const override;
  AcGePoint3d PointAt(double parameter) const override;
  ErrorStatus AppendVertex(const AcGePoint3d& position) override {
    return Write([&] { points.push_back(position); });
  }
};

struct PolyFaceMesh : Entity<AcDbPolyFaceMesh> {
  PolyFaceMesh() : Entity({.class_name = L"AcDbPolyFaceMesh", .type = L"POLYLINE"}) {}
  ErrorStatus AppendVertex(const AcGePoint3d& position) override {
    return Write([&] { points.push_back(position); });
  }
  ErrorStatus AppendFace(const AcDbFaceRecord& face) override {
    return Write([&] { faces.push_back(face); });
  }

  std::vector<AcDbFaceRecord> faces;
};

// The vertices lie on the x axis, one apart.
struct PolygonMesh : Entity<AcDbPolygonMesh> {
  PolygonMesh(Direction its_m, Direction its_n)
      : Entity({.class_name = L"AcDbPolygonMesh", .type = L"POLYLINE"}), m(its_m), n(its_n) {
    for (double x = 0; x < m.size * n.size; ++x) points.push_back({x});
  }
  Direction M() const override { return m; }
  Direction N() const override { return n; }
  std::vector<AcGePoint3d> Vertices() const override { return points; }

  Direction m, n;
};

inline std::unique_ptr<AcDbEntity> MakeEntity(EntityState state) {
  return std::make_unique<Entity<>>(std::move(state));
}

}  // namespace quillat::test
