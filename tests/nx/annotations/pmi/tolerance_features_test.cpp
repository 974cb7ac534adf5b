// Tolerance features with their instances, datums and targets, as far as the toolkit's objects.

#include "nx/annotations/pmi/pmi_fixture.h"
#include "nx/annotations/pmi/pmi_objects.h"
#include "nx/records/tables/object_table.h"

namespace ostrel::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Checks how a tolerance feature becomes a list of toolkit objects, gathered from its own
// annotations, its instances, its datums and the targets listed under them. Convert adds the
// feature last and then loads the part, so whatever the layout refers to has to be built before.
// The tests compare the order of the list, names, blanking, face ids, leaders and drawn pieces.
// Records are sometimes added empty and written later, which lets them refer to each other in
// circles.
class ToleranceFeatures : public PmiFixture {
 protected:
  Zel_FdtList Convert(const FeatureLayout& layout) {
    return ConvertUgTolFeatureToFdts(Loaded(pmi_.AddFeature(layout)));
  }

  PartObject& AddFrame() { return pmi_.AddFrame({.rows = {{.value = 0.1}}}); }

  // A datum whose owner has the letter and lists a feature with these instances.
  PartObject& AddDatumWithTargets(const PartObjects& targets) {
    // The targets are two steps away from the datum: its owner carries the letter B, and a further
    // feature among the owner's annotations holds the instances.
    const PartObject& owner = pmi_.AddFeature({.name = "B", .annotations = {pmi_.AddFeature({.instances = targets})}});
    return pmi_.WriteDatum(part_.Add("TOL_FEAT_datum"), owner);
  }

  // Of the class that is drawn only as a part of another object.
  PartObject& AddMemberNote(const std::string& text) {
    return AddAnnotation(drawing_, {.texts = {{text, 1, 2}}, .display = {.group = 2}});
  }

  static std::vector<std::string> NamesOf(const Zel_FdtList& fdts) {
    std::vector<std::string> names;
    // The blanked status is appended to the name, so a single list checks order, naming and
    // visibility together.
    for (const Zel_SmartPtr<Zel_Fdt>& fdt : fdts) {
      names.push_back(fdt->GetInfo()->GetName().narrow() +
                      (fdt->GetInfo()->GetBlankedStatus() == 1 ? "(blanked)" : ""));
    }
    return names;
  }
};

TEST_F(ToleranceFeatures, OnlyTheInstancesThatAViewShowsAreNotBlanked) {
  // The hidden instance is drawn all the same, but blanked, because its view does not show layer
  // 9.
  const PmiPlace hidden{.view = &model_view_, .display = {.layer = kHiddenLayer}};
  const PartObject& member = pmi_.WriteMembers(part_.Add("TOL_FEAT_member_instance").Name("M"), {AddFrame()});
  // Nine entries give five objects. The two annotations of the feature share one blanked object,
  // the step hole is represented by its member M, and the empty instance, the target listed as an
  // instance and the datum without a letter give none.
  const Zel_FdtList fdts = Convert({.name = "F1",
                                    .annotations = {AddFrame(), AddFrame()},
                                    .instances = {pmi_.AddInstance({AddFrame()}).Name("T"), pmi_.AddInstance({}),
                                                  pmi_.AddInstance({AddFrame()}, hidden),
                                                  pmi_.WriteMembers(part_.Add("TOL_FEAT_step_hole_instance"), {member}),
                                                  pmi_.AddTarget("TOL_FEAT_point_instance", {{}}, {})},
                                    .datums = {pmi_.AddDatum("A"), pmi_.AddDatum("")}});
  ASSERT_THAT(NamesOf(fdts),
              ElementsAre("F1 | Abstract Tolerance instance (blanked)", "F1 | Representation Tolerance instance T",
                          "F1 | Representation Tolerance instance (blanked)",
                          "F1 | Representation Tolerance instance M", "F1 | Abstract Datum A(blanked)"));
  // Both frames of the feature go into one symbol, so it holds twice the texts of the instance
  // with a single frame.
  EXPECT_THAT(TextsOf(SymbolOf(fdts[0])), SizeIs(2 * TextsOf(SymbolOf(fdts[1])).size()));
  for (const Zel_SmartPtr<Zel_Fdt>& fdt : fdts) EXPECT_THAT(AttributesOf(*fdt), Contains("Feature_Name=F1"));
}

