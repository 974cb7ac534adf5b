/*
 * Writes small parts with PartBuilder, loads them and checks what the geometry readers make of
 * their objects, including the null reference they return for objects that do not fit. The
 * parameterised tests run once for each part format: a test adds its objects to the fixture's
 * builder, constructs a LoadedPart from it, and only then reads the objects by index. The plain
 * tests after them load no part. They set options and part fields in scoped contexts and check
 * visibility, trimmed circles, placements and the scaling of units.
 */
#include <gmock/gmock.h>

#include "nx/records/geometry/entity_builders.h"
#include "nx/records/geometry/model_entities.h"
#include "nx/records/object_record.h"
#include "nx/records/tables/units.h"
#include "records/annotations.h"
#include "records/geometry/curves/evaluation.h"
#include "records/model_header.h"
#include "support/loaded_part.h"
#include "support/runtime_scopes.h"
#include "util/scoped.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// The matrices are made by adding objects to builder_, so builder_ must be declared before them.
// Tests hold references to objects while adding more, which relies on the builder keeping earlier
// objects in place.
class GeometryTest : public testing::TestWithParam<PartFormat> {
 protected:
  GeometryTest() { AddPartTables(builder_); }

  // From format code 45 on, a signed integer stands between the display data and the coordinates.
  // Leaving it out would shift everything read after it.
  RecordWriter& CurveData(PartObject& curve, const PartDisplay& display) {
    RecordWriter& out = curve.Display(display);
    return builder_.format().format_code >= 45 ? out.SignedInt(0) : out;
  }

  // Starts at the origin, so a test chooses the length through the end point alone.
  int32_t AddLine(const Zel_Point3D& end) {
    PartObject& line = builder_.Add("LINE");
    CurveData(line, {.type = 3}).Point(0, 0).Point(end.x, end.y, end.z);
    return line.index();
  }

  // Serves datums and patterns as well as conics, as all of them keep their numbers in one list
  // beside a matrix. Where that matrix applies, a local (x, y, z) becomes (x, -z, y) in the model.
  PartObject& AddConic(std::string_view class_name, const std::vector<double>& values) {
    PartObject& conic = builder_.Add(class_name).Link(field_key::kMatrix, upright_).Doubles(field_key::kValues, values);
    conic.Display({.type = 6});
    return conic;
  }

  // Takes shape, knots and poles separately so that a test can make them contradict each other.
  // The shape begins with the order and the number of poles.
  int32_t AddSpline(const std::vector<int32_t>& shape, const std::vector<double>& knots,
                    const std::vector<double>& poles) {
    PartObject& curve = builder_.Add("BCURVE").Ints(field_key::kSplineShape, shape);
    curve.Doubles(field_key::kSplineKnots, knots).Doubles(field_key::kSplinePoles, poles).Display({.type = 9});
    return curve.index();
  }

  ScopedConfig config_;
  PartBuilder builder_{GetParam()};
  PartObject& flat_ = AddMatrix(builder_);
  // Its x is the model's x, its y the model's z and its normal the model's -y.
  PartObject& upright_ = AddMatrix(builder_, {1, 0, 0, 0, 0, 1});
};

INSTANTIATE_TEST_SUITE_P(, GeometryTest, testing::ValuesIn(EveryPartFormat()),
                         [](const auto& test) { return test.param.Name(); });

