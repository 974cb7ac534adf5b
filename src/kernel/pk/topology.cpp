/*
 * Answers questions about bodies and their topology, and copies, deletes, moves and marks
 * entities. Inside a body, elements refer to each other by index into the body's tables, while
 * callers know them by tag. Most enquiries therefore have Session::Find turn a tag into a kind, an
 * index and a body, follow indices through the tables, and turn the result back into tags with
 * TagOf. Entities that stand outside bodies, such as partitions, assemblies and transformations,
 * are reached through LooseAs instead. As in the surface calls, everything runs inside Call.
 */
#include "kernel/pk/topology.h"

#include <algorithm>
#include <optional>

#include "kernel/model/edge_geometry.h"
#include "kernel/pk/call.h"

namespace ostrel {

using namespace kernel;

namespace {

// Lists the tags of all elements of one kind. The table supplies just the count, so `kind` and
// `table` must name the same sort of element; a mismatch would give the wrong number of tags.
template <typename T>
PkResult<PkTags> AskAll(std::string_view function, Tag body, Kind kind, Table<T> Body::*table) {
  return Call(function, [&](Session& session) {
    HeldBody& held = session.BodyOf(body);
    return session.TagsOf(held, kind, (held.*table).Count());
  });
}

}  // namespace

PkResult<PK_CLASS_t> PK_ENTITY_ask_class(PK_ENTITY_t entity) {
  return Call(__func__, [&](Session& session) { return session.ClassOf(entity); });
}

PkResult<std::int32_t> PK_ENTITY_ask_identifier(PK_ENTITY_t entity) {
  return Call(__func__, [&](Session& session) {
    // ElementOf gives null for an entity that carries no element data, and the answer is then 0
    // without an error.
    const Element* element = session.ElementOf(entity);
    return element != nullptr ? element->identifier : 0;
  });
}

PkResult<std::int32_t> PK_ENTITY_ask_user_field(PK_ENTITY_t entity) {
  return Call(__func__, [&](Session& session) {
    const Element* element = session.ElementOf(entity);
    return element != nullptr ? element->user_field : 0;
  });
}

PK_ERROR_code_t PK_ENTITY_set_user_field(PK_ENTITY_t entity, std::int32_t value) {
  return Call(__func__, [&](Session& session) {
    Element* element = session.ElementOf(entity);
    // Asking for the field of such an entity gives 0, but setting it is an error, since the value
    // would have nowhere to go.
    Require(element != nullptr, PK_ERROR_wrong_entity, "the entity has no user field");
    element->user_field = value;
  });
}

PkResult<PK_ENTITY_t> PK_ENTITY_copy(PK_ENTITY_t body) {
  // BodyOf gives the session's own record of the body. The cast hands on just the Body in it, as a
  // constant, so that Add makes a new entity from it.
  return Call(__func__, [&](Session& session) { return session.Add(static_cast<const Body&>(session.BodyOf(body))); });
}

PK_ERROR_code_t PK_ENTITY_delete(PK_ENTITY_t entity) {
  return Call(__func__, [&](Session& session) { session.Delete(entity); });
}

PkResult<PkTags> PK_PARTITION_ask_bodies(PK_ENTITY_t partition) {
  return Call(__func__, [&](Session& session) {
    PkTags bodies;
    for (const Tag body : session.LooseAs<Partition>(partition).bodies) {
      // The partition's list can still name bodies that have since been deleted, so these are left
      // out here. As tags are not used again within a session, an old one cannot stand for a
      // different entity.
      if (session.Exists(body)) bodies.push_back(body);
    }
    return bodies;
  });
}

PkResult<PkArray<PkPlacedPart>> PK_ASSEMBLY_ask_parts_transfs(PK_ENTITY_t assembly) {
  return Call(__func__, [&](Session& session) {
    PkArray<PkPlacedPart> parts;
    for (const PkPlacedPart& placed : session.LooseAs<Assembly>(assembly).parts) {
      // An assembly's list is filtered in the same way, by the tag of the part.
      if (session.Exists(placed.part)) parts.push_back(placed);
    }
    return parts;
  });
}

PkResult<PK_BODY_type_t> PK_BODY_ask_type(PK_ENTITY_t body) {
  return Call(__func__, [&](Session& session) {
    switch (session.BodyOf(body).type) {
      case BodyType::Solid:
        return PK_BODY_type_solid_c;
      case BodyType::Sheet:
        return PK_BODY_type_sheet_c;
      case BodyType::Wire:
        return PK_BODY_type_wire_c;
      // Every other body type is reported as general.
      default:
        return PK_BODY_type_general_c;
    }
  });
}

PkResult<PkTags> PK_BODY_ask_shells(PK_ENTITY_t body) { return AskAll(__func__, body, Kind::Shell, &Body::shells); }

PkResult<PkTags> PK_BODY_ask_faces(PK_ENTITY_t body) { return AskAll(__func__, body, Kind::Face, &Body::faces); }

PkResult<PkTags> PK_BODY_ask_edges(PK_ENTITY_t body) { return AskAll(__func__, body, Kind::Edge, &Body::edges); }

PkResult<PkTags> PK_BODY_ask_vertices(PK_ENTITY_t body) {
  return AskAll(__func__, body, Kind::Vertex, &Body::vertices);
}

PK_ERROR_code_t PK_BODY_transform(PK_ENTITY_t body, PK_ENTITY_t transf) {
  return Call(__func__, [&](Session& session) {
    Body& held = session.BodyOf(body);
    // The map is found and checked before the body is touched, so a refused transformation leaves
    // the body as it was.
    const std::optional<Similarity> map = Similarity::Of(session.LooseAs<Transform>(transf));
    Require(map.has_value(), PK_ERROR_wrong_transf, "the transformation changes shapes");
    held.Transform(*map);
    // This comes after the move, so what the session drops belongs to the old position. The body
    // is looked up again because `held` is narrowed to Body.
    session.ForgetPartsOf(session.BodyOf(body));
  });
}

PkResult<bool> PK_REGION_is_solid(PK_ENTITY_t region) {
  return Call(__func__, [&](Session& session) {
    const Entity found = session.Find(region, Kind::Region);
    return found.body->regions[found.index].solid;
  });
}

PkResult<PK_SHELL_type_t> PK_SHELL_ask_type(PK_ENTITY_t shell) {
  return Call(__func__, [&](Session& session) {
    const Entity found = session.Find(shell, Kind::Shell);
    const Shell& held = found.body->shells[found.index];
    // The type follows from which of the two lists are empty: neither faces nor wire edges is an
    // acorn, faces alone are wireframe-free, wire edges alone are wireframe, and both together are
    // mixed.
    if (held.wire_edges.empty()) return held.faces.empty() ? PK_SHELL_type_acorn_c : PK_SHELL_type_wireframe_free_c;
    return held.faces.empty() ? PK_SHELL_type_wireframe_c : PK_SHELL_type_mixed_c;
  });
}

PkResult<PK_ENTITY_t> PK_SHELL_ask_region(PK_ENTITY_t shell) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(shell, Kind::Shell);
    return session.TagOf(*body, Kind::Region, body->shells[index].region);
  });
}

