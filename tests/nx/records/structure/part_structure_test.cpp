/*
 * Builds parts in memory, loads them and checks the tables that loading fills: units, layers,
 * objects, views, drawings, edges, bodies and occurrences. A test describes its objects to a
 * PartBuilder, and a LoadedPart then runs the load and gives access to the resulting part. The
 * free lookup functions take no part and answer from the loaded one, so they are called while it
 * is alive. The parameterised tests repeat this for the formats of EveryPartFormat, while the
 * plain ones choose a format or use the default.
 */
#include "nx/records/structure/part_structure.h"

#include <gmock/gmock.h>

#include <string>

#include "nx/records/geometry/datum_readers.h"
#include "nx/records/structure/solid_lists.h"
#include "nx/records/tables/component_tables.h"
#include "nx/records/tables/drawing_members.h"
#include "nx/records/tables/named_values.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"
#include "nx/records/tables/record_links.h"
#include "nx/records/views/view_tables.h"
#include "support/loaded_part.h"
#include "support/runtime_scopes.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives the text of the first entry with the title. The "(none)" result keeps a missing attribute
// apart from one whose text is empty.
std::string AttributeText(const UgPartContext& part, std::string_view title) {
  for (const UgAttributeEntry& entry : part.attribute_table.entries) {
    if (entry.title == title) return entry.text;
  }
  return "(none)";
}

class PartStructureTest : public testing::TestWithParam<PartFormat> {
 protected:
  // A view is recognised here by its class and display type 60. The returned reference is used
  // after further objects are added, so the builder has to keep its objects in place.
  PartObject& AddView(std::string_view name) {
    PartObject& view = builder_.Add("VIEW_base").Name(name);
    view.Display({.type = 60});
    return view;
  }

  ScopedConfig config_;
  PartBuilder builder_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, PartStructureTest, testing::ValuesIn(EveryPartFormat()),
                         [](const auto& test) { return test.param.Name(); });

// The layer status is indexed by layer number, so hidden layer 3 shows as the 0 at index 3. User
// colours are looked up by their negated number, which keeps them apart from other colour numbers.
TEST_P(PartStructureTest, ReadsUnitLayersAndColours) {
  AddPartTables(builder_, {.units = UgUnits::Inch, .work_layer = 7, .hidden_layers = {3}});
  const LoadedPart part(builder_);
  ASSERT_TRUE(part.solids());
  EXPECT_EQ(part->units, UgUnits::Inch);
  EXPECT_EQ(part->file_units, UgUnits::Inch);
  EXPECT_EQ(part->work_layer, 7);
  // Without a cached view, the part's own layers stand.
  EXPECT_THAT(std::span(part->layer_status).first(5), ElementsAre(0, 1, 1, 0, 1));
  EXPECT_EQ(part->colourCount, 3);
  EXPECT_EQ(FindUgUserColour(-kRedNumber), kRed);
  EXPECT_EQ(FindUgUserColour(-kGreyNumber), kGrey);
}

// Follows one line from its display block and links into its table entry. Colour 2 is entered as
// -2 and status 4 as blanked, the owning view goes to refs and the hiding view to refs2. An object
// of an unknown class gets no entry, and the indices -1 and one past the last object must give
// null as well.
TEST_P(PartStructureTest, EntersObjectsWithTheirDisplayValuesAndViews) {
  AddPartTables(builder_);
  const PartObject& shown = AddView("TOP");
  const PartObject& hiding = AddView("SHEET@0");
  const PartObject& unknown = builder_.Add("Never_Heard_Of");
  PartObject& line = builder_.Add("LINE").Link(field_key::kOwningView, shown).Links(field_key::kHidingViews, {hiding});
  line.Display({.type = 3, .colour = 2, .layer = 9, .font = 4, .status = 4});
  // Reports are captured before the part is loaded because loading itself writes the list of
  // views.
  const CapturedReports reports;
  const LoadedPart part(builder_);

  const UgObjectEntry* entry = FindUgObjectEntry(line.index());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, ObjectKind::LINE);
  EXPECT_THAT(std::tie(entry->id, entry->colour, entry->layer, entry->font, entry->blanked),
              FieldsAre(line.id(), -2, 9, 4, 1));
  EXPECT_THAT(entry->refs, ElementsAre(shown.index()));
  EXPECT_THAT(entry->refs2, ElementsAre(hiding.index()));
  for (const int32_t missing : {unknown.index(), -1, GetUgObjectCount()})
    EXPECT_EQ(FindUgObjectEntry(missing), nullptr);

  // Both views are built alike but for their names, and only SHEET@0 counts as a drawing view.
  EXPECT_FALSE(IsUgDrawingView(shown.index()));
  EXPECT_TRUE(IsUgDrawingView(hiding.index()));
  EXPECT_THAT(reports.ReadReport(), HasSubstr("Number of View : 2 \nType and Name of View : UG_VIEW_SPACE   \tTOP\n"
                                              "Type and Name of View : UG_VIEW_DRAWING \tSHEET@0\n"));
}

