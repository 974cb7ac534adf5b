// The kernel against every body of the corpus. This lies here, not in tests/kernel, because the bodies must first be
// taken out of their parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "corpus_streams.h"
#include "kernel/geometry/bcurve_maker.h"
#include "kernel/model/edge_geometry.h"
#include "kernel/model/model.h"
#include "support/locations.h"

namespace ostrel::kernel {
namespace {

using test::CensusRow;
using test::ReadCensus;
using test::StreamsOf;

// What is wrong with the spline that an edge is drawn from; nothing when it meets the vertices and lies on the faces.
std::string FaultOf(const Body& body, Index index) {
  const Edge& edge = body.edges[index];
  // An edge with a smaller tolerance of its own is still allowed 1e-6, so that rounding does not
  // count as a fault.
  const double tolerance = std::max(edge.tolerance, 1e-6);
  const EdgeGeometry geometry = FindEdgeGeometry(body, index);
  const BCurvePtr spline = BCurveMaker().Make(body.CurveAt(geometry.curve), geometry.interval, {}).curve;

  for (const bool at_end : {false, true}) {
    const Index vertex = at_end ? edge.end_vertex : edge.start_vertex;
    // The spline follows the curve, which may run against the edge. For a forward edge the start
    // is at share 0 and the end at share 1; for a reversed one the start is at share 1 and the end
    // at share 0.
    const Vector point = spline->Evaluate(geometry.interval.At(at_end == geometry.forward ? 1 : 0)).position;
    // An edge without a vertex is held against the opposite entry of ends, share 1 against ends[0]
    // and share 0 against ends[1], as in a ring that returns to where it began.
    const Vector expected =
        vertex != kNone ? body.vertices[vertex].position : geometry.ends[at_end == geometry.forward ? 0 : 1];
    const double gap = Distance(point, expected);
    // Written as a negated comparison so that a gap that is not a number counts as a miss; gap >
    // tolerance would let it pass.
    if (!(gap <= std::max(tolerance, vertex != kNone ? body.vertices[vertex].tolerance : 0))) {
      return "misses a vertex by " + testing::PrintToString(gap);
    }
  }
  // Follows the chain of fins on this edge; each leads through its loop to a face, so the spline
  // is tested against the surface of every face that meets here.
  for (Index fin = edge.first_fin; fin != kNone; fin = body.fins[fin].next_of_edge) {
    const Surface& surface = *body.SurfaceAt(body.faces[body.loops[body.fins[fin].loop].face].surface);
    // The shares are unevenly spaced and leave out 0 and 1, since the ends have been compared
    // above.
    for (const double share : {0.07, 0.31, 0.53, 0.71, 0.94}) {
      const Vector point = spline->Evaluate(geometry.interval.At(share)).position;
      // Through its parameters, so that inversion and evaluation are both put to the test.
      const double gap = Distance(surface.Evaluate(surface.Invert(point)).position, point);
      if (!(gap <= tolerance)) {
        return "is off a surface of class " + std::to_string(static_cast<int>(surface.Class())) + " by " +
               testing::PrintToString(gap) + " of " + testing::PrintToString(tolerance);
      }
    }
  }
  return {};
}

TEST(RealBodies, CountsAgreeWithTheCensus) {
  SKIP_WITHOUT_CORPUS();
  const std::vector<CensusRow> census = ReadCensus();
  ASSERT_FALSE(census.empty());
  for (const CensusRow& row : census) {
    // The five counts are streams, bodies, faces, edges and vertices, in the order of the census
    // row.
    std::array<int, 5> counts{};
    for (const Bytes& stream : StreamsOf(row.file)) {
      // Counted before the stream is read, so one that throws is still in the number of streams.
      ++counts[0];
      try {
        for (const Body& body : ReadModel(stream).bodies) {
          counts = {counts[0], counts[1] + 1, counts[2] + body.faces.Count(), counts[3] + body.edges.Count(),
                    counts[4] + body.vertices.Count()};
        }
      } catch (const Error& error) {
        // The error is caught for each stream, so the remaining streams of the file are still read
        // and counted.
        ADD_FAILURE() << row.file << ": " << error.reason;
      }
    }
    EXPECT_EQ(counts, row.counts) << row.file;
  }
}

TEST(RealBodies, EdgesMeetTheirVerticesAndLieOnTheirFaces) {
  SKIP_WITHOUT_CORPUS();
  int edges = 0;
  int faulty = 0;
  std::ostringstream faults;
  for (const CensusRow& row : ReadCensus()) {
    for (const Bytes& stream : StreamsOf(row.file)) {
      // The loop keeps the temporary model alive, because bodies is a member of it.
      for (const Body& body : ReadModel(stream).bodies) {
        for (Index edge = 0; edge < body.edges.Count(); ++edge, ++edges) {
          std::string fault;
          try {
            fault = FaultOf(body, edge);
          } catch (const Error& error) {
            // An edge that throws is counted as faulty with the reason as its text, and the run
            // goes on with the next edge.
            fault = error.reason;
          }
          if (fault.empty()) continue;
          ++faulty;
          faults << row.file.filename() << " edge " << body.edges[edge].identifier << " of class "
                 << static_cast<int>(body.CurveClassAt(CurveUseOf(body, edge).curve)) << ": " << fault << "\n";
        }
      }
    }
  }
  RecordProperty("edges", edges);
  // The allowance is written in faults per thousand edges and stands at 0, so a single faulty edge
  // fails the test.
  EXPECT_LE(faulty, 0 * edges / 1000) << faults.str();
}

}  // namespace
}  // namespace ostrel::kernel
