// The curve in which two surfaces meet. A chart of points on it picks the branch and defines the parameter.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "kernel/geometry/curve.h"
#include "kernel/geometry/surface.h"

namespace ostrel::kernel {

// Between two chart points the parameter is linear along their chord: C(t) lies on both surfaces, in the plane across
// the chord at t. Each chord has its own scale, chosen so that the derivative is continuous.
class IntersectionCurve final : public Curve {
 public:
  struct Chart {
    std::vector<Vector> points;
    double base_parameter = 0;  // At the first point.
    double base_scale = 1;      // The parameter per length along the first chord.
    bool closed = false;        // The last point is then the first.
    // Where the surfaces touch, the curve ends at a terminator a hair beyond the chart.
    std::optional<Vector> start_terminator;
    std::optional<Vector> end_terminator;
  };

  // Throws for a chart that spans no curve.
  IntersectionCurve(std::array<SurfacePtr, 2> surfaces, Chart chart);

  CurveClass Class() const override { return CurveClass::Intersection; }
  Domain Range() const override { return {{stations_.front().t, stations_.back().t}, chart_.closed}; }
  CurvePoint Evaluate(double t) const override;
  std::vector<double> Breaks() const override;
  CurvePtr Transformed(const Similarity& map) const override;

 private:
  // A chart point or a terminator.
  struct Station {
    Vector position;
    Vector tangent;  // Of unit length.
    double t = 0;
    std::array<Uv, 2> seeds;
    bool is_terminator = false;
  };

  void SurveyChart();
  void AssignParameters();
  void AddTerminators();
  std::optional<CurvePoint> Intersect(Vector point, const Vector& chord, std::array<Uv, 2> seeds) const;
  std::vector<CurveSample> MakeSamples() const override;

  std::array<SurfacePtr, 2> surfaces_;
  Chart chart_;
  std::vector<Station> stations_;
};

}  // namespace ostrel::kernel
