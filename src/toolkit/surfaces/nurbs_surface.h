// The non-uniform rational B-spline surface: the form that all surfaces have in common.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "nurbs/interpolation/collocation.h"
#include "nurbs/spline_data.h"
#include "toolkit/index_check.h"
#include "toolkit/knot_vector.h"
#include "toolkit/surfaces/surface.h"

namespace ostrel {

class Zel_NurbsSurface final : public Identified<Zel_NurbsSurface, Zel_Surface, ClassId::kNurbsSurface> {
 public:
  using WeightGrid = std::vector<std::vector<double>>;

  // Null unless the degrees and each multiplicity are within 1 to 255 and all counts agree. No weights, or weights
  // that are all 1, make a surface that is not rational. `origin_type` is that of the surface which this stands for.
  static Zel_SmartPtr<Zel_NurbsSurface> Create(bspline::SurfaceData data, int origin_type = kClassId);
  // From rows along u of points along v. Weights with another number of rows count as none.
  static Zel_SmartPtr<Zel_NurbsSurface> Create(int u_degree, int v_degree, bspline::DistinctKnots u_knots,
                                               bspline::DistinctKnots v_knots, const PointGrid& net,
                                               const WeightGrid& weights = {}, int origin_type = kClassId);
  // From flat knot vectors, and points and weights row after row.
  static Zel_SmartPtr<Zel_NurbsSurface> Create(int u_degree, int v_degree, std::span<const double> u_knot_vector,
                                               std::span<const double> v_knot_vector, std::vector<Zel_Point3D> points,
                                               std::vector<double> weights = {}, int origin_type = kClassId);
  static Zel_SmartPtr<Zel_NurbsSurface> Duplicate(const Zel_NurbsSurface& other) {
    return MakeObject<Zel_NurbsSurface>(other);
  }

  bspline::SurfaceData GetData() const;
  const KnotVector& GetUKnots() const { return u_knots_; }
  const KnotVector& GetVKnots() const { return v_knots_; }

  int GetUDegree() const { return u_knots_.Degree(); }
  int GetVDegree() const { return v_knots_.Degree(); }
  // The numbers of distinct knots.
  int GetNumUKnots() const { return u_knots_.DistinctCount(); }
  int GetNumVKnots() const { return v_knots_.DistinctCount(); }
  int GetNumUPoints() const { return static_cast<int>(u_count_); }
  int GetNumVPoints() const { return static_cast<int>(v_count_); }
  bool IsRational() const { return !weights_.empty(); }
  int GetOriginType() const { return origin_type_; }

  // These throw "Out Of Range", GetWeight only where there are weights. GetPoint is for writing, and releases the
  // cached form.
  double GetUKnot(int index) const;
  int GetUMultiplicity(int index) const;
  double GetVKnot(int index) const;
  int GetVMultiplicity(int index) const;
  Zel_Point3D& GetPoint(int u_index, int v_index);
  double GetWeight(int u_index, int v_index) const;

  // Maps the knots linearly onto the box. A box that was set stays as it is.
  void Reparameterize(const ParameterBox& box);

  int GetStreamSize() const override;
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Surface> Clone() const override { return Duplicate(*this); }

  ParameterBox GetNaturalDomain() const override { return {u_knots_.Range(), v_knots_.Range()}; }
  Zel_Result<Zel_Point3D> EvalPoint(double u, double v) const override;

 private:
  bool Assign(bspline::SurfaceData data);
  std::size_t NetIndex(int u_index, int v_index, const IndexCheck& check) const;
  Zel_SmartPtr<Zel_NurbsSurface> BuildNurbsSurface(const ParameterBox&) const override { return Duplicate(*this); }

  KnotVector u_knots_;
  KnotVector v_knots_;
  std::size_t u_count_ = 0;
  std::size_t v_count_ = 0;
  std::vector<Zel_Point3D> points_;  // row after row
  std::vector<double> weights_;
  int origin_type_ = kClassId;
};

// The surface without weights through samples[i][j] at parameter i of `u_plan` and j of `v_plan`; null when there is
// none.
Zel_SmartPtr<Zel_NurbsSurface> InterpolateNurbsSurface(const InterpolationPlan& u_plan, const InterpolationPlan& v_plan,
                                                       PointGrid samples, int origin_type);

}  // namespace ostrel
