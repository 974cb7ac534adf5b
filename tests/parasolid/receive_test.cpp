/*
 * Writes Parasolid transmit files from nodes built in memory, receives them and checks the bodies,
 * placements and instances left in the session. The extension selects how a file is read, and the
 * answer is a status or a kernel error code. Received bodies are appended to the session's list,
 * with a placement for each at the same position, while the instances record the tree of an
 * assembly. Placements are only stored by the receive, so a test has to apply one to see where a
 * body lies. A poll callback can stop a receive before it delivers anything.
 */
#include "parasolid/receive.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "kernel/pk/geometry.h"
#include "kernel/transmit/node_store.h"
#include "support/kernel_scope.h"
#include "support/locations.h"
#include "support/near_point.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

using test::IsWithin;
using test::NodeType;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Receive : public testing::Test {
 protected:
  // Where the box's first corner, (1, 0, 0), lies once a body is placed.
  Zel_Point3D PlacedCorner(std::size_t body) {
    const PK_ENTITY_t tag = kernel_.session->bodies[body];
    // This moves the body itself and not a copy, so ask for each body only once or it will be
    // placed twice.
    EXPECT_EQ(PK_BODY_transform(tag, kernel_.session->placements[body]), PK_ERROR_no_errors);
    return PK_EDGE_ask_geometry(PK_BODY_ask_edges(tag)->front())->ends[0];
  }

  int AddBoxWithNullDirection() {
    const test::BuiltBody box = AddBox(builder_, {}, {1, 1, 1});
    // Spoils the line under one edge by giving its direction the kernel's null value in x, which
    // marks it as unset. The rest of the box stays intact.
    builder_.Set(builder_.Get(box.edges[3].node, "curve"), "direction", kUnitX * kernel::kNullReal);
    return box.node;
  }

  test::KernelScope kernel_;
  test::TransmitBuilder builder_;
  // Built with builder_, so it has to be declared after it: members are initialised in the order
  // of their declaration.
  const test::BuiltBody box_ = AddBox(builder_, kUnitX, {1, 1, 1});
};

TEST_F(Receive, TheExtensionChoosesTheRoad) {
  const Bytes binary = builder_.File(box_.node);
  const Bytes text = builder_.File(box_.node, {.coding = test::TransmitCoding::Text});
  std::string with_returns;
  // Turns each line end into a carriage return and a line feed, as in a text file saved on
  // Windows. The reader has to give the same box for it.
  for (const char letter : ByteView(text).text()) with_returns += letter == '\n' ? "\r\n" : std::string(1, letter);
  const Bytes partition = builder_.File(builder_.Partition({box_.node}));

  // Bodies pile up over the whole loop, so the count also shows that each file adds exactly one.
  std::size_t bodies = 0;
  for (const auto& [name, file] : std::vector<std::pair<const char*, Bytes>>{{"sub/a.x_b", binary},
                                                                             {"bare.x_b", builder_.Stream(box_.node)},
                                                                             {"a.x_t", text},
                                                                             {"dos.x_t", ByteView(with_returns).Copy()},
                                                                             {"a.XMT_TXT", text},
                                                                             {"a.xmt_bin", binary},
                                                                             {"a.p_b", partition},
                                                                             {"b.xmp_bin", partition}}) {
    EXPECT_EQ(kernel_.ReceiveFile(name, file), kReceived) << name;
    ASSERT_EQ(kernel_.session->bodies.size(), ++bodies) << name;
    EXPECT_EQ(PK_BODY_ask_faces(kernel_.session->bodies.back())->size(), 6U);
    EXPECT_EQ(PK_BODY_ask_vertices(kernel_.session->bodies.back())->size(), 8U);
  }
  // An NX part is not a transmit file, whatever its content: the same bytes were received above
  // under another extension.
  EXPECT_EQ(kernel_.ReceiveFile("a.PRT", binary), kReceiveStopped);
  EXPECT_TRUE(SetSourceKindFromPath("a.PRT"));
  EXPECT_FALSE(SetSourceKindFromPath("a.x_t"));
  EXPECT_EQ(kernel_.session->InputFormat, SourceFormat::Unknown);
}

