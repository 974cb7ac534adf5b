/*
 * Turns point, curve and pattern records into geometry entities, giving null when a record is of
 * another kind, is incomplete or fails its entity check. Points, lines, arcs, ellipses and
 * B-curves are opened up to their class data by `OpenGeometry`, then read from the cursor or from
 * the head's fields. Parabolas, hyperbolas and patterns start from the full object record instead.
 * Conics are built in the plane of their matrix and moved into place last; parabolas and
 * hyperbolas are also converted to splines on the way.
 */
#include "nx/records/geometry/curve_readers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "nurbs/basis.h"
#include "nx/records/attributes.h"
#include "nx/records/field_keys.h"
#include "nx/records/geometry/entity_attributes.h"
#include "nx/records/geometry/entity_checks.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/record_links.h"
#include "nx/records/views/layer_visibility.h"
#include "nx/records/views/sheet_curve_list.h"
#include "nx/records/views/view_transforms.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/conics.h"
#include "records/transform/transform.h"
#include "runtime/config.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// A record that is read up to the data of its own class.
struct GeometryRecord {
  // Stands behind the display header, at the first value of the class, so the order of reads from
  // here on is the order of the record.
  RecordCursor in;
  UgFieldValueList fields;
  st_header header;
  bool view_dependent = false;
};

// Leaves the cursor behind the display header and builds the entity header from the name, display
// values, owning view and references. The kind is checked first because the record and the entry
// are dereferenced without a further test.
std::optional<GeometryRecord> OpenGeometry(int32_t object, ObjectKind kind, UgObjectType type) {
  if (!IsUgObjectOfKind(object, kind)) return std::nullopt;
  const UgPartContext& part = CurrentPart();
  RecordCursor in = *OpenUgObjectRecord(part, object);
  UgRecordHead head;
  const bool is_read = ReadUgTypedRecordHead(part, in, type, head);
  // Runs before the result of the head is tested, so the entry gets the attributes found even when
  // the geometry is then given up.
  ReadUgEntryAttributes(*FindUgObjectEntry(object), head.fields);
  if (!is_read) return std::nullopt;

  const UgDisplayHeader display = DecodeUgDisplayHeader(part, in, head.header_ids);
  st_header header = MakeUgEntityHeader(object, GetUgFieldString(head.fields, field_key::kName), display);
  header.view_id = GetUgViewKindCode(GetUgFieldRef(head.fields, field_key::kOwningView, object));
  std::vector<int32_t> references;
  CollectUgReferences(object, head.fields, references);
  CopyUgIdList(references, header);
  return GeometryRecord{in, std::move(head.fields), std::move(header), display.view_dependent};
}

// Lines, arcs and B-curves can belong to a view of the model, which then decides whether they show.
std::optional<GeometryRecord> OpenCurve(int32_t object, ObjectKind kind, UgObjectType type) {
  std::optional<GeometryRecord> record = OpenGeometry(object, kind, type);
  // The full object is read only for view-dependent curves, as the conditions are tested from left
  // to right.
  if (record && record->view_dependent && IsUgObjectVisibleInView(object, ReadUgObject(object))) {
    MarkShownInModelView(record->header);
  }
  return record;
}

// Lines and arcs open with one more integer since NX 5.
void SkipCurveFlags(RecordCursor& in) {
  // Left unread, this integer would shift the coordinates or the centre that follow.
  if (IsUgLevelAtLeast(kUgLevelNx5)) in.SignedInt();
}

// The values that define an ellipse, a parabola or a hyperbola in the plane of its matrix.
struct ConicValues {
  static constexpr size_t kCount = 13;

  // Reads 13 values by position, so callers must check the count first. Values 0 and 1 are the end
  // parameters, 2 the height, 3 to 6 the end points, 7 and 8 the centre or vertex, 9 and 10 the
  // sizes. The direction is stored with y before x: value 12 is x and value 11 is y. All points
  // have z = 0 here; the height is applied later.
  explicit ConicValues(std::span<const double> values)
      : start{.parameter = values[0], .point = Zel_Point3D(values[3], values[4], 0)},
        end{.parameter = values[1], .point = Zel_Point3D(values[5], values[6], 0)},
        height(values[2]),
        position{.location = {values[7], values[8], 0}, .ref_direction = {values[12], values[11], 0}},
        first_size(values[9]),
        second_size(values[10]) {}

