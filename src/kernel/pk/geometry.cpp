/*
 * Looks up points, curves and transformations by tag, and makes new curves and transformations
 * from them. Each public function hands its work to Call as a lambda, which gets the session,
 * finds what the tags stand for and checks its input with Require. What is asked for goes back as
 * a plain value, while what is made goes into the session with Add and goes back as a tag. The
 * checks come before Add, so a refused call adds nothing. Numbers go out as the kernel stores
 * them, in the frame and the parameter of the curve itself.
 */
#include "kernel/pk/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>

#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/curve_projection.h"
#include "kernel/geometry/sp_curve.h"
#include "kernel/geometry/spline.h"
#include "kernel/model/edge_geometry.h"
#include "kernel/pk/call.h"

namespace ostrel {

using namespace kernel;

namespace {

// The widest tolerance of a vertex that we expect; real ones reach 1e-4.
constexpr double kOnCurveTolerance = 1e-3;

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
    // The tag leads to a body and an index into its vertices, and the position is read from there.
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
    // The form lists a knot once for each time it counts, while the answer wants values and
    // multiplicities apart: 0, 0, 0, 1, 1, 1 goes out as values 0, 1 and multiplicities 3, 3.
    const bspline::DistinctKnots knots = bspline::GatherKnots(form.axis.knots);
    // A plain curve in a surface's parameters has 2 doubles to a vertex, a rational one in space
    // has 3 + 1 = 4.
    PK_BCURVE_sf_t answer{.degree = form.axis.degree,
                          .vertex_dim = (form.planar ? 2 : 3) + (form.rational ? 1 : 0),
                          .is_rational = form.rational,
                          .knots = {knots.values.begin(), knots.values.end()},
                          .knot_mults = {knots.multiplicities.begin(), knots.multiplicities.end()},
                          .is_periodic = form.axis.periodic,
                          .is_closed = form.axis.closed,
                          .self_intersecting = form.self_intersecting};
    answer.vertices.reserve(form.vertices.size() * static_cast<std::size_t>(answer.vertex_dim));
    // The vertices go out flat, so what is pushed here for each must number exactly vertex_dim,
    // with the weight last. Four vertices of a rational curve in space make 16 doubles. A change
    // to one place needs the same change in the other.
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
    // This stops NaN and infinity only. A finite parameter outside the curve's range goes on to
    // Evaluate.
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
    // Here low belongs to the start and high to the end, and low may be the greater, so the ends
    // must be compared before they are sorted. A line met at 5 first and at 2 second passes this
    // test and goes out as 2 to 5. Two positions with the same parameter are refused, since they
    // bound no stretch.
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

PkResult<PK_SPCURVE_sf_t> PK_SPCURVE_ask(PK_ENTITY_t spcurve) {
  return Call(__func__, [&](Session& session) {
    const SpCurve& held = As<SpCurve>(session.CurveOf(spcurve), CurveClass::SpCurve);
    // The parts get their tags through the SP-curve's own tag, not through Add, because they are
    // not separate entities for the caller to delete.
    return PK_SPCURVE_sf_t{session.TagOfPart(spcurve, held.surface()),
                           session.TagOfPart(spcurve, CurvePtr(held.uv_curve()))};
  });
}

PkResult<PkTags> PK_CURVE_make_spcurves(PK_ENTITY_t curve, PK_INTERVAL_t interval, PK_ENTITY_t surface,
                                        double tolerance) {
  return Call(__func__, [&](Session& session) {
    // NaN fails the first comparison and an endless interval the second. An interval from 3 to 3
    // is refused too.
    Require(interval.Length() > 0 && std::isfinite(interval.Length()), PK_ERROR_bad_parameter,
            "the interval does not rise");
    const SurfacePtr target = session.SurfaceOf(surface);
    PkTags tags;
    // The pieces are all made before the first is added, so a failure in MakeUvCurves leaves no
    // tags behind. Each piece is a curve in the parameters and becomes one in space by being
    // paired with the surface. The tags keep the order of the pieces.
    for (const BCurvePtr& piece :
         MakeUvCurves(target, *session.CurveOf(curve), {interval.low, interval.high}, tolerance)) {
      tags.push_back(session.Add(CurvePtr(std::make_shared<SpCurve>(target, piece))));
    }
    return tags;
  });
}

PkResult<PK_ENTITY_t> PK_GEOM_transform(PK_ENTITY_t curve, PK_ENTITY_t transf) {
  return Call(__func__, [&](Session& session) {
    // Only a map that scales all directions alike has a Similarity. Stretching by 2 along x alone
    // would turn a circle into an ellipse, so such a map is refused.
    const std::optional<Similarity> map = Similarity::Of(session.LooseAs<Transform>(transf));
    Require(map.has_value(), PK_ERROR_wrong_transf, "the transformation changes shapes");
    return session.Add(session.CurveOf(curve)->Transformed(*map));
  });
}

PK_ERROR_code_t PK_GEOM_delete_single(PK_ENTITY_t geometry) {
  return Call(__func__, [&](Session& session) {
    const PK_CLASS_t found = session.ClassOf(geometry);
    // This is a test of a range of numbers, so it relies on the classes of curves and surfaces
    // being numbered together, from line to fsurf.
    Require(found >= PK_CLASS_line && found <= PK_CLASS_fsurf, PK_ERROR_wrong_entity, "the entity is no geometry");
    session.Delete(geometry);
  });
}

PkResult<PK_ENTITY_t> PK_TRANSF_create(const PK_TRANSF_sf_t& matrix) {
  return Call(__func__, [&](Session& session) {
    const auto column = [&](std::size_t i) { return Vector(matrix[0][i], matrix[1][i], matrix[2][i]); };
    // The scale goes into the axes and not into the translation. With unit axes, a scale of 2 and
    // a translation of (1, 0, 0), the point (1, 0, 0) goes to (3, 0, 0).
    const double scale = matrix[3][3];
    const Transform map{{column(0) * scale, column(1) * scale, column(2) * scale}, column(3)};
    // One test of the determinant refuses zero, NaN, infinity and values too small to divide by
    // well. It also catches a scale of 0, which is already in the columns. A negative determinant,
    // that of a mirror, passes. The translation has no part in it and needs its own test.
    Require(matrix[3][0] == 0 && matrix[3][1] == 0 && matrix[3][2] == 0 && IsFinite(map.translation) &&
                std::isnormal(map.columns[0].Cross(map.columns[1]).Dot(map.columns[2])),
            PK_ERROR_wrong_transf, "the matrix is singular or has perspective");
    return session.Add(map);
  });
}

PkResult<PK_ENTITY_t> PK_TRANSF_create_rotation(const Zel_Point3D& location, const Zel_Vector3D& axis, double angle) {
  return Call(__func__, [&](Session& session) {
    // The axis may have any length that Unit can divide by; it need not be 1.
    Require(std::isnormal(axis.Length()) && std::isfinite(angle), PK_ERROR_wrong_transf, "the turn has no axis");
    const auto turned = [&](const Vector& vector) {
      return Turn(vector, Unit(axis), std::cos(angle), std::sin(angle));
    };
    // The translation keeps the location where it is. For a half turn about z through (1, 0, 0),
    // the turn alone takes that point to (-1, 0, 0), and the translation (2, 0, 0) brings it back.
    return session.Add(Transform{{turned(kUnitX), turned(kUnitY), turned(kUnitZ)}, location - turned(location)});
  });
}

PkResult<PK_ENTITY_t> PK_TRANSF_transform(PK_ENTITY_t first, PK_ENTITY_t second) {
  return Call(__func__, [&](Session& session) {
    // The order matters. A quarter turn about z and then a move by (1, 0, 0) takes (1, 0, 0) to
    // (1, 1, 0); the move first would take it to (0, 2, 0).
    return session.Add(session.LooseAs<Transform>(first).Then(session.LooseAs<Transform>(second)));
  });
}

}  // namespace ostrel
