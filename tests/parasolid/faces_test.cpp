// From kernel bodies to entity records: the splitting, the surfaces, the three face converters and their retries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kernel/geometry/profile_surfaces.h"
#include "parasolid/bodies/body_conversion.h"
#include "parasolid/bodies/face_cuts.h"
#include "parasolid/bodies/periodic_faces.h"
#include "parasolid/brep/surface_builder.h"
#include "parasolid/faces/boundary_segments.h"
#include "parasolid/faces/bounded_surface.h"
#include "parasolid/faces/face_queries.h"
#include "parasolid/faces/face_record.h"
#include "parasolid/faces/topology_records.h"
#include "parasolid/faces/uv_curves.h"
#include "parasolid/surfaces/analytic_surfaces.h"
#include "parasolid/surfaces/bspline_surface.h"
#include "parasolid/surfaces/surface_records.h"
#include "records/geometry/curves/evaluation.h"
#include "records/geometry/faces/boundaries.h"
#include "round_bodies.h"
#include "support/face_checks.h"
#include "toolkit/bridges/from_records.h"
#include "util/zel_axis_system.h"

namespace ostrel::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class Faces : public testing::Test, protected KernelScope {
 protected:
  // This is the live configuration that the converters read, so a change takes effect with the
  // next call and stays until the test changes it again.
  static ConverterConfig& Options() { return *GetCurrentConfig(); }
  // Each call receives another peg, so two calls give faces of two different bodies. Keep the tag
  // when the same face is needed twice.
  PK_ENTITY_t Mantle() { return FaceOfClass(ReceivePeg(*this), PK_CLASS_cyl); }
  // Converting the body cuts its closed faces, so the cylinder face found on the resulting shell's
  // body is one of the two halves, not the whole mantle.
  PK_ENTITY_t HalfMantle() {
    return FaceOfClass(PK_SHELL_ask_body(XmtConvertBody(-ReceivePeg(*this)).at(0)).value, PK_CLASS_cyl);
  }
};

TEST_F(Faces, ClosedFacesAreCutIntoPiecesWithOneOuterLoopAndConvertWholeOrCut) {
  const struct {
    const char* name;
    PK_ENTITY_t body;
    std::size_t pieces;
  } cases[] = {
      {"peg", ReceivePeg(*this), 4},
      {"ball", AddSheet(Ball()), 4},
      {"cap", AddSheet(Ball(), {{{{0, 0, 0.03}, kUnitZ, kUnitX}, 0.04}}), 4},
      {"half ball through the poles", AddSheet(Ball(), {{{{}, kUnitY, kUnitX}, 0.05}}), 1},
      {"tyre", AddSheet(Tyre()), 4},
      {"elbow", AddSheet(Tyre(), {{{{0.05, 0, 0}, kUnitY, kUnitX}, 0.01}, {{{0, 0.05, 0}, kUnitX, kUnitY}, 0.01}}), 6},
  };
  // The number of pieces is compared only after the second pass. The half ball through the poles
  // stays at 1, because it does not close on itself, while the closed shapes come out as 4 or
  // more.
  for (const auto& [name, body, pieces] : cases) {
    SCOPED_TRACE(name);
    // The whole faces have to be converted first, since cutting changes the body itself and it
    // cannot be put back for a second pass.
    for (const bool is_cut : {false, true}) {
      if (is_cut) SplitPeriodicFacesFull(body);
      // The tags are held in a named list for the length of the loop. PK_BODY_ask_faces is asked
      // again in each pass, as the cut adds faces.
      for (const PkTags faces = PK_BODY_ask_faces(body).value; const PK_ENTITY_t face : faces) {
        const auto records = XmtConvertFace(face);
        ASSERT_EQ(records.size(), 1u);
        // An empty string means that no fault was found when the record was held against the
        // kernel face it came from.
        EXPECT_EQ(FaultOfRecord(*records[0], face), "");
        if (is_cut) {
          // After the cut no face may keep a second loop, and the one it has must be of the outer
          // kind. The ring-shaped faces of the uncut bodies do not meet this.
          ASSERT_EQ(PK_FACE_ask_loops(face)->size(), 1u);
          EXPECT_EQ(PK_LOOP_ask_type(PK_FACE_ask_loops(face)->front()).value, PK_LOOP_type_outer_c);
        }
      }
    }
    EXPECT_EQ(PK_BODY_ask_faces(body)->size(), pieces);
  }
}

