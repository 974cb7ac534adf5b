// Points and derivatives of a Ci NURBS surface: through its patches, or directly through its iso-curves.
#include <algorithm>
#include <cmath>

#include "ci/surfaces/s_nurbs.h"

namespace ostrel::ci {
namespace {

// At a pole the normal is looked for this far away, and then up to ten times as far.
constexpr double kProbeStep = 0.01;
constexpr int kProbeCount = 10;

// Both ends count as inside, so a point on the seam keeps its side. With a domain from 0 to 4, 9
// becomes 1 and -1 becomes 3; whole turns go to the end on the side they came from, 8 to 4 and -4
// to 0. fmod keeps the sign of t - start, which is why a rest below the start is added to the end.
double Wrapped(double t, double start, double end) {
  if (t >= start && t <= end) return t;
  const double rest = std::fmod(t - start, end - start);
  return t > end ? (rest == 0 ? end : start + rest) : (rest == 0 ? start : end + rest);
}

// A parameter beside t. It stays inside the domain: beyond a pole the surface is inside out, and its normal reversed.
double Probe(double t, double step, double start, double end) {
  // The step is in parameter units. It goes up from a t near zero and down from any other, and the
  // opposite way is tried when that leaves the domain: from 1 in a domain from 0 to 1, a step of
  // 0.01 gives 0.99.
  const double way = std::abs(t) < kProbeStep ? step : -step;
  for (const double probe : {t + way, t - way}) {
    if (probe >= start && probe <= end) return probe;
  }
  // Neither side fits in a domain shorter than the step, so t moves towards the middle by that
  // share instead. From 0 in a domain from 0 to 0.005, a step of 0.01 gives 0.000025.
  return std::lerp(t, (start + end) / 2, step);
}

// The first knot of each span that is not empty, or of the first `wanted` of them.
std::vector<int> FilledSpans(const ReducedKnots& knots, int wanted) {
  std::vector<int> spans;
  // The domain runs from knot number `degree` to knot number rows - degree + 1. For degree 3 and
  // the knots 0 0 0 1 1 2 2 2, k runs from 3 to 5, and span 4 is left out because it is empty,
  // which gives 3 and 5.
  for (int k = knots.degree; k <= knots.knots.rows() - knots.degree; ++k) {
    if (knots.knots(k) < knots.knots(k + 1)) spans.push_back(k);
  }
  if (wanted > 0 && wanted < std::ssize(spans)) spans.resize(wanted);
  return spans;
}

// Needs at least one span. Those left out have no length, so the upper knots of the others still
// join up: spans 3 and 5 of 0 0 0 1 1 2 2 2 give 0, 1, 2.
Ci_MAT_DOUBLE Breaks(const Ci_MAT_DOUBLE& knots, const std::vector<int>& spans) {
  std::vector<double> breaks{knots(spans.front())};
  for (const int span : spans) breaks.push_back(knots(span + 1));
  return Ci_MAT_DOUBLE(breaks);
}

std::unique_ptr<OBJET> MakePatch(const Ci_MAT_MPOINT& bezier, bool rational) {
  if (rational) return std::make_unique<PATCHR>(bezier_vers_patchr(bezier));
  Ci_MAT_POINT points(bezier.rows(), bezier.cols());
  for (int k = 1; const M_POINT& point : bezier.cells()) points(k++).depuis_stocke(point);
  return std::make_unique<PATCH>(bezier_vers_patch(points));
}

// With the other parameter fixed, the net reduces to one control point for each index in this
// direction, while the degree and knots carry over unchanged.
template <typename PointAt>
std::optional<C_NURBS> IsoCurve(const ReducedKnots& along, int point_count, const PointAt& point_at) {
  Ci_MAT_MPOINT points(point_count, 1);
  for (int i = 1; i <= point_count; ++i) points(i) = M_POINT::Control(point_at(i));
  return std::optional<C_NURBS>(std::in_place, along.degree, std::move(points), along.knots);
}

}  // namespace

// Works in two stages. For each row of patches, every net column is first turned into Bezier
// points along u; each patch of that row then converts those results along v. The first stage is
// thus done once for a row and shared by its patches.
const MULPATCH& S_NURBS::Decompose(int patches_u, int patches_v) {
  RequireFit();
  const bool rational = est_rationnelle();
  const std::vector<int> spans_u = FilledSpans(U(), patches_u), spans_v = FilledSpans(V(), patches_v);
  auto grid = std::make_unique<MULPATCH>(static_cast<int>(spans_u.size()), static_cast<int>(spans_v.size()));
  grid->breaks_u = Breaks(knots_u_, spans_u);
  grid->breaks_v = Breaks(knots_v_, spans_v);

  // When the surface counts as non-rational, a weight of 1 replaces the stored one, in keeping
  // with the plain patches that MakePatch then builds.
  const auto control = [&](int i, int j) { return bspline::Weighted(net_(i, j).xyz(), rational ? net_(i, j).w() : 1); };
  std::vector<SpanPoints> columns(net_.cols());
  Ci_MAT_MPOINT bezier(degree_u_ + 1, degree_v_ + 1);
  for (int row = 1; row <= grid->rows(); ++row) {
    const KnotSpan along_u(U(), spans_u[row - 1]);
    for (int j = 1; j <= net_.cols(); ++j) {
      columns[j - 1] = along_u.ToBezier(along_u.Gather([&](int i) { return control(i, j); }));
    }
    for (int column = 1; column <= grid->cols(); ++column) {
      const KnotSpan along_v(V(), spans_v[column - 1]);
      for (int i = 0; i <= degree_u_; ++i) {
        const SpanPoints points = along_v.ToBezier(along_v.Gather([&](int j) { return columns[j - 1][i]; }));
        for (int j = 0; j <= degree_v_; ++j) bezier(i + 1, j + 1) = M_POINT::Control(points[j]);
      }
      (*grid)(row, column).patch = MakePatch(bezier, rational);
    }
  }
  // The old grid is replaced only when the new one is complete. The returned reference lasts until
  // the patches are dropped or cut again.
  patches_ = std::move(grid);
  return *patches_;
}

void S_NURBS::WrapIntoDomain(double& u, double& v) {
  RequireFit();
  // The first question starts the shape analysis, which samples through evalue and so comes back
  // here; it is then told that the surface is not closed, and the parameters pass unchanged.
  if (est_fermee_u()) u = Wrapped(u, u_min(), u_max());
  if (est_fermee_v()) v = Wrapped(v, v_min(), v_max());
}

PointStatus S_NURBS::evalue(double u, double v, const SurfaceOutputs& outputs) {
  // Must come before patches_ is read, since the analysis that it may start can move control
  // points and drop the patches.
  WrapIntoDomain(u, v);
  const PointStatus status = (patches_ ? *patches_ : Decompose()).evalue_uv(u, v, outputs);
  // A grid cut for the first spans only does not cover the whole domain; where it has no patch,
  // the iso-curves answer.
  return status == PointStatus::NoPatch ? evalue_direct(u, v, outputs) : status;
}

PointStatus S_NURBS::evalue_robuste(double u, double v, const SurfaceOutputs& outputs) {
  // The probes below are placed around u and v and held within the domain, so the parameters must
  // be wrapped here already. Wrapping them again in evalue changes nothing.
  WrapIntoDomain(u, v);
  L_VECTEUR own_du, own_dv;
  // Both derivatives get a place even when the caller wants neither, because the normal may have
  // to be rebuilt from them.
  SurfaceOutputs here = outputs;
  if (!here.du) here.du = &own_du;
  if (!here.dv) here.dv = &own_dv;
  if (evalue(u, v, here) == PointStatus::Regular) return PointStatus::Regular;

  for (int probe = 1; probe <= kProbeCount; ++probe) {
    const double near_u = Probe(u, probe * kProbeStep, u_min(), u_max());
    const double near_v = Probe(v, probe * kProbeStep, v_min(), v_max());
    L_VECTEUR du, dv, duu, dvv;
    const auto is_regular = [&](double at_u, double at_v) {
      return evalue(at_u, at_v, {.du = &du, .dv = &dv, .duu = &duu, .dvv = &dvv}) == PointStatus::Regular;
    };
    // Where a step in u leaves the trouble behind, it is the derivative in v that vanishes, and the other way round.
    const bool u_step_helps = is_regular(near_u, v), v_step_helps = is_regular(u, near_v);
    // The diagonal neighbour must be evaluated last: du, dv, duu and dvv are shared by all three
    // probes, and the values used below are those it leaves behind. If it fails, or neither single
    // step helps, a longer step is tried.
    if (!is_regular(near_u, near_v) || !(u_step_helps || v_step_helps)) continue;
    // For example, where the edge at u_min is drawn into a point, a step in v stays on that point
    // and a step in u leaves it. The derivative in v is then the one to borrow.
    if (!v_step_helps) {
      *here.dv = dv;
      if (here.duu && here.dvv) *here.dvv = dvv;
    } else if (!u_step_helps) {
      *here.du = du;
      if (here.duu) *here.duu = duu;
    }
    // At a lone degenerate point both derivatives are kept, and only the neighbour can give a normal.
    const bool lone = u_step_helps && v_step_helps;
    if (here.normal) here.normal->set(lone ? produit_vectoriel(du, dv) : produit_vectoriel(*here.du, *here.dv));
    break;
  }
  // The status stays Degenerate even when a neighbour supplied the values. If no probe helped, the
  // outputs are as evalue left them.
  return PointStatus::Degenerate;
}

// The result is still homogeneous. Its weight must not be divided out here, because it serves as a
// control point for the evaluation in the other direction.
Homogeneous S_NURBS::RowAt(int i, const KnotSpan& span, double v) const {
  return span.PointAt(v, span.Gather([&](int j) { return net_(i, j).weighted(); }));
}

Homogeneous S_NURBS::ColumnAt(int j, const KnotSpan& span, double u) const {
  return span.PointAt(u, span.Gather([&](int i) { return net_(i, j).weighted(); }));
}

PointStatus S_NURBS::evalue_direct(double u, double v, const SurfaceOutputs& outputs) const {
  RequireFit();
  const auto along_u = KnotSpan::Of(U(), u), along_v = KnotSpan::Of(V(), v);
  // Without a span in both directions nothing is written to the outputs.
  if (!along_u || !along_v) return PointStatus::Degenerate;

  L_VECTEUR du, dv;
  // The rows taken at v are the control points of the iso-curve that runs in u, which gives the
  // point, its weight and the derivatives in u.
  along_u->Evaluate(u, along_u->Gather([&](int i) { return RowAt(i, *along_v, v); }),
                    {.point = outputs.point, .first = &du, .second = outputs.duu, .weight = outputs.weight});
  if (outputs.du) *outputs.du = du;
  // Spares the second curve when nothing asked for depends on it. Regular then does not mean that
  // the derivatives were examined.
  if (!outputs.dv && !outputs.normal && !outputs.dvv) return PointStatus::Regular;

  along_v->Evaluate(v, along_v->Gather([&](int j) { return ColumnAt(j, *along_u, u); }),
                    {.first = &dv, .second = outputs.dvv});
  if (outputs.dv) *outputs.dv = dv;
  if (outputs.normal) outputs.normal->set(produit_vectoriel(du, dv));
  return StatusOfDerivatives(du.xyz(), dv.xyz());
}

// Every net column is evaluated at the same u, so the span is looked up once. Parts that do not
// fit give no curve here, where evalue would throw.
std::optional<C_NURBS> S_NURBS::courbe_iso_u(double s) const {
  const double u = U().At(s);
  const auto span = Fits() ? KnotSpan::Of(U(), u) : std::nullopt;
  if (!span) return std::nullopt;
  return IsoCurve(V(), net_.cols(), [&](int j) { return ColumnAt(j, *span, u); });
}

// The mirror of courbe_iso_u: each net row gives one control point, and the curve takes its degree
// and knots from u.
std::optional<C_NURBS> S_NURBS::courbe_iso_v(double t) const {
  const double v = V().At(t);
  const auto span = Fits() ? KnotSpan::Of(V(), v) : std::nullopt;
  if (!span) return std::nullopt;
  return IsoCurve(U(), net_.rows(), [&](int i) { return RowAt(i, *span, v); });
}

}  // namespace ostrel::ci
