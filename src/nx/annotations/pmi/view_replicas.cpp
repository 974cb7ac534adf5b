/*
 * Converts annotation objects into drawing replicas: an entity drawn in the plane of its view,
 * with the transformation that takes it to the model. ConvertObjectInView reads the record,
 * settles its blanking and chooses by kind between dimension sets, dimension-like objects and all
 * other symbols. Sets call back into it for their members, while the other two draw through
 * ConvertInOwnPlane. The part context carries the view's plane, the clip box and the modes that
 * decide whether an object is converted at all, and a shared path of objects in conversion stops
 * circular references.
 */
#include "nx/annotations/pmi/view_replicas.h"

#include <algorithm>
#include <array>
#include <utility>

#include "nx/annotations/curves/object_curves.h"
#include "nx/annotations/pmi/symbol_merging.h"
#include "nx/annotations/pmi/view_projection.h"
#include "nx/annotations/symbols/annotation_symbol.h"
#include "nx/annotations/symbols/notes_and_dimensions.h"
#include "nx/annotations/symbols/record_geometry.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/annotations/text/annotation_object.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/partfile/part_context.h"
#include "nx/records/geometry/entity_attributes.h"
#include "nx/records/geometry/entity_builders.h"
#include "nx/records/object_counts.h"
#include "nx/records/read_object.h"
#include "nx/records/reference_path.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/layer_visibility.h"
#include "nx/records/views/sheet_state.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

using enum ObjectKind;

// The kinds that the dimension converter takes. It turns one that has only a text into a symbol.
// clang-format off
constexpr ObjectKind kDimensionLikeKinds[] = {
    ANN_NOTE, NOTE_appended_text, PMILW_NOTE, PMILW_DATUM, DIM_HORIZ, DIM_VERT, DIM_PARA, DIM_PERP, DIM_ANG_minor,
    DIM_ANG_major, DIM_RAD, DIM_DIAM, DIM_FRAD, DIM_ARCLEN, DIM_HOLE, DIM_CONCIR, DIM_CYL, DIM_base, DIM_CHAM,
    TOL_FEAT_DIM_hole, TOL_FEAT_DIM_cyl, TOL_FEAT_DIM_rad, TOL_FEAT_DIM_horiz, TOL_FEAT_DIM_vert, TOL_FEAT_DIM_perp,
    TOL_FEAT_DIM_para, TOL_FEAT_DIM_diam, TOL_FEAT_DIM_ang_minor, PMILW_DIM_parallel, PMILW_DIM_horizontal,
    PMILW_DIM_vertical, PMILW_DIM_perpendicular, PMILW_DIM_angular_minor, PMILW_DIM_radius, PMILW_DIM_arclength,
    PMILW_DIM_hole, PMILW_DIM_cylindrical, PMILW_DIM_concir, PMILW_DIM_chamfer, PMILW_DIM_ordinate_vert,
    PMILW_DIM_ordinate_horiz, PMILW_DIM_ordinate_origin, PMILW_DIM_folded_radius, PMILW_DIM_diameter,
};
// clang-format on

// The `view_state` under which an object that belongs to a view is not read as blanked.
constexpr int32_t kNoViewBlanking = -1;

// The model has no sheet to clip its annotations to.
constexpr std::array<double, 4> kOpenClipBox{-10000.0, -10000.0, 10000.0, 10000.0};

// Annotations name each other across the converters of this floor. The path is empty between two calls.
ReferencePath& ObjectsInConversion() {
  // One path serves all nested calls; a path for each call could not notice that an object leads
  // back to itself.
  static ReferencePath path;
  return path;
}

bool IsOwnedByModelView(const UgObjectRecord& record) {
  // The record's textValue is the object of the view it belongs to.
  return IsUgModelViewType(ReadUgObject(record.textValue).viewType);
}

// What the object's view hides is blanked; VISIBILITY above 0 shows it, and shows it unblanked.
void ApplyLayersOfView(int32_t object, UgObjectRecord& record) {
  // Objects of other views keep the blanking that their record has.
  if (!IsOwnedByModelView(record)) return;
  if (CurrentOptions().attribute.visibility > 0) {
    // Only an object hidden by the view's layers is unblanked here; one on a shown layer keeps its
    // own flag.
    if (IsUgLayerHiddenByView(object, record.textValue, record.layer)) record.blanked = 0;
  } else if (IsUgLayerVisibleInView(object, record.textValue, record.layer) != UgLayerInView::Shown) {
    record.blanked = 1;
  }
}

