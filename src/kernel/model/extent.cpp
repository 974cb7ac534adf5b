/*
 * Puts boxes round bodies and shells, and tells which shells are closed and which are outermost in
 * their region. Hull gathers vertices and the control vertices of B-spline forms of edges and
 * curved faces, so a box can be larger than what it holds. Shells are compared by the diagonals of
 * such boxes.
 */
#include "kernel/model/extent.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "kernel/geometry/bcurve_maker.h"
#include "kernel/geometry/bsurface_maker.h"
#include "kernel/geometry/work_budget.h"
#include "kernel/model/edge_geometry.h"
#include "kernel/model/face_domain.h"

namespace ostrel::kernel {
namespace {

class Hull {
 public:
  explicit Hull(const Body& body) : body_(body) {}

  void Add(const Vector& point) {
    if (!box_) box_ = SpaceBox{point, point};
    for (int axis = 0; axis < 3; ++axis) {
      box_->low[axis] = std::min(box_->low[axis], point[axis]);
      box_->high[axis] = std::max(box_->high[axis], point[axis]);
    }
  }

  void AddEdge(Index edge) {
    const WorkBudget budget(allowance_);
    const EdgeGeometry geometry = FindEdgeGeometry(body_, edge);
    Add(BCurveMaker()
            .Make(body_.CurveAt(geometry.curve), geometry.interval, {.tolerance = kLoose})
            .curve->form()
            .vertices);
  }

  // A face that is straight in some direction lies within the hull of its edges and vertices.
  void AddFace(Index face) {
    const WorkBudget budget(allowance_);
    const SurfacePtr& surface = SurfaceOfFace(body_, face);
    const SurfaceClass kind = surface->Class();
    // Nothing is added for these, so the caller has to add the face's edges too. The comparison
    // depends on the order of the values in SurfaceClass.
    if (kind <= SurfaceClass::Cone || kind == SurfaceClass::Swept) return;
    Add(MakeBSurface(surface, BoxOf(body_, face), RationalUse::Anywhere, kLoose).surface->form().vertices);
  }

  SpaceBox Box() const {
    Require(box_.has_value(), PK_ERROR_missing_geom, "there is nothing to put a box round");
    return *box_;
  }

 private:
  static constexpr double kLoose = 1e-5;

  void Add(const std::vector<bspline::Homogeneous>& vertices) {
    for (const bspline::Homogeneous& vertex : vertices) Add(vertex.Cartesian());
  }

  const Body& body_;
  std::optional<SpaceBox> box_;
  // The work grows with the body, so each edge and face has a budget of its own.
  std::int32_t allowance_ = WorkBudget::kFullAllowance;
};

double DiagonalOf(const Body& body, const Shell& shell) {
  Hull hull(body);
  for (const FaceUse& use : shell.faces) {
    hull.AddFace(use.face);
    for (const Index loop : body.faces[use.face].loops) {
      for (const Index fin : body.loops[loop].fins) {
        if (body.fins[fin].edge != kNone) hull.AddEdge(body.fins[fin].edge);
      }
    }
  }
  // Throws for a shell without faces, since no point has been added.
  const SpaceBox box = hull.Box();
  return Distance(box.low, box.high);
}

}  // namespace

SpaceBox ExtentOf(const Body& body) {
  Hull hull(body);
  for (const Vertex& vertex : body.vertices) hull.Add(vertex.position);
  // Taken from the table and not through the faces, so that wire edges count as well.
  for (Index edge = 0; edge < body.edges.Count(); ++edge) hull.AddEdge(edge);
  for (Index face = 0; face < body.faces.Count(); ++face) hull.AddFace(face);
  return hull.Box();
}

bool IsClosedShell(const Body& body, Index shell) {
  const std::vector<FaceUse>& faces = body.shells[shell].faces;
  // A face with the same shell on both sides is part of a sheet, and one such face is enough to
  // leave the shell open.
  return !faces.empty() && std::ranges::none_of(faces, [&](const FaceUse& use) {
    return body.faces[use.face].back_shell == body.faces[use.face].front_shell;
  });
}

bool IsOutermostShell(const Body& body, Index shell) {
  const Index region = body.shells[shell].region;
  if (region == 0 || region == kNone) return false;  // The void outside has no end.
  const std::vector<Index>& shells = body.regions[region].shells;
  if (shells.size() == 1) return true;
  const double own = DiagonalOf(body, body.shells[shell]);
  // Cavities are smaller than the shell round them: of closed shells with diagonals 10, 4 and 3,
  // just the first passes. Equal diagonals do not rule each other out. IsClosedShell comes first,
  // so DiagonalOf gets no other shell that lacks faces.
  return std::ranges::none_of(shells, [&](Index other) {
    return other != shell && IsClosedShell(body, other) && DiagonalOf(body, body.shells[other]) > own;
  });
}

}  // namespace ostrel::kernel
