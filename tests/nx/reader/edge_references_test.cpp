/*
 * Checks how the edges that a part's reference table names are looked up in its transmit sections
 * and turned into curves. The fixture builds bodies in memory, appends their streams to the part
 * data and adds a reference that joins a section key to an edge identifier.
 * ResolveUgEdgeReferences then works on the current part context and fills in the curve of each
 * reference it can resolve, so sections and references must be in place before the call. The last
 * test does the same on real files, where ReadUgPart fills the tables.
 */
#include "nx/reader/edge_references.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <set>

#include "nx/partfile/part_context.h"
#include "nx/partfile/part_file.h"
#include "nx/reader/read_part.h"
#include "nx/records/appearance/user_colours.h"
#include "nx/records/tables/component_tables.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"
#include "records/geometry/curves/evaluation.h"
#include "support/kernel_scope.h"
#include "support/locations.h"
#include "support/near_point.h"

namespace ostrel {
namespace {

using test::IsWithin;
using testing::HasSubstr;
using testing::IsEmpty;

class EdgeReferences : public testing::Test {
 protected:
  // The start is taken before the bytes are appended, so it is the offset of the stream's first
  // byte. Layer 5 is there to be found again on the curve.
  UgXmtSection& AddSection(std::int32_t key, const Bytes& stream) {
    part_->section_table.push_back(
        {.data_start = part_->part_data.size(), .data_length = stream.size(), .key = key, .layer = 5});
    part_->part_data.insert(part_->part_data.end(), stream.begin(), stream.end());
    return part_->section_table.back();
  }

  // Puts a body into a section of its own, and names its first edge.
  UgXmtSection& AddNamedEdge(const test::BuiltBody& body, double turns = 0) {
    // Keys count from 1, so reference i belongs to the section with key i + 1, provided that
    // sections are added through this method alone.
    const auto key = static_cast<std::int32_t>(references_.size()) + 1;
    references_.push_back({.bodyRef = key, .ownerRef = body.edges[0].identifier, .range = {0.5, turns}});
    return AddSection(key, builder_.Stream(body.node));
  }

  Zel_Point3D PointOf(std::size_t reference, double t) const {
    return st_evaluate_curve(references_[reference].curve, t).value();
  }

