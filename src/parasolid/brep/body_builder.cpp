/*
 * Turns a kernel body into a toolkit body by splitting a private copy and then building it shell
 * by shell. Configuration values are switched between the two phases, because the splitting and
 * the later building of coedges read them. Each shell has its own context, through which its faces
 * share edges and vertices. A failed face is dropped on its own, while the copy is deleted however
 * the build ends.
 */
#include "parasolid/brep/body_builder.h"

#include <iterator>
#include <vector>

#include "kernel/pk/topology.h"
#include "parasolid/bodies/body_conversion.h"
#include "parasolid/bodies/face_cuts.h"
#include "parasolid/bodies/periodic_faces.h"
#include "parasolid/brep/curve_builder.h"
#include "parasolid/brep/face_builder.h"
#include "parasolid/converted_entities.h"
#include "parasolid/faces/face_attributes.h"
#include "parasolid/kernel_arrays.h"
#include "runtime/config.h"
#include "runtime/progress.h"
#include "toolkit/topology/shells.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// A `read_topo` of 2 would make the splitter add cuts at the seams and take on faces with huge
// edges, so it is 0 during the cuts. It must be 2 afterwards, because BuildBrepCoedge makes
// parameter curves only then.
void SplitForToolkit(PK_ENTITY_t body) {
  const auto& config = GetCurrentConfig();
  if (config) {
    config->xmt.read_topo = 0;
    config->xmt.split_periodic_faces = 1;
  }
  SplitPeriodicFacesFull(body);
  SplitClosedEdges(body);
  if (config) config->xmt.read_topo = 2;
}

// A surface that the toolkit refuses costs its face, and not the body.
BuiltBrepFace TryFace(PK_ENTITY_t face, BrepShellContext& context, const PkPartLookups& part) {
  try {
    return BuildBrepFace(face, context, part);
  } catch (const Zel_Exception&) {
    // The empty result has a null face, which BuildBrepShell takes as lost. Other kinds of
    // exception pass through and end the build.
    return {};
  }
}

Zel_SmartPtr<Zel_Shell> BuildBrepShell(PK_ENTITY_t shell, const Zel_SmartPtr<Zel_Body>& body,
                                       const PkPartLookups& part) {
  const std::vector<PK_ENTITY_t> faces = XmtConvertShell(shell);
  // Only the face tags from the conversion are used here; the records that it made on the way are
  // not.
  ForgetConvertedRecords();
  BrepShellContext context{body};
  const Zel_SmartPtr<Zel_Shell> built = WithIdentity(Zel_Shell::Create(body), shell);
  for (auto tag = faces.begin(); tag != faces.end(); ++tag) {
    if (const BuiltBrepFace face = TryFace(*tag, context, part); face.face) {
      built->AddFace(face.face, face.orientation);
      ReportProgress(std::ssize(faces), tag - faces.begin());
    } else {
      ReportLostFace(*tag);
    }
  }
  // The loop reports positions from 0, so four faces give at most 3, and lost ones report nothing.
  // This call brings the progress to the full count.
  ReportProgress(std::ssize(faces), std::ssize(faces));
  return built;
}

}  // namespace

Zel_SmartPtr<Zel_Body> BuildBrepBody(std::int32_t body_reference, const PkPartLookups& part) {
  const PK_ENTITY_t copy = PK_ENTITY_copy(PkBodyOfReference(body_reference)).value;
  if (copy == PK_ENTITY_null) return nullptr;
  const ScopeExit discard([copy] { DeletePkEntity(copy); });
  SplitForToolkit(copy);

  // The body is identified by the caller's reference. Shells and what lies below them carry tags
  // of the copy, which is deleted on return.
  const Zel_SmartPtr<Zel_Body> body = WithIdentity(Zel_Body::Create(), body_reference);
  const Zel_SmartPtr<Zel_Lump> lump = Zel_Lump::Create(body);
  const Zel_SmartPtr<Zel_Region> region = Zel_Region::Create(body);
  lump->AddRegion(region);
  body->AddLump(lump);
  for (const PK_ENTITY_t shell : ListPkFaceShells(copy)) {
    const bool is_void = PK_SHELL_find_sign(shell).value == PK_SHELL_sign_negative_c;
    region->AddShell(BuildBrepShell(shell, body, part), is_void ? 0 : 1, 1);
  }
  return body;
}

}  // namespace ostrel
