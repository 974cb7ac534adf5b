/*
 * Builds a complete drawing of one bracket in memory and returns the bytes of its part file.
 * BuildBracketPart makes the sheet first, because the other steps tie their objects to one of its
 * views: frame, title block and annotations to the sheet's own view, the solid and the hole's
 * silhouettes to the three model views. The solid is built in metres, while drawn lines, view
 * positions and annotations are in millimetres. Dimension texts and their sheet coordinates are
 * written out by hand, so a change of the outline, the hole or a view's position has to be
 * repeated there.
 */
#include "support/bracket_part.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "support/annotation_builder.h"
#include "support/drawing_builder.h"

namespace ostrel::test {
namespace {

// Millimetres. The outline lies in the XY plane.
constexpr Zel_Point3D kOutline[] = {{0, 0, 0}, {80, 0, 0}, {80, 25, 0}, {30, 25, 0}, {30, 60, 0}, {0, 60, 0}};
constexpr double kThickness = 12;
constexpr RoundOutline kHole{15, 45, 6};
// The centre of the bracket's 80 x 60 x 12 box. The views place this point at their x and y, so
// the front view at (90, 140) puts the model's origin at (90 - 40, 140 - 30) = (50, 110).
constexpr Zel_Point3D kMiddle{40, 30, 6};

constexpr PartDisplay kVisibleLine{.colour = kGreyNumber};
constexpr PartDisplay kHiddenSilhouette{.colour = kGreyNumber, .font = 2, .status = 48};

// The members of the sheet.
enum View : std::size_t { kSheet, kFront, kAbove, kLeft };

// The places of a prism's edges.
constexpr std::size_t BackSide(std::size_t corner) { return 3 * corner; }
// Each corner takes three consecutive places: corner 2 has 6 for the back, 7 for the front and 8
// for the upright edge.
constexpr std::size_t FrontSide(std::size_t corner) { return 3 * corner + 1; }
constexpr std::size_t Upright(std::size_t corner) { return 3 * corner + 2; }
// The six corners take places 0 to 17, so this is 19. It has to follow the order in which AddPrism
// lists its edges.
constexpr std::size_t kFrontCircle = 3 * std::size(kOutline) + 1;

// In first-angle projection.
BuiltSheet AddSheet(DrawingBuilder& drawing) {
  // The order must match the View enumerators, where 0 is the sheet's own view. The view from
  // above shares x = 90 with the front view and the view from the left shares y = 140, which keeps
  // their projections aligned.
  return drawing.AddSheet({.views = {{.name = "FRONT@1", .x = 90, .y = 140, .model_point = kMiddle, .frame_size = 100},
                                     {.name = "ORTHO@2",
                                      .type = "VIEW_orthographic",
                                      .x = 90,
                                      .y = 70,
                                      .y_axis = -kUnitZ,
                                      .model_point = kMiddle,
                                      .frame_size = 100},
                                     {.name = "ORTHO@3",
                                      .type = "VIEW_orthographic",
                                      .x = 190,
                                      .y = 140,
                                      .x_axis = kUnitZ,
                                      .model_point = kMiddle,
                                      .frame_size = 100}}});
}

void AddFrame(DrawingBuilder& drawing, const BuiltSheet& sheet) {
  constexpr Zel_Point3D kCorners[] = {{10, 10, 0}, {287, 10, 0}, {287, 200, 0}, {10, 200, 0}};
  for (std::size_t i = 0; i < std::size(kCorners); ++i) {
    // The remainder joins the last corner to the first. Without an owner the line would count as
    // model geometry and show in every view.
    OwnBy(drawing.AddLine(kCorners[i], kCorners[(i + 1) % std::size(kCorners)], kVisibleLine), sheet[kSheet]);
  }
}

BuiltSolid AddSolid(DrawingBuilder& drawing, const BuiltSheet& sheet) {
  // The outline, the hole and the thickness are all scaled alike: 80 becomes 0.08 and 12 becomes
  // 0.012.
  constexpr double kMetres = 0.001;
  std::vector<Zel_Point3D> corners;
  for (const Zel_Point3D& corner : kOutline) corners.push_back(corner * kMetres);
  TransmitBuilder geometry;
  const BuiltBody body = AddPrism(geometry, corners, kThickness * kMetres,
                                  {{kHole.x * kMetres, kHole.y * kMetres, kHole.radius * kMetres}});
  return drawing.AddSolid(geometry, body, {sheet[kFront], sheet[kAbove], sheet[kLeft]}, kVisibleLine);
}

// NX stores what each view shows; the converter works none of it out.
void RemoveHiddenLines(const BuiltSolid& solid, const BuiltSheet& sheet) {
  // Indexed by View, so the empty first list stands for kSheet and keeps the others in step. A
  // side runs from its corner to the next: from above, sides 2 and 4 are the top faces at y = 25
  // and y = 60.
  const std::vector<std::size_t> shown[] = {
      {},
      {FrontSide(0), FrontSide(1), FrontSide(2), FrontSide(3), FrontSide(4), FrontSide(5), kFrontCircle},
      {FrontSide(2), BackSide(2), FrontSide(4), BackSide(4), Upright(2), Upright(4), Upright(5)},
      {FrontSide(5), BackSide(5), Upright(0), Upright(2), Upright(5)}};
  for (std::size_t edge = 0; edge < solid.edges.size(); ++edge) {
    // Edges store where they are hidden, not where they are shown, so the lists are inverted here.
    // Edge 7, the front side of corner 2, is listed for the front and from above, and is hidden
    // only from the left.
    PartObjects hiding;
    for (const View view : {kFront, kAbove, kLeft}) {
      if (std::ranges::count(shown[view], edge) == 0) hiding.emplace_back(sheet[view]);
    }
    HideIn(*solid.edges[edge], hiding);
  }
  // From the left, the corner at (80, 25) lies behind the 60 high leg, so its edge is dashed over
  // its whole length. It must also stay in the list for kLeft above, or it would be hidden there.
  AddViewEdits(*solid.edges[Upright(2)], {{.view = sheet[kLeft], .style = kDashed}});
}

// A cylinder has no edges along its sides, so these are separate lines. From above they lie at x =
// 9 and 21, from the left at y = 39 and 51, and each belongs to the one view where it is a
// silhouette.
void AddHoleSilhouettes(DrawingBuilder& drawing, const BuiltSheet& sheet) {
  const auto add = [&](View view, double x, double y) {
    OwnBy(drawing.AddLine({x, y, 0}, {x, y, kThickness}, kHiddenSilhouette), sheet[view]);
  };
  for (const double side : {-kHole.radius, kHole.radius}) {
    add(kAbove, kHole.x + side, kHole.y);
    add(kLeft, kHole.x, kHole.y + side);
  }
}

void AddTitleBlock(DrawingBuilder& drawing, const BuiltSheet& sheet) {
  // The block uses the frame's right and bottom lines as its own borders, so only the left and top
  // borders and the inner rules are drawn.
  constexpr Zel_Point3D kRules[][2] = {{{177, 10, 0}, {177, 46, 0}},
                                       {{177, 46, 0}, {287, 46, 0}},
                                       {{177, 30, 0}, {287, 30, 0}},
                                       {{177, 20, 0}, {287, 20, 0}},
                                       {{237, 10, 0}, {237, 30, 0}}};
  for (const auto& [start, end] : kRules) OwnBy(drawing.AddLine(start, end, kVisibleLine), sheet[kSheet]);
  const AnnotationText entries[] = {{"ANGLE BRACKET", 180, 34.5, 7},
                                    {"STEEL S235", 180, 23.25},
                                    {"SCALE 1:1", 240, 23.25},
                                    {"DIMENSIONS IN MM", 180, 13.25},
                                    {"SHEET 1 OF 1", 240, 13.25}};
  for (const AnnotationText& entry : entries) {
    OwnBy(AddAnnotation(drawing, {.texts = {entry}, .display = kVisibleLine}), sheet[kSheet]);
  }
}

// In sheet coordinates. The front view has the origin of the model at (50, 110).
void AddDimensions(DrawingBuilder& drawing, const BuiltSheet& sheet) {
  const auto add = [&](const AnnotationLayout& layout) {
    OwnBy(SetDimensionStyle(AddAnnotation(drawing, layout)), sheet[kSheet]);
  };
  add(LinearDimension("80", {50, 110, 0}, {130, 110, 0}, -12));
  add(LinearDimension("15", {50, 170, 0}, {65, 170, 0}, 9));
  add(LinearDimension("30", {50, 170, 0}, {80, 170, 0}, 18));
  add(LinearDimension("45", {50, 110, 0}, {50, 155, 0}, 10));
  add(LinearDimension("60", {50, 110, 0}, {50, 170, 0}, 20));
  add(LinearDimension("25", {130, 110, 0}, {130, 135, 0}, -12));
  // Measured in the left view, where the thickness runs along x: 190 - 6 to 190 + 6.
  add(LinearDimension("12", {184, 170, 0}, {196, 170, 0}, 9));
  // The arrow tip is (4.8, 3.6) from the hole's centre at (65, 155), which is exactly the radius
  // of 6. Its angle is atan2(3.6, 4.8) = 0.6435, and the leader runs on in that direction.
  add({.class_name = "DIM_HOLE",
       .texts = {{.text = "<O>12", .x = 90.5, .y = 173.3, .width = 9.5}},
       .lines = {{PieceRole::Stub, {87.4, 171.8, 101, 171.8}}, {PieceRole::FirstLine, {69.8, 158.6, 87.4, 171.8}}},
       .arrows = {{69.8, 158.6, 0.6435}}});
}

// The numbers are pairs of points, a long, a short and a long dash per line, with the short one
// centred on (65, 155). The lines reach the outline at x = 50 and y = 170, where the dimensions 45
// and 15 start.
void AddCentreMark(DrawingBuilder& drawing, const BuiltSheet& sheet) {
  OwnBy(AddAnnotation(drawing,
                      {.class_name = "ANN_CLINE_linear",
                       .lines = {{PieceRole::CentreLine, {50, 155, 62, 155, 63.5, 155, 66.5, 155, 68, 155, 74, 155}},
                                 {PieceRole::CentreLine, {65, 146, 65, 152, 65, 153.5, 65, 156.5, 65, 158, 65, 170}}}}),
        sheet[kSheet]);
}

}  // namespace

Bytes BuildBracketPart() {
  DrawingBuilder drawing;
  const BuiltSheet sheet = AddSheet(drawing);
  AddFrame(drawing, sheet);
  RemoveHiddenLines(AddSolid(drawing, sheet), sheet);
  AddHoleSilhouettes(drawing, sheet);
  AddCentreMark(drawing, sheet);
  AddDimensions(drawing, sheet);
  AddTitleBlock(drawing, sheet);
  return drawing.part().Build();
}

}  // namespace ostrel::test
