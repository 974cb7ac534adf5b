/*
 * Answers the PK_ calls about shells, faces, loops, fins and edges, and those that trim or split
 * them. Each call turns its tag into a body and an index, lets the model code work on that body,
 * and turns the resulting indices back into tags. Most calls only read, although handing out an
 * element may give it its first tag. The two split calls change the held body itself, and the
 * trimmed output adds new loose geometry to the session.
 */
#include "kernel/pk/faces.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "kernel/geometry/sp_curve.h"
#include "kernel/model/edge_split.h"
#include "kernel/model/extent.h"
#include "kernel/model/face_domain.h"
#include "kernel/model/face_split.h"
#include "kernel/model/trimmed_face.h"
#include "kernel/pk/call.h"

namespace ostrel {

using namespace kernel;

namespace {

// Keeps the order of the indices. An element without a tag gets one here.
PkTags TagsOf(Session& session, HeldBody& body, Kind kind, std::span<const Index> indices) {
  PkTags tags;
  for (const Index index : indices) tags.push_back(session.TagOf(body, kind, index));
  return tags;
}

// What the fins of some loops name, each once.
std::vector<Index> NamedByFins(const Body& body, std::span<const Index> loops, Index Fin::*member) {
  // Starting with kNone as seen leaves out fins that name nothing. The rest keep the order in
  // which they are first met: edges 7, 3, 7 give 7, 3.
  std::unordered_set<Index> seen = {kNone};
  std::vector<Index> named;
  for (const Index loop : loops) {
    for (const Index fin : body.loops[loop].fins) {
      if (seen.insert(body.fins[fin].*member).second) named.push_back(body.fins[fin].*member);
    }
  }
  return named;
}

// A loop whose shape cannot be found is a valid answer here, so the error is caught and the PK_
// call still succeeds.
PK_LOOP_type_t TypeOf(const Body& body, Index loop) {
  try {
    switch (ShapeOf(body, loop)) {
      case LoopShape::Vertex:
        return PK_LOOP_type_vertex_c;
      case LoopShape::Wire:
        return PK_LOOP_type_wire_c;
      case LoopShape::Outer:
        return PK_LOOP_type_outer_c;
      case LoopShape::Inner:
        return PK_LOOP_type_inner_c;
      default:
        return PK_LOOP_type_winding_c;
    }
  } catch (const Error&) {
    return PK_LOOP_type_unclear_c;
  }
}

}  // namespace

PkResult<PkTags> PK_BODY_ask_loops(PK_ENTITY_t body) {
  return Call(__func__, [&](Session& session) {
    HeldBody& held = session.BodyOf(body);
    std::vector<Index> loops;
    // Goes by face, so that the loops of one face stand together and in that face's order.
    for (const Face& face : held.faces) loops.insert(loops.end(), face.loops.begin(), face.loops.end());
    return TagsOf(session, held, Kind::Loop, loops);
  });
}

PkResult<PK_BOX_t> PK_TOPOL_find_box(PK_ENTITY_t body) {
  return Call(__func__, [&](Session& session) {
    const SpaceBox box = ExtentOf(session.BodyOf(body));
    return PK_BOX_t{box.low, box.high};
  });
}

PkResult<PK_ENTITY_t> PK_SHELL_ask_body(PK_ENTITY_t shell) {
  return Call(__func__,
              [&](Session& session) { return session.TagOf(*session.Find(shell, Kind::Shell).body, Kind::Body, 0); });
}

PkResult<PK_SHELL_sign_t> PK_SHELL_find_sign(PK_ENTITY_t shell) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(shell, Kind::Shell);
    // Being outermost is asked of closed shells alone, so an open one is answered first.
    if (!IsClosedShell(*body, index)) return PK_SHELL_sign_open_c;
    return IsOutermostShell(*body, index) ? PK_SHELL_sign_positive_c : PK_SHELL_sign_negative_c;
  });
}

PkResult<PkOrientedSurface> PK_FACE_ask_oriented_surf(PK_ENTITY_t face) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(face, Kind::Face);
    const Face& held = body->faces[index];
    // The answer says whether the normals agree, while the face stores whether they are opposed,
    // hence the negation.
    return PkOrientedSurface{session.TagOf(*body, Kind::Surface, held.surface), !held.reversed};
  });
}

PkResult<PkTags> PK_FACE_ask_loops(PK_ENTITY_t face) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(face, Kind::Face);
    return TagsOf(session, *body, Kind::Loop, body->faces[index].loops);
  });
}

PkResult<PkTags> PK_FACE_ask_edges(PK_ENTITY_t face) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(face, Kind::Face);
    // A seam edge has two fins in the same face but is listed once.
    return TagsOf(session, *body, Kind::Edge, NamedByFins(*body, body->faces[index].loops, &Fin::edge));
  });
}

PkResult<PK_UVBOX_t> PK_FACE_find_uvbox(PK_ENTITY_t face) {
  return Call(__func__, [&](Session& session) {
    const Entity found = session.Find(face, Kind::Face);
    try {
      return PkBoxOf(BoxOf(*found.body, found.index));
    } catch (const Error& error) {
      // Whatever stops the box from being found is reported under this one code with its own
      // reason. The tag was looked up outside the try, so a wrong tag keeps its own error.
      throw Error{PK_ERROR_system_error, error.reason};
    }
  });
}