// A part with views but no drawing gets one more object, appended behind those that were read,
// whose members are the views in their order. The two callbacks record that the view tables are
// prepared before the component tree is loaded.
TEST_P(PartStructureTest, MakesUpADrawingOfAllViewsWhenThePartHasNone) {
  AddPartTables(builder_);
  const PartObject& top = AddView("TOP");
  const PartObject& front = AddView("FRONT");
  std::vector<std::string> calls;
  const LoadedPart part(builder_, {.prepare_view_tables = [&] { calls.emplace_back("views"); },
                                   .load_component_tree =
                                       [&] {
                                         // The selector points to the occurrence classes only
                                         // while the tree is being loaded; the last expectation of
                                         // the test checks that it is back at the main block.
                                         EXPECT_EQ(CurrentPart().type_map_selector, UgClassBlock::Occurrences);
                                         calls.emplace_back("tree");
                                       }});
  const int32_t drawing = GetUgObjectCount() - 1;
  EXPECT_EQ(CountUgDrawings(), 1u);
  EXPECT_THAT(GetUgDrawingMembers(drawing), ElementsAre(top.index(), front.index()));
  EXPECT_EQ(part->objects->drawing_list.back(), FindUgObjectEntry(drawing));
  EXPECT_THAT(calls, ElementsAre("views", "tree"));
  EXPECT_EQ(part->type_map_selector, UgClassBlock::Main);
}

// Loading leaves the attributes of the first sheet in place: its scale of 1 to 2 gives the
// denominator "2". Choosing the second sheet, with 2.5 to 1, must overwrite these entries instead
// of adding new ones behind them, because AttributeText stops at the first match.
TEST_P(PartStructureTest, GivesTitleBlocksTheAttributesOfEachSheet) {
  AddPartTables(builder_);
  builder_.Add("ES_part_attribute").Attributes({{"MATERIAL", "Steel"}});
  builder_.Add("DWG").Doubles(field_key::kSheetScale, {1, 2}).Display();
  PartObject& second = builder_.Add("DWG").Doubles(field_key::kSheetScale, {2.5, 1});
  second.Display();
  // The callback belongs to parts without a drawing, so calling it here is a failure.
  const LoadedPart part(builder_, {.prepare_view_tables = [] { ADD_FAILURE() << "the part has drawings"; }});

  EXPECT_EQ(AttributeText(*part, "MATERIAL"), "Steel");
  EXPECT_EQ(AttributeText(*part, "$SH_PART_NAME"), "bracket");
  EXPECT_EQ(AttributeText(*part, "$SH_NUMBER_OF_SHEETS"), "2");
  EXPECT_EQ(AttributeText(*part, "$SH_SHEET_SCALE_DENOMINATOR"), "2");
  SetUgSheetAttributes(*part, second.index());
  EXPECT_EQ(AttributeText(*part, "$SH_SHEET_NUMBER"), "2");
  EXPECT_EQ(AttributeText(*part, "$SH_SHEET_SCALE_NUMERATOR"), "2.5");
}

