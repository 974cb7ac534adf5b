// Toolkit NURBS curves to and from IRIT.
#include "toolkit/bridges/irit.h"

namespace ostrel {

// Moves curves between the toolkit and IRIT as plain curve data, and lets IRIT bring two curves to
// a common form.
std::optional<IritCurve> NurbsCurveToIrit(const Zel_SmartPtr<Zel_NurbsCurve>& curve) {
  return MakeIritCurve(curve->GetData());
}

Zel_SmartPtr<Zel_NurbsCurve> IritCurveToNurbsCurve(const IritCurve& curve) {
  return Zel_NurbsCurve::Create(ReadIritCurve(curve));
}

void MakeCurvesCompatibleInIrit(Zel_SmartPtr<Zel_NurbsCurve>& a, Zel_SmartPtr<Zel_NurbsCurve>& b) {
  std::optional<IritCurve> first = NurbsCurveToIrit(a);
  std::optional<IritCurve> second = NurbsCurveToIrit(b);
  // The && keeps the optionals from being dereferenced while empty, and one flag decides both
  // results.
  const bool compatible = first && second && IritMakeCompatible(*first, *second);
  a = compatible ? IritCurveToNurbsCurve(*first) : nullptr;
  b = compatible ? IritCurveToNurbsCurve(*second) : nullptr;
}

}  // namespace ostrel