PkResult<PK_LOOP_type_t> PK_LOOP_ask_type(PK_ENTITY_t loop) {
  return Call(__func__, [&](Session& session) {
    const Entity found = session.Find(loop, Kind::Loop);
    return TypeOf(*found.body, found.index);
  });
}

PkResult<PkTags> PK_LOOP_ask_fins(PK_ENTITY_t loop) {
  return Call(__func__, [&](Session& session) {
    const Entity found = session.Find(loop, Kind::Loop);
    // This is a copy, so dropping fins from it leaves the loop in the body as it was. A fin
    // without an edge is not shown to the caller, and a loop that has no others answers an empty
    // list.
    std::vector<Index> fins = found.body->loops[found.index].fins;
    std::erase_if(fins, [&](Index fin) { return found.body->fins[fin].edge == kNone; });
    return TagsOf(session, *found.body, Kind::Fin, fins);
  });
}

PkResult<PkTags> PK_LOOP_ask_edges(PK_ENTITY_t loop) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(loop, Kind::Loop);
    return TagsOf(session, *body, Kind::Edge, NamedByFins(*body, std::array{index}, &Fin::edge));
  });
}

PkResult<PkTags> PK_LOOP_ask_vertices(PK_ENTITY_t loop) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(loop, Kind::Loop);
    // Each fin names the vertex where it ends, so going once round the loop meets all of them. A
    // loop whose fins have no vertex gives an empty list.
    return TagsOf(session, *body, Kind::Vertex, NamedByFins(*body, std::array{index}, &Fin::end_vertex));
  });
}

PkResult<PK_ENTITY_t> PK_FIN_ask_edge(PK_ENTITY_t fin) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(fin, Kind::Fin);
    // A fin without an edge answers the null tag, because `TagOf` maps kNone to it.
    return session.TagOf(*body, Kind::Edge, body->fins[index].edge);
  });
}

PkResult<bool> PK_FIN_is_positive(PK_ENTITY_t fin) {
  return Call(__func__, [&](Session& session) {
    const Entity found = session.Find(fin, Kind::Fin);
    return found.body->fins[found.index].positive;
  });
}

PkResult<PK_UVBOX_t> PK_FIN_find_uvbox(PK_ENTITY_t fin) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(fin, Kind::Fin);
    UvPath samples;
    // The whole loop is traced and the pieces of this fin are picked out, since one fin may have
    // several. Pieces along a pole are left out, as they do not follow the fin's edge.
    for (const BoundaryPiece& piece : TraceOf(*body, body->fins[index].loop).pieces) {
      if (piece.fin == index && !piece.along_pole) samples.insert(samples.end(), piece.path.begin(), piece.path.end());
    }
    return PkBoxOf(BoxOf(samples));
  });
}

PkResult<PkTrimmedSurface> PK_FACE_output_surf_trimmed(PK_ENTITY_t face,
                                                       const PK_FACE_output_surf_trimmed_o_t& options) {
  return Call(__func__, [&](Session& session) {
    const Entity found = session.Find(face, Kind::Face);
    // The trimming is finished before anything is added to the session, so a face that cannot be
    // trimmed leaves no new tags behind.
    const TrimmedFace trimmed = TrimFace(*found.body, found.index, options.surface_tolerance, options.curve_tolerance);
    // The surface is added once, and each curve below is built on that same object.
    PkTrimmedSurface answer{session.Add(SurfacePtr(trimmed.surface)), trimmed.sense};
    int loop = 0;
    for (const std::vector<BCurvePtr>& curves : trimmed.loops) {
      for (const BCurvePtr& curve : curves) {
        const Tag spcurve = session.Add(CurvePtr(std::make_shared<SpCurve>(trimmed.surface, curve)));
        // The third value numbers the loop from 0, which is the outer one. A face with one hole
        // gives its outer curves 0 and those of the hole 1. The interval is the full range of the
        // fitted curve.
        answer.curves.push_back({spcurve, {curve->Range().low, curve->Range().high}, loop});
      }
      ++loop;
    }
    return answer;
  });
}

PkResult<PkFaceSplit> PK_FACE_split_at_param(PK_ENTITY_t face, double value, PK_PARAM_direction_t direction) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(face, Kind::Face);
    // Any direction other than u is taken as v.
    const FaceSplit split = SplitFace(*body, index, direction == PK_PARAM_direction_u_c ? Param::U : Param::V, value);
    // The list of faces is empty when the cut leaves the face in one piece, as a single seam round
    // a tube does.
    return PkFaceSplit{TagsOf(session, *body, Kind::Edge, split.new_edges),
                       TagsOf(session, *body, Kind::Face, split.new_faces)};
  });
}

PkResult<PK_ENTITY_t> PK_EDGE_split_at_param(PK_ENTITY_t edge, double t) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(edge, Kind::Edge);
    // Has to be counted before the split. With 8 vertices the known ones are 0 to 7, so an answer
    // of 8 is a new vertex and an answer of 3 is one that was already there.
    const Index known_vertices = body->vertices.Count();
    const Index vertex = SplitEdge(*body, index, t);
    Require(vertex >= known_vertices, PK_ERROR_bad_parameter, "the edge has a vertex there");
    return session.TagOf(*body, Kind::Vertex, vertex);
  });
}

}  // namespace ostrel