  st_trim start;
  st_trim end;
  double height;  // Of the plane, along its normal.
  st_axis2_placement position;
  double first_size;
  double second_size;
};

// Moves a conic out of the plane of its matrix and gives it its attributes.
Ref<st_trimmed_curve> PlaceConic(Ref<st_trimmed_curve> curve, int32_t matrix_object, st_header header) {
  // The matrix moves the geometry before the check, so what is checked is the conic in its final
  // place.
  TransformCurveByUgMatrix(*curve, GetUgViewMatrix(matrix_object));
  // The entity, the select around it and the trimmed curve all carry the same header. The move has
  // to come last, after both copies.
  curve->basis_curve->entity->header = header;
  curve->basis_curve->header = header;
  curve->header = std::move(header);
  return CheckConicEntity(*curve) ? curve : nullptr;
}

// Knots this close to the first of their run are one knot.
void MergeKnots(std::span<const double> knots, st_b_spline_curve& curve) {
  for (const double knot : knots) {
    // Knots 0, 0, 0, 0, 1, 1, 1, 1 become the knots 0 and 1, each with multiplicity 4. The
    // comparison is with the stored first knot of the run, so a chain of tiny steps cannot drift
    // into one long run.
    if (!curve.knots.empty() && std::abs(knot - curve.knots.back()) < bspline::kKnotMergeDistance) {
      ++curve.knot_multiplicities.back();
    } else {
      curve.knots.push_back(knot);
      curve.knot_multiplicities.push_back(1);
    }
  }
}

Ref<st_b_spline_curve> MakeBCurveEntity(const UgFieldValueList& fields) {
  constexpr size_t kValuesPerPole = 4;
  const std::span<const int32_t> shape = GetUgFieldInts(fields, field_key::kSplineShape);
  const std::span<const double> knots = GetUgFieldDoubles(fields, field_key::kSplineKnots);
  const std::span<const double> poles = GetUgFieldDoubles(fields, field_key::kSplinePoles);
  // The signs are checked before the conversion to `size_t`, where a negative count would become
  // huge.
  if (shape.size() != 3 || shape[0] < 0 || shape[1] < 1) return nullptr;
  const auto pole_count = static_cast<size_t>(shape[0]);
  const auto order = static_cast<size_t>(shape[1]);
  // The division counts whole poles only: 10 doubles hold 2. A spline needs poles plus order
  // knots, so 4 poles of order 4 need at least 8.
  if (poles.size() / kValuesPerPole < pole_count || knots.size() < pole_count + order) return nullptr;

  Ref<st_b_spline_curve> curve = st_new_rational_b_spline_curve_with_knots();
  curve->degree = shape[1] - 1;
  curve->control_points_list.reserve(pole_count);
  curve->weights_data.reserve(pole_count);
  for (size_t i = 0; i < pole_count; ++i) {
    const std::span<const double> pole = poles.subspan(i * kValuesPerPole, kValuesPerPole);
    const double weight = pole[3];
    // The coordinates are divided by the weight below, so a zero weight rejects the whole curve.
    if (weight == 0) return nullptr;
    // Stored coordinates are multiplied by the weight: (2, 4, 0, 2) gives the point (1, 2, 0) with
    // weight 2.
    curve->control_points_list.push_back(Zel_Point3D(pole[0], pole[1], pole[2]) / weight);
    curve->weights_data.push_back(weight);
  }
  MergeKnots(knots, *curve);
  return curve;
}

// The stored parameters are not those of our conics, so the ends are taken from the stored points.
Ref<st_trimmed_curve> MakeTrimmedParabola(ConicValues values) {
  Ref<st_parabola> parabola = MakeRecord<st_parabola>();
  parabola->position = values.position;
  // The stored size is four times the focal distance, so 8 gives 2.
  parabola->focal_dist = values.first_size / 4;
  // `values` is a copy, so the new parameters do not reach the caller. The position must be set by
  // now, since the parameter of a point is measured against it.
  for (st_trim* trim : {&values.start, &values.end}) {
    trim->parameter = st_parabola_parameter_of_point(*parabola, *trim->point);
  }
  return st_new_trimmed_curve(st_new_curve_select(parabola), values.start, values.end);
}

