// The boundaries of a face as composite curves that share the face's curves.
#include "records/geometry/faces/boundaries.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "records/bridges/kit_curves.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/curves/control_points.h"
#include "records/geometry/surfaces/surface_to_bspline.h"

namespace ostrel {
namespace {

using Segment = Ref<st_composite_curve_segment>;

constexpr int32_t kPcurveDimension = 2;

// An empty segment gives an empty curve, so callers can ask for the kind without a check of their
// own.
AnyCurve ParentOf(const Segment& segment) { return segment ? segment->parent_curve.get() : nullptr; }

const st_surface_curve* AsSurfaceCurve(AnyCurve curve) {
  return curve.kind() == ZEL_TYPE_SURFACE_CURVE ? curve.Get<st_surface_curve>() : nullptr;
}

// The composite that is a boundary's only segment.
Ref<st_composite_curve> OnlyComposite(const std::vector<Segment>& segments) {
  if (segments.size() != 1 || !segments[0]) return nullptr;
  return st_add_reference(HeldAs<st_composite_curve>(segments[0]->parent_curve));
}

// The first segment stands for the whole composite: callers choose their treatment by its kind and
// do not look at the others.
TypeCode FirstParentKind(const st_composite_curve& composite) {
  return composite.segments.empty() ? ZEL_TYPE_UNKNOWN : ParentOf(composite.segments[0]).kind();
}

// A composite of one segment that holds a composite is that composite.
Ref<st_composite_curve> Unnested(Ref<st_composite_curve> composite) {
  // One level is unwrapped; a composite nested deeper stays nested.
  Ref<st_composite_curve> nested = OnlyComposite(composite->segments);
  return nested ? nested : composite;
}

// Takes a pcurve as it is, and from a surface curve the first pcurve among its associated
// geometry. Null when there is neither.
const st_pcurve* FindPcurve(AnyCurve curve) {
  const st_surface_curve* on_surface = AsSurfaceCurve(curve);
  if (!on_surface) return curve.Get<st_pcurve>();
  for (const auto& associated : on_surface->associated_geometry) {
    if (const auto* pcurve = As<st_pcurve>(associated)) return pcurve;
  }
  return nullptr;
}

Ref<st_curve_select> CurveInParameterSpace(const Segment& segment) {
  const st_pcurve* pcurve = FindPcurve(ParentOf(segment));
  if (!pcurve || pcurve->reference_to_curve.items.empty()) return nullptr;
  const Ref<st_record>& item = pcurve->reference_to_curve.items.front();
  // An item that is already a select is shared; a bare curve is wrapped in a new select, and an
  // item that is no curve gives null.
  return As<st_curve_select>(item) ? RefAs<st_curve_select>(item) : st_select_to_curve_select(item);
}

Ref<st_curve_select> CurveInModelSpace(const Segment& segment) {
  const AnyCurve parent = ParentOf(segment);
  // A surface curve is replaced by its 3D curve, which may itself be null. A pcurve has no curve
  // in model space.
  if (const st_surface_curve* on_surface = AsSurfaceCurve(parent)) return on_surface->curve_3d;
  return parent && parent.kind() != ZEL_TYPE_PCURVE ? segment->parent_curve : nullptr;
}

// `outer_sense`, when given, replaces the sense of every segment.
Ref<st_composite_curve> SegmentsInModelSpace(const std::vector<Segment>& segments, std::optional<bool> outer_sense) {
  Ref<st_composite_curve> composite = st_new_composite_curve();
  for (const Segment& segment : segments) {
    Ref<st_curve_select> curve = CurveInModelSpace(segment);
    // An empty segment yields no curve either, so segment can be dereferenced below.
    if (!curve) continue;
    // The segment is new but the curve is shared, so setting the sense here leaves the face's own
    // segment alone.
    composite->segments.push_back(st_new_composite_curve_segment(std::move(curve)));
    composite->segments.back()->same_sense = outer_sense.value_or(segment->same_sense);
  }
  return composite->segments.empty() ? nullptr : composite;
}

Ref<st_composite_curve> NestedInModelSpace(const Ref<st_composite_curve>& nested, bool sense) {
  if (nested->segments.empty() || !CurveInModelSpace(nested->segments[0])) return nullptr;
  // Surface curves are unwrapped into a new composite, where the sense of the enclosing segment
  // replaces their own. A nested composite of other curves is handed out itself, shared with the
  // face.
  return FirstParentKind(*nested) == ZEL_TYPE_SURFACE_CURVE ? SegmentsInModelSpace(nested->segments, sense) : nested;
}

const st_boundary_curve* FindBoundary(const st_curve_bounded_surface& face, bool outer, std::size_t index) {
  for (const auto& boundary : face.boundaries) {
    // The index is counted down only at boundaries of the wanted sort, because the comparison
    // before it cuts the test short. With an outer boundary followed by inner A and inner B, inner
    // index 1 passes over the outer one, drops to 0 at A and matches at B.
    if (boundary && static_cast<bool>(boundary->outer) == outer && index-- == 0) return boundary.get();
  }
  return nullptr;
}

// The points that hold a curve in their hull.
std::vector<Zel_Point3D> HullPoints(AnyCurve curve) {
  const auto* trimmed = curve.Get<st_trimmed_curve>();
  if (!trimmed) return CurveControlPoints(st_curve_to_bspline(curve));
  // The control points of the whole basis could reach far beyond the trimmed part, so the basis is
  // restricted first. This is done on a copy, so that the record passed in keeps its own basis.
  const Ref<st_trimmed_curve> cut = CopyRecord(*trimmed);
  RestrictTrimmedCurveBasis(*cut);
  return CurveControlPoints(cut->basis_curve);
}

}  // namespace

Ref<st_composite_curve> BoundaryInParameterSpace(const st_boundary_curve& boundary) {
  const std::vector<Segment>& segments = boundary.Loop().segments;
  Ref<st_composite_curve> composite = st_new_composite_curve();
  // A loop that is one nested composite is not unwrapped: with pcurves it is returned itself, with
  // surface curves its segments are shared in a new composite, and with other curves the result is
  // null. Otherwise the curves are taken out of their pcurves one by one.
  if (Ref<st_composite_curve> nested = OnlyComposite(segments)) {
    if (FirstParentKind(*nested) == ZEL_TYPE_PCURVE) return nested;
    composite->segments = nested->segments;
    return FirstParentKind(*nested) == ZEL_TYPE_SURFACE_CURVE ? composite : nullptr;
  }
  for (const Segment& segment : segments) {
    Ref<st_curve_select> curve = CurveInParameterSpace(segment);
    // One missing curve gives up the whole boundary, as a loop with a gap would not bound
    // anything.
    if (!curve) return nullptr;
    composite->segments.push_back(st_new_composite_curve_segment(std::move(curve)));
    composite->segments.back()->flag = segment->flag;
  }
  // When the only pcurve holds a composite, that composite is the result. A loop without segments
  // gives an empty composite, not null.
  return Unnested(std::move(composite));
}

Ref<st_composite_curve> BoundaryInModelSpace(const st_boundary_curve& boundary) {
  const std::vector<Segment>& segments = boundary.Loop().segments;
  // OnlyComposite has already made sure that the single segment exists.
  if (const auto nested = OnlyComposite(segments)) return NestedInModelSpace(nested, segments[0]->same_sense);
  const auto is_pcurve = [](const Segment& segment) { return ParentOf(segment).kind() == ZEL_TYPE_PCURVE; };
  if (!boundary.outer && std::ranges::any_of(segments, is_pcurve)) return nullptr;
  Ref<st_composite_curve> composite = SegmentsInModelSpace(segments, std::nullopt);
  // The test counts the loop's own segments, not those that were kept. A loop of two segments, one
  // of them without a curve in model space, keeps its wrapping composite.
  return composite && segments.size() == 1 ? Unnested(composite) : composite;
}

int st_count_inner_boundaries(const st_curve_bounded_surface& face) {
  const int count = static_cast<int>(face.boundaries.size());
  // Three boundaries give 2 when one of them is outer and 3 when none is; an empty list gives 0 -
  // 1 = -1.
  return count == 0 || FindBoundary(face, true, 0) ? count - 1 : count;
}

Ref<st_composite_curve> st_get_outer_boundary(const st_curve_bounded_surface& face) {
  const st_boundary_curve* boundary = FindBoundary(face, true, 0);
  return boundary ? BoundaryInParameterSpace(*boundary) : nullptr;
}

Ref<st_composite_curve> st_get_outer_boundary_3d(const st_curve_bounded_surface& face) {
  const st_boundary_curve* boundary = FindBoundary(face, true, 0);
  return boundary ? BoundaryInModelSpace(*boundary) : nullptr;
}

Ref<st_composite_curve> st_get_inner_boundary(const st_curve_bounded_surface& face, std::size_t index) {
  const st_boundary_curve* boundary = FindBoundary(face, false, index);
  return boundary ? BoundaryInParameterSpace(*boundary) : nullptr;
}

Ref<st_composite_curve> st_get_inner_boundary_3d(const st_curve_bounded_surface& face, std::size_t index) {
  const st_boundary_curve* boundary = FindBoundary(face, false, index);
  return boundary ? BoundaryInModelSpace(*boundary) : nullptr;
}

std::vector<Ref<st_curve_select>> ParameterSpaceCurves(const st_curve_bounded_surface& face) {
  std::vector<Ref<st_curve_select>> curves;
  for (const auto& boundary : face.boundaries) {
    const auto composite = boundary ? BoundaryInParameterSpace(*boundary) : nullptr;
    // A boundary that has no complete set of curves in parameter space adds nothing, and the
    // others still count.
    if (!composite) continue;
    for (const Segment& segment : composite->segments) {
      // The segments of a nested composite are still wrapped in their pcurves or surface curves.
      if (auto unwrapped = CurveInParameterSpace(segment)) {
        curves.push_back(std::move(unwrapped));
      } else if (ParentOf(segment)) {
        // Segments built by BoundaryInParameterSpace already hold the bare curve, in which no
        // pcurve is found, so it is taken directly.
        curves.push_back(segment->parent_curve);
      }
    }
  }
  return curves;
}

Ref<st_curve_select> st_select_to_curve_select(const Ref<st_record>& item) {
  const MutableCurve curve = item;
  // The test relies on the order of the type codes: a curve kind whose code lies outside this run
  // is refused.
  if (curve.kind() < ZEL_TYPE_LINE || curve.kind() > ZEL_TYPE_SEAM_CURVE) return nullptr;
  return st_new_curve_select(st_add_reference(curve.get()));
}

void st_grow_uv_box(AnyCurve curve, ParameterBox& box) {
  for (const Zel_Point3D& point : HullPoints(curve)) {
    // The starting box has its bounds the wrong way round, so the first point sets both: x = 2
    // turns 1e8 and -1e8 into 2 and 2. Control points enclose the curve, so the box may be larger
    // than the curve itself.
    box.u = {std::min(box.u.start, point.x), std::max(box.u.end, point.x)};
    box.v = {std::min(box.v.start, point.y), std::max(box.v.end, point.y)};
  }
}

ParameterBox st_uv_box_of_boundaries(const st_curve_bounded_surface& face) {
  // Without any curve the box is returned as it started, with start above end.
  ParameterBox box = kEmptyUvBox;
  for (const auto& curve : ParameterSpaceCurves(face)) st_grow_uv_box(curve, box);
  return box;
}

Ref<st_composite_curve_segment> st_make_pcurve_segment(Ref<st_b_spline_curve> bspline) {
  Ref<st_pcurve> pcurve = MakeRecord<st_pcurve>();
  pcurve->reference_to_curve.items = {st_new_curve_select(std::move(bspline))};
  pcurve->reference_to_curve.context_of_items = {"surface restreinte", "Pcurve 2D", kPcurveDimension};
  return st_new_composite_curve_segment(st_new_curve_select(std::move(pcurve)));
}

Ref<st_boundary_curve> MakeBoundary(std::vector<Ref<st_composite_curve_segment>> segments, bool outer) {
  Ref<st_boundary_curve> boundary = st_new_boundary_curve();
  // The presence of this record is what marks a boundary as outer; FindBoundary looks at nothing
  // else.
  if (outer) boundary->outer = st_new_outer_boundary_curve();
  boundary->Loop().segments = std::move(segments);
  return boundary;
}

Ref<st_surface_select> FindBsplineBasis(const st_curve_bounded_surface& face) {
  const auto* trimmed = HeldAs<st_rectangular_trimmed_surface>(face.basis_surface);
  // Looks through one rectangular trim and gives the select held there, not a copy.
  const Ref<st_surface_select>& basis = trimmed ? trimmed->basis_surface : face.basis_surface;
  return KindOf(basis) == ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS ? basis : nullptr;
}

bool st_bound_surface_by_domain(st_curve_bounded_surface& face) {
  const Ref<st_surface_select> found = FindBsplineBasis(face);
  const Ref<st_surface_select> basis =
      found ? found : st_new_surface_select(st_surface_to_bspline_in_box(face.basis_surface, std::nullopt));
  const auto domain = st_surface_parameter_range(basis);
  // The converted surface is kept aside until its domain is known, so that a failure here leaves
  // the face as it was.
  if (!domain) return false;
  if (!found) face.basis_surface = basis;

  const auto [u, v] = *domain;
  // The corners run counterclockwise in u and v. A domain of u 0 to 2 and v 0 to 1 gives (0, 0),
  // (2, 0), (2, 1), (0, 1).
  const Zel_Point3D corners[] = {{u.start, v.start, 0}, {u.end, v.start, 0}, {u.end, v.end, 0}, {u.start, v.end, 0}};
  std::vector<Segment> sides;
  // Side i runs from corner i to the next one; the remainder brings the last side back to corner
  // 0, which closes the loop.
  for (int i = 0; i < 4; ++i)
    sides.push_back(st_make_pcurve_segment(StraightBspline(corners[i], corners[(i + 1) % 4])));
  // This replaces the whole list, so earlier inner boundaries are dropped as well.
  face.boundaries = {MakeBoundary(std::move(sides), true)};
  return true;
}

}  // namespace ostrel