// The two integers behind the display block are the body and owner of the edge, here 7 and 310.
// Its colour is entered as an index found from the colour's value, unlike the negated number that
// ordinary objects get.
TEST_P(PartStructureTest, ReadsEdgesWithTheirViewEdits) {
  AddPartTables(builder_);
  const PartObject& view = AddView("TOP@1");
  PartObject& edge = builder_.Add("SOLID_edge").Links(field_key::kHidingViews, {view});
  edge.Doubles(field_key::kEdgeRange, {0, 0.25});
  edge.Display({.type = 70, .colour = kGreyNumber, .layer = 4, .font = 6, .width = 2}).Ints({7, 310});
  {
    const LoadedPart part(builder_);
    ASSERT_EQ(part->components->edge_ref_table.size(), 1u);
    const UgComponentInstance& read = part->components->edge_ref_table.front();
    EXPECT_THAT(std::tie(read.bodyRef, read.ownerRef, read.id, read.layer, read.font, read.width),
                FieldsAre(7, 310, edge.id(), 4, 6, 0));
    EXPECT_EQ(read.colour, GetColourIndex(kGrey));
    EXPECT_EQ(read.range[1], 0.25);
    EXPECT_THAT(read.refs, ElementsAre(view.index()));
  }
  // The setting is read during loading, so the same builder has to be loaded again to see its
  // effect, which is an empty edge table.
  config_->ug.read_2d = 1;
  EXPECT_THAT(LoadedPart(builder_)->components->edge_ref_table, IsEmpty());

  // A group that is not whole is left out.
  const UgFieldValue edits{.ints = {70, 0, 500, 2, 1, 9, 9}, .sizes = {1, 1, 2, 1, 1, 1, 1}};
  // Of the seven values the first five form a group, and the two trailing nines are too few for
  // another.
  EXPECT_THAT(ReadUgViewEdits(edits, 100), ElementsAre(FieldsAre(107, 0, 500, 2, 1)));
}

// The first body asks for section 8 and gets it, although 7 comes first in the part. The second
// asks for 99, which does not exist, and takes the section left over, 7, whose type 13 makes it a
// sheet. Status 4 hides that body, and the name of 70 characters is cut to 59.
TEST_P(PartStructureTest, TiesBodiesToTheirSections) {
  AddPartTables(builder_);
  const PartObject& body = builder_.AddBody(8, {.layer = 5}).Name(std::string(70, 'x'));
  builder_.AddBody(99, {.status = 4});
  builder_.AddSection({.key = 7, .type = 13, .data = {'P', 'S'}});
  builder_.AddSection({.key = 8, .data = {'P', 'S'}});
  const LoadedPart part(builder_);
  const std::vector<UgSolidEntry>& bodies = part.solids().value().bodies;
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[0].name, std::string(59, 'x'));
  EXPECT_THAT(std::tie(bodies[0].section_key, bodies[0].body_type, bodies[0].layer, bodies[0].invisible),
              FieldsAre(8, UgSectionType::Solid, 5, false));
  EXPECT_THAT(std::tie(bodies[1].section_key, bodies[1].body_type, bodies[1].invisible),
              FieldsAre(7, UgSectionType::Sheet, true));

  // The lookup by object index goes through the part's own records, so the returned bodies are put
  // there first. An object that is not one of them has no section.
  part->solid_records = bodies;
  EXPECT_EQ(FindUgSectionRecord(body.index()), 8);
  EXPECT_EQ(FindUgSectionRecord(body.index() - 1), std::nullopt);
}

TEST_P(PartStructureTest, TiesViewsToOwnBodiesAndToThoseOfComponents) {
  AddPartTables(builder_);
  const PartObject& view = AddView("TOP@1");
  const PartObject& body = builder_.AddBody(7);
  const PartObject& own =
      builder_.Add("SOLVIEW").Link(field_key::kSolviewView, view).Link(field_key::kSolviewBody, body);
  PartObject& foreign = builder_.Add("SOLVIEW").Link(field_key::kSolviewView, view);
  // The last object of the block is foreign, so extra objects are numbered from foreign.index() +
  // 1, and this is the second. The fixed coding stores that index and the packed one its position,
  // 1, yet both must lead to the same reference.
  const int32_t extra_object = foreign.index() + 2;
  foreign.Field("RM_one_link_record_area", field_key::kSolviewBody).AbsoluteRef(GetParam().packed ? 1 : extra_object);
  const LoadedPart part(builder_);
  EXPECT_THAT(FindUgObjectEntry(own.index())->refs, ElementsAre(view.index(), body.index()));
  EXPECT_THAT(FindUgObjectEntry(foreign.index())->refs, ElementsAre(view.index(), extra_object));
}

