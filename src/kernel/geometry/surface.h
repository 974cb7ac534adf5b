// What every surface can do. Surfaces never change and are shared. "The normal" is the natural one, the product of the
// derivatives in u and v; whether a face agrees with it is the face's business.
#pragma once

#include <memory>
#include <optional>

#include "kernel/geometry/space.h"

namespace ostrel::kernel {

// The values are the class codes of the interface.
enum class SurfaceClass { Plane = 4001, Cylinder, Cone, Sphere, Torus, BSurface, Blend, Offset, Swept, Spun, Foreign };

struct SurfacePoint {
  Vector position;
  Vector du;
  Vector dv;

  const Vector& Along(Param param) const { return param == Param::U ? du : dv; }
};

// How a point lies to a surface.
struct Clearance {
  double distance = 0;  // Along the normal, so negative behind the surface.
  Vector normal;        // At the nearest point.
  Uv seed;              // Speeds up the search for a neighbouring point. Not always the parameters: see `Invert`.
};

// For the surfaces whose u is the parameter of a curve.
inline std::optional<double> CurveSeed(std::optional<Uv> seed) { return seed ? std::optional(seed->u) : std::nullopt; }

class Surface;
using SurfacePtr = std::shared_ptr<const Surface>;

class Surface {
 public:
  virtual ~Surface() = default;

  virtual SurfaceClass Class() const = 0;
  virtual Domain URange() const = 0;
  virtual Domain VRange() const = 0;

  virtual SurfacePoint Evaluate(Uv uv) const = 0;
  // The unit normal; at a pole, that of a point beside it.
  virtual Vector Normal(Uv uv) const;

  // With a seed only the neighbourhood of an earlier answer is searched.
  virtual Clearance Measure(const Vector& point, std::optional<Uv> seed = {}) const = 0;
  // The parameters of the nearest point; periodic ones within their range. Parameters serve as a seed too.
  virtual Uv Invert(const Vector& point, std::optional<Uv> seed = {}) const = 0;

  virtual SurfacePtr Transformed(const Similarity& map) const = 0;
  // The factors by which scaling the surface scales its parameters.
  virtual Uv ParameterScale(double /*scale*/) const { return {1, 1}; }

  // `Measure` for a point whose distance is known: searches near the seed, and everywhere when that disagrees.
  Clearance MeasureAt(double expected_distance, const Vector& point, std::optional<Uv> seed) const;

 protected:
  // The clearance of a point whose nearest point is known.
  Clearance ClearanceAt(const Vector& point, Uv uv, const SurfacePoint& foot) const;
};

}  // namespace ostrel::kernel