Ref<st_trimmed_curve> MakeTrimmedHyperbola(ConicValues values) {
  Ref<st_hyperbola> hyperbola = MakeRecord<st_hyperbola>();
  hyperbola->position = values.position;
  hyperbola->semi_axis = values.first_size;
  hyperbola->semi_imag_axis = values.second_size;
  for (st_trim* trim : {&values.start, &values.end}) {
    trim->parameter = st_hyperbola_parameter_of_point(*hyperbola, *trim->point);
  }
  return st_new_trimmed_curve(st_new_curve_select(hyperbola), values.start, values.end);
}

// The exact form, whatever the configuration says of hyperbolas.
Ref<st_b_spline_curve> ToExactSpline(const Ref<st_trimmed_curve>& conic) {
  constexpr int kDirectMethod = -2;
  std::optional<ScopedValue<int>> method;
  // The setting is changed only until this function returns, when the scoped value puts the old
  // one back. The optional stays empty if there is no current configuration.
  if (const auto& config = GetCurrentConfig()) method.emplace(config->transformation.hyperbola_to_nurbs, kDirectMethod);
  return st_curve_to_bspline(conic);
}

// Builds the conic in its plane with `make`, converts it to a spline there, and only then moves
// the spline and the two trim points to their place in the model.
Ref<st_trimmed_curve> ReadOpenConic(int32_t object, ObjectKind kind, Ref<st_trimmed_curve> (*make)(ConicValues)) {
  if (!IsUgObjectOfKind(object, kind)) return nullptr;
  const UgObjectRecord record = ReadUgObject(object);
  // `ConicValues` indexes up to 12 without a check of its own.
  if (record.finishList.size() < ConicValues::kCount) return nullptr;
  const ConicValues values(record.finishList);
  Ref<st_trimmed_curve> curve = make(values);
  const Ref<st_b_spline_curve> spline = CheckConicEntity(*curve) ? ToExactSpline(curve) : nullptr;
  if (!spline || spline->knots.empty() || !std::ranges::all_of(spline->control_points_list, CheckPointEntity)) {
    return nullptr;
  }

  st_transformation placement = MakeTransformFromUgMatrix(GetUgViewMatrix(record.viewId));
  // The origin of the plane lies `height` along its normal: with the normal (0, 0, 1) and height 5
  // it is (0, 0, 5). The points themselves keep z = 0 until the transform.
  placement.local_origin = placement.axis3 * values.height;
  st_transform_entity(placement, *spline);
  // The trim points are separate from the spline's poles and must go through the same transform,
  // or the ends would stay behind in the plane.
  st_transform_cartesian_point(placement, *curve->trim_1.point);
  st_transform_cartesian_point(placement, *curve->trim_2.point);
  // The conic's parameters mean nothing on the spline that replaces it, so the trim now spans the
  // spline's whole knot range.
  curve->trim_1.parameter = spline->knots.front();
  curve->trim_2.parameter = spline->knots.back();
  curve->basis_curve->entity = spline;

  curve->header = MakeUgEntityHeader(object, record);
  curve->header.view_id = GetUgViewKindCode(record.textValue);
  curve->basis_curve->header = curve->header;
  return curve;
}

}  // namespace

Ref<st_point> ReadUgPoint(int32_t object) {
  std::optional<GeometryRecord> record = OpenGeometry(object, ObjectKind::POINT, UgObjectType::Point);
  if (!record) return nullptr;
  Ref<st_point> point = st_new_cartesian_point_with_infos(ReadUgPoint3D(record->in));
  point->header = std::move(record->header);
  // Failure is asked of the cursor after the reads, so a record that ends too early gives no
  // point.
  return !record->in.failed() && CheckPointEntity(point->coordinates) ? point : nullptr;
}

Ref<st_line> ReadUgLine(int32_t object) {
  std::optional<GeometryRecord> record = OpenCurve(object, ObjectKind::LINE, UgObjectType::Line);
  if (!record) return nullptr;
  SkipCurveFlags(record->in);
  // Read in a statement of its own because C++ does not fix the order in which arguments are
  // evaluated; two reads in one call could swap the ends.
  const Zel_Point3D start = ReadUgPoint3D(record->in);
  Ref<st_line> line = MakeLine(start, ReadUgPoint3D(record->in));
  line->header = std::move(record->header);
  return !record->in.failed() && CheckLineEntity(*line) ? line : nullptr;
}

