// The non-uniform rational B-spline curve.
#include "toolkit/curves/nurbs_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "nurbs/evaluate.h"
#include "toolkit/curves/polyline.h"
#include "toolkit/curves/refit.h"
#include "toolkit/index_check.h"
#include "toolkit/stream_arrays.h"
#include "util/zel_axis_system.h"

namespace ostrel {
namespace {

// Stores a B-spline curve as knots, control points and optional weights, and evaluates, inverts,
// trims and streams it. New data passes through Assign, which checks it before it replaces
// anything; an empty weight list marks a curve that is not rational. EvalPoint and GetParameter
// both rest on Evaluate, which must only be given parameters within the knots. The NURBS form and
// the polyline are cached, so a change to points or knots has to release or adjust what it makes
// stale. Degree 1 is treated apart, to keep corners sharp.
constexpr IndexCheck kKnotIndex{"util/zel_nurbscurve", 607};
constexpr IndexCheck kMultiplicityIndex{"util/zel_nurbscurve", 613};
constexpr IndexCheck kPointIndex{"util/zel_nurbscurve", 634};
constexpr IndexCheck kWeightIndex{"util/zel_nurbscurve", 643};

// A trim that leaves out less than this share of its own length at either end is no trim.
constexpr double kNegligibleTrim = 1e-3;

// Newton's method for the parameter of a point.
constexpr int kMaxSteps = 10;
constexpr double kSettledStep = 1e-6;
// Below this a tangent, here one shorter than 1e-4, is held too short to divide by.
constexpr double kLeastSquaredSpeed = 1e-8;

// A curve of degree 1 without weights, clamped at both ends, is its control polygon: corner i lies at the knot i + 1.
bool IsPolygon(const Zel_NurbsCurve& curve) {
  return curve.GetDegree() == 1 && !curve.IsRational() && curve.GetKnots().IsClampedAtStart() &&
         curve.GetKnots().IsClampedAtEnd();
}

// The part of a polygon between two parameters, cut out as it is: a refit would round its corners.
Zel_SmartPtr<Zel_NurbsCurve> CutPolygon(const Zel_NurbsCurve& polygon, ParameterRange trim) {
  const ParameterRange domain = polygon.GetDomain();
  // The trim may run backwards or reach past the knots. In a domain of 0 to 3, a trim from 2.5 to
  // 0.5 gives start 0.5 and end 2.5, so the cut always ascends.
  const double start = std::max(std::min(trim.start, trim.end), domain.start);
  const double end = std::min(std::max(trim.start, trim.end), domain.end);
  const std::span<const Zel_Point3D> corners = polygon.GetPoints();
  const bspline::DistinctKnots& knots = polygon.GetKnots().Distinct();
  // A flat knot vector has points + degree + 1 entries, which is two more than the corners for
  // degree 1.
  const std::optional<std::vector<double>> flat =
      bspline::FlattenKnots(knots.values, knots.multiplicities, corners.size() + 2);
  const Zel_Result<Zel_Point3D> first = polygon.EvalPoint(start);
  const Zel_Result<Zel_Point3D> last = polygon.EvalPoint(end);
  // The negated comparison turns away an empty range and also NaN. BuildNurbsCurve answers null
  // with the whole curve.
  if (!flat || !first || !last || !(start < end)) return nullptr;

  std::vector<double> cut_knots{start, start};
  std::vector<Zel_Point3D> points{first.value};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const double at = (*flat)[i + 1];
    // Strict on both sides, because the points at the cuts are added separately and a corner there
    // would come twice. Corners at 0, 1, 2, 3 cut from 0.5 to 2.5 give the knots 0.5, 0.5, 1, 2,
    // 2.5, 2.5 and four points: the two cuts and corners 1 and 2.
    if (start < at && at < end) {
      cut_knots.push_back(at);
      points.push_back(corners[i]);
    }
  }
  cut_knots.insert(cut_knots.end(), {end, end});
  points.push_back(last.value);
  Zel_SmartPtr<Zel_NurbsCurve> cut = Zel_NurbsCurve::Create(1, cut_knots, std::move(points));
  if (cut) cut->SetDimension(polygon.GetDimension());
  return cut;
}

}  // namespace

