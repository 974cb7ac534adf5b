// Notes, labels and dimensions that are placed in the model: their replicas, and the toolkit's objects made of those.

#include "nx/annotations/pmi/pmi_fixture.h"
#include "nx/annotations/pmi/pmi_objects.h"
#include "nx/annotations/pmi/view_projection.h"
#include "nx/annotations/pmi/view_replicas.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"

namespace ostrel::test {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

// Checks annotations placed in model space at two stages: the replica that ConvertObjectInView
// makes for a view, and the toolkit object that ConvertUgPmiAnnotation makes. The helpers build
// objects owned by the model view, which hides one layer, and loading the part ends the building.
// Tests that alter the part's tables, view state or the configuration therefore do so after
// loading. A replica holds its symbol in the coordinates of the view's plane together with a
// transformation back to space, so many expectations map a drawn point through that transformation
// or the toolkit's axis system.
class ModelAnnotations : public PmiFixture {
 protected:
  PartObject& Add(const AnnotationLayout& layout) { return OwnBy(AddAnnotation(drawing_, layout), model_view_); }

  // The plane is spanned by y and z, so the text at (500, 20) with an anchor x of 7 stands at (7,
  // 500, 20) in the model. The single arrow sits at the start of the line, which makes one leader.
  PartObject& AddLabel(const PartDisplay& display = {}, const std::string& text = "DEBURR") {
    return SetLabelStyle(Add({.class_name = "PMILW_LABEL",
                              .texts = {{text, 500, 20}},
                              .lines = {{PieceRole::FirstLine, {0, 0, 0, 10}}},
                              .arrows = {{0, 0, kPi / 2}},
                              .x_axis = kUnitY,
                              .y_axis = kUnitZ,
                              .anchor = {7, 500, 20},
                              .display = display}));
  }

  PartObject& AddDimension(const std::string& text, const std::string& class_name = "PMILW_DIM_horizontal") {
    // The layout helper supplies a dimension 80 long whose line lies 10 above the measured points;
    // its class name is replaced so that one layout serves several classes.
    AnnotationLayout layout = LinearDimension(text, {0, 0, 0}, {80, 0, 0}, 10);
    layout.class_name = class_name;
    return SetDimensionStyle(Add(layout));
  }

