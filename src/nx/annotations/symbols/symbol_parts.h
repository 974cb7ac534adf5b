// A symbol record gathers what one annotation draws. These operations make one and add to it.
#pragma once

#include <cstdint>
#include <span>

#include "records/annotations.h"
#include "records/sets.h"

namespace ostrel {

struct UgObjectRecord;

void CopyEntityColourAndLayer(st_record& target, const st_record& source);

// An empty symbol that stands for an object: it has the object's index as its id, and the record's colour and layer.
Ref<st_symbol> MakeObjectSymbol(int32_t object, const UgObjectRecord& record);

// A symbol that shares the parts of the dimension and the items of the set, if there is one.
Ref<st_symbol> MakeSymbolEntity(const st_dimension& dimension, const st_geometric_set* set = nullptr);

// A symbol with the set's header, its texts joined into one, and its other items. Null when the set holds nothing.
Ref<st_symbol> GeometricSetToSymbol(const st_geometric_set& set);

// These two mark what they add as `kAddedToSymbol`. No entity adds nothing.
void AddGeometricSetItem(const Ref<st_record>& entity, st_symbol& symbol);
void AddPolylinesToSymbol(std::span<const Ref<st_polyline>> polylines, st_symbol& symbol);

// Makes the set when there is none yet.
void AddSymbolItem(Ref<st_geometric_set>& set, Ref<st_record> entity);

// A terminator joins the leaders, anything else the items.
void AppendSymbolPart(const Ref<st_tagged_select>& item, st_symbol& symbol);

// The item shares the select's curve and has that curve's header. An empty select adds nothing.
void AddCurveToSymbol(const Ref<st_curve_select>& curve, st_symbol& symbol);

// The solid edge that an annotation of the model is attached to, in the plane of the annotation. Null on a sheet,
// where the edge's view draws it, and for an annotation that is attached to anything else.
Ref<st_symbol> BuildUgViewSymbol(const UgObjectRecord& record);

// Turns an entity of the model into the axes of a MATRIX object.
void PlaceEntityInView(int32_t matrix_object, st_record& entity);

}  // namespace ostrel
