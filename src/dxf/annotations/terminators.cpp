// The marks at the ends of dimension lines and leaders.
#include "dxf/annotations/terminators.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "dxf/entities/curve_dispatch.h"
#include "dxf/entities/curve_entities.h"
#include "records/geometry/curves/discretisation.h"
#include "records/vector_algebra.h"

namespace ostrel {
namespace {

// The symbol numbers of terminators. Any other is a closed arrow.
enum class TerminatorShape {
  None = 0,
  OpenArrow = 1,
  FilledArrow = 3,
  Stroke = 4,
  Circle = 5,
  Dot = 6,
  // These three numbers suppress the mark alone, just as None does; the leader is still written by
  // the caller.
  FirstUndrawn = 7,
  SecondUndrawn = 8,
  ThirdUndrawn = 9,
  SecondCircle = 10,
  Cross = 14,
  DiagonalCross = 15,
};

// Each stroke becomes a LINE of its own, so the sequence number moves on after each one.
void WriteStrokes(DxfWriterContext& writer, const st_header& header,
                  std::initializer_list<std::pair<Zel_Point3D, Zel_Point3D>> strokes) {
  for (const auto& [start, end] : strokes) {
    WriteLineBetween(writer, header, start, end);
    AdvanceSequenceNumber(writer);
  }
}

// Closed by the tip, a triangle would have no area for most readers.
void WriteTriangle(DxfWriterContext& writer, const st_header& header, const Zel_Point3D& tip, const Zel_Point3D& left,
                   const Zel_Point3D& right) {
  // A SOLID takes four corners; the last one given twice makes it a triangle.
  WriteSolidEntity(writer, header, {tip, left, right, right});
}

st_circle CircleAbout(const Zel_Point3D& centre, double radius, const st_header& header) {
  st_circle circle;
  circle.header = header;
  circle.position.location = centre;
  circle.radius = radius;
  return circle;
}

// The whole circle in steps of ten degrees. Rounding may make the closing point come twice.
std::vector<Zel_Point3D> CircleArcToPolyline(const st_circle& circle) {
  std::vector<Zel_Point3D> rim = std::move(st_circle_to_polyline(circle, DegreesToRadians(10))->points);
  // Only neighbouring duplicates go. The closing point stays once, equal to the first, so that the
  // fan in WriteDot closes.
  rim.erase(std::unique(rim.begin(), rim.end()), rim.end());
  return rim;
}

// A disc as a fan of triangles.
void WriteDot(DxfWriterContext& writer, const st_circle& circle) {
  const std::vector<Zel_Point3D> rim = CircleArcToPolyline(circle);
  // Written as i + 1 < size, the test also holds for an empty rim, where size - 1 would wrap
  // around. With 37 points the fan has 36 triangles.
  for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
    WriteTriangle(writer, circle.header, circle.position.location, rim[i], rim[i + 1]);
  }
}

// The shape extends from its tip in the direction `angle`.
void WriteTerminatorShape(DxfWriterContext& writer, const st_leader_terminator& terminator, double angle) {
  const st_header& header = terminator.header;
  const Zel_Point3D tip = terminator.symbol.location;
  // The y scale of the symbol is the length of the mark and the x scale its full width. With a
  // terminator scale of 2, a symbol of 3 by 8 gives a length of 4 and a half width of 0.75. The
  // terminator scale must not be zero.
  const double length = terminator.symbol.y_scale / writer.terminator_scale;
  const double half_width = terminator.symbol.x_scale / writer.terminator_scale / 2;
  const Zel_Vector3D along(std::cos(angle), std::sin(angle), 0);
  const Zel_Point3D base = tip + along * length;
  // The cross product is `along` turned 90 degrees counterclockwise, so `left` is on the left when
  // one looks from the tip to the base.
  const Zel_Point3D left = base + kUnitZ.Cross(along) * half_width;
  const Zel_Point3D right = base - kUnitZ.Cross(along) * half_width;
  // Used by the two crosses, which are centred on the tip and keep to the axes of the drawing
  // whatever the angle is.
  const Zel_Vector3D dx = kUnitX * (length / 2);
  const Zel_Vector3D dy = kUnitY * (length / 2);

  switch (static_cast<TerminatorShape>(terminator.symbol.symbol_number)) {
    case TerminatorShape::None:
    case TerminatorShape::FirstUndrawn:
    case TerminatorShape::SecondUndrawn:
    case TerminatorShape::ThirdUndrawn:
      return;
    case TerminatorShape::OpenArrow:
      return WriteStrokes(writer, header, {{tip, left}, {tip, right}});
    case TerminatorShape::FilledArrow:
      return WriteTriangle(writer, header, tip, left, right);
    case TerminatorShape::Stroke:
      return WriteStrokes(writer, header, {{tip, base}});
    case TerminatorShape::Circle:
    case TerminatorShape::SecondCircle:
      // The length is the radius of a circle but the diameter of a dot: a length of 4 gives a
      // circle of radius 4 and a dot of radius 2.
      return WriteCircleOrArcEntity(writer, CircleAbout(tip, length, header));
    case TerminatorShape::Dot:
      return WriteDot(writer, CircleAbout(tip, length / 2, header));
    case TerminatorShape::Cross:
      return WriteStrokes(writer, header, {{tip - dy, tip + dy}, {tip - dx, tip + dx}});
    case TerminatorShape::DiagonalCross:
      return WriteStrokes(writer, header, {{tip - dx - dy, tip + dx + dy}, {tip - dx + dy, tip + dx - dy}});
  }
  // Reached by every number without a case above, since each case returns: the closed arrow as
  // three lines.
  WriteStrokes(writer, header, {{tip, left}, {left, right}, {right, tip}});
}

double AngleFrom(const Zel_Point3D& from, const Zel_Point3D& to) {
  return st_vector_angle(to.x - from.x, to.y - from.y);
}

// The angle in radians at which a trim lies on the circle. A trim that does not lead with its
// point uses its parameter as the angle, and 0 if it has none.
double TrimAngle(const st_trim& trim, const Zel_Point3D& centre) {
  return trim.LeadsWithPoint() ? AngleFrom(centre, *trim.point) : trim.parameter.value_or(0.0);
}

// Whether an arc leader leads clockwise away from its tip. A tip at angle 0 counts as a full turn when the arc ends
// below the X axis.
bool LeadsClockwise(double tip, double end) {
  constexpr double kOnAxis = 0.001;
  if (tip < 0) tip += kTwoPi;
  if (std::abs(tip) < kOnAxis && end < 0) tip = kTwoPi;
  if (end < 0) end += kTwoPi;
  return tip > end;
}

// Writes the mark, turned by `turn` from the radius through its tip, and makes the arc ready to be written.
void WriteArcTerminator(DxfWriterContext& writer, st_leader_terminator* terminator, const Zel_Point3D& centre,
                        double turn) {
  // A missing terminator or one with a straight leader ends here, so the arc below is there to be
  // dereferenced.
  if (!LeaderCircle(terminator)) return WriteLeaderTerminator(writer, terminator);
  st_trimmed_curve& arc = *terminator->arc();
  const double tip_angle = TrimAngle(arc.trim_1, centre);
  WriteTerminatorShape(writer, *terminator, tip_angle + turn);
  // The arc starts at its tip, trim_1. Without the change of sense a clockwise leader would be
  // drawn as the rest of the circle.
  if (LeadsClockwise(tip_angle, TrimAngle(arc.trim_2, centre))) arc.sense_agreement = false;
  arc.header.colour = terminator->header.colour;
  arc.header.layer = terminator->header.layer;
}

}  // namespace

