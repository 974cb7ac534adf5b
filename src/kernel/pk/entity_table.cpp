/*
 * Keeps the entities of a session under integer tags. A tag is a position in `entities_`, whose
 * entries say either which element of which body is meant or that the entity is loose and held in
 * `loose_`. Elements get tags when first asked for, and each body remembers them so that the same
 * element answers the same tag. Deleting blanks an entry instead of removing it, so an old tag is
 * not given to another entity.
 */
#include "kernel/pk/entity_table.h"

#include <utility>

#include "kernel/pk/attributes.h"

namespace ostrel::kernel {
namespace {

// Gives the class of each kind of loose entity, so a new alternative of `LooseEntity` needs an
// overload here. Curves and surfaces answer for themselves.
struct LooseClass {
  PK_CLASS_t operator()(const CurvePtr& curve) const { return static_cast<PK_CLASS_t>(curve->Class()); }
  PK_CLASS_t operator()(const SurfacePtr& surface) const { return static_cast<PK_CLASS_t>(surface->Class()); }
  PK_CLASS_t operator()(const Transform&) const { return PK_CLASS_transf; }
  PK_CLASS_t operator()(const Assembly&) const { return PK_CLASS_assembly; }
  PK_CLASS_t operator()(const Partition&) const { return PK_CLASS_partition; }
  PK_CLASS_t operator()(const DefinitionPtr&) const { return PK_CLASS_attdef; }
};

}  // namespace

EntityTable::EntityTable() {
  // Has to be added first, so that it takes position 0. Its kind is `Deleted`, and `Find`
  // therefore refuses it.
  entities_.Add({});  // The null tag.
  AddDefinition(std::make_shared<AttributeDefinition>(AttributeDefinition{
      std::string(kPkColourAttribute), {AttributeFieldType::Real}, {PK_CLASS_face, PK_CLASS_edge}}));
  AddDefinition(std::make_shared<AttributeDefinition>(
      AttributeDefinition{std::string(kPkNameAttribute), {AttributeFieldType::String}}));
}

Tag EntityTable::Add(Body body) {
  // The next free position is the tag that `TagOf` is about to assign, so the body is filed under
  // its own tag. References into an unordered_map survive later insertions, which lets entries
  // keep a pointer to the body.
  HeldBody& held = bodies_[entities_.Count()];
  static_cast<Body&>(held) = std::move(body);
  return TagOf(held, Kind::Body, 0);
}

Tag EntityTable::Add(LooseEntity entity) {
  loose_.emplace(entities_.Count(), std::move(entity));
  return entities_.Add({Kind::Loose});
}

void EntityTable::Delete(Tag tag) {
  const Entity entity = Find(tag);
  // Elements of a body cannot be deleted alone, and a definition stays because `definitions_`
  // still leads to it.
  Require((entity.kind == Kind::Body || entity.kind == Kind::Loose) && ClassOf(tag) != PK_CLASS_attdef,
          PK_ERROR_wrong_entity, "the entity is still needed");
  if (entity.kind == Kind::Body) {
    for (const Table<Tag>& tags : entity.body->tags) {
      // These tags include the body's own. They have to be read before the erase destroys them.
      // Slots without a tag hold the null one, whose entry is blank already.
      for (const Tag held : tags) Forget(held);
    }
    bodies_.erase(tag);
  } else {
    Forget(tag);
  }
}

void EntityTable::Forget(Tag tag) {
  entities_[tag] = {};
  loose_.erase(tag);
  ForgetParts(tag);
}

void EntityTable::ForgetParts(Tag owner) {
  // The node is taken out of the map before the parts are forgotten, since each of them may own
  // parts too and the recursion changes the same map.
  if (const auto owned = parts_.extract(owner)) {
    for (const Tag part : owned.mapped()) Forget(part);
  }
}

void EntityTable::ForgetPartsOf(const HeldBody& body) {
  // The curves and surfaces keep their own tags. What goes are the parts built from the replaced
  // geometry.
  for (const Kind kind : {Kind::Curve, Kind::Surface}) {
    for (const Tag owner : body.tags[static_cast<std::size_t>(kind)]) ForgetParts(owner);
  }
}

Tag EntityTable::TagOfPart(Tag owner, LooseEntity part) {
  Tag& tag = parts_[owner][std::holds_alternative<CurvePtr>(part) ? 0 : 1];
  // A new slot holds 0, which does not exist, and so does the slot of a part that was deleted by
  // its own tag. Both get a fresh tag; otherwise `part` is dropped and the known tag answered.
  if (!Exists(tag)) tag = Add(std::move(part));
  return tag;
}

bool EntityTable::Exists(Tag tag) const {
  return tag > 0 && tag < entities_.Count() && entities_[tag].kind != Kind::Deleted;
}

Tag EntityTable::TagOf(HeldBody& body, Kind kind, Index index) {
  if (index == kNone) return PK_ENTITY_null;
  Table<Tag>& tags = body.tags[static_cast<std::size_t>(kind)];
  // Asking for face 4 first makes the table five long, with slots 0 to 3 left null until they are
  // asked for.
  if (index >= tags.Count()) tags.resize(static_cast<std::size_t>(index) + 1);
  if (tags[index] == PK_ENTITY_null) tags[index] = entities_.Add({kind, index, &body});
  return tags[index];
}

PkTags EntityTable::TagsOf(HeldBody& body, Kind kind, Index count) {
  PkTags tags;
  tags.reserve(static_cast<std::size_t>(count));
  for (Index index = 0; index < count; ++index) tags.push_back(TagOf(body, kind, index));
  return tags;
}

Entity EntityTable::Find(Tag tag) const {
  Require(Exists(tag), PK_ERROR_not_a_tag, "no entity has this tag");
  return entities_[tag];
}

Entity EntityTable::Find(Tag tag, Kind kind) const {
  const Entity entity = Find(tag);
  Require(entity.kind == kind, PK_ERROR_wrong_entity, "the entity is of another class");
  return entity;
}

PK_CLASS_t EntityTable::ClassOf(Tag tag) const {
  // In the order of `Kind`.
  constexpr std::array kClasses = {PK_CLASS_body, PK_CLASS_region, PK_CLASS_shell,  PK_CLASS_face, PK_CLASS_loop,
                                   PK_CLASS_fin,  PK_CLASS_edge,   PK_CLASS_vertex, PK_CLASS_point};
  const Entity entity = Find(tag);
  switch (entity.kind) {
    case Kind::Curve:
      return static_cast<PK_CLASS_t>(entity.body->CurveClassAt(entity.index));
    case Kind::Surface:
      return static_cast<PK_CLASS_t>(entity.body->SurfaceClassAt(entity.index));
    case Kind::Attribute:
      return PK_CLASS_attrib;
    case Kind::Loose:
      return std::visit(LooseClass{}, loose_.at(tag));
    default:
      // The kind serves as a position: `Edge` is 6 and finds PK_CLASS_edge. A kind added before
      // `Curve` needs its class at the same place in the list. `Deleted` does not get here,
      // because `Find` has thrown.
      return kClasses[static_cast<std::size_t>(entity.kind)];
  }
}

// The pointer leads into the body's own table, so changes made through it change the body.
Element* EntityTable::ElementOf(Tag tag) const {
  const auto [kind, index, body] = Find(tag);
  switch (kind) {
    case Kind::Body:
      return body;
    case Kind::Region:
      return &body->regions[index];
    case Kind::Shell:
      return &body->shells[index];
    case Kind::Face:
      return &body->faces[index];
    case Kind::Loop:
      return &body->loops[index];
    case Kind::Fin:
      return &body->fins[index];
    case Kind::Edge:
      return &body->edges[index];
    case Kind::Vertex:
      return &body->vertices[index];
    default:
      return nullptr;
  }
}

const CurvePtr& EntityTable::CurveOf(Tag tag) const {
  const Entity entity = Find(tag);
  // A tag that is neither a curve of a body nor a loose curve fails inside `LooseAs`.
  return entity.kind == Kind::Curve ? entity.body->CurveAt(entity.index) : LooseAs<CurvePtr>(tag);
}

const SurfacePtr& EntityTable::SurfaceOf(Tag tag) const {
  const Entity entity = Find(tag);
  return entity.kind == Kind::Surface ? entity.body->SurfaceAt(entity.index) : LooseAs<SurfacePtr>(tag);
}

Tag EntityTable::AddDefinition(const DefinitionPtr& definition) {
  const Tag known = FindDefinition(definition->name);
  // When the name is known, the given definition is dropped and the first one stays.
  return known != PK_ENTITY_null ? known : definitions_[definition->name] = Add(definition);
}

Tag EntityTable::FindDefinition(std::string_view name) const {
  const auto found = definitions_.find(name);
  return found == definitions_.end() ? PK_ENTITY_null : found->second;
}

}  // namespace ostrel::kernel
