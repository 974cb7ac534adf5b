/*
 * Turns kernel surfaces into rational B-spline records and such records back into kernel
 * B-surfaces. On the way out, an option has cylinders and cones rebuilt from their records first;
 * otherwise PkBsurfAttempts tries boxes and tolerances until the kernel agrees, and the record is
 * trimmed to the box that worked. On the way back, points are multiplied by their weights and
 * lengths are returned to the kernel's unit. The attempts share state: a changed box stays
 * changed, and the result is that of the latest try.
 */
#include "parasolid/surfaces/bspline_surface.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "kernel/pk/topology.h"
#include "parasolid/model_units.h"
#include "parasolid/spline_conversion.h"
#include "parasolid/surfaces/analytic_surfaces.h"
#include "parasolid/surfaces/current_surface.h"
#include "records/bridges/irit_bridge.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/surfaces/surface_to_bspline.h"
#include "runtime/config.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

constexpr int kAttemptsPerStage = 10;

PK_INTERVAL_t Scaled(PK_INTERVAL_t interval, double factor) { return {interval.low * factor, interval.high * factor}; }

// Intervals that do not meet come out with low above high: 5 to 6 within 0 to 2 gives 5 to 2.
PK_INTERVAL_t Clipped(PK_INTERVAL_t interval, PK_INTERVAL_t limits) {
  return {std::max(interval.low, limits.low), std::min(interval.high, limits.high)};
}

PkSplineDirection DirectionOf(int degree, std::size_t count, const std::vector<double>& knots,
                              const std::vector<int32_t>& multiplicities) {
  return {
      degree, static_cast<int>(count), {knots.begin(), knots.end()}, {multiplicities.begin(), multiplicities.end()}};
}

// The entity model runs a cone's u along its ruling; the kernel has the angle first.
PK_ENTITY_t Remake(st_record& surface, const ParameterBox& box) {
  const Ref<st_b_spline_surface> spline = st_surface_to_bspline_in_box(surface, box);
  if (!spline) return PK_ENTITY_null;
  if (surface.type() == ZEL_TYPE_CONICAL_SURFACE) st_transpose_bspline_surface(*spline);
  return CreatePkBsurfFromRecord(*spline).value;
}

// u is an angle and stays, while v is a height and has to match a record in the model's unit: at a
// scale of 1000, heights of 0.02 and 0.05 become 20 and 50.
ParameterBox AnglesAndHeights(const PK_UVBOX_t& box) {
  return ParameterBoxOf({box.u, Scaled(box.v, KernelLengthScale())});
}

int FillFromBsurf(PK_ENTITY_t bsurf, const PK_UVBOX_t& box, st_surface_select& select) {
  const PkResult<PK_BSURF_sf_t> form = PK_BSURF_ask(bsurf);
  // Emptied before the error check, so a failed read does not leave an earlier surface in the
  // select.
  select.entity.reset();
  if (!form) return form.error;
  SetCurrentPkSurface(bsurf, true);
  select.entity = MakeTrimmedSurface(SplineRecord(form.value), ParameterBoxOf(box));
  if (IsBsplineSurfaceUnclamped(select)) ClampBsplineSurface(select);
  return PK_ERROR_no_errors;
}

}  // namespace

PK_UVBOX_t ClippedBox(const PK_UVBOX_t& box, const PK_UVBOX_t& limits) {
  return {Clipped(box.u, limits.u), Clipped(box.v, limits.v)};
}

PK_CLASS_t UnderlyingPkClass(PK_ENTITY_t surface) {
  const PK_CLASS_t own = PK_ENTITY_ask_class(surface).value;
  // Looks through one offset only; an offset of an offset answers PK_CLASS_offset.
  return own == PK_CLASS_offset ? PK_ENTITY_ask_class(PK_OFFSET_ask(surface)->underlying_surface).value : own;
}

bool IsOffsetOfBsurf(PK_ENTITY_t tag) {
  // A face is accepted as well and stands for the surface it lies on.
  if (PK_ENTITY_ask_class(tag).value == PK_CLASS_face) tag = PK_FACE_ask_surf(tag).value;
  return PK_ENTITY_ask_class(tag).value == PK_CLASS_offset && UnderlyingPkClass(tag) == PK_CLASS_bsurf;
}

PkResult<PkMadeBsurf> MakePkBsurfOverBox(PK_ENTITY_t surface, const PK_UVBOX_t& box, bool polynomial,
                                         double tolerance) {
  return PK_SURF_make_bsurf(surface, box, {polynomial, tolerance});
}

PkBsurfAttempts::PkBsurfAttempts(PK_ENTITY_t surface, const PK_UVBOX_t& box)
    : surface_(surface), box_(box), own_box_(PK_SURF_ask_uvbox(surface).value) {}

bool PkBsurfAttempts::Try(double tolerance, bool polynomial) {
  // Each try replaces the result, so after a failure the error describes the latest attempt, and
  // the later stages are chosen by it.
  result_ = MakePkBsurfOverBox(surface_, box_, polynomial, tolerance);
  return static_cast<bool>(result_);
}

