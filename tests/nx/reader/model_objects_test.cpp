// The objects in a part's model space, and the entities that stand for each.
#include "nx/reader/model/model_objects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kernel/pk/session.h"
#include "nx/reader/assembly/component_list.h"
#include "nx/reader/model/model_views.h"
#include "nx/reader/model/object_entities.h"
#include "nx/reader/model/properties.h"
#include "nx/reader/model/section_bodies.h"
#include "nx/reader/object/component_key.h"
#include "nx/reader/read_part.h"
#include "nx/records/tables/group_names.h"
#include "nx/records/tables/object_table.h"
#include "records/curves.h"
#include "support/assembly_builder.h"
#include "support/drawing_builder.h"
#include "support/kernel_scope.h"
#include "support/near_point.h"
#include "toolkit/annotation/zel_symbol.h"

namespace ostrel::test {
namespace {

using namespace ::testing;

// Each test adds objects to model_, writes and reads the part with Read, and then asks for
// conversions by object index. What is added after Read does not reach the part that was read.
class ModelObjects : public Test {
 protected:
  ~ModelObjects() override { FreeUgUserColours(); }

  void Read() { ReadUgPart(scope_.folder.Write("model.prt", model_.part().Build())); }

  // Display makes the datum a displayed object, and the values are stored under the key from which
  // datums are read.
  PartObject& AddDatum(std::string_view class_name, const std::vector<double>& values) {
    PartObject& datum = model_.part().Add(class_name).Doubles(field_key::kValues, values);
    datum.Display();
    return datum;
  }

