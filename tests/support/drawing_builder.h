// Makes parts that hold drawings: sheets, views, curves and solid bodies with their edges.
//
//   DrawingBuilder drawing;
//   const BuiltSheet sheet = drawing.AddSheet({.views = {{.name = "TOP@1", .x = 100, .y = 80}}});
//   drawing.AddLine({0, 0, 0}, {10, 0, 0});                   // In the model, which every view shows.
//   OwnBy(drawing.AddLine({5, 5, 0}, {292, 5, 0}), sheet[0]);  // On the sheet itself.
//   folder.Write("drawing.prt", drawing.part().Build());
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/loaded_part.h"
#include "support/part_builder.h"
#include "support/transmit_solids.h"

namespace ostrel::test {

struct ViewLayout {
  std::string name = "TOP@1";
  std::string type = "VIEW_imported";
  double x = 0;  // Where `model_point` lies on the sheet, in the sheet's unit.
  double y = 0;
  double scale = 1;
  Zel_Vector3D x_axis = kUnitX;
  Zel_Vector3D y_axis = kUnitY;
  Zel_Point3D model_point;
  Zel_Vector3D frame_offset;  // From `model_point` to the centre of the frame, in the model.
  double frame_size = 200;    // Of each side, in the model.
  std::vector<std::int32_t> hidden_layers;
};

struct SheetLayout {
  std::string name = "Sheet 1";
  double height = 210;
  double width = 297;
  UgUnits unit = UgUnits::Millimetre;
  std::vector<ViewLayout> views;
  std::string class_name = "DWG";
};

struct BuiltSheet {
  PartObject& sheet;
  std::vector<PartObject*> views;  // The sheet's own view first.

  PartObject& operator[](std::size_t member) const { return *views.at(member); }
};

struct BuiltSolid {
  PartObject& body;
  std::vector<PartObject*> edges;  // In the order of the `BuiltBody`.
};

// The style codes of view edits.
inline constexpr std::int32_t kErased = 0xAA80;
inline constexpr std::int32_t kDashed = 0xAA82;

struct ViewEdit {
  const PartObject& view;
  double from = 0;  // Along the curve, from 0 to 1.
  double to = 1;
  std::int32_t style = kErased;
  std::int32_t colour = -1;
};

class DrawingBuilder {
 public:
  explicit DrawingBuilder(PartFormat format = {}, const PartSettings& settings = {});

  PartBuilder& part() { return part_; }

  BuiltSheet AddSheet(const SheetLayout& layout);
  PartObject& AddView(const ViewLayout& layout);

  PartObject& AddPoint(const Zel_Point3D& point, PartDisplay display = {});
  PartObject& AddLine(const Zel_Point3D& start, const Zel_Point3D& end, PartDisplay display = {});
  // Parallel to the XY plane.
  PartObject& AddArc(const Zel_Point3D& centre, double radius, double start = 0, double end = kTwoPi,
                     PartDisplay display = {});
  // Without weights. Each knot is given as often as it counts.
  PartObject& AddSpline(const std::vector<Zel_Point3D>& poles, const std::vector<double>& knots,
                        PartDisplay display = {});

  // Embeds a body, and gives each of its edges an object. Only the views named here show it; without any, all do.
  BuiltSolid AddSolid(const TransmitBuilder& geometry, const BuiltBody& body, const PartObjects& views = {},
                      const PartDisplay& display = {});

 private:
  RecordWriter& CurveData(PartObject& curve, const PartDisplay& display);

  PartBuilder part_;
  PartObject& flat_;
  std::int32_t view_number_ = 0;
  std::int32_t section_key_ = 0;
};

// Makes an object show in one view only.
PartObject& OwnBy(PartObject& object, const PartObject& view);
PartObject& HideIn(PartObject& object, const PartObjects& views);
PartObject& AddViewEdits(PartObject& curve, const std::vector<ViewEdit>& edits);

}  // namespace ostrel::test
