/*
 * Places each stored quadruple, start x and y and then end x and y, on the sheet through the
 * annotation's plane, and takes the gaps between the lines of the first of two objects as line
 * spacing.
 */
#include "nx/annotations/text/line_groups.h"

#include <cstddef>

#include "nx/annotations/text/output_lines.h"
#include "nx/records/read_object.h"
#include "nx/records/views/view_transforms.h"

namespace ostrel {

void AddUgLineGroupLines(int32_t object, const UgObjectRecord& annotation, OutputEntityList& lines) {
  UgObjectRecord group = ReadUgObject(object);
  // The view and anchor of the annotation replace the object's own before the plane is built from
  // them.
  group.viewId = annotation.viewId;
  group.anchorPoint = annotation.anchorPoint;
  const UgAnnotationPlane plane(group);
  const std::vector<double>& values = group.textList7;
  // Up to three values left over at the end are ignored.
  for (size_t at = 0; at + 4 <= values.size(); at += 4) {
    AddOutputLine(annotation.colour, plane.ToSheet(values[at], values[at + 1]),
                  plane.ToSheet(values[at + 2], values[at + 3]), lines);
  }
}

std::vector<double> AddUgAnnotationLineGroups(const UgObjectRecord& annotation, OutputEntityList& lines) {
  constexpr size_t kValuesPerObject = 3;
  if (annotation.annotationList2.size() != 2 * kValuesPerObject) return {};
  AddUgLineGroupLines(annotation.annotationList2[0], annotation, lines);

  // Measured before the second object is appended, so its strokes get no entry. Entry 0 stays 0.
  std::vector<double> spacing(lines.size());
  for (size_t i = 1; i < lines.size(); ++i) {
    const st_line* before = HeldAs<st_line>(lines[i - 1]);
    const st_line* line = HeldAs<st_line>(lines[i]);
    if (before && line) spacing[i] = Distance(before->pnt, line->pnt);
  }
  AddUgLineGroupLines(annotation.annotationList2[kValuesPerObject], annotation, lines);
  return spacing;
}

}  // namespace ostrel
