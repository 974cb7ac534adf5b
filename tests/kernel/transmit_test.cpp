// Reading transmit data into a model: codings, schemas, roots, and damage.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "kernel/geometry/bcurve_maker.h"
#include "kernel/model/edge_geometry.h"
#include "kernel/model/model.h"
#include "kernel/transmit/stream_reader.h"
#include "support/near_point.h"
#include "support/transmit_solids.h"

namespace ostrel::kernel {
namespace {

using test::BuiltBody;
using test::IsWithin;
using test::TransmitBuilder;
using test::TransmitCoding;
using test::TransmitOptions;

// Builds transmit streams in memory with a TransmitBuilder, reads them back and checks either the
// model or the error code that comes out. Most tests start from the plate with a hole that
// AddPlate gives, and those that expect failure pass the stream through CodeOf. Nodes are changed
// with Set before Stream is called, since the stream is made from what the builder holds at that
// moment. The embedded schema test reads a stream written by hand instead, and the last test cuts
// and alters the bytes of a finished one.
BuiltBody AddPlate(TransmitBuilder& builder) {
  return test::AddPlateWithHole(builder, {0, 0, 0}, {0.08, 0.04, 0.01}, {0.02, 0.02, 0.005});
}

// Turns the outcome of a read into a code and drops the model. An exception of another type, such
// as std::bad_alloc, is not caught here and so fails the calling test.
PK_ERROR_code_t CodeOf(ByteView stream) {
  try {
    ReadModel(stream);
    return PK_ERROR_no_errors;
  } catch (const Error& error) {
    return error.code;
  }
}

TEST(Transmit, EveryCodingGivesTheSameBody) {
  TransmitBuilder builder;
  const BuiltBody plate = AddPlate(builder);
  for (const TransmitOptions& options : std::vector<TransmitOptions>{
           {},
           {.embedded_schema = false},
           {.coding = TransmitCoding::Text},
           {.coding = TransmitCoding::Text, .embedded_schema = false, .user_fields = 2},
           {.coding = TransmitCoding::TypedLittleEndian, .user_fields = 1},
           {.coding = TransmitCoding::BareLittleEndian},
           {.index_step = 32766},  // Indices of two shorts, one of them a whole multiple of 32767.
           {.embedded_schema = false, .plain_schema = 14000},
       }) {
    // The trace shows the coding alone, so entries that differ only in their schema or index
    // options print the same number.
    SCOPED_TRACE(static_cast<int>(options.coding));
    const Model model = ReadModel(builder.Stream(plate.node, options));
    ASSERT_EQ(model.bodies.size(), 1U);
    const Body& body = model.bodies[0];
    // Six sides of the box and the wall of the hole make 7 faces. The 8 vertices are the corners
    // of the box, so the round edges add none.
    EXPECT_EQ(body.faces.Count(), 7);
    EXPECT_EQ(body.vertices.Count(), 8);
    ASSERT_EQ(body.edges.size(), plate.edges.size());
    // Edges are paired by position, so the reader has to keep them in the order in which the
    // builder lists them.
    for (Index i = 0; i < body.edges.Count(); ++i) {
      const test::BuiltEdge& built = plate.edges[static_cast<std::size_t>(i)];
      EXPECT_EQ(body.edges[i].identifier, built.identifier);
      // Shifting the end by the radius along x lets one formula serve round edges, where it leads
      // from the centre to the circle, and straight ones, where a radius of zero changes nothing.
      EXPECT_THAT(FindEdgeGeometry(body, i).ends[1], IsWithin(1e-12, built.end + kUnitX * built.radius));
    }
  }
}

TEST(Transmit, FacesOfASolidLookOutAndLieLeftOfTheirFins) {
  TransmitBuilder builder;
  const int partition =
      builder.Partition({AddPlate(builder).node, test::AddCylinder(builder, {0, 0, 0}, 0.01, 0.02).node});
  const Model model = ReadModel(builder.Stream(partition));
  ASSERT_TRUE(model.is_partition);
  ASSERT_EQ(model.parts.size(), 2U);

  // The bounds are strict, so a probe that stays on a face or on the wall of the hole counts as
  // outside.
  const auto in_plate = [](const Vector& p) {
    return p.x > 0 && p.x < 0.08 && p.y > 0 && p.y < 0.04 && p.z > 0 && p.z < 0.01 &&
           std::hypot(p.x - 0.02, p.y - 0.02) > 0.005;
  };
  const auto in_cylinder = [](const Vector& p) { return std::hypot(p.x, p.y) < 0.01 && p.z > 0 && p.z < 0.02; };
  for (const Body& body : model.bodies) {
    for (const Fin& fin : body.fins) {
      const Face& face = body.faces[body.loops[fin.loop].face];
      const EdgeGeometry edge = FindEdgeGeometry(body, fin.edge);
      const CurvePoint at = body.CurveAt(edge.curve)->Evaluate(edge.interval.At(0.5));
      // The surface has its own normal; a reversed face looks the other way, so the sign is turned
      // to get the normal of the face.
      const Vector normal = body.SurfaceAt(face.surface)->Measure(at.position).normal * (face.reversed ? -1 : 1);
      // The curve's derivative is turned round when the fin runs against the curve, which is when
      // its sense and the edge's differ. With the normal along +z and the fin along +x, the cross
      // product gives +y, the left-hand side.
      const Vector left = normal.Cross(Unit(at.derivative) * (fin.positive == edge.forward ? 1 : -1));
      // One small step goes left onto the face and another goes against the normal into the
      // material. If either the normal or the fin's direction were wrong, the probe would land
      // outside the solid.
      const Vector inside = at.position + (left - normal) * 1e-4;
      // The face count tells the bodies apart: the plate has 7 faces.
      EXPECT_TRUE(body.faces.Count() == 7 ? in_plate(inside) : in_cylinder(inside));
      EXPECT_TRUE(body.regions[body.shells[face.back_shell].region].solid);
    }
  }
}

// A new type with a field that is not stored, and a changed one whose field moves, as a later schema describes them.
TEST(Transmit, EmbeddedSchemaEditsAndAddsTypes) {
  const NodeStore nodes = ReadTransmitStream(ByteView(std::string_view(
      "T3 abc23 SCH_9900000_99000_13006300 0 29 7 DCCCCI5 extra0 2 1 fCA7 node_id0 0 1 nZ1 0 0 0 0 ?2.5 1 2 -.\r\n5 7 "
      "250 2 3 NEW0 4 gone0 1 1 dF4 text0 1 1 cT12 2 a\\9\\\\\\r1 0")));
  const auto point = nodes.At<NodeType::Point>(kRootNode);
  // Fields are fetched by name, so the caller does not notice that the embedded schema moves them.
  EXPECT_EQ(point.Int("node_id"), 7);
  // The third coordinate is broken by a line end, "-." before it and "5" after it, and still has
  // to be read as exactly -0.5.
  EXPECT_THAT(point.Vector("pvec"), IsWithin(0, Vector(1, 2, -0.5)));
  EXPECT_EQ(std::string(nodes.Words(2).begin(), nodes.Words(2).end()), "a         \\\n");
}

TEST(Transmit, ASchemaThatIsNotEmbeddedMustFit) {
  TransmitBuilder builder;
  const int body = AddPlate(builder).node;
  // The two schema numbers must fail with different codes, one for a schema that cannot be had and
  // one for a corrupt file. The number 14000 reads well in EveryCodingGivesTheSameBody.
  EXPECT_EQ(CodeOf(builder.Stream(body, {.embedded_schema = false, .plain_schema = 30000})),
            PK_ERROR_schema_access_error);
  EXPECT_EQ(CodeOf(builder.Stream(body, {.embedded_schema = false, .plain_schema = 25001})), PK_ERROR_corrupt_file);
}

TEST(Transmit, AListAtTheRootNamesTheParts) {
  TransmitBuilder builder;
  const int first = AddPlate(builder).node;
  const int second = test::AddBox(builder, {0, 0, 0}, {1, 1, 1}).node;
  // The block has room for two entries but counts one, so the trailing 0 is not taken for a part.
  const int last = builder.Add(NodeType::PointerListBlock, {{"n_entries", 1}, {"entries", std::vector{first, 0}}});
  const int root =
      builder.Add(NodeType::PointerListBlock, {{"n_entries", 1}, {"entries", second}, {"next_block", last}});
  const Model model = ReadModel(builder.Stream(root));
  ASSERT_EQ(model.parts.size(), 2U);
  // Parts follow the chain of blocks, not the order of building: the root block names the box,
  // with 6 faces, and the next block names the plate.
  EXPECT_EQ(model.bodies[model.parts[0].index].faces.Count(), 6);
  // The last block now leads back to the root, and the walk along next_block must end in an error
  // instead of going round for good.
  builder.Set(last, "next_block", root);
  EXPECT_EQ(CodeOf(builder.Stream(root)), PK_ERROR_corrupt_file);
}

TEST(Transmit, DamageIsRefused) {
  // An index that no node of these small models has, so a link to it leads nowhere.
  constexpr int kNowhere = 9000;
  using Damage = std::function<void(TransmitBuilder&, const BuiltBody&)>;
  const auto first = [](TransmitBuilder& builder, NodeType type) { return builder.NodesOf(type).front(); };
  // Gives the fin that follows the start of the second loop's ring. Ending or closing the ring
  // there damages it past its first step.
  const auto second_fin = [](TransmitBuilder& b) {
    return b.Get(b.Get(b.NodesOf(NodeType::Loop)[1], "fin"), "forward");
  };
  const std::vector<std::pair<const char*, Damage>> damages = {
      {"dangling curve", [](auto& b, auto& body) { b.Set(body.edges[0].node, "curve", kNowhere); }},
      {"dangling back link", [](auto& b, auto& body) { b.Set(body.edges[0].node, "owner", kNowhere); }},
      {"a face for a curve", [](auto& b, auto& body) { b.Set(body.edges[0].node, "curve", body.faces[0].node); }},
      {"edge chain loops", [](auto& b, auto& body) { b.Set(body.edges[5].node, "next", body.edges[2].node); }},
      {"edge chain breaks off", [](auto& b, auto& body) { b.Set(body.edges[5].node, "next", 0); }},
      {"vertex chain loops",
       [&](auto& b, auto&) { b.Set(first(b, NodeType::Vertex), "next", first(b, NodeType::Vertex)); }},
      {"front faces loop", [](auto& b, auto& body) { b.Set(body.faces[2].node, "next_front", body.faces[0].node); }},
      {"loop ring is open", [&](auto& b, auto&) { b.Set(second_fin(b), "forward", 0); }},
      {"loop ring misses its start", [&](auto& b, auto&) { b.Set(second_fin(b), "forward", second_fin(b)); }},
      {"edge ring misses its start",
       [&](auto& b, auto&) { b.Set(b.NodesOf(NodeType::Fin)[1], "other", b.NodesOf(NodeType::Fin)[1]); }},
      {"vertex without a point", [&](auto& b, auto&) { b.Set(first(b, NodeType::Vertex), "point", 0); }},
      {"attribute chain loops",
       [](auto& b, auto& body) {
         const int attribute = b.Attribute(body.node, "A", NodeType::IntValues, 1);
         b.Set(attribute, "next", attribute);
       }},
      {"offset of itself",
       [](auto& b, auto&) {
         // Following the offset to the surface beneath it would never come to an end.
         const int offset = b.Add(NodeType::OffsetSurface);
         b.Set(offset, "surface", offset);
       }},
      {"huge vertex count",
       [&](auto& b, auto&) {
         // The curve is sound when it is added, with two points of three numbers each. Only then
         // is its count raised, so the count disagrees with the data behind it.
         b.BCurve({.vertices = {0, 0, 0, 1, 0, 0}, .knots = {0, 1}, .multiplicities = {2, 2}});
         b.Set(first(b, NodeType::NurbsCurve), "n_vertices", 2'000'000'000);
       }},
  };
  for (const auto& [name, damage] : damages) {
    // Each damage gets a fresh builder, because Set changes the nodes for good and one fault would
    // hide the next.
    TransmitBuilder builder;
    const BuiltBody plate = AddPlate(builder);
    damage(builder, plate);
    EXPECT_EQ(CodeOf(builder.Stream(plate.node)), PK_ERROR_corrupt_file) << name;
  }

  EXPECT_EQ(CodeOf(ByteView(std::string_view("T1 a13 SCH_130_130060 83 2000000000 1 0 1 0 "))), PK_ERROR_corrupt_file);
  TransmitBuilder builder;
  const int body = AddPlate(builder).node;
  // A body's own next link may lead nowhere, unlike the curve and owner links of an edge above.
  builder.Set(body, "next", kNowhere);  // A body that was not sent.
  EXPECT_EQ(CodeOf(builder.Stream(body)), PK_ERROR_no_errors);
}

TEST(Transmit, AssembliesMustEnd) {
  TransmitBuilder builder;
  int part = AddPlate(builder).node;
  const int inner = builder.Assembly({{part}});
  // Each level places the one below it twice, so 40 assemblies stand for 2^40 plates, about a
  // million million. The data is small and has no cycle, yet the read must still be refused.
  for (int level = 0; level < 40; ++level) part = builder.Assembly({{part}, {part}});
  EXPECT_EQ(CodeOf(builder.Stream(inner)), PK_ERROR_no_errors);
  EXPECT_EQ(CodeOf(builder.Stream(part)), PK_ERROR_corrupt_file);
  // The assembly's only instance now places the assembly itself, a true cycle. The sound form has
  // to be streamed before this change.
  builder.Set(builder.Get(inner, "sub_instance"), "part", inner);
  EXPECT_EQ(CodeOf(builder.Stream(inner)), PK_ERROR_corrupt_file);
}

TEST(Transmit, AStreamThatIsCutOrChangedAnywhereIsSurvived) {
  TransmitBuilder builder;
  const int body = test::AddCylinder(builder, {0, 0, 0}, 0.01, 0.02).node;
  const Bytes whole = builder.Stream(body);
  // Steps of 3 reach even and odd offsets in turn, so both masks below are used. Offset 0 also
  // tries an empty stream.
  for (std::size_t at = 0; at < whole.size(); at += 3) {
    EXPECT_EQ(CodeOf(ByteView(whole).Slice(0, static_cast<std::int64_t>(at))), PK_ERROR_corrupt_file) << at;
    // Starting from a fresh copy keeps the changes from piling up: one byte differs at a time.
    Bytes changed = whole;
    changed[at] ^= at % 2 == 0 ? 0x7F : 0x01;
    // A changed byte may still leave a readable model, so success and an Error both pass. Making a
    // curve from the first edge carries odd values on into the geometry code.
    try {
      const Model model = ReadModel(changed);
      const EdgeGeometry edge = FindEdgeGeometry(model.bodies[0], 0);
      BCurveMaker().Make(model.bodies[0].CurveAt(edge.curve), edge.interval, {});
    } catch (const Error& error) {
      EXPECT_NE(error.code, PK_ERROR_no_errors);
    }
  }
}

}  // namespace
}  // namespace ostrel::kernel
