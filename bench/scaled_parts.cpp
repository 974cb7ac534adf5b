/*
 * Builds part files whose amount of drawable content follows a count, so that conversions can be
 * timed against size. Each writer fills a builder with one sheet and passes it to WriteDrawing,
 * which saves it in the caller's folder and returns the path. Repeated objects are spread out by
 * Place. Curves and notes belong to the sheet itself, while solids and components reach it through
 * a tilted view.
 */
#include "scaled_parts.h"

#include <string>

#include "support/annotation_builder.h"
#include "support/assembly_builder.h"
#include "support/drawing_builder.h"

namespace ostrel::test {
namespace {

constexpr double kMetres = 0.001;
constexpr int kEdgesOfBox = 12;
constexpr int kEdgesForPrismSide = 3;

// A million different places, in millimetres, that lie on the sheet and in the frame of the view.
Zel_Point3D Place(int number) {
  // Number 1234 is column 234 of row 1, so it lies at x 21.7 and y 10.05. Below a million, both
  // coordinates stay under 60.
  constexpr int kRowLength = 1000;
  constexpr double kPitch = 0.05;
  return {10 + kPitch * (number % kRowLength), 10 + kPitch * (number / kRowLength), 0};
}

// The view looks along none of the model's axes, so that no edge shrinks to a point.
BuiltSheet AddSheetWithView(DrawingBuilder& drawing) {
  return drawing.AddSheet({.views = {{.x = 150, .y = 105, .x_axis = {0.8, 0.6, 0}, .y_axis = {-0.36, 0.48, 0.8}}}});
}

PartObject& AddCurve(DrawingBuilder& drawing, int number) {
  const Zel_Point3D at = Place(number);
  // Ten numbers in a row give one spline, three arcs (last digit 1 to 3) and six lines.
  if (number % 10 == 0) {
    // Four poles with eight knots make a single cubic span, clamped at both ends.
    return drawing.AddSpline({at, at + kUnitX, at + kUnitX + kUnitY, at + kUnitY * 2}, {0, 0, 0, 0, 1, 1, 1, 1});
  }
  return number % 10 < 4 ? drawing.AddArc(at, 2, 0, 1) : drawing.AddLine(at, at + kUnitX);
}

void AddBoxAt(DrawingBuilder& drawing, const Zel_Point3D& corner) {
  TransmitBuilder geometry;
  // Places are in millimetres and solids in metres, so both corner and size are scaled.
  drawing.AddSolid(geometry, AddBox(geometry, corner * kMetres, Zel_Vector3D(3, 2, 1) * kMetres));
}

std::filesystem::path WriteDrawing(const ScratchFolder& folder, DrawingBuilder& drawing) {
  return folder.Write("drawing.prt", drawing.part().Build());
}

}  // namespace

std::filesystem::path WriteCurvesOnSheet(const ScratchFolder& folder, int count) {
  DrawingBuilder drawing;
  const BuiltSheet sheet = drawing.AddSheet({});
  for (int i = 0; i < count; ++i) OwnBy(AddCurve(drawing, i), sheet[0]);
  return WriteDrawing(folder, drawing);
}

std::filesystem::path WriteEdgesInView(const ScratchFolder& folder, int count) {
  DrawingBuilder drawing;
  const BuiltSheet sheet = AddSheetWithView(drawing);
  TransmitBuilder geometry;
  // A side brings one edge on each end face and one between them. The added side makes up for the
  // division: 100 edges need 34 sides, which have 102. A count below 6 would leave fewer than
  // three sides.
  const BuiltBody prism = AddRegularPrism(geometry, count / kEdgesForPrismSide + 1, 80 * kMetres, 10 * kMetres);
  drawing.AddSolid(geometry, prism, {sheet[1]});
  return WriteDrawing(folder, drawing);
}

std::filesystem::path WriteEdgesOfManyBodies(const ScratchFolder& folder, int count) {
  DrawingBuilder drawing;
  AddSheetWithView(drawing);
  // Rounds up to whole boxes: 100 edges take 9 boxes, which have 108.
  for (int i = 0; i * kEdgesOfBox < count; ++i) AddBoxAt(drawing, Place(i));
  return WriteDrawing(folder, drawing);
}

std::filesystem::path WriteNotes(const ScratchFolder& folder, int count) {
  DrawingBuilder drawing;
  const BuiltSheet sheet = drawing.AddSheet({});
  for (int i = 0; i < count; ++i) {
    const Zel_Point3D at = Place(i);
    OwnBy(AddAnnotation(drawing, {.texts = {{"NOTE " + std::to_string(i), at.x, at.y}}}), sheet[0]);
  }
  return WriteDrawing(folder, drawing);
}

std::filesystem::path WriteComponents(const ScratchFolder& folder, int count) {
  DrawingBuilder component;
  AddBoxAt(component, {});
  folder.Write("box.prt", component.part().Build());

  // The latest format whose assemblies name their components.
  DrawingBuilder drawing({.format_code = 47});
  AddSheetWithView(drawing);
  AssemblyBuilder assembly(drawing.part());
  for (int i = 0; i < count; ++i) assembly.Add(assembly.top(), "box.prt", {.origin = Place(i)});
  assembly.Finish();
  return WriteDrawing(folder, drawing);
}

}  // namespace ostrel::test