PkResult<PkOrientedFaces> PK_SHELL_ask_oriented_faces(PK_ENTITY_t shell) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(shell, Kind::Shell);
    PkOrientedFaces answer;
    // Both arrays grow together, so entry i of one belongs to entry i of the other. Uses are not
    // merged: a face used from both sides gives two entries, which its orientations tell apart.
    for (const FaceUse& use : body->shells[index].faces) {
      answer.faces.push_back(session.TagOf(*body, Kind::Face, use.face));
      answer.orientations.push_back(use.faces_away);
    }
    return answer;
  });
}

PkResult<PK_ENTITY_t> PK_FACE_ask_body(PK_ENTITY_t face) {
  // A body is the single element of its own kind, hence index 0.
  return Call(__func__,
              [&](Session& session) { return session.TagOf(*session.Find(face, Kind::Face).body, Kind::Body, 0); });
}

PkResult<PK_ENTITY_t> PK_FACE_ask_surf(PK_ENTITY_t face) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(face, Kind::Face);
    return session.TagOf(*body, Kind::Surface, body->faces[index].surface);
  });
}

// Walks the chain of fins around the edge, going from each fin to its loop and on to the loop's
// face. An edge without fins gives an empty list.
PkResult<PkTags> PK_EDGE_ask_faces(PK_ENTITY_t edge) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(edge, Kind::Edge);
    PkTags faces;
    for (Index fin = body->edges[index].first_fin; fin != kNone; fin = body->fins[fin].next_of_edge) {
      const Tag face = session.TagOf(*body, Kind::Face, body->loops[body->fins[fin].loop].face);
      // Two fins can lie on one face, as at the seam of a full cylinder, where the face would
      // otherwise be listed twice. The faces keep the order in which the fins first reach them.
      if (std::ranges::find(faces, face) == faces.end()) faces.push_back(face);
    }
    return faces;
  });
}

