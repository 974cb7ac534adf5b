// From kernel bodies to toolkit bodies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "kernel/pk/surfaces.h"
#include "parasolid/brep/body_builder.h"
#include "parasolid/brep/coedge_builder.h"
#include "parasolid/brep/entity_info.h"
#include "parasolid/brep/surface_builder.h"
#include "parasolid/surfaces/current_surface.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/points.h"
#include "round_bodies.h"
#include "support/face_checks.h"
#include "toolkit/curves/nurbs_curve.h"

namespace ostrel::test {
namespace {

class Brep : public testing::Test, protected KernelScope {};

// The counts are those of the cut body. A peg has 3 faces, and its mantle is halved to make 4.
// Each of its two rings becomes two edges, and two straight cuts join them, so 4 + 2 = 6 edges and
// 4 vertices. Vertices minus edges plus faces gives 4 - 6 + 4 = 2 for the peg, 2 - 4 + 4 = 2 for
// the ball and 4 - 8 + 4 = 0 for the tyre, so an edge or vertex that two faces failed to share
// would show up here.
TEST_F(Brep, FacesShareEdgesAndVerticesInAnyUnit) {
  const PK_ENTITY_t peg = ReceivePeg(*this);
  const struct {
    PK_ENTITY_t body;
    double scale;
    std::size_t faces, edges, vertices;
  } cases[] = {{peg, 1000, 4, 6, 4},
               {peg, kInchesPerMetre, 4, 6, 4},
               {AddSheet(Ball()), 1000, 4, 4, 2},
               {AddSheet(Tyre()), 1000, 4, 8, 4}};
  for (const auto& [tag, scale, faces, edges, vertices] : cases) {
    model.unit_scale = scale;
    // A body is asked for by its negated tag, and the toolkit body carries that same negative
    // number as its identifier.
    const Zel_SmartPtr<Zel_Body> body = BuildBrepBody(-tag);
    EXPECT_EQ(body->GetInfo()->GetId(), -tag);
    EXPECT_EQ(body->GetItems<Zel_Face>().size(), faces);
    EXPECT_EQ(body->GetItems<Zel_Edge>().size(), edges);
    EXPECT_EQ(body->GetItems<Zel_Vertex>().size(), vertices);
    for (const auto& face : body->GetItems<Zel_Face>()) EXPECT_EQ(FaultOfFace(*face), "");
  }
  EXPECT_EQ(GetCurrentConfig()->xmt.read_topo, 2);
  // A positive number that stands for no received body gives a null pointer rather than an empty
  // body.
  EXPECT_FALSE(BuildBrepBody(5));
}

TEST_F(Brep, AFaceWithoutASurfaceIsReportedAndLeftOut) {
  const PK_ENTITY_t peg = ReceivePeg(*this);
  // While this object lives, the named kernel function answers with the error. Two of the four
  // faces of the cut peg need that function and are dropped, and the body is still returned with
  // the other two.
  const Refusal refusal("PK_SURF_make_bsurf", PK_ERROR_system_error);
  EXPECT_EQ(BuildBrepBody(-peg)->GetItems<Zel_Face>().size(), 2u);
  EXPECT_THAT(reports.ReadReport(), testing::HasSubstr("could not be converted"));
}

TEST_F(Brep, ACoedgeStaysWhenNoToleranceGivesItACurve) {
  const PK_ENTITY_t ball = AddSheet(Ball());
  const Refusal refusal("PK_CURVE_make_spcurves", PK_ERROR_failed_to_create_sp);
  const Zel_SmartPtr<Zel_Body> body = BuildBrepBody(-ball);
  EXPECT_EQ(body->GetItems<Zel_Coedge>().size(), 8u);
  // The 4 edges of the cut ball lie on two faces each, which makes 8 coedges. Each one is tried 15
  // times before it is kept without a curve, hence 120 calls.
  EXPECT_EQ(refusal.calls(), 8 * 15);
}

TEST_F(Brep, TheFacesOfAPartTakeWhatItStoresForThem) {
  const PK_ENTITY_t ball = AddSheet(Ball());
  session->InputFormat = SourceFormat::UgPart;
  PkPartLookups part;
  // The layer is computed from the identifier handed in, so the 70 expected below means that each
  // of the four pieces was looked up as face 7. The pieces share the identifier of the face they
  // were cut from.
  part.face_header = [](int identifier) { return st_header{.layer = 10 * identifier}; };
  part.face_properties = [](int) {
    const auto property = Zel_Property::Create();
    property->SetTitle("Finish");
    return std::vector{property};
  };
  const Zel_SmartPtr<Zel_Body> body = BuildBrepBody(-ball, part);
  for (const auto& face : body->GetItems<Zel_Face>()) {
    EXPECT_EQ(face->GetInfo()->GetLayer(), 70);
    EXPECT_TRUE(face->GetInfo()->entries().contains("Zel_Title@0"));
  }
}

TEST_F(Brep, WithoutAConfigurationSurfacesAreExactAndReseatedAtTheirBox) {
  const PK_ENTITY_t peg = ReceivePeg(*this);
  const PK_ENTITY_t cylinder = PK_FACE_ask_surf(FaceOfClass(peg, PK_CLASS_cyl)).value;
  const PK_ENTITY_t circle = PK_EDGE_ask_curve(PK_BODY_ask_edges(peg)->front()).value;
  ClearCurrentConfig();
  // The box goes in and comes out. The surface is turned so that the old u of 5 becomes 0, and the
  // high end is rewritten to 7 - 5 = 2. A caller that kept the old numbers would point at the
  // wrong place on the new surface.
  PK_UVBOX_t box{{5, 7}, {0, 0.01}};
  EXPECT_EQ(BuildBrepSurface(cylinder, box).exact->GetType(), ZEL_TYPE_CYLINDRICAL_SURFACE);
  EXPECT_DOUBLE_EQ(box.u.high, 2);
  EXPECT_EQ(PK_SURF_eval(CurrentPkSurface(), 0, 0).value, PK_SURF_eval(cylinder, 5, 0).value);

  const PK_ENTITY_t spun = PK_SPUN_create({circle, {0.1, 0, 0}, kUnitY}).value;
  // A spun surface turns along v, so here it is v that starts again at 0. The rewritten v.high
  // must reach the same point as 8 did on the original.
  box = {{0, 1}, {5, 8}};
  EXPECT_EQ(BuildBrepSurface(spun, box).exact->GetType(), 4007);
  EXPECT_EQ(PK_SURF_eval(CurrentPkSurface(), 0, box.v.high).value, PK_SURF_eval(spun, 0, 8).value);

  box = {{0, 1}, {0, 0.01}};
  const PK_ENTITY_t swept = PK_SWEPT_create({circle, kUnitZ}).value;
  EXPECT_EQ(BuildBrepSurface(swept, box).exact->GetType(), 4008);
  EXPECT_EQ(BuildBrepSurface(PK_OFFSET_create({swept, 0.001}).value, box).exact->GetType(), ZEL_TYPE_OFFSET_SURFACE);
  const BrepSurfaces apple = BuildBrepSurface(PK_TORUS_create({{{}, kUnitZ, kUnitX}, 0.02, 0, 0.03}).value, box);
  EXPECT_TRUE(apple.nurbs && !apple.exact);
}

TEST_F(Brep, CurvesOnASeamGoToTheSideOfTheFace) {
  const struct {
    PK_CLASS_t surface;
    PK_UVBOX_t box;
    // The box tells on which side of the seam the face lies. On the cylinder it covers π to 2π, so
    // a start at u = 0 moves to 2π, while v is a length and goes from 0.5 to 500. On the cone the
    // face lies at the low side, and 2π becomes 0. Angles and B-spline parameters are not scaled,
    // and the latter are held within 0 to 1.
    Zel_Point3D given, expected;
  } cases[] = {{PK_CLASS_cyl, {{kPi, kTwoPi}, {}}, {0, 0.5, 0}, {kTwoPi, 500, 0}},
               {PK_CLASS_cone, {{0, kPi}, {}}, {kTwoPi, 0, 0}, {0, 0, 0}},
               {PK_CLASS_torus, {{0, 1}, {0, kPi}}, {1, -0.5, 0}, {1, kPi, 0}},
               {PK_CLASS_bsurf, {}, {-0.2, 1.3, 0}, {0, 1, 0}},
               {PK_CLASS_spun, {{}, {kPi, kTwoPi}}, {1, 0, 0}, {1, kTwoPi, 0}}};
  for (const auto& [surface, box, given, expected] : cases) {
    const auto curve = Zel_NurbsCurve::Create(1, std::vector{0.0, 0.0, 1.0, 1.0}, {given, {1, 1, 0}});
    AdaptParameterCurve(*curve, surface, box);
    EXPECT_EQ(curve->GetPoint(0), expected) << surface;
  }
}

TEST_F(Brep, PiecesInParameterSpaceBecomeOneCurve) {
  // The first piece runs backwards, from 2 to 1, and stands before the one that starts at 0.
  // Chaining along the whole curve has to reorder and turn them before they can be joined end to
  // end.
  std::vector pieces = {StraightBspline({2, 0, 0}, {1, 0, 0}), StraightBspline({0, 0, 0}, {1, 0, 0})};
  ChainBezierPieces(*StraightBspline({0, 0, 0}, {2, 0, 0}), pieces);
  const Zel_SmartPtr<Zel_Curve> joined = JoinParameterCurves(pieces);
  EXPECT_EQ(joined->GetStartPoint(), Zel_Point3D(0, 0, 0));
  EXPECT_EQ(joined->GetEndPoint(), Zel_Point3D(2, 0, 0));
}

TEST_F(Brep, PointsAndCurvesAreTakenFromRecordsWithTheirAttributes) {
  // Only the point and the line are taken. The ellipse is made without values and gives no curve,
  // so the single curve that remains must be the one with layer 12.
  const std::vector<Ref<st_record>> records = {st_new_cartesian_point(), MakeRecord<st_ellipse>(),
                                               MakeLine({}, {1, 0, 0})};
  records[2]->header.layer = 12;
  Zel_Array<Zel_SmartPtr<Zel_Curve>> curves;
  Zel_Array<Zel_SmartPtr<Zel_Point>> points;
  ConvertRecordsToToolkitGeometry(records, curves, points);
  EXPECT_EQ(points.size(), 1u);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0]->GetInfo()->GetLayer(), 12);
}

}  // namespace
}  // namespace ostrel::test
