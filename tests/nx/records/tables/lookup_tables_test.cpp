/*
 * Checks the lookups that join records to one another: reference sets to members, datums to
 * numbers, edges to identifiers and annotations to points and faces. The tests write record bodies
 * field by field, load the part and query the tables or the lookup functions. Both codings of
 * format 45 are tried, so a field whose width depends on the coding is written through Narrow or
 * chosen by the parameter. References to 5000 name no object and test that readers cope with that.
 */
#include <gmock/gmock.h>

#include "nx/records/geometry/model_entities.h"
#include "nx/records/object_record.h"
#include "nx/records/tables/component_tables.h"
#include "nx/records/tables/named_values.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"
#include "nx/records/tables/record_links.h"
#include "nx/records/views/view_transforms.h"
#include "support/loaded_part.h"
#include "support/runtime_scopes.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class LookupTablesTest : public testing::TestWithParam<bool> {
 protected:
  LookupTablesTest() { AddPartTables(builder_); }

  PartObject& AddLine() {
    PartObject& line = builder_.Add("LINE");
    line.Display({.type = 3}).Int(0).Point(0, 0).Point(1, 0);
    return line;
  }

  // A field that is `count` bytes wide in the fixed-width coding.
  static RecordWriter& Narrow(RecordWriter& out, size_t count) { return out.Zeros(out.packed() ? 1 : count); }

  // Writes a label holding the letter and then a datum that refers to it. The label comes first
  // because the datum needs its index. The order of the fields is that of the record, so moving
  // one shifts whatever is read after it.
  PartObject& AddDatum(std::string_view letter, const PartObjects& sub_items) {
    PartObject& label = builder_.Add("ANNOT_label");
    label.Bare().Text(letter).NoRef();
    PartObject& datum = builder_.Add("TOL_FEAT_datum");
    RecordWriter& out = Narrow(datum.Bare().Shorts({1, 1}).Int(0), 2).Shorts({0, 0, 0, 0}).Byte(0);
    Narrow(Narrow(out, 2), 4).Byte(0).Ints({0, 0, 0, 0}).Short(0).Type("TOL_FEAT_datum_ident_parms");
    out.Count(sub_items.size()).Refs(sub_items).Type("FEAT_annotation").Ref(label);
    return datum;
  }

  ScopedConfig config_;
  PartBuilder builder_{{.format_code = 45, .packed = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(, LookupTablesTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "packed" : "fixed"; });

// The set does not name the line itself but a contents object that does, so finding the set from
// the line takes two steps. A group, by contrast, names its members directly. The missing
// reference comes out as -1 and stands in the middle although it was written last.
TEST_P(LookupTablesTest, ReferenceSetsReachTheirMembersThroughTheirContents) {
  const PartObject& line = AddLine();
  PartObject& contents = builder_.Add("Assy_ReferenceSetContents");
  contents.Bare().Count(2).Ref(line).AbsoluteRef(5000);
  PartObject& set = builder_.Add("ASSY_reference_set").Name("MODEL");
  set.Display().Short(0).Byte(0).Ref(contents).Ref(contents).NoRef();
  PartObject& group = builder_.Add("GROUP").Links(field_key::kSetMembers, {line});
  group.Display();
  const LoadedPart part(builder_);

  EXPECT_THAT(*FindUgReferenceSet(set.index()),
              FieldsAre("MODEL", set.index(), ElementsAre(contents.index(), -1, contents.index()), IsEmpty()));
  EXPECT_THAT(FindUgReferenceSet(group.index())->members, ElementsAre(line.index()));
  EXPECT_EQ(FindUgReferenceSet(line.index()), nullptr);

  const UgFieldValueList fields{{.key = field_key::kOwningOccurrences, .ints = {8}},
                                {.key = field_key::kGroups, .ints = {9}}};
  std::vector<int32_t> references;
  // Collecting twice must not repeat 9 or -8. Owning occurrences are entered negated, which tells
  // them apart from groups, and groups come first although their field is second.
  CollectUgReferences(line.index(), fields, references);
  CollectUgReferences(line.index(), fields, references);
  EXPECT_THAT(references, ElementsAre(9, -8, set.index(), set.index()));
}

// The subfeature keeps its own number, 300, and comes first. Datums are then numbered from 20, the
// last integer of the specification, in the order of their letters: A1 gets 20, its sub-item the
// face 21, and B 22, although B was added first. The datum without a letter gets no number.
TEST_P(LookupTablesTest, NumbersSubfeaturesAndThenDatumsByLetter) {
  const PartObject& face = AddLine();
  const PartObject& attribute = builder_.Add("SMSP_VAL_url");
  PartObject& geometry = builder_.Add("SMSP_GEOM");
  geometry.Data().Shorts({0, 0, 0, 0}).Count(2).Ref(face).AbsoluteRef(5000);
  builder_.Add("SMSP_PD").Data().Shorts({0, 0, 0, 0}).Count(0).Short(0).Ref(geometry).Count(1).Ref(attribute);
  builder_.Add("TOL_FEAT_subfeature_tol").Bare().Shorts({1, 1}).AbsoluteRef(300).Ref(geometry);
  builder_.Add("TOL_FEAT_specification")
      .Data()
      .Shorts({0, 0, 0, 0})
      .Ints({0, 0})
      .Byte(0)
      .Ints({0, 0})
      .Short(0)
      .Ints({0, 0, 0, 0, 0, 0, 0, 20});
  const PartObject& b = AddDatum("B", {});
  AddDatum("", {});
  const PartObject& a = AddDatum("A1", {face});
  const LoadedPart part(builder_);

  EXPECT_THAT(FindUgListsContaining(attribute.index()), ElementsAre(face.index()));
  EXPECT_THAT(FindUgListsContaining(face.index()), IsEmpty());
  EXPECT_THAT(part->tables->numberedObjects,
              ElementsAre(FieldsAre(ElementsAre(attribute.index(), attribute.index()), 300),
                          FieldsAre(ElementsAre(a.index()), 20), FieldsAre(ElementsAre(face.index()), 21),
                          FieldsAre(ElementsAre(b.index()), 22)));
  // The labels themselves stay in the order of the part, B, the empty one and A1, so A1 is at
  // index 2.
  EXPECT_EQ(part->tables->label_table.at(2).text, "A1");
}

// The reference record names body 7 and owner 310, which match the first edge, so that edge takes
// the identifier 601 from the extra object. The edge with owner 311 matches no record and keeps
// its own.
TEST_P(LookupTablesTest, EdgesTakeTheIdentifiersThatOtherPartsKnowThemBy) {
  builder_.Add("SOLID_edge").Display().Ints({7, 310});
  PartObject& plain = builder_.Add("SOLID_edge");
  plain.Display().Ints({7, 311});
  RecordWriter& out = builder_.Add("EDGE_REFERENCE", PartBlock::Model).Bare().Shorts({1, 1}).Ints(std::vector(7, 0));
  // The second extra object of a block of two objects.
  const int32_t extra_object = GetParam() ? 1 : 3;
  (GetParam() ? out.Byte(0) : out.Fixed16(0xffff)).Ints({7, 310}).Zeros(2).Ints({0, 0, extra_object});
  AddExtraObjects(builder_, PartBlock::Model, {600, 601});
  const LoadedPart part(builder_);
  EXPECT_EQ(part->components->edge_ref_table.at(0).id, 601);
  EXPECT_EQ(part->components->edge_ref_table.at(1).id, plain.id());
}

TEST_P(LookupTablesTest, ReadsKeywordsAndExpressions) {
  // Keyword and value are preceded by their lengths, and the trailing blank counted in the 3 is
  // removed when the value is read.
  builder_.Add("KEYWORD").Bare().Shorts({1, 1}).Byte(3).Int(4).Raw("SIZE").Int(3).Raw("10 ");
  RecordWriter& expression = builder_.Add("EXP_expression", PartBlock::Expressions).Bare();
  expression.Shorts({1, 1}).Text("p0").Text("2*3").Byte(0).Short(GetParam() ? 0 : 0xffff).Int(0).Zeros(2).Double(6);
  const LoadedPart part(builder_);
  EXPECT_THAT(part->tables->keyword_table, ElementsAre(FieldsAre("SIZE", "10", testing::_)));
  EXPECT_THAT(part->expression_table, ElementsAre(FieldsAre(6, "p0", "2*3", testing::_)));

  // Records of the older level have the value before the name and text, so one is decoded straight
  // from its bytes at that level. The cursor is given a view of these bytes, which have to outlive
  // it.
  const Bytes old = RecordWriter({.packed = GetParam()}).Shorts({1, 1}).Double(2.5).Text("").Text("2.5").bytes();
  const RecordCursor in({old, ByteOrder::Little, GetParam()}, 0, old.size());
  EXPECT_THAT(DecodeUgExpressionRecord(in, kUgLevelNx3), FieldsAre(2.5, "", "2.5", 0));
}

// A point that lies on a surface names the face in its parameters, and the face is listed right
// after it. The loose point has no such parameters and adds only itself, once for each of the two
// fields. The longer associations come first in the result although their field is passed second.
TEST_P(LookupTablesTest, AnAnnotationIsAttachedToTheFacesOfItsPointsToo) {
  const PartObject& face = AddLine();
  PartObject& on_face = builder_.Add("POINT");
  RecordWriter& out = on_face.Display({.type = 2}).Point(0, 0).Type("POINT_on_surface_parms").Byte(0).Ints({0, 0});
  out.Shorts({0, 0}).Byte(0).Int(0).Doubles(std::vector(6, 0.0)).Int(0).Ref(face).Int(0);
  PartObject& loose = builder_.Add("POINT");
  loose.Display({.type = 2}).Point(0, 0).Short(0);
  const LoadedPart part(builder_);

  const UgFieldValueList fields{
      {.key = field_key::kShortAssociations, .ints = {loose.index(), 0, 0, 5000, 0, 0, face.index()}},
      {.key = field_key::kAssociations, .ints = {on_face.index(), 0, 0, 0, 0, loose.index(), 0, 0, 0, 0}}};
  UgObjectRecord record;
  CollectUgAnnotationAssociations(fields, 0, record);
  EXPECT_THAT(record.spareList, ElementsAre(on_face.index(), face.index(), loose.index(), loose.index(), 0));
}

// From far the way leads over near to the mapped point, whose last two doubles replace the first
// two coordinates: (1, 2, 3) becomes (8, 9, 3). Asking for the first reference goes one step only.
// The point that refers to itself must end without a value instead of looping.
TEST_P(LookupTablesTest, FollowsAnnotationPointsButNotInACircle) {
  PartObject& point = builder_.Add("ASSOC_view_mapped_point");
  point.Bare().Shorts({1, 1}).Ints({0, 0}).Point(1, 2, 3).Int(0).Doubles({8, 9});
  PartObject& near = builder_.Add("Annot_AnnotationPoint");
  PartObject& far = builder_.Add("Annot_AnnotationPoint");
  PartObject& circular = builder_.Add("Annot_AnnotationPoint");
  near.Bare().Ref(point);
  far.Bare().Ref(near);
  circular.Bare().Ref(circular);
  const LoadedPart part(builder_);
  EXPECT_EQ(ReadUgAnnotationPoint(far.index()), Zel_Point3D(8, 9, 3));
  EXPECT_EQ(ReadUgObjectFirstRef(far.index()), near.index());
  EXPECT_EQ(ReadUgAnnotationPoint(circular.index()), std::nullopt);
}

// The owner reference leads nowhere, so the line falls back on its own colour and layer 8. The
// curve gives the shape alone: neither its layer 2 nor its blanked status may reach the header. An
// object that is not a tangent line gives no entity.
TEST_P(LookupTablesTest, ATangentLineWithoutAnOwnerShowsItsCurveUnderItsOwnAttributes) {
  PartObject& curve = builder_.Add("BCURVE").Ints(field_key::kSplineShape, {2, 2, 0});
  curve.Doubles(field_key::kSplineKnots, {0, 0, 1, 1}).Doubles(field_key::kSplinePoles, {0, 0, 0, 1, 4, 0, 0, 1});
  curve.Display({.type = 9, .layer = 2, .status = 4});
  PartObject& line = builder_.Add("TLINE_automatic");
  line.Display({.colour = kGreyNumber, .layer = 8}).Ref(curve).AbsoluteRef(5000);
  const LoadedPart part(builder_);

  const st_header header = ReadUgTlineEntity(line.index())->header;
  EXPECT_THAT(std::tie(header.id, header.colour, header.layer, header.blanked),
              FieldsAre(line.index(), GetColourIndex(kGrey), 8, 0));
  EXPECT_FALSE(ReadUgTlineEntity(curve.index()));
}

}  // namespace
}  // namespace ostrel::test