TEST_P(GeometryTest, ReadsLinesAndPointsWithTheirAttributes) {
  PartObject& sheet_view = builder_.Add("VIEW_base").Name("SHEET@0");
  sheet_view.Display({.type = 60});
  PartObject& stored = builder_.Add("LINE").Name("AXIS").Link(field_key::kOwningView, sheet_view);
  CurveData(stored, {.type = 3, .colour = kGreyNumber, .layer = 12, .font = 4}).Point(1, 2, 3).Point(4, 6, 3);
  // These three bracket the accepted lengths: 1e12 is still read, while 2e12 and 1e-9 are refused.
  const int32_t longest = AddLine({1e12, 0, 0});
  const int32_t too_long = AddLine({2e12, 0, 0});
  const int32_t too_short = AddLine({1e-9, 0, 0});
  PartObject& point = builder_.Add("POINT");
  point.Display({.type = 2, .layer = 0}).Point(7, 8, 9);
  const LoadedPart part(builder_);

  const Ref<st_line> line = ReadUgLine(stored.index());
  ASSERT_TRUE(line);
  // The magnitude is the length of the line: the ends differ by (3, 4, 0), which gives 5.
  EXPECT_THAT(std::tie(line->pnt, line->end_pnt, line->dir.magnitude),
              FieldsAre(Zel_Point3D(1, 2, 3), Zel_Point3D(4, 6, 3), 5));
  const st_header& header = line->header;
  EXPECT_EQ(header.name.view(), "AXIS");
  // The link to the owning view is what puts the line on the drawing; the index of that view is
  // then kept among the header's integers.
  EXPECT_THAT(std::tie(header.id, header.colour, header.layer, header.line_type, header.view_id, header.blanked),
              FieldsAre(stored.id(), GetColourIndex(kGrey), 12, 4, kUgOnDrawing, 0));
  EXPECT_THAT(header.values->integers, ElementsAre(sheet_view.index()));

  EXPECT_TRUE(ReadUgLine(longest));
  // The last two are an object of another class and an index that names no object.
  for (const int32_t unfit : {too_long, too_short, point.index(), -1}) EXPECT_FALSE(ReadUgLine(unfit)) << unfit;
  EXPECT_EQ(ReadUgPoint(point.index())->coordinates, Zel_Point3D(7, 8, 9));
  EXPECT_EQ(ReadUgPointEntity(point.index())->header.layer, kUgNoLayer);
}

TEST_P(GeometryTest, PlacesArcsAndEllipsesByTheirMatrix) {
  PartObject& stored = builder_.Add("ARC");
  // The centre is given in the frame of the matrix, followed by the radius 2 and the angles 0 and
  // a quarter turn. The start (12, 20, 5) in that frame is (12, -5, 20) in the model.
  CurveData(stored, {.type = 5, .layer = 3}).Point(10, 20, 5).Doubles({2, 0, kPi / 2}).Ref(upright_);
  // The ellipse starts at (10, 24), 4 from its centre (10, 20) along the matrix's y, and ends at
  // (8, 20), 2 from it along x. The 5 is the height above the matrix's plane.
  const PartObject& stored_ellipse = AddConic("ELLIPSE", {0, kPi / 2, 5, 10, 24, 8, 20, 10, 20, 4, 2, 1, 0});
  const PartObject& cut_short = AddConic("ELLIPSE", {0, 1, 2, 3});
  const LoadedPart part(builder_);

  const Ref<st_trimmed_curve> arc = ReadUgArc(stored.index());
  ASSERT_TRUE(arc);
  EXPECT_EQ(st_evaluate_curve(arc, *arc->trim_1.parameter), Zel_Point3D(12, -5, 20));
  EXPECT_EQ(st_evaluate_curve(arc, *arc->trim_2.parameter), Zel_Point3D(10, -5, 22));
  EXPECT_EQ(arc->basis_curve->entity->header.layer, 3);

  const Ref<st_trimmed_curve> ellipse = ReadUgEllipse(stored_ellipse.index());
  ASSERT_TRUE(ellipse);
  EXPECT_EQ(ellipse->trim_1.point, Zel_Point3D(10, -5, 24));
  // Each trim holds a parameter and a point, and the two must name the same place on the curve.
  for (const st_trim& trim : {ellipse->trim_1, ellipse->trim_2})
    EXPECT_EQ(st_evaluate_curve(ellipse, *trim.parameter), trim.point);
  EXPECT_FALSE(ReadUgEllipse(cut_short.index()));
}

