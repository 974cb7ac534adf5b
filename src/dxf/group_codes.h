// The DXF group codes that the writer uses outside its tables of fixed groups. The code of a point is that of its x.
#pragma once

namespace ostrel::group {

// A code fixes the type of its value, but its meaning depends on the record that it stands in: 40
// is any real here, the radius of an arc, a knot of a spline and the height of a text. Take the
// constant from the namespace of the record being written, even where another has the same number.
inline constexpr int kType = 0;
inline constexpr int kText = 1;
inline constexpr int kName = 2;
inline constexpr int kHandle = 5;
inline constexpr int kLinetype = 6;
inline constexpr int kTextStyle = 7;
inline constexpr int kLayer = 8;
inline constexpr int kVariable = 9;
// The y and z of a point have codes 10 and 20 higher than its x: this one takes 10, 20 and 30, the
// second point 11, 21 and 31.
inline constexpr int kPoint = 10;
inline constexpr int kSecondPoint = 11;
inline constexpr int kThirdPoint = 12;
inline constexpr int kFourthPoint = 13;
inline constexpr int kReal = 40;
inline constexpr int kColour = 62;
inline constexpr int kVerticesFollow = 66;
inline constexpr int kPaperSpace = 67;
// Holds bits whose meaning changes with the entity: 8 makes a POLYLINE three-dimensional, 4 makes
// a SPLINE rational.
inline constexpr int kFlags = 70;
inline constexpr int kSubclass = 100;
// A direction, written like a point: 210, 220 and 230.
inline constexpr int kExtrusion = 210;
inline constexpr int kLineweight = 370;
// Readers skip this group.
inline constexpr int kComment = 999;

namespace table {
inline constexpr int kDescription = 3;
inline constexpr int kFontFile = 3;
inline constexpr int kBigFontFile = 4;
inline constexpr int kPatternLength = 40;
inline constexpr int kDashLength = 49;
inline constexpr int kRecordCount = 70;
inline constexpr int kPatternAlignment = 72;
inline constexpr int kDashCount = 73;
inline constexpr int kDashKind = 74;
// DIMSTYLE is the exception among the table records: its handle stands under 105 and not under 5.
inline constexpr int kDimstyleHandle = 105;
inline constexpr int kTextStyleHandle = 340;
inline constexpr int kPlotStyleHandle = 390;
}  // namespace table

namespace block {
inline constexpr int kExternalPath = 1;
inline constexpr int kSecondName = 3;
}  // namespace block

namespace object_class {
inline constexpr int kRecordName = 1;
inline constexpr int kClassName = 2;
inline constexpr int kApplication = 3;
inline constexpr int kProxyFlags = 90;
inline constexpr int kWasProxy = 280;
inline constexpr int kIsEntity = 281;
}  // namespace object_class

namespace object {
inline constexpr int kEntryName = 3;
// Encloses a group of handles: one such group opens it with a brace and a name, another closes it
// with a brace.
inline constexpr int kBracket = 102;
inline constexpr int kOwner = 330;
inline constexpr int kDefaultEntry = 340;
inline constexpr int kEntryHandle = 350;
}  // namespace object

namespace arc {
inline constexpr int kRadius = 40;
// Arc angles are in degrees and run counter-clockwise from start to end.
inline constexpr int kStartAngle = 50;
inline constexpr int kEndAngle = 51;
}  // namespace arc

namespace ellipse {
// Relative to the centre, unlike the second point of a LINE, which has the same code.
inline constexpr int kMajorAxis = 11;
inline constexpr int kAxisRatio = 40;
// Ellipse parameters are in radians, not in degrees as the angles of an arc.
inline constexpr int kStartParameter = 41;
inline constexpr int kEndParameter = 42;
}  // namespace ellipse

namespace spline {
inline constexpr int kKnot = 40;
// In a hatch edge the weight has the code 42 instead, so the two spline writers cannot share this
// constant.
inline constexpr int kWeight = 41;
inline constexpr int kDegree = 71;
inline constexpr int kKnotCount = 72;
inline constexpr int kControlPointCount = 73;
inline constexpr int kFitPointCount = 74;
}  // namespace spline

namespace text {
inline constexpr int kHeight = 40;
inline constexpr int kWidth = 41;
inline constexpr int kRotation = 50;
inline constexpr int kObliqueAngle = 51;
inline constexpr int kMirroring = 71;
inline constexpr int kJustification = 72;
inline constexpr int kAttachment = 71;  // MTEXT
inline constexpr int kFlow = 72;        // MTEXT
}  // namespace text

namespace dimension {
inline constexpr int kStyle = 3;
inline constexpr int kTextPosition = 11;
inline constexpr int kFirstFeaturePoint = 13;
inline constexpr int kSecondFeaturePoint = 14;
inline constexpr int kCirclePoint = 15;  // the vertex of an angle, or a point of the measured circle
inline constexpr int kLeaderLength = 40;
inline constexpr int kRotation = 50;
inline constexpr int kKind = 70;
}  // namespace dimension

namespace hatch {
inline constexpr int kPatternScale = 41;
inline constexpr int kBaseX = 43;
inline constexpr int kBaseY = 44;
inline constexpr int kOffsetX = 45;
inline constexpr int kOffsetY = 46;
inline constexpr int kDashLength = 49;
inline constexpr int kPatternAngle = 52;
inline constexpr int kLineAngle = 53;
inline constexpr int kSolid = 70;
inline constexpr int kAssociative = 71;
inline constexpr int kIslandStyle = 75;
inline constexpr int kPatternKind = 76;
inline constexpr int kDoubled = 77;
inline constexpr int kLineCount = 78;
inline constexpr int kDashCount = 79;
inline constexpr int kPathCount = 91;
inline constexpr int kPathKind = 92;
inline constexpr int kEdgeCount = 93;
// Stands once for each boundary path, after its edges. `edge::kFitPointCount` has the same number
// but belongs inside a spline edge.
inline constexpr int kSourceCount = 97;
inline constexpr int kSeedCount = 98;
}  // namespace hatch

namespace edge {
inline constexpr int kWeight = 42;
inline constexpr int kKind = 72;
// An arc or ellipse edge reads 73 as its direction and a spline edge as its rational flag; the
// edge kind under 72 tells which.
inline constexpr int kCounterClockwise = 73;
inline constexpr int kRational = 73;
inline constexpr int kPeriodic = 74;
// The counts of a SPLINE entity, 72 to 74, are taken by other things in an edge, so they have
// codes of their own here.
inline constexpr int kDegree = 94;
inline constexpr int kKnotCount = 95;
inline constexpr int kControlPointCount = 96;
inline constexpr int kFitPointCount = 97;
}  // namespace edge

namespace extended {
inline constexpr int kText = 1000;
// Must come before the other extended groups, as it names the application that they belong to.
inline constexpr int kApplication = 1001;
inline constexpr int kBracket = 1002;
inline constexpr int kReal = 1040;
inline constexpr int kInteger = 1070;
}  // namespace extended

}  // namespace ostrel::group