Zel_NurbsCurve::Zel_NurbsCurve(const Zel_NurbsCurve& other)
    : Identified(other), knots_(other.knots_), points_(other.points_), weights_(other.weights_) {}

Zel_SmartPtr<Zel_NurbsCurve> Zel_NurbsCurve::Create(bspline::CurveData data) {
  Zel_SmartPtr<Zel_NurbsCurve> curve = MakeObject<Zel_NurbsCurve>();
  if (!curve->Assign(std::move(data))) return nullptr;
  if (curve->GetDegree() == 1) curve->polyline_ = Zel_Polyline::Create(curve->points_);
  return curve;
}

Zel_SmartPtr<Zel_NurbsCurve> Zel_NurbsCurve::Create(int degree, std::span<const double> knot_vector,
                                                    std::vector<Zel_Point3D> points, std::vector<double> weights) {
  return Create({degree, bspline::GatherKnots(knot_vector), std::move(points), std::move(weights)});
}

bool Zel_NurbsCurve::Assign(bspline::CurveData data) {
  if (data.weights.size() > data.points.size()) data.weights.resize(data.points.size());
  if (data.points.size() < 2 || data.knots.values.size() < 2 || !bspline::HasWholeNet(data)) return false;
  // Built aside and tested before any member is touched, so a refusal leaves the curve's own data
  // as it was.
  std::optional<KnotVector> knots = KnotVector::Make(data.degree, std::move(data.knots), data.points.size());
  if (!knots) return false;

  knots_ = std::move(*knots);
  points_ = std::move(data.points);
  weights_ = AreRational(data.weights) ? std::move(data.weights) : std::vector<double>();
  return true;
}

double Zel_NurbsCurve::GetKnot(int index) const {
  const std::vector<double>& values = knots_.Distinct().values;
  return values[kKnotIndex(index, values.size())];
}

int Zel_NurbsCurve::GetMultiplicity(int index) const {
  const std::vector<int>& multiplicities = knots_.Distinct().multiplicities;
  return multiplicities[kMultiplicityIndex(index, multiplicities.size())];
}

Zel_Point3D& Zel_NurbsCurve::GetPoint(int index) {
  // The caller writes only after this returns. A reference kept while a cached form is built again
  // can make that form stale.
  ReleaseCaches();
  return points_[kPointIndex(index, points_.size())];
}

double Zel_NurbsCurve::GetWeight(int index) const {
  // Checked against the points, not the weights, so that a bad index throws for a curve without
  // weights too.
  const std::size_t place = kWeightIndex(index, points_.size());
  return IsRational() ? weights_[place] : 1;
}

void Zel_NurbsCurve::StandFor(const Zel_Curve& other) {
  SetOriginType(other.GetType());
  SetDimension(other.GetDimension());
}

void Zel_NurbsCurve::Reparameterize(double start, double end) {
  // Takes the old domain before the knots move. Mapping 0 to 2 onto 10 to 20 sends a trim of 0.5
  // to 1 to 12.5 to 15. The shape stays the same, so the cached polyline is kept.
  const RangeMap map{GetDomain(), {start, end}};
  knots_.MapOnto(map.to);
  nurbs_form_.Reset();
  if (trim_.mode == TrimMode::Parameters) SetTrimParameters(map(trim_.range.start), map(trim_.range.end));
}

int Zel_NurbsCurve::GetStreamSize() const {
  return Zel_Curve::GetStreamSize() + (IsRational() ? 32 : 24) * GetNumPoints() + 9 * GetNumKnots() + 40;
}

int Zel_NurbsCurve::Transform(const Zel_AxisSystem& placement) {
  // An affine map of the curve needs only its control points mapped; weights and knots stay.
  for (Zel_Point3D& point : points_) point = placement.TransformPoint(point);
  return Zel_Curve::Transform(placement);
}

