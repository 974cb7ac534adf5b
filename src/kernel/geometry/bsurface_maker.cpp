/*
 * Turns a rectangle of a surface's parameters into one B-surface by the first route that fits.
 * MakeBSurface checks the box, then asks FromStructure, which cuts an existing B-surface or
 * multiplies two B-curves when the surface is swept or spun. What has no such structure goes to
 * GridFit, which lays bicubic patches over a grid and refines it until they follow the surface.
 * The routes share one layout of the net: v runs fastest, so vertex (i, j) stands at i * columns +
 * j. The marks for closed sides come last, read from the finished vertices.
 */
#include "kernel/geometry/bsurface_maker.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "kernel/error.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/bcurve_maker.h"
#include "kernel/geometry/profile_surfaces.h"
#include "kernel/geometry/surface_chart.h"

namespace ostrel::kernel {
namespace {

using bspline::Homogeneous;
using bspline::Weighted;
using Form = BSurface::Form;

struct MadeForm {
  Form form;
  // True for a cut B-surface, or where both curves of a product came out exact. A grid fit leaves
  // it false.
  bool exact = false;
};

// The surface whose vertex (i, j) is place(vertex i of one curve, vertex j of the other). That is the surface of all
// place(a(u), b(v)) when `place` is affine in each argument.
template <typename Place>
MadeForm Product(const BCurveMaker::Made& along_u, const BCurveMaker::Made& along_v, const Place& place) {
  const BCurve::Form& a = along_u.curve->form();
  const BCurve::Form& b = along_v.curve->form();
  Form form{.u = a.axis, .v = b.axis, .rational = a.rational || b.rational};
  for (const Homogeneous& first : a.vertices) {
    for (const Homogeneous& second : b.vertices) {
      // Weights multiply as the basis functions do: 0.5 along u and 0.8 along v give 0.4. With the
      // second curve in the inner loop, v runs fastest.
      form.vertices.push_back(Weighted(place(first.Cartesian(), second.Cartesian()), first.w * second.w));
    }
  }
  return {std::move(form), along_u.exact && along_v.exact};
}

// Planes, and what is swept or spun from a curve.
class ProductMaker {
 public:
  // Each of the two curves gets half of the tolerance, so that their errors together stay within
  // the whole.
  ProductMaker(const UvBox& box, bool rational, double tolerance)
      : box_(box), rational_(rational), tolerance_(tolerance / 2) {}

  // The line starts at the origin, so its points are pure offsets, and adding them to the section
  // is affine in both arguments, as Product requires.
  MadeForm Sweep(const CurvePtr& section, const Vector& direction) const {
    return Product(Stretch(section, box_.u, tolerance_),
                   Stretch(std::make_shared<Line>(Vector(), direction), box_.v, tolerance_),
                   [](const Vector& point, const Vector& offset) { return point + offset; });
  }

  // The meridian has to be made first, because the arc's tolerance depends on how far its vertices
  // lie from the axis. The arc is made on a unit circle, and an error there grows with the radius:
  // a tolerance of 1e-5 is halved to 5e-6, and at radius 10 the arc must keep to 5e-7. Starting at
  // kResolution avoids a division by zero for a meridian on the axis.
  MadeForm Spin(const CurvePtr& profile, const Vector& base, const Vector& axis, Param angle) const {
    const BCurveMaker::Made meridian = Stretch(profile, box_[Other(angle)], tolerance_);
    double radius = kResolution;
    for (const Homogeneous& vertex : meridian.curve->form().vertices) {
      radius = std::max(radius, Across(vertex.Cartesian() - base, axis).Length());
    }
    const BCurveMaker::Made arc =
        Stretch(std::make_shared<Conic>(Frame({}, kUnitZ, kUnitX), 1), box_[angle], tolerance_ / radius);
    // The unit circle's x and y are the cosine and sine of the angle, and the turned point is
    // affine in them.
    const auto place = [&](const Vector& point, const Vector& turn) {
      return base + Turn(point - base, axis, turn.x, turn.y);
    };
    // The curve passed first runs along u, so when the angle is u the arc leads and the lambda
    // swaps the arguments back.
    if (angle == Param::V) return Product(meridian, arc, place);
    return Product(arc, meridian, [&](const Vector& turn, const Vector& point) { return place(point, turn); });
  }

