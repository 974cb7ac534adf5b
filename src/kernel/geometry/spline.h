// B-curves and B-surfaces: rational or polynomial B-splines.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kernel/geometry/curve.h"
#include "kernel/geometry/surface.h"
#include "nurbs/evaluate.h"

namespace ostrel::kernel {

// One parameter of a spline. A periodic spline is not clamped: its wrapped knots and vertices are present.
struct SplineAxis {
  int degree = 0;
  std::vector<double> knots;  // Each repeated by its multiplicity.
  bool periodic = false;
  bool closed = false;

  bspline::Knots View() const { return {knots, degree}; }
  int VertexCount() const { return View().PointCount(); }
  Domain Range() const { return {{View().Start(), View().End()}, periodic}; }
  // The distinct knots within the range.
  std::vector<double> Breaks() const;
};

class BCurve final : public Curve {
 public:
  struct Form {
    SplineAxis axis;
    std::vector<bspline::Homogeneous> vertices;
    bool rational = false;
    bool planar = false;             // A curve in a surface's parameters: x is u, y is v and z is zero.
    bool self_intersecting = false;  // Known to be.
  };

  // Throws unless the knots ascend and fit the vertices, and the weights are positive.
  explicit BCurve(Form form);

  const Form& form() const { return form_; }

  CurveClass Class() const override { return CurveClass::BCurve; }
  Domain Range() const override { return form_.axis.Range(); }
  CurvePoint Evaluate(double t) const override;
  std::vector<double> Breaks() const override { return form_.axis.Breaks(); }
  CurvePtr Transformed(const Similarity& map) const override { return Mapped(map); }

  // A spline follows any affine map.
  std::shared_ptr<const BCurve> Mapped(const Transform& map) const;

 private:
  Form form_;
};

using BCurvePtr = std::shared_ptr<const BCurve>;

class BSurface final : public Surface {
 public:
  struct Form {
    SplineAxis u;
    SplineAxis v;
    std::vector<bspline::Homogeneous> vertices;  // v runs fastest.
    bool rational = false;
  };

  // Throws unless the knots ascend and fit the vertices, and the weights are positive.
  explicit BSurface(Form form);

  const Form& form() const { return form_; }

  SurfaceClass Class() const override { return SurfaceClass::BSurface; }
  Domain URange() const override { return form_.u.Range(); }
  Domain VRange() const override { return form_.v.Range(); }
  SurfacePoint Evaluate(Uv uv) const override;
  // Reaches a little beyond the range, because intersection curves do.
  Clearance Measure(const Vector& point, std::optional<Uv> seed) const override;
  Uv Invert(const Vector& point, std::optional<Uv> seed) const override;
  SurfacePtr Transformed(const Similarity& map) const override;

 private:
  struct Foot {
    Uv uv;
    SurfacePoint point;
  };
  struct Grid {
    std::vector<double> us;
    std::vector<double> vs;
    std::vector<Vector> points;  // v runs fastest.
  };

  bspline::SurfaceJet Derivatives(Uv uv, int order) const;
  Foot Descend(const Vector& point, Uv uv, bool beyond_range) const;
  Foot SearchGridFor(const Vector& point) const;
  const Grid& SearchGrid() const;

  Form form_;
  mutable Grid grid_;
};

}  // namespace ostrel::kernel
