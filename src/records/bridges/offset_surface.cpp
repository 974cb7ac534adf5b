// Takes a surface record to the Ci classes and back.
#include "records/bridges/offset_surface.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "ci/surfaces/s_nurbs.h"
#include "records/bridges/irit_bridge.h"
#include "records/bridges/kit_surfaces.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/surfaces/dense.h"
#include "records/geometry/surfaces/surface_to_bspline.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

using Surface = Ref<st_b_spline_surface>;

// The box grows by a tenth of the way to the next knot outside it, so that the fit is good up to its edge. A knot
// closer than kKnotClearance is passed over.
constexpr double kWidening = 0.1;
constexpr double kKnotClearance = 0.01;

// Relies on ascending knots: the last one below the range and the first one above it are the
// nearest. For knots 0, 1, 2, 3 and the range 1.2 to 1.8 these are 1 and 2, which gives 1.18 to
// 1.82. A side with no knot beyond it stays where it is.
ParameterRange Widened(const ParameterRange& range, const std::vector<double>& knots) {
  double below = range.start;
  std::optional<double> above;
  for (const double knot : knots) {
    if (knot < range.start - kKnotClearance) below = knot;
    if (knot > range.end + kKnotClearance && !above) above = knot;
  }
  return {std::lerp(range.start, below, kWidening), std::lerp(range.end, above.value_or(range.end), kWidening)};
}

// Tries the conversion within the box first, then lets a simplified form of a B-spline basis take
// its place, and falls back to a copy of the plain conversion when neither gives a surface. That
// copy is returned without being cut to the box.
Surface BasisToApproximate(const st_offset_surface& offset, const std::optional<ParameterBox>& box) {
  Surface basis = st_surface_to_bspline_in_box(offset.basis_surface, box);
  if (const auto* dense = HeldAs<st_b_spline_surface>(offset.basis_surface)) {
    if (Surface ruled = st_simplify_dense_bspline_surface(*dense)) basis = ruled;
  }
  if (!basis) return CopyRecord(st_surface_to_bspline(offset.basis_surface));
  if (!box) return basis;
  ParameterBox widened{Widened(box->u, basis->u_knots), Widened(box->v, basis->v_knots)};
  const Surface cut = RestrictBsplineSurfaceToBox(basis, widened);
  // A failed cut costs only extra work: the uncut basis still covers the box.
  return cut ? cut : basis;
}

// Null means that the clamping failed or that there was no surface to begin with. A surface that
// is clamped already comes back as the same record.
Surface Clamped(const Surface& surface) {
  const Ref<st_surface_select> select = st_new_surface_select(surface);
  if (!surface || !IsBsplineSurfaceUnclamped(*select)) return surface;
  return ClampBsplineSurface(*select) == ClampResult::Done ? RefAs<st_b_spline_surface>(select->entity) : nullptr;
}

// The Ci classes take flat knots without the first and the last one. For degree 3 and 4 points,
// the knots 0 and 1 with multiplicities 4 and 4 are 8 flat knots, of which 0, 0, 0, 1, 1, 1
// remain. Nothing for a degree below 1, for knots that do not flatten to the count the points ask
// for, or for knots out of order.
std::optional<ci::Ci_MAT_DOUBLE> ReducedKnots(const std::vector<double>& values,
                                              const std::vector<int32_t>& multiplicities, std::size_t point_count,
                                              int degree) {
  if (degree < 1) return std::nullopt;
  const auto flat = bspline::FlattenKnots(values, multiplicities, point_count + static_cast<std::size_t>(degree) + 1);
  if (!flat || !bspline::Knots{*flat, degree}.Ascend()) return std::nullopt;
  return ci::Ci_MAT_DOUBLE(std::vector(flat->begin() + 1, flat->end() - 1));
}

// The way back from ReducedKnots: each end knot gets the one repeat it lost, so multiplicities 3
// and 3 become 4 and 4. There must be at least one knot.
SurfaceDirection FullKnots(int degree, bspline::DistinctKnots knots) {
  ++knots.multiplicities.front();
  ++knots.multiplicities.back();
  return {degree, std::move(knots)};
}

// Infinities are refused as well as NaN. The multiplicities are integers and need no look.
bool HoldsOnlyNumbers(const st_b_spline_surface& surface) {
  const auto finite = [](double value) { return std::isfinite(value); };
  return std::ranges::all_of(surface.control_points_list,
                             [](const auto& row) { return std::ranges::all_of(row, IsFinite); }) &&
         std::ranges::all_of(surface.weights_data, [&](const auto& row) { return std::ranges::all_of(row, finite); }) &&
         std::ranges::all_of(surface.u_knots, finite) && std::ranges::all_of(surface.v_knots, finite);
}

constexpr std::string_view kNoMemory = "needs more memory than there is";

