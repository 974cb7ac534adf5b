// The B-spline surface of the NURBS kit: a value that holds one record of the my_N_ routines.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "nurbs/kit/context.h"
#include "nurbs/kit/curve.h"
#include "nurbs/my_nurbs/surface/net_measures.h"

namespace ostrel {

// What the kit asks of any surface.
class KitSurface {
 public:
  virtual ~KitSurface() = default;
  virtual Zel_Point3D PointAt(KitUv place) const = 0;
  // The place at which the surface passes through a point; nothing for a point off the surface.
  virtual std::optional<KitUv> Locate(NurbsKitContext& context, const Zel_Point3D& point) const = 0;
};

class KitBSplineSurface : public KitSurface {
 public:
  // As a PowerBasisSurface the record holds the coefficients of one polynomial patch, and its knots only the domain.
  // Such a surface is evaluated, but has no control net to cut, measure or move: that gives BadArgument.
  explicit KitBSplineSurface(MyNurbsSurfaceRecord record, KitKind kind = KitKind::BSplineSurface)
      : record_(std::move(record)), kind_(kind) {}

  // The corners are those at (u, v) = (0, 0), (1, 0), (0, 1) and (1, 1).
  static KitResult<KitBSplineSurface> Bilinear(const std::array<Zel_Point3D, 4>& corners);
  // The curve runs along u.
  static KitResult<KitBSplineSurface> Extrusion(const KitBSplineCurve& curve, const Zel_Vector3D& direction,
                                                double distance);

  KitKind Kind() const { return kind_; }
  const MyNurbsSurfaceRecord& Record() const { return record_; }
  KitUvBox Domain() const { return {record_.u_knots.Domain(), record_.v_knots.Domain()}; }
  bool IsValid() const;
  std::string Dump() const;

  // A place outside the domain is taken as the nearest one inside.
  Zel_Point3D PointAt(KitUv place) const override;
  KitResult<bspline::SurfaceJet> Evaluate(NurbsKitContext& context, MyNurbsSurfacePlace place,
                                          const MyNurbsOrders& orders) const;
  std::optional<KitUv> Locate(NurbsKitContext& context, const Zel_Point3D& point) const override;

  KitStatus Transform(const KitTransform& transform);
  KitResult<KitBSplineCurve> IsoCurve(MyNurbsDirection direction, double t) const;
  KitResult<KitArray<MyNurbsSurfaceRecord>> BezierPatches(const NurbsKitContext& context) const;

  // Of the control points that act on a box, and of the whole net and surface.
  KitResult<MyNurbsWindowMeasures> MeasureBox(const KitUvBox& box, bool with_distances) const;
  KitResult<MyNurbsNetBending> MeasureBending() const;

 private:
  bool HasNet() const { return KitIsKindOf(*this, KitKind::BSplineSurface); }

  MyNurbsSurfaceRecord record_;
  KitKind kind_;
};

// From the first to the last knot of each direction. Wider than the domain where the surface is not clamped.
KitUvBox KnotRanges(const bspline::SurfaceData& data);

// Makes the surface over `domain`, which must lie within that of its knots. The statuses are those of a curve.
KitResult<KitBSplineSurface> KitCreateBsplineSurface(const bspline::SurfaceData& data, const KitUvBox& domain);

// A surface that is not rational comes without weights (see UsableWeights).
bspline::SurfaceData KitReadBsplineSurface(const KitBSplineSurface& surface);

struct KitSurfaceHalves {
  KitBSplineSurface before;
  KitBSplineSurface after;
};

// Failure unless t lies strictly inside the domain.
KitResult<KitSurfaceHalves> KitSplitSurfaceAtParameter(const KitBSplineSurface& surface, double t,
                                                       MyNurbsDirection direction);

// The unit normal; at a pole, that of the surface right beside it. Failure where there is none even so.
KitResult<Zel_Vector3D> KitEvaluateSurfaceNormal(NurbsKitContext& context, const KitBSplineSurface& surface,
                                                 const MyNurbsSurfacePlace& place);

enum class KitRestriction { Whole, Cut, Failed };

// Cuts the surface down to a box. A range without length is widened by 0.1 on both sides, and the box is clamped to
// `limits`. An empty v range cuts nothing along v; an empty u range nothing at all.
KitRestriction RestrictKitSurfaceToBox(KitBSplineSurface& surface, const KitUvBox& limits, KitUvBox& box);

}  // namespace ostrel