// Runs a converter in the plane of the record's view, and wraps what it gives.
template <typename Converter>
Ref<st_drawing_replica> ConvertInOwnPlane(const UgObjectRecord& record, Converter convert) {
  UgPartContext& part = CurrentPart();
  const ScopedViewPlane plane(record.viewId);
  // A copy, because the exchange below must not touch the transformation that the converter is
  // about to draw with.
  st_transformation to_model = *part.sheet->view_transform;
  ExchangeEntityParameters(to_model);
  part.viewClipBox = kOpenClipBox;
  // Counted before the conversion, so an object that gives nothing counts too.
  CountUgObjectType(ANN_SYMBOL_anchor);

  Ref<st_record> annotation = convert();
  return annotation ? st_new_drawing_replica(std::move(annotation), to_model) : nullptr;
}

void CopyDisplayValues(int32_t object, const UgObjectRecord& record, st_drawing_replica& replica) {
  SetEntityColourAndLayer(record.colour, record.layer, replica);
  replica.header.id = GetUgObjectId(object);
  // The view's matrix object is kept here with its sign turned: a viewId of 12 gives -12. Negating
  // as a double avoids the overflow that the lowest int32_t would cause.
  replica.header.material_id = TruncateToInt(-static_cast<double>(record.viewId));
  replica.header.name = record.name;
  if (record.blanked == 1) replica.header.blanked = 1;
}

void CopyReferenceSets(int32_t object, st_drawing_replica& replica) {
  if (const UgObjectEntry* entry = FindUgObjectEntry(object)) CopyUgIdList(entry->refSets, replica.header);
}

// A chain or baseline dimension: the replica of its first member takes in the others.
Ref<st_drawing_replica> ConvertDimensionSet(int32_t object, const UgObjectRecord& record) {
  // Only the symbols of later members are taken over, not their transformations, so the placement
  // of the first stands for the whole set. If the first of three members gives nothing, the second
  // takes its role.
  Ref<st_drawing_replica> first;
  Ref<st_symbol> symbol;
  for (const int32_t member : record.textList1) {
    const Ref<st_drawing_replica> replica = ConvertObjectInView(member);
    if (!replica) continue;
    if (first) {
      MergeIntoSymbolEntity(symbol, SymbolOfReplica(*replica));
    } else {
      first = replica;
      // The set's symbol and the entity of the first replica are the same object, so later merges
      // show up in the replica that is returned.
      first->entity = symbol = SymbolOfReplica(*replica);
    }
  }
  // The set's own colour, layer, id and name replace those of its first member.
  if (first) CopyDisplayValues(object, record, *first);
  return first;
}

Ref<st_drawing_replica> ConvertDimensionLike(int32_t object, const UgObjectRecord& record) {
  Ref<st_drawing_replica> replica = BuildUgAnnotationReplica(object);
  if (!replica) return nullptr;
  CopyDisplayValues(object, record, *replica);
  CopyReferenceSets(object, *replica);
  return replica;
}

Ref<st_drawing_replica> ConvertSymbolLike(int32_t object, const UgObjectRecord& record) {
  // While this mode is on, only objects of model views are converted. An object without a view is
  // dropped here as well, unlike in BuildUgAnnotationReplica.
  if (CurrentPart().view_blanking_active && !IsOwnedByModelView(record)) return nullptr;
  Ref<st_drawing_replica> replica = ConvertInOwnPlane(record, [object] { return ConvertUgAnnotationSymbol(object); });
  if (!replica) return nullptr;
  st_record& symbol = *replica->entity;
  // The symbol inside gets the colour and layer too, not only the replica around it.
  SetEntityColourAndLayer(record.colour, record.layer, symbol);
  CopyDisplayValues(object, record, *replica);
  CopyReferenceSets(object, *replica);

  st_header& header = replica->header;
  // Has to follow CopyDisplayValues, which sets the record's name: a name that the converter gave
  // to the symbol goes before it.
  if (!symbol.header.name.empty()) header.name = symbol.header.name;
  // Layer 0 is tested before the next line replaces it; the other way round, such an object would
  // not be blanked. The hidden class gets this far only in member mode, as ConvertObjectInView
  // turns it away otherwise.
  if (record.headerClass == kUgHeaderGroupHidden || header.layer == 0) header.blanked = 1;
  if (header.layer == 0) header.layer = kUgNoLayer;
  header.hierarchy = record.anchorPoint;
  return replica;
}

}  // namespace

