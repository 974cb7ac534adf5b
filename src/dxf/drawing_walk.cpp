// The walk over a drawing.
#include "dxf/drawing_walk.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/annotations/dimension_text.h"
#include "dxf/annotations/dimensions.h"
#include "dxf/annotations/hatch.h"
#include "dxf/annotations/terminators.h"
#include "dxf/annotations/text_entities.h"
#include "dxf/entities/anonymous_block.h"
#include "dxf/entities/curve_dispatch.h"
#include "dxf/entities/curve_entities.h"
#include "records/annotation/symbol_glyphs.h"
#include "records/transform/transform.h"
#include "runtime/config.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

// The subordinate flag of an entity that lives only as an element of a set.
constexpr int kElementOfSet = 2;

// Each entry passes through WriteEntity, so one that is refused is taken out without its
// neighbours. No view transformation goes along: it is for the direct entries of a view.
void WriteEntities(DxfWriterContext& writer, const std::vector<Ref<st_tagged_select>>& selects) {
  for (const Ref<st_tagged_select>& select : selects) WriteEntity(writer, select);
}

void WriteCurveSet(DxfWriterContext& writer, st_geometric_curve_set& set) {
  if (!set.header.IsBlanked()) WriteAsBlock(writer, [&] { WriteEntities(writer, set.elements); });
}

// Moved copies of the parent's elements.
st_geometric_set ExpandGeometricSetReplica(const st_geometric_set_replica& replica) {
  st_geometric_set set;
  set.header = replica.header;
  // The first flag is that of the parent, the second the replica's own.
  set.flags = {replica.parent_set->flags[0], replica.flag};
  for (const Ref<st_tagged_select>& element : replica.parent_set->elements) {
    if (!element) continue;
    set.elements.push_back(CopyRecord(*element));
    // The element at the back is the copy that was just added. Without a transformation the copies
    // stay where the elements of the parent are.
    if (replica.transformation) st_transform_geometric_set_select_entity(*replica.transformation, *set.elements.back());
  }
  return set;
}

void WriteGeometricSetReplica(DxfWriterContext& writer, const st_geometric_set_replica& replica) {
  if (!replica.parent_set) return;
  // The expanded set is a temporary one, written by the same path as a set that the drawing holds
  // itself.
  st_geometric_set set = ExpandGeometricSetReplica(replica);
  WriteGeometricSet(writer, set);
}

void SpreadColour(st_symbol& symbol) {
  const auto paint = [&](const auto& part) {
    // Empty slots have to be tested for: WriteTextEntity drops them from the runs, but only later.
    if (part) part->header.colour = symbol.header.colour;
  };
  paint(symbol.text);
  if (symbol.text) std::ranges::for_each(symbol.text->collected_text, paint);
  std::ranges::for_each(symbol.leaders, paint);
}

void WriteSymbol(DxfWriterContext& writer, st_symbol& symbol) {
  if (symbol.header.IsBlanked()) return;
  // The colour is spread before anything is written. With this hierarchy the text does not take
  // the colour of its first run, so the colour set here lasts.
  if (CurrentOptions().attribute.hierarchy == 1) SpreadColour(symbol);
  WriteAsBlock(writer, [&] {
    if (symbol.text) WriteTextEntity(writer, *symbol.text);
    WriteEntities(writer, symbol.elements);
    for (const Ref<st_leader_terminator>& leader : symbol.leaders) WriteLeaderTerminator(writer, leader.get());
  });
}

// Writes nothing for a record that is no annotation.
void WriteAnnotation(DxfWriterContext& writer, st_record* entity) {
  if (auto* text = As<st_composite_text>(entity)) return WriteTextEntity(writer, *text);
  if (auto* symbol = As<st_symbol>(entity)) return WriteSymbol(writer, *symbol);
  if (auto* dimension = As<st_dimension>(entity)) return WriteDimension(writer, *dimension);
  // These two kinds are recognised by their exact type code, so a record with another code does
  // not match, whatever it is derived from.
  if (entity->type() == ZEL_TYPE_DIMENSION_CURVE) return WriteDimensionCurve(writer, As<st_dimension_curve>(entity));
  if (entity->type() == ZEL_TYPE_LEADER_TERMINATOR) {
    return WriteLeaderTerminator(writer, As<st_leader_terminator>(entity));
  }
  auto* area = As<st_fill_area_occurrence>(entity);
  if (area && CurrentOptions().suppression.hachures != 1) WriteHatchEntity(writer, *area);
}