  KernelScope scope_{SourceFormat::UgPart};
  ScopedUgPartContext part_;
  // Layer 9 is hidden in the part's work view, which the tests use to get objects that exist but
  // are not shown.
  DrawingBuilder model_{{}, {.hidden_layers = {9}}};
};

TEST_F(ModelObjects, OnlyShownGeometryOfTheModelIsListedAsShown) {
  const BuiltSheet sheet = model_.AddSheet({});
  const PartObject& hidden = model_.AddLine({}, kUnitX, {.layer = 9});
  const PartObject& line = model_.AddLine({}, kUnitY);
  const PartObject& arc = model_.AddArc({}, 5, 0, 1, {.layer = 4});
  // An arc that belongs to a sheet is part of the file but not of the model space.
  const PartObject& drawn = OwnBy(model_.AddArc({}, 6), sheet[0]);
  const PartObject& axis = AddDatum("DAXIS", {0, 0, 0, 0, 0, 2});
  PartObject& note = model_.part().Add("ANN_NOTE");
  note.Display();
  Read();

  using enum UgListMode;
  const auto are = [](const auto&... objects) { return UnorderedElementsAre(objects.index()...); };
  // Every takes in the hidden line and the sheet's arc, and the filter leaves out the note.
  EXPECT_THAT(ConvertUgModelObjects(Every, UgListFilter::Geometry), are(hidden, line, arc, drawn, axis));
  // The line on the hidden layer and the sheet's arc drop out, and the note comes in.
  EXPECT_THAT(ConvertUgModelObjects(Shown, UgListFilter::Both), are(line, arc, axis, note));
  EXPECT_THAT(ConvertUgModelObjects(Shown, UgListFilter::Annotations), are(note));
  // This mode stops at the first object found, which is enough to tell whether there is anything
  // to show.
  EXPECT_THAT(ConvertUgModelObjects(FirstShown, UgListFilter::Both), SizeIs(1));
  // With both settings at 1, wireframe and annotation are left out, and nothing remains in a part
  // that has no other objects.
  scope_.config->domain.filaire = scope_.config->domain.annotation = 1;
  EXPECT_THAT(ConvertUgModelObjects(Every, UgListFilter::Both), IsEmpty());

  EXPECT_FALSE(ConvertUgModelObject(drawn.index()).is_model_geometry);
  // A hidden object is still converted when asked for by index, and is marked as blanked.
  EXPECT_TRUE(ConvertUgModelObject(hidden.index()).entities.at(0)->header.IsBlanked());
  const UgEntities circle = ConvertUgModelObject(arc.index()).entities;
  // An arc is a trimmed curve over a circle, and the layer must reach the circle below too.
  EXPECT_EQ(As<st_trimmed_curve>(circle.at(0))->basis_curve->entity->header.layer, 4);
  const UgEntities datum = ConvertUgModelObject(axis.index()).entities;
  // One datum axis gives two entities, first its direction and then a line to show it.
  EXPECT_THAT(std::pair(TypeOf(datum.at(0)), TypeOf(datum.at(1))), Pair(ZEL_TYPE_DIRECTION, ZEL_TYPE_LINE));
}

TEST_F(ModelObjects, DatumsAndLayerCategoriesAreListed) {
  const PartObject& system = AddDatum("CSYSTEM", {1, 2, 3});
  AddDatum("PLANE", {0, 0, 4, 0, 0, 1});
  AddDatum("DPLANE", {0, 0, 0, 0, 1, 0});
  // Parentheses, not braces, matter here: they make 17 words of -1, so each layer bit is set.
  model_.part().Add("LAYER_category").Name("SKETCHES").Ints(field_key::kCategoryLayers, std::vector(17, -1));
  Read();

  const auto systems = ListUgCoordinateSystems();
  ASSERT_THAT(systems, SizeIs(1));
  EXPECT_EQ(systems[0]->GetName(), "Axis " + std::to_string(system.index()));
  // The record gives an origin alone, so the axes must come out as the unit axes.
  EXPECT_TRUE(systems[0]->GetPlacement().IsEqual({kUnitX, kUnitY, kUnitZ, {1, 2, 3}}) && systems[0]->IsVisible());
  EXPECT_THAT(ListUgPlanes(), AllOf(SizeIs(2), Each(Truly([](const auto& plane) { return !plane->header.blanked; }))));
  EXPECT_EQ(ListUgLayerCategories().at(0)->GetName(), "SKETCHES");
  // All 257 entries read 1, which follows from the words of set bits stored above.
  EXPECT_EQ(ListUgLayerCategories().at(0)->GetLayers(), std::vector<uint8_t>(257, 1));
}

TEST_F(ModelObjects, APartWithoutSectionsHasGeometryWhenItShowsACurve) {
  model_.AddLine({}, kUnitX, {.layer = 9});
  EXPECT_EQ(ListUgComponents(scope_.folder.Write("hidden.prt", model_.part().Build())).has_geometry, 0);
  // The builder keeps what was added, so the second file holds both lines and differs from the
  // first by the visible one.
  model_.AddLine({}, kUnitX);
  EXPECT_EQ(ListUgComponents(scope_.folder.Write("shown.prt", model_.part().Build())).has_geometry, 1);
}

TEST_F(ModelObjects, EachModelViewListsWhatItsLayersShow) {
  const PartObject& top = model_.AddView({.name = "TOP", .type = "VIEW_canned", .hidden_layers = {2}});
  const PartObject& side = model_.AddView({.name = "SIDE", .type = "VIEW_canned", .x_axis = kUnitY, .y_axis = kUnitZ});
  // This view is not of the canned type and must appear in none of the lists.
  model_.AddView({.name = "TOP@3"});
  const PartObject& on_two = model_.AddLine({}, kUnitX, {.layer = 2});
  const PartObject& everywhere = model_.AddLine({}, kUnitY);
  const PartObject& not_in_side = HideIn(model_.AddLine({}, kUnitZ), {side});
  model_.AddLine({}, kUnitZ, {.status = 4});
  PartObject& set = model_.part().Add("VIEW_set").Name("BOTH");
  // The set's data are a head of four shorts, a count and that many references to views.
  set.Data().Shorts({0, 0, 0, 0}).Count(2).AbsoluteRef(top.index()).AbsoluteRef(side.index());
  Read();

  const Zel_SmartPtr<Zel_ModelView> views = BuildUgModelViews();
  std::vector<std::tuple<std::string, int, std::vector<int32_t>>> lists;
  for (const auto& list : views->lists)
    lists.push_back({list->info->GetName().narrow(), list->info->GetId(), list->ids});
  // Layer 2 is hidden in TOP, so on_two is listed for SIDE alone, and the line hidden in SIDE for
  // TOP alone. The line with status 4 is in neither. SIDE comes before TOP although it was added
  // later, and the set follows with the ids of its views.
  EXPECT_THAT(lists, ElementsAre(FieldsAre("SIDE", side.id(), ElementsAre(on_two.id(), everywhere.id())),
                                 FieldsAre("TOP", top.id(), ElementsAre(everywhere.id(), not_in_side.id())),
                                 FieldsAre("BOTH", set.id(), ElementsAre(top.id(), side.id()))));
  EXPECT_EQ(views->lists[0]->placement.GetXAxis(), kUnitY);
  // The set has a list but no item of its own.
  ASSERT_THAT(views->items, SizeIs(2));
  // An item refers to its view by object index, whereas the lists hold ids.
  EXPECT_EQ(views->items[1]->info->GetViewId(), top.index());
  EXPECT_EQ(views->items[1]->ids, views->lists[1]->ids);

  // The table is replaced by one with an entry for SIDE only, so TOP has no settings left: its
  // item has no camera and is blanked.
  part_->views->view_layer_settings = {{.viewObject = side.index(), .camera = {.CameraPoint1 = {9, 0, 0}}}};
  EXPECT_EQ(BuildUgViewItem(side.index())->camera->eye, Zel_Point3D(9, 0, 0));
  EXPECT_FALSE(BuildUgViewItem(top.index())->camera);
  EXPECT_EQ(BuildUgViewItem(top.index())->info->GetBlankedStatus(), 1);
}

TEST_F(ModelObjects, EdgesAndFacesComeFromTheKernelWhichIsLeftAsItWas) {
  TransmitBuilder geometry;
  const BuiltBody plate = AddPlateWithHole(geometry, {}, {0.04, 0.03, 0.01}, {0.02, 0.01, 0.005});
  const BuiltSolid solid = model_.AddSolid(geometry, plate);
  const PartObject& without_layer = model_.AddLine({}, kUnitX, {.layer = 0});
  scope_.config->ug.read_3d = 0;
  Read();
  // The session is ended so that the calls below must start the kernel themselves and end it
  // again.
  EndParasolidSession();
  // Set to 0 so that the check after the conversions can tell whether the caller's value was put
  // back.
  scope_.config->xmt.trimmed_curve = 0;

  // The last edge is the closed one round the hole, which the code marks in a way of its own.
  const UgEntities ring = GetUgObjectEntities(solid.edges.back()->index());
  ASSERT_THAT(ring, SizeIs(1));
  EXPECT_EQ(ring[0]->header.info->mark, -999);
  EXPECT_EQ(part_->circleEdgeMarker, 111);
  const UgEntities side = GetUgObjectEntities(solid.edges.front()->index());
  // The 0.04 m long side of the plate ends at 40 mm.
  EXPECT_THAT(As<st_curve_select>(side.at(0))->Get<st_line>()->end_pnt, IsWithin(1e-9, Zel_Point3D(40, 0, 0)));
  EXPECT_EQ(scope_.config->xmt.trimmed_curve, 0);

  const int32_t key = part_->section_table.at(0).key;
  EXPECT_THAT(GetUgObjectEntities(solid.body.index()), SizeIs(Ge(plate.faces.size())));
  // One face identifier picks one face. The key after it belongs to no section and gives an empty
  // list, not an error.
  EXPECT_THAT(ReceiveBodyEdgeCurves(key, plate.faces[2].identifier, {}, UgBodyElements::Faces), SizeIs(1));
  EXPECT_THAT(ReceiveBodyEdgeCurves(key + 1, kEveryUgFace, {}, UgBodyElements::Faces), IsEmpty());
  // An object on layer 0 gives no entities.
  EXPECT_THAT(GetUgObjectEntities(without_layer.index()), IsEmpty());
  // This call does not start a session and so reports that none is running, which also shows that
  // the calls above left none open. The one below starts its own.
  EXPECT_EQ(ReceiveSectionBodies(0).status, PK_ERROR_modeller_not_started);
  EXPECT_THAT(ReceiveUgSectionBodies(key), SizeIs(1));
}

TEST_F(ModelObjects, TheOccurrenceOfAComponentsCurveComesAtItsPlaceAndInTheAssemblysUnit) {
  DrawingBuilder pin({}, {.units = UgUnits::Inch});
  // A second line that must not be taken for the one the occurrence names by its id.
  pin.AddLine({}, kUnitY);
  const PartObject& line = pin.AddLine({}, kUnitX).Id(4711);
  scope_.folder.Write("pin.prt", pin.part().Build());
  PartObject& occurrence = model_.part().Add("OCC_entity_occurrence", PartBlock::Occurrences);
  const PartObject& holder = model_.part().Add("OCC_part_occurrence", PartBlock::Occurrences);
  occurrence.Display().Ref(holder).Int(0).AbsoluteRef(3);
  // The id of the pin's line is attached to the occurrence block, and the occurrence's own id to
  // the main block. The conversion needs both to get from the assembly to the line in pin.prt.
  AddExtraObjects(model_.part(), PartBlock::Occurrences, {line.id()});
  AddExtraObjects(model_.part(), PartBlock::Main, {occurrence.id()});
  Read();
  // Stands in for the lookup through the assembly's structure: each occurrence is said to come
  // from pin.prt, moved by 7 along Z. The path is captured by value because the function outlives
  // this statement.
  part_->components->find_component = [file = scope_.folder / "pin.prt"](int32_t) {
    return UgOccurrenceComponent{.path = file, .placement = {.local_origin = {0, 0, 7}}};
  };

  scope_.config->transformation.inch_to_mm = 1;
  const UgEntities entities = part_->components->get_object_entities(part_->class_tables[0].object_count());
  ASSERT_THAT(entities, SizeIs(1));
  // One inch in the pin is 25.4 mm in the assembly, while the offset of 7 is in the assembly's
  // unit already and is not scaled.
  EXPECT_THAT(As<st_line>(entities[0])->end_pnt, IsWithin(1e-9, Zel_Point3D(25.4, 0, 7)));
  // Converting the occurrence reads another part, after which the assembly's context must be the
  // current one again.
  EXPECT_EQ(CurrentUgPartContext(), &*part_);
  EXPECT_THAT(GetUgObjectEntities(GetUgObjectCount() + 1), IsEmpty());
}

TEST_F(ModelObjects, ReferenceSetsAreMatchedByNameWithOrWithoutTheirNumber) {
  PartObject& set = model_.part().Add("ES_base_reference_set").Name("Ref_1");
  set.Display();
  const PartObject& view = model_.AddView({.name = "TOP@1"});
  const PartObject& line = model_.AddLine({}, kUnitX).Links(field_key::kReferenceSets, {set, view});
  Read();

  const std::string numbered = std::to_string(set.index()) + "_Ref_1";
  st_header header = ConvertUgModelObject(line.index()).entities.at(0)->header;
  // The empty name, NONE and entire part switch the selection off. A set is found by its name or
  // by its index and name, but case counts, and a mere piece such as 1 does not match.
  const std::pair<std::string, bool> cases[] = {{"", true},       {"NONE", true},   {"entire part", true},
                                                {"Ref_1", true},  {numbered, true}, {"Empty", false},
                                                {"ref_1", false}, {"1", false}};
  for (const auto& [name, holds] : cases) EXPECT_EQ(SelectUgReferenceSet(name, header), holds) << name;
  // The header holds the sets in an order that carries meaning, so the same numbers reversed no
  // longer match.
  std::ranges::reverse(header.values->integers);
  EXPECT_FALSE(SelectUgReferenceSet("Ref_1", header));
  // Unlike the selection, this lists the view among the groups too.
  EXPECT_THAT(GetUgObjectGroupNames(line.index()), ElementsAre("Ref_1", "TOP@1"));

  const Zel_SmartPtr<Zel_Info> info = Zel_Info::Create();
  // Key 0 is a reference set, key 1 a number past the objects of this small part, and key 3 a view
  // after a gap. One name must come out, that of the set.
  for (const auto& [key, id] : {std::pair{"0", set.index()}, {"1", 999}, {"3", view.index()}})
    info->SetAttribute(key, id);
  EXPECT_THAT(FillUgComponentNamesFromInfo(info), ElementsAre(numbered));

  // A part before V15 has the one set that its component names.
  part_->version_level = kUgLevelV14;
  part_->configurationName = "SIMPLE";
  EXPECT_THAT(FillUgComponentNamesFromInfo(info), ElementsAre(numbered, "1_SIMPLE"));
  part_->configurationName = "EMPTY";
  // An old part adds its single set as 1_ and the configuration name, and EMPTY turns into none.
  // From a header, an unknown index leaves an empty name in its place.
  EXPECT_THAT(FillUgComponentNames({.values = st_header_values{.integers = {999}}}), ElementsAre("", "1_none"));
}

TEST(ModelAnnotation, IsScaledWithItsPlacementButKeepsItsAxes) {
  const Zel_SmartPtr<Zel_Symbol> symbol = Zel_Symbol::Create();
  symbol->AddRecord(st_new_tagged_select(st_new_curve_select(MakeLine({}, kUnitX))));
  const Zel_FdtList placed{Zel_Fdt::Create({kUnitY, kUnitZ, kUnitX, {1, 0, 0}}, symbol)};
  ScaleUgFdtPlacements(25.4, placed);
  const Zel_Point3D end = symbol->GetRecords().At(0)->Get<st_curve_select>()->Get<st_line>()->end_pnt;
  // The line's end at x = 1 lies along the placement's first axis, which is Y. Scaling the records
  // gives 25.4 there and scaling the origin 25.4 along X. With the axes scaled as well, Y would be
  // 25.4 times 25.4, or 645.16.
  EXPECT_THAT(placed[0]->GetAxisSystem().TransformPoint(end), IsWithin(1e-9, Zel_Point3D(25.4, 25.4, 0)));
}

TEST(ModelProperties, EachTypeOfAttributeHasItsText) {
  using enum UgAttributeType;
  // A reference takes its text from the real value, and an attribute without a value ignores the
  // text it carries. Text that is valid UTF-8 is decoded as such, and other bytes go through the
  // conversion of Zel_String.
  const std::tuple<UgAttributeEntry, const char*, std::wstring> cases[] = {
      {{.type = Integer, .integer = -3}, "INTEGER", L"-3"},
      {{.type = Real, .real = 0.25}, "REAL", L"0.250000"},
      {{.type = Reference, .real = 1.5}, "REFERENCE", L"1.500000"},
      {{.type = Date, .text = "today"}, "DATE", L"today"},
      {{.type = NoValue, .text = "x"}, "NULL", L""},
      {{.type = String, .text = "\xC3\xA9"}, "STRING", L"\u00e9"},
      {{.type = String, .text = "a\xE9z"}, "STRING", std::wstring(Zel_String("a\xE9z").wide())}};
  for (const auto& [attribute, type, value] : cases) {
    EXPECT_EQ(ReadUgAttributes(attribute)->GetType(), type);
    EXPECT_EQ(ReadUgAttributes(attribute)->GetValue().wide(), value);
  }
  // A type outside those listed gives a null pointer and not an attribute with empty text.
  EXPECT_FALSE(ReadUgAttributes({.type = UgAttributeType{7}}));
}

// The path may hold the separator itself, as in a@b. A PART group fills the path and the second
// field, an ASM group leaves both empty and fills the third. The group with x in place of a number
// and the two that are too short are dropped, without harm to the groups before them.
TEST(ComponentKey, GivesItsWholeGroups) {
  EXPECT_THAT(ParseUgComponentKey("@PART@d:/a@b/top.prt@70@8@-1@@ASM@3@9@55@@ASM@x@1@2@@PART@4@5@6@@ASM@1@"),
              ElementsAre(FieldsAre("d:/a@b/top.prt", 70, 0, 8, -1), FieldsAre(Zel_String(), 0, 3, 9, 55)));
}

}  // namespace
}  // namespace ostrel::test
