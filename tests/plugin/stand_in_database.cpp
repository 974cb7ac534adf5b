// The tables of the stand-in database, and its rules for opening.
#include "plugin/stand_in_database.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace quillat::test {
namespace {

using Names = std::map<std::wstring, AcDbObjectId, std::less<>>;

// Keeps every object, tables and records included, in one vector, where an object's id is its
// position plus one. A table is such an object and also a map from names to ids, and Enter adds a
// record to both. Open counts readers and marks a writer, and Close in the header undoes this.
// Entities carry the id of their block, so the contents of a block are found by a scan.
template <typename Interface>
struct Table : Stored<Interface>, Names {
  std::optional<AcDbObjectId> Find(std::wstring_view name) const override {
    const auto found = find(name);
    return found == end() ? std::nullopt : std::optional(found->second);
  }
};

struct LayerTable : Table<AcDbLayerTable> {
  ErrorStatus Add(std::wstring_view name, const LayerSettings& settings, AcDbObjectId& id) override {
    // A name that is already taken is refused here, while AddLayer would hand back the old id. The
    // name is checked before the table's open state.
    if (name.empty() || name.find_first_of(L"<>/\\\":;?*|,=`") != name.npos || Find(name)) return kInvalidName;
    return Write([&] { id = database->AddLayer(name, settings); });
  }
};

struct BlockRecord : Record<AcDbBlockTableRecord> {
  using Record::Record;

  ErrorStatus AppendEntity(std::unique_ptr<AcDbEntity> entity, AcDbObjectId& id) override {
    // A record knows its name but not its id, so it looks itself up in the block table; `at`
    // throws for a record that was not entered there.
    const AcDbObjectId self = database->At<Names>(database->BlockTableId()).at(name);
    return Write([&] { id = database->AddEntity(std::move(entity), self); });
  }
};

}  // namespace

// The members are set in the order of their declaration: objects_ must exist before the first Add,
// and block_table_ before AddBlock enters the model space.
StandInDatabase::StandInDatabase()
    : layer_table_(Add(std::make_unique<LayerTable>())),
      block_table_(Add(std::make_unique<Table<AcDbSymbolTable>>())),
      linetype_table_(Add(std::make_unique<Table<AcDbSymbolTable>>())),
      model_space_(AddBlock(L"*Model_Space", 7)) {
  AddLayer(L"0", {});
}

ErrorStatus StandInDatabase::Open(AcDbObjectId id, OpenMode mode, AcDbObject*& object) {
  if (id == AcDbObjectId::Null) return ErrorStatus::NullObjectId;
  ObjectState& state = At<ObjectState>(id);
  if (state.erased) return kWasErased;
  // A writer shuts out everyone, while readers shut out just a writer and may share the object. On
  // a refusal `object` is left as it was.
  if (state.writing) return kWasOpenForWrite;
  if (mode == OpenMode::Write && state.readers > 0) return kWasOpenForRead;
  state.writing = mode == OpenMode::Write;
  state.readers += mode == OpenMode::Read;
  object = &At<AcDbObject>(id);
  return ErrorStatus::Success;
}

std::optional<ads_name> StandInDatabase::EntityName(AcDbObjectId id) const {
  return id == AcDbObjectId::Null ? std::nullopt : std::optional(static_cast<ads_name>(id));
}

AcDbObjectId StandInDatabase::Add(std::unique_ptr<AcDbObject> object) {
  dynamic_cast<ObjectState&>(*object).database = this;
  // A new object is marked as open for writing, so this clears the mark and leaves the count of
  // readers at 0.
  object->Close();
  objects_.push_back(std::move(object));
  return AcDbObjectId{objects_.size()};
}

AcDbObjectId StandInDatabase::Enter(AcDbObjectId table, std::wstring_view name, std::unique_ptr<AcDbObject> record) {
  // For a known name the new record is dropped and the old one keeps its settings. The map's entry
  // stays valid while Add grows objects_.
  const auto [entry, is_new] = At<Names>(table).try_emplace(std::wstring(name));
  if (is_new) entry->second = Add(std::move(record));
  return entry->second;
}

AcDbObjectId StandInDatabase::AddLayer(std::wstring_view name, const LayerSettings& settings) {
  return Enter(layer_table_, name, std::make_unique<LayerRecord>(name, settings));
}

AcDbObjectId StandInDatabase::AddBlock(std::wstring_view name, int color_index) {
  return Enter(block_table_, name,
               std::make_unique<BlockRecord>(name, LayerSettings{AcCmColor::FromIndex(color_index)}));
}

AcDbObjectId StandInDatabase::LinetypeId(std::wstring_view name) {
  return Enter(linetype_table_, name, std::make_unique<Record<AcDbSymbolTableRecord>>(name, LayerSettings{}));
}

AcDbObjectId StandInDatabase::AddEntity(std::unique_ptr<AcDbEntity> entity, AcDbObjectId block) {
  // The entity's layer is not entered here. LayerId throws when the layer table lacks the name, so
  // a caller adds the layer first.
  dynamic_cast<EntityState&>(*entity).block = block;
  return Add(std::move(entity));
}

std::optional<AcDbObjectId> StandInDatabase::FindLayer(std::wstring_view name) const {
  return At<AcDbSymbolTable>(layer_table_).Find(name);
}

std::vector<AcDbObjectId> StandInDatabase::Entities(std::wstring_view type) const {
  std::vector<AcDbObjectId> ids;
  for (std::size_t index = 0; index < objects_.size(); ++index) {
    const AcDbObjectId id{index + 1};
    // Tables and records have no EntityState, so the cast gives null and they are passed over.
    const auto* entity = dynamic_cast<const EntityState*>(objects_[index].get());
    if (!entity || entity->block != model_space_ || At<ObjectState>(id).erased) continue;
    if (type.empty() || entity->type == type) ids.push_back(id);
  }
  return ids;
}

bool StandInDatabase::AllClosed() const {
  return std::ranges::all_of(objects_, [](const std::unique_ptr<AcDbObject>& object) {
    const auto& state = dynamic_cast<const ObjectState&>(*object);
    return state.readers == 0 && !state.writing;
  });
}

double Polyline::Length() const {
  double length = 0;
  // Starting at 1 gives a length of 0 for no vertex or a single one.
  for (std::size_t i = 1; i < points.size(); ++i) {
    length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y, points[i].z - points[i - 1].z);
  }
  return length;
}

AcGePoint3d Polyline::PointAt(double parameter) const {
  const auto next = static_cast<std::size_t>(parameter);
  const AcGePoint3d& from = points.at(next - 1);
  // With vertices at x = 0 and 8, parameter 1.375 gives next = 1 and part = 0.375, hence x = 3.
  // Parameter 2 is the last vertex, which has no successor and so stands in for it.
  const AcGePoint3d& to = next < points.size() ? points[next] : from;
  const double part = parameter - std::floor(parameter);
  return {std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part), std::lerp(from.z, to.z, part)};
}

}  // namespace quillat::test
