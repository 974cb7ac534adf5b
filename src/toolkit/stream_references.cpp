// Which class reads itself for which stored type.
#include "toolkit/stream_references.h"

#include <cstdint>

#include "toolkit/curves/conics.h"
#include "toolkit/curves/line.h"
#include "toolkit/curves/nurbs_curve.h"
#include "toolkit/curves/offset_curve.h"
#include "toolkit/curves/polyline.h"
#include "toolkit/surfaces/blend_surface.h"
#include "toolkit/surfaces/derived_surfaces.h"
#include "toolkit/surfaces/elementary_surfaces.h"
#include "toolkit/surfaces/nurbs_surface.h"
#include "toolkit/surfaces/plane.h"
#include "toolkit/surfaces/straight_surfaces.h"
#include "util/zel_stream.h"

namespace ostrel {
namespace {

// Stores a curve or surface behind a pointer as a presence flag, a type number and the object's
// own data. When reading, MakeBlank turns the number into an empty object of the matching class,
// which then reads itself. A number that matches no listed class throws instead of setting the
// stream's status.
template <typename Base, typename... Classes>
Zel_SmartPtr<Base> MakeBlank(int type) {
  Zel_SmartPtr<Base> blank;
  ((type == Classes::kClassId ? blank.AssignRaw(new Classes) : void()), ...);
  if (!blank) ThrowOutOfRange();
  return blank;
}

template <typename Base, typename... Classes>
int SerializeReference(Zel_Stream& stream, Zel_SmartPtr<Base>& reference) {
  // The guard lives until the return, so it also spans the object's own Serialize, which may come
  // back here for an object held inside.
  const NestingGuard nesting;
  if (nesting.TooDeep()) stream.Fail();

  bool present = static_cast<bool>(reference);
  stream.Transfer(present);
  if (!present) return stream.Status();

  std::int32_t type = reference ? reference->GetType() : 0;
  stream.Transfer(type);
  // Stops before a type number from a failed stream can reach MakeBlank.
  if (stream.failed()) return stream.Status();

  const Zel_SmartPtr<Base> object = stream.IsWriting() ? reference : MakeBlank<Base, Classes...>(type);
  // When reading, the caller's pointer is replaced only after the whole object has been read; a
  // failure leaves it as it was.
  if (object->Serialize(stream) == Zel_ErrorStatus::kOk) reference = object;
  return stream.Status();
}

}  // namespace

int SerializeCurve(Zel_Stream& stream, Zel_SmartPtr<Zel_Curve>& curve) {
  // Only reading consults this list; a class left out could still be written, but reading it back
  // would throw.
  return SerializeReference<Zel_Curve, Zel_Line, Zel_Polyline, Zel_Ellipse, Zel_Hyperbola, Zel_Parabola, Zel_NurbsCurve,
                            Zel_OffsetCurve>(stream, curve);
}

int SerializeSurface(Zel_Stream& stream, Zel_SmartPtr<Zel_Surface>& surface) {
  return SerializeReference<Zel_Surface, Zel_Plane, Zel_CylindricalSurface, Zel_ConicalSurface, Zel_SphericalSurface,
                            Zel_ToroidalSurface, Zel_RuledSurface, Zel_OffsetSurface, Zel_CircularBlendSurface,
                            Zel_NurbsSurface, Zel_RevolutionSurface, Zel_ExtrusionSurface, Zel_TransformedSurface>(
      stream, surface);
}

}  // namespace ostrel