bool PkBsurfAttempts::TryOwnBox(double tolerance) {
  result_ = MakePkBsurfOverBox(surface_, own_box_, false, tolerance);
  // The box changes only on success, so that box() names the region the result covers. After a
  // failure the next tries still use the earlier box.
  if (result_) box_ = own_box_;
  return static_cast<bool>(result_);
}

bool PkBsurfAttempts::TryWithinSurface(double tolerance, bool shrink_plane) {
  constexpr double kShrinking = 0.0001;
  // The clipped box replaces the requested one for all later tries as well.
  box_ = ClippedBox(box_, own_box_);
  if (Try(tolerance)) return true;
  const PK_CLASS_t surface_class = PK_ENTITY_ask_class(surface_).value;
  if (surface_class == PK_CLASS_cyl) {
    // Just the height shrinks, since u is the angle: v from -5000 to 5000 becomes -0.5 to 0.5. The
    // shrunken box stays in own_box_ and serves the loosening stages too.
    own_box_.v = Scaled(own_box_.v, kShrinking);
    WriteReadReportLine("problem with a cylindre to nurbs transformation");
  } else if (surface_class == PK_CLASS_plane && shrink_plane) {
    own_box_ = {Scaled(own_box_.u, kShrinking), Scaled(own_box_.v, kShrinking)};
    WriteReadReportLine("problem with a plane to nurbs transformation");
  }
  return TryOwnBox(tolerance);
}

// The tolerance is raised before each try and handed back through the reference, so the next stage
// continues where this one ended. From 0, the three stages of TryEverything end at 1e-4, 1.1e-3
// and 1.11e-2.
bool PkBsurfAttempts::TryLoosening(double& tolerance, double step, bool own_box_after_any_failure) {
  for (int attempt = 0; attempt < kAttemptsPerStage; ++attempt) {
    tolerance += step;
    if (Try(tolerance)) return true;
    // The surface's own box normally helps only if the kernel objected to the box; the last stage
    // tries it after any failure.
    if ((own_box_after_any_failure || result_.error == PK_ERROR_bad_uvbox) && TryOwnBox(tolerance)) return true;
  }
  return false;
}

bool PkBsurfAttempts::TryEverything(bool shrink_plane) {
  const bool polynomial = CurrentOptions().xmt.surface_to_nubs == 1;
  double tolerance = IsOffsetOfBsurf(surface_) ? 1e-6 : 1e-7;
  if (Try(tolerance, polynomial)) return true;
  if (result_.error == PK_ERROR_system_error) {
    tolerance = 1e-5;
    // After a system error the tolerance grows tenfold from try to try, from 1e-5 up to 1e4 at the
    // tenth. The outcome is final, and the stages below are not entered.
    for (int attempt = 0; attempt < kAttemptsPerStage && !Try(tolerance, polynomial); ++attempt) tolerance *= 10;
    return static_cast<bool>(result_);
  }
  if (TryWithinSurface(tolerance, shrink_plane)) return true;
  // These two errors can yield to a looser tolerance. Any other one ends the attempts and reaches
  // the caller through result().
  if (result_.error != PK_ERROR_cant_make_bspline && result_.error != PK_ERROR_tolerances_too_tight) return false;
  // Loosening starts over from 0, so its first try is at 1e-5.
  tolerance = 0;
  return TryLoosening(tolerance, 1e-5, false) || TryLoosening(tolerance, 1e-4, false) ||
         TryLoosening(tolerance, 1e-3, true);
}

Ref<st_b_spline_surface> SplineRecord(const PK_BSURF_sf_t& form) {
  Ref<st_b_spline_surface> spline = st_new_rational_b_spline_surface_with_knots();
  const double scale = KernelLengthScale();
  const auto size = static_cast<std::size_t>(form.vertex_dim);
  std::span<const double> vertex = form.vertices;
  // The kernel lists the vertices with v running fastest. A net of 2 by 3 therefore fills the
  // first u row from vertices 0 to 2 and the second from 3 to 5.
  for (int i = 0; i < form.u.vertex_count; ++i) {
    std::vector<Zel_Point3D>& points = spline->control_points_list.emplace_back();
    std::vector<double>& weights = spline->weights_data.emplace_back();
    for (int j = 0; j < form.v.vertex_count; ++j, vertex = vertex.subspan(size)) {
      // The weight is stored first because the next line divides by it. At a scale of 1000, (1, 2,
      // 3, 0.5) becomes the point (2000, 4000, 6000).
      weights.push_back(size > 3 ? vertex[3] : 1.0);
      points.push_back(Zel_Point3D(vertex[0], vertex[1], vertex[2]) * scale / weights.back());
    }
  }
  spline->u_degree = form.u.degree;
  spline->v_degree = form.v.degree;
  spline->u_knots.assign(form.u.knots.begin(), form.u.knots.end());
  spline->v_knots.assign(form.v.knots.begin(), form.v.knots.end());
  spline->u_multiplicities.assign(form.u.knot_mults.begin(), form.u.knot_mults.end());
  spline->v_multiplicities.assign(form.v.knot_mults.begin(), form.v.knot_mults.end());
  spline->u_closed = LogicalOf(form.u.is_closed);
  spline->v_closed = LogicalOf(form.v.is_closed);
  spline->u_periodic = LogicalOf(form.u.is_periodic);
  spline->v_periodic = LogicalOf(form.v.is_periodic);
  return spline;
}