TEST_F(ToleranceFeatures, AnInstanceGathersItsAnnotationsLeadersAndIds) {
  AnnotationLayout length = LinearDimension("80", {0, 0, 0}, {80, 0, 0}, 10);
  // Dimension and note are both of the group that is drawn only within another object. They appear
  // only if the conversion turns member mode on, and the last check requires it to be off again.
  length.display.group = 2;
  const PartObject &dimension = SetDimensionStyle(AddAnnotation(drawing_, length)), &note = AddMemberNote("THRU");
  const PmiPlace place{.anchor = {0, 10, 20},
                       .matrix = &side_,
                       .leader_tips = {{0, 30, 0}},
                       .display = {.colour = kGreyNumber, .layer = 5}};
  const PartObject& instance = pmi_.AddInstance({dimension, note}, place).Id(777);
  // The zero among the faces is dropped, and 12, which the parent lists too, is kept once: 11, 12,
  // 13.
  const PartObject& feature =
      pmi_.AddFeature({.instances = {instance}, .faces = {11, 0, 12}, .parent = &pmi_.AddFeature({.faces = {12, 13}})});
  FindUgObjectEntry(Loaded(instance))->refSets = {40, 41};
  // Reference sets are joined in the same way: 40 and 41 of the instance with 41 and 42 of the
  // note give 40, 41, 42.
  FindUgObjectEntry(note.index())->refSets = {41, 42};

  const Zel_FdtList fdts = ConvertUgTolFeatureToFdts(feature.index());
  ASSERT_THAT(fdts, SizeIs(1));
  EXPECT_THAT(fdts[0]->GetIds(), ElementsAre(11, 12, 13));
  // The plane's x, y and normal are the model's y, z and x, so (1, 2, 3) becomes (3, 1, 2).
  EXPECT_THAT(fdts[0]->GetAxisSystem().TransformPoint({1, 2, 3}), IsWithin(1e-9, Zel_Point3D(3, 1, 2)));
  EXPECT_THAT(AttributesOf(*fdts[0]),
              ElementsAre("0=40", "1=41", "2=42", "Zel_BlankedStatus=0", Is("Zel_ColorId", GetColourIndex(kGrey)),
                          "Zel_Id=777", "Zel_Layer=5", StartsWith("Zel_Name=")));

  Zel_Symbol& symbol = SymbolOf(fdts[0]);
  // The symbol and the object that holds it share one set of attributes rather than having equal
  // copies.
  EXPECT_EQ(symbol.GetInfo(), fdts[0]->GetInfo());
  EXPECT_THAT(TextsOf(symbol), ElementsAre(StartsWith("80 at"), "THRU at 1,2"));
  EXPECT_THAT(Ways(symbol.GetRecords()), ElementsAre("0,1.5 0,12", "80,1.5 80,12", "15,20 r2"));
  EXPECT_EQ(symbol.GetRecords().back()->entity->header.layer, 5);
  ASSERT_THAT(symbol.GetLeaders(), SizeIs(3));
  // The tip (0, 30, 0) is (30, 0) in the plane. The leader bends at (15, 20), 5 from the anchor at
  // (10, 20) on the side of the tip, and the circle of radius 2 has its centre on that bend.
  EXPECT_EQ(Way(symbol.GetLeaders().back()->GetPolyline()->points), "30,0 15,20 10,20");
  EXPECT_FALSE(Part().view_member_mode);
}

