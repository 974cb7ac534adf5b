// The groups with which every entity starts.
#include "dxf/entities/entity_header.h"

#include <algorithm>
#include <array>

#include "dxf/aci_colours.h"
#include "dxf/dxf_version.h"
#include "dxf/group_codes.h"
#include "dxf/sections/layers.h"
#include "dxf/sections/line_types.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

// The weights that DXF allows, in hundredths of a millimetre.
constexpr std::array<int, 23> kLineweights = {5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50, 53,
                                              60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

// Where each weight but the last gives way to the next, in tens of a record's thickness: that is in hundredths of a
// millimetre, or in thousandths of an inch.
using WeightLimits = std::array<int, kLineweights.size() - 1>;
// Must stay in ascending order, as it is searched by halves. A value equal to a limit goes to the
// heavier weight: 7 gives 9, not 5.
constexpr WeightLimits kMillimetreLimits = {7,  11, 14, 16, 19, 22,  27,  32,  37,  45,  51,
                                            56, 65, 75, 85, 95, 103, 112, 130, 149, 172, 206};
// Thousandths of an inch lead straight to hundredths of a millimetre: 10 is below the limit 11 at
// index 6, which gives the weight 25, and 0.010 inch is 0.254 mm.
constexpr WeightLimits kInchLimits = {3, 5, 6, 7, 8, 9, 11, 13, 15, 18, 21, 23, 26, 30, 33, 37, 41, 45, 51, 59, 71, 82};

void WriteLineweightGroup(const DxfWriterContext& writer, DxfStream& out) {
  // Without a thickness the group is left out instead of giving the thinnest weight. Dimensions
  // end here too, since SetEntityAttributes sets theirs to 0.
  if (writer.current.thickness <= 0) return;
  const WeightLimits& limits = writer.millimetres ? kMillimetreLimits : kInchLimits;
  // Beyond the last limit the step is 22, the index of the last weight, so the lookup stays in
  // range. In millimetres a thickness of 300 gives 30, which is below the limit 32 at index 7, and
  // so the weight 30.
  const auto step = std::ranges::upper_bound(limits, writer.current.thickness / 10) - limits.begin();
  WriteIntGroup(out, group::kLineweight, kLineweights[step]);
}

// VERTEX is not among these: it gets a line type and a colour, as its polyline does.
bool DrawsNothing(DxfEntityKind kind) {
  using enum DxfEntityKind;
  return kind == Block || kind == BlockEnd || kind == Insert || kind == SequenceEnd;
}

}  // namespace

// Replaces the whole of `current`, so nothing of the previous record lingers. WriteEntityHeader
// reads the look from there and sees no record, hence this must run first.
void SetEntityAttributes(DxfWriterContext& writer, DxfEntityKind kind, const st_header& header) {
  // Both are needed: the option, and a layer that has been set.
  const bool forced = CurrentOptions().catia_2d.draw_to_layer == 1 && writer.forced_layer != kNoForcedLayer;
  writer.current = {.linetype = LinetypeOfCode(header.line_type),
                    .colour = header.colour,
                    .layer = forced ? writer.forced_layer : header.layer,
                    .thickness = kind == DxfEntityKind::Dimension ? 0 : header.thickness};
}

DxfStream& WriteEntityHeader(DxfWriterContext& writer, DxfEntityKind kind) {
  DxfStream& out = GetDxfStream(writer);
  WriteGroup(out, group::kType, DxfEntityName(kind));
  if (CurrentOptions().dxf.maintien == 1) {
    WriteHandleGroup(out);
    WriteSubclassMarker(out, "AcDbEntity");
  }
  WriteIntGroup(out, group::kLayer, writer.current.layer);
  // Stands before the early return, so that the layer of a BLOCK or an INSERT is registered too.
  RegisterLayer(writer);
  if (DrawsNothing(kind)) return out;

  WriteLinetypeGroup(writer, out);
  // Group 370 came with R2000, and older readers do not know it.
  if (WritesR2000()) WriteLineweightGroup(writer, out);
  WriteIntGroup(out, group::kColour, NearestAciColour(writer.current.colour));
  return out;
}

DxfStream& BeginEntity(DxfWriterContext& writer, DxfEntityKind kind, const st_header& header, std::string_view marker) {
  SetEntityAttributes(writer, kind, header);
  // The order matters: the header writes the attributes just set, and the marker comes last
  // because the groups that the caller adds belong to its class.
  CountEntity(writer, kind);
  DxfStream& out = WriteEntityHeader(writer, kind);
  WriteSubclassMarker(out, marker);
  return out;
}

}  // namespace ostrel
