// Any surface as a rational B-spline surface with knots.
#include "records/geometry/surfaces/surface_to_bspline.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "records/bridges/offset_surface.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/conversion/parametric.h"
#include "records/geometry/surfaces/dense.h"
#include "records/geometry/surfaces/elementary.h"
#include "records/geometry/surfaces/swept.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

using Surface = Ref<st_b_spline_surface>;
using Conversion = BsplineConversion<st_b_spline_surface>;

// A new record for a parametric surface or one of the lesser B-spline kinds; else null.
Surface Rewritten(AnySurface surface) {
  // Null for a parametric surface, so only the B-spline cases may dereference it.
  const auto* bspline = surface.Get<st_b_spline_surface>();
  switch (surface.kind()) {
    case ZEL_TYPE_B_SPLINE_SURFACE_WITH_KNOTS:
      return st_bspline_surface_with_knots_to_bspline(*bspline);
    case ZEL_TYPE_UNIFORM_SURFACE:
      return st_uniform_surface_to_bspline(*bspline);
    case ZEL_TYPE_QUASI_UNIFORM_SURFACE:
      return st_quasi_uniform_surface_to_bspline(*bspline);
    case ZEL_TYPE_BEZIER_SURFACE:
      return st_bezier_surface_to_bspline(*bspline);
    case ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE:
      return st_rational_bspline_surface_to_bspline(*bspline);
    case ZEL_TYPE_PARAMETRIC_SURFACE:
      return st_parametric_surface_to_rational_bspline(*surface.Get<st_parametric_surface>());
    default:
      return nullptr;
  }
}

// The exact surface is used only when there is no B-spline form. What is returned refers to a
// handle inside the record, which must outlive its use.
const Ref<st_surface_select>& PreferredForm(const st_super_surface& both) {
  return both.b_spline_surface ? both.b_spline_surface : both.exact_surface;
}

// The transformation works in place, so the surface passed in must not be one that the replica's
// parent still uses; WholeSurface sends its result through Unshared first. A failed conversion
// passes through as null.
Surface Moved(Surface surface, const st_surface_replica& replica) {
  if (surface) st_transform_entity(replica.transformation, *surface);
  return surface;
}

Conversion WholeSurface(AnySurface surface) {
  switch (surface.kind()) {
    case ZEL_TYPE_SURFACE_OF_LINEAR_EXTRUSION:
      return NewOrFailed(st_extrusion_surface_to_bspline(*surface.Get<st_surface_of_linear_extrusion>()));
    case ZEL_TYPE_SURFACE_OF_REVOLUTION:
      return NewOrFailed(st_revolution_surface_to_bspline(*surface.Get<st_surface_of_revolution>(), kFullTurn));
    case ZEL_TYPE_RULED_SURFACE:
      return {st_ruled_surface_to_bspline(*surface.Get<st_ruled_surface>()), ConversionStatus::New};
    case ZEL_TYPE_RECTANGULAR_TRIMMED_SURFACE: {
      const auto& trimmed = *surface.Get<st_rectangular_trimmed_surface>();
      // For a surface of revolution the v trims are the angles of the sweep, so they can be
      // applied directly. Another basis is converted as a whole, and the result may then reach
      // beyond the trims.
      const auto* revolution = HeldAs<st_surface_of_revolution>(trimmed.basis_surface);
      if (!revolution) return st_surface_to_bspline_status(trimmed.basis_surface);
      return NewOrFailed(st_revolution_surface_to_bspline(*revolution, {trimmed.v_min, trimmed.v_max}));
    }
    case ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS:
      return OwnRecord(*surface.Get<st_b_spline_surface>());
    case ZEL_TYPE_OFFSET_SURFACE:
      return {ApproximateOffsetSurface(*surface.Get<st_offset_surface>()), ConversionStatus::New};
    case ZEL_TYPE_SURFACE_REPLICA: {
      const auto& replica = *surface.Get<st_surface_replica>();
      return NewOrFailed(Moved(Unshared(st_surface_to_bspline_status(replica.parent_surface)), replica));
    }
    case ZEL_TYPE_SUPER_SURFACE:
      return st_surface_to_bspline_status(PreferredForm(*surface.Get<st_super_surface>()));
    default:
      return NewOrFailed(Rewritten(surface));
  }
}

// With u the angle and v the height, as in the box.
Surface CylinderInBox(const st_cylindrical_surface& cylinder, const ParameterBox& box) {
  Surface surface = st_cylinder_to_bspline_in_box(cylinder, box);
  if (surface && st_transpose_bspline_surface(*surface)) {
    // The sweep leaves the height running from 0 to 1, because its profile is a line, while the
    // angles already have their own values. The map therefore leaves u alone and stretches v: for
    // heights 2 to 10, a v knot of 0.5 would become 0.5 * 8 + 2 = 6.
    st_reparameterize_surface(surface, ParameterBox{box.u, {0.0, 1.0}}, box);
  }
  return surface;
}

Surface TrimmedInBox(const st_rectangular_trimmed_surface& trimmed, const std::optional<ParameterBox>& box) {
  const ParameterRange u{trimmed.u_min, trimmed.u_max};
  const ParameterRange v{trimmed.v_min, trimmed.v_max};
  if (const auto* revolution = HeldAs<st_surface_of_revolution>(trimmed.basis_surface)) {
    // A box given by the caller takes precedence over the trims, and its v range supplies the
    // angles.
    return st_circular_sweep_to_bspline(*revolution, box ? box->v : v);
  }
  if (const auto* cylinder = HeldAs<st_cylindrical_surface>(trimmed.basis_surface)) {
    return CylinderInBox(*cylinder, {v, u});
  }
  return st_surface_to_bspline_in_box(trimmed.basis_surface, box);
}

