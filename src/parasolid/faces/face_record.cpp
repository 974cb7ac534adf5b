/*
 * Converts one kernel face into a face record. The entry function picks the form of the geometry,
 * then builds the header, copies it into the nested records and registers the face, in that order.
 * The advanced form asks the topology functions for empty bounds and fills them loop by loop. The
 * current kernel surface is session state shared with the pcurve code, so it is set before any
 * loop is converted and released when the entry function returns.
 */
#include "parasolid/faces/face_record.h"

#include <cstddef>
#include <string>
#include <utility>

#include "kernel/pk/topology.h"
#include "parasolid/converted_entities.h"
#include "parasolid/faces/bounded_surface.h"
#include "parasolid/faces/face_attributes.h"
#include "parasolid/faces/face_queries.h"
#include "parasolid/faces/topology_records.h"
#include "parasolid/surfaces/current_surface.h"
#include "parasolid/surfaces/surface_records.h"
#include "runtime/config.h"
#include "runtime/reports.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

int ConvertGeometry(PK_ENTITY_t face, st_face& record) {
  // Success and PK_ERROR_cant_make_bspline both end the conversion here. Any other code, such as
  // PK_ERROR_cant_make_trimmed_sf, is reported and the face falls through to the advanced form.
  if (CurrentOptions().xmt.read_topo == 0) {
    const int answer = ConvertPkFaceToBoundedSurface(face, record);
    if (answer == PK_ERROR_no_errors || answer == PK_ERROR_cant_make_bspline) return answer;
    WriteReadReportLine("WARNING can't compute cbs Identifer : " + std::to_string(face) + "\n");
    ReleaseCurrentPkSurface();
  }
  SetCurrentPkSurface(PK_FACE_ask_surf(face).value);
  return ConvertPkFaceToAdvancedFace(face, record);
}

st_header HeaderOf(PK_ENTITY_t face, const PkPartLookups& part) {
  st_header header = PlainFaceHeader(face, kShortFaceName, part);
  const bool is_ug = CurrentSourceFormat() == SourceFormat::UgPart;
  if (is_ug) {
    // The stored header replaces the whole plain one, so the colour is carried across by hand.
    const int32_t colour = header.colour;
    header = StoredFaceHeader(face, part);
    header.colour = colour;
  }
  if (is_ug || NamesFacesByIdentifier()) header.id = OriginalFaceIdentifier(face).value_or(header.id);
  return header;
}

void PropagateHeader(st_face& record) {
  if (record.bounded_surface) {
    st_header& header = record.bounded_surface->header;
    // Keeps the bounded surface's own `use` while everything else in its header is overwritten.
    const ScopedValue orientation(header.use);
    header = record.header;
  }
  if (record.specific) record.specific->header = record.header;
  if (st_face_surface* advanced = AdvancedFaceOf(record)) advanced->header = record.header;
}

}  // namespace

int ConvertPkFaceToAdvancedFace(PK_ENTITY_t face, st_face& record) {
  record.specific.reset();
  const PkResult<PkOrientedSurface> oriented = PK_FACE_ask_oriented_surf(face);
  if (oriented->surface == PK_ENTITY_null) return oriented.error;
  const PkResult<PK_UVBOX_t> box = PK_FACE_find_uvbox(face);
  if (IsNarrow(box.value, kPointTolerance)) return PK_ERROR_system_error;
  if (HasSingleEdgeTrim(face)) return PK_ERROR_no_errors;

  const Ref<st_surface_select> bspline = st_new_surface_select();
  Ref<st_surface_select> analytic = st_new_surface_select();
  ConvertPkSurfaceToRecords(oriented->surface, *bspline, *analytic, box.value);
  if (!bspline->entity && !analytic->entity) return PK_ERROR_no_errors;
  // With no analytic form under this option, `InitFaceTopologyRecord` stores the B-spline directly
  // instead of wrapping it in a super surface.
  if (CurrentOptions().transformation.any_surface_to_nurbs == 1) analytic.reset();
  bspline->header.layer = CurrentFaceLayer();

  const PkTags loops = PK_FACE_ask_loops(face).value;
  InitFaceTopologyRecord(record, oriented->orientation, oriented->orientation, bspline, std::move(analytic),
                         loops.size());
  std::size_t count = 0;
  for (const PK_ENTITY_t loop : loops) {
    // A refused loop leaves its bound untouched, so the next loop takes the same slot. Of three
    // loops with the second refused, the third lands in bounds[1] and the resize keeps two.
    if (ConvertPkLoopToBound(loop, *GetFaceBound(record, count), bspline)) ++count;
  }
  AdvancedFaceOf(record)->bounds.resize(count);
  return PK_ERROR_no_errors;
}

int ConvertPkFaceToFaceRecord(PK_ENTITY_t face, const Ref<st_face>& record, const PkPartLookups& part) {
  const ScopeExit release(ReleaseCurrentPkSurface);
  st_init_header(record->header);
  const int answer = ConvertGeometry(face, *record);
  if (!record->bounded_surface && !record->specific && !IsTrimmedBySingleEdge(face)) ReportLostFace(face);
  // On failure the header keeps its initial values and the face is not registered.
  if (answer != PK_ERROR_no_errors) return answer;
  record->header = HeaderOf(face, part);
  PropagateHeader(*record);
  RegisterKernelEntity(face, record);
  return PK_ERROR_no_errors;
}

}  // namespace ostrel
