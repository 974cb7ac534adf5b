/*
 * Writes ids, colours, layers, view numbers and names onto the toolkit's annotation containers and
 * the entities placed in them. Some functions take these values from the caller, others read the
 * NX object by its number. Ids come either from a converted record or from a walk over the
 * object's attachments; only the first way compares them with what the container already holds.
 */
#include "nx/annotations/pmi/fdt_attributes.h"

#include <cstdlib>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/reference_path.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"
#include "nx/records/views/view_tables.h"
#include "toolkit/annotation/zel_symbol.h"
#include "util/number_text.h"

namespace ostrel {
namespace {

// NX stores user colours negated.
int32_t ColourNumber(int32_t colour) { return TruncateToInt(std::abs(static_cast<double>(colour))); }

void SetNumberedAttributes(Zel_Info& info, const std::string& prefix, std::span<const int32_t> values) {
  int64_t number = 0;
  for (const int32_t value : values) {
    std::string key = prefix;
    AppendInteger(key, number++);
    info.SetAttribute(key, value);
  }
}

// The pointer is borrowed from the entity, and is null when there is no entity or it has no info.
Zel_Info* InfoOfPlacedEntity(Zel_Fdt& fdt) { return fdt.GetEntity() ? fdt.GetEntity()->GetInfo().get() : nullptr; }

void AddIdsOnPath(int32_t object, Zel_Fdt& fdt, ReferencePath& path) {
  // The step lives until this call returns, so it covers the recursive calls below. When it tests
  // false, nothing of the object is added.
  const ReferencePath::Step step(path, object);
  if (!step) return;
  const std::vector<int32_t> attached = ReadUgObject(object).spareList;
  for (const int32_t id : attached) fdt.AddId(id);

  // Attached ids 5 and 7 with containing lists 7 and 9 give 5, 7, 9. Only this object's
  // attachments are compared, so an id met again deeper in the walk is passed on again.
  const std::unordered_set<int32_t> known(attached.begin(), attached.end());
  for (const int32_t id : FindUgListsContaining(object)) {
    if (!known.contains(id)) fdt.AddId(id);
  }
  // These two only stand between the annotation and the geometry.
  for (const int32_t id : attached) {
    const ObjectKind kind = GetUgObjectKind(id);
    if (kind == ObjectKind::ANN_DRFPT || kind == ObjectKind::PMILW_DIM_ordinate_origin) AddIdsOnPath(id, fdt, path);
  }
}

std::vector<int32_t> ListShowingViews(int32_t object, int32_t layer) {
  // The object's own references win. The layer settings of the views are asked only when it has
  // none.
  if (const UgObjectEntry* entry = FindUgObjectEntry(object); entry && !entry->refs.empty()) return entry->refs;
  std::vector<int32_t> views;
  // Guards the index into `layerFlags` below. A layer out of range gives no views.
  if (layer < 1 || layer > kUgLastLayer) return views;
  for (const UgViewCacheEntry& cache : CurrentPart().views->view_layer_settings) {
    if (cache.layerFlags[static_cast<size_t>(layer)] == 1) views.push_back(cache.viewObject);
  }
  return views;
}

}  // namespace

void AddFdtRecordIds(Zel_Fdt& fdt, const st_fdt& record) {
  // Starting from the container's own ids means that a second call with the same record adds
  // nothing.
  std::unordered_set<int32_t> known(fdt.GetIds().begin(), fdt.GetIds().end());
  for (const int32_t id : record.ids) {
    if (id != 0 && known.insert(id).second) fdt.AddId(id);
  }
}

void AddSymbolIdAttributes(Zel_Entity& entity, const st_record& record) {
  if (record.header.values) SetNumberedAttributes(entity.Attributes(), "", record.header.values->integers);
}

void SetFdtColourAndLayer(Zel_Fdt& fdt, int32_t colour, int32_t layer) {
  Zel_Info* info = InfoOfPlacedEntity(fdt);
  if (!info) return;
  info->SetColorId(ColourNumber(colour));
  info->SetLayer(layer);
}

void SetFdtColourLayerBlanked(Zel_Fdt& fdt, int32_t colour, int32_t layer, int32_t blanked) {
  // Either info may be missing without keeping the other from being set.
  for (Zel_Info* info : {InfoOfPlacedEntity(fdt), fdt.GetInfo().get()}) {
    if (!info) continue;
    info->SetColorId(ColourNumber(colour));
    info->SetLayer(layer);
    if (blanked != 0) info->SetBlankedStatus(blanked);
  }
}

void AddUgPmiIds(int32_t object, Zel_Fdt& fdt) {
  ReferencePath path;
  AddIdsOnPath(object, fdt, path);
}

void AddUgPmiViewAttributes(int32_t object, Zel_Fdt& fdt) {
  // Tested first, so a container without info costs no read of the object.
  if (!fdt.GetInfo()) return;
  const UgObjectRecord record = ReadUgObject(object);
  Zel_Info& info = fdt.Attributes();
  info.SetAttribute("@matrix", record.viewId);
  info.SetColorId(ColourNumber(record.colour));
  info.SetLayer(record.layer);
  SetNumberedAttributes(info, "@capture@", ListShowingViews(object, record.layer));
}

void NameUgDatumFdt(int32_t datum, Zel_Fdt& fdt) {
  const ObjectKind kind = GetUgObjectKind(datum);
  if (kind != ObjectKind::TOL_FEAT_datum && kind != ObjectKind::PMILW_DATUM) return;
  fdt.Attributes().SetName(kind == ObjectKind::TOL_FEAT_datum ? "UG_ENTITY_TOL_FEAT_DATUM" : "UG_ENTITY_PMILW_DATUM");
  // The container has its name by now, even if the placed entity is no symbol. Only a symbol also
  // gets the datum's number as its id.
  if (Zel_Symbol* symbol = Zel_Symbol::DownCast(fdt.GetEntity().get())) {
    symbol->Attributes().SetId(datum);
    symbol->GetKind() = Zel_Symbol::Kind::DatumFeature;
  }
}

}  // namespace ostrel
