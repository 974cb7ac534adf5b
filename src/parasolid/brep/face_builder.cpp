/*
 * Builds a toolkit face from a kernel face: the surface first, then loops of coedges, then the
 * parameter box, and last the attributes. The order matters because building the surface sets the
 * current kernel surface and may move the box, and the coedges' parameter curves depend on both.
 * SetBrepFaceUvBox in turn reads those curves, so it runs once the loops are in place. Faces of
 * one shell share their vertices and edges through the shell context.
 */
#include "parasolid/brep/face_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/pk/surfaces.h"
#include "kernel/pk/topology.h"
#include "parasolid/brep/curve_builder.h"
#include "parasolid/brep/entity_info.h"
#include "parasolid/brep/surface_builder.h"
#include "parasolid/faces/face_attributes.h"
#include "parasolid/faces/face_queries.h"
#include "parasolid/faces/uv_curves.h"
#include "parasolid/surfaces/current_surface.h"
#include "runtime/config.h"
#include "toolkit/curves/nurbs_curve.h"
#include "toolkit/surfaces/derived_surfaces.h"
#include "toolkit/surfaces/elementary_surfaces.h"
#include "toolkit/surfaces/nurbs_surface.h"
#include "toolkit/surfaces/plane.h"
#include "toolkit/surfaces/straight_surfaces.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// The type of a surface, or of the basis of an offset.
int BasisTypeOf(const Zel_SmartPtr<Zel_Surface>& surface) {
  const auto offset = Zel_SmartPtr<Zel_OffsetSurface>::DownCast(surface);
  return (offset ? offset->GetBasisSurface() : surface)->GetType();
}

// Changes the control points in place, so a second call on a cone would stretch v again. The box
// bounds the control points, not the curves, and may be larger than they need. It starts inverted,
// which lets the first point set both ends, and stays so when no coedge has a NURBS curve.
ParameterBox StretchAndBoxCurves(const Zel_Face& face, double v_factor) {
  ParameterBox box{{kEndless, -kEndless}, {kEndless, -kEndless}};
  for (int i = 0; i < face.GetNumLoops(); ++i) {
    const Zel_SmartPtr<Zel_Loop> loop = face.GetLoop(i).value;
    for (int j = 0; j < loop->GetNumCoedges(); ++j) {
      const auto curve = Zel_SmartPtr<Zel_NurbsCurve>::DownCast(loop->GetCoedge(j).value.item->GetCurve());
      for (int k = 0; curve && k < curve->GetNumPoints(); ++k) {
        Zel_Point3D& point = curve->GetPoint(k);
        point.y *= v_factor;
        box.u = {std::min(box.u.start, point.x), std::max(box.u.end, point.x)};
        box.v = {std::min(box.v.start, point.y), std::max(box.v.end, point.y)};
      }
    }
  }
  return box;
}

void Describe(PK_ENTITY_t face, const Zel_SmartPtr<Zel_Info>& info, const PkPartLookups& part) {
  // The plain values go in first; for a UG part the stored header then replaces them, except that
  // an empty stored name keeps the plain one.
  const st_header plain = PlainFaceHeader(face, kShortFaceName, part);
  info->SetColorId(plain.colour);
  info->SetName(Zel_String(plain.name.view()));
  info->SetLayer(plain.layer);
  if (CurrentSourceFormat() == SourceFormat::UgPart) {
    st_header stored = StoredFaceHeader(face, part);
    stored.use = 0;
    SetBrepBodyInfo(stored, info, part);
  } else if (NamesFacesByIdentifier()) {
    info->SetId(OriginalFaceIdentifier(face).value_or(face));
  }
  if (part.face_properties) StoreUgProperties(info, kFacePropertyOwner, part.face_properties(face));
}

}  // namespace

PkFaceSurface AskPkFaceSurfaceAndBox(PK_ENTITY_t face) {
  const PkOrientedSurface own = PK_FACE_ask_oriented_surf(face).value;
  if (PK_ENTITY_ask_class(own.surface).value == PK_CLASS_blendsf) {
    const PkResult<FaceUvCurves> output = ComputeFaceUvCurves(face);
    // Only the output's surface and sense are needed, so its curves are deleted at once.
    DeleteUvCurves(output.value);
    if (output && output->surface != PK_ENTITY_null)
      return {output->surface, output->sense, PK_SURF_ask_uvbox(output->surface).value};
  }
  // A blend without trimmed output ends here too, and BuildBrepSurface refuses it unless there is
  // a configuration.
  return {own.surface, own.orientation, PK_FACE_find_uvbox(face).value};
}