TEST_F(ToleranceFeatures, IdentifiersComeLastAndAreNamedForTheirDatum) {
  // Status 4 does not blank this identifier, since its view shows layer 5; the one on the hidden
  // layer is blanked.
  const PmiPlace place{.view = &model_view_, .leader_tips = {{30, 0, 0}}, .display = {.layer = 5, .status = 4}};
  PartObject& plain = part_.Add("TOL_FEAT_ident_instance").Id(777);
  // The fields follow a fixed order: the header, the object that is identified, then the note with
  // its text. A different order would shift the references that the reader finds.
  pmi_.WriteHeader(plain, place).Zeros(4).Ref(pmi_.AddDatum("A")).Ref(AddMemberNote("A")).Zeros(8);
  PartObject& directed = part_.Add("TOL_FEAT_dir_ident_instance").Id(778);
  RecordWriter& out =
      pmi_.WriteHeader(directed, {.view = &model_view_, .display = {.layer = kHiddenLayer, .status = 4}});
  // This identifier refers to a feature instead of a datum, so it takes the feature's face 11 and
  // is named by its own index. Its two notes are drawn, while the reference added after them is
  // not.
  out.Zeros(4).Ref(pmi_.AddFeature({.faces = {11}})).Ref(AddMemberNote("B")).Zeros(8).Ref(AddMemberNote("40")).Zeros(4);
  out.Ref(AddMemberNote("unused"));
  PartObject& empty = part_.Add("TOL_FEAT_ident_instance");
  // Without an identified object and a note there is nothing to draw, so no object is made.
  pmi_.WriteHeader(empty, {}).Zeros(4).NoRef().NoRef().Zeros(8);

  const Zel_FdtList fdts = Convert({.instances = {plain, directed, empty, pmi_.AddInstance({AddFrame()})}});
  // The instance is listed last but comes out first, because identifiers are put behind the other
  // instances.
  ASSERT_THAT(NamesOf(fdts), ElementsAre(HasSubstr("Representation"), "UG_ENTITY_TOL_FEAT_DATUM",
                                         std::to_string(directed.index()) + "(blanked)"));
  EXPECT_THAT(AttributesOf(*fdts[1]), IsSupersetOf({"Zel_Id=777", "Zel_Layer=5"}));
  EXPECT_THAT(AttributesOf(*fdts[1]), Not(Contains(StartsWith("Feature_Name"))));
  EXPECT_EQ(SymbolOf(fdts[1]).GetKind(), Zel_Symbol::Kind::DatumFeature);
  EXPECT_THAT(SymbolOf(fdts[1]).GetLeaders(), SizeIs(1));
  EXPECT_THAT(TextsOf(SymbolOf(fdts[2])), ElementsAre("B at 1,2", "40 at 1,2"));
  EXPECT_EQ(SymbolOf(fdts[2]).GetKind(), Zel_Symbol::Kind::Plain);
  EXPECT_THAT(fdts[2]->GetIds(), ElementsAre(11));
}

