/*
 * Builds coloured lines and appends them to an output list, one at a time or along a row of
 * corners.
 */
#include "nx/annotations/text/output_lines.h"

#include <cstddef>
#include <span>
#include <utility>

#include "nx/records/views/sheet_curve_list.h"
#include "records/curves.h"

namespace ostrel {

void AddOutputLine(int32_t colour, const Zel_Point3D& start, const Zel_Point3D& end, OutputEntityList& list) {
  Ref<st_line> line = MakeLine(start, end);
  SetEntityColour(colour, *line);
  AppendOutputEntity(list, st_new_tagged_select(std::move(line)));
}

void AddOutputPath(int32_t colour, std::initializer_list<Zel_Point3D> corners, OutputEntityList& list) {
  const std::span<const Zel_Point3D> points(corners);
  // Three corners give two lines; fewer than two give none. The path is not closed, so a closed
  // outline must repeat its first corner.
  for (size_t i = 1; i < points.size(); ++i) AddOutputLine(colour, points[i - 1], points[i], list);
}

void SetEntityColourAndLayer(int32_t colour, int32_t layer, st_record& entity) {
  SetEntityColour(colour, entity);
  entity.header.layer = layer;
}

}  // namespace ostrel