TEST_P(GeometryTest, TurnsParabolasAndHyperbolasIntoSplines) {
  // y^2 = 8 x, and x^2 / 16 - y^2 / 16 = 1, each one unit above the plane of its matrix.
  const int32_t parabola = AddConic("PARABOLA", {0, 0, 1, 2, -4, 2, 4, 0, 0, 8, 0, 0, 1}).index();
  const int32_t cut_short = AddConic("PARABOLA", {0, 0, 1}).index();
  const int32_t hyperbola = AddConic("HYPERBOLA", {0, 0, 1, 5, -3, 5, 3, 0, 0, 4, 4, 0, 1}).index();
  const LoadedPart part(builder_);

  const auto expect_curve = [](const Ref<st_trimmed_curve>& curve, Zel_Point3D start, Zel_Point3D middle) {
    ASSERT_TRUE(curve);
    ASSERT_TRUE(HeldAs<st_b_spline_curve>(curve->basis_curve));
    EXPECT_EQ(curve->trim_1.point, start);
    EXPECT_EQ(st_evaluate_curve(curve, *curve->trim_1.parameter), start);
    // Halfway between the trims lies the vertex, because both arcs are cut symmetrically about
    // their axis. The hyperbola runs from y = -3 to 3 and passes (4, 0) in the middle.
    EXPECT_EQ(st_evaluate_curve(curve, (*curve->trim_1.parameter + *curve->trim_2.parameter) / 2), middle);
  };
  expect_curve(ReadUgParabola(parabola), {2, -1, -4}, {0, -1, 0});
  expect_curve(ReadUgHyperbola(hyperbola), {5, -1, -3}, {4, -1, 0});
  EXPECT_FALSE(ReadUgParabola(cut_short));
}

TEST_P(GeometryTest, ReadsSplinesOnlyWhenTheirFieldsFitTogether) {
  // Order 3 with three poles needs six knots. The third lies so near zero that it is merged with
  // the first two, giving multiplicities 3 and 3.
  const std::vector<double> knots{0, 0, 0.00000005, 1, 1, 1};
  // Four numbers to a pole, the coordinates already multiplied by the weight: 2, 4, 6, 2 is the
  // point (1, 2, 3) with weight 2.
  const std::vector<double> poles{0, 0, 0, 1, 2, 4, 6, 2, 5, 0, 0, 1};
  const int32_t sound = AddSpline({3, 3, 0}, knots, poles);
  // In turn: fewer poles than the order, too few knots and poles for the shape, a negative order,
  // a shape cut short, a pole of weight zero, and two poles that both divide down to (1, 1, 1).
  const int32_t unfit[] = {AddSpline({4, 2, 0}, knots, poles),
                           AddSpline({3, 4, 0}, knots, poles),
                           AddSpline({-3, 3, 0}, knots, poles),
                           AddSpline({3, 3}, knots, poles),
                           AddSpline({2, 2, 0}, knots, {0, 0, 0, 1, 1, 1, 1, 0}),
                           AddSpline({2, 2, 0}, knots, {1, 1, 1, 1, 2, 2, 2, 2})};
  const LoadedPart part(builder_);
  const CapturedReports reports;

  const Ref<st_b_spline_curve> curve = ReadUgBCurve(sound);
  ASSERT_TRUE(curve);
  EXPECT_EQ(curve->degree, 2);
  EXPECT_THAT(curve->knots, ElementsAre(0, 1));
  EXPECT_THAT(curve->knot_multiplicities, ElementsAre(3, 3));
  EXPECT_EQ(curve->control_points_list[1], Zel_Point3D(1, 2, 3));
  EXPECT_THAT(curve->weights_data, ElementsAre(1, 2, 1));
  for (const int32_t object : unfit) EXPECT_FALSE(ReadUgBCurve(object)) << object - sound;
  // Only the spline whose poles coincide is reported; the others are refused silently. The text is
  // compared letter for letter.
  EXPECT_EQ(reports.ReadReport(), "warning for bcurve : lengtt egal zero\n");
}