  Ref<st_drawing_replica> Convert(const PartObject& object) { return ConvertObjectInView(Loaded(object)); }
};

TEST_F(ModelAnnotations, AViewsPlaneCanPassThroughAnyPoint) {
  const int32_t side = Loaded(side_);
  // The view's x is the model's y and its y the model's z, so (1, 2, 3) projects to (2, 3) and the
  // depth of 1 is dropped.
  EXPECT_THAT(ProjectPointToView(side, {1, 2, 3}), IsWithin(1e-12, Zel_Point3D(2, 3, 0)));
  const st_transformation placement = MakeViewPlacement(side, {1, 2, 3});
  // The dropped depth is kept in the origin: (1, 0, 0) plus (0, 2, 3) along the axes gives back
  // (1, 2, 3).
  EXPECT_THAT(placement.local_origin, IsWithin(1e-12, Zel_Point3D(1, 0, 0)));
  EXPECT_THAT(placement.AlongAxes({2, 3, 0}), IsWithin(1e-12, Zel_Point3D(0, 2, 3)));
}

TEST_F(ModelAnnotations, AReplicaPutsItsSymbolBackInSpaceAndLeavesTheCallersView) {
  const PartObject& label = AddLabel({.colour = kGreyNumber, .layer = 5}).Id(777).Name(std::string(100, 'n'));
  UgPartContext& part = Part();
  // These values stand for a caller in the middle of another view. The clip box ends at 1 while
  // the text lies at 500, so converting with the caller's box would lose the text, and the
  // caller's state must be back in place afterwards.
  part.sheet->view_transform = st_transformation{.scale = 3};
  part.viewClipBox = {0, 0, 1, 1};
  part.view_state = 0;

  const Ref<st_drawing_replica> replica = Convert(label);
  ASSERT_TRUE(replica);
  const Zel_Point3D text = replica->Get<st_symbol>()->text->collected_text.at(0)->position();
  // AlongAxes applies the axes without the origin, so the depth of 7 has to come from the symbol's
  // own z.
  EXPECT_THAT(replica->transformation->AlongAxes(text), IsWithin(1e-9, Zel_Point3D(7, 500, 20)));
  const st_header& header = replica->header;
  EXPECT_THAT(std::tie(header.colour, header.layer, header.blanked, header.id, header.material_id),
              FieldsAre(GetColourIndex(kGrey), 5, 0, 777, -ReadUgObject(label.index()).viewId));
  // The name of 100 characters is cut to 79.
  EXPECT_EQ(header.name.view(), std::string(79, 'n'));
  EXPECT_EQ(part.sheet->view_transform->scale, 3);
  EXPECT_EQ(part.view_state, 0);
}

TEST_F(ModelAnnotations, WhatAViewHidesIsBlankedAndWhatADrawingOwnsIsLeftOut) {
  // Group 2 marks an object that is drawn as part of another, so converting it alone gives nothing
  // until member mode is switched on below.
  const PartObject &hidden = AddLabel({.layer = kHiddenLayer}), &member = AddLabel({.group = 2});
  const PartObject &blanked = AddLabel({.status = 4}),
                   &blanked_and_hidden = AddLabel({.layer = kHiddenLayer, .status = 4});
  const PartObject& without_layer = AddLabel({.layer = 0});
  const PartObject& drawing_view = drawing_.AddView({});
  const PartObject& note = OwnBy(AddAnnotation(drawing_, {.texts = {{"A"}}}), drawing_view);
  const PartObject& label = OwnBy(AddAnnotation(drawing_, {.class_name = "ANN_LABEL", .texts = {{"A"}}}), drawing_view);

  EXPECT_TRUE(Convert(hidden)->header.IsBlanked());
  EXPECT_TRUE(Convert(without_layer)->header.IsBlanked());
  // Layer 0 is not kept: the replica goes to layer 257 and is blanked.
  EXPECT_EQ(Convert(without_layer)->header.layer, 257);
  for (const PartObject& nothing : PartObjects{member, note, label, side_}) EXPECT_FALSE(Convert(nothing));

  Part().view_member_mode = true;
  EXPECT_TRUE(Convert(member)->header.IsBlanked());
  // VISIBILITY above 0 shows what a view hides, as if it were not blanked; it leaves alone what the view shows.
  config_->attribute.visibility = 1;
  EXPECT_FALSE(Convert(hidden)->header.IsBlanked());
  EXPECT_FALSE(Convert(blanked_and_hidden)->header.IsBlanked());
  EXPECT_TRUE(Convert(blanked)->header.IsBlanked());
}

TEST_F(ModelAnnotations, AChainBecomesOneSymbolEvenWhenItListsItself) {
  PartObject& chain = Add({.class_name = "PMILW_DIM_chain", .display = {.layer = 6}}).Id(601);
  PartObject& first = AddDimension("1").Id(602);
  // The chain lists five references: a matrix, which draws nothing, itself, two dimensions and a
  // label. The count must match the references that follow it.
  chain.Data().Zeros(66).Count(5).Refs({side_, first, chain, AddDimension("2"), AddLabel()});
  // Converting a member on its own first must neither change its id nor keep it out of the chain
  // afterwards.
  EXPECT_EQ(Convert(first)->header.id, 602);
  const Ref<st_drawing_replica> replica = Convert(chain);
  const st_symbol* symbol = replica->Get<st_symbol>();
  ASSERT_TRUE(symbol);
  EXPECT_THAT(TextsOf(*symbol->text), ElementsAre(StartsWith("1 at"), StartsWith("2 at"), StartsWith("DEBURR")));
  // Two leaders from each of the two dimensions and one from the label make five; a second pass
  // through the chain would give more.
  EXPECT_THAT(symbol->leaders, SizeIs(5));
  EXPECT_EQ(replica->header.layer, 6);
  EXPECT_EQ(replica->header.id, 601);
}

TEST_F(ModelAnnotations, ADatumTakesItsLeaderFromItsArrows) {
  const PartObject& datum =
      SetLabelStyle(Add({.class_name = "PMILW_DATUM",
                         .texts = {{"<&70><+>A<+><&90>", 0, 11}},
                         .lines = {{PieceRole::FirstLine, {0, 0, 0, 10}}, {PieceRole::FirstExtension, {-5, 0, 5, 0}}},
                         .arrows = {{0, 0, kPi / 2}}}));
  const Ref<st_drawing_replica> replica = Convert(datum);
  const st_symbol* symbol = replica->Get<st_symbol>();
  ASSERT_THAT(symbol->leaders, SizeIs(1));
  EXPECT_EQ(symbol->leaders[0]->symbol.symbol_number, 2) << "unfilled, whatever its style says";
  EXPECT_THAT(symbol->elements, Not(IsEmpty()));
}

TEST_F(ModelAnnotations, AnObjectSaysWhereItIsWhatItNamesAndWhichViewsShowIt) {
  const auto attach = [](PartObject& annotation, const PartObjects& objects) {
    RecordWriter& out = annotation.Members(field_key::kAssociations, objects.size());
    for (const PartObject& object : objects) out.Type("ANASOC").Ref(object).Ints({0, 0, 0, 0});
  };
  PartObject &label = AddLabel({.colour = kGreyNumber, .layer = 5}).Id(777), &point = Add({.class_name = "ANN_DRFPT"});
  const PartObject& line = drawing_.AddLine({}, {1, 0, 0});
  attach(label, {point});
  // The point names itself besides the line, so a walk through associations has to stop when it
  // meets the point again.
  attach(point, {line, point});
  FindUgObjectEntry(Loaded(label))->refSets = {40};
  FindUgObjectEntry(label.index())->refs = {12, 41};
  // This table entry is tied to the label by the index set in the next statement, and its geometry
  // comes first among the ids.
  Part().tables->smspTable = {{.geometry = {point.index(), 900}}};
  Part().tables->smsp_by_attribute[label.index()] = 0;

  const Zel_SmartPtr<Zel_Fdt> fdt = ConvertUgPmiAnnotation(label.index());
  // The table gives the point and 900. The label's association with the point is then replaced by
  // what the point names, the line and the point itself, so the point's id appears twice.
  EXPECT_THAT(fdt->GetIds(), ElementsAre(point.index(), 900, line.index(), point.index()));
  EXPECT_THAT(AttributesOf(*fdt),
              ElementsAre("0=40", "@capture@0=12", "@capture@1=41", Is("@matrix", ReadUgObject(label.index()).viewId),
                          Is("Zel_ColorId", GetColourIndex(kGrey)), "Zel_Id=777", "Zel_Layer=5",
                          Is("Zel_Name", label.index())));
  Zel_Symbol& symbol = SymbolOf(fdt);
  // The symbol's position is already in model space, whereas its leader points are in the plane
  // and need the axis system: (0, 10) becomes (7, 0, 10).
  EXPECT_THAT(symbol.GetPosition(), IsWithin(1e-9, Zel_Point3D(7, 500, 20)));
  EXPECT_EQ(symbol.GetJustification(), Zel_Justification::TopLeft);
  EXPECT_THAT(fdt->GetAxisSystem().TransformPoint(symbol.GetLeaders().At(0)->GetPolyline()->points.back()),
              IsWithin(1e-9, Zel_Point3D(7, 0, 10)));
  EXPECT_FALSE(ConvertUgPmiAnnotation(line.index()));
}

TEST_F(ModelAnnotations, ADimensionWithoutViewsOfItsOwnShowsWhereItsLayerDoes) {
  const PartObject &dimension = AddDimension("80"), &hidden = AddLabel({.layer = kHiddenLayer});
  // With the references gone, the views can only be found from the layer: the model view shows the
  // dimension's layer but hides the label's, so the label gets no capture attribute.
  for (const PartObject* object : {&dimension, &hidden}) FindUgObjectEntry(Loaded(*object))->refs.clear();
  EXPECT_EQ(Convert(dimension)->kind(), ZEL_TYPE_LINEAR_DIMENSION);

  const Zel_SmartPtr<Zel_Fdt> fdt = ConvertUgPmiAnnotation(dimension.index());
  EXPECT_THAT(AttributesOf(*fdt), Contains(Is("@capture@0", model_view_.index())));
  EXPECT_THAT(SymbolOf(fdt).GetLeaders(), SizeIs(2));
  // The extension lines start 1.5 away from the measured points and end 2 beyond the dimension
  // line at 10.
  EXPECT_THAT(Ways(SymbolOf(fdt).GetRecords()), ElementsAre("0,1.5 0,12", "80,1.5 80,12"));
  EXPECT_THAT(AttributesOf(*ConvertUgPmiAnnotation(hidden.index())), Not(Contains(StartsWith("@capture@"))));
}

TEST_F(ModelAnnotations, SymbolCharactersBecomeCurvesOnRequest) {
  const int32_t label = Loaded(AddLabel({}, "<&6>"));
  const Zel_SmartPtr<Zel_Fdt> as_text = ConvertUgPmiAnnotation(label);
  EXPECT_EQ(SymbolOf(as_text).GetTexts().GetText(0).GetString(), L"\u2313");

  // The same label is converted again after the change, so the setting must be read at each
  // conversion and not remembered from the first.
  config_->transformation.gdt_to_symbol = 1;
  const Zel_SmartPtr<Zel_Fdt> as_curves = ConvertUgPmiAnnotation(label);
  EXPECT_THAT(TextsOf(SymbolOf(as_curves)), IsEmpty());
  std::vector<TypeCode> kinds;
  for (const Ref<st_tagged_select>& record : SymbolOf(as_curves).GetRecords()) kinds.push_back(record->kind());
  EXPECT_THAT(kinds, IsSupersetOf({ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS, ZEL_TYPE_LINE}));
}

}  // namespace
}  // namespace ostrel::test