TEST_F(Faces, TheWorkingCopyIsSplitByTheOptionAndPiecesKnowTheirFace) {
  const PK_ENTITY_t peg = ReceivePeg(*this);
  const int mantle = PK_ENTITY_ask_identifier(FaceOfClass(peg, PK_CLASS_cyl)).value;
  Options().xmt.read_topo = 2;
  // With 999 the faces are left as they are, giving 3. Both 1 and 0 lead to the cut and give 4.
  for (const auto& [option, count] : {std::pair(999, 3u), std::pair(1, 4u), std::pair(0, 4u)}) {
    Options().xmt.split_periodic_faces = option;
    // An argument that is not negative is a position in the session's list of bodies. The peg is
    // the only one there, so 0 finds it and 1 further down gives an empty result.
    const std::vector<PK_ENTITY_t> faces = XmtConvertShell(XmtConvertBody(0).at(0));
    ASSERT_EQ(faces.size(), count);
    // A piece carries the negated identifier of the face it was cut from in its user field. An
    // uncut face has 0 there, so the sign and the zero together tell the cases apart.
    EXPECT_EQ(PK_ENTITY_ask_user_field(faces.back()).value, count == 4 ? -mantle : 0);
  }
  // The conversion must hand the option back as it found it, whatever it does with it on the way.
  EXPECT_EQ(Options().xmt.read_topo, 2);
  // The received peg still has its 3 faces after three conversions, which shows that the cutting
  // was done on a copy.
  EXPECT_EQ(PK_BODY_ask_faces(peg)->size(), 3u);
  EXPECT_TRUE(XmtConvertBody(1).empty());
}

TEST_F(Faces, AClosedEdgeIsSplitInItsMiddleWhereverItStarts) {
  const PK_ENTITY_t peg = ReceivePeg(*this);
  const PK_ENTITY_t ring = PK_BODY_ask_edges(peg)->front();
  // The ring is given a single vertex at parameter 4, so it remains closed but now runs from 4 to
  // 4 + 2π instead of starting at 0.
  ASSERT_TRUE(PK_EDGE_split_at_param(ring, 4.0));
  Options().xmt.allow_no_manifold_solids = 2;
  SplitClosedEdges(peg);
  EXPECT_EQ(PK_BODY_ask_edges(peg)->size(), 4u);
  // Half of a full turn past the start is 4 + π. A split at a fixed parameter of π would leave two
  // unequal parts here. The two rings become four edges.
  EXPECT_NEAR(PK_EDGE_ask_geometry(ring)->interval.high, 4.0 + kPi, 1e-12);
}

TEST_F(Faces, BoxesAreInMillimetresAndABodyMovesByTheInverse) {
  const PK_ENTITY_t peg = ReceivePeg(*this);
  // The placement has its origin at x = 5 mm, and the body moves by the inverse. The peg of radius
  // 10 thus reaches from -10 - 5 = -15 to 10 - 5 = 5 in x, while y and z stay as they were.
  EXPECT_TRUE(TransformPkBody({kUnitX, kUnitY, kUnitZ, {5, 0, 0}}, peg));
  // Two equal axes span no space, so the placement is refused. The body stays where the call
  // before left it, as the box below shows.
  EXPECT_FALSE(TransformPkBody({kUnitX, kUnitX, kUnitZ, {5, 0, 0}}, peg));
  XmtBox box;
  ASSERT_TRUE(XmtBodyBox(-peg, box));
  EXPECT_EQ(box.low, Zel_Point3D(-15, -10, 0));
  EXPECT_EQ(box.high, Zel_Point3D(5, 10, 30));
  // There is no body at position 3. The box is not left with its old numbers but is reset to huge
  // bounds, so a caller has to look at the answer before using it.
  EXPECT_FALSE(XmtBodyBox(3, box));
  EXPECT_EQ(box.high.x, 1e50);
}

