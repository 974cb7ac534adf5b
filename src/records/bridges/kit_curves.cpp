// Curve records offset, cut and raised by the NURBS kit.
#include "records/bridges/kit_curves.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "nurbs/basis.h"
#include "nurbs/evaluate.h"
#include "nurbs/kit/object.h"
#include "nurbs/kit/offset.h"
#include "records/bridges/kit_records.h"
#include "records/bridges/short_spans.h"
#include "records/bridges/spline_records.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/bspline_evaluation.h"

namespace ostrel {
namespace {

constexpr double kShortSpan = 1e-5;
constexpr double kRebuildTolerance = 0.001;
// Trims that meet the ends of the knots closer than this share of their range ask for the whole curve.
constexpr double kSameParameterShare = 1e-8;
// Trims come from arithmetic of their own, and often miss a knot, or an end of the curve, by a hair: at most this share
// of the knot range, and of the piece between the trims, so that a snap takes no part of a piece, however short it is
// or however close its knots lie. The trims of real drawings miss a knot by a few units in the last place, or else by
// more than a hundred-thousandth of the range, which they mean.
constexpr double kHairShare = 1e-6;

Ref<st_b_spline_curve> OffsetSpline(const st_b_spline_curve& basis, const st_offset_curve& offset) {
  const auto curve = CurveEntityToKit(basis);
  if (!curve) return nullptr;
  const auto moved =
      KitOffsetCurve(CurrentKitContext(), *curve, kKitOffsetTolerance, offset.ref_direction, offset.distance);
  return moved ? KitCurveToEntity(*moved) : nullptr;
}

// A trim that is only a point counts as 0, but on a B-spline basis as where that point lies on it: on `spline`, the
// basis of any B-spline kind as a rational one with knots, whose parameters are the basis's own.
double TrimParameter(const st_trim& trim, const st_b_spline_curve* spline) {
  if (trim.parameter || !trim.point || !spline) return trim.parameter.value_or(0.0);
  return st_project_point_on_bspline_curve(*trim.point, *spline).parameter;
}

KitInterval TrimParameters(const st_trimmed_curve& trimmed, const st_b_spline_curve* spline = nullptr) {
  if (!HeldAs<st_b_spline_curve>(trimmed.basis_curve)) spline = nullptr;
  return {TrimParameter(trimmed.trim_1, spline), TrimParameter(trimmed.trim_2, spline)};
}

bool IsFiniteInterval(KitInterval interval) { return std::isfinite(interval.start) && std::isfinite(interval.end); }

KitInterval KnotRange(const st_b_spline_curve& curve) { return {curve.knots.front(), curve.knots.back()}; }

// How far a trim of a curve with knots may miss a knot, and still be taken to mean it.
double Hair(const st_b_spline_curve& curve, KitInterval trims) {
  return kHairShare * std::min(KnotRange(curve).Length(), std::abs(trims.Length()));
}

// How far the ends of two intervals are apart, at most.
double Mismatch(KitInterval a, KitInterval b) { return std::max(std::abs(a.start - b.start), std::abs(a.end - b.end)); }

// A basis of any B-spline kind as a rational B-spline with knots, exactly: its own record for one of that kind. Nothing
// for a basis of another kind.
BsplineConversion<st_b_spline_curve> SplineBasis(const st_trimmed_curve& trimmed) {
  if (!HeldAs<st_b_spline_curve>(trimmed.basis_curve)) return {};
  return st_curve_to_bspline_status(trimmed.basis_curve);
}

double SnapIntoRange(double t, KitInterval range, double hair) {
  return std::abs(range.Clamp(t) - t) <= hair ? range.Clamp(t) : t;
}

// The end trim on the knot that it misses by a hair, if any, and the start trim on an end of the knots.
KitInterval SnapTrims(KitInterval trims, const st_b_spline_curve& basis) {
  if (basis.knots.empty()) return trims;
  const double hair = Hair(basis, trims);
  const auto miss = [&](double knot) { return std::abs(knot - trims.end); };
  const auto knot = std::ranges::min_element(basis.knots, {}, miss);
  if (knot != basis.knots.end() && miss(*knot) <= hair) trims.end = *knot;
  trims.start = SnapIntoRange(trims.start, KnotRange(basis), hair);
  return trims;
}

// A curve in flat knots, cut into pieces or joined from them.
struct FlatCurve {
  int degree = 0;
  std::vector<double> knots;
  std::vector<Zel_Point3D> points;
  std::vector<double> weights;  // one for each point
};

std::optional<FlatCurve> Flattened(bspline::CurveData data) {
  auto knots = bspline::FittingKnots(data.knots, data.degree, data.points.size());
  if (!knots || !bspline::HasWholeNet(data)) return std::nullopt;
  if (data.weights.empty()) data.weights.assign(data.points.size(), 1.0);
  return FlatCurve{data.degree, std::move(*knots), std::move(data.points), std::move(data.weights)};
}

template <typename Value>
std::vector<Value> Slice(const std::vector<Value>& values, std::size_t first, std::size_t end) {
  return {values.begin() + static_cast<std::ptrdiff_t>(first), values.begin() + static_cast<std::ptrdiff_t>(end)};
}

// The knots, with each run that is one knot to the reader, and that comes more often than the degree, made that one
// knot, so that the curve is cut there. The kit takes only far closer knots as one, and closes a break at those.
std::vector<double> BreaksMerged(std::vector<double> knots, int degree) {
  const bspline::DistinctKnots runs = bspline::GatherKnots(knots, bspline::KnotMergeDistance(knots));
  auto run_start = knots.begin();
  for (std::size_t run = 0; run < runs.values.size(); ++run) {
    const int multiplicity = runs.multiplicities[run];
    if (multiplicity > degree) std::fill_n(run_start, multiplicity, runs.values[run]);
    run_start += multiplicity;
  }
  return knots;
}

// The pieces between the knots inside the domain that come more often than the degree: the curve may break there, and
// the kit would close the break by averaging the points that meet there, weights and all. Each piece ends on a whole
// run of the degree + 1 knots there, with the points that belong to it.
std::vector<bspline::CurveData> PiecesBetweenBreaks(const FlatCurve& curve) {
  const std::size_t order = static_cast<std::size_t>(curve.degree) + 1;
  const std::vector<double> knots = BreaksMerged(curve.knots, curve.degree);
  std::vector<bspline::CurveData> pieces;
  const auto add = [&](std::size_t first, std::size_t knot_end) {
    pieces.push_back({.degree = curve.degree,
                      .knots = bspline::GatherKnots(Slice(knots, first, knot_end)),
                      .points = Slice(curve.points, first, knot_end - order),
                      .weights = Slice(curve.weights, first, knot_end - order)});
  };
  std::size_t first = 0;
  bspline::ForEachBreakKnot({knots, curve.degree}, [&](std::size_t run, std::size_t run_end) {
    add(first, run + order);
    first = run_end - order;
  });
  add(first, knots.size());
  return pieces;
}

// The kit's curve of each piece between the breaks; nothing when it refuses one.
std::optional<std::vector<KitBSplineCurve>> KitPieces(const FlatCurve& curve) {
  std::vector<KitBSplineCurve> pieces;
  for (const bspline::CurveData& piece : PiecesBetweenBreaks(curve)) {
    auto made = KitCreateBsplineCurve(piece);
    if (!made) return std::nullopt;
    pieces.push_back(std::move(*made));
  }
  return pieces;
}

// Puts the pieces end to end. Where two meet at one point, the weights of the later one are scaled to agree there,
// which leaves its shape alone, so that the point is shared and the knot comes once less. Nothing when a piece cannot
// be read back, or there is none.
std::optional<FlatCurve> Joined(const std::vector<KitBSplineCurve>& kit_pieces) {
  std::vector<FlatCurve> pieces;
  for (const KitBSplineCurve& kit_piece : kit_pieces) {
    std::optional<FlatCurve> piece = Flattened(KitReadBsplineCurve(kit_piece));
    if (!piece) return std::nullopt;
    pieces.push_back(std::move(*piece));
  }
  if (pieces.empty()) return std::nullopt;
  FlatCurve whole = pieces.front();
  const std::size_t order = static_cast<std::size_t>(whole.degree) + 1;
  for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
    const bool meet = Distance(whole.points.back(), piece->points.front()) <= kPointTolerance;
    const double scale = meet ? whole.weights.back() / piece->weights.front() : 1.0;
    const std::size_t shared = meet ? 1 : 0;
    if (meet) whole.knots.pop_back();
    whole.knots.insert(whole.knots.end(), piece->knots.begin() + static_cast<std::ptrdiff_t>(order),
                       piece->knots.end());
    whole.points.insert(whole.points.end(), piece->points.begin() + static_cast<std::ptrdiff_t>(shared),
                        piece->points.end());
    for (std::size_t i = shared; i < piece->weights.size(); ++i) whole.weights.push_back(piece->weights[i] * scale);
  }
  return whole;
}

Ref<st_b_spline_curve> SplineRecordOf(FlatCurve curve) {
  std::vector<double> weights = UsableWeights(curve.weights, curve.points.size());
  Ref<st_b_spline_curve> record = ToSplineRecord({.degree = curve.degree,
                                                  .knots = bspline::GatherKnots(curve.knots),
                                                  .points = std::move(curve.points),
                                                  .weights = std::move(weights)});
  record->closed_curve = Logical::False;
  return record;
}

KitInterval Domain(const FlatCurve& curve) {
  const bspline::Knots knots{curve.knots, curve.degree};
  return {knots.Start(), knots.End()};
}

// The kit takes two parameters closer than its resolution as one, so a piece shorter than twice that, relative to the
// range of the knots as the resolution is, could end where it starts: it is too short to cut.
double ShortestCut(const FlatCurve& curve) { return 2 * my_N_knot_resolution({curve.knots, curve.degree}); }

// The line between the ends of the part of the curve over `range`, each end taken from inside the part; null when an
// end cannot be worked out. Its parameters are the range's.
Ref<st_b_spline_curve> LineBetweenEnds(const FlatCurve& curve, KitInterval range) {
  const bspline::Knots knots{curve.knots, curve.degree};
  const auto point_at = [&](int i) {
    const auto index = static_cast<std::size_t>(i);
    return bspline::Weighted(curve.points[index], curve.weights[index]);
  };
  const Zel_Point3D start = bspline::CurvePoint(knots, range.start, point_at, bspline::Side::Right);
  const Zel_Point3D end = bspline::CurvePoint(knots, range.end, point_at, bspline::Side::Left);
  if (!IsFinite(start) || !IsFinite(end) || !(range.start < range.end)) return nullptr;
  Ref<st_b_spline_curve> line = StraightBspline(start, end);
  line->knots = {range.start, range.end};
  return line;
}

// The part of the piece's interval that lies over the range; without length where the range does not reach it.
KitInterval PartOver(const KitBSplineCurve& piece, KitInterval range) {
  const KitInterval domain = piece.Interval();
  return {std::max(range.start, domain.start), std::min(range.end, domain.end)};
}

// The part of the curve over `range`, within its domain: each piece between the breaks that the range reaches is cut
// by `cut`, which is given the kit's curve of the piece and the part of its interval to keep, and the cut pieces are
// joined. A part too short to cut beside a break is where the curve breaks apart there, a point, and is passed over; a
// range too short to cut in any piece gives the line between its ends. Null when the kit refuses a piece, or fails to
// cut one.
template <typename Cut>
Ref<st_b_spline_curve> CutBetweenBreaks(const FlatCurve& curve, KitInterval range, Cut cut) {
  if (!IsFiniteInterval(range)) return nullptr;
  const double shortest = ShortestCut(curve);
  auto pieces = KitPieces(curve);
  if (!pieces) return nullptr;
  std::erase_if(*pieces, [&](const KitBSplineCurve& piece) { return !(PartOver(piece, range).Length() >= shortest); });
  if (pieces->empty()) return LineBetweenEnds(curve, range);
  for (KitBSplineCurve& piece : *pieces) {
    if (cut(piece, PartOver(piece, range)) != KitStatus::Success) return nullptr;
  }
  const std::optional<FlatCurve> joined = Joined(*pieces);
  return joined ? SplineRecordOf(*joined) : nullptr;
}

// The piece between the trims, however short: too short to cut, the line between its ends. The basis itself where they
// ask for no cut, for none or for the whole curve, or leave the curve; null when a trim is no number, or when the kit
// refuses the piece or fails to cut it.
Ref<st_b_spline_curve> CutToTrims(const Ref<st_b_spline_curve>& basis, KitInterval trims) {
  if (basis->knots.empty() || !IsFiniteInterval(trims)) return nullptr;
  const double hair = Hair(*basis, trims);
  if (!(trims.Length() > 0) || Mismatch(trims, KnotRange(*basis)) <= hair) return basis;
  const std::optional<FlatCurve> curve = Flattened(ToSplineData(*basis));
  if (!curve) return nullptr;
  // A basis that is not clamped ends before its knots do.
  const KitInterval domain = Domain(*curve);
  trims = {SnapIntoRange(trims.start, domain, hair), SnapIntoRange(trims.end, domain, hair)};
  if (!(domain.Contains(trims.start) && domain.Contains(trims.end) && trims.Length() > 0)) return basis;
  return CutBetweenBreaks(*curve, trims, [](KitBSplineCurve& piece, KitInterval part) {
    auto rebuilt = RebuildKitCurve(piece, kRebuildTolerance);
    if (!rebuilt) return rebuilt.Status();
    if (const KitStatus status = KitTrimCurve(*rebuilt, part); status != KitStatus::Success) return status;
    piece = std::move(*rebuilt);
    return KitStatus::Success;
  });
}

}  // namespace

