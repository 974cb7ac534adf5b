/*
 * Reads the degrees, knots and vertices of stored splines into the forms that BCurve and BSurface
 * are made from. Work goes in two passes: CheckSplineCounts compares the counts with the arrays,
 * and ReadSplineForm later copies the data and trusts those counts. Both passes view the node
 * store through the same small structs, so they see the same fields.
 */
#include "kernel/model/stored_splines.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace ostrel::kernel {
namespace {

// One parameter of a stored spline. The arrays can be longer than the counts say.
struct StoredAxis {
  std::int32_t degree = 0;
  std::int32_t vertex_count = 0;
  std::int32_t knot_count = 0;
  // Each knot value is paired by position with its multiplicity.
  std::span<const double> knots;
  std::span<const std::int32_t> multiplicities;
  bool periodic = false;
  bool closed = false;

  void Check() const {
    // The degree must stay below the number of vertices: a cubic needs at least 4.
    RequireSound(degree > 0 && degree < vertex_count && knot_count > 0 && knot_count <= std::ssize(knots) &&
                     knot_count <= std::ssize(multiplicities),
                 "a spline counts knots that it lacks");
  }

  // Needs a Check that passed, since taking more than a span holds is undefined.
  SplineAxis Read() const {
    const auto count = static_cast<std::size_t>(knot_count);
    // The flat list repeats each knot by its multiplicity and must reach vertices + degree + 1
    // values: a cubic with 4 vertices needs 8, as from two knots of multiplicity 4.
    std::optional<std::vector<double>> flat =
        bspline::FlattenKnots(knots.first(count), multiplicities.first(count),
                              static_cast<std::size_t>(vertex_count) + static_cast<std::size_t>(degree) + 1);
    RequireSound(flat.has_value(), "the knots of a spline do not fit its vertices");
    return {degree, std::move(*flat), periodic, closed};
  }
};

StoredAxis AxisOf(const NodeStore& nodes, Node<NodeType::NurbsCurve> nurbs) {
  // Filled by position, so the order must match the fields of StoredAxis.
  return {nurbs.Int("degree"),
          nurbs.Int("n_vertices"),
          nurbs.Int("n_knots"),
          nodes.Reals(nurbs.Link("knots")),
          nodes.Words(nurbs.Link("knot_mult")),
          nurbs.Flag("periodic"),
          nurbs.Flag("closed")};
}

std::pair<StoredAxis, StoredAxis> AxesOf(const NodeStore& nodes, Node<NodeType::NurbsSurface> nurbs) {
  return {{nurbs.Int("u_degree"), nurbs.Int("n_u_vertices"), nurbs.Int("n_u_knots"), nodes.Reals(nurbs.Link("u_knots")),
           nodes.Words(nurbs.Link("u_knot_mult")), nurbs.Flag("u_periodic"), nurbs.Flag("u_closed")},
          {nurbs.Int("v_degree"), nurbs.Int("n_v_vertices"), nurbs.Int("n_v_knots"), nodes.Reals(nurbs.Link("v_knots")),
           nodes.Words(nurbs.Link("v_knot_mult")), nurbs.Flag("v_periodic"), nurbs.Flag("v_closed")}};
}

// A vertex is two or three coordinates; a rational one is homogeneous, with its weight last.
struct StoredVertices {
  template <NodeType Type>
  StoredVertices(const NodeStore& nodes, Node<Type> nurbs)
      : values(nodes.Reals(nurbs.Link("bspline_vertices"))),
        size(nurbs.Int("vertex_dim")),
        rational(nurbs.Flag("rational")) {}

  // The size alone does not tell: 3 is x, y and a weight when rational, but x, y, z when not.
  bool IsPlanar() const { return size == (rational ? 3 : 2); }

  void Check(std::int64_t count) const {
    // The size is tested first, so the division cannot be by zero. Dividing rounds down: 10 reals
    // of size 3 hold 3 vertices.
    RequireSound((IsPlanar() || size == (rational ? 4 : 3)) && count <= std::ssize(values) / size,
                 "a spline counts vertices that it lacks");
  }

  std::vector<bspline::Homogeneous> Read(std::int32_t count) const {
    std::vector<bspline::Homogeneous> vertices(static_cast<std::size_t>(count));
    const auto step = static_cast<std::size_t>(size);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const std::span<const double> vertex = values.subspan(i * step, step);
      // A planar vertex gets z = 0 and one that is not rational weight 1. A rational planar (4, 6,
      // 2) becomes (4, 6, 0, 2), not divided by its weight.
      vertices[i] = {vertex[0], vertex[1], IsPlanar() ? 0.0 : vertex[2], rational ? vertex.back() : 1.0};
    }
    return vertices;
  }

  // A view into the node store, which must outlive it.
  std::span<const double> values;
  std::int32_t size;
  bool rational;
};

}  // namespace

void CheckSplineCounts(const NodeStore& nodes, Node<NodeType::NurbsCurve> nurbs) {
  const StoredAxis axis = AxisOf(nodes, nurbs);
  axis.Check();
  StoredVertices(nodes, nurbs).Check(axis.vertex_count);
}

void CheckSplineCounts(const NodeStore& nodes, Node<NodeType::NurbsSurface> nurbs) {
  const auto [u, v] = AxesOf(nodes, nurbs);
  u.Check();
  v.Check();
  // Multiplied in 64 bits, since counts of 70,000 each way would overflow 32.
  StoredVertices(nodes, nurbs).Check(std::int64_t{u.vertex_count} * v.vertex_count);
}

// The node must have passed CheckSplineCounts, which the constructor of StoredGeometry sees to.
BCurve::Form ReadSplineForm(const NodeStore& nodes, Node<NodeType::NurbsCurve> nurbs) {
  const StoredAxis axis = AxisOf(nodes, nurbs);
  const StoredVertices vertices(nodes, nurbs);
  return {axis.Read(), vertices.Read(axis.vertex_count), vertices.rational, vertices.IsPlanar()};
}

BSurface::Form ReadSplineForm(const NodeStore& nodes, Node<NodeType::NurbsSurface> nurbs) {
  const auto [u, v] = AxesOf(nodes, nurbs);
  const StoredVertices vertices(nodes, nurbs);
  return {u.Read(), v.Read(), vertices.Read(u.vertex_count * v.vertex_count), vertices.rational};
}

}  // namespace ostrel::kernel