TEST_F(ToleranceFeatures, TheTargetsOfADatumAreNumberedAndMarked) {
  // The anchor of each balloon is (45, 50) in the side view.
  const PmiPlace place{.anchor = {50, 50, 0}, .matrix = &side_};
  // The size of 6.5 is shown as the text 6.50 and does not scale the marks, which measure 8 by 4
  // for the rectangle and 4 in radius for the circle.
  const PartObject& sized = pmi_.AddDatum("S", {pmi_.AddTargetArea(6.5, 0.25)});
  // In the side view this point lies at (10, 20), and the marks are placed from there.
  const Zel_Point3D at(0, 10, 20);
  const Zel_FdtList fdts = Convert({.datums = {AddDatumWithTargets({
                                        pmi_.AddTarget("TOL_FEAT_point_instance", {at}, place),
                                        pmi_.AddTarget("TOL_FEAT_line_instance", {at, {0, 15, 20}}, place),
                                        pmi_.AddTarget("TOL_FEAT_line_instance", {at, at}, place),
                                        pmi_.AddTarget("TOL_FEAT_rect_area_instance", {at}, place, &sized),
                                        pmi_.AddTarget("TOL_FEAT_circ_area_instance", {at}, place, &sized),
                                        pmi_.AddTarget("TOL_FEAT_circ_area_instance", {at}, place),
                                    })}});
  ASSERT_THAT(fdts, SizeIs(7));
  // The number is the place in the datum's list, so the third target, at index 2, is B3.
  EXPECT_EQ(NamesOf(fdts)[2], " | Representation Point Instance B3");
  const auto ways = [&](size_t index) { return Ways(SymbolOf(fdts[index]).GetRecords()); };
  // A point is marked by a cross that reaches 2 to each side of (10, 20).
  EXPECT_THAT(ways(0), ElementsAre("8,18 12,22", "8,22 12,18"));
  EXPECT_THAT(ways(1), ElementsAre("10,20 15,20"));
  // The two ends coincide, so no line of zero length is drawn, but the target still gets its
  // object and keeps its number.
  EXPECT_THAT(ways(2), IsEmpty());
  EXPECT_THAT(ways(3), ElementsAre("6,20 14,20", "6,24 14,24", "6,20 6,24", "14,20 14,24"));
  // A circular area is drawn as a quarter: two radii of 4 and the arc between them. The last way
  // leads from the balloon to the size text beside it.
  EXPECT_THAT(ways(4), ElementsAre("10,20 14,20", "10,20 10,24", "14,20 ~ 10,24", "45,52.5 49,61 54,61"));
  // Without a size there is no text to lead to, which leaves the two radii and the arc.
  EXPECT_THAT(ways(5), SizeIs(3));
  EXPECT_THAT(TextsOf(SymbolOf(fdts[0])), ElementsAre("B1 at 43,46.5"));
  EXPECT_THAT(TextsOf(SymbolOf(fdts[3])),
              ElementsAre(testing::EndsWith(" at 39,52.5"), StartsWith(" 6.50"), "B4 at 43,46.5"));
  EXPECT_THAT(TextsOf(SymbolOf(fdts[4])),
              ElementsAre(testing::EndsWith(" at 55.25,60"), StartsWith(" 6.50"), "B5 at 43,46.5"));
  EXPECT_EQ(SymbolOf(fdts[3]).GetTexts().GetText(0).GetString(), L"\u25A1");
  EXPECT_EQ(SymbolOf(fdts[4]).GetTexts().GetText(0).GetString(), L"\u2300");
}

TEST_F(ToleranceFeatures, CyclesAndLaddersEnd) {
  // The feature is added empty and written last, so that its datum's owner can list it and close a
  // circle.
  PartObject& feature = part_.Add("TOL_FEAT_feature");
  PartObject& step_hole = part_.Add("TOL_FEAT_step_hole_instance");
  // The step hole is its own first member, and the instance behind it must still be reached.
  pmi_.WriteMembers(step_hole, {step_hole, pmi_.AddInstance({AddFrame()})});
  const PartObject* ladder = &AddFrame();
  // Each rung lists the one below it 20 times, which makes 20 to the power of 30 paths through the
  // ladder. The conversion can only finish if it does not walk every path.
  for (int rung = 0; rung < 30; ++rung) {
    ladder = &pmi_.WriteMembers(part_.Add("TOL_FEAT_step_hole_instance"), PartObjects(20, *ladder));
  }
  const PartObject& owner = pmi_.AddFeature({.name = "A", .annotations = {feature}});
  pmi_.WriteFeature(
      feature, {.instances = {step_hole, *ladder}, .datums = {pmi_.WriteDatum(part_.Add("TOL_FEAT_datum"), owner)}});
  EXPECT_THAT(NamesOf(ConvertUgTolFeatureToFdts(Loaded(feature))),
              ElementsAre(HasSubstr("Representation"), HasSubstr("Datum A")));
}

}  // namespace
}  // namespace ostrel::test