// An extra object of the main block holds an identifier, and its owner is the occurrence with that
// identifier. The first holds 555, which no occurrence has, the second holds 900, and the third
// index lies past the end; the two misses give UNKNOWN.
TEST_P(PartStructureTest, FindsTheOccurrencesThatExtraObjectsStandFor) {
  AddPartTables(builder_);
  const PartObject& holder = builder_.Add("OCC_part_occurrence", PartBlock::Occurrences);
  PartObject& occurrence = builder_.Add("OCC_entity_occurrence", PartBlock::Occurrences).Id(900);
  // The absolute reference 4 leads to the second extra object of the occurrence block, whose value
  // is 12.
  occurrence.Display().Ref(holder).Int(0).AbsoluteRef(4);
  AddExtraObjects(builder_, PartBlock::Main, {555, 900});
  AddExtraObjects(builder_, PartBlock::Occurrences, {11, 12});
  const LoadedPart part(builder_);

  const int32_t first_extra = part->class_tables[0].object_count();
  EXPECT_EQ(LookupUgExtraObjectOwner(first_extra).kind, ObjectKind::UNKNOWN);
  EXPECT_THAT(LookupUgExtraObjectOwner(first_extra + 1), FieldsAre(ObjectKind::OCC_entity_occurrence, 900));
  EXPECT_EQ(LookupUgExtraObjectOwner(first_extra + 2).kind, ObjectKind::UNKNOWN);
  EXPECT_EQ(FindUgOccurrenceEntry(900)->ref1, holder.index());
  EXPECT_EQ(LookupUgExtraObjectValue(FindUgOccurrenceEntry(900)->ref3), 12);
}

// The part contains a drawing, an edge, a body, a matrix and extra objects so that damage reaches
// many different readers. The loaded sound part serves to find where the last block starts, which
// bounds both loops.
TEST_P(PartStructureTest, SurvivesCutsAndFlippedBytes) {
  AddPartTables(builder_);
  builder_.Add("DWG").Link(field_key::kSheetView, AddView("SHEET@0")).Display();
  builder_.Add("SOLID_edge").Display().Ints({7, 1});
  builder_.Add("DISPLAY_root").Data().Zeros(20);
  builder_.AddBody(7);
  AddMatrix(builder_);
  AddExtraObjects(builder_, PartBlock::Main, {1});
  const Bytes sound = builder_.BuildPart();
  const size_t last_block = LoadedPart(sound)->class_tables.back().block_start;

  constexpr size_t kDirectory = 544;
  // A part cut anywhere before its last block lacks that block at least, so it must not yield
  // solids.
  for (size_t size = kDirectory; size < last_block; size += 61) {
    EXPECT_FALSE(LoadedPart(ByteView(sound).Slice(0, static_cast<int64_t>(size)).Copy()).solids()) << size;
  }
  // Flipping a byte may leave a part readable, so nothing is expected of the result; the test is
  // that loading and destroying it come to an end. Each round damages a fresh copy, so the damage
  // does not add up.
  for (size_t position = kDirectory; position < last_block; position += 7) {
    Bytes damaged = sound;
    damaged[position] ^= 0xff;
    const LoadedPart part(std::move(damaged));
  }
}

// Each part has one of the two tables and lacks the other, which shows that neither is enough
// alone.
TEST(PartStructure, IsDamagedWithoutColoursOrParameters) {
  PartBuilder without_colours;
  AddParameters(without_colours);
  EXPECT_FALSE(LoadedPart(without_colours).solids());
  PartBuilder without_parameters;
  AddColourTable(without_parameters);
  EXPECT_FALSE(LoadedPart(without_parameters).solids());
}

// AddPartTables is not used, because it would supply proper parameters. The two records differ in
// subtype and in length, 90 against 50 integers, and both are filled with 2. A work layer of 1
// therefore shows that the defaults stand and neither record was used.
TEST(PartStructure, TakesTheUnitOnlyFromTheCommonParametersWhenTheyAreWhole) {
  PartBuilder builder;
  AddColourTable(builder);
  builder.Add("ACOM_parameter").Ints(field_key::kIntegers, std::vector(90, 2)).Display({.type = 53, .subtype = 21});
  builder.Add("ACOM_parameter").Ints(field_key::kIntegers, std::vector(50, 2)).Display({.type = 53, .subtype = 20});
  const LoadedPart part(builder);
  EXPECT_EQ(part->units, UgUnits::Millimetre);
  EXPECT_EQ(part->work_layer, 1);
}

