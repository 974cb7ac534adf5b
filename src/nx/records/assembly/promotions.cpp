// One pass over the occurrence block for promotions and shadow parts.
#include "nx/records/assembly/promotions.h"

#include <string>

#include "nx/partfile/part_context.h"
#include "nx/records/assembly/occurrence_records.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/tables/extra_objects.h"
#include "nx/records/tables/object_table.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// Records are read by their place in the object table, so the occurrences stand in for it meanwhile.
UgObjectRecord ReadOccurrenceObject(UgPartContext& part, int32_t object) {
  // ReadUgObject takes a number and no part, so the occurrence block's list has to sit in the
  // object table while it runs. Swapping exchanges the two lists without copying entries, so a
  // pointer to an entry stays good.
  const auto exchange = [&] { part.objects->object_table.swap(part.objects->layout_list); };
  exchange();
  // The same swap a second time undoes the first. The guard makes it on the way out, once the
  // record has been read.
  const ScopeExit back(exchange);
  return ReadUgObject(object);
}

// The first member that leads to a solid body decides both body fields and ends the search. With
// members a, b and c of which only b is such a body, bodyId and bodyIndex come from b, and c is
// not looked at. When none is, bodyId keeps the value of the last member and bodyIndex its
// default.
UgPromotionEntry ReadPromotion(UgPartContext& part, const UgOccurrenceReader& reader, const UgObjectEntry& entry) {
  const UgObjectRecord record = ReadOccurrenceObject(part, entry.objectIndex);
  UgPromotionEntry promotion{.targetRef = LookupUgExtraObjectValue(record.anchorPoint),
                             .componentRef = record.targetRef,
                             .objectId = entry.id,
                             .objectIndex = entry.objectIndex};
  for (const int32_t member : record.textList1) {
    promotion.bodyId = LookupUgExtraObjectValue(member);
    if (const int32_t body = reader.FindUgObjectListIndex(member); IsUgObjectOfKind(body, ObjectKind::SOLID_body)) {
      promotion.bodyIndex = body;
      break;
    }
  }
  return promotion;
}

NamedFlagsRecord ReadShadowPart(UgPartContext& part, const UgOccurrenceReader& reader, UgObjectEntry& entry,
                                const std::optional<UgPartFileTable>& files, UgTreeDepth depth) {
  // Both lists are back in their places before the component tree below is built.
  const UgObjectRecord record = ReadOccurrenceObject(part, entry.objectIndex);
  NamedFlagsRecord shadow{.name = record.name};
  for (const int32_t view : record.textList4) {
    // A view that stands for no object still adds its -1, so memberIds runs parallel to textList4.
    shadow.memberIds.push_back(reader.FindUgObjectListIndex(ShiftUgRef(view, UgOccurrenceReferenceShift())));
  }
  // A record without views leaves the members that the entry already has.
  if (!shadow.memberIds.empty()) entry.members = shadow.memberIds;
  if (files) shadow.subtree = BuildUgComponentTree(part, record.targetRef, *files, depth);
  // There is no subtree without a file table, or when the build gives none. The empty one lets the
  // next line dereference it in either case.
  if (!shadow.subtree) shadow.subtree = NewEmptyUgComponentTree(part);
  MarkUgTreeTop(part, *shadow.subtree);
  return shadow;
}

// Works from the bodies back to the promotions: a reference of a body that resolves to a
// promotion's object id ties the two. Several promotions may share an id, hence the multimap. A
// match replaces what ReadPromotion found, and the last matching body wins. The map points into
// the promotions vector, which must not grow meanwhile.
void TiePromotionsToBodies(UgPartContext& part) {
  std::unordered_multimap<int32_t, UgPromotionEntry*> by_id;
  for (UgPromotionEntry& promotion : part.assembly->promotions) by_id.emplace(promotion.objectId, &promotion);
  for (const int32_t body : ListUgObjectsOfKind(ObjectKind::SOLID_body)) {
    for (const int32_t member : FindUgObjectEntry(body)->refs) {
      const std::optional<int32_t> id = FindUgExtraObject(part, UgClassBlock::Main, member);
      if (!id) continue;
      for (auto [match, end] = by_id.equal_range(*id); match != end; ++match) {
        match->second->bodyId = GetUgObjectId(body);
        match->second->bodyIndex = body;
      }
    }
  }
}

void NameUgPromotions(UgPartContext& part) {
  if (part.assembly->promotions.empty()) return;
  TiePromotionsToBodies(part);
  const auto field = [](int32_t number) { return std::to_string(number) + "@"; };
  for (const UgPromotionEntry& promotion : part.assembly->promotions) {
    ComponentInfo* node = part.assembly->tree.Find(promotion.componentRef);
    if (node == nullptr) continue;
    // With component 7, body index 12, target 3 and body id 40, the root gains "@ASM@7@12@3@", and
    // the node's key ends in "@40@12@3@". The root's text is appended to, while the node's is
    // replaced, so a later promotion of the same component overwrites it.
    const std::string body = field(promotion.bodyIndex) + field(promotion.targetRef);
    node->Root().data.attachment += "@ASM@" + field(promotion.componentRef) + body;
    node->data.attachment = "@PART@" + Zel_String(part.part_path) + ("@" + field(promotion.bodyId) + body);
  }
}

}  // namespace

void BuildUgShadowAndPromotionTrees(UgPartContext& part, const std::optional<UgPartFileTable>& files,
                                    UgTreeDepth depth) {
  const UgPartFileTable no_files;
  // The reader keeps a reference to the table, so the empty one has to be a local that outlives
  // it.
  const UgOccurrenceReader reader(part, files ? *files : no_files);
  UgAssemblyTables& assembly = *part.assembly;
  for (size_t index = 0; index < part.objects->layout_list.size(); ++index) {
    UgObjectEntry* entry = part.objects->layout_list[index].get();
    // An empty slot of the list counts as UNKNOWN and is passed over.
    const ObjectKind kind = entry ? entry->kind : ObjectKind::UNKNOWN;
    if (kind == ObjectKind::OCC_promotion || kind == ObjectKind::OCC_flex_promotion) {
      assembly.promotions.push_back(ReadPromotion(part, reader, *entry));
    } else if (kind == ObjectKind::OCC_shadow_part) {
      assembly.shadow_parts.push_back(ReadShadowPart(part, reader, *entry, files, depth));
      assembly.shadow_trees.emplace_back(assembly.shadow_parts.back().subtree);
    }
  }
  // This waits for the end of the loop, because it takes pointers to promotions that a further
  // push_back could move.
  NameUgPromotions(part);
}

}  // namespace ostrel
