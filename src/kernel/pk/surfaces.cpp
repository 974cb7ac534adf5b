/*
 * Answers the standard forms of the session's surfaces and builds new surfaces from such forms.
 * Each public function runs its work through Call under its own name and works on the Session it
 * is given. An enquiry looks the surface up by tag, has As check its class and copies the fields
 * out; a creation checks the form, builds the kernel's geometry and adds it to the session, whose
 * new tag is the answer. Cylinders are held as Cone and spheres as Torus, so the class passed to
 * As tells them apart. B-surfaces also need their knots translated between the distinct form of
 * the interface and the flat form of the kernel.
 */
#include "kernel/pk/surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/blend_surface.h"
#include "kernel/geometry/bsurface_maker.h"
#include "kernel/geometry/offset_surface.h"
#include "kernel/geometry/profile_surfaces.h"
#include "kernel/pk/call.h"

namespace ostrel {

using namespace kernel;

namespace {

// Serves both cylinders and cones, which share one geometry type; `expected` decides which of the
// two is accepted. The caller passes its own name, because __func__ in here would name this
// helper.
PkResult<PkRoundSurface> AskCone(std::string_view function, Tag surface, SurfaceClass expected) {
  return Call(function, [&](Session& session) {
    const Cone& cone = As<Cone>(session.SurfaceOf(surface), expected);
    return PkRoundSurface{BasisSetOf(cone.frame()), cone.radius(), cone.HalfAngle()};
  });
}

// Tests the length but does not normalise: a vector of length 1.0000005 passes and is handed on
// unchanged, one of length 1.00001 is refused. A NaN fails the comparison and so is refused too.
const Vector& CheckedUnit(const Vector& direction) {
  Require(std::abs(direction.Length() - 1) < 1e-6, PK_ERROR_bad_parameter, "a direction is no unit vector");
  return direction;
}

// The radius comes separately from the form because a torus must have its minor radius tested
// here, while a cylinder and a sphere have `radius` tested.
Frame CheckedFrame(const PkRoundSurface& form, double radius) {
  const PK_AXIS2_sf_t& axes = form.basis_set;
  // A zero vector passes this test of the dot product, since its product is 0, and is caught by
  // CheckedUnit below.
  Require(radius > 0 && std::abs(axes.axis.Dot(axes.ref_direction)) < 1e-6, PK_ERROR_bad_parameter,
          "the form describes no surface");
  return {axes.location, CheckedUnit(axes.axis), CheckedUnit(axes.ref_direction)};
}

// Builds the geometry in place from its constructor's arguments. The conversion to SurfacePtr
// matters because Session::Add takes other things as well, such as bodies.
template <typename Geometry, typename... Arguments>
Tag AddSurface(Session& session, Arguments&&... arguments) {
  return session.Add(SurfacePtr(std::make_shared<Geometry>(std::forward<Arguments>(arguments)...)));
}

// Turns flat knots into distinct values with multiplicities. For degree 2 and 3 vertices, the
// knots 0 0 0 1 1 1 become the values 0 1 with multiplicities 3 3. The lists are copied by
// iterators, as the answer's arrays use the application's memory.
PkSplineDirection DirectionOf(const SplineAxis& axis) {
  const bspline::DistinctKnots knots = bspline::GatherKnots(axis.knots);
  return {axis.degree,
          axis.VertexCount(),
          {knots.values.begin(), knots.values.end()},
          {knots.multiplicities.begin(), knots.multiplicities.end()},
          axis.periodic,
          axis.closed};
}

// The reverse of DirectionOf. The vertex count is not stored in the axis by itself; it serves here
// to fix how many knots there must be.
SplineAxis AxisOf(const PkSplineDirection& direction) {
  Require(direction.degree > 0 && direction.vertex_count > 0, PK_ERROR_bad_parameter, "the spline is empty");
  // A spline has vertices + degree + 1 flat knots: 4 vertices of degree 3 need 8, as
  // multiplicities 4 and 4 give. Widening before the addition keeps large counts from overflowing
  // int.
  const std::size_t count =
      static_cast<std::size_t>(direction.vertex_count) + static_cast<std::size_t>(direction.degree) + 1;
  std::optional<std::vector<double>> knots = bspline::FlattenKnots(direction.knots, direction.knot_mults, count);
  Require(knots.has_value(), PK_ERROR_bad_parameter, "the knots do not fit the vertices");
  return {direction.degree, std::move(*knots), direction.is_periodic, direction.is_closed};
}

// Compares the two ends of `param` at three places across the other parameter; over a range of 0
// to 10 these are 0, 4 and 10. Positions must agree within kResolution. Tangents are reduced to
// unit length first, so their directions must agree but their speeds may differ.
bool JoinsSmoothly(const BSurface& surface, Param param) {
  const PerParam<Domain> ranges{surface.URange(), surface.VRange()};
  return std::ranges::all_of(std::array{0.0, 0.4, 1.0}, [&](double share) {
    const double other = ranges[Other(param)].At(share);
    const SurfacePoint low = surface.Evaluate(UvWith(param, ranges[param].low, other));
    const SurfacePoint high = surface.Evaluate(UvWith(param, ranges[param].high, other));
    return Distance(low.position, high.position) <= kResolution &&
           Distance(Unit(low.Along(param)), Unit(high.Along(param))) <= 1e-6;
  });
}

// Maps the knots linearly from the present range to the target. With a range of 0 to 2 and a
// target of 10 to 20, a knot at 1 moves to 15. The range is read once before the loop, because it
// depends on the knots being changed. It must not have zero length.
void Stretch(SplineAxis& axis, PK_INTERVAL_t target) {
  const Domain range = axis.Range();
  for (double& knot : axis.knots) knot = Interval{target.low, target.high}.At((knot - range.low) / range.Length());
}

}  // namespace

PkResult<PK_AXIS2_sf_t> PK_PLANE_ask(PK_ENTITY_t plane) {
  return Call(__func__, [&](Session& session) {
    return BasisSetOf(As<Plane>(session.SurfaceOf(plane), SurfaceClass::Plane).frame());
  });
}

PkResult<PkRoundSurface> PK_CYL_ask(PK_ENTITY_t cylinder) {
  return AskCone(__func__, cylinder, SurfaceClass::Cylinder);
}

PkResult<PkRoundSurface> PK_CONE_ask(PK_ENTITY_t cone) { return AskCone(__func__, cone, SurfaceClass::Cone); }

PkResult<PkRoundSurface> PK_SPHERE_ask(PK_ENTITY_t sphere) {
  return Call(__func__, [&](Session& session) {
    // A sphere is a torus whose major radius is 0, so its own radius is the minor one.
    const Torus& held = As<Torus>(session.SurfaceOf(sphere), SurfaceClass::Sphere);
    return PkRoundSurface{BasisSetOf(held.frame()), held.minor_radius()};
  });
}

PkResult<PkRoundSurface> PK_TORUS_ask(PK_ENTITY_t torus) {
  return Call(__func__, [&](Session& session) {
    const Torus& held = As<Torus>(session.SurfaceOf(torus), SurfaceClass::Torus);
    // The 0 fills the semi-angle, which stands between the two radii in PkRoundSurface.
    return PkRoundSurface{BasisSetOf(held.frame()), held.major_radius(), 0, held.minor_radius()};
  });
}

// Takes just the axes and `radius`; the semi-angle and minor radius of the form are ignored. The
// Cone is built without an angle.
PkResult<PK_ENTITY_t> PK_CYL_create(const PkRoundSurface& form) {
  return Call(__func__, [&](Session& session) {
    return AddSurface<Cone>(session, CheckedFrame(form, form.radius), form.radius);
  });
}

PkResult<PK_ENTITY_t> PK_SPHERE_create(const PkRoundSurface& form) {
  return Call(__func__, [&](Session& session) {
    // The major radius of 0 puts the tube's centre on the location, which makes the torus a
    // sphere. PK_SPHERE_ask relies on this layout.
    return AddSurface<Torus>(session, CheckedFrame(form, form.radius), 0.0, form.radius);
  });
}

PkResult<PK_ENTITY_t> PK_TORUS_create(const PkRoundSurface& form) {
  return Call(__func__, [&](Session& session) {
    return AddSurface<Torus>(session, CheckedFrame(form, form.minor_radius), form.radius, form.minor_radius);
  });
}

PkResult<PK_OFFSET_sf_t> PK_OFFSET_ask(PK_ENTITY_t offset) {
  return Call(__func__, [&](Session& session) {
    const auto& held = As<OffsetSurface>(session.SurfaceOf(offset), SurfaceClass::Offset);
    // The base surface gets its tag through the offset that holds it, which ties the two together
    // in the session.
    return PK_OFFSET_sf_t{session.TagOfPart(offset, held.base()), held.distance()};
  });
}

PkResult<PK_ENTITY_t> PK_OFFSET_create(const PK_OFFSET_sf_t& form) {
  return Call(__func__, [&](Session& session) {
    return AddSurface<OffsetSurface>(session, session.SurfaceOf(form.underlying_surface), form.offset_distance);
  });
}

PkResult<PK_SWEPT_sf_t> PK_SWEPT_ask(PK_ENTITY_t swept) {
  return Call(__func__, [&](Session& session) {
    const auto& held = As<SweptSurface>(session.SurfaceOf(swept), SurfaceClass::Swept);
    return PK_SWEPT_sf_t{session.TagOfPart(swept, held.section()), held.direction()};
  });
}

PkResult<PK_ENTITY_t> PK_SWEPT_create(const PK_SWEPT_sf_t& form) {
  return Call(__func__, [&](Session& session) {
    // The direction has to be a unit vector for v to be a distance: with a vector of length 2, a
    // step of 1 in v would move the point by 2.
    return AddSurface<SweptSurface>(session, session.CurveOf(form.curve), CheckedUnit(form.direction));
  });
}

PkResult<PK_SPUN_sf_t> PK_SPUN_ask(PK_ENTITY_t spun) {
  return Call(__func__, [&](Session& session) {
    const auto& held = As<SpunSurface>(session.SurfaceOf(spun), SurfaceClass::Spun);
    return PK_SPUN_sf_t{session.TagOfPart(spun, held.profile()), held.base(), held.axis()};
  });
}

PkResult<PK_ENTITY_t> PK_SPUN_create(const PK_SPUN_sf_t& form) {
  return Call(__func__, [&](Session& session) {
    const CurvePtr& profile = session.CurveOf(form.curve);
    // The profile is spun over its whole range; the form has no means of choosing a part of it.
    return AddSurface<SpunSurface>(session, profile, profile->Range(), form.location, CheckedUnit(form.axis));
  });
}

PkResult<double> PK_BLENDSF_ask(PK_ENTITY_t blend) {
  return Call(__func__, [&](Session& session) {
    return As<BlendSurface>(session.SurfaceOf(blend), SurfaceClass::Blend).radius();
  });
}

PkResult<PK_BSURF_sf_t> PK_BSURF_ask(PK_ENTITY_t bsurf) {
  return Call(__func__, [&](Session& session) {
    const BSurface::Form& form = As<BSurface>(session.SurfaceOf(bsurf), SurfaceClass::BSurface).form();
    // The dimension tells the caller how to cut the flat list: a rational surface of 2 by 3
    // vertices gives 6 groups of 4, so 24 numbers.
    PK_BSURF_sf_t answer{DirectionOf(form.u), DirectionOf(form.v), form.rational ? 4 : 3};
    answer.vertices.reserve(form.vertices.size() * static_cast<std::size_t>(answer.vertex_dim));
    for (const bspline::Homogeneous& vertex : form.vertices) {
      // The homogeneous coordinates go out as they are held, already multiplied by the weight,
      // with no division here.
      answer.vertices.insert(answer.vertices.end(), {vertex.x, vertex.y, vertex.z});
      if (form.rational) answer.vertices.push_back(vertex.w);
    }
    return answer;
  });
}

PkResult<PK_ENTITY_t> PK_BSURF_create(const PK_BSURF_sf_t& form) {
  return Call(__func__, [&](Session& session) {
    Require(form.vertex_dim == 3 || form.vertex_dim == 4, PK_ERROR_bad_parameter, "a vertex is no point");
    BSurface::Form held{.u = AxisOf(form.u), .v = AxisOf(form.v), .rational = form.vertex_dim == 4};
    const auto size = static_cast<std::size_t>(form.vertex_dim);
    for (std::span<const double> vertex = form.vertices; vertex.size() >= size; vertex = vertex.subspan(size)) {
      // A surface that is not rational gets weight 1. The fourth number is read just when the
      // dimension is 4, as a vertex of 3 has none.
      held.vertices.push_back({vertex[0], vertex[1], vertex[2], held.rational ? vertex[3] : 1});
    }
    const auto surface = std::make_shared<const BSurface>(std::move(held));
    // The test evaluates the surface, so it can run only once the surface is built. It stands
    // before Add so that a refused surface never receives a tag.
    Require((!form.u.is_periodic || JoinsSmoothly(*surface, Param::U)) &&
                (!form.v.is_periodic || JoinsSmoothly(*surface, Param::V)),
            PK_ERROR_periodic_not_smooth, "the sides of a periodic surface do not meet smoothly");
    return session.Add(SurfacePtr(surface));
  });
}

PK_ERROR_code_t PK_BSURF_reparameterise(PK_ENTITY_t bsurf, const PK_UVBOX_t& box) {
  return Call(__func__, [&](Session& session) {
    // This is a copy of the form. The held surface stays as it was until Replace, so a refusal in
    // between changes nothing.
    BSurface::Form form = As<BSurface>(session.LooseAs<SurfacePtr>(bsurf), SurfaceClass::BSurface).form();
    // A box with low equal to high, or with the ends swapped, would collapse or reverse the knots.
    Require(box.u.Length() > 0 && box.v.Length() > 0, PK_ERROR_bad_uvbox, "the box is empty");
    Stretch(form.u, box.u);
    Stretch(form.v, box.v);
    // The new surface takes over the existing tag. Its vertices are the old ones, so the shape
    // stays and just the parameters differ.
    session.Replace(bsurf, SurfacePtr(std::make_shared<BSurface>(std::move(form))));
  });
}

PkResult<PK_UVBOX_t> PK_SURF_ask_uvbox(PK_ENTITY_t surface) {
  return Call(__func__, [&](Session& session) {
    const Surface& held = *session.SurfaceOf(surface);
    return PkBoxOf({held.URange(), held.VRange()});
  });
}

PkResult<Zel_Point3D> PK_SURF_eval(PK_ENTITY_t surface, double u, double v) {
  return Call(__func__, [&](Session& session) -> Zel_Point3D {
    // An infinite or NaN parameter is refused before the tag is even looked up, so this error
    // comes first when both are bad.
    Require(std::isfinite(u) && std::isfinite(v), PK_ERROR_bad_parameter, "a parameter is no number");
    return session.SurfaceOf(surface)->Evaluate({u, v}).position;
  });
}

PkResult<PkMadeBsurf> PK_SURF_make_bsurf(PK_ENTITY_t surface, const PK_UVBOX_t& box,
                                         const PK_SURF_make_bsurf_o_t& options) {
  return Call(__func__, [&](Session& session) {
    // `polynomial` rules out rational results altogether; otherwise they are allowed anywhere. The
    // session gains an entity only after the making has succeeded.
    const MadeBSurface made =
        MakeBSurface(session.SurfaceOf(surface), {{box.u.low, box.u.high}, {box.v.low, box.v.high}},
                     options.polynomial ? RationalUse::Never : RationalUse::Anywhere, options.tolerance);
    return PkMadeBsurf{session.Add(SurfacePtr(made.surface)), made.exact};
  });
}

}  // namespace ostrel
