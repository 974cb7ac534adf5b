/*
 * Resolves an object reference to a curve select by one of two routes. A reference at or beyond
 * the part's own object count is first looked up among the component entities. Where that finds no
 * single entity, the kind of the object picks a reader. Both routes put a header on the select as
 * well as on the entity.
 */
#include "nx/annotations/curves/drawing_curve.h"

#include <vector>

#include "nx/annotations/curves/annotation_pieces.h"
#include "nx/partfile/part_context.h"
#include "nx/records/geometry/curve_readers.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/component_tables.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/sheet_curve_list.h"
#include "records/entity.h"

namespace ostrel {
namespace {

// The entity of a component's object, when it has exactly one.
Ref<st_record> FindForeignEntity(int32_t reference) {
  const auto& get_entities = CurrentPart().components->get_object_entities;
  // A lower number is an object of this part. The callback can be unset, so it is tested before
  // the call.
  if (reference < GetUgObjectCount() || !get_entities) return nullptr;
  const std::vector<Ref<st_record>> entities = get_entities(reference);
  return entities.size() == 1 ? entities.front() : nullptr;
}

Ref<st_record> ReadCurveOfKind(int32_t object, ObjectKind kind) {
  using enum ObjectKind;
  switch (kind) {
    case LINE:
      return ReadUgLine(object);
    case ELLIPSE:
      return ReadUgEllipse(object);
    case PARABOLA:
      return ReadUgParabola(object);
    case HYPERBOLA:
      return ReadUgHyperbola(object);
    case ARC:
      return ReadUgArc(object);
    case BCURVE:
    case TLINE_automatic:
      return ReadUgBCurve(object);
    case ANN_LINE_extension_line1:
    case ANN_LINE_dimension_line1:
      return ConvertUgCurveObject(object, kind);
    default:
      return nullptr;
  }
}

}  // namespace

Ref<st_curve_select> ConvertUgCurve(int32_t reference) {
  if (const Ref<st_record> foreign = FindForeignEntity(reference)) {
    Ref<st_curve_select> select = st_new_curve_select(foreign);
    select->header = st_get_entity_header(foreign.get());
    return select;
  }
  // A null entity still gets a select, which keeps the result non-null; the next line returns
  // before anything dereferences the entity.
  Ref<st_curve_select> select = st_new_curve_select(ReadCurveOfKind(reference, GetUgObjectKind(reference)));
  if (!select->entity) return select;
  ApplyRecordFontToEntity(ReadUgObject(reference), *select->entity);
  // Copied only after the record has been applied, so the select also gets what that step set.
  select->header = select->entity->header;
  return select;
}

}  // namespace ostrel
