/*
 * Builds the lists of a part's bodies and faces from the records of its main class block. A record
 * that does not decode is searched for its display block instead, so its object still gets an
 * entry. The bodies are read and tested against the views before the layers of the model views are
 * merged, and the faces are read after that. Last, the bodies are paired with directory entries,
 * by key first and then by order.
 */
#include "nx/records/structure/solid_lists.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "nx/partfile/solid_record.h"
#include "nx/records/attributes.h"
#include "nx/records/field_keys.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/views/layer_visibility.h"
#include "nx/records/views/view_caches.h"

namespace ostrel {
namespace {

constexpr size_t kLongestName = 59;

// A solid's display block opens with its type and a subtype from 0 to 2. Packed, each is one byte and one higher.
bool IsAtSolidDisplayBlock(RecordCursor at) {
  // The cursor is a copy, so a failed trial leaves the caller's position alone. In a packed record
  // the subtype bytes 1 to 3 pass, as they stand for 0 to 2.
  const int32_t type = at.packed() ? at.Byte() - 1 : at.Fixed16();
  const int32_t subtype = at.packed() ? at.Byte() - 1 : at.Fixed16();
  return type == kUgSolidObjectType && subtype >= 0 && subtype <= 2;
}

// For a record whose fields are not understood.
void RecoverDisplayBlock(const UgPartContext& part, RecordCursor in, UgSolidKind kind, UgSolidEntry& solid) {
  while (!in.AtEnd() && !IsAtSolidDisplayBlock(in)) in.Skip(1);
  // When the end is reached without a match, the solid keeps the values it had.
  if (!in.AtEnd()) DecodeUgSolidHeader(part, in, kind, solid);
}

void TestBodyInViews(UgSolidEntry& body) {
  // The flag from the record is kept apart, because the view test may overwrite `invisible`. A
  // body that its own flag hides is not tested.
  body.invisible_as_read = body.invisible;
  if (body.invisible) return;
  body.view_tested = true;
  body.invisible = !IsUgObjectVisibleInViewAlt(body.object_index, body.layer);
}

UgSolidEntry ReadSolid(const UgPartContext& part, const RecordCursor& record, UgSolidKind kind) {
  UgSolidEntry solid;
  solid.object_index = record.object_index();
  UgFieldValueList fields;
  if (ReadUgSolidRecord(part, record, kind, solid, fields)) {
    solid.name = GetUgFieldString(fields, field_key::kName).substr(0, kLongestName);
  } else {
    // The failed read did not move `record`, so the search begins where that read began.
    RecoverDisplayBlock(part, record, kind, solid);
  }
  if (kind == UgSolidKind::Body) {
    TestBodyInViews(solid);
    const std::span<const int32_t> translucency = GetUgFieldInts(fields, field_key::kTranslucency);
    // The low byte alone is kept: 306 becomes 50.
    if (!translucency.empty()) solid.colour_byte = translucency.front() & 0xff;
  }
  ReadUgKeyedFields(solid.keyed_fields, solid.object_index, fields);
  return solid;
}

std::vector<UgSolidEntry> ReadSolids(const UgPartContext& part, UgSolidKind kind) {
  const UgClassTable& table = GetUgClassTable(part, UgClassBlock::Main);
  std::vector<UgSolidEntry> solids;
  for (const int32_t object : ListUgObjectsOfClass(table, kind == UgSolidKind::Body ? "SOLID_body" : "SOLID_face")) {
    solids.push_back(ReadSolid(part, OpenUgClassRecord(part, table, object), kind));
  }
  return solids;
}

void Assign(const UgDirectoryEntry& entry, UgSolidEntry& body) {
  body.section_key = entry.key;
  body.body_type = body.partition_kind = entry.type;
  body.data_offset = entry.offset;
}

}  // namespace

UgSolidLists ReadUgSolidLists(UgPartContext& part) {
  UgSolidLists solids;
  // Without the class of bodies this returns before any layers are merged or faces looked for.
  if (GetUgClassTable(part, UgClassBlock::Main).FindClass("SOLID_body") == nullptr) return solids;
  solids.bodies = ReadSolids(part, UgSolidKind::Body);
  UniteModelViewLayers(part);
  solids.faces = ReadSolids(part, UgSolidKind::Face);
  if (const auto directory = ReadUgDirectoryEntries(part)) AssignUgDirectoryEntries(*directory, solids.bodies);
  return solids;
}

void AssignUgDirectoryEntries(std::span<const UgDirectoryEntry> directory, std::span<UgSolidEntry> bodies) {
  // A key serves one body. Of several entries that have it, the last one counts.
  std::unordered_map<int32_t, const UgDirectoryEntry*> unclaimed;
  for (const UgDirectoryEntry& entry : directory) unclaimed[entry.key] = &entry;
  std::vector<UgSolidEntry*> waiting;
  for (UgSolidEntry& body : bodies) {
    // Taking the key out of the map makes a second body with the same key wait for the second
    // pass.
    if (const auto claimed = unclaimed.extract(body.section_key)) {
      Assign(*claimed.mapped(), body);
    } else {
      waiting.push_back(&body);
    }
  }

  // The directory opens with the entries of the class blocks and their like.
  constexpr int32_t kFirstBodyKey = 7;
  auto entry = std::ranges::find_if(directory, [](const UgDirectoryEntry& each) { return each.key >= kFirstBodyKey; });
  // Waiting bodies and leftover entries are paired in order. With the directory keys 1, 7, 8, 9
  // and bodies keyed 8, 0, 0, the first body takes 8 and the others take 7 and 9. Bodies still
  // waiting when the directory ends stay unassigned.
  for (auto body = waiting.begin(); body != waiting.end() && entry != directory.end(); ++entry) {
    if (unclaimed.contains(entry->key)) Assign(*entry, **body++);
  }
}

}  // namespace ostrel
