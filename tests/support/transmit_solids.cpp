/*
 * Builds whole solid and wire bodies as linked nodes in a `TransmitBuilder`. A public function
 * gives its geometry to one `BodyMaker`, which adds vertices first, then edges, then faces,
 * because an edge names its vertices and a loop names the fins its edges returned. The maker
 * remembers the last node of each kind, so a new one can be linked behind it, and node 0 stands
 * for "none". What the caller needs later, the nodes and identifiers of edges and faces, gathers
 * in a `BuiltBody` that is moved out at the end.
 */
#include "support/transmit_solids.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

namespace ostrel::test {
namespace {

enum BodyType { kSolid = 1, kWire = 2 };

// The two fins of an edge.
struct Fins {
  int along = 0;
  int against = 0;
};

// Threads the nodes of one body together as they are added.
class BodyMaker {
 public:
  // The body node must exist before the regions, which name it as their owner. The 'V' region
  // comes first and so heads the region chain. A wire has only that one, and its `inner_shell_` of
  // 0 is what `AddEdge` tests.
  BodyMaker(TransmitBuilder& builder, BodyType type) : builder_(builder) {
    body_.node = builder_.Add(NodeType::Body,
                              {{"body_type", type}, {"state", 1}, {"res_size", 1000}, {"res_linear", kPointTolerance}});
    outer_shell_ = AddRegion('V');
    inner_shell_ = type == kSolid ? AddRegion('S') : 0;
  }

  int AddVertex(const Zel_Point3D& position) {
    const int vertex = builder_.Add(NodeType::Vertex, {{"owner", body_.node}});
    builder_.Set(vertex, "point", builder_.Add(NodeType::Point, {{"owner", vertex}, {"pvec", position}}));
    Chain(last_vertex_, vertex, body_.node, "vertex");
    return vertex;
  }

  // Needs `start` and `end` as vertex nodes, or 0 for an edge without them. `shape` brings only
  // the geometry; its node and identifier are filled in here. A fin names the vertex it runs to:
  // `along` ends at `end`, `against` at `start`.
  Fins AddEdge(int curve, int start, int end, BuiltEdge shape) {
    // The edges of a wire hang on its shell.
    const int owner = inner_shell_ != 0 ? body_.node : outer_shell_;
    const int edge = builder_.Add(NodeType::Edge, {{"curve", curve}, {"owner", owner}});
    const int along = builder_.Add(NodeType::Fin, {{"edge", edge}, {"vertex", end}});
    const int against =
        builder_.Add(NodeType::Fin, {{"edge", edge}, {"vertex", start}, {"other", along}, {"sense", '-'}});
    builder_.Set(along, "other", against);
    builder_.Set(edge, "fin", along);
    // Puts each fin at the head of its vertex's list, with the old head as its successor. If both
    // ends are the same vertex, the second round finds the first fin there, giving the list
    // against, along.
    for (const auto& [vertex, fin] : {std::pair(end, along), std::pair(start, against)}) {
      if (vertex == 0) continue;
      builder_.Set(fin, "next_at_vx", builder_.Get(vertex, "fin"));
      builder_.Set(vertex, "fin", fin);
    }
    Chain(last_edge_, edge, owner, "edge");
    shape.node = edge;
    shape.identifier = builder_.Get(edge, "node_id");
    body_.edges.push_back(shape);
    return {along, against};
  }

  Fins AddStraightEdge(int start, const Zel_Point3D& from, int end, const Zel_Point3D& to) {
    return AddEdge(builder_.Line(from, Normalized(to - from)), start, end, {.start = from, .end = to});
  }

  Fins AddRingEdge(const Zel_Point3D& centre, double radius) {
    return AddEdge(builder_.Circle(centre, kUnitZ, kUnitX, radius), 0, 0,
                   {.start = centre, .end = centre, .radius = radius});
  }

