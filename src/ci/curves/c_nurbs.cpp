// Evaluation, knot operations and interpolation of Ci B-spline curves.
#include "ci/curves/c_nurbs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ostrel::ci {
namespace {

// The curve holds Cartesian control points with separate weights and reduced knots, which number
// points plus degree minus 1. Evaluation and knot insertion multiply the weights in, work on four
// coordinates and divide again. Trimming and clamping rest on insere_noeud, which raises the knots
// at a cut until a control point lies on the curve. Interpolation switches a copy to full knots to
// build its matrix, then solves for weighted points and projects them back.
template <typename Cell>
std::vector<Cell> Stretch(const MatrixOf<Cell>& column, int first, int count) {
  const std::span<const Cell> cells = column.cells().subspan(first - 1, count);
  return {cells.begin(), cells.end()};
}

// `after` counts the cells that stay in front of the new one, so 0 puts it first and rows() puts
// it last.
template <typename Cell>
std::vector<Cell> WithInserted(const MatrixOf<Cell>& column, int after, const Cell& cell) {
  std::vector<Cell> cells = Stretch(column, 1, column.rows());
  cells.insert(cells.begin() + after, cell);
  return cells;
}

}  // namespace

void C_NURBS::RequireFit(const char* where) const {
  if (!Knots().Fits(nb_points())) throw Zel_Ci_ERR_MATRICE_INVALIDE(where);
}

int C_NURBS::projette_points() {
  for (M_POINT& point : points_.cells()) point.depondere();
  return nb_points();
}

void C_NURBS::evalue_param(double t, const CurveOutputs& outputs) const {
  if (!Knots().Fits(nb_points())) return;
  if (const auto span = KnotSpan::Of(Knots(), t)) {
    span->Evaluate(t, span->Gather([&](int i) { return points_(i).weighted(); }), outputs);
  }
}

void C_NURBS::inverse() {
  RequireFit("C_NURBS::inverse");
  // Read before the reversal, which moves this knot to the front. Subtracting from it keeps the
  // knots ascending: 0, 0, 1, 3, 3 becomes 0, 0, 2, 3, 3.
  const double last = knots_(nb_noeuds());
  std::ranges::reverse(points_.cells());
  std::ranges::reverse(knots_.cells());
  for (double& knot : knots_.cells()) knot = last - knot;
}

void C_NURBS::repolage(double t_o, double t_f) {
  RequireFit("C_NURBS::repolage");
  // The negated comparison also turns away a NaN at either end. An interval wholly outside 0..1
  // leaves the curve as it is.
  if (!(t_o <= t_f) || t_f <= 0 || t_o >= 1) return;
  const double tolerance = (t_max() - t_min()) * kEpsilon;
  const double wanted_start = Knots().At(std::max(t_o, 0.0)), wanted_end = Knots().At(std::min(t_f, 1.0));
  // An end beside a knot moves onto it, inwards where it has the choice, so that no sliver of a span is left.
  double start = wanted_start;
  std::optional<double> end;
  // The start takes the last knot within tolerance and the end the first, which is what moves both
  // inwards.
  for (const double knot : Knots().Domain()) {
    if (std::abs(wanted_start - knot) < tolerance) start = knot;
    if (std::abs(wanted_end - knot) < tolerance && !end) end = knot;
  }
  if (end.value_or(wanted_end) - start < tolerance) {
    BecomeSegment(start, end.value_or(wanted_end));
  } else {
    KeepBetween(start, end.value_or(wanted_end));
  }
}

void C_NURBS::BecomeSegment(double start, double end) {
  POINT from, to;
  // Both ends are evaluated before setdim, while the old points and knots still describe the
  // curve.
  evalue_param(start, {&from});
  evalue_param(end, {&to});
  points_.setdim(degree_ + 1, 1);
  // Evenly spaced control points keep the degree and give a straight line at constant speed.
  // Assigning a POINT sets the weight to 1.
  for (int i = 0; i <= degree_; ++i) points_(i + 1) = POINT(Lerp(from.xyz(), to.xyz(), 1.0 * i / degree_));
  knots_ = BezierKnots(degree_);
}

COURBE& C_NURBS::normalise(double x_min, double x_max, double y_min, double y_max) {
  for (M_POINT& point : points_.cells()) {
    point.set_x((point.x() - x_min) / (x_max - x_min));
    point.set_y((point.y() - y_min) / (y_max - y_min));
  }
  return *this;
}