Ref<st_b_spline_curve> OffsetCurveEntity(const st_offset_curve& offset) {
  const Ref<st_b_spline_curve> basis = st_curve_to_bspline(offset.basis_curve);
  return basis ? OffsetSpline(*basis, offset) : nullptr;
}

Ref<st_b_spline_curve> OffsetCurveEntityAlt(const st_offset_curve& offset) {
  Ref<st_b_spline_curve> basis = st_curve_to_bspline_default(offset.basis_curve);
  if (!basis) basis = st_curve_to_bspline(offset.basis_curve);
  if (!basis) return nullptr;
  RemoveShortEndKnotSpans(*basis, kShortSpan);
  return OffsetSpline(*basis, offset);
}

Ref<st_b_spline_curve> ExtractCurveInterval(const st_trimmed_curve& trimmed) {
  const Ref<st_b_spline_curve> basis = st_curve_to_bspline(trimmed.basis_curve);
  if (!basis || basis->knots.empty()) return nullptr;
  KitInterval trims = TrimParameters(trimmed, basis.get());
  if (!IsFiniteInterval(trims)) return nullptr;
  if (trims.start > trims.end) std::swap(trims.start, trims.end);
  const KitInterval knots = KnotRange(*basis);
  trims = {std::max(trims.start, knots.start), std::min(trims.end, knots.end)};
  if (Mismatch(trims, knots) < kSameParameterShare * knots.Length() || !(trims.Length() > 0)) return CopyRecord(basis);

  const std::optional<FlatCurve> curve = Flattened(ToSplineData(*basis));
  if (!curve) return nullptr;
  // A basis that is not clamped ends before its knots do.
  const KitInterval domain = Domain(*curve);
  trims = {domain.Clamp(trims.start), domain.Clamp(trims.end)};
  if (!(trims.Length() > 0)) return nullptr;
  return CutBetweenBreaks(*curve, trims, [](KitBSplineCurve& piece, KitInterval part) {
    auto rest = KitSplitCurveAtParameter(piece, part.start);
    if (!rest) return rest.Status();
    if (!KitSplitCurveAtParameter(*rest, part.end)) return KitStatus::Failure;
    piece = std::move(*rest);
    return KitStatus::Success;
  });
}

