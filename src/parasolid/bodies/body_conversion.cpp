/*
 * Takes a body of the reader session, or a kernel tag, through its shells and faces to entity
 * records. A body is first copied, cut and moved to its place; its shells can then be filled
 * whole, or their faces converted one by one. Lengths are millimetres in the records and metres in
 * the kernel, so boxes and placements are scaled on the way. The code leans on shared state: the
 * current session, options and configuration, the current surface and the register of converted
 * entities.
 */
#include "parasolid/bodies/body_conversion.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <span>
#include <utility>

#include "kernel/pk/faces.h"
#include "kernel/pk/topology.h"
#include "parasolid/bodies/face_cuts.h"
#include "parasolid/bodies/periodic_faces.h"
#include "parasolid/converted_entities.h"
#include "parasolid/display_attributes.h"
#include "parasolid/faces/bounded_surface.h"
#include "parasolid/faces/face_attributes.h"
#include "parasolid/faces/face_queries.h"
#include "parasolid/faces/face_record.h"
#include "parasolid/kernel_arrays.h"
#include "parasolid/model_units.h"
#include "parasolid/receive.h"
#include "parasolid/surfaces/current_surface.h"
#include "records/transform/transform.h"
#include "runtime/config.h"
#include "runtime/progress.h"
#include "runtime/reports.h"
#include "util/scoped.h"
#include "util/zel_axis_system.h"

