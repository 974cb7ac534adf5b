// A transformed record must describe the transformed geometry.

#include <vector>

#include "record_samples.h"
#include "records/bridges/bicubic_grid.h"
#include "records/geometry/curves/evaluation.h"
#include "records/roughness.h"
#include "records/transform/by_kind.h"
#include "records/transform/rotation.h"
#include "support/runtime_scopes.h"
#include "util/zel_axis_system.h"

namespace ostrel::test {
namespace {

// Transforms records in place and checks that the geometry they describe lands where the mapped
// points should be. Most cases apply kQuarterTurn to a small record and compare a point read back
// from it with QuarterTurned of the original, which for this start is (6, 22, 30). Others check
// lengths, angles and the select that holds a record. The cases with nested or shared records
// check which parts move, which stay, and that nothing moves twice. Since the changes happen in
// place, a case that needs the original keeps a copy or a known value.
const Zel_Point3D kStart{1, 2, 0};

// Returns a new line on each call, so two selects share geometry only where a case passes the same
// one twice. The direction is (3, 4, 0), or (0.6, 0.8, 0) at unit length.
Ref<st_curve_select> LineSelect() { return st_new_curve_select(MakeLine(kStart, {4, 6, 0})); }

// Reads the line through the select, so it sees changes made to the record after the select was
// built.
Zel_Point3D StartOf(const Ref<st_curve_select>& select) { return HeldAs<st_line>(select)->pnt; }

TEST(Transform, Modes) {
  // Starts from a fresh (1, 2, 3) each time, because the transformation overwrites its point.
  const auto map = [](const st_transformation& placement, TransformMode mode) {
    Zel_Point3D point{1, 2, 3};
    st_transform_cartesian_point(placement, point, mode);
    return point;
  };
  // Forward scales and turns the point, then adds the origin unscaled: (10 - 2 * 2, 20 + 2 * 1, 30
  // + 2 * 3).
  EXPECT_TRUE(IsAt(map(kQuarterTurn, TransformMode::Forward), {6, 22, 36}));
  // ScaledForward scales the origin as well: x is 2 * (10 - 2) = 16.
  EXPECT_TRUE(IsAt(map(kQuarterTurn, TransformMode::ScaledForward), {16, 42, 66}));
  // Inverse takes the origin away, leaving (-9, -18, -27), measures that along the axes as (-18,
  // 9, -27) and multiplies by the scale.
  EXPECT_TRUE(IsAt(map(kQuarterTurn, TransformMode::Inverse), {-36, 18, -54}));
  // Compose leaves a bare point as it is; it matters for records that carry a transformation of
  // their own.
  EXPECT_TRUE(IsAt(map(kQuarterTurn, TransformMode::Compose), {1, 2, 3}));
  // A scale of 0 counts as no scaling, so the point does not collapse onto the origin.
  EXPECT_TRUE(IsAt(map({.scale = 0}, TransformMode::Forward), {1, 2, 3}));
  EXPECT_EQ(st_transform_entity(std::nullopt, st_new_line().get()), kRecordNullArgument);

  const ScopedConfig config;
  // Switching this on changes z alone: 66 as in ScaledForward, with x and y as in Forward. It
  // comes last because the setting would alter the Forward check above.
  config->suppression.vue = 1;
  EXPECT_TRUE(IsAt(map(kQuarterTurn, TransformMode::Forward), {6, 22, 66}));
}

TEST(Transform, CurvesEvaluateToTheTransformedPoints) {
  const st_axis2_placement tilted{.location = {1, 2, 3}, .ref_direction = {0.6, 0, 0.8}, .axis = kUnitY};
  const Ref<st_circle> circle = st_new_circle_from_zel_points(tilted.location, tilted.ref_direction, tilted.axis, 5);
  const auto ellipse = MakeRecord<st_ellipse>();
  ellipse->position = tilted, ellipse->semi_axis_1 = 4, ellipse->semi_axis_2 = 1;
  const Ref<st_b_spline_curve> spline = st_new_rational_b_spline_curve_with_knots();
  spline->degree = 2, spline->control_points_list = {{0, 0, 0}, {1, 3, 1}, {4, 0, 2}};
  spline->knots = {0, 1}, spline->knot_multiplicities = {3, 3}, spline->weights_data = {1, 2, 1};
  const Ref<st_composite_curve> composite = st_new_composite_curve();
  composite->segments = {st_new_composite_curve_segment(LineSelect())};
  const Ref<st_parametric_curve> parametric = st_new_parametric_curve();
  parametric->pieces = {{.coefficients = {{1, 2, 3}, {1, 0, 0}, {0, 2, 1}}, .t_end = 1}}, parametric->t_end = 1;

  for (const Ref<st_record>& curve : std::vector<Ref<st_record>>{
           MakeLine(kStart, {4, 6, 1}), circle, ellipse, spline, composite, parametric,
           st_new_trimmed_curve(st_new_curve_select(circle), st_trim::AtPoint({4, 2, 7}), st_trim::AtParameter(2))}) {
    SCOPED_TRACE(curve->type());
    const Ref<st_curve_select> source = st_new_curve_select(curve);
    // The source must stay untouched, since its points supply the expected values.
    const Ref<st_curve_select> moved = CopyRecord(source);
    // Goes by way of an axis system, so the conversion has to carry the scale of 2 as well as the
    // axes and the origin.
    ASSERT_EQ(st_transform_entity_by_axis_system(st_transformation_to_axis_system(kQuarterTurn), *moved), kRecordDone);
    EXPECT_TRUE(IsAt(st_curve_start_point(moved).value(), QuarterTurned(st_curve_start_point(source).value())));
    EXPECT_TRUE(IsAt(st_curve_end_point(moved).value(), QuarterTurned(st_curve_end_point(source).value())));
    if (curve == parametric) continue;
    // The same parameter must reach matching points on both curves, so the transformation has to
    // preserve the parameterization and not just the shape.
    EXPECT_TRUE(IsAt(st_evaluate_curve(moved, 0.3).value(), QuarterTurned(st_evaluate_curve(source, 0.3).value())));
  }
}

TEST(Transform, OffsetsAndOpenConicsScaleThroughTheirSelect) {
  const Ref<st_offset_curve> offset = st_new_offset_curve_3d();
  offset->basis_curve = LineSelect(), offset->distance = 3, offset->ref_direction = kUnitX;
  const auto parabola = MakeRecord<st_parabola>();
  parabola->focal_dist = 3;
  st_transform_entity(kQuarterTurn, *st_new_curve_select(offset));
  st_transform_entity(kQuarterTurn, *st_new_curve_select(parabola));
  // A negative scale must not turn the focal distance negative: 3 becomes 6 above and stays 6
  // here.
  st_transform_entity(st_transformation{.scale = -1}, *st_new_curve_select(parabola));

  EXPECT_EQ(offset->distance, 6);
  // A direction is turned but neither scaled nor shifted, so X becomes exactly Y.
  EXPECT_TRUE(IsAt(offset->ref_direction, kUnitY));
  EXPECT_TRUE(IsAt(StartOf(offset->basis_curve), QuarterTurned(kStart)));
  EXPECT_EQ(parabola->focal_dist, 6);
}

TEST(Transform, TheElementOfASetMovesByUnitAxes) {
  const Ref<st_tagged_select> element = st_new_tagged_select(st_new_cartesian_point_with_infos({1, 0, 0}));
  // An axis of length 5 is brought to unit length for an element of a set, so the point stays at
  // 1. With keep_axis_lengths the length counts and the point goes to 5.
  st_transform_entity(st_transformation{.axis1 = {5, 0, 0}}, *element);
  EXPECT_TRUE(IsAt(element->Get<st_point>()->coordinates, {1, 0, 0}));
  st_transform_entity(st_transformation{.axis1 = {5, 0, 0}, .keep_axis_lengths = true}, *element);
  EXPECT_TRUE(IsAt(element->Get<st_point>()->coordinates, {5, 0, 0}));
}

Zel_Point3D PatchPoint(const st_parametric_surface_patch& patch, double u, double v) {
  Zel_Point3D point;
  for (std::size_t r = 0; r < patch.coefficients.size(); ++r) {
    for (std::size_t s = 0; s < patch.coefficients[r].size(); ++s) {
      // Powers are taken from the patch's own start. At the start itself std::pow(0, 0) is 1, so
      // the constant coefficient still counts.
      point += std::pow(u - patch.u_start, r) * std::pow(v - patch.v_start, s) * patch.coefficients[r][s];
    }
  }
  return point;
}

TEST(Transform, ABicubicSurfaceKeepsItsShape) {
  // Two patches of z = u^3 v^2, the first stretched back to u = 0.
  HermiteGrid grid{.u = {0.5, 1, 3}, .v = {0, 2}};
  for (const double u : grid.u) {
    for (const double v : grid.v) {
      // A node holds the point, its derivatives by u and by v, and the mixed one. Nodes run
      // through v first for a given u, which is the order the grid expects.
      grid.nodes.push_back(
          {{u, v, u * u * u * v * v}, {1, 0, 3 * u * u * v * v}, {0, 1, 2 * u * u * u * v}, {0, 0, 6 * u * u * v}});
    }
  }
  const Ref<st_parametric_surface> surface = st_new_parametric_surface();
  ASSERT_TRUE(BuildBicubicGridSurface(grid, *surface));
  // The first knot is 0 although the grid starts at 0.5: the first patch is extended backwards.
  // The inner multiplicity of 3 is that of cubic patches joined end to end.
  EXPECT_EQ(surface->u_knots, (std::vector<double>{0, 1, 3}));
  EXPECT_EQ(surface->u_multiplicities, (std::vector<int32_t>{4, 3, 4}));

  const Ref<st_surface_select> select = st_new_surface_select(surface);
  st_transform_entity(kQuarterTurn, *select);
  ASSERT_EQ(select->kind(), ZEL_TYPE_PARAMETRIC_SURFACE);
  // The parameter 0.25 lies before the first grid line, in the extended part. The shape is itself
  // cubic in u, so the extension still follows it: 0.25^3 * 1^2 = 1/64.
  EXPECT_TRUE(IsAt(PatchPoint(surface->patches[0][0], 0.25, 1), QuarterTurned({0.25, 1, 1.0 / 64})));
  EXPECT_TRUE(IsAt(PatchPoint(surface->patches[1][0], 2, 1.5), QuarterTurned({2, 1.5, 18})));
}

TEST(Transform, AnyOtherParametricSurfaceBecomesABSpline) {
  const Ref<st_parametric_surface> surface = st_new_parametric_surface();
  surface->patches = {{{.coefficients = {{{1, 2, 0}, kUnitY}, {kUnitX, {}}}, .u_end = 1, .v_end = 1}}};
  const Ref<st_surface_select> select = st_new_surface_select(surface);
  st_transform_entity(kQuarterTurn, *select);
  // The select now holds a different kind of record, so a caller has to read the surface from the
  // select again. The patch here has 2 by 2 coefficients, unlike the bicubic one that keeps its
  // kind.
  ASSERT_EQ(select->kind(), ZEL_TYPE_B_SPLINE_SURFACE_WITH_KNOTS);
  EXPECT_TRUE(IsAt(select->Get<st_b_spline_surface>()->control_points_list[1][1], QuarterTurned({2, 3, 0})));
}

TEST(Transform, ReplicasApplyTheirOwnTransformationFirstAndOnce) {
  const st_transformation shift{.local_origin = {100, 0, 0}};
  // The replica's own shift comes first, giving (101, 2, 0) and then (6, 222, 30). In the opposite
  // order the result would be (106, 22, 30).
  const Zel_Point3D expected = QuarterTurned({101, 2, 0});

  st_curve_replica curve;
  curve.parent_curve = LineSelect(), curve.transformation = shift;
  st_geometric_set_replica set;
  const Ref<st_curve_select> member = LineSelect();
  set.parent_set = st_new_geometric_set(), set.transformation = shift;
  set.parent_set->elements = {st_new_tagged_select(member)};
  const Ref<st_drawing_replica> note = st_new_drawing_replica(SampleText("a"), shift);
  for (st_record* replica : std::initializer_list<st_record*>{&curve, &set, note.get()}) {
    st_transform_entity(kQuarterTurn, *replica);
    // The second, neutral transformation would add the shift of 100 again if the replica had not
    // dropped it once it was applied.
    st_transform_entity(st_transformation(), *replica);
  }
  EXPECT_TRUE(IsAt(StartOf(curve.parent_curve), expected));
  EXPECT_TRUE(IsAt(StartOf(member), expected));
  EXPECT_TRUE(IsAt(*GetItemLeafWord(*note->Get<st_composite_text>(), 0), expected));
  EXPECT_FALSE(note->transformation);

  const auto surface = MakeRecord<st_surface_replica>();
  const Ref<st_cylindrical_surface> cylinder = st_new_cylindrical_surface();
  cylinder->radius = 1;
  surface->parent_surface = st_new_surface_select(cylinder), surface->transformation.scale = 5;
  st_transform_entity(kQuarterTurn, *st_new_surface_select(surface));
  // A surface replica held by a select works differently: its own scale of 5 goes into the parent,
  // and the new transformation is stored on the replica in its place, not applied to the cylinder.
  EXPECT_EQ(cylinder->radius, 5);
  EXPECT_EQ(surface->transformation.scale, 2);
}

TEST(Transform, AnEdgeThatTwoFacesShareMovesOnce) {
  const auto edge = MakeRecord<st_edge_curve>();
  edge->edge_geometry = LineSelect();
  // Both ends are the same vertex, which can thus be reached twice from each of the two faces.
  edge->edge_start = edge->edge_end = st_new_vertex();
  edge->edge_start->vertex_geometry = kStart;
  const Ref<st_connected_face_set> faces = st_new_closed_shell();
  for (int i = 0; i < 2; ++i) {
    const auto loop = MakeRecord<st_edge_loop>();
    loop->edge_list.emplace_back(MakeRecord<st_oriented_edge>())->edge_element = edge;
    const auto surface = MakeRecord<st_face_surface>();
    surface->bounds.emplace_back(st_new_face_bound())->bound = loop;
    const auto oriented = MakeRecord<st_oriented_face>();
    oriented->face_element = st_new_face(), oriented->face_element->specific = surface;
    faces->cfs_faces.emplace_back(st_new_face())->specific = oriented;
  }
  st_shell shell;
  shell.specific = faces;
  st_transform_entity(kQuarterTurn, shell);
  // Moved once, the start is (6, 22, 30). Moving it again for the second face would give (-34, 32,
  // 90).
  EXPECT_TRUE(IsAt(StartOf(edge->edge_geometry), QuarterTurned(kStart)));
  EXPECT_TRUE(IsAt(*edge->edge_start->vertex_geometry, QuarterTurned(kStart)));
}

TEST(Transform, TheBoundariesOfAFaceMoveWithIt) {
  st_curve_bounded_surface face;
  const Ref<st_curve_select> outer = LineSelect(), inner = LineSelect();
  face.boundaries = {st_new_boundary_curve(), st_new_boundary_curve()};
  face.boundaries[0]->segments = {st_new_composite_curve_segment(inner)};
  // The second boundary keeps its segments in a nested outer record while the first holds them
  // directly, so both places have to be searched.
  face.boundaries[1]->outer = st_new_outer_boundary_curve();
  face.boundaries[1]->outer->segments = {st_new_composite_curve_segment(outer)};
  st_transform_entity(kQuarterTurn, face);
  EXPECT_TRUE(IsAt(StartOf(outer), QuarterTurned(kStart)));
  EXPECT_TRUE(IsAt(StartOf(inner), QuarterTurned(kStart)));
}

TEST(Transform, ADrawingMovesItsViewsButNotItsLooseEntities) {
  st_drawing drawing;
  const Ref<st_curve_select> in_view = LineSelect(), loose = LineSelect();
  drawing.header.info = st_header_info{.lengths = {210, 297}};
  drawing.views.emplace_back(st_new_view())->entries = {st_new_tagged_select(in_view)};
  drawing.view_points = {kStart};
  // This entity belongs to the drawing but to no view, and is expected to stay where it is.
  drawing.annotations = {st_new_tagged_select(loose)};
  st_transform_drawing(kQuarterTurn, drawing);
  EXPECT_TRUE(IsAt(StartOf(in_view), QuarterTurned(kStart)));
  EXPECT_TRUE(IsAt(drawing.view_points[0], QuarterTurned(kStart)));
  EXPECT_TRUE(IsAt(StartOf(loose), kStart));
  // The header's lengths are scaled but not shifted: 297 * 2 = 594.
  EXPECT_EQ(drawing.header.info->lengths[1], 594);
}

TEST(Transform, AnFdtPlacesItsReplicasWithoutTouchingTheirContent) {
  const Ref<st_symbol> symbol = st_new_symbol();
  symbol->text = SampleText("a");
  const Ref<st_drawing_replica> replica = st_new_drawing_replica(symbol);
  st_fdt container;
  container.entries = {st_new_tagged_select(replica)};
  st_transform_entity(kQuarterTurn, container);
  st_transform_entity(kQuarterTurn, container);
  // The replica starts without a transformation and collects both: the first sets the origin to
  // (10, 20, 30), and the second carries that to (-30, 40, 90). Two quarter turns point the first
  // axis along -X.
  EXPECT_TRUE(IsAt(replica->transformation->local_origin, QuarterTurned(kQuarterTurn.local_origin)));
  EXPECT_TRUE(IsAt(replica->transformation->axis1, -kUnitX));

  // Compose adds to the replica's stored transformation, a third quarter turn here. In the default
  // mode a replica's content is moved instead, as the replica case above shows.
  st_transform_entity(kQuarterTurn, *replica, TransformMode::Compose);
  EXPECT_TRUE(IsAt(replica->transformation->axis1, -kUnitY));
  // Three transformations later the text is still at its start, since they were gathered on the
  // replica.
  EXPECT_TRUE(IsAt(symbol->text->collected_text[0]->position(), kStart));
}

TEST(TransformAnnotation, TextAngles) {
  const struct {
    Zel_Vector3D axis1;
    bool vertical;
    double angle;
  } cases[] = {{kUnitX, false, 0},     {kUnitY, false, kPi / 2},        {-kUnitY, false, 3 * kPi / 2},
               {{0, 0, 0}, false, 0},  {{0, 1, 1e-17}, false, kPi / 2}, {kUnitX, true, 0},
               {kUnitY, true, kPi / 2}};
  for (const auto& c : cases) {
    st_composite_text text;
    text.collected_text = {st_new_text_occurrence({.box_height = 4, .rotate_angle = 1, .vertical = c.vertical})};
    st_transform_entity(st_transformation{.axis1 = c.axis1, .scale = 2}, text);
    // The text already has an angle of 1, so the turn must be added to it, not replace it. The
    // pointer difference prints the index of a failing case.
    EXPECT_NEAR(text.collected_text[0]->style.box_rotate_angle, 1 + c.angle, 1e-12) << &c - cases;
    EXPECT_EQ(text.collected_text[0]->style.box_height, 8);
  }
}

TEST(TransformAnnotation, EveryPartOfADimensionMovesAndAbsentOnesArePassedOver) {
  const std::pair<TypeCode, std::string_view> cases[] = {
      {ZEL_TYPE_ANGULAR_DIMENSION, "T-CAA"}, {ZEL_TYPE_CURVE_DIMENSION, "-AAAAAA"},
      {ZEL_TYPE_DIAMETER_DIMENSION, "TAA"},  {ZEL_TYPE_LINEAR_DIMENSION, "TAACC"},
      {ZEL_TYPE_LINEAR_DIMENSION, "T"},      {ZEL_TYPE_RADIUS_DIMENSION, "TA"},
      {ZEL_TYPE_ORDINATE_DIMENSION, "TC"}};
  // One expected point serves the texts, curves and terminators, because the samples all begin at
  // the same place.
  const Zel_Point3D expected = QuarterTurned(kStart);
  for (const auto& [type, slots] : cases) {
    SCOPED_TRACE(slots);
    const Ref<st_dimension> dimension = SampleDimension(type, slots);
    st_transform_entity(kQuarterTurn, *dimension);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
      if (slots[slot] == 'T') {
        EXPECT_TRUE(IsAt(dimension->text()->collected_text[0]->position(), expected));
      } else if (slots[slot] == 'C') {
        EXPECT_TRUE(IsAt(dimension->curve(slot)->polyline()->points[0], expected));
      } else if (slots[slot] == 'A') {
        EXPECT_TRUE(IsAt(dimension->terminator(slot)->symbol.location, expected));
        // The terminator's polyline starts at its tip, ahead of the point (5, 5, 0) it was given,
        // so the tip is stored twice and both places must move.
        EXPECT_TRUE(IsAt(dimension->terminator(slot)->polyline()->points[0], expected));
        EXPECT_EQ(dimension->terminator(slot)->symbol.y_scale, 6);
      }
    }
  }
}

TEST(TransformAnnotation, TheTextOfALinearDimensionCanBeHeldInPlace) {
  const ScopedConfig config;
  // With this setting the text of a linear dimension stays where it was while the rest still
  // moves.
  config->transformation.texte_lurvan = 1;
  const Ref<st_dimension> dimension = SampleDimension(ZEL_TYPE_LINEAR_DIMENSION, "TAAC");
  const Ref<st_circle> circle = st_new_circle_xy(1, 2, 3);
  // A dimension curve may hold something other than a polyline; here a circle takes its place, and
  // its radius must still be scaled.
  dimension->curve(3)->curve = circle;
  st_transform_entity(kQuarterTurn, *dimension);
  EXPECT_TRUE(IsAt(dimension->text()->collected_text[0]->position(), kStart));
  EXPECT_EQ(circle->radius, 6);
}

TEST(TransformAnnotation, ARoughnessMarkMovesFlat) {
  const Ref<st_annotation_roughness> mark = st_new_annotation_roughness();
  mark->position = kStart, mark->text.direction = kUnitX;
  mark->items = {{.size = 3, .point = {1, 1, 1}}};
  mark->entries = {{.points = {{1, 2, 9}}, .item = {.point = {1, 2, 9}}}};
  st_composite_text text;
  text.other_items = {mark};
  st_transform_entity(kQuarterTurn, text);
  EXPECT_NEAR(mark->angle, kPi / 2, 1e-12);
  // The item's point is scaled but neither turned nor shifted, as an offset within the mark would
  // be.
  EXPECT_TRUE(IsAt(mark->items[0].point, {2, 2, 2}));
  // The z of 9 is dropped before the move, so z ends at the origin's 30. The entry's own item
  // below keeps its 9 and moves in x and y alone.
  EXPECT_TRUE(IsAt(mark->entries[0].points[0], {6, 22, 30}));
  EXPECT_TRUE(IsAt(mark->entries[0].item.point, {6, 22, 9}));
}

TEST(Rotation, TurnsLinesWholeAndConicsInPlace) {
  const AxisRotation quarter{{1, 0, 0}, kUnitZ, kPi / 2};
  const Ref<st_curve_select> line = LineSelect();
  st_rotate_curve_about_axis(*line, quarter);
  // Measured from the axis at (1, 0, 0), the start is (0, 2, 0). A quarter turn makes that (-2, 0,
  // 0), and adding the axis point gives (-1, 0, 0).
  EXPECT_TRUE(IsAt(StartOf(line), {-1, 0, 0}));
  EXPECT_TRUE(IsAt(line->Get<st_line>()->dir.orientation, {-0.8, 0.6, 0}));

  const Ref<st_circle> circle = st_new_circle_xy(5, 5, 1);
  const Ref<st_trimmed_curve> arc = st_new_trimmed_curve(st_new_curve_select(circle), st_trim::AtPoint(kStart));
  st_rotate_curve_about_axis(*st_new_curve_select(arc), quarter);
  // The centre stays put, where a full rotation would take it to (-4, 4, 0). The conic's reference
  // direction does turn, and a trim stored as a point is carried around the axis.
  EXPECT_TRUE(IsAt(circle->position.location, {5, 5, 0}));
  EXPECT_TRUE(IsAt(circle->position.ref_direction, kUnitY));
  EXPECT_TRUE(IsAt(*arc->trim_1.point, {-1, 0, 0}));
}

}  // namespace
}  // namespace ostrel::test
