// What all surfaces share: the parameter box, the cached NURBS form and the stored form.
#include "toolkit/surfaces/surface.h"

#include <cmath>

#include "toolkit/bridges/kit.h"
#include "toolkit/stream_arrays.h"

namespace ostrel {

// A surface works over the box it was given, or over its natural domain until one is set. The
// subclass builds the NURBS form on first demand, and normals and GetNurbsSurface then share it
// through nurbs_form_. Since that form covers one particular box, a change of box through
// SetDomain, CopyDomain or ScaleStoredBox releases it, while StoreDomain leaves it in place.
ParameterRange Snapped(ParameterRange range, ParameterRange natural) {
  const auto snapped = [](double value, double bound) {
    return std::abs(value - bound) <= kParameterTolerance ? bound : value;
  };
  return {snapped(range.start, natural.start), snapped(range.end, natural.end)};
}

Zel_Surface::Zel_Surface(const Zel_Surface& other)
    : Identified(other), box_(other.box_), domain_set_(other.domain_set_) {
  // Duplicated rather than shared, because GetNurbsSurface writes attributes into the form and
  // hands it out to callers.
  if (other.nurbs_form_) nurbs_form_ = Zel_NurbsSurface::Duplicate(*other.nurbs_form_);
}

int Zel_Surface::GetStreamSize() const { return Zel_Entity::GetStreamSize() + 44 + EstimatedSize(nurbs_form_); }

int Zel_Surface::Serialize(Zel_Stream& stream) {
  Zel_Entity::Serialize(stream);
  // A form built before the read would describe the old geometry.
  if (stream.IsReading()) nurbs_form_.Reset();
  stream.Transfer(domain_set_);
  if (domain_set_) {
    TransferRange(stream, box_.u);
    TransferRange(stream, box_.v);
  }
  return stream.Status();
}

void Zel_Surface::SetDomain(const ParameterBox& box) {
  StoreDomain(box);
  nurbs_form_.Reset();
}

void Zel_Surface::StoreDomain(const ParameterBox& box) {
  const ParameterBox natural = GetNaturalDomain();
  box_ = {Snapped(box.u, natural.u), Snapped(box.v, natural.v)};
  domain_set_ = true;
}

// Works on an unset box too: {1, 0} times 2 is {2, 0}, still empty, and domain_set_ stays false.
void Zel_Surface::ScaleStoredBox(double u_factor, double v_factor) {
  box_ = ScaledBox(box_, u_factor, v_factor);
  nurbs_form_.Reset();
}

void Zel_Surface::CopyDomain(const Zel_Surface& source) {
  box_ = source.GetDomain();
  domain_set_ = true;
  nurbs_form_.Reset();
}

Zel_Result<Zel_Vector3D> Zel_Surface::GetNormal(double u, double v) const {
  if (!nurbs_form_) nurbs_form_ = BuildNurbsSurface(GetDomain());
  const std::optional<Zel_Vector3D> normal = NurbsSurfaceNormal(nurbs_form_, u, v);
  if (!normal) return Zel_Result<Zel_Vector3D>::Failure(GeometryStatus::kNoNurbsForm);
  return {*normal};
}

Zel_SmartPtr<Zel_NurbsSurface> Zel_Surface::GetNurbsSurface(const std::optional<ParameterBox>& box) const {
  if (!nurbs_form_) {
    // A form over the caller's box is not cached, since nurbs_form_ has to cover the surface's own
    // domain. Once a form is cached, `box` is ignored.
    if (box && BuildsOverAnyBox()) return BuildNurbsSurface(*box);
    nurbs_form_ = BuildNurbsSurface(GetDomain());
  }
  // Repeated on each call, so that attributes changed after the form was built reach it too.
  nurbs_form_->SetInfo(GetInfo() ? GetInfo()->Clone() : nullptr);
  return nurbs_form_;
}

}  // namespace ostrel