// An annotation that is still in the coordinates of its view.
void WriteMovedAnnotation(DxfWriterContext& writer, st_record& annotation, int view_id,
                          const std::optional<st_transformation>& transformation) {
  // The header is set before the move and the writing, since this path does not go through
  // InheritFromSelect for the annotation.
  annotation.header.material_id = 0;
  annotation.header.view_id = view_id;
  st_transform_entity(transformation, &annotation);
  WriteAnnotation(writer, &annotation);
}

void WriteDrawingReplica(DxfWriterContext& writer, st_drawing_replica& replica) {
  // The annotation is placed in the view of the replica, not in the one its own header names.
  if (replica.entity) WriteMovedAnnotation(writer, *replica.entity, replica.header.view_id, replica.transformation);
}

// Whether a MAT_ option says that dimensions of this kind take the view's transformation once more.
bool TakesViewTransformation(TypeCode kind) {
  const TransformationOptions& options = CurrentOptions().transformation;
  return (kind == ZEL_TYPE_ANGULAR_DIMENSION && options.mat_ang != 0) ||
         (kind == ZEL_TYPE_DIAMETER_DIMENSION && options.mat_diam != 0) ||
         (kind == ZEL_TYPE_LINEAR_DIMENSION && options.mat_lin != 0) ||
         (kind == ZEL_TYPE_RADIUS_DIMENSION && options.mat_rad != 0);
}

// Unlike a curve select, a tagged select leaves most entities their own look.
void InheritFromSelect(st_record& entity, const st_header& select) {
  st_header& header = entity.header;
  const TypeCode kind = entity.type();
  header.view_id = select.view_id;
  // A curve replica takes the view alone from the select.
  if (kind == ZEL_TYPE_CURVE_REPLICA) return;
  header.subordinate_flag = select.subordinate_flag;
  // The test relies on the order of the type codes: those of annotations are greater than that of
  // a geometric set. A new code has to keep to this order.
  if (kind > ZEL_TYPE_GEOMETRIC_SET) return;  // an annotation
  InheritReferences(header, select);
  // Only these two kinds take a colour from the select here: a spline with its line type, a
  // trimmed curve with its layer.
  if (kind == ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) {
    header.colour = select.colour;
    header.line_type = select.line_type;
  } else if (kind == ZEL_TYPE_TRIMMED_CURVE) {
    header.colour = select.colour;
    header.layer = select.layer;
  }
}

// The moves that take a view's entities to the sheet, in order.
std::vector<st_transformation> PlacementsOf(const st_view& view, const Zel_Point3D& place, double scale) {
  std::vector<st_transformation> placements;
  if (view.transformation && CurrentOptions().transformation.explose_group == 0) {
    placements.push_back(*view.transformation);
  }
  if (view.second_transformation) placements.push_back(*view.second_transformation);
  const Zel_Point3D origin(place.x, place.y, 0);
  placements.push_back({.local_origin = origin, .scale = scale});
  if (view.rotation != 0) {
    const Zel_Vector3D x_axis(std::cos(view.rotation), std::sin(view.rotation), 0);
    st_transformation rotation{.axis1 = x_axis, .axis2 = kUnitZ.Cross(x_axis)};
    Zel_Point3D turned = origin;
    // Until local_origin is set the rotation turns about the origin of the sheet, so this tells
    // where it would carry the place.
    st_transform_cartesian_point(rotation, turned);
    // The shift that brings the place back to itself. For a place at (10, 0) and a quarter turn,
    // the turned point is (0, 10) and the shift (10, -10), whose sum is (10, 0) again.
    rotation.local_origin = origin - turned;
    placements.push_back(rotation);
  }
  return placements;
}