TEST_F(Receive, ABodyInAPartitionFileIsReadFromACopyAndOnlyOurOwnFileIsDeleted) {
  // These files hold a plain body although their extension announces a partition. The folder must
  // end up with the first one only, so the working copies are removed, and so is the source whose
  // name marks it as our own temporary file.
  EXPECT_EQ(kernel_.ReceiveFile("users.p_b", builder_.File(box_.node)), kReceived);
  EXPECT_EQ(kernel_.ReceiveFile("own_tmp.p_b", builder_.File(box_.node)), kReceived);
  EXPECT_EQ(kernel_.session->bodies.size(), 2U);
  EXPECT_THAT(kernel_.folder.Names(), ElementsAre("users.p_b"));

  // A folder with something in it stands where the working copy should go, so the copy cannot be
  // made. The source must then survive, even with a temporary name, because nothing was read from
  // it.
  std::filesystem::create_directories(kernel_.folder / "own_tmp.x_b" / "in the way");
  EXPECT_EQ(kernel_.ReceiveFile("own_tmp.p_b", builder_.File(box_.node)), PK_ERROR_key_not_found);
  EXPECT_TRUE(std::filesystem::exists(kernel_.folder / "own_tmp.p_b"));
}

TEST_F(Receive, FailuresAreAnsweredAndReported) {
  const std::string deltas = test::TransmitTextHeader() + "T51 : TRANSMIT FILE (deltas) created";
  EXPECT_EQ(kernel_.ReceiveFile("a.p_b", ByteView(deltas).Copy()), PK_ERROR_corrupt_file);
  // A file of deltas is answered with an error but not reported, unlike the failures that follow.
  EXPECT_THAT(kernel_.reports.ReadReport(), IsEmpty());

  EXPECT_EQ(kernel_.ReceiveFile("a.x_b", builder_.File(box_.node, {.embedded_schema = false, .plain_schema = 30000})),
            970);
  EXPECT_THAT(kernel_.reports.ReadReport(), EndsWith("Parasolid file invalid : PK_ERROR_schema_access_error\n"));
  // Points the edge at a node that does not exist, so the file can be read but the body cannot be
  // put together.
  builder_.Set(box_.edges[0].node, "curve", 9000);
  for (const char* name : {"a.x_b", "a.p_b"}) {
    EXPECT_EQ(kernel_.ReceiveFile(name, builder_.File(builder_.Partition({box_.node}))), 922);
    EXPECT_THAT(kernel_.reports.ReadReport(), EndsWith("Parasolid file invalid : PK_ERROR_corrupt_file \n"));
  }
  StopParasolidSession();
  // Without a running kernel session the report shows the bare number 931 instead of the name of
  // an error.
  EXPECT_EQ(kernel_.ReceiveFile("a.x_b", builder_.File(box_.node)), 931);
  EXPECT_THAT(kernel_.reports.ReadReport(), EndsWith("Parasolid file invalid : 931 \n"));
  EXPECT_THAT(kernel_.session->bodies, IsEmpty());

  // Takes the session away and keeps it alive here. It must be given back before the test ends,
  // since the fixture still relies on it.
  std::unique_ptr<UgSession> session = ExchangeUgSession(nullptr);
  EXPECT_EQ(ReceiveTransmitFile(), kReceiveWithoutSession);
  ExchangeUgSession(std::move(session));
}

TEST_F(Receive, ABodyWithAnUnsetDirectionIsLeftOutAndSpoilsNoOther) {
  const int damaged = AddBoxWithNullDirection();
  EXPECT_EQ(kernel_.ReceiveFile("a.x_b", builder_.File(damaged)), PK_ERROR_corrupt_file);
  const int both =
      builder_.Add(NodeType::PointerListBlock, {{"n_entries", 2}, {"entries", std::vector{damaged, box_.node}}});
  // The damaged box comes first in the list, yet the good one after it is still received. Failure
  // is answered only when no body is left, as with the damaged box alone.
  EXPECT_EQ(kernel_.ReceiveFile("a.x_b", builder_.File(both)), kReceived);
  EXPECT_THAT(kernel_.session->placements, ElementsAre(0));
  EXPECT_EQ(kernel_.session->instances.at(0).transform, kTopOfWalk);
}

TEST_F(Receive, AssembliesComposeTheirTransformationsFromTheInsideOut) {
  const int other = AddBox(builder_, kUnitX, {2, 2, 2}).node;
  const int inner = builder_.Assembly({{box_.node, builder_.Transform(kUnitX)}, {other}});
  kernel_.Receive(builder_, builder_.Assembly({{inner, builder_.Transform(kUnitZ, kPi / 2)}, {other}}));

  const std::vector<UgKernelInstance>& instances = kernel_.session->instances;
  // Numbered depth first: 0 is the outer assembly, 1 the inner one, 2 and 3 its two boxes, and 4
  // the box placed directly in the outer one. The same box node used twice gives two instances.
  ASSERT_EQ(instances.size(), 5U);
  EXPECT_THAT(instances[0].children, ElementsAre(1, 4));
  EXPECT_THAT(instances[1].children, ElementsAre(2, 3));
  EXPECT_EQ(instances[1].kernel_class, PK_CLASS_assembly);
  EXPECT_EQ(kernel_.session->placements[2], 0);
  // The inner shift comes first and takes (1, 0, 0) to (2, 0, 0). The quarter turn about z makes
  // that (0, 2, 0), and the lift by one gives (0, 2, 1). The other order would end elsewhere.
  EXPECT_THAT(PlacedCorner(0), IsWithin(1e-12, Zel_Point3D(0, 2, 1)));

  ApplyPlacementToBodies(st_transformation{.local_origin = kUnitY, .scale = 3});
  // The added placement acts before the stored one: (1, 0, 0) is scaled to (3, 0, 0) and shifted
  // to (3, 1, 0), then the assembly turns it to (-1, 3, 0) and lifts it to (-1, 3, 1).
  EXPECT_THAT(PlacedCorner(1), IsWithin(1e-12, Zel_Point3D(-1, 3, 1)));
  EXPECT_EQ(PK_BODY_transform(kernel_.session->bodies[0], CreatePkTransform({.axis1 = -kUnitX})),
            PK_ERROR_wrong_transf);
}