  // Each loop is its fins in order.
  void AddFace(int surface, char sense, const std::vector<std::vector<int>>& loops) {
    const int face =
        builder_.Add(NodeType::Face,
                     {{"surface", surface}, {"sense", sense}, {"shell", inner_shell_}, {"front_shell", outer_shell_}});
    // The outer shell keeps its own list of the faces through the front fields. Both lines need
    // the old `last_face_`, so they must run before `Chain` replaces it.
    builder_.Set(last_face_ != 0 ? last_face_ : outer_shell_, last_face_ != 0 ? "next_front" : "front_face", face);
    builder_.Set(face, "previous_front", last_face_);
    Chain(last_face_, face, inner_shell_, "face");
    body_.faces.push_back({face, builder_.Get(face, "node_id")});

    // A loop is inserted at the head of the face's list, so going backwards keeps the given order:
    // with an outline and two holes, hole 2 goes in first and the outline ends up at the head.
    for (auto fins = loops.rbegin(); fins != loops.rend(); ++fins) {
      const int loop =
          builder_.Add(NodeType::Loop, {{"face", face}, {"fin", fins->front()}, {"next", builder_.Get(face, "loop")}});
      builder_.Set(face, "loop", loop);
      // Starting from the last fin closes the ring. For fins a, b, c the first round links c to a,
      // then a to b and b to c. A single fin is linked to itself both ways.
      int previous = fins->back();
      for (const int fin : *fins) {
        builder_.Set(fin, "loop", loop);
        builder_.Set(fin, "backward", previous);
        builder_.Set(std::exchange(previous, fin), "forward", fin);
      }
    }
  }

  // Moves the record out, so the maker is spent afterwards; callers have to write
  // `std::move(maker)`.
  BuiltBody Finish() && { return std::move(body_); }

 private:
  // Gives its one shell.
  int AddRegion(char type) {
    const int region = builder_.Add(NodeType::Region, {{"body", body_.node}, {"type", type}});
    const int shell = builder_.Add(NodeType::Shell, {{"body", body_.node}, {"region", region}});
    builder_.Set(region, "shell", shell);
    Chain(last_region_, region, body_.node, "region");
    return shell;
  }

  // The first node goes into the owner's `head` field, a later one into `next` of the node before
  // it. `last` is changed to the new node, and `previous` gets its old value, 0 for the first.
  void Chain(int& last, int node, int owner, std::string_view head) {
    builder_.Set(last != 0 ? last : owner, last != 0 ? "next" : head, node);
    builder_.Set(node, "previous", std::exchange(last, node));
  }

  TransmitBuilder& builder_;
  BuiltBody body_;
  int outer_shell_ = 0;
  int inner_shell_ = 0;
  int last_region_ = 0;
  int last_face_ = 0;
  int last_edge_ = 0;
  int last_vertex_ = 0;
};

// Counterclockwise seen from above if the size is positive: size (2, 1) at the origin gives (0,
// 0), (2, 0), (2, 1), (0, 1). `size.z` is not used here.
std::vector<Zel_Point3D> Rectangle(const Zel_Point3D& corner, const Zel_Vector3D& size) {
  return {corner, corner + kUnitX * size.x, corner + kUnitX * size.x + kUnitY * size.y, corner + kUnitY * size.y};
}

}  // namespace

BuiltBody AddPrism(TransmitBuilder& builder, const std::vector<Zel_Point3D>& corners, double height,
                   const std::vector<RoundOutline>& holes) {
  BodyMaker maker(builder, kSolid);
  const Zel_Vector3D rise = kUnitZ * height;
  const std::size_t count = corners.size();
  std::vector<int> low;
  std::vector<int> high;
  for (const Zel_Point3D& corner : corners) {
    low.push_back(maker.AddVertex(corner));
    high.push_back(maker.AddVertex(corner + rise));
  }

  std::vector<Fins> bottom;
  std::vector<Fins> top;
  std::vector<Fins> upright;
  // The order of these three calls is the edge order promised in the header. The modulo leads the
  // last side back to corner 0.
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t next = (i + 1) % count;
    bottom.push_back(maker.AddStraightEdge(low[i], corners[i], low[next], corners[next]));
    top.push_back(maker.AddStraightEdge(high[i], corners[i] + rise, high[next], corners[next] + rise));
    upright.push_back(maker.AddStraightEdge(low[i], corners[i], high[i], corners[i] + rise));
  }

