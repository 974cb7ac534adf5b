// A body: its topology in arrays whose elements name each other by index, and the geometry that they lie on.
// A body is a value. A copy is independent of it, though the two share curves and surfaces, which never change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "kernel/geometry/curve.h"
#include "kernel/geometry/surface.h"
#include "kernel/model/attribute.h"
#include "kernel/model/stored_geometry.h"

namespace ostrel::kernel {

using Index = std::int32_t;
inline constexpr Index kNone = -1;

// A vector that is indexed by `Index`.
template <typename T>
struct Table : std::vector<T> {
  T& operator[](Index index) { return std::vector<T>::operator[](static_cast<std::size_t>(index)); }
  const T& operator[](Index index) const { return std::vector<T>::operator[](static_cast<std::size_t>(index)); }
  Index Count() const { return static_cast<Index>(this->size()); }
  Index Add(T item) {
    this->push_back(std::move(item));
    return Count() - 1;
  }
};

// The values are those of transmit data.
enum class BodyType { Solid = 1, Wire = 2, Sheet = 3, General = 6 };

struct Element {
  std::int32_t identifier = 0;  // Unique in the body, and kept by the part's own records. Fins and bodies have none.
  Index first_attribute = kNone;
  std::int32_t user_field = 0;
};

// The stretch of a curve that is used, from where its user starts to where it ends.
struct Trim {
  double start = 0;
  double end = 0;
  Vector start_point;
  Vector end_point;
};

// How an edge or a fin lies on a curve.
struct CurveUse {
  Index curve = kNone;
  Index trim = kNone;     // Without one, the vertices bound it.
  bool reversed = false;  // It runs towards lower parameters.
};

struct Region : Element {
  bool solid = false;
  std::vector<Index> shells;
};

struct FaceUse {
  Index face = kNone;
  bool faces_away = true;  // The face's normal points out of the shell's region.
};

struct Shell : Element {
  Index region = kNone;
  std::vector<FaceUse> faces;  // Both sides of a sheet's face can be in one shell.
  std::vector<Index> wire_edges;
  Index lone_vertex = kNone;
};

struct Face : Element {
  Index surface = kNone;
  bool reversed = false;  // Its normal, which points out of the solid, is against the surface's.
  Index back_shell = kNone;
  Index front_shell = kNone;
  std::vector<Index> loops;
};

struct LoopTrace;

// Seen from the side that the face's normal points to, the face lies to the left of the fins.
struct Loop : Element {
  Index face = kNone;
  std::vector<Index> fins;
  mutable std::shared_ptr<const LoopTrace> trace;  // Made on first use; whoever changes the loop drops it.
};

// The use of an edge by a loop. The apex of a cone is a loop of one fin that has a vertex and no edge.
struct Fin : Element {
  Index loop = kNone;
  Index edge = kNone;
  Index next_of_edge = kNone;
  Index end_vertex = kNone;
  bool positive = true;  // It runs with its edge.
  CurveUse use;          // Only on a tolerant edge: a curve in the face's surface, which runs with the fin.
};

// A ring edge has no vertices. A tolerant edge has no curve of its own; its fins have.
struct Edge : Element {
  Index start_vertex = kNone;
  Index end_vertex = kNone;
  Index first_fin = kNone;  // A wire edge has none.
  CurveUse use;
  double tolerance = 0;  // 0 for an exact edge.
};

struct Vertex : Element {
  Vector position;
  double tolerance = 0;
};

// A curve or surface of a body: made already, or still a node of the stream.
template <typename Geometry>
struct GeometrySlot {
  NodeRef node = kNoNode;
  mutable std::shared_ptr<const Geometry> made;
};

struct Body : Element {
  // These make the geometry when it is first asked for, and throw when they cannot. The classes are known without that.
  const CurvePtr& CurveAt(Index curve) const;
  const SurfacePtr& SurfaceAt(Index surface) const;
  CurveClass CurveClassAt(Index curve) const;
  SurfaceClass SurfaceClassAt(Index surface) const;

  // Puts an attribute behind those that an element of this body has.
  Index Attach(Element& element, Attribute attribute);

  // An identifier that no element has yet.
  std::int32_t NewIdentifier();

  // Throws, and changes nothing, when some geometry cannot be made.
  void Transform(const Similarity& map);

  BodyType type = BodyType::Solid;
  Table<Region> regions;  // The first is the void outside.
  Table<Shell> shells;
  Table<Face> faces;
  Table<Loop> loops;
  Table<Fin> fins;
  Table<Edge> edges;
  Table<Vertex> vertices;
  Table<Trim> trims;
  Table<GeometrySlot<Curve>> curves;
  Table<GeometrySlot<Surface>> surfaces;
  Table<Attribute> attributes;
  std::shared_ptr<StoredGeometry> stored;
  std::int32_t highest_identifier = 0;  // Found when the first new one is needed.
};

}  // namespace ostrel::kernel
