#include "nx/records/conic_axes.h"

#include <algorithm>

#include "kernel/pk/geometry.h"
#include "kernel/pk/surfaces.h"

namespace ostrel {
namespace {

// The zero vector for any other curve.
Zel_Vector3D ConicAxis(PK_ENTITY_t curve) {
  switch (PK_ENTITY_ask_class(curve).value) {
    case PK_CLASS_circle:
      return PK_CIRCLE_ask(curve).value.basis_set.axis;
    case PK_CLASS_ellipse:
      return PK_ELLIPSE_ask(curve).value.basis_set.axis;
    default:
      return {};
  }
}

// The direction in which a conic's axis must point for this surface to count; the zero vector for a surface that
// never does.
Zel_Vector3D TellingDirection(PK_ENTITY_t surface) {
  switch (PK_ENTITY_ask_class(surface).value) {
    case PK_CLASS_cone:
      return PK_CONE_ask(surface).value.basis_set.axis;
    case PK_CLASS_cyl:
      return -PK_CYL_ask(surface).value.basis_set.axis;
    case PK_CLASS_sphere:
      return -PK_SPHERE_ask(surface).value.basis_set.axis;
    default:
      return {};
  }
}

}  // namespace

Zel_Vector3D RotateAboutAxis(const Zel_Vector3D& axis, const Zel_Vector3D& reference, double angle) {
  Zel_Vector3D turned = reference;
  turned.Rotate(axis, angle);
  return turned;
}

bool CheckCurveAxisAgainstFaces(PK_ENTITY_t curve) {
  const auto edges = PK_CURVE_ask_edges(curve);
  if (edges.value.size() == 0) return false;
  const Zel_Vector3D axis = ConicAxis(curve);
  const auto faces = PK_EDGE_ask_faces(edges.value[0]);
  return std::any_of(faces.value.begin(), faces.value.end(),
                     [&](PK_ENTITY_t face) { return axis.Dot(TellingDirection(PK_FACE_ask_surf(face).value)) > 0; });
}

}  // namespace ostrel
