// Both roads from kernel faces, against every body of the corpus.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "corpus_streams.h"
#include "kernel/model/model.h"
#include "parasolid/bodies/body_conversion.h"
#include "parasolid/bodies/face_cuts.h"
#include "parasolid/bodies/periodic_faces.h"
#include "parasolid/brep/body_builder.h"
#include "parasolid/faces/face_attributes.h"
#include "parasolid/faces/face_queries.h"
#include "parasolid/kernel_arrays.h"
#include "support/face_checks.h"
#include "support/kernel_scope.h"

namespace ostrel::test {
namespace {

// A face of the file is faulty when any of its pieces is.
struct Tally {
  // Sums over all files of the census. The faults of one body are first collected by face
  // identifier, so two bad pieces of one face add 1 to faulty, not 2.
  std::size_t faces = 0;
  std::size_t faulty = 0;
  std::ostringstream log;
};
using Faults = std::map<int, std::string>;

// Runs check on each body of the corpus and lets it fill the faults of that body. One face in a
// hundred may be faulty, rounded down: 2550 faces allow 25 faults, and fewer than 100 allow none.
template <typename Check>
void ExpectNearlyAllSound(Check check) {
  Tally tally;
  for (const CensusRow& row : ReadCensus()) {
    // SolidWorks faces carry their identifier, by which a piece is traced to its face.
    KernelScope scope(SourceFormat::SolidWorks);
    for (const Bytes& stream : StreamsOf(row.file)) {
      for (kernel::Model model = kernel::ReadModel(stream); kernel::Body & read : model.bodies) {
        // The session takes the body over by move, which is why the loop binds it by a reference
        // that is not const. The check works with the tag alone.
        const PK_ENTITY_t body = kernel::State().session->Add(std::move(read));
        Faults faults;
        check(body, faults);
        tally.faces += PK_BODY_ask_faces(body)->size();
        tally.faulty += faults.size();
        for (const auto& [face, fault] : faults)
          tally.log << row.file.filename() << " face " << face << ": " << fault << "\n";
      }
    }
  }
  testing::Test::RecordProperty("faces", std::to_string(tally.faces));
  testing::Test::RecordProperty("faults", tally.log.str());
  // Without this an empty census would pass, since 0 faults are within 0 allowed ones.
  EXPECT_GT(tally.faces, 0u);
  EXPECT_LE(tally.faulty, tally.faces / 100) << tally.log.str();
}

// An empty text means that the face is sound and leaves no entry. A second fault of the same
// original face overwrites the first, so the last one is reported. The face must carry an
// identifier, or value() throws.
void Note(Faults& faults, PK_ENTITY_t face, const std::string& fault) {
  if (!fault.empty())
    faults[OriginalFaceIdentifier(face).value()] = fault + ", class " + std::to_string(SurfaceClassOfFace(face));
}

TEST(RealFaces, BecomeBoundedSurfacesOnTheirEdges) {
  SKIP_WITHOUT_CORPUS();
  ExpectNearlyAllSound([](PK_ENTITY_t body, Faults& faults) {
    for (const PK_ENTITY_t shell : XmtConvertBody(-body)) {
      const std::vector<PK_ENTITY_t> faces = XmtConvertShell(shell);
      st_shell record;
      ConvertPkSheetOrSolid(shell, record);
      const auto& converted = As<st_connected_face_set>(record.specific)->cfs_faces;
      // The loop below pairs the lists by index, so unequal lengths must stop it. The assertion
      // leaves only this lambda, and the bodies that follow are still checked.
      ASSERT_EQ(converted.size(), faces.size());
      for (std::size_t i = 0; i < faces.size(); ++i) {
        const auto& bounded = converted[i]->bounded_surface;
        Note(faults, faces[i], bounded ? FaultOfRecord(*bounded, faces[i]) : "no bounded surface");
      }
    }
  });
}

TEST(RealFaces, BecomeToolkitFacesThatShareTheirEdgesAndVertices) {
  SKIP_WITHOUT_CORPUS();
  ExpectNearlyAllSound([](PK_ENTITY_t body, Faults& faults) {
    const Zel_SmartPtr<Zel_Body> built = BuildBrepBody(-body);
    // The same splits again, to count against.
    const PK_ENTITY_t split = PK_ENTITY_copy(body).value;
    GetCurrentConfig()->xmt.read_topo = 0;
    // Both splits come before the shells are listed, so that the numbers below are those of the
    // pieces, not of the faces and edges in the file.
    SplitPeriodicFacesFull(split);
    SplitClosedEdges(split);

    std::vector<PK_ENTITY_t> faces;
    std::size_t edge_count = 0;
    std::size_t vertex_count = 0;
    for (const PK_ENTITY_t shell : ListPkFaceShells(split)) {
      // Collected for one shell at a time. Neighbouring faces both name the edge between them, so
      // an edge is counted only after duplicates are removed.
      std::vector<PK_ENTITY_t> edges;
      std::vector<PK_ENTITY_t> vertices;
      for (const PK_ENTITY_t face : XmtConvertShell(shell)) {
        faces.push_back(face);
        AppendTagStep(edges, PK_FACE_ask_edges(face).value);
      }
      for (const PK_ENTITY_t edge : DistinctTags(edges)) {
        ++edge_count;
        // An end without a vertex has no tag by which it could be shared, so each one counts by
        // itself. Real vertices are gathered and counted once for the shell.
        for (const auto ends = PK_EDGE_ask_vertices(edge).value; const PK_ENTITY_t vertex : ends) {
          vertex == PK_ENTITY_null ? void(++vertex_count) : vertices.push_back(vertex);
        }
      }
      vertex_count += DistinctTags(vertices).size();
    }

    const auto built_faces = built->GetItems<Zel_Face>();
    std::size_t next = 0;
    for (const PK_ENTITY_t face : faces) {
      // Both lists are walked in the same order. On a mismatch next stays where it is: with faces
      // 1, 2, 3 and built faces 1, 3, face 2 is lost and face 3 still meets its partner.
      const bool is_built =
          next < built_faces.size() && built_faces[next]->GetInfo()->GetId() == OriginalFaceIdentifier(face);
      Note(faults, face, is_built ? FaultOfFace(*built_faces[next++], EdgeGauge(face).tolerance()) : "lost");
    }
    EXPECT_EQ(built_faces.size(), faces.size());
    EXPECT_EQ(built->GetItems<Zel_Edge>().size(), edge_count);
    EXPECT_EQ(built->GetItems<Zel_Vertex>().size(), vertex_count);
  });
}

}  // namespace
}  // namespace ostrel::test