TEST_F(Faces, TheSurfaceLadderEndsAndFollowsTheKernelsAnswers) {
  const PK_ENTITY_t cylinder = PK_FACE_ask_surf(Mantle()).value;
  // Chosen far above the longest ladder, which ends after 43 calls, so that the refusals never run
  // out before the converter gives up.
  constexpr int kAlways = 1000;
  // Each row gives the error, how many calls are refused with it, how many calls are made in all
  // and the final answer. For 900 the converter stops after 11 calls, but with only 4 refused the
  // fifth succeeds and the answer is 0. Which error comes back decides the length of the ladder:
  // 993 is tried 43 times and 26 only 3 times.
  const struct {
    int code, refusals, calls, answer;
  } cases[] = {{900, kAlways, 11, 900}, {900, 4, 5, 0},  {993, kAlways, 43, 993},
               {1064, 7, 8, 0},         {5038, 2, 3, 0}, {26, kAlways, 3, 26}};
  for (const auto& [code, refusals, calls, answer] : cases) {
    // Made anew for each row, so that its count of calls starts from zero.
    const Refusal refusal("PK_SURF_make_bsurf", code, refusals);
    st_surface_select select;
    EXPECT_EQ(ConvertPkSurfaceToBsplineRecord(cylinder, select, {{0, 1}, {0, 0.03}}), answer) << code;
    EXPECT_EQ(refusal.calls(), calls) << code;
    // A failed conversion leaves the selection empty, and a successful one holds the spline
    // wrapped in a trimmed surface.
    EXPECT_EQ(select.kind(), answer == 0 ? ZEL_TYPE_RECTANGULAR_TRIMMED_SURFACE : ZEL_TYPE_UNKNOWN);
  }
  EXPECT_THAT(reports.ReadReport(), HasSubstr("problem with a cylindre to nurbs transformation"));
}

TEST_F(Faces, SurfacesComeInBothForms) {
  const PK_ENTITY_t cylinder = PK_FACE_ask_surf(Mantle()).value;
  const PK_UVBOX_t box{{-1, 2}, {0, 0.005}};
  st_surface_select bspline, analytic, again;
  EXPECT_EQ(ConvertPkSurfaceToRecords(cylinder, bspline, analytic, box), 0);
  EXPECT_DOUBLE_EQ(analytic.Get<st_cylindrical_surface>()->radius, 10);
  EXPECT_EQ(SplineWithin(bspline)->surface_form, 1);
  EXPECT_EQ(ConvertPkSurfaceToBoundedRecords(cylinder, bspline, again, analytic, box), 0);
  // In the bounded form the ruling takes u from 0 to 1 and the turn takes v. The box turns through
  // 2 - (-1) = 3 radians, and v runs through them from 3 down to 0.
  EXPECT_EQ(st_surface_parameter_range(analytic), (ParameterBox{{0, 1}, {3, 0}}));

  st_offset_surface offset;
  Options().transformation.any_surface_to_nurbs = 1;
  // With every surface asked for as a spline, the offset can be built only from a spline of its
  // basis. The kernel's error is passed on, and the basis is left null rather than half filled.
  const Refusal refusal("PK_SURF_make_bsurf", 993);
  EXPECT_EQ(ConvertPkOffsetSurface(PK_OFFSET_create({cylinder, 0.001}).value, offset), 993);
  EXPECT_FALSE(offset.basis_surface);
}

