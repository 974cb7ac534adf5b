/*
 * Draws one datum target as a symbol: a marker at its anchor, leaders, a label such as "A1" and,
 * for an area, the size. Lengths follow from the character height of the lettering and from the
 * balloon, so these are read once when the drawing starts. Points are worked out in the plane of
 * the instance; lines go through ToSheet, while texts become runs that the shared text conversion
 * places. The view plane has to be set before any of this, and the replica gets its view placement
 * at the end.
 */
#include "nx/annotations/pmi/target_instances.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "nx/annotations/pmi/frame_text.h"
#include "nx/annotations/pmi/symbol_merging.h"
#include "nx/annotations/pmi/tolerance_annotations.h"
#include "nx/annotations/pmi/tolerance_instances.h"
#include "nx/annotations/pmi/value_text.h"
#include "nx/annotations/pmi/view_projection.h"
#include "nx/annotations/symbols/annotation_geometry.h"
#include "nx/partfile/part_context.h"
#include "nx/records/geometry/entity_builders.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/pmi/datums.h"
#include "nx/records/readers/pmi/pmi_header.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/view_transforms.h"
#include "records/geometry/curves/control_points.h"
#include "util/number_text.h"

namespace ostrel {
namespace {

constexpr std::string_view kSquareCode = "<\x11>";
constexpr std::string_view kDiameterCode = "<O>";

// The ends of a target line that are this near give no line.
constexpr double kShortestLine = 1e-5;

// The `objectArrays` of a target area: two pairs, each with its millimetre object first.
constexpr size_t kAreaObjectCount = 4;
constexpr size_t kMillimetreSize = 2;
constexpr size_t kInchSize = 3;

// The round symbol of a target, as `targetPoints` holds it.
struct Balloon {
  double size = 0.0;
  double angle = 0.0;
  Zel_Point3D anchor;
};

// The values at 0, 2, 4 and 5 are used, so a list of fewer than six gives no balloon. The label
// then starts at the default point, and no size text is drawn.
std::optional<Balloon> BalloonOf(std::span<const double> values) {
  if (values.size() < 6) return std::nullopt;
  return Balloon{.size = values[0], .angle = values[2], .anchor = {values[4], values[5], 0.0}};
}

// Where the label starts: centred, in the lower half of the balloon.
Zel_Point3D PlaceInstanceText(const Balloon& balloon, double height, double width) {
  const Zel_Vector3D along(std::cos(balloon.angle), std::sin(balloon.angle), 0.0);
  // The cross product points up from the baseline. With size 20, height 4, width 8 and angle 0 the
  // start is (-4, -7) from the anchor: the text covers -7 to -3, and its middle, -5, is the middle
  // of the lower half, which runs from 0 to -10.
  return balloon.anchor - along * (width / 2) - kUnitZ.Cross(along) * ((balloon.size / 2 + height) / 2);
}

// The size of the area that is the first target of a datum.
std::optional<std::string> ReadAreaSize(int32_t datum_object) {
  const UgObjectRecord datum = ReadUgObject(datum_object);
  // The first entry of `textList4` is read as an area only after the datum has proved to be of the
  // feature kind and to have an entry at all.
  if (datum.textValue != datum_kind::kFeature || datum.textList4.empty()) return std::nullopt;
  const UgObjectRecord area = ReadUgObject(datum.textList4.front());
  const std::vector<int32_t>& objects = area.objectArrays.objects;
  if (objects.size() != kAreaObjectCount) return std::nullopt;
  // The objects are in the order of two pairs, so the second pair, at 2 and 3, holds the size: 2
  // is taken in a millimetre part and 3 in any other.
  const int32_t size = objects[CurrentPart().units == UgUnits::Millimetre ? kMillimetreSize : kInchSize];
  return FormatUgValue(ReadUgObject(size).arrowLength, area.symbolCode);
}

// The first run of the instance wins; without runs the PMI lettering is read, and if that fails
// too, a default run keeps the drawing going.
UgTextRun LetteringOf(const UgObjectRecord& instance) {
  return instance.textRuns.empty() ? ReadUgPmiLettering(instance).value_or(UgTextRun()) : instance.textRuns.front();
}

// Draws the parts of one target. Positions are given in the plane of the instance.
class TargetDrawing {
 public:
  // The members are set in the order of their declaration. `anchor_` comes from ReadPoint, which
  // uses `instance_`, so `instance_` must stay declared before it. Both arguments are held by
  // reference and must outlive the drawing.
  TargetDrawing(const UgObjectRecord& instance, st_symbol& symbol)
      : instance_(instance),
        symbol_(symbol),
        plane_(instance),
        lettering_(LetteringOf(instance)),
        balloon_(BalloonOf(instance.targetPoints)),
        anchor_(ReadPoint(instance.anchorPoint)) {}