  std::vector<std::vector<int>> bottom_loops(1);
  std::vector<std::vector<int>> top_loops(1);
  for (std::size_t i = 0; i < count; ++i) {
    // The bottom is seen from below, so its outline runs backwards: for four corners, sides 3, 2,
    // 1, 0 by their `against` fins, which visit corners 0, 3, 2, 1.
    bottom_loops[0].push_back(bottom[count - 1 - i].against);
    top_loops[0].push_back(top[i].along);
  }
  std::vector<std::pair<Fins, Fins>> rims;
  const auto centre_of = [&](const RoundOutline& hole) { return Zel_Point3D(hole.x, hole.y, corners.front().z); };
  for (const RoundOutline& hole : holes) {
    rims.push_back(
        {maker.AddRingEdge(centre_of(hole), hole.radius), maker.AddRingEdge(centre_of(hole) + rise, hole.radius)});
    // A hole runs opposite to the outline of its face. The fins left over here bound the hole's
    // cylinder, so both fins of a rim are used once.
    bottom_loops.push_back({rims.back().first.along});
    top_loops.push_back({rims.back().second.against});
  }

  maker.AddFace(builder.Plane(corners.front(), kUnitZ, kUnitX), '-', bottom_loops);
  maker.AddFace(builder.Plane(corners.front() + rise, kUnitZ, kUnitX), '+', top_loops);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t next = (i + 1) % count;
    const Zel_Vector3D along = Normalized(corners[next] - corners[i]);
    // The normal is the side's direction crossed with z: a side along +x gives -y, which is
    // outward for a counterclockwise outline. The loop goes along the bottom, up at the next
    // corner, back along the top and down at this one.
    maker.AddFace(builder.Plane(corners[i], along.Cross(kUnitZ), along), '+',
                  {{bottom[i].along, upright[next].along, top[i].against, upright[i].against}});
  }
  for (std::size_t i = 0; i < holes.size(); ++i) {
    // The material lies outside the radius here, hence '-', where the mantle of `AddCylinder` has
    // '+'.
    maker.AddFace(builder.Cylinder(centre_of(holes[i]), kUnitZ, kUnitX, holes[i].radius), '-',
                  {{rims[i].first.against}, {rims[i].second.along}});
  }
  return std::move(maker).Finish();
}

BuiltBody AddBox(TransmitBuilder& builder, const Zel_Point3D& corner, const Zel_Vector3D& size) {
  return AddPrism(builder, Rectangle(corner, size), size.z);
}

BuiltBody AddPlateWithHole(TransmitBuilder& builder, const Zel_Point3D& corner, const Zel_Vector3D& size,
                           const RoundOutline& hole) {
  return AddPrism(builder, Rectangle(corner, size), size.z, {hole});
}

BuiltBody AddCylinder(TransmitBuilder& builder, const Zel_Point3D& base, double radius, double height) {
  BodyMaker maker(builder, kSolid);
  const Fins bottom = maker.AddRingEdge(base, radius);
  const Fins top = maker.AddRingEdge(base + kUnitZ * height, radius);
  maker.AddFace(builder.Plane(base, kUnitZ, kUnitX), '-', {{bottom.against}});
  maker.AddFace(builder.Plane(base + kUnitZ * height, kUnitZ, kUnitX), '+', {{top.along}});
  // The mantle has no seam edge: its two rings are two separate loops of one fin each.
  maker.AddFace(builder.Cylinder(base, kUnitZ, kUnitX, radius), '+', {{bottom.along}, {top.against}});
  return std::move(maker).Finish();
}

BuiltBody AddRegularPrism(TransmitBuilder& builder, int sides, double radius, double height) {
  std::vector<Zel_Point3D> corners;
  for (int i = 0; i < sides; ++i) {
    // `radius` reaches to the corners, not to the flats. Six sides start at (radius, 0) and go on
    // in steps of 60 degrees, all at z = 0.
    corners.emplace_back(radius * std::cos(kTwoPi * i / sides), radius * std::sin(kTwoPi * i / sides), 0);
  }
  return AddPrism(builder, corners, height);
}

BuiltBody AddWire(TransmitBuilder& builder, int curve, std::optional<Zel_Point3D> start,
                  std::optional<Zel_Point3D> end) {
  BodyMaker maker(builder, kWire);
  const int from = start ? maker.AddVertex(*start) : 0;
  // With a start but no end, the edge closes on its one vertex; with neither, both are 0 and it is
  // a ring.
  const int to = end ? maker.AddVertex(*end) : from;
  maker.AddEdge(curve, from, to, {.start = start.value_or(Zel_Point3D()), .end = end.value_or(Zel_Point3D())});
  return std::move(maker).Finish();
}

}  // namespace ostrel::test