TEST_F(Faces, TheBsplineFormIsLeftOutOnlyWhenTheOptionSaysSoAndEverySurfaceMayBeNurbs) {
  const PK_ENTITY_t cylinder = PK_FACE_ask_surf(Mantle()).value;
  // The rows show that the two options are not independent. The analytic form is lost only when
  // all surfaces must become splines, and in that case the spline form comes even though
  // read_spline_surf is 0.
  const struct {
    int read_spline_surf, any_surface_to_nurbs;
    bool analytic, bspline;
  } cases[] = {{1, 0, true, true}, {0, 0, true, false}, {0, 1, false, true}};
  for (const auto& [read_spline_surf, any_surface_to_nurbs, has_analytic, has_bspline] : cases) {
    SCOPED_TRACE(read_spline_surf * 10 + any_surface_to_nurbs);
    Options().xmt.read_spline_surf = read_spline_surf;
    Options().transformation.any_surface_to_nurbs = any_surface_to_nurbs;
    st_surface_select bspline, analytic;
    EXPECT_EQ(ConvertPkSurfaceToRecords(cylinder, bspline, analytic, {{0, 1}, {0, 0.03}}), 0);
    EXPECT_EQ(static_cast<bool>(analytic.entity), has_analytic);
    EXPECT_EQ(static_cast<bool>(bspline.entity), has_bspline);
    // The conversion writes the forced value back, so 0 becomes 1 in the shared configuration when
    // any_surface_to_nurbs is set. That is why the loop assigns both options again for each row.
    EXPECT_EQ(Options().xmt.read_spline_surf, read_spline_surf | any_surface_to_nurbs);
  }
  // Faces on the topological way then have only their own surfaces.
  Options().transformation.any_surface_to_nurbs = Options().xmt.read_spline_surf = 0;
  const PK_ENTITY_t shell = XmtConvertBody(-ReceivePeg(*this)).at(0);
  Options().xmt.read_topo = 2;
  st_shell record;
  ConvertPkSheetOrSolid(shell, record);
  for (const Ref<st_face>& face : As<st_connected_face_set>(record.specific)->cfs_faces) {
    const auto* both = HeldAs<st_super_surface>(AdvancedFaceOf(*face)->face_geometry);
    ASSERT_TRUE(both);
    // The holder for the spline form exists even when nothing was converted. Code that reads it
    // must test the entity inside and not just the pointer.
    EXPECT_TRUE(both->exact_surface && !both->b_spline_surface->entity);
  }
  EXPECT_THAT(reports.ReadReport(), Not(HasSubstr("could not be converted")));

  PK_UVBOX_t box{{0, 1}, {0, 0.03}};
  // Surfaces for toolkit bodies need the spline form, so this call switches the option on by
  // itself, and it stays on afterwards.
  BuildBrepSurface(cylinder, box);
  EXPECT_EQ(Options().xmt.read_spline_surf, 1);
}

TEST_F(Faces, ARemadeCylinderOrConeCoversTheBoxInAnyUnit) {
  const PK_ENTITY_t cone =
      FaceOfClass(AddSheet(std::make_shared<kernel::Cone>(kUpright, 0.01, 0.6, 0.8)), PK_CLASS_cone);
  for (const PK_ENTITY_t face : {Mantle(), cone}) {
    // The remade surface must come out in the kernel's own metres whatever unit the model has. If
    // the inch scale leaked in, the corners below would miss by a factor of about 39.
    model.unit_scale = kInchesPerMetre;
    const PK_ENTITY_t surface = PK_FACE_ask_surf(face).value;
    const PK_ENTITY_t remade = RemakePkCylinderOrConeAsBsurf(surface, {{0, kPi}, {0.01, 0.03}});
    // The new surface has a parameter range of its own, which need not repeat the numbers of the
    // box. Two opposite corners are therefore compared as points: low u with high v against (0,
    // 0.03), and high u with low v against (π, 0.01).
    const PK_UVBOX_t own = PK_SURF_ask_uvbox(remade).value;
    EXPECT_EQ(PK_SURF_eval(remade, own.u.low, own.v.high).value, PK_SURF_eval(surface, 0, 0.03).value);
    EXPECT_EQ(PK_SURF_eval(remade, own.u.high, own.v.low).value, PK_SURF_eval(surface, kPi, 0.01).value);
  }
}