Zel_SmartPtr<Zel_Loop> BuildBrepLoop(PK_ENTITY_t loop, bool orientation, BrepShellContext& shell,
                                     const BrepFaceContext& face) {
  const PK_LOOP_type_t type = PK_LOOP_ask_type(loop).value;
  if (!IsKnownLoopType(type) || type == PK_LOOP_type_vertex_c) return nullptr;
  Zel_SmartPtr<Zel_Loop> built;
  for (const PkTags fins = PK_LOOP_ask_fins(loop).value; const PK_ENTITY_t fin : fins) {
    const Zel_SmartPtr<Zel_Coedge> coedge = BuildBrepCoedge(fin, shell, face);
    if (!coedge) continue;
    // The loop is made at its first coedge, so one whose fins all fail stays null; a single
    // failing fin is just left out.
    if (!built) built = WithIdentity(Zel_Loop::Create(shell.body), loop);
    built->AddCoedge(coedge, true);
  }
  if (!built) return nullptr;
  built->SetOuter(IsOuterLoopType(type) ? 1 : 0);
  built->SetOrientation(orientation ? 1 : 0);
  return built;
}

void SetBrepFaceUvBox(Zel_Face& face) {
  const Zel_SmartPtr<Zel_Surface> surface = face.GetSurface();
  if (!surface) return;
  if (surface->IsA(Zel_NurbsSurface::kClassId)) return face.SetUVBox(surface->GetNaturalDomain());

  const auto cone = Zel_SmartPtr<Zel_ConicalSurface>::DownCast(surface);
  // The kernel's v on a cone runs along the axis, so dividing by the cosine gives the length along
  // the ruling: at 60 degrees a height of 3 becomes 6.
  ParameterBox box = StretchAndBoxCurves(face, cone ? 1 / std::cos(cone->GetSemiAngle()) : 1.0);
  // A plane gets the same range both ways: u from 0 to 4 and v from -1 to 2 become -1 to 4 for
  // both.
  if (surface->IsA(Zel_Plane::kClassId))
    box.u = box.v = {std::min(box.u.start, box.v.start), std::max(box.u.end, box.v.end)};
  if (BasisTypeOf(surface) == Zel_RevolutionSurface::kClassId) box.v = {0, 1};
  if (BasisTypeOf(surface) == Zel_ExtrusionSurface::kClassId) box.v.start = 0;
  face.SetUVBox(box);
}

BuiltBrepFace BuildBrepFaceGeometry(PK_ENTITY_t face, BrepShellContext& shell) {
  PkFaceSurface found = AskPkFaceSurfaceAndBox(face);
  if (found.surface == PK_ENTITY_null) return {};
  // Cleared so that BuildBrepNurbsSurface can make its B-surface current when no exact builder has
  // set one.
  SetCurrentPkSurface(PK_ENTITY_null);
  const BrepSurfaces surfaces = BuildBrepSurface(found.surface, found.box);
  // When only NURBS is wanted, a failed NURBS surface means no face, even if an exact one exists.
  // Planes are exempt.
  const bool only_nurbs = !surfaces.FacePlaneRecord && CurrentOptions().transformation.any_surface_to_nurbs == 1;
  const Zel_SmartPtr<Zel_Surface> surface = surfaces.exact && !only_nurbs ? surfaces.exact : surfaces.nurbs;
  if (!surface) return {};

  const Zel_SmartPtr<Zel_Face> built = WithIdentity(Zel_Face::Create(shell.body), face);
  built->SetSurface(surface);
  // The toolkit's surface of revolution has u and v the other way round than the kernel's.
  const bool loop_orientation = found.orientation != (BasisTypeOf(surface) == Zel_RevolutionSurface::kClassId);
  const BrepFaceContext context{found.box, surfaces.FacePlaneRecord};
  for (const PkTags loops = PK_FACE_ask_loops(face).value; const PK_ENTITY_t tag : loops) {
    if (const Zel_SmartPtr<Zel_Loop> loop = BuildBrepLoop(tag, loop_orientation, shell, context)) {
      loop->IsOuter() == 1 ? built->AddOuterLoop(loop) : built->AddInnerLoop(loop);
    }
  }
  SetBrepFaceUvBox(*built);
  // The face reports the kernel's orientation unchanged; only the loops are reversed on a surface
  // of revolution, where true gives them false.
  return {built, found.orientation};
}

BuiltBrepFace BuildBrepFace(PK_ENTITY_t face, BrepShellContext& shell, const PkPartLookups& part) {
  // Runs on every way out, a thrown "NULL Pointer" included. BuildBrepFaceGeometry called alone
  // leaves the current surface set.
  const ScopeExit release(ReleaseCurrentPkSurface);
  const BuiltBrepFace built = BuildBrepFaceGeometry(face, shell);
  if (built.face) Describe(face, built.face->GetInfo(), part);
  return built;
}

}  // namespace ostrel