namespace ostrel {
namespace {

using BoundedSurfaces = std::vector<Ref<st_curve_bounded_surface>>;

// The values of SPLIT_PERIODIC_FACES besides the default.
constexpr int kSplitFully = 1;
constexpr int kSplitNothing = 999;

PK_ENTITY_t PlacementOfBody(const UgSession& session, PK_ENTITY_t body, std::int32_t reference) {
  // Placements run parallel to the session's bodies. A negative reference is looked up by tag, and
  // a tag that is not found gives the index behind the last body: with three bodies and three
  // placements that is 3, which has no placement.
  const auto index = static_cast<std::size_t>(
      reference >= 0 ? reference : std::ranges::find(session.bodies, body) - session.bodies.begin());
  return index < session.placements.size() ? session.placements[index] : PK_ENTITY_null;
}

BoundedSurfaces ConvertFaceGeometry(PK_ENTITY_t face) {
  // The conversion works through a shared current surface, which is released on every way out.
  const ScopeExit release(ReleaseCurrentPkSurface);
  const Ref<st_curve_bounded_surface> record = st_new_curve_bounded_surface();
  const int answer = ConvertPkFaceToTrimmedSurface(face, *record);
  BoundedSurfaces records;
  // A face given up is cut into pieces. Any other error leads to a second attempt by way of its
  // spcurves, and if that fails too the list stays empty, which the caller reports as a lost face.
  if (answer == kPkFaceGivenUp) {
    ConvertFaceInPieces(face, records);
  } else if (answer == PK_ERROR_no_errors || ConvertPkFaceBySpcurves(face, *record, true) == PK_ERROR_no_errors) {
    records.push_back(record);
  }
  return records;
}

st_header HeaderOf(PK_ENTITY_t face, const PkPartLookups& part) {
  st_header header = PlainFaceHeader(face, RecordName::kMaxLength, part);
  if (CurrentSourceFormat() == SourceFormat::UgPart) {
    // The stored header replaces the plain one as a whole, so the colour has to be saved and put
    // back.
    const int32_t colour = header.colour;
    header = StoredFaceHeader(face, part);
    header.colour = colour;
    if (CurrentUgSession()->sectionType == UgSectionType::Construction || CurrentUgSession()->sectionInvisible)
      header.blanked = 1;
  }
  // The identifier falls back to that of the face it was cut from, then to the tag. It must be
  // settled before a name is generated from it.
  if (header.id <= 0) header.id = OriginalFaceIdentifier(face).value_or(face);
  if (NamesFacesByIdentifier() && !ReadPkFaceName(face)) header.name = GeneratedFaceName(header.id);
  return header;
}

void FillShellRecord(std::span<const PK_ENTITY_t> faces, st_connected_face_set& record, const PkPartLookups& part) {
  // Records from an earlier shell are forgotten first, so that sharing stays within this one. For
  // the faces 7, 8, 7 the set gets three entries, and the last is the same record as the first
  // when the look-up finds it.
  ForgetConvertedRecords();
  record.cfs_faces.clear();
  for (const PK_ENTITY_t face : faces) {
    Ref<st_face> converted = IsKernelEntityConverted(face) ? RefAs<st_face>(FindConvertedRecord(face)) : nullptr;
    if (!converted) ConvertPkFaceToFaceRecord(face, converted = st_new_face(), part);
    // Reported before the face is added, so the count is that of the faces already finished; the
    // call after the loop reports the full number.
    ReportProgress(std::ssize(faces), std::ssize(record.cfs_faces));
    record.cfs_faces.push_back(std::move(converted));
  }
  ReportProgress(std::ssize(faces), std::ssize(faces));
}

}  // namespace

PK_ENTITY_t PkBodyOfReference(std::int32_t reference) {
  // A reference of -42 means tag 42, while 0 is the first body of the session. The smallest
  // integer is caught because its negation would overflow.
  if (reference < 0) return reference == std::numeric_limits<std::int32_t>::min() ? PK_ENTITY_null : -reference;
  const UgSession* session = CurrentUgSession();
  const bool is_known = session != nullptr && reference < std::ssize(session->bodies);
  return is_known ? session->bodies[static_cast<std::size_t>(reference)] : PK_ENTITY_null;
}

std::vector<PK_ENTITY_t> XmtConvertBody(std::int32_t body_reference) {
  const PK_ENTITY_t body = PkBodyOfReference(body_reference);
  // The cuts and the move below change the body, so they are made on a copy and the session's body
  // stays as received.
  const PK_ENTITY_t copy = PK_ENTITY_copy(body).value;
  if (CurrentUgSession() == nullptr || copy == PK_ENTITY_null) return {};

  // `read_topo` is 0 until this function returns. The local variable only gives the scoped value
  // something to hold when there is no configuration.
  int no_option = 0;
  const ScopedValue without_topology(GetCurrentConfig() ? GetCurrentConfig()->xmt.read_topo : no_option, 0);
  const int splitting = CurrentOptions().xmt.split_periodic_faces;
  // 1 splits fully and 999 not at all; every other value takes the default way.
  if (splitting == kSplitFully) {
    SplitPeriodicFacesFull(copy);
  } else if (splitting != kSplitNothing) {
    SplitPeriodicFacesDefault(copy);
  }
  SplitClosedEdges(copy);
  // The session lists the original, so the placement is looked up by `body` and applied to `copy`.
  // If the move fails, the conversion goes on after a warning.
  if (const PK_ENTITY_t placement = PlacementOfBody(*CurrentUgSession(), body, body_reference); placement > 0) {
    if (PK_BODY_transform(copy, placement) != PK_ERROR_no_errors) {
      WriteReadReportWarning("A body could not be moved to its place.");
    }
  }
  if (PK_BODY_ask_type(copy).value != PK_BODY_type_solid_c) {
    // One line for each shell: a sheet body with two shells is reported twice.
    for (std::size_t shells = PK_BODY_ask_shells(copy)->size(); shells > 0; --shells) WriteReadReportLine("Sheet_body");
  }
  return ListPkFaceShells(copy);
}

std::vector<PK_ENTITY_t> XmtConvertShell(PK_ENTITY_t shell) {
  return DistinctTags(PK_SHELL_ask_oriented_faces(shell)->faces);
}

BoundedSurfaces ConvertPkFaceToEntities(PK_ENTITY_t face, const PkPartLookups& part) {
  if (GetCurrentConfig()) GetCurrentConfig()->domain.courbe_lim_3d = kBoundariesAsPcurves;
  if (HasSingleEdgeTrim(face)) return {};
  BoundedSurfaces records = ConvertFaceGeometry(face);
  // A face without records is reported and returns before it is registered as converted.
  if (records.empty()) {
    ReportLostFace(face);
    return records;
  }
  st_header header = HeaderOf(face, part);
  RegisterKernelEntity(face);
  for (const Ref<st_curve_bounded_surface>& record : records) {
    // All pieces of a face share one header, except that each keeps the `use` set by its own
    // conversion.
    header.use = record->header.use;
    record->header = header;
    // The basis surface is identified by the tag of the kernel surface, unless faces are named by
    // identifier: then the whole face header overwrites it, identifier included.
    record->basis_surface->header.id = PK_FACE_ask_surf(face).value;
    if (NamesFacesByIdentifier()) record->basis_surface->header = header;
  }
  return records;
}

void FillClosedShellRecord(PK_ENTITY_t shell, st_connected_face_set& record, const PkPartLookups& part) {
  // The kernel's list is passed on as it is, so a face that it names twice appears twice. An open
  // shell goes through XmtConvertShell, which keeps each face once.
  FillShellRecord(PK_SHELL_ask_oriented_faces(shell)->faces, record, part);
}

void FillOpenShellRecord(PK_ENTITY_t shell, st_connected_face_set& record, const PkPartLookups& part) {
  FillShellRecord(XmtConvertShell(shell), record, part);
}

PK_CLASS_t ConvertPkSheetOrSolid(PK_ENTITY_t shell, st_shell& record, const PkPartLookups& part) {
  // The type of the owning body decides, not the shape of the shell itself.
  const bool is_solid = PK_BODY_ask_type(PK_SHELL_ask_body(shell).value).value == PK_BODY_type_solid_c;
  const Ref<st_connected_face_set> faces = is_solid ? st_new_closed_shell() : MakeRecord<st_connected_face_set>();
  (is_solid ? FillClosedShellRecord : FillOpenShellRecord)(shell, *faces, part);
  record.specific = faces;
  return RegisterKernelEntity(shell);
}

bool XmtBodyBox(std::int32_t body_reference, XmtBox& box) {
  const PkResult<PK_BOX_t> found = PK_TOPOL_find_box(PkBodyOfReference(body_reference));
  // The kernel's 0.02 becomes 20. A failed query overwrites the caller's box as well, with the
  // unbounded one.
  box = found ? XmtBox{found->low * kMillimetresPerMetre, found->high * kMillimetresPerMetre} : XmtBox();
  return static_cast<bool>(found);
}

PK_ENTITY_t MakePkTransform(const std::optional<st_transformation>& placement) {
  st_transformation in_metres = placement.value_or(st_transformation());
  // Only the origin is a length: 25 becomes 0.025, while the axes are directions and stay as they
  // are.
  in_metres.local_origin /= kMillimetresPerMetre;
  return CreatePkTransform(in_metres);
}

bool TransformPkBody(const Zel_AxisSystem& placement, PK_ENTITY_t body) {
  Zel_AxisSystem inverse = placement;
  if (inverse.Invert() != Zel_ErrorStatus::kOk) return false;
  const PK_ENTITY_t transformation = MakePkTransform(st_axis_system_to_transformation(inverse));
  PK_BODY_transform(body, transformation);
  // The transformation is needed for the one call only and would otherwise stay in the kernel
  // session.
  DeletePkEntity(transformation);
  return true;
}

PK_ERROR_code_t DeletePkEntity(PK_ENTITY_t tag) { return PK_ENTITY_delete(tag); }

}  // namespace ostrel
