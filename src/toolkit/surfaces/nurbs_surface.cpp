// The non-uniform rational B-spline surface.
#include "toolkit/surfaces/nurbs_surface.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "nurbs/evaluate.h"
#include "toolkit/stream_arrays.h"
#include "util/zel_axis_system.h"

namespace ostrel {
namespace {

// Builds, checks, streams and evaluates tensor-product rational B-spline surfaces. The Create
// overloads bring their input into one bspline::SurfaceData, and Assign checks it and fills the
// knots, counts, points and weights; Serialize goes through Assign too when it reads. Points and
// weights lie in flat arrays, row after row along u, so v_count_ is the stride wherever they are
// indexed. GetPoint, Transform and Reparameterize reset the inherited nurbs_form_, because they
// change what it was made from.
constexpr IndexCheck kUKnotIndex{"util/zel_nurbssurf", 714};
constexpr IndexCheck kUMultiplicityIndex{"util/zel_nurbssurf", 720};
constexpr IndexCheck kVKnotIndex{"util/zel_nurbssurf", 726};
constexpr IndexCheck kVMultiplicityIndex{"util/zel_nurbssurf", 732};
constexpr IndexCheck kPointIndex{"util/zel_nurbssurf", 760};
constexpr IndexCheck kWeightIndex{"util/zel_nurbssurf", 776};

// The check runs before the access and turns the signed index into a subscript. The item comes
// back by value, so callers cannot write to the array through it.
template <typename T>
T Checked(const std::vector<T>& items, int index, const IndexCheck& check) {
  return items[check(index, items.size())];
}

// Appends the first `width` items of every row; false when a row has fewer.
template <typename T>
bool AppendRows(const std::vector<std::vector<T>>& rows, std::size_t width, std::vector<T>& items) {
  for (const std::vector<T>& row : rows) {
    // With a width of 3, a row of four gives its first three items and a row of two ends the call.
    // Rows before the short one are then already in `items`, so the caller has to drop them.
    if (row.size() < width) return false;
    items.insert(items.end(), row.begin(), row.begin() + static_cast<std::ptrdiff_t>(width));
  }
  return true;
}

// The number of control points that a flat knot vector is for.
std::size_t PointCount(std::span<const double> knot_vector, int degree) {
  // A flat knot vector has points + degree + 1 entries: 8 knots of degree 3 make 8 - 3 - 1 = 4
  // points. Without the test, a degree too large for the vector would wrap the unsigned
  // subtraction to a huge count.
  return IsIndex(degree, knot_vector.size()) ? knot_vector.size() - static_cast<std::size_t>(degree) - 1 : 0;
}

// Nothing outside the knots. At an end knot only the outermost control point counts, clamped or not.
std::optional<KnotVector::Basis> BasisAt(const KnotVector& knots, std::size_t point_count, double t) {
  const bool at_start = std::abs(t - knots.Range().start) < KnotVector::kEndTolerance;
  const bool at_end = std::abs(t - knots.Range().end) < KnotVector::kEndTolerance;
  // Without points, point_count - 1 would wrap, hence the first condition. The single basis value
  // 1 makes the evaluation give the control point itself: with u at its start and v at its end,
  // that is points_[v_count_ - 1].
  if (point_count > 0 && (at_start || at_end)) {
    return KnotVector::Basis{.first = at_start ? 0 : point_count - 1, .count = 1, .values = {1}};
  }
  // Comes after the end tests, so that a t just outside an end but within the tolerance still
  // evaluates.
  if (!knots.Contains(t)) return std::nullopt;
  return knots.BasisAt(t);
}

// The two counts of a grid that follows later. When reading, the items become that many default ones.
template <typename T>
void TransferGridSize(Zel_Stream& stream, std::size_t& rows, std::size_t& columns, std::vector<T>& items) {
  rows = stream.TransferCount(rows, sizeof(T));
  columns = stream.TransferCount(columns, sizeof(T));
  // When writing, `items` holds the content that is about to go out and must not be replaced.
  if (stream.IsWriting()) return;
  // The counts have just been read, so they are checked against the stream before memory is taken
  // for them. For doubles in 3 rows of 4 columns, the question is whether 4 items of 24 bytes fit.
  // After a failure `items` ends up empty.
  if (!stream.CanHold(static_cast<std::int64_t>(columns), static_cast<std::int64_t>(rows * sizeof(T)))) stream.Fail();
  items.assign(stream.failed() ? 0 : rows * columns, T{});
}

}  // namespace

Zel_SmartPtr<Zel_NurbsSurface> Zel_NurbsSurface::Create(bspline::SurfaceData data, int origin_type) {
  Zel_SmartPtr<Zel_NurbsSurface> surface = MakeObject<Zel_NurbsSurface>();
  surface->origin_type_ = origin_type;
  return surface->Assign(std::move(data)) ? surface : nullptr;
}

Zel_SmartPtr<Zel_NurbsSurface> Zel_NurbsSurface::Create(int u_degree, int v_degree, bspline::DistinctKnots u_knots,
                                                        bspline::DistinctKnots v_knots, const PointGrid& net,
                                                        const WeightGrid& weights, int origin_type) {
  // The width is taken from the first row below, and front() of an empty net would be undefined.
  if (net.empty()) return nullptr;
  bspline::SurfaceData data{u_degree, v_degree, std::move(u_knots), std::move(v_knots), net.size(), net.front().size()};
  if (!AppendRows(net, data.v_count, data.points)) return nullptr;
  // Weights count only when their rows match the net. For a net of 4 rows by 3, two rows of
  // weights are ignored, but four rows of two weights are an error and give null.
  if (weights.size() == net.size() && !AppendRows(weights, data.v_count, data.weights)) return nullptr;
  return Create(std::move(data), origin_type);
}

Zel_SmartPtr<Zel_NurbsSurface> Zel_NurbsSurface::Create(int u_degree, int v_degree,
                                                        std::span<const double> u_knot_vector,
                                                        std::span<const double> v_knot_vector,
                                                        std::vector<Zel_Point3D> points, std::vector<double> weights,
                                                        int origin_type) {
  return Create(
      {u_degree, v_degree, bspline::GatherKnots(u_knot_vector), bspline::GatherKnots(v_knot_vector),
       PointCount(u_knot_vector, u_degree), PointCount(v_knot_vector, v_degree), std::move(points), std::move(weights)},
      origin_type);
}

// Everything is checked on the argument and on locals before the first member changes, so a
// refusal leaves the surface as it was. Serialize relies on this when it reads into an existing
// surface.
bool Zel_NurbsSurface::Assign(bspline::SurfaceData data) {
  // Surplus weights are cut off, not refused: of 15 weights for 12 points the first 12 stay.
  if (data.weights.size() > data.points.size()) data.weights.resize(data.points.size());
  if (!bspline::HasWholeNet(data)) return false;
  std::optional<KnotVector> u_knots = KnotVector::Make(data.u_degree, std::move(data.u_knots), data.u_count);
  std::optional<KnotVector> v_knots = KnotVector::Make(data.v_degree, std::move(data.v_knots), data.v_count);
  if (!u_knots || !v_knots) return false;

  u_knots_ = std::move(*u_knots);
  v_knots_ = std::move(*v_knots);
  u_count_ = data.u_count;
  v_count_ = data.v_count;
  points_ = std::move(data.points);
  // An empty array is what IsRational tests for, so weights that change nothing are dropped here,
  // and evaluation then uses 1 for each point.
  weights_ = AreRational(data.weights) ? std::move(data.weights) : std::vector<double>();
  return true;
}

bspline::SurfaceData Zel_NurbsSurface::GetData() const {
  return {GetUDegree(), GetVDegree(), u_knots_.Distinct(), v_knots_.Distinct(), u_count_, v_count_, points_, weights_};
}

double Zel_NurbsSurface::GetUKnot(int index) const { return Checked(u_knots_.Distinct().values, index, kUKnotIndex); }
double Zel_NurbsSurface::GetVKnot(int index) const { return Checked(v_knots_.Distinct().values, index, kVKnotIndex); }

int Zel_NurbsSurface::GetUMultiplicity(int index) const {
  return Checked(u_knots_.Distinct().multiplicities, index, kUMultiplicityIndex);
}

int Zel_NurbsSurface::GetVMultiplicity(int index) const {
  return Checked(v_knots_.Distinct().multiplicities, index, kVMultiplicityIndex);
}

std::size_t Zel_NurbsSurface::NetIndex(int u_index, int v_index, const IndexCheck& check) const {
  // With 4 points along v, the indices (2, 1) give 2 * 4 + 1 = 9. Each index is checked against
  // its own count; a test of the sum alone would let a v_index that is too large run into the next
  // row.
  return check(u_index, u_count_) * v_count_ + check(v_index, v_count_);
}

Zel_Point3D& Zel_NurbsSurface::GetPoint(int u_index, int v_index) {
  // Only the call itself resets the cached form, so write through the reference before that form
  // is asked for again.
  nurbs_form_.Reset();
  return points_[NetIndex(u_index, v_index, kPointIndex)];
}

double Zel_NurbsSurface::GetWeight(int u_index, int v_index) const {
  return IsRational() ? weights_[NetIndex(u_index, v_index, kWeightIndex)] : 1;
}

void Zel_NurbsSurface::Reparameterize(const ParameterBox& box) {
  const auto map_onto = [&](KnotVector& knots, ParameterRange range) {
    // A range that snaps to the present one is no change, which keeps both the knots and the
    // cached form.
    if (Snapped(range, knots.Range()) == knots.Range()) return;
    knots.MapOnto(range);
    nurbs_form_.Reset();
  };
  map_onto(u_knots_, box.u);
  map_onto(v_knots_, box.v);
}

int Zel_NurbsSurface::GetStreamSize() const {
  // Points are counted at 32 whether or not there are weights. A net of 4 by 3 with two distinct
  // knots each way adds 9 * 4 + 32 * 12 + 52 = 472 to the base size.
  return Zel_Surface::GetStreamSize() + 9 * (GetNumUKnots() + GetNumVKnots()) + 32 * GetNumUPoints() * GetNumVPoints() +
         52;
}

int Zel_NurbsSurface::Transform(const Zel_AxisSystem& placement) {
  // An affine map of a rational B-spline surface is the map of its control points, so weights and
  // knots stay.
  for (Zel_Point3D& point : points_) point = placement.TransformPoint(point);
  nurbs_form_.Reset();
  return GeometryStatus::kOk;
}

int Zel_NurbsSurface::Serialize(Zel_Stream& stream) {
  Zel_Surface::Serialize(stream);
  // A copy serves both directions: writing sends it out, reading overwrites it, and only Assign
  // brings it into the members.
  bspline::SurfaceData data = GetData();
  std::uint8_t rational = IsRational();  // when reading, the weights decide
  std::size_t weight_rows = IsRational() ? u_count_ : 0;
  std::size_t weight_columns = IsRational() ? v_count_ : 0;
  stream.Transfer(data.u_degree);
  stream.Transfer(data.v_degree);
  stream.Transfer(rational);
  TransferGridSize(stream, data.u_count, data.v_count, data.points);
  TransferGridSize(stream, weight_rows, weight_columns, data.weights);
  // The sizes of all arrays go before their contents, because the item transfers below need arrays
  // that already have their final length.
  TransferSize(stream, data.u_knots.values, kStoredKnotSize);
  TransferSize(stream, data.v_knots.values, kStoredKnotSize);
  TransferItems(stream, data.points);
  TransferItems(stream, data.weights);
  TransferKnots(stream, data.u_knots);
  TransferKnots(stream, data.v_knots);
  if (stream.IsWriting() || stream.failed()) return stream.Status();

  // The shape has to agree, not just the total: 2 by 6 weights have as many items as 3 by 4
  // points, but would belong to other points.
  const bool weights_fit = data.weights.empty() || (weight_rows == data.u_count && weight_columns == data.v_count);
  if (!weights_fit || !Assign(std::move(data))) stream.Fail();
  return stream.Status();
}

Zel_Result<Zel_Point3D> Zel_NurbsSurface::EvalPoint(double u, double v) const {
  const std::optional<KnotVector::Basis> along_u = BasisAt(u_knots_, u_count_, u);
  const std::optional<KnotVector::Basis> along_v = BasisAt(v_knots_, v_count_, v);
  if (!along_u || !along_v) return Zel_Result<Zel_Point3D>::Failure(GeometryStatus::kOutsideDomain);

  // Sums weighted points and weights together in homogeneous form and divides once at the end,
  // which is what makes the result rational.
  bspline::Homogeneous sum;
  for (std::size_t i = 0; i < along_u->count; ++i) {
    for (std::size_t j = 0; j < along_v->count; ++j) {
      const std::size_t index = (along_u->first + i) * v_count_ + along_v->first + j;
      sum.AddScaled(along_u->values[i] * along_v->values[j],
                    bspline::Weighted(points_[index], IsRational() ? weights_[index] : 1));
    }
  }
  // Towards a side that is not clamped the basis functions die away, and rounding is all that is left.
  return {std::abs(sum.w) < kParameterTolerance ? Zel_Point3D() : sum.Cartesian()};
}

Zel_SmartPtr<Zel_NurbsSurface> InterpolateNurbsSurface(const InterpolationPlan& u_plan, const InterpolationPlan& v_plan,
                                                       PointGrid samples, int origin_type) {
  const std::optional<PointGrid> net = InterpolateGrid(u_plan, v_plan, std::move(samples));
  if (!net) return nullptr;
  // The empty weight grid has no rows, so it does not match the net and the surface gets no
  // weights.
  return Zel_NurbsSurface::Create(u_plan.degree, v_plan.degree, st_merge_interpolation_knots(u_plan),
                                  st_merge_interpolation_knots(v_plan), *net, {}, origin_type);
}

}  // namespace ostrel