Ref<st_drawing_replica> ConvertObjectInView(int32_t object) {
  // Holds the object on the path until this call returns. An object that is already being
  // converted further up gives null, which ends a circle of references.
  const ReferencePath::Step step(ObjectsInConversion(), object);
  if (!step) return nullptr;
  UgPartContext& part = CurrentPart();
  // Must be set before the record is read, because it affects the blanked flag that the reader
  // returns.
  const ScopedValue view_state(part.view_state, kNoViewBlanking);
  UgObjectRecord record = ReadUgObject(object);
  if (record.headerClass == kUgHeaderGroupHidden && !part.view_member_mode) return nullptr;
  // Changes this call's own record, so the converters below receive the blanking already settled.
  ApplyLayersOfView(object, record);

  const ObjectKind kind = GetUgObjectKind(object);
  if (kind == PMILW_DIM_chain || kind == PMILW_DIM_baseline) return ConvertDimensionSet(object, record);
  // Any kind that is not in the table is tried as a symbol.
  return std::ranges::count(kDimensionLikeKinds, kind) > 0 ? ConvertDimensionLike(object, record)
                                                           : ConvertSymbolLike(object, record);
}

Ref<st_drawing_replica> BuildUgAnnotationReplica(int32_t object) {
  const UgObjectRecord record = ReadUgObject(object);
  // An object without a view, whose textValue is 0, passes even in this mode.
  if (CurrentPart().view_blanking_active && record.textValue != 0 && !IsOwnedByModelView(record)) return nullptr;

  Ref<st_drawing_replica> replica = ConvertInOwnPlane(record, [&] {
    Ref<st_record> annotation = ConvertSheetDimension(object);
    // The arcs and segments of a datum are added only when its conversion gave a symbol. This
    // happens inside the callback, so that they are drawn in the same view plane as the rest.
    if (auto* symbol = As<st_symbol>(annotation); symbol && IsUgObjectOfKind(object, PMILW_DATUM)) {
      AddRecordArcsToSymbol(*symbol, record);
      ConvertRecordSegments(object, record, PMILW_DATUM, *symbol);
    }
    return annotation;
  });
  if (replica && record.blanked == 1) replica->header.blanked = 1;
  // Counted even when no replica was made, but not after the early return above.
  CountUgObjectType(ANN_SYMBOL);
  return replica;
}

// Sets up no view plane of its own, so the caller must have the right one in place.
Ref<st_symbol> BuildUgAnnotationSymbol(int32_t object) {
  const UgObjectRecord record = ReadUgObject(object);
  Ref<st_symbol> symbol = MakeObjectSymbol(object, record);
  symbol->text = ConvertUgAnnotation(object).text;
  // Leaders go straight into the symbol through the pointer; only the curves come back in the set.
  const Ref<st_geometric_set> curves = ConvertUgObjectCurves(object, record.colour, record.layer, &symbol->leaders);
  for (const Ref<st_tagged_select>& curve : curves->elements) {
    // Each curve gets a new wrapper around the same entity, so the set's own wrappers are not
    // shared with the symbol.
    symbol->elements.push_back(st_new_tagged_select(curve->entity));
  }
  return symbol;
}

// A dimension is turned into a symbol, whereas a symbol is returned as the replica's own, so
// merging into that one changes the replica. Any other entity gives null.
Ref<st_symbol> SymbolOfReplica(const st_drawing_replica& replica) {
  if (const auto* dimension = replica.Get<st_dimension>()) return MakeSymbolEntity(*dimension);
  return RefAs<st_symbol>(replica.entity);
}

}  // namespace ostrel
