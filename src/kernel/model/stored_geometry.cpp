/*
 * Makes curves and surfaces from the nodes of a transmit stream on demand. The constructor first
 * walks all nodes, to refuse geometry that nests too deep and splines whose counts exceed their
 * arrays; the later steps rely on that and do not check again. CurveAt and SurfaceAt then dispatch
 * on the node type, and the Make methods call back into them for ingredients, so a base or support
 * used in several places is made once and shared. Senses are not built into the geometry but read
 * from the nodes, and they decide signs and the order of supports.
 */
#include "kernel/model/stored_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/blend_surface.h"
#include "kernel/geometry/intersection_curve.h"
#include "kernel/geometry/offset_surface.h"
#include "kernel/geometry/profile_surfaces.h"
#include "kernel/geometry/sp_curve.h"
#include "kernel/model/stored_splines.h"

namespace ostrel::kernel {
namespace {

using Type = NodeType;

// Any other letter means an end that is neither closed nor has a terminator.
enum LimitType : char { kClosedLimit = 'H', kTerminator = 'T' };

// A blend of radius zero stands for its spine; its supports are not used.
double BlendRadius(Node<Type::BlendedEdge> blend) { return std::abs(blend.Real("range", 0)); }

// The geometry that a node is made from; null where there is less.
std::array<NodeRef, 3> Ingredients(const NodeStore& nodes, NodeRef node) {
  // Keep this in step with what the Make methods ask for. A link that they follow but that is
  // missing here would escape the check for cycles, and CurveAt and SurfaceAt could then recurse
  // without end.
  switch (nodes.TypeOf(node)) {
    case Type::Intersection: {
      const auto curve = nodes.At<Type::Intersection>(node);
      return {curve.Link("surface", 0), curve.Link("surface", 1)};
    }
    case Type::BlendedEdge: {
      const auto blend = nodes.At<Type::BlendedEdge>(node);
      // MakeBlend does not ask for the supports at radius zero either, so they add nothing to the
      // nesting.
      if (BlendRadius(blend) == 0) return {blend.Link("spine")};
      return {blend.Link("spine"), blend.Link("surface", 0), blend.Link("surface", 1)};
    }
    case Type::TrimmedCurve:
      return {nodes.At<Type::TrimmedCurve>(node).Link("basis_curve")};
    case Type::SpCurve:
      return {nodes.At<Type::SpCurve>(node).Link("surface")};
    case Type::BlendBound:
      return {nodes.At<Type::BlendBound>(node).Link("blend")};
    case Type::OffsetSurface:
      return {nodes.At<Type::OffsetSurface>(node).Link("surface")};
    case Type::SweptSurface:
      return {nodes.At<Type::SweptSurface>(node).Link("section")};
    case Type::SpunSurface:
      return {nodes.At<Type::SpunSurface>(node).Link("profile")};
    default:
      return {};
  }
}

// How deep a node's ingredients nest. Each node is worked out once; a cycle runs into the limit.
int Nesting(const NodeStore& nodes, NodeRef node, int depth, std::vector<std::uint8_t>& known) {
  constexpr int kMaxNesting = 64;
  // Zero means not worked out yet. The reference survives the recursion because the vector is not
  // resized.
  std::uint8_t& nesting = known[static_cast<std::size_t>(node)];
  // Adding the known value catches deep chains that are entered halfway: a node that nests 4 deep,
  // met at depth 60, makes 64 and is refused.
  RequireSound(depth + nesting < kMaxNesting, "geometry refers to itself");
  if (nesting == 0) {
    int deepest = 0;
    for (const NodeRef ingredient : Ingredients(nodes, node)) {
      if (ingredient != kNoNode) deepest = std::max(deepest, Nesting(nodes, ingredient, depth + 1, known));
    }
    // A node without ingredients gets 1, so a plane has 1 and an offset of it 2.
    nesting = static_cast<std::uint8_t>(deepest + 1);
  }
  return nesting;
}

// Lets a value through unchanged and throws for NaN and the infinities, which would otherwise
// spread silently through later arithmetic.
double Finite(double value) {
  RequireSound(std::isfinite(value), "a value is no number");
  return value;
}

Vector Finite(const Vector& vector) { return {Finite(vector.x), Finite(vector.y), Finite(vector.z)}; }

// T is deduced from the node alone, so the field names can be passed as literals. Their order is
// origin, axis, x direction.
template <Type T>
Frame FrameOf(Node<T> node, typename Node<T>::Name origin, typename Node<T>::Name axis, typename Node<T>::Name x) {
  return {Finite(node.Vector(origin)), Finite(node.Vector(axis)), Finite(node.Vector(x))};
}

// Takes the reals in threes and drops a remainder of one or two: 7 reals make 2 points.
std::vector<Vector> PointsOf(std::span<const double> reals) {
  std::vector<Vector> points;
  points.reserve(reals.size() / 3);
  for (; reals.size() >= 3; reals = reals.subspan(3)) points.push_back(Finite({reals[0], reals[1], reals[2]}));
  return points;
}

// Only the first point of a terminator is used; the limit may hold more.
std::optional<Vector> TerminatorOf(const NodeStore& nodes, Node<Type::Limit> limit) {
  if (limit.Char("type") != kTerminator) return std::nullopt;
  const std::vector<Vector> points = PointsOf(nodes.Reals(limit.ref()));
  RequireSound(!points.empty(), "a terminator has no point");
  return points.front();
}

// Directions are taken as they are stored, not normalised: the bridge tells a damaged body by their size.
CurvePtr MakeAnalyticCurve(const NodeStore& nodes, NodeRef curve) {
  // The caller must have sorted out the type: whatever is neither a line nor a circle is read as
  // an ellipse. CurveAt passes only these three.
  if (nodes.TypeOf(curve) == Type::Line) {
    const auto line = nodes.At<Type::Line>(curve);
    return std::make_shared<Line>(Finite(line.Vector("pvec")), Finite(line.Vector("direction")));
  }
  if (nodes.TypeOf(curve) == Type::Circle) {
    const auto circle = nodes.At<Type::Circle>(curve);
    return std::make_shared<Conic>(FrameOf(circle, "centre", "normal", "x_axis"), Finite(circle.Real("radius")));
  }
  const auto ellipse = nodes.At<Type::Ellipse>(curve);
  return std::make_shared<Conic>(FrameOf(ellipse, "centre", "normal", "x_axis"), Finite(ellipse.Real("major_radius")),
                                 Finite(ellipse.Real("minor_radius")));
}

SurfacePtr MakeAnalyticSurface(const NodeStore& nodes, NodeRef surface) {
  switch (nodes.TypeOf(surface)) {
    case Type::Plane:
      return std::make_shared<Plane>(FrameOf(nodes.At<Type::Plane>(surface), "pvec", "normal", "x_axis"));
    case Type::Cylinder: {
      const auto cylinder = nodes.At<Type::Cylinder>(surface);
      // A cylinder is a Cone for which no half angle is given.
      return std::make_shared<Cone>(FrameOf(cylinder, "pvec", "axis", "x_axis"), Finite(cylinder.Real("radius")));
    }
    case Type::Cone: {
      const auto cone = nodes.At<Type::Cone>(surface);
      RequireSound(cone.Real("cos_half_angle") != 0, "a cone is flat");
      return std::make_shared<Cone>(FrameOf(cone, "pvec", "axis", "x_axis"), Finite(cone.Real("radius")),
                                    Finite(cone.Real("sin_half_angle")), Finite(cone.Real("cos_half_angle")));
    }
    case Type::Sphere: {
      const auto sphere = nodes.At<Type::Sphere>(surface);
      // A sphere is a torus whose major radius is 0: with minor radius 5, all circles of the tube
      // share the centre, and together they sweep the sphere of radius 5.
      return std::make_shared<Torus>(FrameOf(sphere, "centre", "axis", "x_axis"), 0.0, Finite(sphere.Real("radius")));
    }
    // MakeSurface sends here what it has no case for, so anything not named above is read as a
    // torus.
    default: {
      const auto torus = nodes.At<Type::Torus>(surface);
      return std::make_shared<Torus>(FrameOf(torus, "centre", "axis", "x_axis"), Finite(torus.Real("major_radius")),
                                     Finite(torus.Real("minor_radius")));
    }
  }
}

BCurvePtr MakeBCurve(const NodeStore& nodes, Node<Type::BCurve> curve) {
  constexpr int kCheckedAndCrossing = 3;  // 1 is not checked, 2 checked and sound.
  BCurve::Form form = ReadSplineForm(nodes, curve.Follow<Type::NurbsCurve>("nurbs"));
  // The data node is optional. Without it, or with another state than 3, the curve counts as free
  // of crossings.
  form.self_intersecting =
      curve.Link("data") != kNoNode && curve.Follow<Type::CurveData>("data").Int("self_int") == kCheckedAndCrossing;
  return std::make_shared<BCurve>(std::move(form));
}

}  // namespace

StoredGeometry::StoredGeometry(NodeStore nodes) : nodes_(std::move(nodes)) {
  // One byte for each entry, shared by all calls of Nesting, so that a node reached from many
  // others is worked out once. The size comes from the member because the parameter has been moved
  // from.
  std::vector<std::uint8_t> nesting(nodes_.entries.size());
  for (NodeRef node = kRootNode; node <= nodes_.LastNode(); ++node) {
    const Layout& layout = nodes_.LayoutOf(node);
    if (layout.family == NodeFamily::Curve || layout.family == NodeFamily::Surface) Nesting(nodes_, node, 0, nesting);
    // ReadSplineForm cuts its spans by these counts without a check of its own, so this has to
    // cover every spline node before any is made.
    if (layout.type == Type::NurbsCurve) CheckSplineCounts(nodes_, nodes_.At<Type::NurbsCurve>(node));
    if (layout.type == Type::NurbsSurface) CheckSplineCounts(nodes_, nodes_.At<Type::NurbsSurface>(node));
  }
}

// Goes down one level only and refuses a trimmed curve whose basis is trimmed too, so callers can
// count on a result that is not a trimmed curve.
NodeRef StoredGeometry::Untrimmed(NodeRef curve) const {
  if (nodes_.TypeOf(curve) != Type::TrimmedCurve) return curve;
  const NodeRef basis = nodes_.At<Type::TrimmedCurve>(curve).Link("basis_curve");
  RequireSound(basis != kNoNode && nodes_.TypeOf(basis) != Type::TrimmedCurve, "a trimmed curve has no basis");
  return basis;
}

// For a trimmed curve this is the sense of its basis; the trimmed curve's own is not read. A
// missing node counts as not reversed.
bool StoredGeometry::IsReversed(NodeRef geometry) const {
  // Every curve and surface opens with the fields that a line opens with.
  return geometry != kNoNode && Node<Type::Line>(nodes_, Untrimmed(geometry)).Char("sense") == '-';
}

// A trimmed curve has the class of its basis, and a type without a case counts as foreign.
CurveClass StoredGeometry::CurveClassOf(NodeRef curve) const {
  switch (nodes_.TypeOf(Untrimmed(curve))) {
    case Type::Line:
      return CurveClass::Line;
    case Type::Circle:
      return CurveClass::Circle;
    case Type::Ellipse:
      return CurveClass::Ellipse;
    case Type::Intersection:
      return CurveClass::Intersection;
    case Type::BCurve:
      return CurveClass::BCurve;
    case Type::SpCurve:
      return CurveClass::SpCurve;
    default:
      return CurveClass::Foreign;
  }
}

SurfaceClass StoredGeometry::SurfaceClassOf(NodeRef surface) const {
  constexpr auto kClasses = std::to_array<std::pair<Type, SurfaceClass>>({
      {Type::Plane, SurfaceClass::Plane},
      {Type::Cylinder, SurfaceClass::Cylinder},
      {Type::Cone, SurfaceClass::Cone},
      {Type::Sphere, SurfaceClass::Sphere},
      {Type::Torus, SurfaceClass::Torus},
      {Type::BSurface, SurfaceClass::BSurface},
      {Type::BlendedEdge, SurfaceClass::Blend},
      {Type::OffsetSurface, SurfaceClass::Offset},
      {Type::SweptSurface, SurfaceClass::Swept},
      {Type::SpunSurface, SurfaceClass::Spun},
  });
  for (const auto& [type, surface_class] : kClasses) {
    if (type == nodes_.TypeOf(surface)) return surface_class;
  }
  // A BlendBound has no entry above, so it ends here although SurfaceAt can make one.
  return SurfaceClass::Foreign;
}

// The basis replaces a trimmed curve before the lookup, so both share one entry, and the curve
// returned does not carry the trim.
CurvePtr StoredGeometry::CurveAt(NodeRef curve) {
  curve = Untrimmed(curve);
  // Most curves are these, which are made faster than they are looked up.
  const Type type = nodes_.TypeOf(curve);
  // Each call makes a new object for these, so equal pointers cannot be used to tell whether two
  // edges share such a curve.
  if (type == Type::Line || type == Type::Circle || type == Type::Ellipse) return MakeAnalyticCurve(nodes_, curve);
  // MakeCurve can add other curves to the map meanwhile. References into an unordered_map outlive
  // a rehash, unlike iterators, so this one stays good. If MakeCurve throws, the entry stays null
  // and the next call tries again.
  CurvePtr& made = curves_[curve];
  if (!made) made = MakeCurve(curve);
  return made;
}

// Unlike CurveAt, this keeps simple surfaces as well, so curves and blends on the same node share
// one object. The entry is held by reference across the recursion here too.
SurfacePtr StoredGeometry::SurfaceAt(NodeRef surface) {
  SurfacePtr& made = surfaces_[surface];
  if (!made) made = MakeSurface(surface);
  return made;
}

// Expects a node that CurveAt has untrimmed and found to be no line, circle or ellipse; what has
// no case is read as an intersection.
CurvePtr StoredGeometry::MakeCurve(NodeRef curve) {
  switch (nodes_.TypeOf(curve)) {
    case Type::BCurve:
      return MakeBCurve(nodes_, nodes_.At<Type::BCurve>(curve));
    case Type::SpCurve: {
      const auto node = nodes_.At<Type::SpCurve>(curve);
      // The b_curve is made directly and not kept in curves_, so it belongs to this SpCurve alone.
      return std::make_shared<SpCurve>(SurfaceAt(node.Link("surface")),
                                       MakeBCurve(nodes_, node.Follow<Type::BCurve>("b_curve")));
    }
    case Type::ForeignCurve:
      // Thrown only on demand: the constructor lets foreign geometry pass, so the rest of the
      // stream stays usable.
      throw Error{PK_ERROR_not_implemented, "only its maker can evaluate a foreign curve"};
    default:
      return MakeIntersection(nodes_.At<Type::Intersection>(curve));
  }
}

// The start limit alone decides whether the curve is closed; the end limit gives no more than its
// terminator. The surfaces keep their stored order.
CurvePtr StoredGeometry::MakeIntersection(Node<Type::Intersection> node) {
  const auto chart = node.Follow<Type::Chart>("chart");
  const auto start = node.Follow<Type::Limit>("start");
  return std::make_shared<IntersectionCurve>(
      std::array{SurfaceAt(node.Link("surface", 0)), SurfaceAt(node.Link("surface", 1))},
      IntersectionCurve::Chart{.points = PointsOf(nodes_.Reals(chart.ref())),
                               .base_parameter = Finite(chart.Real("base_parameter")),
                               .base_scale = Finite(chart.Real("base_scale")),
                               .closed = start.Char("type") == kClosedLimit,
                               .start_terminator = TerminatorOf(nodes_, start),
                               .end_terminator = TerminatorOf(nodes_, node.Follow<Type::Limit>("end"))});
}

SurfacePtr StoredGeometry::MakeSurface(NodeRef surface) {
  switch (nodes_.TypeOf(surface)) {
    case Type::BSurface:
      return std::make_shared<BSurface>(
          ReadSplineForm(nodes_, nodes_.At<Type::BSurface>(surface).Follow<Type::NurbsSurface>("nurbs")));
    case Type::SweptSurface: {
      const auto swept = nodes_.At<Type::SweptSurface>(surface);
      return std::make_shared<SweptSurface>(CurveAt(swept.Link("section")), Finite(swept.Vector("sweep")));
    }
    case Type::OffsetSurface: {
      // The stored distance goes along the base's normal with its sense applied.
      const auto offset = nodes_.At<Type::OffsetSurface>(surface);
      const NodeRef base = offset.Link("surface");
      // SurfaceAt makes the base without its sense, so the sign has to carry it: a stored distance
      // of 2 over a reversed base becomes -2.
      return std::make_shared<OffsetSurface>(SurfaceAt(base),
                                             Finite(offset.Real("offset")) * (IsReversed(base) ? -1 : 1));
    }
    case Type::SpunSurface:
      return MakeSpun(nodes_.At<Type::SpunSurface>(surface));
    case Type::BlendedEdge:
      return MakeBlend(nodes_.At<Type::BlendedEdge>(surface));
    case Type::BlendBound:
      return MakeBlendBound(nodes_.At<Type::BlendBound>(surface));
    case Type::ForeignSurface:
      throw Error{PK_ERROR_not_implemented, "only its maker can evaluate a foreign surface"};
    default:
      return MakeAnalyticSurface(nodes_, surface);
  }
}

SurfacePtr StoredGeometry::MakeSpun(Node<Type::SpunSurface> node) {
  // The range has to be read before the profile is moved into the surface below.
  CurvePtr profile = CurveAt(node.Link("profile"));
  Domain u_range = profile->Range();
  // These are set where the profile meets the axis.
  const double start = Finite(node.Real("start_param"));
  const double end = Finite(node.Real("end_param"));
  // A null parameter keeps the profile's own end: with a profile over 0 to 10, start 2 and a null
  // end give 2 to 10.
  const Interval bounded{start == kNullReal ? u_range.low : start, end == kNullReal ? u_range.high : end};
  // Bounds that leave no length, such as start 10 on that profile, are ignored, and the whole
  // range of the profile stands.
  if ((start != kNullReal || end != kNullReal) && bounded.Length() > 0) u_range = {bounded, false};
  return std::make_shared<SpunSurface>(std::move(profile), u_range, Finite(node.Vector("base")),
                                       Finite(node.Vector("axis")));
}

// Across the blend, v starts at the second stored support; at the first when the spine is reversed.
SurfacePtr StoredGeometry::MakeBlend(Node<Type::BlendedEdge> node) {
  const double radius = Finite(BlendRadius(node));
  std::array<SurfacePtr, 2> supports;
  // At radius zero both supports stay null. Otherwise, with stored supports A and B, this gives
  // {B, A}, and the swap for a reversed spine turns it into {A, B}.
  if (radius != 0) supports = {SurfaceAt(node.Link("surface", 1)), SurfaceAt(node.Link("surface", 0))};
  if (IsReversed(node.Link("spine"))) std::swap(supports[0], supports[1]);
  return std::make_shared<BlendSurface>(CurveAt(node.Link("spine")), radius, std::move(supports));
}

// Boundary 0 touches the second stored support.
SurfacePtr StoredGeometry::MakeBlendBound(Node<Type::BlendBound> node) {
  const auto blend = node.Follow<Type::BlendedEdge>("blend");
  // Has to follow the order that MakeBlend gives the supports. With A and B stored, boundary 0 is
  // side 0 of {B, A}, or side 1 of {A, B} when the spine is reversed: B both times.
  const std::size_t side = node.Flag("boundary") != IsReversed(blend.Link("spine")) ? 1 : 0;
  // The cast holds because SurfaceAt makes a BlendSurface for every BlendedEdge node.
  return std::make_shared<BlendBound>(std::static_pointer_cast<const BlendSurface>(SurfaceAt(blend.ref())), side);
}

}  // namespace ostrel::kernel
