/*
 * Turns the instances of a tolerance feature into output objects, by converting the annotations
 * that an instance names and folding what they draw into one symbol. A representation instance
 * becomes a ToleranceFdt whose symbol takes in its annotations and then its leaders. The two kinds
 * of identifier get their datum symbol in different ways, and share FinishIdentifier for the name,
 * ids, colour, layer and leaders. The part's view_member_mode has to be on while members are
 * converted, so it is switched on for a scope and put back afterwards.
 */
#include "nx/annotations/pmi/tolerance_instances.h"

#include <vector>

#include "nx/annotations/pmi/fdt_attributes.h"
#include "nx/annotations/pmi/pmi_objects.h"
#include "nx/annotations/pmi/symbol_merging.h"
#include "nx/annotations/pmi/tolerance_annotations.h"
#include "nx/annotations/pmi/toolkit_symbols.h"
#include "nx/annotations/pmi/view_projection.h"
#include "nx/annotations/pmi/view_replicas.h"
#include "nx/annotations/symbols/label_leader.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/partfile/part_context.h"
#include "nx/records/geometry/entity_attributes.h"
#include "nx/records/object_counts.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/record_links.h"
#include "nx/records/views/layer_visibility.h"

namespace ostrel {
namespace {

// What a directed identifier names: its annotation, the dimension that it stands on, and one more object.
constexpr size_t kDirectedObjectCount = 3;
constexpr size_t kDirectedObjectsDrawn = 2;

// The annotations of an instance are of the class that is drawn only as a part of another object.
Ref<st_drawing_replica> ConvertMember(int32_t object) {
  // ConvertObjectInView returns null for a record of the class kUgHeaderGroupHidden unless this
  // mode is on.
  const ScopedValue members(CurrentPart().view_member_mode, true);
  return ConvertObjectInView(object);
}

// Whether any of the objects is one of the part's.
bool AddAnnotations(const std::vector<int32_t>& objects, st_symbol& symbol) {
  // Replicas are held back until the loop has ended, so their symbols are merged after everything
  // that ConvertUgTolFeatureAnnotation writes straight into the symbol.
  std::vector<Ref<st_drawing_replica>> replicas;
  bool any = false;
  for (const int32_t object : objects) {
    if (const Ref<st_drawing_replica> replica = ConvertMember(object)) {
      // The second converter is tried only when there is no replica, so an object is not taken in
      // twice.
      replicas.push_back(replica);
    } else if (ConvertUgTolFeatureAnnotation(object, symbol)) {
      any = true;
    }
  }
  for (const Ref<st_drawing_replica>& replica : replicas) {
    MergeIntoSymbolEntity(symbol, SymbolOfReplica(*replica));
    // A dimension gives its drawing through SymbolOfReplica, but its id lists are not taken over.
    if (replica->kind() == ZEL_TYPE_SYMBOL) MergeUgIdLists(symbol, *replica);
  }
  return any || !replicas.empty();
}

// A null fdt passes straight through, so the callers hand over their result unchecked. The datum
// ids come from the feature that owns the instance, not from the instance.
Zel_SmartPtr<Zel_Fdt> FinishIdentifier(int32_t object, const UgObjectRecord& instance, Zel_SmartPtr<Zel_Fdt> fdt) {
  if (!fdt) return nullptr;
  NameUgDatumFdt(instance.labelValue1, *fdt);
  for (const int32_t id : CollectInstanceDatumIds(ReadUgObject(OwnerOfInstance(instance)))) fdt->AddId(id);
  // An object that is visible in its view is written as unblanked whatever its record says; the
  // record's own flag counts only for the others.
  const int32_t blanked = IsUgObjectVisibleInView(object, instance) ? 0 : instance.blanked;
  SetFdtColourLayerBlanked(*fdt, instance.colour, instance.layer, blanked);
  if (const Ref<st_symbol> leaders = ConvertUgLeadersToSymbol(instance)) {
    AddLeadersToZelSymbol(*leaders, *Zel_Symbol::CreateFrom(fdt->GetEntity()));
  }
  // The instance's id is set here, after the datum's conversion, so that it replaces an id given
  // there.
  fdt->Attributes().SetId(GetUgObjectId(object));
  return fdt;
}

}  // namespace

std::optional<ToleranceFdt> ConvertUgRepresentationTolInstance(int32_t object) {
  const UgObjectRecord instance = ReadUgObject(object);
  ToleranceFdt fdt = NewToleranceFdt(instance);
  st_symbol& symbol = *fdt.symbol;
  if (const UgObjectEntry* entry = FindUgObjectEntry(object)) CopyUgIdList(entry->refSets, symbol.header);
  // Leaders alone do not make an instance: without an annotation the record begun above is
  // dropped.
  if (!AddAnnotations(instance.textList4, symbol)) return std::nullopt;

  symbol.header.id = GetUgObjectId(object);
  MergeIntoSymbolEntity(symbol, ConvertUgLeadersToSymbol(instance));
  fdt.replica->transformation = MakeViewPlacement(instance.viewId);
  fdt.record->ids = CollectTolFeatureDatumIds(ReadUgObject(OwnerOfInstance(instance)));
  fdt.record->name = WideName("Representation Tolerance instance " + instance.name);
  return fdt;
}

Zel_SmartPtr<Zel_Fdt> ConvertUgIdentTolInstance(int32_t object) {
  const UgObjectRecord instance = ReadUgObject(object);
  // ConvertMember is not used on this path, so the mode is set here, and it stays on through
  // FinishIdentifier too.
  const ScopedValue members(CurrentPart().view_member_mode, true);
  return FinishIdentifier(object, instance, ConvertUgPmiAnnotation(instance.linkedRef));
}

Zel_SmartPtr<Zel_Fdt> ConvertUgDirIdentTolInstance(int32_t object) {
  const UgObjectRecord instance = ReadUgObject(object);
  const std::vector<int32_t>& named = instance.objectArrays.objects;
  // The places have fixed meanings, so a list of two or four objects is refused as a whole.
  if (named.size() != kDirectedObjectCount) return nullptr;

  // Stays null until a member converts. If neither does, the replica holds no symbol,
  // ConvertUgDatumToFdt gives null and so does this method.
  Ref<st_symbol> symbol;
  for (size_t place = 0; place < kDirectedObjectsDrawn; ++place) {
    if (const Ref<st_drawing_replica> replica = ConvertMember(named[place])) {
      MergeIntoSymbolEntity(symbol, SymbolOfReplica(*replica));
    }
  }
  const Ref<st_drawing_replica> replica = st_new_drawing_replica(symbol, st_new_identity_transformation());
  return FinishIdentifier(object, instance, ConvertUgDatumToFdt(object, replica));
}

Ref<st_symbol> ConvertUgLeadersToSymbol(const UgObjectRecord& instance) {
  if (instance.refs.empty()) return nullptr;
  Ref<st_symbol> symbol = st_new_symbol();
  // Must be in place before the first label is converted, because labels are drawn in the current
  // view's plane.
  const ScopedViewPlane plane(instance.viewId);
  for (const int32_t reference : instance.refs) {
    // The instance does not name the label itself: each entry of refs leads to it through its own
    // first reference.
    const int32_t object = ReadUgObjectFirstRef(reference);
    const UgLabelLeader leader = ConvertSheetLabel(object, ReadUgObject(object), UgElbow::AsStored);
    CountUgObjectType(ObjectKind::LEADER);
    AddGeometricSetItem(leader.circle, *symbol);
    if (leader.terminator) symbol->leaders.push_back(leader.terminator);
  }
  return symbol;
}

}  // namespace ostrel
