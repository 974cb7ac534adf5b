// The making of a Ci NURBS surface and the operations that change its net.
#include "ci/surfaces/s_nurbs.h"

#include <algorithm>
#include <cmath>

namespace ostrel::ci {
namespace {

// Whether some weight differs from that of the control point that `reference` names for it.
template <typename Reference>
bool WeightsDiffer(const Ci_MAT_MPOINT& net, const Reference& reference) {
  // Indices run from 1. An empty net has no weight to compare and gives false.
  for (int i = 1; i <= net.rows(); ++i) {
    for (int j = 1; j <= net.cols(); ++j) {
      if (std::abs(net(i, j).w() - reference(i, j).w()) > kEpsilon) return true;
    }
  }
  return false;
}

// Spreads the gap between the first and the last row over all rows.
void CloseRows(Ci_MAT_MPOINT& net) {
  // Row 1 stays, and each later row takes a growing share of the gap, so that the last lands on
  // the first. With 5 rows the shares are 0, 1/4, 1/2, 3/4 and 1. A single row has no gap and is
  // skipped before the division by rows - 1.
  for (int j = 1; j <= net.cols(); ++j) {
    const Zel_Vector3D gap = net(1, j).xyz() - net(net.rows(), j).xyz();
    if (gap.Length() <= kZero) continue;
    for (int i = 2; i <= net.rows(); ++i) net(i, j).set_xyz(net(i, j).xyz() + gap * ((i - 1.0) / (net.rows() - 1)));
  }
}

// Moves the whole row to the plain mean of its positions, in which the weights play no part. The
// sum must be complete before the first point is moved.
void CollapseRow(Ci_MAT_MPOINT& net, int i) {
  Zel_Point3D sum;
  for (int j = 1; j <= net.cols(); ++j) sum += net(i, j).xyz();
  for (int j = 1; j <= net.cols(); ++j) net(i, j).set_xyz(sum / net.cols());
}

// Lets a change written for rows work on columns: it is applied to the transposed net, which is
// then turned back.
template <typename Change>
void ChangeColumns(Ci_MAT_MPOINT& net, const Change& change_rows) {
  Ci_MAT_MPOINT transposed = net.Transposed();
  change_rows(transposed);
  net = transposed.Transposed();
}

// The last knot within the library's tolerance of t, or t.
double SnapToKnot(const ReducedKnots& knots, double t) {
  // The tolerance grows with the length of the domain: a domain from 0 to 10 allows 10 * kEpsilon.
  const double tolerance = std::abs((knots.End() - knots.Start()) * kEpsilon);
  double snapped = t;
  for (const double knot : knots.Domain()) {
    if (std::abs(t - knot) < tolerance) snapped = knot;
  }
  return snapped;
}

// Evenly spread inside each span; no knot is among them.
std::vector<double> SpanSamples(const ReducedKnots& knots, bool rational) {
  // A cubic direction without differing weights has 3 parts, so 2 samples in each span, at 1/3 and
  // 2/3. A rational one has 5 parts and 4 samples.
  const int parts = std::max(knots.degree, 3) + (rational ? 2 : 0);
  // Repeated knots are gathered into one value, so a span without length gets no samples.
  const std::vector<double> breaks = bspline::GatherKnots(knots.Domain()).values;
  std::vector<double> samples;
  for (std::size_t span = 1; span < breaks.size(); ++span) {
    for (int k = 1; k < parts; ++k) samples.push_back(std::lerp(breaks[span - 1], breaks[span], 1.0 * k / parts));
  }
  return samples;
}

}  // namespace

// Nothing is checked here, so a surface may exist whose parts do not fit; RequireFit finds that
// out when it is put to work.
S_NURBS::S_NURBS(int degree_u, int degree_v, Ci_MAT_MPOINT net, Ci_MAT_DOUBLE knots_u, Ci_MAT_DOUBLE knots_v)
    : degree_u_(degree_u),
      degree_v_(degree_v),
      net_(std::move(net)),
      knots_u_(std::move(knots_u)),
      knots_v_(std::move(knots_v)) {}

// The delegated constructor starts from a fresh base, so the attachment has to be handed over
// here. The kept rationality is copied as well, since set_rationnelle may have imposed it. The
// patches are not copied; evalue cuts them again when they are needed.
S_NURBS::S_NURBS(const S_NURBS& other)
    : S_NURBS(other.degree_u_, other.degree_v_, other.net_, other.knots_u_, other.knots_v_) {
  rational_ = other.rational_;
  attach(other.attachment());
}

std::unique_ptr<S_NURBS> S_NURBS::new_nurbs(int degree_u, int degree_v, Ci_MAT_MPOINT net, Ci_MAT_DOUBLE knots_u,
                                            Ci_MAT_DOUBLE knots_v) {
  return std::make_unique<S_NURBS>(degree_u, degree_v, std::move(net), std::move(knots_u), std::move(knots_v));
}

void S_NURBS::set_degres(int degree_u, int degree_v) {
  degree_u_ = degree_u;
  degree_v_ = degree_v;
}

// Drops what was derived from the net, knots and degrees. The shape analysis stays, and only
// raz_forme makes it run again.
void S_NURBS::libere_cache() {
  patches_.reset();
  rational_.reset();
}

void S_NURBS::RequireFit() const {
  if (!Fits()) throw Zel_Ci_ERR_MATRICE_INVALIDE("S_NURBS");
}

bool S_NURBS::est_rationnelle() {
  // Every weight is compared with the first one. An empty net leaves the answer open, so that a
  // net filled in later is still examined.
  if (!rational_ && !net_.empty()) rational_ = WeightsDiffer(net_, [&](int, int) { return net_(1, 1); });
  return rational_.value_or(false);
}

// Each weight is compared with the one in row 1 of its own column. Columns that each have a
// constant weight give false here even when those constants differ, though est_rationnelle is then
// true.
bool S_NURBS::rationnelle_en_u() const {
  return WeightsDiffer(net_, [&](int, int j) { return net_(1, j); });
}

bool S_NURBS::rationnelle_en_v() const {
  return WeightsDiffer(net_, [&](int i, int) { return net_(i, 1); });
}

bool S_NURBS::analyse_forme() {
  // The base returns true only for the call that did the sampling, so the repairs run once for
  // each analysis. The questions asked below come back to this method, leave at this line, and
  // read the finished measurements.
  if (!SURFACE::analyse_forme()) return false;
  // The outer control points lie on the surface's edges only where the knots are clamped.
  const bool clamped_u = knots_u_(1) == u_min() && knots_u_(knots_u_.rows()) == u_max();
  const bool clamped_v = knots_v_(1) == v_min() && knots_v_(knots_v_.rows()) == v_max();
  Bytes before, after;
  // The sampling has already cut patches from the net as it was. Comparing the bytes before and
  // after the repairs keeps those patches when no control point moved.
  net_.AppendValue(before);
  if (clamped_u && est_fermee_u()) CloseRows(net_);
  if (clamped_v && est_fermee_v()) ChangeColumns(net_, CloseRows);
  if (clamped_u && bord_u_min_degenere()) CollapseRow(net_, 1);
  if (clamped_u && bord_u_max_degenere()) CollapseRow(net_, net_.rows());
  if (clamped_v && bord_v_min_degenere()) ChangeColumns(net_, [](Ci_MAT_MPOINT& net) { CollapseRow(net, 1); });
  if (clamped_v && bord_v_max_degenere()) ChangeColumns(net_, [](Ci_MAT_MPOINT& net) { CollapseRow(net, net.rows()); });
  net_.AppendValue(after);
  if (after != before) patches_.reset();
  return true;
}

// The patches and the shape answers are tied to the directions and must go. The kept rationality
// holds, as exchanging rows and columns does not alter the weights.
bool S_NURBS::permute_uv() {
  net_ = net_.Transposed();
  std::swap(degree_u_, degree_v_);
  std::swap(knots_u_, knots_v_);
  patches_.reset();
  raz_forme();
  return true;
}

void S_NURBS::restreint(double s0, double s1, double t0, double t1) {
  RequireFit();
  for (const double edge : {s0, s1, t0, t1}) {
    // Written as a negation so that a NaN is refused too.
    if (!(edge > -kEpsilon && edge < 1 + kEpsilon)) throw Zel_Ci_ERR_MATRICE_PARAMETRE("S_NURBS::restreint");
  }
  // Only the u direction is ever cut, so the surface is turned for the cut in v and turned back.
  // permute_uv also drops the patches and the shape analysis, which RestrictAlongU leaves alone.
  // An end that lies before its start is raised to the start.
  RestrictAlongU(s0, std::max(s0, s1));
  permute_uv();
  RestrictAlongU(t0, std::max(t0, t1));
  permute_uv();
}

void S_NURBS::RestrictAlongU(double s0, double s1) {
  if (std::abs(s0) <= kEpsilon && std::abs(s1 - 1) <= kEpsilon) return;
  // A bound that lies almost on a knot is moved onto it, so that the cut leaves no sliver of a
  // span beside that knot.
  const double start = SnapToKnot(U(), U().At(s0)), end = SnapToKnot(U(), U().At(s1));
  Ci_MAT_MPOINT net;
  Ci_MAT_DOUBLE knots;
  // Each column is the control polygon of a curve in u. All have the same degree and knots and are
  // cut at the same places, so the first sizes the new net and the knots of the last serve for
  // all.
  for (int j = 1; j <= net_.cols(); ++j) {
    C_NURBS column(degree_u_, net_.Column(j), knots_u_);
    column.KeepBetween(start, end);
    if (net.empty()) net.setdim(column.nb_points(), net_.cols());
    net.SetColumn(j, column.points());
    knots = column.knots();
  }
  // Stored only after the loop, because every column is still read from the old net and knots.
  net_ = std::move(net);
  knots_u_ = std::move(knots);
}

void S_NURBS::param_depart(const POINT& target, double& s, double& t) {
  RequireFit();
  const std::vector<double> v_samples = SpanSamples(V(), est_rationnelle());
  std::optional<double> least;
  // Every pair of samples is evaluated: a non-rational bicubic surface of 2 x 2 spans has 4
  // samples each way, so 16 points.
  for (const double u : SpanSamples(U(), est_rationnelle())) {
    for (const double v : v_samples) {
      POINT point;
      evalue(u, v, {&point});
      // The first point is taken whatever its distance; after that only a strictly nearer one
      // replaces it.
      if (const double squared = distance_carree(target, point); !least || squared < *least) {
        least = squared;
        // The samples are in the surface's own parameters, while the caller expects shares from 0
        // to 1.
        s = (u - u_min()) / (u_max() - u_min());
        t = (v - v_min()) / (v_max() - v_min());
      }
    }
  }
}

// Only the net and the knots are written, so cutting patches does not alter the value.
void S_NURBS::AppendValue(Bytes& value) const {
  net_.AppendValue(value);
  knots_u_.AppendValue(value);
  knots_v_.AppendValue(value);
}

}  // namespace ostrel::ci
