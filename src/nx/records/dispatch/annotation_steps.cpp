/*
 * Moves the values of annotation fields into the record that is being read, with a few classes
 * reading on from the cursor as well. Most steps check the length of a field first and leave the
 * record as it was when the length does not fit. Several steps write the same arrowhead, size and
 * colour members, so a later step replaces what an earlier one set. The label settings also leave
 * a flag in the reading that the frame settings obey, so they have to come first.
 */
#include "nx/records/dispatch/annotation_steps.h"

#include <array>

#include "nx/records/annotation_lines.h"
#include "nx/records/appearance/display_codes.h"
#include "nx/records/class_kind.h"
#include "nx/records/dispatch/object_reading.h"
#include "nx/records/field_keys.h"
#include "nx/records/readers/class_readers.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/record_colours.h"
#include "nx/records/tables/record_links.h"

namespace ostrel {
namespace {

constexpr size_t kValuesPerArrow = 6;

// A field of pieces holds three integers for each: the object, its role and one more.
void TakePieces(ObjectReading& reading, UgFieldKey key, UgPieceShape shape, UgAnnotationPieces& pieces) {
  // A field that is absent or shorter than one triple leaves the pieces as they were. Otherwise
  // the old pieces are dropped, and an incomplete triple at the end is ignored: seven integers
  // give two pieces.
  const UgFieldValue* field = FindUgField(reading.head.fields, key, UgFieldKind::Ints);
  if (!field || field->count() < 3) return;
  pieces = {};
  for (size_t first = 0; first + 3 <= field->count(); first += 3) {
    // Objects and roles are pushed in pairs, so the same index belongs to the same piece. The
    // third integer of the triple is not kept.
    pieces.objects.push_back(field->Ref(first, reading.object()));
    pieces.roles.push_back(field->ints[first + 1]);
    SetUgAnnotationLineKind(pieces.objects.back(), pieces.roles.back(), shape);
  }
}

// The settings of labels, symbols and section lines have one arrowhead for all ends.
void SetArrowheads(int32_t type, UgObjectRecord& record) { record.arrowType1 = record.arrowType2 = type; }

void TakeLineStyles(ObjectReading& reading) {
  const std::span<const int32_t> values = reading.Ints(field_key::kLineStyles);
  // Exactly nine integers make three pens of colour, font and width, so the second pen takes
  // values 3, 4 and 5.
  if (values.size() != 9) return;
  const auto pen = [&](size_t first) {
    return UgPen{UgColourId(values[first]), MapUgFontCode(values[first + 1]), MapUgWidthCode(values[first + 2])};
  };
  reading.record.lineStyle1 = pen(0);
  reading.record.lineStyle2 = pen(3);
  reading.record.lineStyle3 = pen(6);
}

void TakeSectionLineSettings(ObjectReading& reading) {
  UgObjectRecord& record = reading.record;
  reading.TakeDoubles(field_key::kSectionLineGeometry, record.segments, kValuesPerArrow);
  // Index 22 is the highest one used, hence at least 23 sizes. The codes of the same field are
  // checked on their own, so either part can be taken without the other.
  if (const std::span<const double> sizes = reading.Doubles(field_key::kSectionLineGeometry); sizes.size() >= 23) {
    record.arrowLength = sizes[19];
    record.arrowAngle = sizes[21];
    record.elbowLength = sizes[17];
    record.circleDiameter = sizes[22];
  }
  if (const std::span<const int32_t> codes = reading.Ints(field_key::kSectionLineGeometry); codes.size() == 7) {
    SetArrowheads(DecodeUgArrowheadType(codes[2], codes[3]), record);
  }
}

void TakeLabelSettings(ObjectReading& reading) {
  reading.TakeDoubles(field_key::kLabelSettings, reading.record.arrowSizes, 6);
  const std::span<const int32_t> codes = reading.Ints(field_key::kLabelSettings);
  if (codes.size() < 21) return;
  SetArrowheads(DecodeUgArrowheadTypeByMode(codes[3], codes[20]), reading.record);
  // Tells TakeFrameSettings that the arrowheads are settled and must not be replaced by those of
  // the frame.
  reading.has_label_arrowheads = true;
}

void TakeIdSymbolSettings(ObjectReading& reading) {
  reading.TakeDoubles(field_key::kIdSymbolSettings, reading.record.arrowSizes, 2);
  const std::span<const int32_t> codes = reading.Ints(field_key::kIdSymbolSettings);
  // The sizes above are taken for any class, but the arrowheads just for ID symbols, so that
  // another class keeps those from its label or section line settings.
  if (codes.size() >= 21 && IsUgIdSymbolClass(reading.entry.classKind)) {
    SetArrowheads(DecodeUgArrowheadType(codes[2], codes[20]), reading.record);
  }
  const std::span<const double> size = reading.Doubles(field_key::kIdSymbolSize);
  if (size.size() == 1) reading.record.textScale = size[0];
}

// The codes for a pair of lines are 1 both, 2 the second only, 3 the first only and 4 neither.
std::array<int32_t, 6> DimensionFlags(int32_t extension_lines, int32_t dimension_lines, int32_t stub_side) {
  const auto first_shown = [](int32_t code) { return code == 1 || code == 3; };
  const auto second_shown = [](int32_t code) { return code == 1 || code == 2; };
  return {first_shown(extension_lines),
          second_shown(extension_lines),
          first_shown(dimension_lines),
          second_shown(dimension_lines),
          stub_side == 2,
          stub_side == 1};
}

void TakeDimensionSettings(ObjectReading& reading) {
  UgObjectRecord& record = reading.record;
  if (const std::span<const double> sizes = reading.Doubles(field_key::kDimensionSettings); sizes.size() == 14) {
    record.arrowLength = sizes[0];
    record.arrowAngle = sizes[11];
    record.elbowLength = sizes[3];
    record.circleDiameter = sizes[6];
  }
  const std::span<const int32_t> codes = reading.Ints(field_key::kDimensionSettings);
  if (codes.size() != 34) return;
  record.annotationCode4 = codes[23];
  record.annotationValue6 = codes[26];
  record.annotationValue7 = codes[22];
  const std::array<int32_t, 2> arrowheads = DecodeUgArrowheadTypePair(codes[21], codes[28], codes[30]);
  record.arrowType1 = arrowheads[0];
  record.arrowType2 = arrowheads[1];
  // Packed parts keep the decoded pair as it is and get no line flags from here.
  if (reading.in.packed()) return;
  // Unless the code is 1, both ends take the second arrowhead, so a decoded pair of 4 and 7
  // becomes 7 and 7.
  if (codes[3] != 1) record.arrowType1 = record.arrowType2;
  record.annotationValues2 = DimensionFlags(codes[20], codes[26], codes[23]);
}

// Six triples of colour, font and width.
void TakeDimensionStyles(ObjectReading& reading) {
  const std::span<const int32_t> values = reading.Ints(field_key::kDimensionStyles);
  if (values.size() != 18) return;
  // Colours stand at multiples of three, so 0, 9, 12 and 15 belong to the first, fourth, fifth and
  // sixth triples, and 7 is the font of the third. The pens are filled out of order: the fourth
  // triple colours lineStyle2 and the fifth lineStyle1.
  UgObjectRecord& record = reading.record;
  record.extraColour = UgColourId(values[0]);
  record.lineFont = MapUgFontCode(values[7]);
  record.lineStyle2.colour = UgColourId(values[9]);
  record.lineStyle1.colour = UgColourId(values[12]);
  record.lineStyle3.colour = UgColourId(values[15]);
}

void TakeAssociations(ObjectReading& reading) {
  for (const UgFieldKey key :
       {field_key::kAssociations, field_key::kPackedAssociations, field_key::kShortAssociations}) {
    const std::span<const int32_t> values = reading.Ints(key);
    // The first of the three keys that holds any integers wins, and the others are not looked at.
    // Without any of them the associations are not collected either.
    if (values.empty()) continue;
    reading.record.assocObject = values[0];
    // Under this key the first integer is taken as a reference, while the other two keys keep the
    // plain number.
    if (key == field_key::kAssociations) reading.TakeFirstRef(key, reading.record.assocObject);
    CollectUgAnnotationAssociations(reading.head.fields, reading.object(), reading.record);
    return;
  }
}

}  // namespace

void TakeSymbolExtent(ObjectReading& reading) {
  const std::span<const double> extent =
      reading.Doubles(reading.in.packed() ? field_key::kSymbolPlacement : field_key::kFixedSymbolPlacement);
  if (extent.size() < 2) return;
  reading.record.originX = extent[0];
  reading.record.originY = extent[1];
}

void TakeAnnotationPieces(ObjectReading& reading) {
  UgObjectRecord& record = reading.record;
  record.textRuns = BuildUgTextRuns(reading.head.fields, reading.object());
  TakePieces(reading, field_key::kLinePieces, UgPieceShape::Line, record.objectArrays);
  TakePieces(reading, field_key::kArcPieces, UgPieceShape::Arc, record.labelArrays);
  // The line pieces are read a second time here, as one flat list of references beside the triples
  // above.
  reading.TakeRefs(field_key::kLinePieces, record.annotationList2);
  reading.TakeDoubles(field_key::kArcAngles, record.textList6);
  reading.TakeDoubles(field_key::kLineCoordinates, record.textList7);
  reading.TakeDoubles(field_key::kArcPieces, record.textList5);
  reading.TakeDoubles(field_key::kArrows, record.segments, kValuesPerArrow);
}

// The order matters. The dimension styles replace colours set by the line styles, and the
// arrowheads of section lines, labels, ID symbols and dimensions go into the same two members,
// where the last field of a fitting length wins.
void TakeAnnotationSettings(ObjectReading& reading) {
  if (!reading.in.packed()) TakeLineStyles(reading);
  TakeSectionLineSettings(reading);
  TakeLabelSettings(reading);
  TakeIdSymbolSettings(reading);
  TakeDimensionSettings(reading);
  TakeDimensionStyles(reading);
  TakeAssociations(reading);
  const std::span<const double> factors = reading.Doubles(field_key::kTextFactor);
  if (!factors.empty()) reading.record.textFactor = factors[0];
}

void TakeDepth(ObjectReading& reading) { reading.TakeDoubles(field_key::kDepth, reading.record.depthValues); }

// The box is that of the symbol's first text, with its size in front and its position behind. A symbol without a
// text stores one of its own.
void ReadIdSymbolBox(ObjectReading& reading) {
  constexpr size_t kBoxValues = 10;
  std::vector<double>& box = reading.record.targetPoints;
  reading.TakeDoubles(field_key::kTextRuns, box);
  if (box.empty()) {
    // Without a text the box comes from the cursor, which moves on. The other branch leaves the
    // cursor alone.
    reading.in.Skip(19);
    box = ReadUgFloats(reading.in, kBoxValues);
  } else {
    // Pads with zeros or cuts to ten values, so that the indices below exist. A text beginning 10,
    // 20, 0, 3, 8 becomes 8, 3, 0, 3, 10, 20, with x and y saved first because the size is written
    // over them.
    box.resize(kBoxValues);
    const double x = box[0];
    const double y = box[1];
    box[0] = box[4];
    box[1] = box[3];
    box[4] = x;
    box[5] = y;
  }
  reading.record.arrowType1 = 1;
}

void ReadUserSymbol(ObjectReading& reading) {
  constexpr int32_t kHalfTurnBit = 2;
  UgObjectRecord& record = reading.record;
  // The class reader goes first, so that the placement field, where there is one, replaces what it
  // read.
  Read_ANN_USRSYM(reading.in, record);
  if (const std::span<const double> placement = reading.Doubles(field_key::kSymbolPlacement); placement.size() >= 3) {
    record.leaderValue = placement[0];
    record.originX = placement[1];
    record.originY = placement[2];
  }
  if (const std::span<const int32_t> codes = reading.Ints(field_key::kSymbolPlacement); codes.size() >= 4) {
    reading.TakeFirstRef(field_key::kSymbolPlacement, record.labelValue4);
    // Has to follow the assignment from the placement, which would wipe out the added half turn.
    // Codes of 2 or 3 have the bit set and turn 0.5 into 0.5 plus pi, while 4 leaves it at 0.5.
    if (codes[3] & kHalfTurnBit) record.leaderValue += kPi;
  }
}

void TakeArrowheadClass(ObjectReading& reading) {
  const std::span<const int32_t> codes = reading.Ints(field_key::kArrows);
  if (codes.size() >= 2) reading.record.arrowType1 = DecodeUgArrowheadClass(codes[0], codes[1]);
}

// Uses the same list as the arc pieces of TakeAnnotationPieces, and so must run after it to
// replace them. With fewer than three integers in the field the arcs stay.
void TakeLabelParents(ObjectReading& reading) {
  TakePieces(reading, field_key::kAssociations, UgPieceShape::Arc, reading.record.labelArrays);
}

void TakeFrameSettings(ObjectReading& reading) {
  UgObjectRecord& record = reading.record;
  // Sets arrowType1 alone, and does so even when the label settings gave the arrowheads. The frame
  // codes below may then replace both ends.
  TakeArrowheadClass(reading);
  if (const std::span<const double> sizes = reading.Doubles(field_key::kFrameSettings); sizes.size() >= 6) {
    record.arrowLength = sizes[0];
    record.arrowAngle = sizes[4];
    record.elbowLength = sizes[1];
  }
  const std::span<const int32_t> codes = reading.Ints(field_key::kFrameSettings);
  if (codes.size() == 23 && !reading.has_label_arrowheads) {
    SetArrowheads(DecodeUgArrowheadTypeByMode(codes[2], codes[20]), record);
  }
}

}  // namespace ostrel