int Zel_NurbsCurve::Serialize(Zel_Stream& stream) {
  Zel_Curve::Serialize(stream);
  // Reading and writing both work on this copy, and the order of the transfers is the stored
  // format. When reading, the curve takes the data over only through Assign.
  bspline::CurveData data = GetData();
  std::uint8_t rational = IsRational();  // when reading, the weights decide
  stream.Transfer(data.degree);
  stream.Transfer(rational);
  TransferSize(stream, data.points);
  TransferSize(stream, data.weights);
  TransferSize(stream, data.knots.values, kStoredKnotSize);
  TransferItems(stream, data.points);
  TransferItems(stream, data.weights);
  TransferKnots(stream, data.knots);
  // The net is tested ahead of Assign because Assign first cuts surplus weights and then tests
  // what remains.
  if (stream.IsReading() && !stream.failed() && !(bspline::HasWholeNet(data) && Assign(std::move(data)))) stream.Fail();
  return stream.Status();
}

Zel_SmartPtr<Zel_Polyline> Zel_NurbsCurve::GetPolyline(double tolerance) const {
  if (!polyline_ && GetDegree() == 1) {
    // A trimmed polygon keeps the part of its corners that its form has; other trimmed curves are tessellated.
    if (!IsTrimmed()) {
      polyline_ = Zel_Polyline::Create(points_);
    } else if (IsPolygon(*this)) {
      const std::span<const Zel_Point3D> corners = GetNurbsCurve()->GetPoints();
      polyline_ = Zel_Polyline::Create(Zel_Array<Zel_Point3D>(corners.begin(), corners.end()));
    }
  }
  return Tessellate(tolerance);
}

Zel_SmartPtr<Zel_NurbsCurve> Zel_NurbsCurve::BuildNurbsCurve() const {
  const ParameterRange trim = GetTrimRange();
  const ParameterRange domain = GetDomain();
  // Scaled by the trim's own length. In a domain of 0 to 10, a trim from 0.005 to 10 has a limit
  // of 0.009995 and counts as none.
  const double negligible = kNegligibleTrim * std::abs(trim.Length());
  if (IsTrimmed() && std::abs(trim.start - domain.start) < negligible && std::abs(trim.end - domain.end) < negligible) {
    // Although the method is const, this drops the trim for good, and the cached forms made under
    // it have to go as well.
    trim_ = {};
    ReleaseCaches();
  }

  Zel_SmartPtr<Zel_NurbsCurve> copy = Duplicate(*this);
  if (trim_.mode != TrimMode::Parameters) return copy;
  Zel_SmartPtr<Zel_NurbsCurve> part =
      IsPolygon(*this) ? CutPolygon(*this, trim) : RefitNurbsCurvePart(copy, trim.start, trim.end);
  // Where cutting or refitting yields nothing, the untrimmed shape is returned rather than null.
  return part ? part : copy;
}

// Requires a parameter within the knots.
Zel_NurbsCurve::PointAndTangent Zel_NurbsCurve::Evaluate(double t) const {
  const KnotVector::Basis basis = knots_.BasisAt(t);
  bspline::HomogeneousCurveJet jet;
  // Only the control points from basis.first on act at t. Points and slopes are summed with their
  // weights still multiplied in, since the tangent of a quotient depends on both sums.
  for (std::size_t j = 0; j < basis.count; ++j) {
    const std::size_t index = basis.first + j;
    const bspline::Homogeneous point = bspline::Weighted(points_[index], IsRational() ? weights_[index] : 1);
    jet[0].AddScaled(basis.values[j], point);
    jet[1].AddScaled(basis.slopes[j], point);
  }
  // Near an end that is not clamped the basis functions add up to less than 1, and a polynomial curve is their bare
  // sum.
  if (!IsRational() || jet[0].w == 0) return {{jet[0].x, jet[0].y, jet[0].z}, {jet[1].x, jet[1].y, jet[1].z}};
  const bspline::CurveJet divided = bspline::DivideByWeight(jet, 1);
  return {divided[0], divided[1]};
}