// What the user is told of an entity that is left out.
std::string_view WhatIsLeftOut(const st_record& entity) {
  if (const auto* curve = As<st_curve_select>(&entity); curve && curve->entity) return WhatIsLeftOut(*curve->entity);
  if (const auto* replica = As<st_drawing_replica>(&entity); replica && replica->entity) {
    return WhatIsLeftOut(*replica->entity);
  }
  if (const auto* trimmed = As<st_trimmed_curve>(&entity); trimmed && trimmed->basis_curve) {
    return WhatIsLeftOut(*trimmed->basis_curve);
  }
  if (const auto* replica = As<st_curve_replica>(&entity); replica && replica->parent_curve) {
    return WhatIsLeftOut(*replica->parent_curve);
  }
  switch (entity.type()) {
    case ZEL_TYPE_LINE:
      return "A line";
    case ZEL_TYPE_POLYLINE:
      return "A polyline";
    case ZEL_TYPE_CIRCLE:
      return "A circle or arc";
    case ZEL_TYPE_ELLIPSE:
      return "An ellipse";
    case ZEL_TYPE_CARTESIAN_POINT:
    case ZEL_TYPE_CARTESIAN_POINT_WITH_INFOS:
    case ZEL_TYPE_POINT_REPLICA:
      return "A point";
    case ZEL_TYPE_COMPOSITE_TEXT:
      return "A text";
    case ZEL_TYPE_SYMBOL:
      return "A symbol";
    case ZEL_TYPE_LEADER_TERMINATOR:
      return "A leader";
    case ZEL_TYPE_ANNOTATION_FILL_AREA_OCCURRENCE:
      return "A hatch";
    case ZEL_TYPE_GEOMETRIC_CURVE_SET:
    case ZEL_TYPE_GEOMETRIC_SET:
    case ZEL_TYPE_GEOMETRIC_SET_REPLICA:
      return "A group of entities";
    default:
      break;
  }
  // These are families of several types, so they are tested by class after the single type codes.
  if (As<st_b_spline_curve>(&entity)) return "A spline";
  if (As<st_dimension>(&entity) || As<st_dimension_curve>(&entity)) return "A dimension";
  return "A curve";
}

// Writes what the select holds, which is there and not blanked.
void WriteSelected(DxfWriterContext& writer, st_tagged_select& select,
                   const std::optional<st_transformation>& view_transformation) {
  st_record* entity = select.entity.get();
  const st_header& look = select.header;
  // Such a dimension is moved once more before it is written, and takes from the select nothing
  // but the view.
  if (TakesViewTransformation(entity->type())) {
    return WriteMovedAnnotation(writer, *entity, look.view_id, view_transformation);
  }
  // The writers below read the header of the entity, so it has to be complete before one of them
  // is called.
  InheritFromSelect(*entity, look);

  // The first kind that matches decides. What matches none of them is left to WriteAnnotation.
  if (auto* curve = As<st_curve_select>(entity)) return WriteCurveEntity(writer, st_add_reference(curve));
  if (auto* point = As<st_point>(entity)) return WritePointEntity(writer, *point);
  if (auto* replica = As<st_point_replica>(entity)) return WritePointReplica(writer, *replica);
  if (auto* line = As<st_line>(entity)) return WriteLineEntity(writer, *line);
  if (auto* polyline = As<st_polyline>(entity)) return WritePolylineEntity(writer, *polyline);
  if (auto* circle = As<st_circle>(entity)) return WriteCircleOrArcEntity(writer, *circle);
  if (auto* ellipse = As<st_ellipse>(entity)) return WriteEllipseEntity(writer, *ellipse);
  if (auto* spline = As<st_b_spline_curve>(entity)) return WriteBsplineCurve(writer, *spline, spline->header, look);
  if (auto* trimmed = As<st_trimmed_curve>(entity)) return WriteTrimmedOrCutCurve(writer, *trimmed, look);
  if (auto* replica = As<st_curve_replica>(entity)) return WriteCurveReplica(writer, *replica);
  if (auto* composite = As<st_composite_curve>(entity)) return WriteCompositeCurve(writer, *composite);
  if (auto* set = As<st_geometric_curve_set>(entity)) return WriteCurveSet(writer, *set);
  if (auto* replica = As<st_geometric_set_replica>(entity)) return WriteGeometricSetReplica(writer, *replica);
  if (auto* set = As<st_geometric_set>(entity)) return WriteGeometricSet(writer, *set);
  if (auto* replica = As<st_drawing_replica>(entity)) return WriteDrawingReplica(writer, *replica);
  WriteAnnotation(writer, entity);
}