 private:
  BCurveMaker::Made Stretch(const CurvePtr& curve, Interval interval, double tolerance) const {
    return BCurveMaker().Make(curve, interval, {.rational = rational_, .tolerance = tolerance});
  }

  UvBox box_;
  bool rational_;
  double tolerance_;
};

// Cuts every line of the net that runs along u, and hands the result back with u and v exchanged.
Form CutAndTranspose(const Form& whole, Interval interval) {
  const auto rows = static_cast<std::size_t>(whole.u.VertexCount());
  const auto columns = static_cast<std::size_t>(whole.v.VertexCount());
  // The old v becomes u here. Each cut line is then appended as one row, which is what exchanges
  // the directions.
  Form form{.u = whole.v, .rational = whole.rational};
  for (std::size_t j = 0; j < columns; ++j) {
    BCurve::Form line{.axis = whole.u, .rational = whole.rational};
    // A closed line is cut as a periodic one, so that the interval may cross its seam.
    line.axis.periodic = whole.u.periodic || whole.u.closed;
    for (std::size_t i = 0; i < rows; ++i) line.vertices.push_back(whole.vertices[i * columns + j]);
    const BCurvePtr cut = BCurveMaker().Make(std::make_shared<BCurve>(std::move(line)), interval, {}).curve;
    // Overwritten for each line. This relies on the cuts sharing one axis, as they come from the
    // same knots and the same interval.
    form.v = cut->form().axis;
    form.vertices.insert(form.vertices.end(), cut->form().vertices.begin(), cut->form().vertices.end());
  }
  return form;
}

// Bicubic patches through the points and derivatives of a grid, whose lines are doubled wherever a patch misses the
// surface in its middle or in that of a side. The mixed derivative is taken from the neighbours in the grid.
class GridFit {
 public:
  GridFit(const SurfaceChart& chart, const UvBox& box, double tolerance)
      : chart_(chart), tolerance_(tolerance), lines_{chart.Breaks(Param::U, box.u), chart.Breaks(Param::V, box.v)} {}

  // A fit is returned only after a round in which Refine adds no line. Otherwise the next round
  // interpolates the denser grid, up to the limits on rounds and nodes. Dividing by the size of v
  // avoids a product: 100 by 100 lines pass, 101 by 100 do not.
  Form Run() && {
    for (int round = 0;; ++round) {
      Require(round < kMaxRounds && lines_.u.size() <= kMaxNodes / lines_.v.size(), PK_ERROR_cant_make_bspline,
              "the surface cannot be followed");
      const BSurface fitted(Interpolate());
      if (!Refine(fitted)) return fitted.form();
    }
  }

 private:
  static constexpr int kMaxRounds = 20;
  static constexpr std::size_t kMaxNodes = 10000;

  // A control point lies beside a node, by a multiple of the derivative there.
  struct Handle {
    std::size_t node = 0;
    double reach = 0;
  };

  // Nodes return in each round and tested middles often become nodes, so evaluations are kept. The
  // reference stays valid while others are added, since a std::map does not move its elements;
  // Interpolate holds one across calls to Twist.
  const SurfacePoint& At(double u, double v) {
    const auto found = known_.find({u, v});
    return found != known_.end() ? found->second : known_[{u, v}] = chart_.Evaluate({u, v});
  }

  // The derivative in v of the parabola through three neighbouring derivatives in u.
  Vector Twist(double u, std::size_t node) {
    const std::vector<double>& vs = lines_.v;
    const auto slope = [&](std::size_t j) { return (At(u, vs[j + 1]).du - At(u, vs[j]).du) / (vs[j + 1] - vs[j]); };
    // Two lines give a single difference quotient and no parabola. The clamp below also needs at
    // least three.
    if (vs.size() == 2) return slope(0);
    // The first of the three lines used. Of five lines, node 0 takes 0 to 2, node 2 takes 1 to 3
    // and node 4 takes 2 to 4.
    const std::size_t j = std::clamp<std::size_t>(node, 1, vs.size() - 2) - 1;
    // On lines at 0, 1 and 2 the last factor is -0.5, 0.5 and 1.5 for the three nodes, so the
    // middle one gets the mean of both slopes.
    return slope(j) + (slope(j + 1) - slope(j)) * ((2 * vs[node] - vs[j] - vs[j + 1]) / (vs[j + 2] - vs[j]));
  }

