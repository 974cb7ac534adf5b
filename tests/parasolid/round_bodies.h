// Bodies with round faces, and a kernel that refuses, for the tests of faces and bodies.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/model/edge_split.h"
#include "kernel/pk/call.h"
#include "support/kernel_scope.h"

namespace ostrel::test {

inline const kernel::Frame kUpright({}, kUnitZ, kUnitX);

struct Ring {
  kernel::Frame frame;
  double radius = 0;
};

// A sheet of one face, which lies to the left of each curve: each is the one edge of a loop.
inline PK_ENTITY_t AddSheetBoundedBy(kernel::SurfacePtr surface, const std::vector<kernel::CurvePtr>& curves) {
  kernel::Body body;
  body.type = kernel::BodyType::Sheet;
  body.regions.Add({.shells = {0}});
  body.shells.Add({.region = 0, .faces = {{0, true}, {0, false}}});
  body.faces.Add({{7}, body.surfaces.Add({.made = std::move(surface)}), false, 0, 0});
  for (const kernel::CurvePtr& made : curves) {
    const kernel::Index loop = body.loops.Add({.face = 0, .fins = {body.fins.Add({.loop = body.loops.Count()})}});
    const kernel::Index curve = body.curves.Add({.made = made});
    kernel::LinkFin(body, body.loops[loop].fins[0], body.edges.Add({.use = {curve}}));
    body.faces[0].loops.push_back(loop);
  }
  return kernel::State().session->Add(std::move(body));
}

inline PK_ENTITY_t AddSheet(kernel::SurfacePtr surface, const std::vector<Ring>& rings = {}) {
  std::vector<kernel::CurvePtr> curves;
  for (const Ring& ring : rings) curves.push_back(std::make_shared<kernel::Conic>(ring.frame, ring.radius));
  return AddSheetBoundedBy(std::move(surface), curves);
}

inline kernel::SurfacePtr Ball() { return std::make_shared<kernel::Torus>(kUpright, 0, 0.05); }
inline kernel::SurfacePtr Tyre() { return std::make_shared<kernel::Torus>(kUpright, 0.05, 0.01); }

// 10 mm in radius and 30 mm high.
inline PK_ENTITY_t ReceivePeg(KernelScope& scope) {
  TransmitBuilder builder;
  const BuiltBody peg = AddCylinder(builder, {0, 0, 0}, 0.01, 0.03);
  return scope.Receive(builder, peg.node);
}

inline PK_ENTITY_t FaceOfClass(PK_ENTITY_t body, PK_CLASS_t surface_class) {
  for (const PkTags faces = PK_BODY_ask_faces(body).value; const PK_ENTITY_t face : faces) {
    if (PK_ENTITY_ask_class(PK_FACE_ask_surf(face).value).value == surface_class) return face;
  }
  return PK_ENTITY_null;
}

// While it lives, the kernel refuses the first so many calls of one name.
class Refusal {
 public:
  Refusal(std::string name, PK_ERROR_code_t code, int count = std::numeric_limits<int>::max()) {
    PK_DEBUG_set_refusal([this, name, code, count](std::string_view called) {
      return called == name && ++calls_ <= count ? code : PK_ERROR_no_errors;
    });
  }
  ~Refusal() { PK_DEBUG_set_refusal({}); }

  int calls() const { return calls_; }

 private:
  int calls_ = 0;
};

}  // namespace ostrel::test
