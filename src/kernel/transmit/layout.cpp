/*
 * Turns field lists written as text into field vectors, and works out where each value of a node
 * lies in the store's flat arrays. The base fields of a type are parsed first, then the revisions
 * that cover a schema edit that list in table order. A layout matches the result against the base
 * fields, so code that names a field by its base place finds its value wherever the stream's
 * schema has moved it.
 */
#include "kernel/transmit/layout.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

#include "kernel/error.h"

namespace ostrel::kernel {
namespace {

// `ParseField` looks among the node names first, so a family must not share its name with a node
// type.
constexpr auto kFamilyNames = std::to_array<std::pair<std::string_view, NodeFamily>>({
    {"PART", NodeFamily::Part},
    {"CURVE", NodeFamily::Curve},
    {"SURFACE", NodeFamily::Surface},
    {"ATTACHMENT", NodeFamily::Attachment},
    {"VALUES", NodeFamily::Values},
});

// The schemas met in real files, one for each set of layouts.
constexpr std::array kKnownSchemas = {13006, 15003, 16004, 16100, 18106, 19008, 20000, 25001, 28002, 33103, 36001};

enum class Change { InsertAfter, Append, ReplaceField, ReplaceAll };

struct Revision {
  int first_schema = 0;
  NodeType type = NodeType::None;
  Change change = Change::Append;
  // For `InsertAfter` and `ReplaceField` this must name a field that is present once the earlier
  // entries have been applied. The other changes ignore it.
  std::string_view anchor;
  std::string_view fields;
  // Both ends are inclusive: `boundary_mesh` follows `vertex` in 28002 alone, while from 33103 on
  // it follows `boundary_point`.
  int last_schema = std::numeric_limits<int>::max();
};

// Entries for one type build on each other, so their order matters: the `child` of 25001 lands
// behind the `schema_embedding_map` that 19008 appended.
constexpr auto kRevisions = std::to_array<Revision>({
    {15003, NodeType::List, Change::ReplaceAll, "",
     "node_id:d list_type:u notransmit:l owner:p next:p previous:p list_length:d block_length:d finger_index:d "
     "finger_block:p list_block:p"},
    {18106, NodeType::World, Change::InsertAfter, "attrib_def", "attdef_list:p"},
    {19008, NodeType::Body, Change::Append, "",
     "index_map_offset:d index_map:p node_id_index_map:p schema_embedding_map:p"},
    {19008, NodeType::World, Change::Append, "", "index_map_offset:d index_map:p schema_embedding_map:p"},
    {19008, NodeType::PointerListBlock, Change::InsertAfter, "n_entries", "index_map_offset:d"},
    {25001, NodeType::Body, Change::Append, "", "child:p lowest_node_id:d"},
    {25001, NodeType::Region, Change::Append, "", "owner:p"},
    {28002, NodeType::Body, Change::InsertAfter, "vertex", "boundary_mesh:p", 28002},
    {33103, NodeType::Body, Change::InsertAfter, "attribute_chains", "lattice:p"},
    {33103, NodeType::Body, Change::InsertAfter, "point", "mesh:p polyline:p"},
    {33103, NodeType::Body, Change::InsertAfter, "boundary_point", "boundary_mesh:p boundary_polyline:p"},
    {33103, NodeType::Body, Change::Append, "", "mesh_offset_data:p"},
    {33103, NodeType::Assembly, Change::InsertAfter, "list", "lattice:p"},
    {33103, NodeType::Assembly, Change::InsertAfter, "point", "mesh:p polyline:p"},
    {33103, NodeType::Assembly, Change::Append, "", "mesh_offset_data:p"},
    {33103, NodeType::Intersection, Change::Append, "", "intersection_data:p"},
    {33103, NodeType::Limit, Change::InsertAfter, "type", "term_use:c"},
    {33103, NodeType::Transform, Change::Append, "", "precision:p"},
    // The meaning of these two pointers is not known.
    {36001, NodeType::Body, Change::InsertAfter, "shell", "after_shell:p"},
    {36001, NodeType::Region, Change::InsertAfter, "shell", "after_shell:p"},
    {36001, NodeType::AttributeDefinition, Change::ReplaceField, "legal_owners", "legal_owners:l[17]"},
});

// Splits one item: "next:BODY?" becomes a pointer that must lead to a body but may dangle, and
// "legal_owners:l[17]" becomes 17 logicals.
Field ParseField(std::string_view item) {
  const std::size_t colon = item.find(':');
  Field field{.name = std::string(item.substr(0, colon))};
  std::string_view type = item.substr(colon + 1);
  if (type.ends_with('?')) {
    field.rule.may_dangle = true;
    type.remove_suffix(1);
  }
  if (const std::size_t bracket = type.find('['); bracket != std::string_view::npos) {
    // `kVariable` is 0 and so also starts the sum: "[]" leaves it as it is, while "[17]" goes from
    // 0 to 1 to 17.
    field.count = Field::kVariable;
    for (const char digit : type.substr(bracket + 1, type.size() - bracket - 2)) {
      field.count = 10 * field.count + static_cast<std::size_t>(digit - '0');
    }
    type = type.substr(0, bracket);
  }

  // A single character is a type letter. A longer word names a node type or a family, and
  // `field.type` keeps its default, `Pointer`.
  if (type.size() == 1) {
    field.type = FieldTypeOf(type.front());
  } else if (const auto named = std::ranges::find(kBaseSchema, type, &NodeDefinition::name);
             named != kBaseSchema.end()) {
    field.rule.type = named->type;
  } else {
    // The word must be in `kFamilyNames`, because the result of the search is used at once.
    field.rule.family = std::ranges::find(kFamilyNames, type, [](const auto& entry) { return entry.first; })->second;
  }
  return field;
}

// An insertion may move the vector's storage, so `place` is renewed from each result. Stepping
// past the new field keeps the items in their written order.
void InsertFields(std::vector<Field>& fields, std::vector<Field>::iterator place, std::string_view items) {
  while (!items.empty()) place = std::next(fields.insert(place, ParseField(TakeFieldItem(items))));
}

void Apply(const Revision& revision, std::vector<Field>& fields) {
  auto place = std::ranges::find(fields, revision.anchor, &Field::name);
  switch (revision.change) {
    case Change::InsertAfter:
      ++place;
      break;
    case Change::Append:
      place = fields.end();
      break;
    case Change::ReplaceField:
      // `erase` returns the position after the erased field, so the replacement takes over the
      // same place.
      place = fields.erase(place);
      break;
    case Change::ReplaceAll:
      place = fields.erase(fields.begin(), fields.end());
      break;
  }
  InsertFields(fields, place, revision.fields);
}

// Whether a stream's field can be read as a field of the base schema. A schema that changes a field drops it and
// inserts one of the same name, perhaps of a narrower type.
bool StandsFor(const Field& field, const Field& base) {
  // A variable array matches the base one whatever its name. `list_type:u` stands for
  // `list_type:d`, as both are kept as words, but `legal_owners:l[17]` does not stand for the
  // base's 14 elements and leaves that slot absent.
  return (field.name == base.name || field.count == Field::kVariable) && field.count == base.count &&
         RealsIn(field.type) == RealsIn(base.type) &&
         (field.type == FieldType::Pointer) == (base.type == FieldType::Pointer);
}

}  // namespace

FieldType FieldTypeOf(char letter) {
  // The cast checks nothing, so this list must hold exactly the letters of the enumerators.
  RequireSound(std::string_view("uclnwdpfivhb").find(letter) != std::string_view::npos, "unknown field type");
  return static_cast<FieldType>(letter);
}

// The order, shared geometry fields first, must be the one in which `FieldName` counts, since both
// index `Layout::slots`.
std::vector<Field> BaseFields(NodeType type) {
  std::vector<Field> fields;
  if (const NodeDefinition* definition = FindDefinition(type)) {
    fields.reserve(kMaxBaseFields);
    if (definition->IsGeometry()) InsertFields(fields, fields.end(), kGeometryFields);
    InsertFields(fields, fields.end(), definition->fields);
  }
  return fields;
}

std::vector<Field> KnownFields(NodeType type, int schema) {
  std::vector<Field> fields = BaseFields(type);
  for (const Revision& revision : kRevisions) {
    if (revision.type == type && revision.first_schema <= schema && schema <= revision.last_schema) {
      Apply(revision, fields);
    }
  }
  return fields;
}

// 17000 gives 16100 and 18106, 12000 gives only 13006 and 40000 only 36001. The search needs
// `kKnownSchemas` in ascending order.
std::vector<int> NearestKnownSchemas(int schema) {
  const auto later = std::ranges::lower_bound(kKnownSchemas, schema);
  if (later == kKnownSchemas.end()) return {kKnownSchemas.back()};
  if (later == kKnownSchemas.begin() || *later == schema) return {*later};
  return {*std::prev(later), *later};
}

// For a line of the base schema the seven shared fields fill words 0 to 6, `pvec` starts at double
// 0 and `direction` at double 3, and the two vectors form one run.
Layout::Layout(NodeType node_type, const std::vector<Field>& fields) : type(node_type) {
  if (const NodeDefinition* definition = FindDefinition(type)) family = definition->family;
  const std::vector<Field> base = BaseFields(type);
  slots.fill(kAbsent);

  for (const Field& field : fields) {
    RequireSound(!is_variable, "a field follows the variable array");
    const std::size_t reals = RealsIn(field.type);

    // Of a pointer that we do not know, we cannot tell whether it may dangle.
    PointerRule rule{.may_dangle = true};
    const auto known = std::ranges::find_if(base, [&](const Field& other) { return StandsFor(field, other); });
    if (known != base.end()) {
      // Taken before the counts grow, so it is the field's first element. For a variable array it
      // is the end of the fixed part.
      slots[static_cast<std::size_t>(known - base.begin())] =
          static_cast<std::int32_t>(reals > 0 ? real_count : word_count);
      rule = known->rule;
    }

    if (field.count == Field::kVariable) {
      is_variable = true;
      variable_type = field.type;
      variable_rule = rule;
      continue;
    }
    if (runs.empty() || runs.back().type != field.type) runs.push_back({field.type, 0});
    runs.back().count += field.count;
    if (field.type == FieldType::Pointer) {
      // Each element of a pointer array gets its own link, so that each can be checked by the
      // rule.
      for (std::size_t i = 0; i < field.count; ++i) links.push_back({word_count + i, rule});
    }
    word_count += reals > 0 ? 0 : field.count;
    real_count += reals * field.count;
  }
}

}  // namespace ostrel::kernel