void WriteLeaderTerminator(DxfWriterContext& writer, st_leader_terminator* terminator) {
  if (!terminator || terminator->header.IsBlanked() || !terminator->curve) return;
  st_polyline* leader = terminator->polyline();
  // The direction comes from the second point of the leader, seen from the symbol. With fewer than
  // two points the mark is drawn along the X axis.
  const bool directed = leader && leader->points.size() > 1;
  WriteTerminatorShape(writer, *terminator, directed ? AngleFrom(terminator->symbol.location, leader->points[1]) : 0.0);
  // The leader is drawn with the look of its terminator, so the header has to be copied before the
  // polyline is written.
  terminator->curve->header = terminator->header;
  if (leader) WritePolylineEntity(writer, *leader);
}

void WriteAngularTerminators(DxfWriterContext& writer, st_leader_terminator* first, st_leader_terminator* second) {
  // One centre serves both marks, taken from whichever leader is an arc, the first by preference.
  const st_circle* circle = LeaderCircle(first) ? LeaderCircle(first) : LeaderCircle(second);
  const Zel_Point3D centre = circle ? circle->position.location : Zel_Point3D();
  // A quarter turn from the radius makes a mark lie along the tangent. The signs differ because
  // the marks point towards each other: for a tip at angle 0 the first extends up, the second
  // down.
  WriteArcTerminator(writer, first, centre, kPi / 2);
  WriteArcTerminator(writer, second, centre, -kPi / 2);
  // The arcs follow once both marks are written. Straight leaders have been written with their
  // marks already.
  for (const st_leader_terminator* terminator : {first, second}) {
    if (LeaderCircle(terminator)) WriteTrimmedCurve(writer, *terminator->arc());
  }
}

const st_circle* LeaderCircle(const st_leader_terminator* terminator) {
  const st_trimmed_curve* arc = terminator ? terminator->arc() : nullptr;
  return arc ? HeldAs<st_circle>(arc->basis_curve) : nullptr;
}

}  // namespace ostrel
