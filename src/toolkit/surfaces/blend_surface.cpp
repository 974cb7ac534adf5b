// A surface swept by circular arcs, and its NURBS form: the arcs at the stations, interpolated in both directions.
#include "toolkit/surfaces/blend_surface.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "toolkit/curves/nurbs_curve.h"
#include "toolkit/stream_arrays.h"
#include "toolkit/stream_references.h"
#include "toolkit/surfaces/nurbs_surface.h"
#include "util/zel_axis_system.h"

namespace ostrel {
namespace {

using CrossSection = Zel_CircularBlendSurface::CrossSection;

// A shorter arc, in radians, is a point on the first rail.
constexpr double kCollapsedArc = 1e-6;

// A rail with more control points keeps the net in bounds with few segments across.
constexpr int kLongRail = 4000;
constexpr int kSegmentsAcrossLongRail = 2;

// The number of segments that the widest arc needs on the largest circle. Where no circle is larger than the first, the
// arc's own circle is taken.
int CountSegments(const std::vector<CrossSection>& sections, const Zel_NurbsCurve& first_rail) {
  // This test comes first, so the sections are not looked at for a long rail. Otherwise there must
  // be at least one section, since the iterators found below are dereferenced. A rail of exactly
  // 4000 points still gets the measured count.
  if (first_rail.GetNumPoints() > kLongRail) return kSegmentsAcrossLongRail;
  const auto widest = std::ranges::max_element(sections, {}, [](const CrossSection& at) { return at.angles.Length(); });
  const auto largest =
      std::ranges::max_element(sections, {}, [](const CrossSection& at) { return at.circle->GetXRadius(); });
  // max_element gives the first of equal items, so `largest` is the first section when no later
  // circle is strictly larger. Radii 5, 5, 3 therefore sample the widest arc on its own circle,
  // and radii 5, 8, 3 sample it on the circle of radius 8.
  return (largest == sections.begin() ? widest : largest)->circle->GetArcSampling(widest->angles).segments;
}

// The points at the given fractions of the arc.
std::vector<Zel_Point3D> SampleArc(const CrossSection& section, std::vector<double> fractions) {
  // A collapsed arc still gives as many points as there are fractions, each at angle 0, so its row
  // is as long as the others in the grid.
  const bool collapsed = std::abs(section.angles.Length()) < kCollapsedArc;
  // The fractions are the function's own copy and are turned into angles in place. For an arc from
  // 0.2 to 1.0, the fraction 0.5 becomes 0.2 + 0.5 * 0.8 = 0.6.
  for (double& angle : fractions) angle = collapsed ? 0 : section.angles.start + angle * section.angles.Length();
  return section.circle->SamplePoints(fractions);
}

}  // namespace

Zel_CircularBlendSurface::Zel_CircularBlendSurface(BlendDefinition definition,
                                                   const Zel_SmartPtr<Zel_NurbsSurface>& form)
    : definition_(std::move(definition)) {
  nurbs_form_ = form;
}

Zel_CircularBlendSurface::Zel_CircularBlendSurface(const Zel_CircularBlendSurface& other)
    : Identified(other), definition_(other.definition_) {
  // Copying the definition copies only pointers. They are replaced by clones here, because
  // Transform moves the spine and the rails in place and would otherwise move those of the other
  // surface too.
  if (definition_.spine) definition_.spine = CloneCurve(definition_.spine);
  for (Zel_SmartPtr<Zel_Curve>& rail : definition_.rails) rail = CloneCurve(rail);
  for (Zel_SmartPtr<Zel_Surface>& support : definition_.supports) support = CloneSurface(support);
  StoreDomain(other.GetDomain());
}

Zel_SmartPtr<Zel_CircularBlendSurface> Zel_CircularBlendSurface::Create(BlendDefinition definition,
                                                                        const Zel_SmartPtr<Zel_NurbsSurface>& form) {
  // Only an extent close to zero is refused; a negative one passes. The constructor itself makes
  // no such test.
  if (std::abs(definition.v_extent) < kParameterTolerance) return nullptr;
  return MakeObject<Zel_CircularBlendSurface>(std::move(definition), form);
}

Zel_SmartPtr<Zel_Curve> Zel_CircularBlendSurface::GetRailCurve(unsigned index) const {
  return index < definition_.rails.size() ? definition_.rails[index] : nullptr;
}

int Zel_CircularBlendSurface::GetStreamSize() const {
  return Zel_Surface::GetStreamSize() + EstimatedSize(definition_.spine) + EstimatedSize(definition_.rails, 4) +
         EstimatedSize(definition_.supports, 4) + EstimatedSize(definition_.station_parameters, 8) +
         EstimatedSize(definition_.station_knots, 8) + 132;
}

int Zel_CircularBlendSurface::Transform(const Zel_AxisSystem& placement) {
  // The form is fetched before anything moves. If it had to be built after the rails had moved, it
  // would already be in the new place, and the last line would move it a second time.
  const Zel_SmartPtr<Zel_NurbsSurface> form = GetNurbsSurface();
  // The extent and the arc's span in v grow alike, so their ratio stays: 2 and 4 under a scale of
  // 3 become 6 and 12, still half an arc.
  definition_.v_extent *= placement.GetScale();
  definition_.arc_v_span *= placement.GetScale();
  definition_.v_extent_override *= placement.GetScale();
  definition_.spine->Transform(placement);
  for (const Zel_SmartPtr<Zel_Curve>& rail : definition_.rails) rail->Transform(placement);
  return form->Transform(placement);
}

int Zel_CircularBlendSurface::Serialize(Zel_Stream& stream) {
  // An absent reference is stored as its presence byte alone, so one byte is the least that an
  // item of the two reference arrays takes up.
  constexpr std::size_t kAbsentReferenceSize = 1;
  Zel_Surface::Serialize(stream);
  stream.Transfer(definition_.v_extent);
  stream.Transfer(definition_.arc_v_span);
  SerializeCurve(stream, definition_.spine);
  // The four sizes come before the items of any array, since the loops below run over the arrays
  // and need them at their final length when reading. The order of these calls is the stream's
  // layout, with supports ahead of rails in both groups.
  TransferSize(stream, definition_.supports, kAbsentReferenceSize);
  TransferSize(stream, definition_.rails, kAbsentReferenceSize);
  TransferSize(stream, definition_.station_parameters);
  TransferSize(stream, definition_.station_knots);
  for (Zel_SmartPtr<Zel_Surface>& support : definition_.supports) SerializeSurface(stream, support);
  for (Zel_SmartPtr<Zel_Curve>& rail : definition_.rails) SerializeCurve(stream, rail);
  TransferItems(stream, definition_.station_parameters);
  TransferItems(stream, definition_.station_knots);
  return stream.Status();
}

ParameterBox Zel_CircularBlendSurface::GetNaturalDomain() const {
  // A form that is there decides the range, and neither the extent nor its override then counts.
  // Without one, u is the spine's range and v starts at 0.
  if (nurbs_form_) return nurbs_form_->GetNaturalDomain();
  const bool overridden = definition_.v_extent_override != kEndless;
  return {definition_.spine->GetDomain(), {0, overridden ? definition_.v_extent_override : definition_.v_extent}};
}

Zel_Result<Zel_Point3D> Zel_CircularBlendSurface::EvalPoint(double u, double v) const {
  return (nurbs_form_ ? nurbs_form_ : GetNurbsSurface())->EvalPoint(u, v);
}

std::vector<CrossSection> Zel_CircularBlendSurface::ComputeCrossSections(const Zel_Curve& first_rail,
                                                                         const Zel_Curve& second_rail,
                                                                         const Zel_Curve& spine,
                                                                         std::span<const double> stations) {
  std::vector<CrossSection> sections;
  for (const double t : stations) {
    // The spine and both rails are evaluated at the same t, so they must share one
    // parameterization.
    const Zel_Point3D centre = spine.EvalPoint(t).value;
    const Zel_Vector3D radius = first_rail.EvalPoint(t).value - centre;
    const Zel_Vector3D from = Normalized(radius);
    const Zel_Vector3D to = Normalized(second_rail.EvalPoint(t).value - centre);
    const Zel_Vector3D normal = from.Cross(to);
    // With parallel directions the cross product vanishes and gives no plane for an arc, so the
    // angle is 0. The clamp keeps acos from returning NaN when rounding takes the dot product just
    // past 1. Perpendicular directions give acos(0), a quarter turn.
    const double angle = normal.Length() == 0 ? 0 : std::acos(std::clamp(from.Dot(to), -1.0, 1.0));
    // The radius is the first rail's distance from the spine. The second rail gives only the
    // direction in which the arc ends, so the arc meets it only where both rails are equally far
    // away.
    sections.push_back({Zel_Ellipse::CreateCircle(centre, normal, from, radius.Length()), {0, angle}});
  }
  return sections;
}

Zel_SmartPtr<Zel_NurbsSurface> Zel_CircularBlendSurface::BuildNurbsSurface(const ParameterBox& box) const {
  const InterpolationPlan along{.parameters = definition_.station_parameters, .knots = definition_.station_knots};
  // A box whose v ends at about 0 or below asks for the whole arcs; any other cuts them to its v
  // range.
  const bool covers_part = box.v.end > kPointTolerance;
  // The knots must match the number of stations before any curve is evaluated: ten stations need
  // sixteen knots.
  if (!bspline::Knots{along.knots, along.degree}.Fits(along.parameters.size())) return nullptr;
  if (covers_part && definition_.arc_v_span == 0) return nullptr;

  const auto first_rail = Zel_SmartPtr<Zel_NurbsCurve>::DownCast(GetRailCurve(0));
  std::vector<CrossSection> sections =
      ComputeCrossSections(*first_rail, *GetRailCurve(1), *definition_.spine, along.parameters);
  if (covers_part) {
    for (CrossSection& section : sections) {
      // The arcs start at angle 0 here, so the end is the full angle, and it must be read before
      // the range is overwritten. An arc of 1.2 radians with a span of 4 has 0.3 radians per unit
      // of v, so a box from 1 to 3 keeps the angles 0.3 to 0.9.
      const double angle_per_v = section.angles.end / definition_.arc_v_span;
      section.angles = {box.v.start * angle_per_v, box.v.end * angle_per_v};
    }
  }

  // Interpolation does not care for the unit of the parameter, so one plan over [0, 1] serves all arcs.
  const InterpolationPlan across = st_arc_interpolation_setup(CountSegments(sections, *first_rail), 0, 1);
  PointGrid samples;
  // Each station gives one row, so the rows follow u and the points within a row follow v, in the
  // order in which the two plans are passed on.
  for (const CrossSection& section : sections) samples.push_back(SampleArc(section, across.parameters));

  Zel_SmartPtr<Zel_NurbsSurface> form = InterpolateNurbsSurface(along, across, std::move(samples), kClassId);
  if (!form) return nullptr;
  form->SetDomain(box);
  // The plan across ran over [0, 1], while callers evaluate with v of the box. This brings the
  // form's own parameters onto the box, so that EvalPoint can pass u and v straight through.
  form->Reparameterize(box);
  return form;
}

}  // namespace ostrel