  test::KernelScope kernel_{SourceFormat::UgPart};
  ScopedUgPartContext part_;
  // Bound to the table inside the part context, so it must be declared after part_.
  UgComponentInstanceTable& references_ = part_->components->edge_ref_table;
  test::TransmitBuilder builder_;
};

TEST_F(EdgeReferences, OnlyNamedEdgesAreConvertedAndTheyStayInThePartsUnit) {
  const test::BuiltBody prism = AddRegularPrism(builder_, 4, 0.0254, 0.0508);
  // Direction and sense are both reversed. The two cancel out, and the line must still run along
  // +Z.
  builder_.Set(builder_.Get(prism.edges[2].node, "curve"), "direction", -kUnitZ);
  builder_.Set(builder_.Get(prism.edges[2].node, "curve"), "sense", '-');
  AddSection(7, builder_.Stream(prism.node));
  // No section has key 8, so the first reference must stay without a curve and must not stop the
  // second.
  references_ = {{.bodyRef = 8, .ownerRef = prism.edges[2].identifier},
                 {.bodyRef = 7, .ownerRef = prism.edges[2].identifier}};
  part_->units = UgUnits::Inch;
  kernel_.config->transformation.inch_to_mm = 1;
  ResolveUgEdgeReferences();

  EXPECT_FALSE(references_[0].curve);
  const st_line& line = *HeldAs<st_line>(references_[1].curve);
  // The prism's 0.0254 m is 1 inch and its height of 0.0508 m is 2. With the conversion to
  // millimetres applied, these would be 25.4 and 50.8.
  EXPECT_EQ(line.pnt, Zel_Point3D(1, 0, 0));
  EXPECT_EQ(line.dir.orientation, kUnitZ);
  EXPECT_NEAR(line.dir.magnitude, 2, 1e-12);
  EXPECT_EQ(references_[1].curve->header.layer, 5);
  // One line for the one named edge: the prism's other edges must not be converted on the way.
  EXPECT_EQ(kernel_.session->counters[PK_CLASS_line], 1);

  // The caller's setting must read as before, and no body, file or message may be left behind.
  EXPECT_EQ(kernel_.config->transformation.inch_to_mm, 1);
  EXPECT_THAT(kernel_.session->bodies, IsEmpty());
  EXPECT_THAT(kernel_.folder.Names(), IsEmpty());
  EXPECT_THAT(kernel_.reports.ReadReport(), IsEmpty());
}

TEST_F(EdgeReferences, AFullCircleStartsWhereNxStartsIt) {
  struct Case {
    Zel_Vector3D axis;
    char sense;
    double turns;
    Zel_Vector3D start, after_a_quarter;
  };
  // A start is +X for the Z axis and flips to -X when the sense is reversed. A quarter turn in the
  // reference moves it back from +X to -Y, from where a further quarter of the circle leads to +X.
  const std::vector<Case> cases = {{kUnitZ, '+', 0, kUnitX, kUnitY},
                                   {kUnitZ, '-', 0, -kUnitX, kUnitY},
                                   {kUnitZ, '+', 0.25, -kUnitY, kUnitX},
                                   {kUnitY, '+', 0, -kUnitZ, -kUnitX}};
  for (const Case& ring : cases) {
    // The stored start is oblique, for the Z axis along (-2, 1, 0), so a curve that simply began
    // there would miss each expected point.
    const Zel_Vector3D stored_start = Normalized(ring.axis.Cross({1, 2, 3}));
    const int circle = builder_.Circle({}, ring.axis, stored_start, 0.01);
    builder_.Set(circle, "sense", ring.sense);
    // The case with a turn also gets a vertex opposite the stored start, and that must not decide
    // the start either.
    AddNamedEdge(AddWire(builder_, circle, ring.turns != 0 ? std::optional(stored_start * -0.01) : std::nullopt),
                 ring.turns);
  }
  ResolveUgEdgeReferences();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // A radius of 0.01 m is 10 mm, hence the factor.
    EXPECT_THAT(PointOf(i, 0), IsWithin(1e-6, cases[i].start * 10)) << i;
    EXPECT_THAT(PointOf(i, 0.25), IsWithin(1e-3, cases[i].after_a_quarter * 10)) << i;
    EXPECT_THAT(PointOf(i, 1), IsWithin(1e-6, cases[i].start * 10)) << i;
  }
}

TEST_F(EdgeReferences, AnEllipseKeepsItsAxesAndAnArcRunsWithItsEdge) {
  AddNamedEdge(
      AddWire(builder_,
              builder_.Add(test::NodeType::Ellipse,
                           {{"normal", kUnitZ}, {"x_axis", kUnitY}, {"major_radius", 0.03}, {"minor_radius", 0.01}})),
      0.3);
  const int circle = builder_.Circle({}, kUnitZ, kUnitX, 0.01);
  builder_.Set(circle, "sense", '-');
  AddNamedEdge(AddWire(builder_, circle, kUnitX * -0.01, kUnitY * 0.01));
  ResolveUgEdgeReferences();
  // The 0.3 turns given above are cleared and not applied: the ellipse starts at the end of its
  // major axis, 30 mm along Y.
  EXPECT_THAT(references_[0].range, testing::Each(0));
  EXPECT_THAT(PointOf(0, 0), IsWithin(1e-6, kUnitY * 30));
  // With the reversed sense the arc from -X to +Y is the short way round, and its ends must come
  // in the edge's order.
  EXPECT_THAT(PointOf(1, 0), IsWithin(1e-9, kUnitX * -10));
  EXPECT_THAT(PointOf(1, 1), IsWithin(1e-9, kUnitY * 10));
}

TEST_F(EdgeReferences, HiddenSectionsAndThoseOfOtherReferenceSetsArePassedOver) {
  const test::BuiltBody box = AddBox(builder_, {}, {1, 1, 1});
  part_->tables->group_table = {{.name = "MODEL", .objectIndex = 40}, {.name = "OTHER", .objectIndex = 41}};
  for (const std::int32_t set : {40, 41, -1}) {
    // The index is read before the push_back below, so it is that of the object about to be added.
    AddNamedEdge(box).object_index = static_cast<std::int32_t>(part_->objects->object_table.size());
    part_->objects->object_table.push_back(std::make_unique<UgObjectEntry>(UgObjectEntry{.refSets = {set}}));
  }
  AddNamedEdge(box).invisible = true;
  AddNamedEdge(box).section_type = UgSectionType::Construction;
  kernel_.config->suppression.ug_construct = 1;

  const auto resolved = [&](const char* filter) {
    // Curves of the pass before are dropped, so each mark shows what this filter alone let
    // through.
    for (UgComponentInstance& reference : references_) reference.curve.reset();
    part_->reference_set_filter = filter;
    ResolveUgEdgeReferences();
    std::string marks;
    for (const UgComponentInstance& reference : references_) marks += reference.curve ? 'x' : '-';
    return marks;
  };
  // The marks stand for set 40, set 41, no set, invisible and construction. A section in no set
  // passes the filter for MODEL, while the one in OTHER does not.
  EXPECT_EQ(resolved("MODEL"), "x-x--");
  // The name none switches the filter off, as the empty one does below, but not the rule for
  // invisible sections.
  EXPECT_EQ(resolved("none"), "xxx--");
  kernel_.config->suppression.ug_construct = 0;
  EXPECT_EQ(resolved(""), "xxx-x");
  kernel_.config->ug.read_2d = 1;
  EXPECT_EQ(resolved(""), "-----");
}

TEST_F(EdgeReferences, ADamagedBodyIsReportedAndSpoilsNoOther) {
  const test::BuiltBody box = AddBox(builder_, {}, {1, 1, 1});
  // The length alone is halved. The bytes stay in place, so the next section still starts where
  // its record says.
  AddNamedEdge(box).data_length /= 2;
  AddNamedEdge(box);
  ResolveUgEdgeReferences();
  EXPECT_FALSE(references_[0].curve);
  EXPECT_TRUE(references_[1].curve);
  EXPECT_THAT(kernel_.reports.ReadReport(), HasSubstr("PK_ERROR_corrupt_file \nWARNING: A body of"));
}

TEST(RealEdgeReferences, EveryEdgeOfAReceivedSectionResolves) {
  SKIP_WITHOUT_CORPUS();
  int resolved = 0;
  for (const std::filesystem::path& file : test::CorpusFiles(".prt")) {
    const test::KernelScope kernel;
    const ScopedUgPartContext part;
    // The extension does not settle that a file is an NX part, so the content of the path is asked
    // for as well.
    if (!IsUgFilePath(file)) continue;
    kernel.config->ug.read_3d = 0;  // Keeps the section table.
    ReadUgPart(file);
    FreeUgUserColours();
    if (part->format_code > kUgNewestFormatCode) continue;

    std::set<std::int32_t> received;
    // Collects the keys of sections that should have been received, by the same two conditions the
    // tests above set: visibility and the suppression of construction bodies.
    for (const UgXmtSection& section : part->section_table) {
      const bool is_left_out =
          section.section_type == UgSectionType::Construction && kernel.config->suppression.ug_construct == 1;
      if (!section.invisible && !is_left_out) received.insert(section.key);
    }
    int unresolved = 0;
    for (const UgComponentInstance& reference : part->components->edge_ref_table) {
      // References without an owner or to a section left out are not counted. The conditional
      // picks which of the two counters goes up.
      if (reference.ownerRef != 0 && received.contains(reference.bodyRef)) ++(reference.curve ? resolved : unresolved);
    }
    EXPECT_EQ(unresolved, 0) << file;
    EXPECT_THAT(kernel.reports.ReadReport(), testing::Not(HasSubstr("Parasolid file invalid"))) << file;
  }
  RecordProperty("resolved", resolved);
  // Without this the test would pass on a corpus in which no reference was ever looked at.
  EXPECT_GT(resolved, 0);
}

}  // namespace
}  // namespace ostrel
