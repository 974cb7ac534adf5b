/*
 * Draws the control frames and dimensions of a tolerance feature into a symbol that the caller
 * owns and may fill from several annotations in turn. The kind of the object selects one of four
 * conversions, which read the record, convert its texts and then add leaders or lines. A frame has
 * no stored text to convert: it is composed as a single string, laid out as one run and passed
 * through the same text conversion as a stored annotation. Texts and their frames travel together
 * until they are moved into the symbol.
 */
#include "nx/annotations/pmi/tolerance_annotations.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "nx/annotations/dimensions/leader_points.h"
#include "nx/annotations/pmi/frame_text.h"
#include "nx/annotations/pmi/symbol_merging.h"
#include "nx/annotations/pmi/view_projection.h"
#include "nx/annotations/pmi/view_replicas.h"
#include "nx/annotations/symbols/record_geometry.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/annotations/text/annotation_text.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/annotations/text/segment_terminator.h"
#include "nx/annotations/text/text_frames.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/pmi/control_frame.h"
#include "nx/records/readers/pmi/pmi_header.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/view_transforms.h"

namespace ostrel {
namespace {

// A frame hangs from its anchor: its first baseline lies this many character heights below.
constexpr double kBaselineDrop = 1.5;

// Where the values of an arrow have its included angle.
constexpr size_t kArrowOpening = 4;

// The layout of `annotationList2`.
constexpr size_t kValuesPerLinePiece = 3;

// The append moves the items out of `framed.text`, so the frames, which are measured from the
// text, must have been made before this call.
void AddFramedText(const UgFramedText& framed, st_symbol& symbol) {
  AppendCompositeTextToSymbol(framed.text, symbol);
  if (!framed.frames) return;
  for (const Ref<st_tagged_select>& item : framed.frames->elements) AppendSymbolPart(item, symbol);
}

void AddFrameText(const UgObjectRecord& frame, st_symbol& symbol) {
  std::optional<UgTextRun> run = ReadUgPmiLettering(frame);
  // Without lettering there is no height to lay the frame out with. The texts around it are still
  // added by the caller.
  if (!run) return;
  const bool two_rows = frame.frameRows == 2;
  std::string text = two_rows ? ComposeUgTwoRowFrameText(frame) : ComposeUgFrameText(frame);

  const ScopedViewPlane plane(frame.viewId);
  const Zel_Point3D anchor =
      TransformUgViewPoint(ReadUgAnnotationPoint(frame.anchorPoint).value_or(Zel_Point3D()), frame);
  // The drop is measured at right angles to the baseline, so it follows the angle of the run. At
  // height 2 the first baseline lies 3 from the anchor: angle 0 moves it by (0, -3), a quarter
  // turn by (3, 0).
  run->x = anchor.x + kBaselineDrop * run->height * std::sin(run->angle);
  run->y = anchor.y - kBaselineDrop * run->height * std::cos(run->angle);
  run->z = anchor.z;
  run->width = EstimateUgFrameTextWidth(text, run->height);
  // The size is the height of the whole frame: at height 3 it is 6 for one row and 12 for two.
  run->size = (two_rows ? 2 : 1) * kUgFrameRowHeight * run->height;
  run->spacing = kUgFrameRowHeight;
  run->justification = UgTextRun::kJustifyLeft;

  // The anchor goes along for its depth, so that the frame lies in the plane of its leaders and appended texts.
  UgObjectRecord carrier;
  // A fresh record takes just what the text conversion needs of the frame, so that none of the
  // frame's other values reach it.
  carrier.viewId = frame.viewId;
  carrier.anchorPoint = frame.anchorPoint;
  carrier.colour = frame.colour;
  carrier.layer = frame.layer;
  AddFramedText(ConvertComposedText(std::move(carrier), *run, std::move(text)), symbol);
}

void ConvertUgFeatureControlFrame(int32_t object, st_symbol& symbol) {
  const UgObjectRecord frame = ReadUgObject(object);
  // The view goes into the header with its sign turned, so view 45 gives -45. The sign is turned
  // in double, where the smallest int32_t does not overflow.
  symbol.header.material_id = TruncateToInt(-static_cast<double>(frame.viewId));
  AddFrameText(frame, symbol);
  // The texts above, below, before and behind the frame.
  for (size_t slot = 0; slot < frame_slot::kLastOfFrame && slot < frame.refs.size(); ++slot) {
    if (frame.refs[slot] == -1) continue;
    if (const Ref<st_drawing_replica> appended = ConvertObjectInView(frame.refs[slot])) {
      MergeIntoSymbolEntity(symbol, RefAs<st_symbol>(appended->entity));
    }
  }
}

UgObjectRecord ReadToleranceDimension(int32_t object) {
  UgObjectRecord record = ReadUgObject(object);
  // The record holds the point in projected form from here on, and the texts and leaders below
  // both work with that one.
  record.point = ProjectPointToView(record.viewId, record.point);
  return record;
}

// The runs of a tolerance dimension are stored in the plane of its view already.
UgAnnotationText ConvertTextWithoutView(UgObjectRecord& record) {
  // The view is taken away for this call and put back on return. AddRecordTextsToSymbol needs it
  // back, as it makes the frames from the same record afterwards.
  const ScopedValue no_view(record.viewId, 0);
  return ConvertUgAnnotationText(record);
}

UgFramedText WithFrames(const UgObjectRecord& record, const UgAnnotationText& converted) {
  // Frames are drawn around a converted text, so no text means no frames either.
  if (!converted.text) return {};
  return {converted.text, ConvertUgAnnotationTextFrames(record, *converted.text, converted.pieces)};
}

void AddSortedAnnotationText(UgObjectRecord record, st_symbol& symbol) {
  const Ref<st_composite_text> text = ConvertTextWithoutView(record).text;
  // The items are sorted while they are still on their own; once appended, they would be mixed
  // with the texts of earlier annotations.
  if (text) SortCompositeTextItems(*text);
  AppendCompositeTextToSymbol(text, symbol);
}

void AddRecordTextsToSymbol(UgObjectRecord record, st_symbol& symbol) {
  const UgAnnotationText converted = ConvertTextWithoutView(record);
  AddFramedText(WithFrames(record, converted), symbol);
}

// The leaders are made in a symbol of their own, because ConvertRecordSegments drops those that a symbol has.
void AddLeaders(int32_t object, const UgObjectRecord& record, st_symbol& symbol) {
  const Ref<st_symbol> leaders = st_new_symbol();
  ConvertRecordSegments(object, record, GetUgObjectKind(object), *leaders);
  MergeIntoSymbolEntity(symbol, leaders);
}

void AddReferencedFirstSegmentLines(const UgObjectRecord& record, st_symbol& symbol) {
  const std::vector<int32_t>& pieces = record.annotationList2;
  // The values come in threes, and the first of each three names the object with the line. Seven
  // values give two lines, from places 0 and 3, and the seventh is left alone.
  for (size_t at = 0; at + kValuesPerLinePiece <= pieces.size(); at += kValuesPerLinePiece) {
    const std::vector<double> ends = ReadUgObject(pieces[at]).textList7;
    // Two ends of x and y take four values; an object with fewer draws nothing, and the next one
    // is tried.
    if (ends.size() < 4) continue;
    symbol.elements.push_back(st_new_tagged_select(MakeLine({ends[0], ends[1], 0.0}, {ends[2], ends[3], 0.0})));
  }
}

void ConvertUgHoleDimension(int32_t object, st_symbol& symbol) {
  const UgObjectRecord record = ReadToleranceDimension(object);
  AddSortedAnnotationText(record, symbol);
  AddLeaders(object, record, symbol);
}

void ConvertUgRadialTolDimension(int32_t object, st_symbol& symbol) {
  const UgObjectRecord record = ReadToleranceDimension(object);
  AddSortedAnnotationText(record, symbol);
  // The shift takes the depth of the anchor back out: a z of 5 moves by -5. The leaders are added
  // after it, so they keep the depth they are made with.
  TranslateSymbolAlongViewNormal(symbol, -ReadUgObject(record.anchorPoint).point.z);
  AddLeaders(object, record, symbol);
}

void ConvertUgLinearTolDimension(int32_t object, st_symbol& symbol) {
  const UgObjectRecord record = ReadToleranceDimension(object);
  AddRecordTextsToSymbol(record, symbol);
  AddReferencedFirstSegmentLines(record, symbol);
  AddSegmentArrowheads(record, symbol);
  // This replaces the colour and layer that NewToleranceFdt gave the symbol, which is why the
  // replicas get theirs only when the walk is over.
  SetEntityColourAndLayer(record.colour, record.layer, symbol);
}

}  // namespace

bool ConvertUgTolFeatureAnnotation(int32_t object, st_symbol& symbol) {
  using enum ObjectKind;
  switch (GetUgObjectKind(object)) {
    case FCF:
      ConvertUgFeatureControlFrame(object, symbol);
      break;
    case TOL_FEAT_DIM_hole:
    case TOL_FEAT_DIM_diam:
      ConvertUgHoleDimension(object, symbol);
      break;
    case TOL_FEAT_DIM_cyl:
    case TOL_FEAT_DIM_rad:
      ConvertUgRadialTolDimension(object, symbol);
      break;
    case TOL_FEAT_DIM_horiz:
    case TOL_FEAT_DIM_vert:
    case TOL_FEAT_DIM_perp:
    case TOL_FEAT_DIM_para:
    case TOL_FEAT_DIM_ang_minor:
      ConvertUgLinearTolDimension(object, symbol);
      break;
    default:
      break;
  }
  // The answer comes from the object table and not from the switch, so it says nothing about
  // whether something was drawn.
  return FindUgObjectEntry(object) != nullptr;
}

UgFramedText ConvertRecordTextAndFrames(UgObjectRecord record) {
  const UgAnnotationText converted = ConvertUgAnnotationText(record);
  return WithFrames(record, converted);
}

UgFramedText ConvertComposedText(UgObjectRecord annotation, const UgTextRun& run, std::string text) {
  annotation.textRuns = {run};
  annotation.strings = {std::move(text)};
  // The one run pairs with the one string set above, and its spacing also becomes the text factor
  // of the record. A caller therefore sets `spacing` before it comes here.
  annotation.textFactor = run.spacing;
  return ConvertRecordTextAndFrames(std::move(annotation));
}

void AddSegmentArrowheads(const UgObjectRecord& record, st_symbol& symbol) {
  for (size_t arrow = 0; arrow < CountUgArrows(record); ++arrow) {
    const Zel_Point3D tip = GetUgArrowTip(record, arrow);
    const double angle = GetUgArrowAngle(record, arrow);
    // The values of all arrows lie in one list, kUgSegmentValues for each, so the opening of the
    // second arrow is at kUgSegmentValues + 4.
    const double opening = record.segments[arrow * kUgSegmentValues + kArrowOpening];
    const Zel_Vector3D back = Zel_Vector3D(std::cos(angle), std::sin(angle), 0.0) * record.arrowLength;
    // Half the opening lies on either side of the axis. A tip at (0, 0) with angle 0, length 3 and
    // an opening of a right angle has its corners at (3, 3) and (3, -3).
    const Zel_Vector3D aside = kUnitZ.Cross(back) * std::tan(opening / 2);
    const Zel_Point3D left = tip + back + aside;
    const Zel_Point3D right = tip + back - aside;
    for (const auto& [from, to] : {std::pair(tip, left), std::pair(tip, right), std::pair(right, left)}) {
      symbol.elements.push_back(st_new_tagged_select(st_new_line_from_zel_points(from, to)));
    }
  }
}

}  // namespace ostrel