  void AddMarker(ObjectKind kind);
  void AddLabel(const std::string& label);

 private:
  Zel_Point3D ReadPoint(int32_t object) const {
    return TransformUgViewPoint(ReadUgAnnotationPoint(object).value_or(Zel_Point3D()), instance_);
  }
  Zel_Point3D ToSheet(const Zel_Point3D& point) const { return plane_.ToSheet(point.x, point.y); }
  void Add(Ref<st_record> entity) { symbol_.elements.push_back(st_new_tagged_select(std::move(entity))); }
  // The ends are measured from the anchor.
  void AddLine(double x1, double y1, double x2, double y2) {
    Add(MakeLine(ToSheet(anchor_ + Zel_Vector3D(x1, y1, 0.0)), ToSheet(anchor_ + Zel_Vector3D(x2, y2, 0.0))));
  }
  UgTextRun RunAt(const Zel_Point3D& start, double width) const;
  bool AddSizeText(const std::string& text, const Zel_Point3D& start);

  void AddSegmentLineItem(const Zel_Point3D& start, const Zel_Point3D& end);
  void AddCrossItems();
  void AddRectangleItems();
  void AddCircleItems();
  void ComposeUgRectAreaText();
  void ComposeUgCircAreaText();

  const UgObjectRecord& instance_;
  st_symbol& symbol_;
  UgAnnotationPlane plane_;
  UgTextRun lettering_;
  std::optional<Balloon> balloon_;
  Zel_Point3D anchor_;
};

void TargetDrawing::AddMarker(ObjectKind kind) {
  // Two end points decide before the kind does: an instance with exactly two objects is drawn as a
  // line, even if its kind is an area. What is neither a line nor an area gets the cross.
  if (const std::vector<int32_t>& ends = instance_.objectArrays.objects; ends.size() == 2) {
    AddSegmentLineItem(ReadPoint(ends.front()), ReadPoint(ends.back()));
  } else if (kind == ObjectKind::TOL_FEAT_rect_area_instance) {
    AddRectangleItems();
    ComposeUgRectAreaText();
  } else if (kind == ObjectKind::TOL_FEAT_circ_area_instance) {
    AddCircleItems();
    ComposeUgCircAreaText();
  } else {
    AddCrossItems();
  }
}

void TargetDrawing::AddLabel(const std::string& label) {
  // One character height is allowed for each character, so "A1" at height 3 is 6 wide. AddSizeText
  // estimates differently, because its text holds symbol codes that take several characters but
  // few cells.
  const double width = static_cast<double>(label.size()) * lettering_.height;
  UgTextRun run = RunAt(balloon_ ? PlaceInstanceText(*balloon_, lettering_.height, width) : Zel_Point3D(), width);
  run.factor1 = lettering_.factor1;
  run.factor2 = lettering_.factor2;
  run.factor3 = lettering_.factor3;
  run.spacing = kUgFrameRowHeight;
  AppendCompositeTextToSymbol(ConvertComposedText(instance_, run, label).text, symbol_);
}

UgTextRun TargetDrawing::RunAt(const Zel_Point3D& start, double width) const {
  return {.x = start.x, .y = start.y, .height = lettering_.height, .width = width, .size = lettering_.height};
}

bool TargetDrawing::AddSizeText(const std::string& text, const Zel_Point3D& start) {
  UgTextRun run = RunAt(start, EstimateUgFrameTextWidth(text, lettering_.height));
  // The size text takes its height from the lettering but not its factors, unlike the label.
  run.factor1 = run.factor2 = run.factor3 = 1.0;
  run.spacing = CurrentPart().view_scale;
  const Ref<st_composite_text> converted = ConvertComposedText(instance_, run, text).text;
  AppendCompositeTextToSymbol(converted, symbol_);
  // The append has emptied the converted text but not reset the reference, so null still means
  // that no text was made. ComposeUgCircAreaText relies on this to leave out its bent line.
  return converted != nullptr;
}

void TargetDrawing::AddSegmentLineItem(const Zel_Point3D& start, const Zel_Point3D& end) {
  if (!st_points_equal(start, end, kShortestLine)) Add(MakeLine(ToSheet(start), ToSheet(end)));
}

void TargetDrawing::AddCrossItems() {
  // The arms reach one character height each way from the anchor: at height 3 the cross spans -3
  // to 3 in both directions.
  const double arm = lettering_.height;
  AddLine(-arm, -arm, arm, arm);
  AddLine(-arm, arm, arm, -arm);
}

void TargetDrawing::AddRectangleItems() {
  // The anchor is the middle of the lower edge, not the centre: at height 3 the rectangle runs
  // from -6 to 6 across and from 0 to 6 upwards.
  const double side = 2 * lettering_.height;
  AddLine(-side, 0.0, side, 0.0);
  AddLine(-side, side, side, side);
  AddLine(-side, 0.0, -side, side);
  AddLine(side, 0.0, side, side);
}

// A quarter of a disc.
void TargetDrawing::AddCircleItems() {
  const double radius = 2 * lettering_.height;
  AddLine(0.0, 0.0, radius, 0.0);
  AddLine(0.0, 0.0, 0.0, radius);
  // The arc goes from parameter 0 on the x axis to a quarter turn, and so joins the free ends of
  // the two radii above. All three need the same radius to close the outline.
  Add(MakeTrimmedCircle(MakeCircleEntity(ToSheet(anchor_), kUnitX, kUnitZ, radius, 1.0), st_trim::AtParameter(0.0),
                        st_trim::AtParameter(kPi / 2)));
}

// The size stands in the upper half of the balloon.
void TargetDrawing::ComposeUgRectAreaText() {
  const std::optional<std::string> size = ReadAreaSize(instance_.labelValue1);
  if (!size || !balloon_) return;
  const std::string text = std::string(kSquareCode) + " " + *size;
  const double width = EstimateUgFrameTextWidth(text, lettering_.height);
  // Half the width to the left centres the text, and a quarter of the size up puts its baseline in
  // the middle of the upper half: size 20 and width 12 give (-6, 5).
  AddSizeText(text, balloon_->anchor + Zel_Vector3D(-width / 2, balloon_->size / 4, 0.0));
}

// The size stands outside the balloon, at the end of a bent line from its upper half.
void TargetDrawing::ComposeUgCircAreaText() {
  const std::optional<std::string> size = ReadAreaSize(instance_.labelValue1);
  if (!size || !balloon_) return;
  const auto beside = [this](double x, double y) { return balloon_->anchor + Zel_Vector3D(x, y, 0.0); };
  const double reach = balloon_->size;
  // The text comes first, since without it there is nothing for the line to lead to.
  if (!AddSizeText(std::string(kDiameterCode) + " " + *size, beside(reach, reach))) return;
  const double half = lettering_.height / 2;
  // With size 20 and height 4 the text starts at (20, 20) from the balloon's anchor, and the line
  // runs (0, 5), (8, 22), (18, 22). It thus ends half a character before the text, at the middle
  // of its height.
  Add(st_new_polyline({ToSheet(beside(0.0, reach / 4)), ToSheet(beside(reach / 2 - half, reach + half)),
                       ToSheet(beside(reach - half, reach + half))}));
}

}  // namespace

ToleranceFdt ConvertUgPointTolInstance(int32_t object, std::string_view letter, int32_t number) {
  std::string label(letter);
  AppendInteger(label, number);
  UgObjectRecord instance = ReadUgObject(object);
  ToleranceFdt fdt = NewToleranceFdt(instance);
  st_symbol& symbol = *fdt.symbol;

  // In force until the function returns, so it covers the leaders, the marker and the label alike.
  const ScopedViewPlane plane(instance.viewId);
  if (!instance.targetPoints.empty()) {
    AddAnnotationGeometry(symbol, instance);
    // The leaders are made in a symbol of their own and then moved over, which keeps the geometry
    // that was added just before.
    MergeIntoSymbolEntity(symbol, ConvertUgLeadersToSymbol(instance));
  }
  TargetDrawing drawing(instance, symbol);
  drawing.AddMarker(GetUgObjectKind(object));
  drawing.AddLabel(label);

  // ConvertFdtRecord takes the id of the toolkit object from here.
  symbol.header.id = GetUgObjectId(object);
  fdt.replica->transformation = MakeViewPlacement(instance.viewId);
  fdt.record->name = WideName("Representation Point Instance " + label);
  // FinishUgTolInstanceFdts later puts the feature in front, as in "Bore | Representation Point
  // Instance A1".
  return fdt;
}

}  // namespace ostrel