// Two rows of three become three rows of two. The number of columns is taken from the first row,
// so the grid must not be empty and no row may be longer than the first; the caller checks the net
// beforehand.
template <class T>
void Transpose(std::vector<std::vector<T>>& grid) {
  std::vector<std::vector<T>> columns(grid.front().size());
  for (const auto& row : grid) {
    for (std::size_t j = 0; j < row.size(); ++j) columns[j].push_back(row[j]);
  }
  grid = std::move(columns);
}

}  // namespace

// Drops the status, so the caller cannot tell a newly made record from one that was there before.
// Code that means to change the result needs the form with the status.
Ref<st_b_spline_surface> st_surface_to_bspline(AnySurface surface) {
  return st_surface_to_bspline_status(surface).bspline;
}

BsplineConversion<st_b_spline_surface> st_surface_to_bspline_status(AnySurface surface) {
  const NestingGuard nesting;
  // WholeSurface calls back into this function for surfaces that wrap another, so the check here
  // bounds that recursion too. The empty conversion counts as a failure.
  if (nesting.TooDeep()) return {};
  Conversion result = WholeSurface(surface);
  // Only a new record takes over the header, so one that already existed keeps its own. Nested
  // conversions set it from the inside out, and the header of the outermost select or record is
  // the one that remains.
  if (result.bspline && result.status == ConversionStatus::New) result.bspline->header = surface.Outer()->header;
  return result;
}

// Also converts cylinders, cones, spheres and tori, for which the conversion without a box has no
// case and gives null. The box is in the parameters of the surface passed in. How closely the
// result keeps to it depends on the kind, so callers must not take it for an exact trim.
Ref<st_b_spline_surface> st_surface_to_bspline_in_box(MutableSurface surface, const std::optional<ParameterBox>& box) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) return nullptr;
  switch (surface.kind()) {
    case ZEL_TYPE_CYLINDRICAL_SURFACE:
      // A cylinder has no end along its axis, so without a box there are no heights to sweep.
      return box ? CylinderInBox(*surface.Get<st_cylindrical_surface>(), *box) : nullptr;
    case ZEL_TYPE_CONICAL_SURFACE:
      // Without a box the cone covers heights 0 to 1 over a full turn.
      return st_cone_to_bspline_in_box(*surface.Get<st_conical_surface>(), box.value_or(ParameterBox{{}, kFullTurn}));
    case ZEL_TYPE_SPHERICAL_SURFACE:
      return box ? st_sphere_to_bspline_in_box(*surface.Get<st_spherical_surface>(), *box) : nullptr;
    case ZEL_TYPE_TOROIDAL_SURFACE:
      return st_torus_to_bspline_in_box(*surface.Get<st_toroidal_surface>(),
                                        box.value_or(ParameterBox{kFullTurn, kFullTurn}));
    case ZEL_TYPE_SURFACE_OF_LINEAR_EXTRUSION:
      return st_extrusion_surface_to_bspline_in_box(*surface.Get<st_surface_of_linear_extrusion>(), box);
    case ZEL_TYPE_SURFACE_OF_REVOLUTION:
      return st_circular_sweep_to_bspline(*surface.Get<st_surface_of_revolution>(), kFullTurn);
    case ZEL_TYPE_RULED_SURFACE:
      // The box limits u alone; without one, u runs from 0 to 1.
      return st_ruled_surface_to_bspline(*surface.Get<st_ruled_surface>(), box.value_or(ParameterBox{}).u);
    case ZEL_TYPE_RECTANGULAR_TRIMMED_SURFACE:
      return TrimmedInBox(*surface.Get<st_rectangular_trimmed_surface>(), box);
    case ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS:
      // The box takes effect only on a surface dense enough to be simplified; another one comes
      // back as a whole copy.
      return st_simplify_and_restrict_bspline_surface(*surface.Get<st_b_spline_surface>(), box);
    case ZEL_TYPE_OFFSET_SURFACE:
      return ApproximateOffsetSurface(*surface.Get<st_offset_surface>(), box);
    case ZEL_TYPE_SURFACE_REPLICA: {
      const auto& replica = *surface.Get<st_surface_replica>();
      // A replica has the parameters of its parent, so the box passes on unchanged and the move
      // comes after the conversion.
      return Moved(st_surface_to_bspline_in_box(replica.parent_surface, box), replica);
    }
    case ZEL_TYPE_SUPER_SURFACE:
      return st_surface_to_bspline_in_box(PreferredForm(*surface.Get<st_super_surface>()), box);
    default:
      return Rewritten(surface);
  }
}

bool st_transpose_bspline_surface(st_b_spline_surface& surface) {
  // Checked before anything changes, so false means that the surface is untouched.
  if (!HasWeightedNet(surface)) return false;
  Transpose(surface.control_points_list);
  Transpose(surface.weights_data);
  // Whatever belongs to a direction has to move with the net, since the number of points along it
  // must match its knots and degree. Two rows of degree 1 by four columns of degree 3 become four
  // rows of degree 3 by two columns of degree 1. The points in space stay the same, but the normal
  // taken from the u and v derivatives reverses.
  std::swap(surface.u_degree, surface.v_degree);
  std::swap(surface.u_knots, surface.v_knots);
  std::swap(surface.u_multiplicities, surface.v_multiplicities);
  std::swap(surface.u_closed, surface.v_closed);
  std::swap(surface.u_periodic, surface.v_periodic);
  return true;
}

}  // namespace ostrel