TEST_F(Faces, TheTrimmedOutputIsRetriedAsItsSurfaceAsks) {
  const PK_ENTITY_t ordinary = Mantle();
  const PK_ENTITY_t small = PK_BODY_ask_faces(AddSheet(std::make_shared<kernel::Torus>(kUpright, 0, 0.001)))->front();
  // The number of retries depends on the face as well as on the error. A persistent 993 is tried
  // 59 times on the small torus, whereas 900 gets a single retry there, which is enough when only
  // one call is refused. On the mantle four refusals of 993 are followed by two more calls, making
  // 6.
  const struct {
    PK_ENTITY_t face;
    int code, refusals, calls, answer;
  } cases[] = {{ordinary, 1008, 1000, 31, 1008}, {ordinary, 26, 1000, 6, 26}, {ordinary, 993, 4, 6, 0},
               {small, 993, 1000, 59, 993},      {small, 900, 1000, 2, 900},  {small, 900, 1, 2, 0}};
  for (const auto& [face, code, refusals, calls, answer] : cases) {
    const Refusal refusal("PK_FACE_output_surf_trimmed", code, refusals);
    EXPECT_EQ(ComputeFaceUvCurves(face).error, answer) << calls;
    EXPECT_EQ(refusal.calls(), calls);
  }
}

TEST_F(Faces, AFaceThatTheKernelWillNotTrimIsHalvedAndConvertedByItsEdges) {
  const PK_ENTITY_t mantle = Mantle();
  const Refusal refusal("PK_FACE_output_surf_trimmed", PK_ERROR_cant_make_trimmed_sf);
  // The kernel refuses to trim the mantle, so the face is cut in two and each half is converted by
  // way of its edges. Callers must expect more than one record for a face.
  const auto records = XmtConvertFace(mantle);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(FaultOfRecord(*records[0], mantle), "");
  // The second record is named after the tag of the face that was asked for, so both can be traced
  // back to it.
  EXPECT_EQ(records[1]->header.name.view(), "FC" + std::to_string(mantle));
  EXPECT_THAT(reports.ReadReport(), HasSubstr("Warning : PK_ERROR_cant_make_trimmed_sf"));
}

TEST_F(Faces, EdgesThatCannotBeProjectedAreApproximatedFirst) {
  const PK_ENTITY_t half = HalfMantle();
  // Only the first three projections are refused. The later ones succeed, and the record must
  // still match the face's real edges.
  const Refusal refusal("PK_CURVE_make_spcurves", PK_ERROR_failed_to_create_sp, 3);
  st_curve_bounded_surface record;
  ASSERT_EQ(ConvertPkFaceBySpcurves(half, record), 0);
  EXPECT_EQ(FaultOfRecord(record, half), "");
}

TEST_F(Faces, BoundariesInSpaceKeepEveryOuterLoop) {
  Options().domain.courbe_lim_3d = 3;
  st_curve_bounded_surface record;
  ASSERT_EQ(ConvertPkFaceToTrimmedSurface(Mantle(), record), 0);
  // The mantle is bounded by two rings, and neither encloses the other. The record has room for
  // one outer boundary, so the second ring is stored as inner boundary 0 and must not get lost.
  EXPECT_TRUE(st_get_outer_boundary_3d(record));
  EXPECT_TRUE(st_get_inner_boundary_3d(record, 0));
}