  // Two control points per node, a third of a step to either side, with no reach beyond the ends.
  // Nodes 0, 3, 9 give control points at 0, 1, 2, 5, 7, 9 and the knots 0 0 0 0 3 3 9 9 9 9. The
  // double inner knots leave the first derivative continuous.
  static std::vector<Handle> HandlesOf(const std::vector<double>& nodes, SplineAxis& axis) {
    std::vector<Handle> handles;
    axis = {3, {nodes.front(), nodes.front()}};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      handles.push_back({i, i > 0 ? (nodes[i - 1] - nodes[i]) / 3 : 0});
      handles.push_back({i, i + 1 < nodes.size() ? (nodes[i + 1] - nodes[i]) / 3 : 0});
      axis.knots.insert(axis.knots.end(), 2, nodes[i]);
    }
    axis.knots.insert(axis.knots.end(), 2, nodes.back());
    return handles;
  }

  Form Interpolate() {
    Form form;
    const std::vector<Handle> across = HandlesOf(lines_.v, form.v);
    for (const Handle& a : HandlesOf(lines_.u, form.u)) {
      const double u = lines_.u[a.node];
      for (const Handle& b : across) {
        const SurfacePoint& node = At(u, lines_.v[b.node]);
        // The product of both reaches carries the mixed derivative into the vertices that lie off
        // both grid lines. On a grid line one reach still moves along it, and at the corners of
        // the net both are zero.
        form.vertices.push_back(
            Weighted(node.position + node.du * a.reach + node.dv * b.reach + Twist(u, b.node) * (a.reach * b.reach)));
      }
    }
    return form;
  }

  // Whether any line was added.
  bool Refine(const BSurface& fitted) {
    const auto misses = [&](double u, double v) {
      // Written as a negation so that a NaN distance counts as a miss.
      return !(Distance(fitted.Evaluate({u, v}).position, At(u, v).position) <= tolerance_);
    };
    const auto middle = [](const std::vector<double>& nodes, std::size_t i) { return (nodes[i] + nodes[i + 1]) / 2; };
    PerParam<std::vector<double>> added;
    for (const Param param : kBothParams) {
      for (std::size_t i = 0; i + 1 < lines_[param].size(); ++i) {
        const double t = middle(lines_[param], i);
        const auto on_line = [&](double other) { return param == Param::U ? misses(t, other) : misses(other, t); };
        if (std::ranges::any_of(lines_[Other(param)], on_line)) added[param].push_back(t);
      }
    }
    // Patch middles are tested only once all sides pass, since a line added for a side may mend
    // them too. A patch that misses is split in both directions.
    if (added.u.empty() && added.v.empty()) {
      for (std::size_t i = 0; i + 1 < lines_.u.size(); ++i) {
        for (std::size_t j = 0; j + 1 < lines_.v.size(); ++j) {
          if (!misses(middle(lines_.u, i), middle(lines_.v, j))) continue;
          added.u.push_back(middle(lines_.u, i));
          added.v.push_back(middle(lines_.v, j));
        }
      }
    }
    for (const Param param : kBothParams) {
      std::vector<double>& nodes = lines_[param];
      nodes.insert(nodes.end(), added[param].begin(), added[param].end());
      std::ranges::sort(nodes);
      // Several patches of one row or column add the same line, and a repeated node would make a
      // step of zero length.
      nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    }
    return !added.u.empty() || !added.v.empty();
  }