// Format 38 uses general classes whose subtype tells what an object is, so subtype 62 is entered
// as DWG there but keeps its class name in format 40. A subtype without a counterpart, such as 15,
// keeps its name too. DRF_AID is still told apart by subtype in format 40.
TEST(PartStructure, TellsTheAnnotationsOfOldPartsApartBySubtype) {
  struct Case {
    int32_t format_code;
    const char* class_name;
    int32_t subtype;
    const char* entered_as;
  };
  const Case cases[] = {
      {38, "RM_displayable_entity", 62, "DWG"}, {40, "RM_displayable_entity", 62, "RM_displayable_entity"},
      {38, "DIM_base", 7, "DIM_ANG_major"},     {38, "DIM_base", 15, "DIM_base"},
      {40, "DIM_base", 7, "DIM_base"},          {40, "DRF_AID", 13, "ANN_CLINE_linear"}};
  for (const Case& test : cases) {
    PartBuilder builder({.format_code = test.format_code});
    AddPartTables(builder);
    PartObject& object = builder.Add(test.class_name);
    object.Display({.subtype = test.subtype});
    const LoadedPart part(builder);
    const UgObjectEntry& entry = *FindUgObjectEntry(object.index());
    EXPECT_EQ(entry.className, test.entered_as);
    EXPECT_EQ(entry.kind, FindLegacyClassKind(test.entered_as));
  }
}

// A word of -1 has all its bits set, so 17 of them stand for all layers. A category without layers
// is not entered and its kind stays UNKNOWN. The symbol's file name loses its trailing blanks, and
// the first of its three values comes last in the entry.
TEST(PartStructure, ReadsLayerCategoriesAndStrokeSymbols) {
  PartBuilder builder;
  AddPartTables(builder);
  PartObject& category = builder.Add("LAYER_category").Name("SKETCHES");
  category.Ints(field_key::kCategoryLayers, std::vector(17, -1));
  const PartObject& without_layers = builder.Add("LAYER_category").Name("EMPTY");
  PartObject& symbol = builder.Add("SBF").Ints(field_key::kIntegers, {5, 6}).Doubles(field_key::kValues, {2, 3, 4});
  symbol.Texts(field_key::kSymbolFileName, {"WELD  "}).Display();
  const LoadedPart part(builder);

  EXPECT_THAT(ReadUgLayerCategory(category.index()).value(), FieldsAre("SKETCHES", "", AllUgLayers()));
  EXPECT_EQ(GetUgObjectKind(without_layers.index()), ObjectKind::UNKNOWN);
  EXPECT_THAT(part->tables->note_table, ElementsAre(FieldsAre(ElementsAre(5, 6), "WELD", 3, 4, 2)));
}

TEST(PartStructure, FindsTheDisplayBlockOfABodyBehindWhatItsFieldsLeave) {
  for (const bool packed : {false, true}) {
    SCOPED_TRACE(packed);
    PartBuilder builder({.format_code = 38, .packed = packed});
    AddPartTables(builder);
    PartObject& body = builder.Add("SOLID_body").Name("Shaft");
    // These bytes stand between the fields and the display block, so the reader has to find where
    // the block begins instead of expecting it at once.
    body.Data().Zeros(3);
    RecordWriter& out = body.Display({.type = 70, .layer = 5}).SignedInt(8).SignedInt(1);
    // The same three zero fields take one byte each when packed and six bytes in all when fixed.
    packed ? out.Ints({0, 0, 0}).Byte(1) : out.Zeros(6).Byte(1);
    out.Int(1).AbsoluteRef(0);
    builder.AddSection({.key = 8, .data = {'P', 'S'}});
    const LoadedPart part(builder);
    const std::vector<UgSolidEntry>& bodies = part.solids().value().bodies;
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_THAT(std::tie(bodies[0].name, bodies[0].layer, bodies[0].section_key), FieldsAre("Shaft", 5, 8));
  }
}

// A later directory entry replaces an earlier one with the same key, so the first body with key 8
// gets the sheet at 300 and not the solid at 100. The entry is then used up, and the second body
// with key 8 keeps its key but gets no type. The body asking for 50 takes the unclaimed entry 9;
// entry 1, which has no type, is passed over.
TEST(PartStructure, SharesOutDirectoryEntries) {
  const UgDirectoryEntry directory[] = {
      {1}, {8, UgSectionType::Solid, 100}, {9, UgSectionType::Solid, 200}, {8, UgSectionType::Sheet, 300}};
  UgSolidEntry bodies[] = {{.section_key = 50}, {.section_key = 8}, {.section_key = 8}};
  AssignUgDirectoryEntries(directory, bodies);
  EXPECT_THAT(std::tie(bodies[0].section_key, bodies[0].data_offset), FieldsAre(9, 200));
  EXPECT_THAT(std::tie(bodies[1].body_type, bodies[1].data_offset), FieldsAre(UgSectionType::Sheet, 300));
  EXPECT_THAT(std::tie(bodies[2].section_key, bodies[2].body_type), FieldsAre(8, UgSectionType::None));
}

}  // namespace
}  // namespace ostrel::test
