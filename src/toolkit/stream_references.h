// A reference to any curve or surface in a stream: a presence byte, then the type and the object's own stored form.
#pragma once

#include "toolkit/curves/curve.h"
#include "toolkit/surfaces/surface.h"

namespace ostrel {

// Reading leaves the reference as it was when the stream has none there, or fails; a type that is no curve or surface
// throws "Out Of Range". Both give the stream's status.
int SerializeCurve(Zel_Stream& stream, Zel_SmartPtr<Zel_Curve>& curve);
int SerializeSurface(Zel_Stream& stream, Zel_SmartPtr<Zel_Surface>& surface);

}  // namespace ostrel