// An entity is hidden when either the select or the entity itself is blanked.
bool IsShown(const Ref<st_tagged_select>& select) {
  return select && select->entity && !select->header.IsBlanked() && !select->entity->header.IsBlanked();
}

}  // namespace

void WriteView(DxfWriterContext& writer, st_view& view, const Zel_Point3D& place) {
  if (CurrentOptions().transformation.gdt_to_symbol == 1) st_convert_view_symbol_texts(view);
  // A scale that is zero, negative or within the tolerance would collapse or mirror the view, so
  // it counts as 1.
  const double scale = view.scale > kPointTolerance ? view.scale : 1.0;
  // From here on the placements carry the scale, and the record no longer states it.
  view.scale = 1.0;
  SetTerminatorScale(writer, 1.0);
  SetDimensionScaleFromView(writer, scale);
  // From the first view on, transformations scale the height of their origin too.
  if (const auto& config = GetCurrentConfig()) config->suppression.vue = 1;

  const std::vector<st_transformation> placements = PlacementsOf(view, place, scale);
  for (const Ref<st_tagged_select>& entry : view.entries) {
    if (!entry) continue;
    // The entries are moved in place. Writing the same view a second time would move them again.
    for (const st_transformation& placement : placements) st_transform_geometric_set_select_entity(placement, *entry);
    entry->header.material_id = std::max(entry->header.material_id, 0);
    // An entry of a view stands by itself, unlike an element of a set, and belongs to no view in
    // the file since it is now in the coordinates of the sheet.
    entry->header.subordinate_flag = 0;
    entry->header.view_id = 0;
    // The view's own transformation goes along for the dimensions that a MAT_ option sends through
    // it once more.
    WriteEntity(writer, entry, view.transformation);
  }
}

void WriteEntity(DxfWriterContext& writer, const Ref<st_tagged_select>& select,
                 const std::optional<st_transformation>& view_transformation) {
  if (!IsShown(select)) return;
  // Every entity of a drawing comes this way, and goes into the file whole or not at all.
  const DxfFileMark mark = MarkDxfFile(writer);
  WriteSelected(writer, *select, view_transformation);
  if (RefusedSince(writer, mark) == 0) return;
  // All that was written since the mark is taken back, including what the entity wrote before the
  // number that was refused.
  RewindDxfFile(writer, mark);
  WriteReadReportWarning(std::string(WhatIsLeftOut(*select->entity)) + " whose numbers are not finite was left out.");
}

// Sets no mark of its own, so a refused number counts against the entity around it, which is then
// left out as a whole.
void WritePartOfEntity(DxfWriterContext& writer, const Ref<st_tagged_select>& select) {
  if (IsShown(select)) WriteSelected(writer, *select, std::nullopt);
}

void WriteGeometricSet(DxfWriterContext& writer, st_geometric_set& set, SetElements elements) {
  // A set may be held in a more specific form. That form takes the view of the set and is written
  // in its place, and the set's own elements are passed over.
  if (set.specific) set.specific->header.view_id = set.header.view_id;
  if (auto* curves = As<st_geometric_curve_set>(set.specific)) return WriteCurveSet(writer, *curves);
  if (auto* replica = As<st_geometric_set_replica>(set.specific)) return WriteGeometricSetReplica(writer, *replica);
  for (const Ref<st_tagged_select>& element : set.elements) {
    if (!element) continue;
    // Set on the selects before any is written, because InheritFromSelect hands both values on to
    // the entities.
    element->header.subordinate_flag = kElementOfSet;
    element->header.view_id = set.header.view_id;
  }
  WriteAsBlock(writer, [&] {
    // Alone lets a refused element drop out by itself. Otherwise the elements are written as
    // parts, and one refusal takes the whole set with it.
    if (elements == SetElements::Alone) return WriteEntities(writer, set.elements);
    for (const Ref<st_tagged_select>& element : set.elements) WritePartOfEntity(writer, element);
  });
}

}  // namespace ostrel
