// The keys under which an object record stores its fields. A key says what the field means, whatever the class.
// One key can carry integers, doubles and texts at once. A key whose meaning is not known is named for its number.

#pragma once

#include <cstdint>

namespace ostrel::field_key {

// Names and texts.
inline constexpr uint32_t kName = 0x70166;
inline constexpr uint32_t kTextLines = 0x70686;
inline constexpr uint32_t kOtherTextLines = 0x3c017341;
inline constexpr uint32_t kSymbolFileName = 0x605a4;
inline constexpr uint32_t kReferencedTexts = 0x18016ee1;  // one PMTEXT object for each line
inline constexpr uint32_t kTextRuns = 0x4c2e4b23;         // six integers and ten doubles for each run
inline constexpr uint32_t kOtherTextRuns = 0x182e6ec3;    // the same layout
inline constexpr uint32_t kTextStyle = 0x86240;           // the view first; colour, font and width from value 4
inline constexpr uint32_t kTextFactor = 0xb42e2;

// User attributes.
inline constexpr uint32_t kIntegerAttributes = 0x84726;
inline constexpr uint32_t kRealAttributes = 0xb46e6;
inline constexpr uint32_t kNullAttributes = 0x74766;
inline constexpr uint32_t kDateAttributes = 0x94746;
inline constexpr uint32_t kStringAttributes = 0xd01ee;              // title and value in turn
inline constexpr uint32_t kReferenceAttributes = kReferencedTexts;  // the same objects serve both
inline constexpr uint32_t kReferenceAttributeTitles = 0x1c027343;

// Groups and reference sets.
inline constexpr uint32_t kSetMembers = 0x80d58cf;
inline constexpr uint32_t kReferenceSets = 0x28011ce1;  // the sets that hold an object
inline constexpr uint32_t kGroups = 0xa8010601;
inline constexpr uint32_t kOwningOccurrences = 0x20016e01;

// Part-wide tables.
inline constexpr uint32_t kIntegers = 0x10040;
inline constexpr uint32_t kCategoryLayers = 0x110620;
inline constexpr uint32_t kFonts = 0x70546;
inline constexpr uint32_t kColours = 0x130ac6;

// Sheets and views.
inline constexpr uint32_t kSheetSize = 0xc0800c0;  // height, width
inline constexpr uint32_t kSheetUnit = 0x100e0;
inline constexpr uint32_t kSheetScale = 0xc085600;     // numerator, denominator
inline constexpr uint32_t kSheetView = 0x8010b21;      // the view that holds the sheet's own objects
inline constexpr uint32_t kSheetMembers = 0x480900a3;  // member views, and x, y of each
inline constexpr uint32_t kOwningSheet = 0x28010b21;
inline constexpr uint32_t kOwningView = 0x28010181;
inline constexpr uint32_t kMatrix = 0x40010061;
inline constexpr uint32_t kViewBoundary = 0x1c016f21;
inline constexpr uint32_t kHidingViews = 0x80163a1;
inline constexpr uint32_t kOtherHidingViews = 0x80131e1;
inline constexpr uint32_t kEdgeRange = 0xc0867a0;
inline constexpr uint32_t kViewEdits = 0x8056383;       // five integers for each edit
inline constexpr uint32_t kOtherViewEdits = 0x8053203;  // the same layout
inline constexpr uint32_t kLayoutPair = 0x40010581;     // of a parameter object

// Curves and bodies.
inline constexpr uint32_t kValues = 0xc040020;
inline constexpr uint32_t kConicSuppressed = 0x2c0171a1;
inline constexpr uint32_t kCurveOwner = 0x300154c1;
inline constexpr uint32_t kOtherCurveOwner = 0x3c016be1;
inline constexpr uint32_t kBodyViews = 0x3c0165c1;  // the SOLVIEW objects of a body
inline constexpr uint32_t kSolviewView = 0x280165a1;
inline constexpr uint32_t kSolviewBody = 0x1c0165c1;
inline constexpr uint32_t kTranslucency = 0x11ee0;
inline constexpr uint32_t kSplineShape = 0x33560;  // pole count, order and one more value
inline constexpr uint32_t kSplineKnots = 0xc043580;
inline constexpr uint32_t kSplinePoles = 0xc1035c0;  // x, y, z times the weight, and the weight
inline constexpr uint32_t kMaterial = 0x8015f21;
inline constexpr uint32_t kTexture = 0x8015f01;
inline constexpr uint32_t kFacetOwner = 0x4016aa1;
inline constexpr uint32_t kShadowPartMembers = 0x80167e1;
inline constexpr uint32_t kPromotedMembers = 0x16e01;

// Section lines.
inline constexpr uint32_t kSectionSegments = 0x180154e1;
inline constexpr uint32_t kSegmentCurve = 0x100154c1;
inline constexpr uint32_t kSectionLineGeometry = 0x936b82;

// The pieces of an annotation.
inline constexpr uint32_t kLinePieces = 0x4c0302c3;  // object, role and one more value for each piece
inline constexpr uint32_t kArcPieces = 0x4c0f0223;   // the same, and x, y, radius of each arc
inline constexpr uint32_t kLineCoordinates = 0xc100640;
inline constexpr uint32_t kArcAngles = 0xc080660;
inline constexpr uint32_t kArrows = 0x1b45c2;  // six doubles and three integers for each arrow
inline constexpr uint32_t kDepth = 0x1d02a2;

// The settings of an annotation, by family.
inline constexpr uint32_t kDimensionSettings = 0x5a6282;
inline constexpr uint32_t kDimensionStyles = 0x124a00;
inline constexpr uint32_t kLineStyles = 0x949c0;
inline constexpr uint32_t kLabelSettings = 0x2f4a82;
inline constexpr uint32_t kFrameSettings = 0x2f4a42;
inline constexpr uint32_t kIdSymbolSettings = 0x2b4a62;
inline constexpr uint32_t kIdSymbolSize = 0xc0406a0;
inline constexpr uint32_t kSymbolPlacement = 0x40114b03;
inline constexpr uint32_t kFixedSymbolPlacement = 0x400c4683;  // in fixed-width parts

// What an annotation is attached to.
inline constexpr uint32_t kAssociations = 0x1c056be3;
inline constexpr uint32_t kPackedAssociations = 0x56140;
inline constexpr uint32_t kShortAssociations = 0x1c0361c3;
inline constexpr uint32_t kExtraAssociations = 0x4030263;

// Single references.
inline constexpr uint32_t kTarget = 0x1c0171c1;
inline constexpr uint32_t kFixedTarget = 0x30015ba1;  // in fixed-width parts
inline constexpr uint32_t kScalar = 0x18016f01;
inline constexpr uint32_t kTextData = 0x38016ee1;
inline constexpr uint32_t kSymbolData = 0x38016ec1;
inline constexpr uint32_t kReference3c0171c1 = 0x3c0171c1;

// The lists that make up an object's members, in the order in which they are joined.
inline constexpr uint32_t kMemberLists[] = {0x28016381, 0x280163a1, 0x24015661, 0x8010181, 0x280131e1};

}  // namespace ostrel::field_key
