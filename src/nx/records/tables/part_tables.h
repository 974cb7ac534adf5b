// The part-wide tables in which texts, symbols, tolerances and reference sets look things up without reading a record
// again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "nx/records/appearance/font_table.h"
#include "records/header.h"

namespace ostrel {

class UgRecordInfo;

// A reference set, a group or a view, with the objects that it lists.
struct UgReferenceSetEntry {
  static constexpr int32_t kNoContents = -1;

  std::string name;
  int32_t objectIndex = 0;
  // Of an assembly reference set: the objects that list its contents.
  std::array<int32_t, 3> references{kNoContents, kNoContents, kNoContents};
  std::vector<int32_t> members;
};

// An EDGE_REFERENCE object: it ties an edge of a body to an extra object of the model block.
struct UgEdgeReference {
  int32_t section_key = 0;
  int32_t edge_id = 0;
  int32_t extra_object = 0;
};

// A symbol that a text can name, drawn with strokes.
struct UgUserSymbol {
  std::vector<int32_t> values;  // The coded strokes.
  std::string name;
  double size = 1.0;
  double scale = 1.0;
  double factor3 = 1.0;  // Its meaning is not known.
};

struct UgKeyword {
  std::string name;
  std::string value;
  int32_t id = 0;
};

// An SMSP_PD object: a product definition, and the geometry that its attributes describe.
struct UgSmspEntry {
  std::vector<int32_t> attributes;
  int32_t referenced = 0;
  std::vector<int32_t> geometry;
  std::vector<int32_t> numbered;  // The objects that take the number of a subfeature that names `referenced`.
};

struct UgNumberedObjects {
  std::vector<int32_t> objects;
  int32_t number = 0;
};

struct UgLabelText {
  int32_t objectIndex = 0;
  std::string text;
};

struct UgDatumEntry {
  int32_t objectIndex = 0;
  int32_t label = 0;
  char letter = 0;  // 0 when the label has no name.
  std::vector<int32_t> sub_items;
};

struct UgMaterialEntry {
  int32_t objectIndex = 0;
  std::shared_ptr<const UgRecordInfo> info;  // Null when the record holds none.
};

// A faceted body: where the records of its section start in the part, and the attributes of its object. The header's
// `id` is the object's index, and its `hierarchy` that of the solid body which the facets stand for.
struct EntitySlot {
  int32_t key = 0;
  std::optional<size_t> float_vertices;
  std::optional<size_t> double_vertices;
  std::optional<size_t> int_polygons;
  std::optional<size_t> short_polygons;
  st_header header;
};

// The part context's `tables`.
struct UgPartTables {
  UgFontTable font_table;
  std::vector<UgReferenceSetEntry> group_table;  // In object order.
  std::vector<UgEdgeReference> link_table;
  std::vector<UgUserSymbol> note_table;
  std::vector<UgKeyword> keyword_table;
  std::map<std::string, int32_t, std::less<>> scalar_map;  // The SCALAR object of each name.
  std::vector<UgSmspEntry> smspTable;
  std::unordered_map<int32_t, uint32_t> smsp_by_attribute;  // The last entry of `smspTable` with that attribute.
  std::vector<UgNumberedObjects> numberedObjects;
  std::vector<UgLabelText> label_table;
  std::vector<UgDatumEntry> datum_table;
  std::vector<UgMaterialEntry> materials;
  std::vector<UgMaterialEntry> textures;
  std::vector<EntitySlot> facet_slots;
  // Places in the part's `face_table`, by section key and kernel identifier.
  std::map<std::pair<int32_t, int32_t>, size_t> face_by_key_and_identifier;
};

// The entry of a reference set, group or view of the current part; null for any other object.
const UgReferenceSetEntry* FindUgReferenceSet(int32_t object);

// The geometry that an attribute object describes; nothing without a part or for another object.
std::vector<int32_t> FindUgListsContaining(int32_t attribute);

void AppendUgNumberedObject(int32_t number, int32_t object);

}  // namespace ostrel