PkResult<std::array<PK_ENTITY_t, 2>> PK_EDGE_ask_vertices(PK_ENTITY_t edge) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(edge, Kind::Edge);
    // The indices go to TagOf without a test here, even for an edge that has no vertices.
    return std::array{session.TagOf(*body, Kind::Vertex, body->edges[index].start_vertex),
                      session.TagOf(*body, Kind::Vertex, body->edges[index].end_vertex)};
  });
}

PkResult<PK_ENTITY_t> PK_EDGE_ask_curve(PK_ENTITY_t edge) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(edge, Kind::Edge);
    return session.TagOf(*body, Kind::Curve, body->edges[index].use.curve);
  });
}

PkResult<PkOrientedCurve> PK_EDGE_ask_oriented_curve(PK_ENTITY_t edge) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(edge, Kind::Edge);
    // The direction comes from CurveUseOf and not from the edge's own use, so it is answered even
    // where that use names no curve. The kernel stores "reversed", and the interface wants the
    // opposite.
    return PkOrientedCurve{session.TagOf(*body, Kind::Curve, body->edges[index].use.curve),
                           !CurveUseOf(*body, index).reversed};
  });
}

PkResult<PkEdgeGeometry> PK_EDGE_ask_geometry(PK_ENTITY_t edge) {
  return Call(__func__, [&](Session& session) {
    const auto [kind, index, body] = session.Find(edge, Kind::Edge);
    const EdgeGeometry found = FindEdgeGeometry(*body, index);
    // The curve's tag is needed first, because its class is asked through the tag.
    const Tag curve = session.TagOf(*body, Kind::Curve, found.curve);
    return PkEdgeGeometry{curve,
                          session.ClassOf(curve),
                          {found.interval.low, found.interval.high},
                          {found.ends[0], found.ends[1]},
                          found.forward};
  });
}

PkResult<PK_ENTITY_t> PK_VERTEX_ask_point(PK_ENTITY_t vertex) {
  return Call(__func__, [&](Session& session) {
    const Entity found = session.Find(vertex, Kind::Vertex);
    // A point has the same index as its vertex, so no table is read.
    return session.TagOf(*found.body, Kind::Point, found.index);
  });
}

PkResult<PkTags> PK_CURVE_ask_edges(PK_ENTITY_t curve) {
  return Call(__func__, [&](Session& session) {
    // No kind is demanded here, because the curve may also be one that belongs to no body.
    const auto [kind, index, body] = session.Find(curve);
    PkTags edges;
    if (kind != Kind::Curve) {
      // Called for its check alone: a tag that is no loose curve fails here, where it would
      // otherwise get an empty list. A loose curve has no edges, so the empty list is right for
      // it.
      session.LooseAs<CurvePtr>(curve);
      return edges;
    }
    // Curves keep no list of their edges, so each edge of the body is compared by its curve's
    // index. The cost grows with the number of edges, which matters when calling this for many
    // curves.
    for (Index edge = 0; edge < body->edges.Count(); ++edge) {
      if (body->edges[edge].use.curve == index) edges.push_back(session.TagOf(*body, Kind::Edge, edge));
    }
    return edges;
  });
}

}  // namespace ostrel
