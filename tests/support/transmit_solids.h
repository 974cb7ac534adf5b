// Whole bodies for a `TransmitBuilder`, with sound topology and an identifier for every face, edge and vertex.
// Lengths are metres.
#pragma once

#include <optional>
#include <vector>

#include "support/transmit_builder.h"

namespace ostrel::test {

struct BuiltEdge {
  int node = 0;
  int identifier = 0;  // What a SOLID_edge record names.
  Zel_Point3D start;   // A ring edge has its centre in both.
  Zel_Point3D end;
  double radius = 0;  // Of a ring edge, which runs counterclockwise about z.
};

struct BuiltFace {
  int node = 0;
  int identifier = 0;
};

struct BuiltBody {
  int node = 0;
  std::vector<BuiltEdge> edges;
  std::vector<BuiltFace> faces;
};

struct RoundOutline {
  double x = 0;
  double y = 0;
  double radius = 0;
};

// A polygon, counterclockwise and at one z, raised along z, with round holes through it.
// Edges: for each corner, the bottom side that starts there, the top side and the upright; then for each hole, its
// bottom and its top circle. Faces: bottom, top, the sides, the holes.
BuiltBody AddPrism(TransmitBuilder& builder, const std::vector<Zel_Point3D>& corners, double height,
                   const std::vector<RoundOutline>& holes = {});

// The first corner is the lowest in x, y and z.
BuiltBody AddBox(TransmitBuilder& builder, const Zel_Point3D& corner, const Zel_Vector3D& size);
BuiltBody AddPlateWithHole(TransmitBuilder& builder, const Zel_Point3D& corner, const Zel_Vector3D& size,
                           const RoundOutline& hole);

// Along z. Edges: the bottom and the top circle. Faces: bottom, top, mantle.
BuiltBody AddCylinder(TransmitBuilder& builder, const Zel_Point3D& base, double radius, double height);

// A regular prism about the z axis, with three edges for each of its sides.
BuiltBody AddRegularPrism(TransmitBuilder& builder, int sides, double radius, double height);

// A wire body of one edge on any curve: between two vertices, or a ring without them.
BuiltBody AddWire(TransmitBuilder& builder, int curve, std::optional<Zel_Point3D> start = {},
                  std::optional<Zel_Point3D> end = {});

}  // namespace ostrel::test
