// The records of a facet section. `level` is the part's version level, by which their layouts differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "nx/partfile/record_cursor.h"
#include "util/geometry.h"

namespace ostrel {

enum class UgFacetPrecision { Float, Double };
enum class UgFacetIndexWidth { Int, Short };

// In metres.
std::vector<Zel_Point3D> ReadUgFacetPoints(RecordCursor in, UgFacetPrecision precision, std::int32_t level);

struct UgFacetColourRun {
  std::int32_t first_face = 0;
  std::int32_t colour = 0;
};

struct UgFacetTopology {
  std::vector<std::size_t> polygon_sizes;  // None is 0, and together they are as many as the indices.
  std::vector<int> indices;                // Not compared with the number of vertices.
  std::vector<UgFacetColourRun> colour_runs;
};

// The polygons end where the part does.
UgFacetTopology ReadUgFacetTopology(RecordCursor in, UgFacetIndexWidth width, std::int32_t level);

}  // namespace ostrel