int ConvertPkSurfaceToBsplineRecord(PK_ENTITY_t surface, st_surface_select& select, const PK_UVBOX_t& box) {
  SetCurrentPkSurface(surface);
  if (CurrentOptions().xmt.surface_to_nubs_for_catia == 1) {
    const PK_ENTITY_t remade = RemakePkCylinderOrConeAsBsurf(surface, box);
    // A surface of another class, or one that could not be rebuilt or read, goes on to the
    // ordinary attempts.
    if (remade != PK_ENTITY_null && FillFromBsurf(remade, box, select) == PK_ERROR_no_errors) return PK_ERROR_no_errors;
  }
  PkBsurfAttempts attempts(surface, box);
  if (!attempts.TryEverything(true)) return attempts.result().error;
  // The trim takes the box of the attempts and not the requested one, since clipping or the
  // surface's own box may have replaced it.
  return FillFromBsurf(attempts.result()->bsurf, attempts.box(), select);
}

PkResult<PK_ENTITY_t> CreatePkBsurf(PK_BSURF_sf_t form) {
  const bool in_u = form.u.is_periodic;
  const bool in_v = form.v.is_periodic;
  PkResult<PK_ENTITY_t> made = PK_BSURF_create(form);
  // Periodicity is given up in u, then in v, then in both, and only while the kernel calls it not
  // smooth. Combinations that would drop what the surface never had are skipped: one that is
  // periodic in u alone is created at most twice.
  for (const auto& [keep_u, keep_v] : {std::pair(false, true), std::pair(true, false), std::pair(false, false)}) {
    if (made.error != PK_ERROR_periodic_not_smooth) break;
    if ((!keep_u && !in_u) || (!keep_v && !in_v)) continue;
    form.u.is_periodic = in_u && keep_u;
    form.v.is_periodic = in_v && keep_v;
    made = PK_BSURF_create(form);
  }
  return made;
}

PkResult<PK_ENTITY_t> CreatePkBsurfFromRecord(const st_b_spline_surface& record) {
  // The loops below read a weight for every point, so a record without a matching net is refused
  // before anything is built.
  if (!HasWeightedNet(record)) return {PK_ERROR_bad_parameter};
  PK_BSURF_sf_t form{DirectionOf(record.u_degree, record.u_count(), record.u_knots, record.u_multiplicities),
                     DirectionOf(record.v_degree, record.v_count(), record.v_knots, record.v_multiplicities), 4};
  // A scale of 0 would make the division below fail, so lengths then go over unchanged.
  const double scale = KernelLengthScale() != 0 ? KernelLengthScale() : 1.0;
  for (std::size_t i = 0; i < record.u_count(); ++i) {
    for (std::size_t j = 0; j < record.v_count(); ++j) {
      const double weight = record.weights_data[i][j];
      // Undoes SplineRecord: at a scale of 1000, the point (2000, 4000, 6000) with weight 0.5 goes
      // back as (1, 2, 3, 0.5).
      const Zel_Point3D point = record.control_points_list[i][j] * (weight / scale);
      form.vertices.insert(form.vertices.end(), {point.x, point.y, point.z, weight});
    }
  }
  return CreatePkBsurf(std::move(form));
}

PK_ENTITY_t RemakePkCylinderAsBsurf(PK_ENTITY_t cylinder, const PK_UVBOX_t& box) {
  st_cylindrical_surface record;
  return ConvertPkCylinder(cylinder, record) == PK_ERROR_no_errors ? Remake(record, AnglesAndHeights(box))
                                                                   : PK_ENTITY_null;
}

PK_ENTITY_t RemakePkConeAsBsurf(PK_ENTITY_t cone, const PK_UVBOX_t& box) {
  st_conical_surface record;
  const auto [angles, heights] = AnglesAndHeights(box);
  // The ranges are swapped because the record's u runs along the ruling; Remake transposes the
  // finished spline, which puts the angle first again.
  return ConvertPkCone(cone, record) == PK_ERROR_no_errors ? Remake(record, {heights, angles}) : PK_ENTITY_null;
}

PK_ENTITY_t RemakePkCylinderOrConeAsBsurf(PK_ENTITY_t surface, const PK_UVBOX_t& box) {
  const PK_CLASS_t surface_class = PK_ENTITY_ask_class(surface).value;
  if (surface_class == PK_CLASS_cyl) return RemakePkCylinderAsBsurf(surface, box);
  // For other classes the null entity tells the caller that nothing was rebuilt.
  return surface_class == PK_CLASS_cone ? RemakePkConeAsBsurf(surface, box) : PK_ENTITY_null;
}

}  // namespace ostrel
