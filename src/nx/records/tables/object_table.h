// The object table of a part: one entry for each object record, found by the object's index. It says of which kind
// the object is, where its record lies and which views and groups it belongs to.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "nx/partfile/attribute_list.h"
#include "nx/partfile/object_kind.h"
#include "nx/records/tables/attached_blocks.h"

namespace ostrel {

struct UgObjectEntry {
  ObjectKind kind = ObjectKind::UNKNOWN;
  // The kind of `className`. It stays when the role of an annotation's line refines `kind`.
  ObjectKind classKind = ObjectKind::UNKNOWN;
  std::string className;
  int32_t id = 0;  // The identifier, which lasts from one saving of the part to the next. 0 for the made-up drawing.
  int32_t objectIndex = 0;
  int32_t indexInClass = 0;
  size_t recordStart = 0;
  size_t recordEnd = 0;

  int32_t colour = 0;  // A user colour id, not resolved.
  int32_t layer = 0;
  int32_t blanked = 0;
  int32_t font = kUgDefaultFont;
  int32_t width = kUgDefaultWidth;
  int32_t headerClass = 8;

  int32_t ref1 = 0;  // Of an entity occurrence: its part occurrence,
  int32_t ref3 = 0;  // and the object that it is an occurrence of.

  std::vector<int32_t> members;  // The views of the drawing that is made up for a part without one.
  std::vector<int32_t> refs;     // The views that show the object; of a SOLVIEW its view and body.
  std::vector<int32_t> refs2;    // The views that hide it.
  std::vector<int32_t> refSets;  // The reference sets and groups that hold it.
  UgAttributeList attributes;
  std::unique_ptr<UgAttachedBlock> attached;

  // The attached block, when it is of this type.
  template <typename Block>
  const Block* Attached() const {
    return std::get_if<Block>(attached.get());
  }
  void Attach(UgAttachedBlock block) { attached = std::make_unique<UgAttachedBlock>(std::move(block)); }
};

// The objects of one class block, by index. An object of a class that is not known leaves its slot empty.
using UgObjectList = std::vector<std::unique_ptr<UgObjectEntry>>;

struct UgClassCount {
  std::string name;
  int32_t object_count = 0;
};

// The part context's `objects`.
struct UgObjectTables {
  UgObjectList object_table;                 // Block 1: the objects that drawings and models are made of.
  UgObjectList model_list;                   // Block 2; only the edge references have entries.
  UgObjectList layout_list;                  // Block 4: the occurrences of an assembly.
  std::vector<UgObjectEntry*> drawing_list;  // The entries of `object_table` whose kinds a sheet can show.
  std::vector<int32_t> sheets;               // The DWG objects, in order. Once the table is built, at least one.
  size_t drawing_member_count = 0;           // The views of all drawings together.
  std::array<std::vector<UgClassCount>, 4> class_census;

  // For each identifier, the first entry of `layout_list` that has it.
  std::unordered_map<int32_t, const UgObjectEntry*> occurrence_by_id;
};

// The tables of the current part, which must exist. The look-ups below also answer when there is no part.
UgObjectTables& CurrentObjectTables();

// Null for an index outside the table and for an empty slot.
UgObjectEntry* FindUgObjectEntry(int32_t object);

int32_t GetUgObjectCount();
ObjectKind GetUgObjectKind(int32_t object);
bool IsUgObjectOfKind(int32_t object, ObjectKind kind);
// The identifier of the object; 0 without an entry.
int32_t GetUgObjectId(int32_t object);
// The index that the object's entry carries; 0 without an entry.
int32_t GetUgObjectGlobalIndex(int32_t object);

// The indices of the objects of one kind, in order.
std::vector<int32_t> ListUgObjectsOfKind(ObjectKind kind);

// A reference beyond the objects of its own block names an "extra object": a stand-in for an object of another block.
struct UgExtraObjectOwner {
  ObjectKind kind = ObjectKind::UNKNOWN;
  int32_t id = 0;
};

// The object of the occurrence block that an extra object of the main block stands for.
UgExtraObjectOwner LookupUgExtraObjectOwner(int32_t extra_object);

// The identifier that an extra object of the occurrence block stands for; 0 when there is no such extra object.
int32_t LookupUgExtraObjectValue(int32_t extra_object);

// The first entry of the occurrence block with this identifier, or null.
const UgObjectEntry* FindUgOccurrenceEntry(int32_t id);

// What a reference from the occurrence block to the main block, or back, is raised by: the packed coding counts extra
// objects from 0, the fixed-width coding from the end of the block.
int32_t UgOccurrenceReferenceShift();

}  // namespace ostrel