// The first or the last control point, for a parameter that all but equals the knot at that end.
std::optional<Zel_Point3D> Zel_NurbsCurve::EndPointAt(double t, bool clamped_only) const {
  const auto is_at = [&](double knot, bool clamped) {
    return std::abs(t - knot) < KnotVector::kEndTolerance && (clamped || !clamped_only);
  };
  if (is_at(GetDomain().start, knots_.IsClampedAtStart())) return points_.front();
  if (is_at(GetDomain().end, knots_.IsClampedAtEnd())) return points_.back();
  return std::nullopt;
}

Zel_Result<Zel_Point3D> Zel_NurbsCurve::EvalPoint(double t) const {
  if (const std::optional<Zel_Point3D> end = EndPointAt(t, /*clamped_only=*/true)) return {*end};
  // A clamped end has already been answered above, so the end parameter gets here only when the
  // curve is not clamped there, and it then fails.
  if (!knots_.Contains(t) || t == GetDomain().end) {
    return Zel_Result<Zel_Point3D>::Failure(GeometryStatus::kOutsideDomain);
  }
  return {Evaluate(t).point};
}

// The knot in the middle of those on which the nearest control point acts.
double Zel_NurbsCurve::KnotNear(const Zel_Point3D& point) const {
  const auto squared_distance = [&](const Zel_Point3D& other) { return (other - point).SquaredLength(); };
  // Of equally near points the first counts. For a cubic with knots 0 (four times), 0.5 and 1
  // (four times), nearest point 3 gives 3 + 2 = 5; taking off 4 and then 1 reaches 0 at the knot
  // 0.5.
  auto knots_before = std::ranges::min_element(points_, {}, squared_distance) - points_.begin() + (GetDegree() + 1) / 2;
  for (int i = 0; i < GetNumKnots(); ++i) {
    knots_before -= GetMultiplicity(i);
    if (knots_before <= 0) return GetKnot(i);
  }
  return 0;
}

Zel_Result<double> Zel_NurbsCurve::GetParameter(const Zel_Point3D& point) const {
  double t = KnotNear(point);
  const auto answer = [&](int status) {
    // Clamped whatever the status. If t = 0.9 moves by 0.3 in a domain of 0 to 1, the next pass
    // finds 1.2 outside and the value returned is 1.
    return Zel_Result<double>{std::min(std::max(t, GetDomain().start), GetDomain().end), status};
  };

  // Outlives the pass, so that where the tangent vanishes the previous step is taken again.
  std::optional<double> step;
  for (int steps = 0; steps <= kMaxSteps; ++steps) {
    if (!knots_.Contains(t)) return answer(GeometryStatus::kOutsideDomain);
    const PointAndTangent here = Evaluate(t);
    const Zel_Point3D position = EndPointAt(t, /*clamped_only=*/false).value_or(here.point);
    const double squared_speed = here.tangent.SquaredLength();
    // Drops the offset to the point onto the tangent. A point beside the curve gives step 0 at its
    // foot, so kOk means that the search settled, not that the point lies on the curve.
    if (squared_speed > kLeastSquaredSpeed) step = here.tangent.Dot(point - position) / squared_speed;
    // Without a tangent there is no way on, unless the last step shows one.
    if (!step) return answer(position == point ? GeometryStatus::kOk : GeometryStatus::kOutsideDomain);
    t += *step;
    // The last pass cannot succeed: even a tiny step there ends as kDegenerate.
    if (std::abs(*step) <= kSettledStep && steps < kMaxSteps) return answer(GeometryStatus::kOk);
  }
  return answer(GeometryStatus::kDegenerate);
}

Zel_Point3D Zel_NurbsCurve::GetStartPoint() const {
  return IsTrimmed() || points_.empty() ? TrimStartPoint() : points_.front();
}

Zel_Point3D Zel_NurbsCurve::GetEndPoint() const {
  return IsTrimmed() || points_.empty() ? TrimEndPoint() : points_.back();
}

void Zel_NurbsCurve::Reverse() {
  // A point at t moves to sum - t: in a domain of 2 to 5, 3 becomes 4. Weights must turn with
  // their points.
  const double sum = GetDomain().start + GetDomain().end;
  std::ranges::reverse(points_);
  std::ranges::reverse(weights_);
  knots_.Mirror();
  ReverseTrim(sum);
  ReverseCaches(sum);
}

}  // namespace ostrel
