// The entities of a running session, by tag. This is the inside of the PK_ calls; the bridge does not include it.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "kernel/model/body.h"
#include "kernel/pk/topology.h"

namespace ostrel::kernel {

using Tag = PK_ENTITY_t;
using DefinitionPtr = std::shared_ptr<const AttributeDefinition>;

// What a tag stands for: something in one of a body's tables, or a loose entity.
enum class Kind {
  Body,
  Region,
  Shell,
  Face,
  Loop,
  Fin,
  Edge,
  Vertex,
  Point,
  Curve,
  Surface,
  Attribute,
  Loose,
  Deleted
};

// A body of the session. Its elements get their tags when they are first handed out.
struct HeldBody : Body {
  std::array<Table<Tag>, static_cast<std::size_t>(Kind::Loose)> tags;
};

struct Entity {
  Kind kind = Kind::Deleted;
  Index index = kNone;  // A point has that of its vertex.
  HeldBody* body = nullptr;
};

struct Assembly {
  std::vector<PkPlacedPart> parts;
};

struct Partition {
  std::vector<Tag> bodies;
};

using LooseEntity = std::variant<CurvePtr, SurfacePtr, Transform, Assembly, Partition, DefinitionPtr>;

// Whatever takes a tag throws PK_ERROR_not_a_tag or PK_ERROR_wrong_entity when it is not what is asked for.
class EntityTable {
 public:
  // Holds the system's attribute definitions.
  EntityTable();

  Tag Add(Body body);
  Tag Add(LooseEntity entity);
  // Puts other geometry under the tag of a loose entity.
  void Replace(Tag tag, LooseEntity entity) { loose_.at(tag) = std::move(entity); }
  void Delete(Tag tag);
  bool Exists(Tag tag) const;

  // Null for kNone.
  Tag TagOf(HeldBody& body, Kind kind, Index index);
  // The tag of a curve or surface that other geometry is built on. It is the same each time, and dies with the owner.
  Tag TagOfPart(Tag owner, LooseEntity part);
  // For a body whose geometry has been replaced.
  void ForgetPartsOf(const HeldBody& body);
  // The first `count` elements of a table.
  PkTags TagsOf(HeldBody& body, Kind kind, Index count);

  Entity Find(Tag tag) const;
  Entity Find(Tag tag, Kind kind) const;
  HeldBody& BodyOf(Tag tag) const { return *Find(tag, Kind::Body).body; }
  PK_CLASS_t ClassOf(Tag tag) const;
  // Null for an entity that is no body and no part of its topology.
  Element* ElementOf(Tag tag) const;

  template <typename T>
  const T& LooseAs(Tag tag) const {
    Find(tag, Kind::Loose);
    const T* entity = std::get_if<T>(&loose_.at(tag));
    Require(entity != nullptr, PK_ERROR_wrong_entity, "the entity is of another class");
    return *entity;
  }

  // Of a body or loose.
  const CurvePtr& CurveOf(Tag tag) const;
  const SurfacePtr& SurfaceOf(Tag tag) const;

  // A name has one tag, that of the first definition which bore it.
  Tag AddDefinition(const DefinitionPtr& definition);
  Tag FindDefinition(std::string_view name) const;

 private:
  void Forget(Tag tag);
  void ForgetParts(Tag owner);

  Table<Entity> entities_;
  std::unordered_map<Tag, HeldBody> bodies_;
  std::unordered_map<Tag, LooseEntity> loose_;
  std::unordered_map<Tag, std::array<Tag, 2>> parts_;  // By owner: its curve and its surface.
  std::map<std::string, Tag, std::less<>> definitions_;
};

}  // namespace ostrel::kernel