// Names the face as the other warnings of lost faces do, where the record knows it.
void ReportLostOffset(const st_offset_surface& offset, std::string_view reason) {
  // The reason continues the sentence, so it must start with a verb, as in "The offset surface of
  // face 12 could not be approximated, and is left out."
  const std::string surface = offset.header.id != st_header::kNoId
                                  ? "The offset surface of face " + std::to_string(offset.header.id)
                                  : std::string("An offset surface");
  WriteReadReportWarning(surface + " " + std::string(reason) + ", and is left out.");
}

Surface OffsetBsplineSurfaceRecord(const st_offset_surface& offset, const std::optional<ParameterBox>& box) {
  // Clamped first, because the Ci form drops one knot at each end and FullKnots restores it by
  // repeating its neighbour, which is right only where the end knot is repeated.
  const Surface basis = Clamped(BasisToApproximate(offset, box));
  if (!basis) return nullptr;
  // Checked before any Ci object is built, so that a bad value gets a warning of its own.
  if (!HoldsOnlyNumbers(*basis) || !std::isfinite(offset.distance)) {
    ReportLostOffset(offset, "holds a value that is not a number");
    return nullptr;
  }
  const std::unique_ptr<ci::S_NURBS> surface = BsplineSurfaceToSNurbs(*basis);
  if (!surface) return nullptr;
  const std::unique_ptr<ci::S_NURBS> approximation = surface->approx_offset(offset.distance);
  if (!approximation) {
    ReportLostOffset(offset, "could not be approximated, or not within the work allowed for it");
    return nullptr;
  }
  return SNurbsToBsplineSurface(*approximation);
}

}  // namespace

Surface ApproximateOffsetSurface(const st_offset_surface& offset, const std::optional<ParameterBox>& box) {
  try {
    Surface result = OffsetBsplineSurfaceRecord(offset, box);
    // Only the header comes from the offset record; without a result there is nothing to mark.
    if (result) result->header = offset.header;
    return result;
  } catch (const std::bad_alloc&) {
    // Must stand before the handler of std::exception, its base class, which would otherwise take
    // it and report the general reason.
    ReportLostOffset(offset, kNoMemory);
  } catch (const ci::Zel_Ci_ERR_MEMOIRE&) {
    ReportLostOffset(offset, kNoMemory);
  } catch (const ci::Zel_Ci_EXCEPTION&) {
    // For matrices that do not fit together: the record is not convertible, as any other that does not fit.
  } catch (const std::exception&) {
    ReportLostOffset(offset, "could not be approximated");
  }
  return nullptr;
}

// The net is checked before it is read, since the loops look up a weight for each control point.
std::unique_ptr<ci::S_NURBS> BsplineSurfaceToSNurbs(const st_b_spline_surface& surface) {
  auto knots_u = ReducedKnots(surface.u_knots, surface.u_multiplicities, surface.u_count(), surface.u_degree);
  auto knots_v = ReducedKnots(surface.v_knots, surface.v_multiplicities, surface.v_count(), surface.v_degree);
  if (!knots_u || !knots_v || !HasWeightedNet(surface)) return nullptr;
  ci::Ci_MAT_MPOINT net(static_cast<int>(surface.u_count()), static_cast<int>(surface.v_count()));
  for (int i = 0; i < net.rows(); ++i) {
    for (int j = 0; j < net.cols(); ++j) {
      // Ci matrices count from 1 and records from 0, so the point at [0][0] goes to (1, 1).
      net(i + 1, j + 1) = ci::M_POINT::Control(surface.control_points_list[i][j], surface.weights_data[i][j]);
    }
  }
  auto nurbs = ci::S_NURBS::new_nurbs(surface.u_degree, surface.v_degree, std::move(net), *knots_u, *knots_v);
  // Set even when all the weights are equal, as the record is of the rational kind either way.
  nurbs->set_rationnelle(true);
  return nurbs;
}

// Rows run along u and fill in the order of v, the same layout that BsplineSurfaceToSNurbs reads.
Surface SNurbsToBsplineSurface(const ci::S_NURBS& surface) {
  PointGrid points(surface.nb_points_u());
  std::vector<std::vector<double>> weights(surface.nb_points_u());
  for (int i = 0; i < surface.nb_points_u(); ++i) {
    for (int j = 0; j < surface.nb_points_v(); ++j) {
      points[i].push_back(surface.net()(i + 1, j + 1).xyz());
      weights[i].push_back(surface.net()(i + 1, j + 1).w());
    }
  }
  return MakeBsplineSurface(FullKnots(surface.degre_u(), surface.distinct_knots_u()),
                            FullKnots(surface.degre_v(), surface.distinct_knots_v()), std::move(points),
                            std::move(weights));
}

}  // namespace ostrel