Ref<st_b_spline_curve> ReadUgBCurve(int32_t object) {
  std::optional<GeometryRecord> record = OpenCurve(object, ObjectKind::BCURVE, UgObjectType::Spline);
  // The shape, knots and poles all come from fields of the head, so the cursor is not used after
  // the record is opened.
  Ref<st_b_spline_curve> curve = record ? MakeBCurveEntity(record->fields) : nullptr;
  if (!curve || !CheckBCurveEntity(*curve)) return nullptr;
  curve->header = std::move(record->header);
  return curve;
}

Ref<st_trimmed_curve> ReadUgArc(int32_t object) {
  std::optional<GeometryRecord> record = OpenCurve(object, ObjectKind::ARC, UgObjectType::Arc);
  if (!record) return nullptr;
  RecordCursor& in = record->in;
  SkipCurveFlags(in);
  Ref<st_circle> circle = st_new_circle();
  circle->position.location = ReadUgPoint3D(in);
  circle->radius = in.Double();
  // An arc stores only its end parameters, not end points as the other conics do.
  const st_trim start = st_trim::AtParameter(in.Double());
  const st_trim end = st_trim::AtParameter(in.Double());
  const int32_t matrix = in.ObjectRef();
  // Tested before the matrix is looked up, so a reference from a broken read is not followed.
  if (in.failed()) return nullptr;
  return PlaceConic(st_new_trimmed_curve(st_new_curve_select(circle), start, end), matrix, std::move(record->header));
}

Ref<st_trimmed_curve> ReadUgEllipse(int32_t object) {
  std::optional<GeometryRecord> record = OpenGeometry(object, ObjectKind::ELLIPSE, UgObjectType::Conic);
  if (!record) return nullptr;
  const std::span<const double> stored = GetUgFieldDoubles(record->fields, field_key::kValues);
  if (stored.size() < ConicValues::kCount) return nullptr;
  const ConicValues values(stored);
  Ref<st_ellipse> ellipse = MakeRecord<st_ellipse>();
  ellipse->position = values.position;
  // The height goes into z before the matrix is applied, which carries the ellipse along its
  // normal. The trim points below need the same z to stay on the curve.
  ellipse->position.location.z = values.height;
  ellipse->semi_axis_1 = values.first_size;
  ellipse->semi_axis_2 = values.second_size;
  Ref<st_trimmed_curve> curve = st_new_trimmed_curve(st_new_curve_select(ellipse), values.start, values.end);
  curve->trim_1.point->z = curve->trim_2.point->z = values.height;

  const bool has_matrix = GetUgFieldIntCount(record->fields, field_key::kMatrix) == 1;
  // Without exactly one stored reference, 0 is passed on as the matrix object.
  const int32_t matrix = has_matrix ? GetUgFieldRef(record->fields, field_key::kMatrix, object) : 0;
  return PlaceConic(std::move(curve), matrix, std::move(record->header));
}

Ref<st_trimmed_curve> ReadUgParabola(int32_t object) {
  return ReadOpenConic(object, ObjectKind::PARABOLA, MakeTrimmedParabola);
}

Ref<st_trimmed_curve> ReadUgHyperbola(int32_t object) {
  return ReadOpenConic(object, ObjectKind::HYPERBOLA, MakeTrimmedHyperbola);
}

Ref<st_point> ReadUgPattern(int32_t object) {
  constexpr size_t kValueCount = 13;
  constexpr size_t kOrigin = 9;
  if (!IsUgObjectOfKind(object, ObjectKind::PAT)) return nullptr;
  const UgObjectRecord record = ReadUgObject(object);
  const std::vector<double>& values = record.finishList;
  // The count must match exactly here, whereas the conics accept more values. The origin is taken
  // from indexes 9, 10 and 11.
  if (values.size() != kValueCount) return nullptr;
  Ref<st_point> point = st_new_cartesian_point_with_infos({values[kOrigin], values[kOrigin + 1], values[kOrigin + 2]});
  // Only the colour and the layer are set on this point; it gets no name, view or references from
  // the record.
  SetEntityColour(record.colour, *point);
  point->header.layer = record.layer;
  return point;
}

}  // namespace ostrel