TEST_F(Receive, TheUnitOfAnNxPartGoesToTheModelHeader) {
  kernel_.Receive(builder_, box_.node, {.units = UgUnits::Inch});
  // The file says inches, but the unit is taken over only when the source is an NX part, so the
  // model stays in millimetres.
  EXPECT_EQ(kernel_.model.unit_name, "MM");
  kernel_.session->InputFormat = SourceFormat::UgPart;
  kernel_.Receive(builder_, box_.node, {.units = UgUnits::Inch});
  // The scale is model units per metre: 1000 / 25.4 is about 39.37 inches. With inch_to_mm set it
  // goes back to 1000.
  EXPECT_EQ(kernel_.model.unit_scale, 1000 / 25.4);
  EXPECT_EQ(kernel_.model.length_unit.unit_kind, st_named_unit::kInch);
  kernel_.config->transformation.inch_to_mm = 1;
  kernel_.Receive(builder_, box_.node, {.units = UgUnits::Inch});
  EXPECT_EQ(kernel_.model.unit_scale, 1000);
}

TEST_F(Receive, ACancelStopsAllButAQuietReceive) {
  // The callback and the stop request outlive the test, so both are undone on leaving, also when
  // an assertion ends the test early.
  const ScopeExit restore([poll = GetPollCallback()] {
    SetPollCallback(poll);
    ForgetStopRequest();
  });
  SetPollCallback([] { return 1; });
  EXPECT_EQ(kernel_.ReceiveFile("a.x_b", builder_.File(box_.node)), kReceiveStopped);
  SessionSettings().QuietReceive = true;
  EXPECT_EQ(kernel_.ReceiveFile("a.x_b", builder_.File(box_.node)), kReceived);
  // The quiet setting covers the body file above but not a partition, which still obeys the
  // cancel.
  EXPECT_EQ(kernel_.ReceiveFile("a.p_b", builder_.File(builder_.Partition({box_.node}))), kReceiveStopped);
}

TEST_F(Receive, DeletingABodyEndsTheTagsOfAllThatItHolds) {
  struct Item {
    PK_ENTITY_t kernelBody = 0;
  };
  Item body{kernel_.Receive(builder_, box_.node)};
  const PK_ENTITY_t edge = PK_BODY_ask_edges(body.kernelBody)->front();
  // The tag of a transform, put where a body is expected. It is dropped from the list with the
  // other item, but the entity itself must not be deleted.
  Item no_body{CreatePkTransform({})};
  EXPECT_EQ(PK_EDGE_ask_faces(edge)->size(), 2U);
  EXPECT_THAT(PK_CURVE_ask_edges(PK_EDGE_ask_curve(edge).value).value, ElementsAre(edge));
  EXPECT_EQ(PK_CIRCLE_ask(PK_EDGE_ask_curve(edge).value).error, PK_ERROR_wrong_entity);

  std::vector<Item*> items = {&body, &no_body};
  DeleteReceivedBodies(items);
  EXPECT_THAT(items, IsEmpty());
  EXPECT_EQ(PK_EDGE_ask_geometry(edge).error, PK_ERROR_not_a_tag);
  EXPECT_EQ(PK_ENTITY_ask_class(no_body.kernelBody).value, PK_CLASS_transf);
}

TEST_F(Receive, RealTextFilesGiveBodies) {
  SKIP_WITHOUT_CORPUS();
  for (const std::filesystem::path& file : test::CorpusFiles(".x_t")) {
    // Emptied for each file, or the bodies of an earlier file would hide one that gives none.
    kernel_.session->bodies.clear();
    SetCurrentInputFileName(file);
    EXPECT_EQ(ReceiveTransmitFile(), kReceived) << file;
    EXPECT_FALSE(kernel_.session->bodies.empty()) << file;
  }
}

}  // namespace
}  // namespace ostrel