void C_NURBS::transforme(const Ci_MAT_DOUBLE& matrix) {
  for (M_POINT& point : points_.cells()) point.set(transforme_point(point.xyz(), matrix));
}

// Projects the target on the chord of each span, and keeps the best of the curve points found so.
double C_NURBS::param_depart(const POINT& target) const {
  RequireFit("C_NURBS::param_depart");
  double best = 0, least = distance_carree(target, PointAt(0));
  double previous = 0;
  for (const double knot : Knots().Domain()) {
    const double u = (knot - t_min()) / (t_max() - t_min());
    // Skips the start and repeated knots, which bound no span. The end of the domain is let
    // through, so the last span is tried however short it is.
    if (u - previous < kEpsilon && u < 1) continue;
    const POINT from = PointAt(previous);
    const L_VECTEUR chord = PointAt(u) - from;
    const double squared_chord = produit_scalaire(chord, chord);
    // The share of the chord at which the target projects. A span whose ends coincide has no chord
    // direction, so its middle is tried.
    const double share = squared_chord > kZero ? produit_scalaire(target - from, chord) / squared_chord : 0.5;
    const double candidate = std::lerp(previous, u, std::clamp(share, 0.0, 1.0));
    if (const double squared = distance_carree(target, PointAt(candidate)); squared < least) {
      least = squared;
      best = candidate;
    }
    previous = u;
  }
  return best;
}

// A knot t placed after knot `span` replaces degree - 1 points by `degree` new ones, each cutting
// a leg of the old polygon. For degree 2 on knots 0, 0, 1, 1 and t = 0.5, span is 2 and the points
// become P1, the middles of P1P2 and P2P3 (with equal weights), and P3.
void C_NURBS::insere_noeud(double t) {
  RequireFit("C_NURBS::insere_noeud");
  const int span = t <= t_min() ? degree_ : Knots().Span(t, bspline::Side::Right);
  const auto cut_leg = [&](int i) {
    const double length = knots_(i + degree_ - 1) - knots_(i - 1);
    const double fraction = std::abs(length) <= kZero ? 0.5 : (t - knots_(i - 1)) / length;
    return M_POINT::Control(Blend(points_(i - 1).weighted(), points_(i).weighted(), fraction));
  };
  // The new points go into a separate column because cut_leg still reads the old points and knots.
  // Both are replaced only after the last cut.
  Ci_MAT_MPOINT points(WithInserted(points_, span, cut_leg(span + 1)));
  for (int i = span - degree_ + 2; i <= span; ++i) points(i) = cut_leg(i);
  points_ = std::move(points);
  knots_ = Ci_MAT_DOUBLE(WithInserted(knots_, span, t));
}

void C_NURBS::KeepBetween(double start, double end) {
  RequireFit("C_NURBS::KeepBetween");
  if (!(t_min() <= start && start <= end && end <= t_max()) || !std::ranges::is_sorted(knots_.cells())) {
    throw Zel_Ci_ERR_MATRICE_PARAMETRE("C_NURBS::KeepBetween");
  }
  // Cuts are counted by exact equality, so a cut that already has `degree` equal knots gets no
  // more.
  for (const double cut : {start, end}) {
    for (auto held = std::ranges::count(knots_.cells(), cut); held < degree_; ++held) insere_noeud(cut);
  }
  // Control point i goes with the knots i to i + p - 1, so the curve passes through it where these are equal.
  const std::span<const double> knots = knots_.cells();
  // `first` is where the last `degree` knots equal to start begin, and `last` is the first knot
  // equal to end. With degree 2 and knots 0, 0, 0.5, 0.5, 1, 1, keeping 0.5 to 1 gives 3 and 5:
  // three points and the four knots 0.5, 0.5, 1, 1.
  const int first = static_cast<int>(std::ranges::upper_bound(knots, start) - knots.begin()) - degree_ + 1;
  const int last = static_cast<int>(std::ranges::lower_bound(knots, end) - knots.begin()) + 1;
  // An empty interval would leave too few points for the degree, so the one point is repeated
  // degree + 1 times.
  if (start == end) {
    points_ = Ci_MAT_MPOINT(std::vector(degree_ + 1, points_(first)));
    knots_ = BezierKnots(degree_, start, end);
  } else {
    points_ = Ci_MAT_MPOINT(Stretch(points_, first, last - first + 1));
    knots_ = Ci_MAT_DOUBLE(Stretch(knots_, first, last - first + degree_));
  }
}

