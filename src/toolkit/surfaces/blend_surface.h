// A surface swept by circular arcs: at each u an arc about the spine, from the first rail towards the second.
#pragma once

#include <vector>

#include "toolkit/curves/conics.h"
#include "toolkit/surfaces/surface.h"

namespace ostrel {

// The curves and surfaces are shared with whoever gave them.
struct BlendDefinition {
  Zel_SmartPtr<Zel_Curve> spine;
  double v_extent = 1;                  // where the natural v range ends
  double arc_v_span = 1;                // the length in v of a whole arc
  double v_extent_override = kEndless;  // takes the place of the extent unless it is kEndless; not stored in streams
  std::vector<Zel_SmartPtr<Zel_Curve>> rails;       // the first must be a NURBS curve
  std::vector<Zel_SmartPtr<Zel_Surface>> supports;  // only carried along
  std::vector<double> station_parameters;           // where arcs are taken
  std::vector<double> station_knots;                // flat and quintic: six more than there are stations
};

// All geometry comes from the NURBS form, which is made once, kept whatever box is set, and moved with the surface.
class Zel_CircularBlendSurface final
    : public Identified<Zel_CircularBlendSurface, Zel_Surface, ClassId::kCircularBlendSurface> {
 public:
  struct CrossSection {
    Zel_SmartPtr<Zel_Ellipse> circle;  // its angle 0 is on the first rail
    ParameterRange angles;
  };

  // A surface to be read from a stream.
  Zel_CircularBlendSurface() { definition_.v_extent_override = -1; }
  Zel_CircularBlendSurface(BlendDefinition definition, const Zel_SmartPtr<Zel_NurbsSurface>& form);
  Zel_CircularBlendSurface(const Zel_CircularBlendSurface& other);

  // Null without a v extent. `form` is the NURBS form when it is known already.
  static Zel_SmartPtr<Zel_CircularBlendSurface> Create(BlendDefinition definition,
                                                       const Zel_SmartPtr<Zel_NurbsSurface>& form = {});

  // The whole arc at each station.
  static std::vector<CrossSection> ComputeCrossSections(const Zel_Curve& first_rail, const Zel_Curve& second_rail,
                                                        const Zel_Curve& spine, std::span<const double> stations);

  const BlendDefinition& GetDefinition() const { return definition_; }
  double GetVExtent() const { return definition_.v_extent; }
  const Zel_SmartPtr<Zel_Curve>& GetSpineCurve() const { return definition_.spine; }
  // Null when there is no such rail.
  Zel_SmartPtr<Zel_Curve> GetRailCurve(unsigned index) const;

  int GetStreamSize() const override;
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Surface> Clone() const override { return MakeObject<Zel_CircularBlendSurface>(*this); }

  void SetDomain(const ParameterBox& box) override { StoreDomain(box); }
  ParameterBox GetNaturalDomain() const override;
  Zel_Result<Zel_Point3D> EvalPoint(double u, double v) const override;

 private:
  Zel_SmartPtr<Zel_NurbsSurface> BuildNurbsSurface(const ParameterBox& box) const override;

  BlendDefinition definition_;
};

}  // namespace ostrel
