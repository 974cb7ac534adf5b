/*
 * Answers what colour, layer, name, visibility and attributes a body or face of the current part
 * has. Bodies are found by their index in the section table, faces by the current section's key
 * together with their kernel identifier, so the same identifier can give another face once the
 * section changes. The functions that take an entity and its kind pass on to those for sections
 * and faces. CurrentPartLookups bundles the face lookup with the units, colours and names of the
 * part.
 */
#include "nx/records/solid_attributes.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>

#include "kernel/pk/topology.h"
#include "nx/partfile/part_context.h"
#include "nx/records/appearance/user_colours.h"
#include "nx/records/geometry/entity_attributes.h"
#include "nx/records/tables/group_names.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"
#include "nx/records/tables/units.h"

namespace ostrel {
namespace {

// The key of the one section of a part that is too old to have entries for its faces.
constexpr std::int32_t kNoSectionKey = -1;
// Before V15 a part has one reference set, which holds every body.
constexpr std::int32_t kOnlyReferenceSet = 1;

const UgXmtSection* FindSection(std::int32_t section) {
  const UgPartContext* part = CurrentUgPartContext();
  if (part == nullptr || section < 0 || section >= std::ssize(part->section_table)) return nullptr;
  return &part->section_table[static_cast<std::size_t>(section)];
}

// The first entry for a face of the current section. The table is indexed when it is first searched.
const UgSolidEntry* FindFace(std::int32_t identifier) {
  const UgPartContext* part = CurrentUgPartContext();
  if (part == nullptr) return nullptr;
  auto& index = part->tables->face_by_key_and_identifier;
  // An empty index stands for one that is not built yet. It stores positions in the face table, so
  // entries that are added or moved after the first search would be missed or mixed up.
  if (index.empty()) {
    for (std::size_t i = 0; i < part->face_table.size(); ++i) {
      index.insert({{part->face_table[i].section_key, part->face_table[i].kernel_id}, i});
    }
  }
  const auto found = index.find({part->current_section.key, identifier});
  return found == index.end() ? nullptr : &part->face_table[found->second];
}

// Combines the colour of the face, or else of the section, with a translucency that is chosen
// separately: a face can take its colour from the section and still have its own alpha.
std::int32_t ColourIndexOf(const UgPartContext& part, const UgSolidEntry* face) {
  const UgCurrentSection& section = part.current_section;
  // A number beyond the part's colour count does not count as a colour: with 200 colours, a face
  // with 300 takes the section's. The value is widened first because the lowest 32-bit number has
  // no positive counterpart.
  const bool has_colour = face != nullptr && std::abs(std::int64_t{face->colour}) <= part.colourCount;
  const std::int64_t number = has_colour ? face->colour : section.colour;
  UgColourComponents colour = FindUgUserColour(static_cast<std::int32_t>(-number)).value_or(UgColourComponents{});
  // When neither the face nor the section has a translucency, the last component stays as the user
  // colour gave it.
  if (face != nullptr && face->colour_byte != kUgNoTranslucency) {
    colour.back() = TruncateToInt(std::floor(UgAlphaOfTranslucency(face->colour_byte)));
  } else if (section.colour_byte != kUgNoTranslucency) {
    colour.back() = TruncateToInt(UgAlphaOfTranslucency(section.colour_byte));
  }
  return GetColourIndex(colour);
}

}  // namespace

// Translucency is a percentage: 0 gives 255, 40 gives 153 and 100 gives 0.
double UgAlphaOfTranslucency(std::int32_t translucency) { return (100.0 - translucency) * 255 / 100; }

// For a body, `entity is` an index into the section table; for a face it is a kernel entity, whose
// identifier has to be asked for first. Other kinds give false and leave the header alone.
bool GetUgEntityHeader(std::int32_t entity, st_header& header, UgEntityKind kind) {
  if (kind == UgEntityKind::Body) return GetUgSectionHeader(entity, header);
  if (kind != UgEntityKind::Face) return false;
  const PkResult<std::int32_t> identifier = PK_ENTITY_ask_identifier(entity);
  return identifier && GetUgFaceHeader(identifier.value, header);
}

bool GetUgSectionHeader(std::int32_t section, st_header& header) {
  const UgXmtSection* found = FindSection(section);
  if (found == nullptr) return false;
  // The header is reset only once the section is found, so a miss leaves the caller's values in
  // place.
  st_init_header(header);
  header.colour = found->colour;
  header.layer = found->layer;
  header.blanked = found->invisible ? 1 : 0;
  header.name = found->name;
  if (const UgObjectEntry* object = FindUgObjectEntry(found->object_index)) {
    CopyUgIdList(object->refSets, header);
    header.id = object->id;
  }
  // Assigns `values` as a whole, so it has to come after the other fields are filled.
  if (CurrentPart().version_level < kUgLevelV15) header.values = st_header_values{.integers = {kOnlyReferenceSet}};
  return true;
}

// Sets four fields and does not reset the header, so the caller's other values remain. The colour
// is the stored number here, not the table index that GetUgSolidAttributes gives.
bool GetUgFaceHeader(std::int32_t identifier, st_header& header) {
  const UgSolidEntry* face = FindFace(identifier);
  if (face == nullptr) return false;
  header.layer = face->layer;
  header.colour = face->colour;
  header.blanked = CurrentPart().current_section.invisible ? 1 : 0;
  header.name = face->name;
  return true;
}

// The meaning of `entity` depends on the kind: unused for a part, a section index for a body, a
// kernel entity for a face and otherwise an object. The result points into the part's own tables
// and must not outlive them.
const UgAttributeList* GetUgAttributeList(std::int32_t entity, UgEntityKind kind) {
  const UgPartContext* part = CurrentUgPartContext();
  if (part == nullptr) return nullptr;
  if (kind == UgEntityKind::Part) return &part->attribute_table;
  if (kind == UgEntityKind::Body) return GetUgSectionAttributeList(entity);
  if (kind == UgEntityKind::Face) {
    const PkResult<std::int32_t> identifier = PK_ENTITY_ask_identifier(entity);
    return identifier ? GetUgFaceAttributeList(identifier.value) : nullptr;
  }
  const UgObjectEntry* object = FindUgObjectEntry(entity);
  return object != nullptr ? &object->attributes : nullptr;
}

const UgAttributeList* GetUgSectionAttributeList(std::int32_t section) {
  const UgXmtSection* found = FindSection(section);
  return found != nullptr ? &found->keyed_fields : nullptr;
}

const UgAttributeList* GetUgFaceAttributeList(std::int32_t identifier) {
  const UgSolidEntry* face = FindFace(identifier);
  return face != nullptr ? &face->keyed_fields : nullptr;
}

st_header GetUgSolidAttributes(std::int32_t identifier, std::int32_t section_key) {
  st_header header;
  const UgPartContext* part = CurrentUgPartContext();
  // A part without face entries gets a default header, without even the section's colour and
  // layer.
  if (part == nullptr || part->face_table.empty()) return header;

  const UgCurrentSection& section = part->current_section;
  // With another section's key no face is searched for, since its identifier could match an
  // unrelated face here. The header then has the current section's values alone.
  const UgSolidEntry* face = section.key == section_key ? FindFace(identifier) : nullptr;
  header.colour = ColourIndexOf(*part, face);
  header.layer = section.layer;
  header.blanked = section.invisible || (face != nullptr && section.body_type == UgSectionType::Construction) ? 1 : 0;
  if (face != nullptr) {
    header.id = face->object_index;
    header.name = face->name;
    header.use = 1;
  }
  return header;
}

PkPartLookups CurrentPartLookups() {
  PkPartLookups lookups{
      .units = GetUgPartUnits(), .user_colour = FindUgUserColour, .reference_set_names = FillUgComponentNames};
  if (const std::int32_t key = GetCurrentUgSectionKey(); key != kNoSectionKey) {
    // The key is captured by value, so the function remembers the section for which it was made
    // even if another becomes current before it is called.
    lookups.face_header = [key](std::int32_t identifier) { return GetUgSolidAttributes(identifier, key); };
  }
  return lookups;
}

}  // namespace ostrel