// A revolution record runs its profile along u and turns along v, where the kernel's round surfaces turn along u. A
// ruling runs from 0 to 1.
TEST_F(Faces, AnalyticBasesOfRoundFacesTakeTheProfileAlongUAndTheTurnAlongV) {
  UgOptions& ug = Options().ug;
  ug.read_analytic_cylinder = ug.read_analytic_sphere = ug.read_analytic_tore = 1;
  ug.read_analytic_surfaceofrevolution = 1;
  const std::vector<Ring> elbow = {{{{0.05, 0, 0}, kUnitY, kUnitX}, 0.01}, {{{0, 0.05, 0}, kUnitX, kUnitY}, 0.01}};
  // The tyre again, as a circle spun about its axis: the kernel runs the profile along u here.
  const auto spun_tyre = std::make_shared<kernel::SpunSurface>(
      std::make_shared<kernel::Conic>(kernel::Frame({0.05, 0, 0}, kUnitY, kUnitX), 0.01),
      kernel::Domain{{0, kTwoPi}, true}, Zel_Point3D{}, kUnitZ);
  const struct {
    const char* name;
    PK_ENTITY_t body;
  } cases[] = {
      {"peg", ReceivePeg(*this)},
      {"cap", AddSheet(Ball(), {{{{0, 0, 0.03}, kUnitZ, kUnitX}, 0.04}})},
      {"side cap", AddSheet(Ball(), {{{{0.03, 0, 0}, kUnitX, kUnitY}, 0.04}})},
      {"elbow", AddSheet(Tyre(), elbow)},
      {"spun elbow", AddSheet(spun_tyre, elbow)},
  };
  for (const auto& [name, body] : cases) {
    SCOPED_TRACE(name);
    // A round face that closes on itself is cut first, so that each piece passed on has an open
    // range in the direction of the turn.
    SplitPeriodicFacesFull(body);
    for (const PkTags faces = PK_BODY_ask_faces(body).value; const PK_ENTITY_t face : faces) {
      st_face record;
      ASSERT_EQ(ConvertPkFaceToBoundedSurface(face, record), 0);
      // Flat faces, such as the ends of the peg, have no axis to turn about and so no revolution
      // to check.
      if (SurfaceClassOfFace(face) == PK_CLASS_plane) continue;
      // The expected nesting is a bounded surface on a trimmed one on a revolution. Either step
      // may give null, and the assertion stops before the record is used.
      const auto* trimmed = HeldAs<st_rectangular_trimmed_surface>(record.bounded_surface->basis_surface);
      const auto* basis = trimmed ? HeldAs<st_surface_of_revolution>(trimmed->basis_surface) : nullptr;
      ASSERT_TRUE(basis);
      const auto revolution = CreateRevolutionSurfaceFromRecord(*basis);
      const EdgeGauge gauge(face);
      for (const Ref<st_curve_select>& curve : ParameterSpaceCurves(*record.bounded_surface)) {
        const ParameterRange range = st_curve_parameter_range(curve).value();
        // The shares are fractions of the curve's length in parameter, mapped onto the range the
        // curve really has, so curves with different ranges are sampled alike.
        for (const double share : kCurveShares) {
          const Zel_Point3D uv = st_evaluate_curve(curve, RangeMap{{}, range}(share)).value();
          // The two parameters are swapped on purpose: the record keeps the profile in u and the
          // turn in v, while the toolkit surface expects the turn first. A point on no edge gives
          // a negative number.
          EXPECT_GE(gauge.EdgeAt(revolution->EvalPoint(uv.y, uv.x).value), 0) << uv.x << " " << uv.y;
        }
      }
    }
  }
}

TEST_F(Faces, AnOpenOuterChainIsTurnedAndClosed) {
  st_composite_curve clockwise;
  // The chain goes up the left side of the unit square and along its top, which is clockwise, and
  // stops at (1, 1) without returning to its start.
  for (const Ref<st_line>& side : {MakeLine({0, 0, 0}, {0, 1, 0}), MakeLine({0, 1, 0}, {1, 1, 0})}) {
    clockwise.segments.push_back(st_new_composite_curve_segment(st_new_curve_select(side)));
  }
  st_curve_bounded_surface record;
  record.boundaries.resize(1);
  RebuildBoundary(0, record, clockwise, 1e-7);
  const Ref<st_composite_curve> rebuilt = st_get_outer_boundary(record);
  EXPECT_TRUE(st_is_closed_composite_curve(*rebuilt, 1e-7));
  // Closing from (1, 1) to (0, 0) leaves a triangle with an area of 1 * 1 / 2. The size shows that
  // the gap was closed by a straight line, and the sign pins down the direction of the loop.
  EXPECT_NEAR(st_composite_curve_area_exact(*rebuilt), -0.5, 1e-9);
}

