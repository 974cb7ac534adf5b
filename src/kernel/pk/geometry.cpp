#include "kernel/pk/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/spline.h"
#include "kernel/model/edge_geometry.h"
#include "kernel/pk/call.h"

namespace ostrel {

using namespace kernel;

namespace {

// The widest tolerance of a vertex that we expect; real ones reach 1e-4.
constexpr double kOnCurveTolerance = 1e-3;

template <typename Derived, typename Geometry, typename Class>
const Derived& As(const std::shared_ptr<const Geometry>& geometry, Class expected) {
  Require(geometry->Class() == expected, PK_ERROR_wrong_entity, "the geometry is of another class");
  return static_cast<const Derived&>(*geometry);
}

PK_AXIS2_sf_t BasisSetOf(const Frame& frame) { return {frame.origin, frame.z, frame.x}; }

PkResult<PkRoundSurface> AskCone(std::string_view function, Tag surface, SurfaceClass expected) {
  return Call(function, [&](Session& session) {
    const Cone& cone = As<Cone>(session.SurfaceOf(surface), expected);
    return PkRoundSurface{BasisSetOf(cone.frame()), cone.radius(), cone.HalfAngle()};
  });
}

double ParameterOn(const Curve& curve, const Vector& position) {
  const CurveFoot foot = curve.Nearest(position);
  Require(Distance(foot.point.position, position) <= kOnCurveTolerance, PK_ERROR_not_on_curve,
          "the position is not on the curve");
  return foot.t;
}

}  // namespace

PkResult<Zel_Point3D> PK_POINT_ask(PK_ENTITY_t point) {
  return Call(__func__, [&](Session& session) -> Zel_Point3D {
    const Entity found = session.Find(point, Kind::Point);
    return found.body->vertices[found.index].position;
  });
}

PkResult<PK_LINE_sf_t> PK_LINE_ask(PK_ENTITY_t line) {
  return Call(__func__, [&](Session& session) {
    const auto& held = As<kernel::Line>(session.CurveOf(line), CurveClass::Line);
    return PK_LINE_sf_t{held.origin(), held.direction()};
  });
}

PkResult<PK_CIRCLE_sf_t> PK_CIRCLE_ask(PK_ENTITY_t circle) {
  return Call(__func__, [&](Session& session) {
    const Conic& held = As<Conic>(session.CurveOf(circle), CurveClass::Circle);
    return PK_CIRCLE_sf_t{BasisSetOf(held.frame()), held.x_radius()};
  });
}

PkResult<PK_ELLIPSE_sf_t> PK_ELLIPSE_ask(PK_ENTITY_t ellipse) {
  return Call(__func__, [&](Session& session) {
    const Conic& held = As<Conic>(session.CurveOf(ellipse), CurveClass::Ellipse);
    return PK_ELLIPSE_sf_t{BasisSetOf(held.frame()), held.x_radius(), held.y_radius()};
  });
}

PkResult<PK_BCURVE_sf_t> PK_BCURVE_ask(PK_ENTITY_t bcurve) {
  return Call(__func__, [&](Session& session) {
    const BCurve::Form& form = As<BCurve>(session.CurveOf(bcurve), CurveClass::BCurve).form();
    const bspline::DistinctKnots knots = bspline::GatherKnots(form.axis.knots);
    PK_BCURVE_sf_t answer{.degree = form.axis.degree,
                          .vertex_dim = (form.planar ? 2 : 3) + (form.rational ? 1 : 0),
                          .is_rational = form.rational,
                          .knots = {knots.values.begin(), knots.values.end()},
                          .knot_mults = {knots.multiplicities.begin(), knots.multiplicities.end()},
                          .is_periodic = form.axis.periodic,
                          .is_closed = form.axis.closed,
                          .self_intersecting = form.self_intersecting};
    answer.vertices.reserve(form.vertices.size() * static_cast<std::size_t>(answer.vertex_dim));
    for (const bspline::Homogeneous& vertex : form.vertices) {
      answer.vertices.push_back(vertex.x);
      answer.vertices.push_back(vertex.y);
      if (!form.planar) answer.vertices.push_back(vertex.z);
      if (form.rational) answer.vertices.push_back(vertex.w);
    }
    return answer;
  });
}

PkResult<PK_INTERVAL_t> PK_CURVE_ask_interval(PK_ENTITY_t curve) {
  return Call(__func__, [&](Session& session) {
    const Domain range = session.CurveOf(curve)->Range();
    return PK_INTERVAL_t{range.low, range.high};
  });
}

PkResult<Zel_Point3D> PK_CURVE_eval(PK_ENTITY_t curve, double t) {
  return Call(__func__, [&](Session& session) -> Zel_Point3D {
    Require(std::isfinite(t), PK_ERROR_bad_parameter, "the parameter is no number");
    return session.CurveOf(curve)->Evaluate(t).position;
  });
}

PkResult<double> PK_CURVE_parameterise_vector(PK_ENTITY_t curve, const Zel_Point3D& position) {
  return Call(__func__, [&](Session& session) { return ParameterOn(*session.CurveOf(curve), position); });
}

PkResult<PK_INTERVAL_t> PK_CURVE_find_vector_interval(PK_ENTITY_t curve, const Zel_Point3D& start,
                                                      const Zel_Point3D& end) {
  return Call(__func__, [&](Session& session) {
    const Curve& held = *session.CurveOf(curve);
    const Interval found = FindInterval(held, start, end);
    Require(Distance(held.Evaluate(found.low).position, start) <= kOnCurveTolerance &&
                Distance(held.Evaluate(found.high).position, end) <= kOnCurveTolerance && found.Length() != 0,
            PK_ERROR_not_on_curve, "the positions bound nothing of the curve");
    return PK_INTERVAL_t{std::min(found.low, found.high), std::max(found.low, found.high)};
  });
}

PkResult<PkMadeBcurve> PK_CURVE_make_bcurve(PK_ENTITY_t curve, PK_INTERVAL_t interval,
                                            const PK_CURVE_make_bcurve_o_t& options) {
  return Call(__func__, [&](Session& session) {
    const BCurveMaker::Made made = session.bcurve_maker.Make(session.CurveOf(curve), {interval.low, interval.high},
                                                             {options.cubic, options.exact, options.tolerance});
    return PkMadeBcurve{session.Add(CurvePtr(made.curve)), made.exact};
  });
}

PkResult<PkRoundSurface> PK_CYL_ask(PK_ENTITY_t cylinder) {
  return AskCone(__func__, cylinder, SurfaceClass::Cylinder);
}

PkResult<PkRoundSurface> PK_CONE_ask(PK_ENTITY_t cone) { return AskCone(__func__, cone, SurfaceClass::Cone); }

PkResult<PkRoundSurface> PK_SPHERE_ask(PK_ENTITY_t sphere) {
  return Call(__func__, [&](Session& session) {
    const Torus& held = As<Torus>(session.SurfaceOf(sphere), SurfaceClass::Sphere);
    return PkRoundSurface{BasisSetOf(held.frame()), held.minor_radius()};
  });
}

PK_ERROR_code_t PK_GEOM_delete_single(PK_ENTITY_t geometry) {
  return Call(__func__, [&](Session& session) {
    const PK_CLASS_t found = session.ClassOf(geometry);
    Require(found >= PK_CLASS_line && found <= PK_CLASS_fsurf, PK_ERROR_wrong_entity, "the entity is no geometry");
    session.Delete(geometry);
  });
}

PkResult<PK_ENTITY_t> PK_TRANSF_create(const PK_TRANSF_sf_t& matrix) {
  return Call(__func__, [&](Session& session) {
    const auto column = [&](std::size_t i) { return Vector(matrix[0][i], matrix[1][i], matrix[2][i]); };
    const double scale = matrix[3][3];
    const Transform map{{column(0) * scale, column(1) * scale, column(2) * scale}, column(3)};
    Require(matrix[3][0] == 0 && matrix[3][1] == 0 && matrix[3][2] == 0 && IsFinite(map.translation) &&
                std::isnormal(map.columns[0].Cross(map.columns[1]).Dot(map.columns[2])),
            PK_ERROR_wrong_transf, "the matrix is singular or has perspective");
    return session.Add(map);
  });
}

PkResult<PK_ENTITY_t> PK_TRANSF_transform(PK_ENTITY_t first, PK_ENTITY_t second) {
  return Call(__func__, [&](Session& session) {
    return session.Add(session.LooseAs<Transform>(first).Then(session.LooseAs<Transform>(second)));
  });
}

}  // namespace ostrel
