/*
 * Cuts faces and closed edges that are awkward to convert as a whole, and converts a difficult
 * face piece by piece. New faces are marked with the identifier of the face they came from, so
 * that their records can still be traced to it. Cutting changes the kernel body in place, so
 * callers should work on a copy.
 */
#include "parasolid/bodies/face_cuts.h"

#include <cstdint>
#include <utility>

#include "kernel/pk/topology.h"
#include "parasolid/faces/bounded_surface.h"
#include "parasolid/faces/face_attributes.h"
#include "parasolid/faces/face_queries.h"
#include "parasolid/model_units.h"
#include "parasolid/surfaces/current_surface.h"
#include "records/geometry/curves/control_points.h"
#include "runtime/config.h"

namespace ostrel {

PkResult<PkFaceSplit> SplitPkFaceAtParam(PK_ENTITY_t face, PK_PARAM_direction_t direction, double value) {
  PkResult<PkFaceSplit> split = PK_FACE_split_at_param(face, value, direction);
  // The mark is the negated identifier: pieces of face 120 carry -120, and 0 if no identifier is
  // known.
  for (const PK_ENTITY_t piece : split->new_faces)
    PK_ENTITY_set_user_field(piece, -OriginalFaceIdentifier(face).value_or(0));
  return split;
}

std::vector<PK_ENTITY_t> CutPiecesAndFace(PK_ENTITY_t face, const PkTags& pieces, PK_PARAM_direction_t direction,
                                          double value) {
  // If face F has the piece P, cutting both gives P, P' and F'. F itself is not in the result; the
  // caller adds it.
  std::vector<PK_ENTITY_t> all(pieces.begin(), pieces.end());
  for (const PK_ENTITY_t piece : pieces) AppendTagStep(all, SplitPkFaceAtParam(piece, direction, value)->new_faces);
  AppendTagStep(all, SplitPkFaceAtParam(face, direction, value)->new_faces);
  return all;
}

void SplitClosedEdges(PK_ENTITY_t body) {
  const bool splits_rings = CurrentOptions().xmt.allow_no_manifold_solids == 2;
  const double scale = KernelLengthScale();
  for (const PkTags loops = PK_BODY_ask_loops(body).value; const PK_ENTITY_t loop : loops) {
    const PkTags edges = PK_LOOP_ask_edges(loop).value;
    // A loop of one edge, such as the full circle around a hole, is left whole unless the option
    // is 2.
    if (edges.size() == 1 && !splits_rings) continue;
    for (const PK_ENTITY_t edge : edges) {
      const PkResult<PkEdgeGeometry> geometry = PK_EDGE_ask_geometry(edge);
      // Only an edge whose ends meet is cut, at its start and at its middle. The ends are scaled
      // before they are compared.
      if (!geometry || !st_points_equal(geometry->ends[0] * scale, geometry->ends[1] * scale, 1e-5)) continue;
      static_cast<void>(PK_EDGE_split_at_param(edge, geometry->interval.low));
      static_cast<void>(PK_EDGE_split_at_param(edge, ShareOfSum(geometry->interval, 0.5)));
    }
  }
}

int ConvertFaceInPieces(PK_ENTITY_t face, std::vector<Ref<st_curve_bounded_surface>>& records) {
  std::vector<PK_ENTITY_t> pieces;
  if (IsRoundClass(SurfaceClassOfFace(face))) {
    const PK_INTERVAL_t angles = PK_FACE_find_uvbox(face)->u;
    PkResult<PkFaceSplit> first = SplitPkFaceAtParam(face, PK_PARAM_direction_u_c, angles.low);
    // For angles from 0 to 2 pi the cuts lie at 0 and pi. If the kernel refuses the first, they
    // move to pi/2 and 3 pi/2, so the second cut must be chosen before `first` is overwritten.
    const double opposite = ShareOfSum(angles, first ? 0.5 : 0.75);
    if (!first) first = SplitPkFaceAtParam(face, PK_PARAM_direction_u_c, ShareOfSum(angles, 0.25));
    if (first) pieces = CutPiecesAndFace(face, first->new_faces, PK_PARAM_direction_u_c, opposite);
  }
  // The face remains as one of its own pieces. If it is not round or could not be cut, it is the
  // only one and is simply tried again.
  pieces.insert(pieces.begin(), face);

  int answer = PK_ERROR_no_errors;
  std::vector<PK_ENTITY_t> lost;
  for (const PK_ENTITY_t piece : pieces) {
    Ref<st_curve_bounded_surface> record = st_new_curve_bounded_surface();
    answer = ConvertPkFaceToTrimmedSurface(piece, *record);
    ReleaseCurrentPkSurface();
    if (answer == PK_ERROR_no_errors) {
      records.push_back(std::move(record));
    } else {
      lost.push_back(piece);
    }
  }
  // When every piece fails, the last error goes back and nothing is reported here, as the caller
  // reports the whole face. If one of four fails, it is reported, three records remain and the
  // answer is success.
  if (lost.size() == pieces.size()) return answer;
  for (const PK_ENTITY_t piece : lost) ReportLostFace(piece);
  return PK_ERROR_no_errors;
}

}  // namespace ostrel
