// Bodies built, walked, moved, stored and freed; and meshes.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "support/near_point.h"
#include "toolkit/curves/line.h"
#include "toolkit/curves/nurbs_curve.h"
#include "toolkit/curves/polyline.h"
#include "toolkit/mesh/mesh.h"
#include "toolkit/stored_form.h"
#include "toolkit/surfaces/elementary_surfaces.h"
#include "toolkit/surfaces/plane.h"
#include "toolkit/surfaces/straight_surfaces.h"
#include "toolkit/topology/rescale.h"
#include "toolkit/topology/shells.h"
#include "util/zel_axis_system.h"

namespace ostrel::test {
namespace {

template <typename T>
using Ptr = Zel_SmartPtr<T>;
using testing::Contains;

// The axes are cycled, x to y, y to z and z to x, then scaled by 3 and shifted: kUnitX goes to (1,
// 2 + 3, 3) = (1, 5, 3). Since no axis stays in place, a skipped transform shows up.
const Zel_AxisSystem kTripled(kUnitY, kUnitZ, kUnitX, {1, 2, 3}, 3);

// A body of one shell.
struct Solid {
  // One side of an edge as a face uses it. `in_parameters` runs in the direction of the use, not
  // of the edge, so it must be turned round where `along` is false.
  struct Use {
    Ptr<Zel_Edge> edge;
    bool along;
    Ptr<Zel_Curve> in_parameters;
  };

  // Links the chain from the body down to the shell, so that faces added later can be reached from
  // the body. Both members exist by then, as their initializers run before this.
  Solid() {
    const auto lump = Zel_Lump::Create(body);
    const auto region = Zel_Region::Create(body);
    lump->AddRegion(region);
    body->AddLump(lump);
    region->AddShell(shell, 1, 0);
  }

  // The methods are const although they add to the body: it is held by pointer, and only that
  // pointer stays unchanged.
  Ptr<Zel_Vertex> Vertex(const Zel_Point3D& position) const {
    auto vertex = Zel_Vertex::Create(body);
    vertex->SetPoint(Zel_Point::Create(position));
    return vertex;
  }

  // Without a curve the edge gets the straight line between its vertices. An edge that closes on
  // one vertex has no such line to follow, so the cylinder passes circles for those.
  Ptr<Zel_Edge> Edge(const Ptr<Zel_Vertex>& start, const Ptr<Zel_Vertex>& end, const Ptr<Zel_Curve>& curve = {}) const {
    const Zel_Point3D from = start->GetPoint()->GetPoint();
    auto edge = Zel_Edge::Create(body);
    edge->SetStartVertex(start);
    edge->SetEndVertex(end);
    edge->SetCurve(curve ? curve : Zel_Line::Create(from, end->GetPoint()->GetPoint() - from));
    return edge;
  }

  // The uses must be in the order in which the loop is walked. An empty list still gives the face
  // an outer loop, just without coedges.
  Ptr<Zel_Face> Face(const Ptr<Zel_Surface>& surface, const ParameterBox& box, const std::vector<Use>& uses) const {
    const auto loop = Zel_Loop::Create(body);
    for (const Use& use : uses) {
      const auto coedge = Zel_Coedge::Create(body);
      coedge->SetEdge(use.edge);
      coedge->SetCurve(use.in_parameters);
      loop->AddCoedge(coedge, use.along);
    }
    auto face = Zel_Face::Create(body);
    face->SetUVBox(box);
    face->SetSurface(surface);
    face->AddOuterLoop(loop);
    shell->AddFace(face, true);
    return face;
  }