  const SurfaceChart& chart_;
  double tolerance_;
  PerParam<std::vector<double>> lines_;
  std::map<std::pair<double, double>, SurfacePoint> known_;
};

// Whether the curves that a surface is made of can be cut to an interval.
bool IsWithinReach(const Domain& range, Interval interval) {
  // On a periodic range only the length counts: with a period of 10, the interval from 8 to 13 is
  // within reach although it crosses the seam.
  const double slack = 1e-7 * range.Length();
  return range.periodic ? interval.Length() <= range.Length() + slack
                        : interval.low >= range.low - slack && interval.high <= range.high + slack;
}

// Returns nothing where the surface has to be fitted instead: out of reach of its curves, rational
// against the caller's wish, or of a class without such structure.
std::optional<MadeForm> FromStructure(const SurfaceChart& chart, const UvBox& box, RationalUse rational,
                                      double tolerance) {
  const Surface& surface = chart.surface();
  if (surface.Class() == SurfaceClass::BSurface) {
    const Form& whole = static_cast<const BSurface&>(surface).form();
    if (!IsWithinReach(chart.Range(Param::U), box.u) || !IsWithinReach(chart.Range(Param::V), box.v) ||
        (whole.rational && rational == RationalUse::Never)) {
      return std::nullopt;
    }
    // The first call cuts u and exchanges the directions, the second cuts v and exchanges them
    // back. Cutting leaves the parameters alone, so a rational surface is refused only under
    // Never.
    return MadeForm{CutAndTranspose(CutAndTranspose(whole, box.u), box.v), true};
  }
  if (!IsWithinReach(surface.URange(), box.u) || !IsWithinReach(surface.VRange(), box.v)) return std::nullopt;

  // A rational arc shifts the parameters between its knots, so WhereParametersStay has to do
  // without it.
  const ProductMaker maker(box, rational == RationalUse::Anywhere, tolerance);
  switch (surface.Class()) {
    case SurfaceClass::Plane: {
      const Frame& frame = static_cast<const Plane&>(surface).frame();
      return maker.Sweep(std::make_shared<Line>(frame.origin, frame.x), frame.y);
    }
    case SurfaceClass::Swept: {
      const auto& swept = static_cast<const SweptSurface&>(surface);
      return maker.Sweep(swept.section(), swept.direction());
    }
    case SurfaceClass::Cylinder:
    case SurfaceClass::Cone: {
      const Frame& frame = static_cast<const Cone&>(surface).frame();
      // The ruling at u = 0 starts at v = 0 and has dv as its direction, so the line's own
      // parameter is v.
      const SurfacePoint ruling = surface.Evaluate({0, 0});
      return maker.Spin(std::make_shared<Line>(ruling.position, ruling.dv), frame.origin, frame.z, Param::U);
    }
    case SurfaceClass::Sphere:
    case SurfaceClass::Torus: {
      const auto& torus = static_cast<const Torus&>(surface);
      return maker.Spin(std::make_shared<Conic>(torus.TubeFrame(0), torus.minor_radius()), torus.frame().origin,
                        torus.frame().z, Param::U);
    }
    case SurfaceClass::Spun: {
      const auto& spun = static_cast<const SpunSurface&>(surface);
      return maker.Spin(spun.profile(), spun.base(), spun.axis(), Param::V);
    }
    default:
      return std::nullopt;
  }
}

// Compares the first row with the last and the first column with the last. With 4 rows of 3,
// closed in u means that vertices 0, 1, 2 meet 9, 10, 11; closed in v means that 0 meets 2, 3
// meets 5, and so on. One pair apart by more than kResolution leaves that direction open.
void MarkClosedSides(Form& form) {
  const auto rows = static_cast<std::size_t>(form.u.VertexCount());
  const auto columns = static_cast<std::size_t>(form.v.VertexCount());
  const auto meet = [&](std::size_t a, std::size_t b) {
    return Distance(form.vertices[a].Cartesian(), form.vertices[b].Cartesian()) <= kResolution;
  };
  form.u.closed = form.v.closed = true;
  for (std::size_t j = 0; j < columns; ++j) form.u.closed = form.u.closed && meet(j, (rows - 1) * columns + j);
  for (std::size_t i = 0; i < rows; ++i) form.v.closed = form.v.closed && meet(i * columns, (i + 1) * columns - 1);
}

}  // namespace

MadeBSurface MakeBSurface(const SurfacePtr& surface, const UvBox& box, RationalUse rational, double tolerance) {
  const SurfaceChart chart(surface);
  for (const Param param : kBothParams) {
    const Interval side = box[param];
    const bool is_endless = chart.Range(param).high == kFar;
    // The least length is relative to the ends, since rounding grows with them: from 1000, a side
    // of 1e-9 is below the limit of 2e-9 and is refused. Reversed, zero and NaN sides fail the
    // same test.
    Require(side.Length() > 1e-12 * (std::abs(side.low) + std::abs(side.high)) && std::isfinite(side.Length()) &&
                !(is_endless && side.Length() > kFar / 2),
            PK_ERROR_bad_uvbox, "the box is empty, or wider than any model");
  }
  std::optional<MadeForm> made = FromStructure(chart, box, rational, tolerance);
  if (!made) made = MadeForm{GridFit(chart, box, tolerance).Run(), false};
  MarkClosedSides(made->form);
  return {std::make_shared<BSurface>(std::move(made->form)), made->exact};
}

}  // namespace ostrel::kernel
