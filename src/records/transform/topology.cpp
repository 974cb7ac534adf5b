// The transformation of a shell, down to its vertices.

#include "records/transform/by_kind.h"

namespace ostrel {
namespace {

// Moves a shell by walking from its faces through bounds, loops and edges down to the vertices.
// Neighbouring faces share edges and vertices, so header.use serves as a mark on the records
// themselves: edges and vertices are counted up once moved, and Enter turns away a record whose
// count is not zero. The counts are not set back here, so records to be moved must arrive with
// zero.
class ShellMover {
 public:
  ShellMover(const st_transformation& placement, TransformMode mode) : placement_(placement), mode_(mode) {}

  void MoveFace(st_face& face) const {
    st_transform_header_anchor(placement_, face, mode_);
    st_record* element = face.specific.get();
    // Oriented faces may be nested, so the wrappers are peeled off, each anchor moving on the way,
    // until another kind of record or none is left.
    while (element && element->type() == ZEL_TYPE_ORIENTED_FACE) {
      st_transform_header_anchor(placement_, *element, mode_);
      const Ref<st_face>& inner = As<st_oriented_face>(element)->face_element;
      element = inner ? inner->specific.get() : nullptr;
    }
    if (auto* surface = As<st_face_surface>(element)) MoveFaceSurface(*surface);
    TransformPart(placement_, face.bounded_surface.get(), mode_);
  }

 private:
  // Whether the record is there and has not been moved yet; if so, its anchor moves.
  bool Enter(st_record* record) const {
    if (!record || record->header.use != 0) return false;
    st_transform_header_anchor(placement_, *record, mode_);
    return true;
  }

  void MoveFaceSurface(st_face_surface& face) const {
    st_transform_header_anchor(placement_, face, mode_);
    TransformPart(placement_, face.face_geometry.get(), mode_);
    for (const Ref<st_face_bound>& bound : face.bounds) {
      if (bound) MoveBound(*bound);
    }
  }

  void MoveBound(st_face_bound& bound) const {
    st_transform_header_anchor(placement_, bound, mode_);
    if (auto* loop = As<st_vertex_loop>(bound.bound); Enter(loop)) MoveVertex(loop->loop_vertex.get());
    if (auto* loop = As<st_edge_loop>(bound.bound); Enter(loop)) {
      for (const Ref<st_oriented_edge>& edge : loop->edge_list) MoveOrientedEdge(edge.get());
    }
  }

  void MoveOrientedEdge(st_oriented_edge* edge) const {
    if (!Enter(edge)) return;
    MoveEdgeCurve(edge->edge_element.get());
    // These are often the same vertices that the edge curve has just moved; their marks stop a
    // second move.
    MoveVertex(edge->edge_start.get());
    MoveVertex(edge->edge_end.get());
    ++edge->header.use;
  }

  void MoveEdgeCurve(st_edge_curve* edge) const {
    if (!Enter(edge)) return;
    // The geometry moves only under the mark of its edge, so an edge met from two faces shifts its
    // curve once.
    TransformPart(placement_, edge->edge_geometry.get(), mode_);
    MoveVertex(edge->edge_start.get());
    MoveVertex(edge->edge_end.get());
    ++edge->header.use;
  }

  void MoveVertex(st_vertex* vertex) const {
    if (!Enter(vertex) || !vertex->vertex_geometry) return;
    st_transform_cartesian_point(placement_, *vertex->vertex_geometry, mode_);
    ++vertex->header.use;
  }

  const st_transformation& placement_;
  TransformMode mode_;
};

}  // namespace

void st_transform_shell(const st_transformation& placement, st_shell& shell, TransformMode mode) {
  const auto* faces = As<st_connected_face_set>(shell.specific);
  if (!faces) return;
  // The mover keeps a reference to the placement, which therefore has to outlive it.
  const ShellMover mover(placement, mode);
  for (const Ref<st_face>& face : faces->cfs_faces) {
    if (face) mover.MoveFace(*face);
  }
}

}  // namespace ostrel