bool C_NURBS::IsClamped() const { return knots_(1) == t_min() && knots_(nb_noeuds()) == t_max(); }

// For degree 2, knots 0, 0, 1, 1 become 0, 0, 0, 1, 1, 1. In this form Fits fails, so evaluation
// writes nothing and the shape operations throw until noeuds_reduits is called.
bool C_NURBS::noeuds_complets() {
  if (!Knots().Fits(nb_points()) || !IsClamped()) return false;
  knots_ = Ci_MAT_DOUBLE(WithInserted(knots_, nb_noeuds(), knots_(nb_noeuds())));
  knots_ = Ci_MAT_DOUBLE(WithInserted(knots_, 0, knots_(1)));
  return true;
}

bool C_NURBS::noeuds_reduits() {
  if (degree_ < 1 || nb_points() <= degree_ || nb_noeuds() != nb_points() + degree_ + 1) return false;
  knots_ = Ci_MAT_DOUBLE(Stretch(knots_, 2, nb_noeuds() - 2));
  // Dropping the outer knots can leave unclamped ends, and knots are then inserted there.
  if (!IsClamped()) bloque_extremites();
  return true;
}

double C_NURBS::fonction_base(int i, int k, double t) const {
  const bspline::Knots full{knots_.cells(), k};
  if (k < 0 || k > bspline::kMaxDegree || i < 1 || i > full.PointCount()) return 0;
  // No span begins at the last knot, so the value there is taken from the left.
  return bspline::OneBasisValue(full, i - 1, t, t == knots_(nb_noeuds()) ? bspline::Side::Left : bspline::Side::Right);
}

void C_NURBS::AppendValue(Bytes& value) const {
  points_.AppendValue(value);
  knots_.AppendValue(value);
  AppendNumber<std::int32_t>(value, degree_);
}

std::optional<Ci_MAT_DOUBLE> C_BSPLINE::matN_inv_p(const Ci_MAT_DOUBLE& parameters) const {
  const int count = parameters.rows();
  // The knots are extended on a copy, which leaves this curve in reduced form.
  C_NURBS full = *this;
  if (nb_noeuds() != count + degre() - 1 || !full.noeuds_complets()) {
    std::fputs("C_BSPLINE::matN_inv_p : param et vecteur_nodal incompatibles\n", stderr);
    return std::nullopt;
  }
  Ci_MAT_DOUBLE matrix(count, count);
  for (int i = 1; i <= count; ++i) {
    for (int j = 1; j <= count; ++j) matrix(i, j) = full.fonction_base(j, degre(), parameters(i));
  }
  try {
    matrix.inverse();
  } catch (const Zel_Ci_ERR_NOMMEE& error) {
    error.print();
    return std::nullopt;
  }
  return matrix;
}

std::optional<C_NURBS> interpole_courbe(const Ci_MAT_MPOINT& points, const Ci_MAT_DOUBLE& parameters,
                                        const Ci_MAT_DOUBLE& knots, int degree, std::optional<Ci_MAT_DOUBLE>& cache) {
  // A filled cache is used without comparing it to the knots or parameters, so the caller must
  // empty it when either changes. A failure leaves it empty, and the next call tries again.
  if (!cache) cache = C_BSPLINE(degree, points, knots).matN_inv_p(parameters);
  if (!cache) return std::nullopt;
  Ci_MAT_MPOINT weighted = points;
  // The solve is linear only in coordinates with the weight multiplied in. projette_points divides
  // the solved weights out again.
  for (M_POINT& point : weighted.cells()) point.pondere();
  std::optional<C_NURBS> curve(std::in_place, degree, *cache * weighted, knots);
  curve->projette_points();
  return curve;
}

Ci_MAT_DOUBLE BezierKnots(int degree, double start, double end) {
  Ci_MAT_DOUBLE knots(2 * degree, 1);
  for (int k = 1; k <= knots.rows(); ++k) knots(k) = k <= degree ? start : end;
  return knots;
}

}  // namespace ostrel::ci