TEST_P(GeometryTest, ReadsDatums) {
  const auto add = [this](std::string_view class_name, const std::vector<double>& values) {
    return AddConic(class_name, values).index();
  };
  const int32_t axis = add("DAXIS", {1, 2, 3, 4, 6, 3});
  const int32_t system = add("CSYSTEM", {1, 2, 3});
  const int32_t plane = add("PLANE", {1, 2, 3, 0, 0, 1});
  // The reference direction is a unit vector square to the normal, with no part along the normal's
  // smallest coordinate. For (4, 1, 3) that leaves y out and gives (-3, 0, 4) / 5.
  const std::pair<int32_t, Zel_Vector3D> datum_planes[] = {{add("DPLANE", {0, 0, 0, 0, 0, 1}), kUnitX},
                                                           {add("DPLANE", {0, 0, 0, 0, 1, 0}), kUnitZ},
                                                           {add("DPLANE", {0, 0, 0, 4, 1, 3}), {-0.6, 0, 0.8}},
                                                           {add("DPLANE", {0, 0, 0, 3, 4, 1}), {0.8, -0.6, 0}}};
  const int32_t pattern = add("PAT", {0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 8, 9, 0});
  const LoadedPart part(builder_);

  // The direction is the end less the start, (4, 6, 3) - (1, 2, 3), neither turned by the matrix
  // nor brought to length 1.
  EXPECT_EQ(ReadUgDAxis(axis)->direction_ratios, Zel_Vector3D(3, 4, 0));
  EXPECT_EQ(ReadUgDAxisLine(axis)->end_pnt, Zel_Point3D(4, 6, 3));
  EXPECT_THAT(ReadUgCsystem(system)->placement, FieldsAre(Zel_Point3D(1, 2, 3), kUnitX, -kUnitY, false));
  EXPECT_EQ(ReadUgPlane(plane)->position.axis, kUnitZ);
  EXPECT_FALSE(ReadUgDPlane(plane));
  for (const auto& [object, direction] : datum_planes)
    EXPECT_EQ(ReadUgDPlane(object)->position.ref_direction, direction);
  EXPECT_EQ(ReadUgPattern(pattern)->coordinates, Zel_Point3D(7, 8, 9));
}

