// The drawn parts of dimensions.
#include "dxf/annotations/dimensions.h"

#include <string>
#include <string_view>

#include "dxf/annotations/dimension_entities.h"
#include "dxf/annotations/terminators.h"
#include "dxf/annotations/text_entities.h"
#include "dxf/entities/anonymous_block.h"
#include "dxf/entities/curve_entities.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

using namespace dimension_slot;

// The parts belong to the dimension's view. With MATRICE its matrix reference moves to them.
void HandDownReferences(st_dimension& dimension) {
  // Both assignments overwrite what a part held. The view is handed down whatever the options say,
  // the matrix reference only when the option equals 1.
  const bool moves_matrix = CurrentOptions().attribute.matrice == 1;
  for (const Ref<st_record>& part : dimension.contents) {
    if (!part) continue;
    part->header.view_id = dimension.header.view_id;
    if (moves_matrix) part->header.material_id = dimension.header.material_id;
  }
  // Cleared after the loop because each part copies it: cleared inside, the parts after the first
  // would receive 0.
  if (moves_matrix) dimension.header.material_id = 0;
}

void WriteText(DxfWriterContext& writer, st_dimension& dimension) {
  if (st_composite_text* text = dimension.text()) WriteTextEntity(writer, *text);
}

// The slots depend on the kind of dimension: an angular one passes its two sides, a linear or
// radius one its extension lines.
void WriteLinesAndText(DxfWriterContext& writer, st_dimension& dimension, std::size_t first, std::size_t second) {
  WriteDimensionCurve(writer, dimension.curve(first));
  WriteDimensionCurve(writer, dimension.curve(second));
  WriteText(writer, dimension);
}

void WriteTerminatorPair(DxfWriterContext& writer, st_leader_terminator* first, st_leader_terminator* second) {
  WriteLeaderTerminator(writer, first);
  WriteLeaderTerminator(writer, second);
}

// A dimension that lacks the terminators which define it cannot be measured; its block is placed by an INSERT.
template <typename WriteParts>
void WritePlacedBlock(DxfWriterContext& writer, st_dimension& dimension,
                      void write_entity(DxfWriterContext&, std::string_view, st_dimension&), WriteParts write_parts) {
  // Either condition is enough: a set option sends even a measurable dimension this way. The
  // return comes before `write_entity`, so no dimension entity is written.
  if (CurrentOptions().transformation.dim_to_bloc != 0 || !IsMeasurable(dimension)) {
    return WriteAsBlock(writer, write_parts);
  }
  // The parts must be written between the begin and the end to land in the block, and the entity
  // follows because it refers to the block by the name returned here.
  const std::string block = BeginAnonymousBlock(writer, AnonymousBlockUse::Dimension);
  write_parts();
  EndAnonymousBlock(writer);
  write_entity(writer, block, dimension);
}

// Serves twice: directly for a curve dimension, whose parts stay loose, and as the block contents
// of a diameter dimension.
void WriteCurveDimension(DxfWriterContext& writer, st_dimension& dimension) {
  WriteText(writer, dimension);
  // The number of terminators is not fixed: the slots from the first terminator to the end of the
  // contents are tried, and contents that end earlier give none.
  for (std::size_t slot = kFirstTerminator; slot < dimension.contents.size(); ++slot) {
    WriteLeaderTerminator(writer, dimension.terminator(slot));
  }
}

void WriteOrdinateDimension(DxfWriterContext& writer, st_dimension& dimension) {
  WriteDimensionCurve(writer, dimension.curve(kOrdinateLine));
  WriteText(writer, dimension);
}

void WriteAngularDimension(DxfWriterContext& writer, st_dimension& dimension) {
  WritePlacedBlock(writer, dimension, WriteAngularDimensionEntity, [&] {
    WriteLinesAndText(writer, dimension, kFirstSide, kSecondSide);
    // Both arc terminators go into one call, unlike the terminators of a linear dimension, which
    // are written one by one.
    WriteAngularTerminators(writer, dimension.terminator(kFirstArc), dimension.terminator(kSecondArc));
  });
}

void WriteDiameterDimension(DxfWriterContext& writer, st_dimension& dimension) {
  WritePlacedBlock(writer, dimension, WriteDiametricDimensionEntity, [&] { WriteCurveDimension(writer, dimension); });
}

void WriteLinearDimension(DxfWriterContext& writer, st_dimension& dimension) {
  WritePlacedBlock(writer, dimension, WriteRotatedDimensionEntity, [&] {
    WriteLinesAndText(writer, dimension, kFirstExtensionLine, kSecondExtensionLine);
    WriteTerminatorPair(writer, dimension.terminator(kFirstTerminator), dimension.terminator(kSecondTerminator));
  });
}

void WriteRadiusDimension(DxfWriterContext& writer, st_dimension& dimension) {
  WritePlacedBlock(writer, dimension, WriteRadialDimensionEntity, [&] {
    WriteLinesAndText(writer, dimension, kFirstExtensionLine, kSecondExtensionLine);
    // A radius dimension shares the line slots of a linear one but has a single terminator.
    WriteLeaderTerminator(writer, dimension.terminator(kFirstTerminator));
  });
}

}  // namespace

void WriteDimension(DxfWriterContext& writer, st_dimension& dimension) {
  // Tested before the references are handed down, so a blanked dimension and its parts stay
  // unchanged.
  if (dimension.header.IsBlanked()) return;
  // Must come before the parts are written, since they are written with their own headers.
  HandDownReferences(dimension);
  switch (dimension.type()) {
    case ZEL_TYPE_ANGULAR_DIMENSION:
      return WriteAngularDimension(writer, dimension);
    case ZEL_TYPE_CURVE_DIMENSION:
      return WriteCurveDimension(writer, dimension);
    case ZEL_TYPE_DIAMETER_DIMENSION:
      return WriteDiameterDimension(writer, dimension);
    case ZEL_TYPE_RADIUS_DIMENSION:
      return WriteRadiusDimension(writer, dimension);
    case ZEL_TYPE_ORDINATE_DIMENSION:
      return WriteOrdinateDimension(writer, dimension);
    // Any type not named above is drawn as a linear dimension.
    default:
      return WriteLinearDimension(writer, dimension);
  }
}

void WriteDimensionCurve(DxfWriterContext& writer, const st_dimension_curve* curve) {
  if (!curve || curve->header.IsBlanked() || !curve->polyline()) return;
  const auto& points = curve->polyline()->points;
  // Three points start at index 1 and give one line, from the second to the third; two points give
  // one line and four give three. Testing `i + 1` against the size keeps an empty list from
  // wrapping below zero.
  for (std::size_t i = points.size() == 3 ? 1 : 0; i + 1 < points.size(); ++i) {
    WriteLineBetween(writer, curve->header, points[i], points[i + 1]);
  }
}

}  // namespace ostrel
