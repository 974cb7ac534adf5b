// The base of the toolkit's surfaces: an optional parameter box, and a cached NURBS form.
#pragma once

#include <optional>

#include "records/geometry/parameter_range.h"
#include "toolkit/identified.h"
#include "toolkit/result.h"
#include "util/geometry.h"
#include "util/type_code.h"
#include "util/zel_entity.h"

namespace ostrel {

class Zel_NurbsSurface;

inline constexpr ParameterRange kEndlessRange{-kEndless, kEndless};

// Both ranges are empty: no box has been given.
inline constexpr ParameterBox kUnsetBox{{1, 0}, {1, 0}};

// Queries fill caches: a surface serves one thread at a time.
class Zel_Surface : public Identified<Zel_Surface, Zel_Entity, ZEL_TYPE_SURFACE> {
 public:
  int GetStreamSize() const override;
  int Serialize(Zel_Stream& stream) override;

  // A deep copy of the same class. Except that of a NURBS surface, it has its box set.
  virtual Zel_SmartPtr<Zel_Surface> Clone() const = 0;

  // A bound that all but equals the natural one is stored as that.
  virtual void SetDomain(const ParameterBox& box);
  bool IsDomainSet() const { return domain_set_; }
  // The box that was set, else the natural one.
  ParameterBox GetDomain() const { return domain_set_ ? box_ : GetNaturalDomain(); }
  virtual ParameterBox GetNaturalDomain() const = 0;

  // By default the unit normal of the NURBS form, or -1000. The classes with a formula do not all normalise theirs.
  virtual Zel_Result<Zel_Vector3D> GetNormal(double u, double v) const;
  virtual Zel_Result<Zel_Point3D> EvalPoint(double u, double v) const = 0;

  // The form is made once and shared with the caller; it carries a copy of the surface's attributes. Revolution and
  // ruled surfaces that have none yet heed `box`, and give for it a form of the caller's own, which may be null.
  Zel_SmartPtr<Zel_NurbsSurface> GetNurbsSurface(const std::optional<ParameterBox>& box = {}) const;

 protected:
  Zel_Surface() = default;
  Zel_Surface(const Zel_Surface& other);

  // The form over a box. For the surface's own box, null makes GetNurbsSurface throw "NULL Pointer".
  virtual Zel_SmartPtr<Zel_NurbsSurface> BuildNurbsSurface(const ParameterBox& box) const = 0;
  virtual bool BuildsOverAnyBox() const { return false; }

  // SetDomain, but the cached form stays.
  void StoreDomain(const ParameterBox& box);
  // For copy constructors: sets the box, also where the source has only its natural one, and releases the form.
  void CopyDomain(const Zel_Surface& source);
  // For when the units of the parameters have changed.
  void ScaleStoredBox(double u_factor, double v_factor);

  mutable Zel_SmartPtr<Zel_NurbsSurface> nurbs_form_;

 private:
  ParameterBox box_ = kUnsetBox;
  bool domain_set_ = false;
};

// Throws "NULL Pointer" for a null surface.
inline Zel_SmartPtr<Zel_Surface> CloneSurface(const Zel_SmartPtr<Zel_Surface>& surface) { return surface->Clone(); }

// The range, with each bound that all but equals the natural one replaced by that.
ParameterRange Snapped(ParameterRange range, ParameterRange natural);

constexpr ParameterBox ScaledBox(const ParameterBox& box, double u_factor, double v_factor) {
  return {{box.u.start * u_factor, box.u.end * u_factor}, {box.v.start * v_factor, box.v.end * v_factor}};
}

}  // namespace ostrel