TEST_F(Faces, TopologyRecordsShareTheirEdgesAndCarryAPcurveForEachFace) {
  const PK_ENTITY_t shell = XmtConvertBody(-ReceivePeg(*this)).at(0);
  Options().xmt.read_topo = 2;
  st_shell record;
  EXPECT_EQ(ConvertPkSheetOrSolid(shell, record), PK_CLASS_shell);
  ASSERT_EQ(TypeOf(record.specific), ZEL_TYPE_CLOSED_SHELL);
  // Keyed by address, so two equal records for the same kernel edge would count as two edges and
  // give more than 6.
  std::map<const st_edge_curve*, int> uses;
  for (const Ref<st_face>& face : As<st_connected_face_set>(record.specific)->cfs_faces) {
    // Looking at bound 0 alone is enough, as each piece has a single loop after the cut. The two
    // ends have 2 edges each and the halves of the mantle 4 each, so there are 12 uses of 6 edges.
    for (const auto& edge : As<st_edge_loop>(GetFaceBound(*face, 0)->bound)->edge_list)
      ++uses[edge->edge_element.get()];
  }
  EXPECT_EQ(uses.size(), 6u);
  for (const auto& [edge, count] : uses) {
    EXPECT_EQ(count, 2);
    EXPECT_EQ(HeldAs<st_surface_curve>(edge->edge_geometry)->associated_geometry.size(), 2u);
  }
  // The mark for a current surface has to be cleared at the end, or later work could take the
  // surface of the last face for its own.
  EXPECT_FALSE(session->currentSurfaceIsMade);
}

TEST_F(Faces, AFaceThatFailsIsReportedAndTheOthersAreKept) {
  const PK_ENTITY_t shell = XmtConvertBody(-ReceivePeg(*this)).at(0);
  // With the trimmed output refused, each face still gets its bounded surface by another of the
  // converters, so this error alone loses nothing.
  const Refusal refusal("PK_FACE_output_surf_trimmed", PK_ERROR_wrong_entity);
  st_shell record;
  ConvertPkSheetOrSolid(shell, record);
  for (const auto& face : As<st_connected_face_set>(record.specific)->cfs_faces) EXPECT_TRUE(face->bounded_surface);

  // The first refusal is still in force here, so both ways are blocked. Two of the four faces have
  // no surface now, but they remain in the shell as faces without one.
  const Refusal worse("PK_SURF_make_bsurf", PK_ERROR_cant_make_bspline);
  ConvertPkSheetOrSolid(shell, record);
  EXPECT_EQ(std::ranges::count_if(As<st_connected_face_set>(record.specific)->cfs_faces,
                                  [](const Ref<st_face>& face) { return static_cast<bool>(face->bounded_surface); }),
            2);
  EXPECT_THAT(reports.ReadReport(), HasSubstr("could not be converted"));
}

TEST_F(Faces, AFaceThatIsLeftOutOnPurposeIsNotReportedAsLost) {
  const struct {
    const char* name;
    PK_ENTITY_t body;
  } cases[] = {
      {"one straight edge", AddSheetBoundedBy(std::make_shared<kernel::Plane>(kUpright),
                                              {std::make_shared<kernel::Line>(Zel_Point3D{}, kUnitX)})},
      {"one circle on a torus", AddSheet(Tyre(), {{{{0.05, 0, 0}, kUnitY, kUnitX}, 0.01}})},
  };
  for (const auto& [name, body] : cases) {
    SCOPED_TRACE(name);
    const PK_ENTITY_t face = PK_BODY_ask_faces(body)->front();
    // An empty result alone does not tell a face left out on purpose from one that was lost. Only
    // the report separates them, as the refused mantle at the end of the test shows.
    EXPECT_TRUE(XmtConvertFace(face).empty());
    for (const int read_topo : {0, 2}) {
      Options().xmt.read_topo = read_topo;
      // The answer is not looked at. The call is made for what it might write to the report, once
      // on each of the two ways that read_topo selects.
      ConvertPkFaceToFaceRecord(face, st_new_face());
    }
    // Put back so that XmtConvertFace meets the same option for the next body as it did for this
    // one.
    Options().xmt.read_topo = 0;
  }
  EXPECT_THAT(reports.ReadReport(), Not(HasSubstr("could not be converted")));

  const PK_ENTITY_t mantle = Mantle();
  const Refusal refusal("PK_SURF_make_bsurf", PK_ERROR_cant_make_bspline);
  EXPECT_TRUE(XmtConvertFace(mantle).empty());
  EXPECT_THAT(reports.ReadReport(), HasSubstr("could not be converted"));
}

}  // namespace
}  // namespace ostrel::test