void RestrictTrimmedCurveBasis(st_trimmed_curve& trimmed) {
  if (HeldAs<st_b_spline_curve>(trimmed.basis_curve)) {
    if (Ref<st_b_spline_curve> piece = TrimmedCurveToBspline(trimmed)) trimmed.basis_curve->entity = std::move(piece);
    return;
  }
  const KitInterval trims = TrimParameters(trimmed);
  const Ref<st_b_spline_curve> converted = st_curve_to_bspline_default(trimmed);
  if (!converted) return;
  trimmed.basis_curve = st_new_curve_select(converted);
  if (Ref<st_b_spline_curve> piece = CutToTrims(converted, trims)) {
    trimmed.basis_curve->entity = std::move(piece);
  }
}

Ref<st_b_spline_curve> TrimmedCurveToBspline(const st_trimmed_curve& trimmed) {
  const BsplineConversion<st_b_spline_curve> basis = SplineBasis(trimmed);
  if (!basis.bspline) return nullptr;
  const Ref<st_b_spline_curve> piece =
      CutToTrims(basis.bspline, SnapTrims(TrimParameters(trimmed, basis.bspline.get()), *basis.bspline));
  return piece == basis.bspline ? Unshared(basis) : piece;
}

Ref<st_b_spline_curve> ElevatedCurveEntity(const st_b_spline_curve& spline, int rise) {
  const std::optional<FlatCurve> whole = Flattened(ToSplineData(spline));
  if (!whole || whole->degree < 1) return nullptr;
  auto pieces = KitPieces(*whole);
  if (!pieces) return nullptr;
  for (KitBSplineCurve& piece : *pieces) {
    if (piece.ElevateDegree(rise) != KitStatus::Success) return nullptr;
  }
  const std::optional<FlatCurve> joined = Joined(*pieces);
  if (!joined) return nullptr;
  Ref<st_b_spline_curve> raised = SplineRecordOf(*joined);
  raised->header = spline.header;
  return raised;
}

}  // namespace ostrel