  // Must be declared before `shell`, since members are initialized in this order and the shell is
  // created in the body.
  Ptr<Zel_Body> body = Zel_Body::Create();
  Ptr<Zel_Shell> shell = Zel_Shell::Create(body);
};

// The bits of a corner's number are its coordinates.
Solid Box() {
  // The corners go counterclockwise as seen from outside, so each edge is met once in each
  // direction. The first row is the bottom: its sides run along y and then x, and y cross x points
  // down, away from the box.
  constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  // The corners of a face in its own parameters, in the order of its row above: the first corner
  // is (0, 0), the second lies along u and the fourth along v.
  constexpr Zel_Point3D kSquare[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const auto position = [](int corner) { return Zel_Point3D(corner & 1, (corner >> 1) & 1, corner >> 2); };
  Solid solid;
  std::vector<Ptr<Zel_Vertex>> vertices;
  for (int corner = 0; corner < 8; ++corner) vertices.push_back(solid.Vertex(position(corner)));

  std::map<std::pair<int, int>, Ptr<Zel_Edge>> edges;
  for (const auto& corners : kFaces) {
    std::vector<Solid::Use> uses;
    for (int i = 0; i < 4; ++i) {
      const int from = corners[i];
      const int to = corners[(i + 1) % 4];
      // The key puts the lower corner first, so both faces at an edge find the same entry and 24
      // uses share 12 edges. A missing entry appears as a null pointer, which the next line fills
      // through the reference.
      Ptr<Zel_Edge>& edge = edges[std::minmax(from, to)];
      if (!edge) edge = solid.Edge(vertices[std::min(from, to)], vertices[std::max(from, to)]);
      // Edges go from the lower corner to the higher. The step from 3 to 1 in the first face
      // therefore runs against its edge, while its parameter curve still goes from 3 to 1.
      uses.push_back({edge, from < to, Zel_Polyline::Create(kSquare[i], kSquare[(i + 1) % 4])});
    }
    const Zel_Point3D origin = position(corners[0]);
    const Zel_Vector3D u = position(corners[1]) - origin;
    // The normal is the first side crossed with the last, so it points outwards, and v then runs
    // along the last side as kSquare expects.
    solid.Face(Zel_Plane::Create(origin, u.Cross(position(corners[3]) - origin), u), {{0, 1}, {0, 1}}, uses);
  }
  return solid;
}

// Of radius 2 and height 5, with a seam.
Solid Cylinder() {
  const auto circle = [](double z, const Zel_Vector3D& normal) {
    return Zel_Ellipse::CreateCircle({0, 0, z}, normal, kUnitX, 2);
  };
  const auto side = [](double u0, double v0, double u1, double v1) {
    // A straight line in the parameter plane: x and y hold u and v, and z stays 0.
    return Zel_Line::Create({u0, v0, 0}, Zel_Point3D{u1, v1, 0});
  };
  Solid solid;
  const auto low = solid.Vertex({2, 0, 0});
  const auto high = solid.Vertex({2, 0, 5});
  // A full circle starts and ends at the same vertex, so the edge gets `low` twice.
  const auto bottom = solid.Edge(low, low, circle(0, kUnitZ));
  const auto top = solid.Edge(high, high, circle(5, kUnitZ));
  const auto seam = solid.Edge(low, high);
  // The loop goes round the unrolled rectangle: along the bottom, up at u = 2π, back along the top
  // and down at u = 0. The seam appears twice, once each way; its two parameter lines lie 2π apart
  // but give the same line in space.
  solid.Face(Zel_CylindricalSurface::Create({}, kUnitZ, kUnitX, 2), {kFullTurn, {0, 5}},
             {{bottom, true, side(0, 0, kTwoPi, 0)},
              {seam, true, side(kTwoPi, 0, kTwoPi, 5)},
              {top, false, side(kTwoPi, 5, 0, 5)},
              {seam, false, side(0, 5, 0, 0)}});
  // This plane looks down, so its v axis is -y. Against its edge the circle runs clockwise seen
  // from above, which in these parameters is counterclockwise, so the same circle serves here and
  // for the top.
  solid.Face(Zel_Plane::Create({}, -kUnitZ, kUnitX), {{-2, 2}, {-2, 2}}, {{bottom, false, circle(0, kUnitZ)}});
  solid.Face(Zel_Plane::Create({0, 0, 5}, kUnitZ, kUnitX), {{-2, 2}, {-2, 2}}, {{top, true, circle(0, kUnitZ)}});
  return solid;
}

// Down to the vertex at which the coedge starts and up again; its two curves must start there too.
void ExpectCoedgeHangsTogether(const Ptr<Zel_Face>& face, const Oriented<Ptr<Zel_Coedge>>& use) {
  const Ptr<Zel_Edge> edge = use.item->GetEdge().value;
  // A use against the edge starts where the edge ends.
  const Ptr<Zel_Vertex> vertex = (use.orientation ? edge->GetStartVertex() : edge->GetEndVertex()).value;
  EXPECT_THAT(vertex->GetEdgeIds(), Contains(edge->GetId()));
  // Exactly two uses per edge make the body closed. For the seam both belong to the same face.
  EXPECT_THAT(edge->GetCoedgeIds(), testing::AllOf(testing::SizeIs(2), Contains(use.item->GetId())));
  EXPECT_EQ(use.item->GetFace().value, face);

  const auto is_at_vertex = IsWithin(1e-9, vertex->GetPoint()->GetPoint());
  const ParameterRange range = edge->GetCurve()->GetTrimRange();
  // The curve of the edge keeps the direction of the edge, so its end is taken for a reversed use.
  // The parameter curve follows the use, so there it is the start in either case.
  EXPECT_THAT(edge->GetCurve()->EvalPoint(use.orientation ? range.start : range.end).value, is_at_vertex);
  const Zel_Point3D uv = use.item->GetCurve()->GetStartPoint();
  EXPECT_THAT(face->GetSurface()->EvalPoint(uv.x, uv.y).value, is_at_vertex);
}

// The number of coedges met.
int Walk(const Zel_Body& body) {
  // The links are ids that the body resolves to items. `at(0)` throws if a level is empty, so a
  // broken chain cannot pass as a body with no coedges.
  const auto lump = Ptr<Zel_Lump>::DownCast(body.GetEntity(body.GetLumpIds().at(0)));
  const auto region = Ptr<Zel_Region>::DownCast(body.GetEntity(lump->GetRegionIds().at(0)));
  const auto shell = Ptr<Zel_Shell>::DownCast(body.GetEntity(region->GetShellIds().at(0)));
  EXPECT_EQ(region->GetLumpId(), lump->GetId());
  EXPECT_EQ(shell->GetRegionId(), region->GetId());

  int coedges = 0;
  for (int i = 0; i < shell->GetNumFaces(FaceList::All); ++i) {
    const Ptr<Zel_Face> face = shell->GetFace(i, FaceList::All).value.item;
    EXPECT_EQ(face->GetShellIds(), std::vector{shell->GetId()});
    EXPECT_EQ(face->GetStatus(), TopologyStatus::kInitial);
    // Just the first loop of each face is walked. That covers the solids here: 6 times 4 coedges
    // for the box, and 4 + 1 + 1 for the cylinder.
    const Ptr<Zel_Loop> loop = face->GetLoop(0).value;
    for (int j = 0; j < loop->GetNumCoedges(); ++j, ++coedges)
      ExpectCoedgeHangsTogether(face, loop->GetCoedge(j).value);
  }
  return coedges;
}

TEST(Body, CanBeWalkedBeforeAndAfterScalingAndIsFreedWhole) {
  for (auto [solid, coedges] : {std::pair{&Box, 24}, std::pair{&Cylinder, 6}}) {
    // Only the body pointer is kept. The temporary `Solid`, with its own pointer to the shell, is
    // gone after this statement, or the counts below would be one too high.
    Ptr<Zel_Body> body = solid().body;
    EXPECT_EQ(Walk(*body), coedges);
    // Raw pointers, so they do not add to the counts. After the body is released, `items` keeps
    // these two objects alive.
    const Zel_Vertex* vertex = body->GetItems<Zel_Vertex>().back().get();
    const Zel_Edge* edge = body->GetItems<Zel_Edge>().back().get();
    const Zel_Point3D before = vertex->GetPoint()->GetPoint();
    body->Transform(kTripled);
    EXPECT_THAT(vertex->GetPoint()->GetPoint(), IsWithin(1e-12, kTripled.TransformPoint(before)));
    EXPECT_EQ(Walk(*body), coedges);

    const std::vector<Ptr<Zel_Topology>> items = body->GetItems<Zel_Topology>();
    // The items find their body without owning it; if they owned it, the count would be higher and
    // the two would keep each other alive.
    EXPECT_EQ(body->GetRefCount(), 1);
    body.Reset();
    for (const auto& item : items) EXPECT_EQ(item->GetRefCount(), 1);
    // The edge still exists through `items`, but the body that would look up its vertex is gone,
    // so the call throws.
    EXPECT_THROW(edge->GetStartVertex(), Zel_Exception);
  }
}

TEST(Body, ScalesASharedSurfaceOnceAndAllItsFaces) {
  const Solid solid;
  const auto plane = Zel_Plane::Create({}, kUnitZ, kUnitX);
  const auto first = solid.Face(plane, {{0, 1}, {0, 1}}, {});
  const auto second = solid.Face(plane, {{1, 2}, {0, 1}}, {});
  solid.body->Transform(kTripled);
  // The boxes grow by the factor 3, as parameters on this plane are lengths. A second pass over
  // the shared plane would scale it by 9, and the point at u = 3 would miss the image of kUnitX.
  EXPECT_EQ(first->GetUVBox(), (ParameterBox{{0, 3}, {0, 3}}));
  EXPECT_EQ(second->GetSurface()->GetDomain(), (ParameterBox{{3, 6}, {0, 3}}));
  EXPECT_THAT(plane->EvalPoint(3, 0).value, IsWithin(1e-12, kTripled.TransformPoint(kUnitX)));
}

TEST(Body, ItemsComeBackFromAWholeStreamOnly) {
  const Solid solid = Cylinder();
  const Solid other = Box();
  for (const Ptr<Zel_Topology>& item : solid.body->GetItems<Zel_Topology>()) {
    const auto same_type = [&](const Ptr<Zel_Topology>& each) { return each->GetType() == item->GetType(); };
    const std::vector<Ptr<Zel_Topology>> candidates = other.body->GetItems<Zel_Topology>();
    // The target is a copy of an item of the same type from the box, so it starts with other
    // contents. Anything that reading fails to replace shows up when the target is written again.
    const Ptr<Zel_Topology> target = (*std::ranges::find_if(candidates, same_type))->Clone(other.body);
    const auto transfer = [&](Zel_Stream& stream) { return target->Serialize(stream); };
    for (const int flags : {0, Zel_Stream::kSwapBytes}) {
      const Bytes bytes = Written(flags, [&](Zel_Stream& stream) { return item->Serialize(stream); });
      // One byte short must already give an error. The same target is then read in full, so a
      // failed attempt may not spoil the next.
      EXPECT_NE(ReadFrom(ByteView(bytes).Slice(0, std::ssize(bytes) - 1), flags, transfer), 0);
      EXPECT_EQ(ReadFrom(bytes, flags, transfer), 0);
      EXPECT_EQ(Written(flags, transfer), bytes);
    }
  }
  EXPECT_EQ(Walk(*other.body), 24) << "clones share nothing with their source";
}

TEST(Topology, MarksFacesThatBreakTheRules) {
  const Solid solid = Box();
  const auto faces = solid.body->GetItems<Zel_Face>();
  // The edge already has its two uses in the box, so this face is the third on it.
  const auto fin = solid.Face(faces[0]->GetSurface(), kUnsetBox, {{solid.body->GetItems<Zel_Edge>()[0], true}});
  EXPECT_EQ(fin->GetStatus(), TopologyStatus::kNonManifold);

  // The second shell accepts the face and reports 0; the breach is noted on the face itself.
  EXPECT_EQ(Zel_Shell::Create(solid.body)->AddFace(faces[0], true), 0);
  EXPECT_EQ(faces[0]->GetStatus(), TopologyStatus::kNonManifold);

  // The face already has its outer loop from the box. An inner loop beside it is allowed, while a
  // further outer one is not.
  faces[1]->AddInnerLoop(Zel_Loop::Create(solid.body));
  EXPECT_EQ(faces[1]->GetStatus(), TopologyStatus::kInitial);
  faces[1]->AddOuterLoop(Zel_Loop::Create(solid.body));
  EXPECT_EQ(faces[1]->GetStatus(), TopologyStatus::kSecondOuterLoop);
}

TEST(Topology, TellsWhatIsMissingOrForeign) {
  const Solid solid;
  const auto edge = Zel_Edge::Create(solid.body);
  // An unset start vertex has a status of its own, but an unset end vertex is reported as a
  // foreign item. Code that tells the cases apart must not expect them to be alike.
  EXPECT_EQ(edge->GetStartVertex().status, TopologyStatus::kNoStartVertex);
  EXPECT_EQ(edge->GetEndVertex().status, TopologyStatus::kForeignItem);
  // The id exists in this body but belongs to an edge, and a wrong type counts as foreign too.
  EXPECT_EQ(edge->AddCoedgeId(edge->GetId()), TopologyStatus::kForeignItem);
  EXPECT_EQ(Zel_Coedge::Create(solid.body)->GetFace().status, TopologyStatus::kNoItem);
  EXPECT_EQ(Zel_Loop::Create(solid.body)->GetCoedge(0).status, TopologyStatus::kBadIndex);
  EXPECT_FALSE(solid.body->GetEntity(-1001));
  EXPECT_EQ(solid.body->AddLump(Zel_Lump::Create(Zel_Body::Create())), TopologyStatus::kForeignItem);
}

TEST(Shell, KeepsWiresAndPointsInLooseFaces) {
  const Solid solid = Cylinder();
  solid.shell->AddWireFace(std::vector<Ptr<Zel_Curve>>{Zel_Line::Create({}, kUnitX), Zel_Line::Create({}, kUnitY)});
  solid.shell->AddPointFace(std::vector{Zel_Point::Create(1, 2, 3), Zel_Point::Create(4, 5, 6)});
  EXPECT_EQ(solid.shell->GetNumFaces(FaceList::Surface), 3);
  // Each list has its own count: there are two loose faces, so the index 2 is too high here
  // although `All` holds five.
  EXPECT_EQ(solid.shell->GetFaceId(2, FaceList::Loose).status, TopologyStatus::kBadIndex);
  EXPECT_EQ(solid.shell->GetFace(0, FaceList::Loose).value.item->GetLoop(0).value->GetNumCoedges(), 2);

  // `All` puts the three surface faces first, then the wire face at 3 and the point face at 4.
  const auto [points, orientation] = solid.shell->GetFace(4, FaceList::All).value;
  EXPECT_EQ(orientation, kUnsetFlag);
  // Each point has a loop of its own that holds a vertex instead of coedges, so the second point,
  // with z = 6, is in loop 1.
  const Ptr<Zel_Loop> loop = points->GetLoop(1).value;
  EXPECT_EQ(loop->GetCoedge(0).status, TopologyStatus::kVertexLoop);
  EXPECT_EQ(loop->GetVertex()->GetPoint()->GetPoint().z, 6);
}

TEST(Rescale, BoundaryStaysWhereUnitsDiffer) {
  const Solid solid;
  const auto vertex = solid.Vertex({});
  const auto circle = Zel_Ellipse::CreateCircle({1, 1, 0}, kUnitZ, kUnitX, 1);
  // One step of u covers 2 units and one of v covers 3, so the box of 1 by 2 becomes 2 by 6.
  const auto face = solid.Face(Zel_ExtrusionSurface::Create(Zel_Line::Create({}, Zel_Point3D{2, 0, 0}), {0, 3, 0}),
                               {{0, 1}, {0, 2}}, {{solid.Edge(vertex, vertex), true, circle}});
  RescaleFaceParameterSpace(face);
  EXPECT_EQ(face->GetUVBox(), (ParameterBox{{0, 2}, {0, 6}}));
  // At π/2 the circle stood at (1, 2), which becomes (2, 6). On the rescaled surface that is the
  // point (2, 6, 0), as before. The factors differ, so the curve is no circle any more, yet its
  // parameter still means the same point.
  const Zel_Point3D uv = solid.body->GetItems<Zel_Coedge>()[0]->GetCurve()->EvalPoint(kPi / 2).value;
  EXPECT_THAT(face->GetSurface()->EvalPoint(uv.x, uv.y).value, IsWithin(1e-9, Zel_Point3D(2, 6, 0)));

  Ptr<Zel_Curve> parabola = Zel_Parabola::Create({}, kUnitZ, kUnitX, 1);
  // Even with equal factors a parabola is not scaled, and the status says so.
  EXPECT_EQ(ScaleParameterCurve(parabola, 2, 2), GeometryStatus::kNotHandled);
}

TEST(Mesh, KeepsWhatItsFormatHasInSinglePrecision) {
  Zel_Mesh bare(0);
  bare.AddVertex({.point = Zel_Point3D{1.1, 0, 0}, .normal = kUnitX});
  // The coordinate comes back as the float nearest to 1.1, not as the double, so the comparison
  // must use the float as well.
  EXPECT_EQ(bare.GetVertexPoint(0).value.x, static_cast<float>(1.1));
  // A mesh made without flags does not keep the normal that was passed in, and asking for it gives
  // a status.
  EXPECT_EQ(bare.GetVertexNormal(0).status, MeshStatus::kNotInFormat);
  EXPECT_EQ(bare.SetVertex(1, {}), MeshStatus::kRefused);

  Zel_Mesh mesh(Zel_Mesh::kNormals | Zel_Mesh::kKeys);
  mesh.AddVertex({.point = kUnitX, .normal = kUnitX, .key = Zel_Key(1, 2, 3, 4)});
  mesh.TransformVertices(kTripled);
  EXPECT_THAT(mesh.GetVertexPoint(0).value, IsWithin(0, Zel_Point3D(1, 5, 3)));
  // `TransformVertices` turns and scales the normal without the shift, giving length 3.
  // `Transform` below also brings it back to length 1, turning y to z.
  EXPECT_THAT(mesh.GetVertexNormal(0).value, IsWithin(0, 3 * kUnitY));
  mesh.Transform(kTripled);
  EXPECT_THAT(mesh.GetVertexNormal(0).value, IsWithin(0, kUnitZ));
  EXPECT_EQ(mesh.GetVertexKey(0).value, Zel_Key(1, 2, 3, 4));
}

TEST(Mesh, CountsTheElementsOfItsFaces) {
  Zel_Mesh mesh;
  const auto face = MakeObject<Zel_MeshFace>(&mesh);
  // Seven indices make two triangles, and the odd one at the end makes none. With the polygon of
  // four corners that gives three elements, as the one with two corners is refused.
  face->AddTriangleIndices(std::vector{0, 1, 2, 2, 1, 3, 4});
  EXPECT_EQ(face->AddPolygon(std::vector{0, 1}), MeshStatus::kRefused);
  face->AddPolygon(std::vector{0, 1, 2, 3});
  mesh.AddFace(face);
  EXPECT_EQ(mesh.GetNumElements(), 3);
  EXPECT_FALSE(mesh.GetFace(1));
  mesh.Clear();
  // The mesh has let go of the face, so the local pointer is the only one left.
  EXPECT_EQ(face->GetRefCount(), 1);
}

}  // namespace
}  // namespace ostrel::test
