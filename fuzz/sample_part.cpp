// Curves that a view cuts and edits, a body, annotations and a component.
#include "sample_part.h"

#include "part_input.h"
#include "support/annotation_builder.h"
#include "support/assembly_builder.h"

namespace ostrel::fuzz {

using namespace test;

Bytes BuildSamplePart(const PartFormat& format) {
  DrawingBuilder drawing(format);
  const BuiltSheet sheet = drawing.AddSheet({.views = {{.x = 100, .y = 80, .scale = 0.5, .frame_size = 60}}});
  drawing.AddPoint({1, 2, 3});
  // The edits name their view by an entry of the sheet, so the sheet has to be added before the
  // curves.
  AddViewEdits(drawing.AddLine({-50, 5, 0}, {50, 10, 0}), {{sheet[1], 0.4, 0.5}});
  AddViewEdits(drawing.AddArc({20, 20, 0}, 15), {{sheet[1], 0.5, 0.75, kDashed}});
  // Seven knots for four points make degree 2: 7 - 4 - 1. The knot at 0.5 lies inside the range,
  // so the spline has two spans.
  AddViewEdits(drawing.AddSpline({{0, 0, 0}, {10, 50, 0}, {20, -9, 4}, {45, 3, 0}}, {0, 0, 0, 0.5, 1, 1, 1}),
               {{sheet[1], 0.1, 0.2}});

  TransmitBuilder geometry;
  drawing.AddSolid(geometry, AddCylinder(geometry, {0, 0, 0}, 0.01, 0.02));

  OwnBy(AddAnnotation(drawing, {.texts = {{"<O>5<T+1!-2>", 20, 30}, {"<&70><+><&2><+>0.1<+><&90>", 20, 40}}}),
        sheet[0]);
  OwnBy(SetDimensionStyle(AddAnnotation(drawing, LinearDimension("80", {10, 10, 0}, {90, 10, 0}, 12))), sheet[0]);

  AssemblyBuilder assembly(drawing.part());
  // The name must be the one under which ConvertAndCheck writes its component beside the part.
  assembly.Add(assembly.top(), kComponentName, {.origin = {-10, 4, 0}});
  assembly.Finish();
  return drawing.part().Build();
}

}  // namespace ostrel::fuzz
