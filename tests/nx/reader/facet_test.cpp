// Faceted bodies, from the layouts of their records to meshes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nx/reader/model/facet_records.h"
#include "nx/reader/model/facet_sections.h"
#include "nx/reader/read_part.h"
#include "nx/records/tables/part_tables.h"
#include "support/kernel_scope.h"
#include "support/loaded_part.h"
#include "support/near_point.h"

namespace ostrel::test {
namespace {

using namespace ::testing;
using Width = UgFacetIndexWidth;

// Each end is a running total, so a polygon's size is the rise from the end before it. A run
// colours the faces from first_face on.
struct Polygons {
  std::vector<int32_t> ends;
  std::vector<int32_t> indices;
  std::vector<UgFacetColourRun> runs;
};

std::vector<int32_t> Zeros(size_t count) { return std::vector<int32_t>(count); }

void WriteNewHead(RecordWriter& out, Width width, int level, const Polygons& polygons) {
  // Only wide records from level 24 on are plain, which means that they have no block of colour
  // runs.
  const bool plain = width == Width::Int && level >= 24;
  out.Doubles(std::vector<double>(13)).Int(0).Byte(3).Int(2).Raw("ab");
  if (!plain) {
    // The count stored is twice the number of runs, since each run is a pair of face and colour:
    // one run is written as 2.
    out.Zeros(2).Byte(1).Int(2 * static_cast<int32_t>(polygons.runs.size()));
    for (const UgFacetColourRun& run : polygons.runs) out.Int(run.first_face).Short(0).Short(run.colour);
  }
  out.Byte(1).Int(static_cast<int32_t>(polygons.ends.size()));
  for (const int32_t end : polygons.ends) out.Uint(static_cast<uint32_t>(end));
  plain ? out.Int(0).Byte(0).Short(0).Zeros(3).Int(0) : out.Ints({0, 0}).Byte(0).Short(0);
  // Wide records have a tail from level 21 on, short ones just for levels 21 to 23.
  if (level < 21 || (width == Width::Short && level > 23)) return;
  if (level == 21) out.SignedInt(-1).Ints(Zeros(12));
  if (level == 22) out.Byte(0);
  if (level >= 22) width == Width::Short ? out.Byte(1).Int(2).SignedInts({-1, 5}) : out.Byte(1);
  if (level == 22) out.Ints(Zeros(11)).SignedInt(-1).Int(0);
  if (level >= 23) out.Ints(Zeros(12)).SignedInt(-1);
  out.Shorts({0, 0}).Zeros(7);
}

void WritePolygons(RecordWriter& out, Width width, int level, const Polygons& polygons) {
  out.Shorts({0, 0});
  // The newer head begins one level later for short indices, so at level 20 the wide record
  // already has it and the short one does not.
  if (level >= (width == Width::Int ? 20 : 21)) {
    WriteNewHead(out, width, level, polygons);
  } else {
    out.Doubles(std::vector<double>(11)).Byte(0).Short(0).Int(0).Zeros(3).Byte(2).Ints({1, 9});
    out.Byte(1).Int(static_cast<int32_t>(polygons.ends.size())).Ints(polygons.ends);
    // Level 20 gets here with short indices only, and then has one more word than level 19.
    out.Ints(Zeros(level == 20 ? 12 : 11)).Shorts({0, 0}).Zeros(6);
  }
  out.Byte(1).Int(0);
  for (const int32_t index : polygons.indices) {
    if (width == Width::Int) {
      out.Int(index);
    } else if (out.packed()) {
      // In a packed stream a short index is a 255 followed by its high and low bytes: 300 becomes
      // 255, 1, 44.
      out.Byte(255).Byte(static_cast<uint8_t>(index >> 8)).Byte(static_cast<uint8_t>(index));
    } else {
      out.Short(index);
    }
  }
}

// Writes the record and reads it back with the same coding, width and level. The cursor works on
// bytes, which therefore has to live until the reader returns.
UgFacetTopology Reread(PartCoding coding, Width width, int level, const Polygons& polygons) {
  RecordWriter out(coding);
  WritePolygons(out, width, level, polygons);
  const Bytes bytes = out.bytes();
  return ReadUgFacetTopology(RecordCursor({bytes, coding.order, coding.packed}, 0, bytes.size()), width, level);
}

TEST(FacetRecords, EveryLayoutGivesItsPolygons) {
  for (const bool packed : {false, true}) {
    for (const Width width : {Width::Int, Width::Short}) {
      for (int level = 19; level <= 25; ++level) {
        // An end that does not rise gives no polygon, and the last polygon is cut off.
        const UgFacetTopology read = Reread({packed}, width, level, {{3, 3, 2, 6, 9}, {0, 1, 2, 3, 4, 5, 300, 7}, {}});
        EXPECT_THAT(read, FieldsAre(ElementsAre(3, 4), ElementsAre(0, 1, 2, 3, 4, 5, 300), IsEmpty()))
            << "packed " << packed << ", short " << (width == Width::Short) << ", level " << level;
      }
    }
  }
}

TEST(FacetRecords, FlagsAreTakenOffEndsAndIndices) {
  const Polygons flagged{{1, (1 << 28) + 3}, {static_cast<int32_t>(0xC0000005), 0x40000005, 6}, {{0, 4}}};
  // Bit 28 comes off the second end, which leaves a rise from 1 to 3. An index loses its two top
  // bits when both are set, and 0x40000005 with one of them stays whole.
  EXPECT_THAT(Reread({}, Width::Int, 22, flagged),
              FieldsAre(ElementsAre(1, 2), ElementsAre(5, 0x40000005, 6), ElementsAre(FieldsAre(0, 4))));
  // The same rule holds in 16 bits. The colour run written here is not returned at this level for
  // short indices, although the mesh test below gets its colours at level 23.
  EXPECT_THAT(Reread({}, Width::Short, 22, {{2}, {0xC005, 0x8005}, {{0, 4}}}),
              FieldsAre(ElementsAre(2), ElementsAre(5, 0x8005), IsEmpty()));
}

// A section is a class block without its first word.
Bytes FacetSection(const Polygons& polygons) {
  PartBuilder block({.format_code = 45});
  RecordWriter& vertices = block.Add("FACET_float_model_data").Bare();
  vertices.Shorts({0, 0}).Point(0, 0, 0).Ints({0, 0}).Byte(0).Int(0).Short(0).Int(0).Ints(Zeros(4)).Byte(1).Int(13);
  // Thirteen floats make four points, and the odd value at the end must not become a vertex.
  for (const double value : {0., 0., 0., .5, 0., 0., .5, .25, 0., 0., .25, 0., 9.}) vertices.Float(value);
  WritePolygons(block.Add("FACET_short_topology_data").Bare(), Width::Short, 23, polygons);
  AddPartTables(block);
  const LoadedPart part(block);
  const auto start = part->part_data.begin() + static_cast<std::ptrdiff_t>(part->class_tables[0].block_start);
  // Skipping 4 bytes drops the block's first word, and the rest runs to the end of the part data.
  return {start + 4, part->part_data.end()};
}

TEST(FacetSections, BecomeMeshesInThePartsUnitWithoutTheirBadPolygons) {
  KernelScope scope(SourceFormat::UgPart);
  PartBuilder builder({.format_code = 45});
  AddPartTables(builder);
  PartObject& facets = builder.Add("FACET_topology").Name("SKIN");
  facets.Display({.layer = 7}).Zeros(200);
  // The second polygon uses vertex 4 of a mesh with vertices 0 to 3 and is left out, so two faces
  // remain. The first run starts before face 0 and still colours it, and the last starts past the
  // end and has no effect.
  const Polygons polygons{{3, 6, 10}, {0, 1, 2, 0, 1, 4, 0, 1, 2, 3}, {{-5, kRedNumber}, {1, kGreyNumber}, {99, 1}}};
  builder.AddSection({.key = 8, .type = 9, .data = FacetSection(polygons), .verbatim = true});
  const ScopedUgPartContext part;
  ReadUgPart(scope.folder.Write("skin.prt", builder.Build()));
  // FacetSection writes the layout of level 23, so a part read at another level would make the
  // section unreadable.
  ASSERT_EQ(part->version_level, 23);
  ASSERT_EQ(GetUgFacetBodyCount(), 1U);

  Zel_SmartPtr<Zel_Mesh> mesh;
  // There is one body, so index 1 is past the end and the pointer stays null.
  BuildUgFacetMesh(1, mesh);
  EXPECT_FALSE(mesh);
  BuildUgFacetMesh(0, mesh);
  EXPECT_THAT(std::tuple(mesh->GetNumVertices(), mesh->GetNumFaces(), mesh->GetId(), mesh->GetInfo()->GetLayer()),
              FieldsAre(4, 2, facets.id(), 7));
  EXPECT_EQ(mesh->GetInfo()->GetName(), "SKIN");
  // The stored 0.5 and 0.25 are metres and come out in millimetres.
  EXPECT_THAT(mesh->GetVertexPoint(2).value, IsWithin(1e-9, Zel_Point3D(500, 250, 0)));
  EXPECT_EQ(mesh->GetFace(0)->GetInfo()->GetColorKey(), Zel_Key(255, 0, 0, 255));
  EXPECT_EQ(mesh->GetFace(1)->GetInfo()->GetColorKey(), Zel_Key(127, 127, 127, 255));

  // Facets that stand for a solid are hidden unless everything is shown.
  EXPECT_EQ(mesh->GetInfo()->GetBlankedStatus(), 0);
  part->tables->facet_slots[0].header.hierarchy = 3;
  // The second call adds to the same mesh: its vertices start at 4, so triangle 0, 1, 2 becomes 4,
  // 5, 6 and the four-sided face becomes 4 to 7.
  BuildUgFacetMesh(0, mesh);
  EXPECT_THAT(mesh->GetFace(2)->GetTriangleIndices(), ElementsAre(4, 5, 6));
  EXPECT_THAT(mesh->GetFace(3)->GetPolygons(), ElementsAre(ElementsAre(4, 5, 6, 7)));
  EXPECT_EQ(mesh->GetInfo()->GetBlankedStatus(), 1);
  FreeUgUserColours();
}

}  // namespace
}  // namespace ostrel::test