TEST(EntityVisibility, FollowsTheOptions) {
  const ScopedConfig config;
  const ScopedUgPartContext part;
  constexpr int32_t kHiddenLayer = 2;
  part->layer_status[kHiddenLayer] = 0;
  struct Case {
    int visibility, ug_blanked;
    int32_t use, blanked, view_id, layer;
    bool left_out;
    int32_t blanked_after;
  };
  // Some neighbours differ in one input. The second and third rows show that a hidden layer does
  // not matter to an entity shown in a model view, the fifth and sixth that ug_blanked leaves out
  // what would otherwise be kept as blanked.
  const Case cases[] = {{-1, 1, 2, 0, kUgInModel, 1, false, 0},
                        {-1, 0, 2, 0, kUgShownInModelView, kHiddenLayer, false, 0},
                        {-1, 0, 2, 0, kUgInModel, kHiddenLayer, true, 0},
                        {2, 0, 2, 1, kUgInModel, 1, true, 1},
                        {0, 1, 3, 0, kUgInModel, 1, true, 0},
                        {0, 0, 3, 0, kUgInModel, 1, false, 1},
                        {1, 0, 2, 1, kUgInModel, kHiddenLayer, false, 0},
                        {1, 0, 2, 0, kUgOnDrawing, 1, true, 1},
                        {7, 0, 2, 1, kUgInModel, 1, false, 1},
                        {7, 0, 2, 1, kUgInModel, kHiddenLayer, true, 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    config->attribute.visibility = test.visibility;
    config->suppression.ug_blanked = test.ug_blanked;
    // Made afresh for each case, since the decision also rewrites blanked and view_id.
    st_header header{.view_id = test.view_id, .layer = test.layer, .blanked = test.blanked, .use = test.use};
    EXPECT_EQ(DecideEntityVisibility(header), test.left_out);
    EXPECT_EQ(header.blanked, test.blanked_after);
    EXPECT_NE(header.view_id, kUgShownInModelView);
  }
}

TEST(EntityBuilders, TrimAScaledCircleOnItself) {
  const Ref<st_circle> circle = MakeCircleEntity({1, 0, 0}, kUnitX, kUnitZ, 2, 10);
  const Ref<st_trimmed_curve> quarter =
      MakeTrimmedCircle(circle, st_trim::AtParameter(kPi / 2), st_trim::AtParameter(kPi));
  // The scale applies to the centre as well as the radius: (1, 0, 0) + (0, 2, 0), times 10.
  EXPECT_EQ(quarter->trim_1.point, Zel_Point3D(10, 20, 0));
  EXPECT_EQ(quarter->trim_2.point, Zel_Point3D(-10, 0, 0));
  EXPECT_THAT(MakeTrimmedCircle(circle)->trim_2, FieldsAre(kTwoPi, Zel_Point3D(30, 0, 0), false));
  // A curve that is no circle still yields a trimmed curve, but one with empty trims.
  EXPECT_TRUE(MakeTrimmedCircle(st_new_line())->trim_1.empty());
}

TEST(EntityBuilders, InvertAxesOrFallBackToTheIdentity) {
  // The second axis takes y to -2x, so the inverse takes x to -0.5y.
  EXPECT_EQ(PlacementToMatrices({.axis1 = kUnitY, .axis2 = -2 * kUnitX}).axis1, -0.5 * kUnitY);
  // Two equal axes have no inverse, hence the identity.
  EXPECT_EQ(PlacementToMatrices({.axis1 = kUnitY, .axis2 = kUnitY}).axis1, kUnitX);
}

TEST(EntityBuilders, MergeAPlacementIntoAReplica) {
  st_drawing_replica replica;
  replica.transformation = st_transformation{.local_origin = {1, 0, 0}, .scale = 3};
  MergeEntityPlacement({.axis1 = kUnitY, .axis2 = -kUnitX, .local_origin = {0, 5, 0}, .scale = 2}, replica);
  const st_transformation& merged = replica.transformation.value();
  // The origins are simply added, the axis comes from the placement, and the replica keeps its own
  // scale of 3.
  EXPECT_THAT(std::tie(merged.axis1, merged.local_origin, merged.scale), FieldsAre(kUnitY, Zel_Point3D(1, 5, 0), 3));
}

// The magnitude of INT32_MIN does not fit an int32_t, so the result needs an unsigned or wider
// type.
static_assert(AbsInt(-7) == 7 && AbsInt(0) == 0 && AbsInt(INT32_MIN) == 2147483648);

TEST(Units, ScalePlacementsFromMetres) {
  const ScopedConfig config;
  const ScopedUgPartContext part;
  st_model_header model;
  SetCurrentModelHeader(&model);
  // The header is a local variable, so the global pointer to it must be cleared before it goes out
  // of scope.
  const ScopeExit forget_model([] { SetCurrentModelHeader(nullptr); });
  const auto scaled = [] {
    const st_transformation result = ScaleTransformToModelUnits({.local_origin = {0.0254, 0, 0}});
    return std::pair(result.local_origin, result.scale);
  };
  // Each step below keeps the settings of the one before. The origin of 0.0254 m is 25.4 in
  // millimetres and 1 in inches; with inch_to_mm set, a model in inches gets millimetres all the
  // same.
  config->transformation.inch_to_mm = 0;
  EXPECT_THAT(scaled(), FieldsAre(Zel_Point3D(25.4, 0, 0), 1));
  part->units = UgUnits::Inch;
  EXPECT_THAT(scaled(), FieldsAre(Zel_Point3D(25.4, 0, 0), 25.4));
  model.length_unit.unit_kind = st_named_unit::kInch;
  EXPECT_THAT(scaled(), FieldsAre(Zel_Point3D(1, 0, 0), 1));
  config->transformation.inch_to_mm = 1;
  EXPECT_THAT(scaled(), FieldsAre(Zel_Point3D(25.4, 0, 0), 25.4));

  // The part is still in inches here, so placing it under a top part in millimetres takes a factor
  // of 25.4.
  const ScopedValue top_units(SessionSettings().TopPartUnits, UgUnits::Millimetre);
  st_transformation component;
  ScaleComponentToPartUnits(component);
  EXPECT_EQ(component.scale, 25.4);
}

}  // namespace
}  // namespace ostrel::test
