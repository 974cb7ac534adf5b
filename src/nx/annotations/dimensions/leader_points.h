// What all builders of arrows share. A terminator is an arrowhead and a polyline that starts at its tip; the head is
// drawn along the first step of that polyline. "Leader points" are those that follow the tip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "nx/records/appearance/arrowheads.h"
#include "records/annotations.h"

namespace ostrel {

size_t CountUgArrows(const UgObjectRecord& record);

// In the plane of the annotation. An arrow that the record lacks is its first; without any, both are zero.
Zel_Point3D GetUgArrowTip(const UgObjectRecord& record, size_t arrow);
double GetUgArrowAngle(const UgObjectRecord& record, size_t arrow);  // From the tip into the head.

// Reverses the points, of which there must be one, when the last is nearer to the tip than the first.
void StartAtNearerEnd(std::vector<Zel_Point3D>& points, const Zel_Point3D& tip);

// Repeats the last point, which must exist, twice.
void PadLeaderPoints(std::vector<Zel_Point3D>& points);

// Of two equal neighbours one stays, of three two. Two points are always left alone.
void RemoveDuplicatePolylinePoints(std::vector<Zel_Point3D>& points);

// Points that all lie on the tip become one point just beside it.
void CollapseDegenerateLeaderPoints(const Zel_Point3D& tip, std::vector<Zel_Point3D>& points);

// A negative arrowhead type, such as the triangle of a datum, stands on its base. This makes it an ordinary head whose
// tip lies `length` along the leader, and lets the leader begin `way_back` from there towards the old tip.
void TurnArrowheadRound(UgArrowhead& head, std::vector<Zel_Point3D>& points, double length, double way_back);

// The reader session counts it as a LEADER object.
Ref<st_leader_terminator> NewLeaderTerminator(const UgArrowhead& head, std::span<const Zel_Point3D> points,
                                              int32_t colour, int32_t layer);

// Gives the arrowhead its direction, by a point behind the tip that lies at this angle from it.
void InsertLeaderStubPoint(st_leader_terminator& terminator, double angle, const UgObjectRecord& record);

void TransformLeaderTerminatorToSheet(st_leader_terminator& terminator, const UgObjectRecord& record);

}  // namespace ostrel
