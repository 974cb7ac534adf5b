// The reading of any object: the fields that all classes share, attributes, texts and the limits on nested reads.

#include "nx/records/read_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <random>

#include "nx/records/class_kind.h"
#include "nx/records/record_colours.h"
#include "nx/records/tables/named_values.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/text/keyword_refs.h"
#include "nx/records/text/text_template.h"
#include "nx/records/views/sheet_state.h"
#include "support/loaded_part.h"

namespace ostrel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;
namespace key = field_key;

// Fills each element with its own index, so Counting<double>(13) is 0 to 12. An expected value in
// a test therefore names the position it was read from.
template <typename T>
std::vector<T> Counting(size_t count) {
  std::vector<T> values(count);
  std::iota(values.begin(), values.end(), T{});
  return values;
}

// Runs each test once for every part format. The constructor puts the shared tables into the part
// before the test body adds its objects, and each body builds its LoadedPart after the last object
// is complete.
class ReadObject : public ::testing::TestWithParam<PartFormat> {
 protected:
  ReadObject() { AddPartTables(part); }

  // Writes a PMTEXT whose header is 8 shorts from format code 45 on, 7 from 40 on and 4 before
  // that. With a link the text ends in a count of one and a tag reference, without one in a count
  // of zero.
  PartObject& AddPmtext(std::string_view text, const PartObject* link = nullptr) {
    PartObject& object = part.Add("PMTEXT");
    const int32_t code = GetParam().format_code;
    RecordWriter& out = object.Data().Shorts(std::vector<int32_t>(code >= 45 ? 8 : code >= 40 ? 7 : 4)).Text(text);
    link ? out.Count(1).Type("PMTEXT_tag_ref").Ref(*link) : out.Count(0);
    return object;
  }

  PartBuilder part{GetParam()};
};

// The format's own name becomes the suffix of the test name, so a failure shows which format
// broke.
INSTANTIATE_TEST_SUITE_P(Formats, ReadObject, ::testing::ValuesIn(EveryPartFormat()),
                         [](const auto& format) { return format.param.Name(); });

// Stores a value under many field keys of one arc and checks where each ends up in the record.
// Both kName and kTextLines are filled, and the text line "rim" has to win over "a" and "b".
TEST_P(ReadObject, AnyClassGetsItsDisplayValuesAndSharedFields) {
  PartObject& view = part.Add("VIEW_set");
  PartObject& first = part.Add("GROUP");
  PartObject& second = part.Add("GROUP");
  PartObject& arc = part.Add("ARC").Texts(key::kName, {"a", "b"}).Texts(key::kTextLines, {"rim"});
  arc.Link(key::kOwningView, view).Links(key::kHidingViews, {view}).Doubles(key::kValues, {1, 2});
  // The two link fields are stored as first, then second, but textList1 has to list the object of
  // the second field before that of the first. The order comes from the reader, not from the part.
  arc.Links(0x280131e1, {first}).Links(0x28016381, {second}).Int(key::kConicSuppressed, 1);
  // Two objects under kCurveOwner are on purpose: the field counts as a reference only when it
  // holds exactly one, so labelValue5 stays 0. kSegmentCurve holds a single one and reaches
  // labelValue4.
  arc.Links(key::kCurveOwner, {first, second}).Link(key::kSegmentCurve, first);
  arc.Display({.colour = kRedNumber, .layer = 5, .font = 2, .width = 1, .status = 4});
  const LoadedPart loaded(part);

  const UgObjectRecord record = ReadUgObject(arc.index());
  EXPECT_EQ(record.entityKind, ObjectKind::ARC);
  EXPECT_EQ(record.name, "rim");
  // Layer 5 and font 2 come through as stored, while width 1 is read as 2 and status 4 becomes
  // blanked 1.
  EXPECT_THAT(std::tie(record.layer, record.lineFont, record.lineWidth, record.blanked), FieldsAre(5, 2, 2, 1));
  EXPECT_EQ(record.colour, GetColourIndex(kRed));
  EXPECT_EQ(record.textValue, view.index());
  EXPECT_THAT(record.textList3, ElementsAre(view.index()));
  EXPECT_THAT(record.textList1, ElementsAre(second.index(), first.index()));
  EXPECT_THAT(record.finishList, ElementsAre(1, 2));
  EXPECT_EQ(record.annotationValue3, 0);
  EXPECT_EQ(record.labelValue5, 0) << "two values are not a single reference";
  EXPECT_EQ(record.labelValue4, first.index());
  // An index below the first or just past the last object is accepted and gives a default record,
  // with blanked 8 and the kind UNKNOWN.
  EXPECT_EQ(ReadUgObject(-1).blanked, 8);
  EXPECT_EQ(ReadUgObject(GetUgObjectCount()).entityKind, ObjectKind::UNKNOWN);
}

// The sheet's own view stands in a field apart from its members, yet textList4 has to start with
// it. The size is stored height first, so 11 and 17 become sheetHeight and sheetWidth, and unit 1
// means inches.
TEST_P(ReadObject, SheetListsItsOwnViewFirst) {
  PartObject& own = part.Add("VIEW_set");
  PartObject& member = part.Add("VIEW_set");
  PartObject& sheet = part.Add("DWG").Doubles(key::kSheetSize, {11, 17}).Int(key::kSheetUnit, 1);
  // kSheetMembers carries both links and doubles. The links join textList4 behind the sheet's own
  // view, and the doubles become viewList.
  sheet.Links(key::kSheetMembers, {member}).Doubles(key::kSheetMembers, {3, 4}).Link(key::kSheetView, own).Display();
  const LoadedPart loaded(part);

  const UgObjectRecord record = ReadUgObject(sheet.index());
  EXPECT_THAT(std::tie(record.sheetHeight, record.sheetWidth, record.unit), FieldsAre(11, 17, UgUnits::Inch));
  EXPECT_THAT(record.textList4, ElementsAre(own.index(), member.index()));
  EXPECT_THAT(record.viewList, ElementsAre(3, 4));
}

// Covers a dimension's pieces, its text runs and its arrow settings, then scales the finished
// runs. The doubles count up from 0, so the expected numbers are also positions: arrowAngle 11 is
// the twelfth double of the settings.
TEST_P(ReadObject, DimensionGetsItsPiecesRunsAndArrows) {
  PartObject& line = part.Add("ANN_LINE");
  PartObject& text = part.Add("ANN_TEXT_dim_or_main_text");
  // A run takes six integers, the reference included, and ten doubles. The 13 integers thus make
  // two runs with the 9 left over, and the 13 doubles fill the first run and three values of the
  // second.
  PartObject& dimension = part.Add("DIM_DIAM");
  dimension.Members(key::kLinePieces, 1).Type("LINEBK").Ref(line).Ints({515, 0});
  // Two runs and a stray integer; the doubles end within the second run.
  dimension.Field("RM_link_record_area", key::kTextRuns)
      .Count(13)
      .Ref(text)
      .Ints({3, 62, kGreyNumber, 0, 7, 0, 0, 3, 0, 0, 0, 9});
  std::vector<int32_t> settings(34);
  settings[3] = settings[30] = settings[21] = 1;
  settings[28] = 4;
  dimension.Doubles(key::kTextRuns, Counting<double>(13)).Ints(key::kDimensionSettings, settings);
  dimension.Doubles(key::kDimensionSettings, Counting<double>(14)).Display();
  const LoadedPart loaded(part);

  UgObjectRecord record = ReadUgObject(dimension.index());
  EXPECT_THAT(record.objectArrays, FieldsAre(ElementsAre(line.index()), ElementsAre(515)));
  // The line was added as a plain ANN_LINE. Once the dimension that lists it as piece 515 is read,
  // the object table gives it the kind of a second extension line.
  EXPECT_EQ(GetUgObjectKind(line.index()), ObjectKind::ANN_LINE_extension_line2);
  EXPECT_THAT(std::tie(record.arrowType1, record.arrowType2, record.arrowAngle), FieldsAre(4, 14, 11));
  ASSERT_EQ(record.textRuns.size(), 2u);
  // The doubles 0 to 5 become x, y, angle, height, width and size, 6 is passed over, and 7 to 9
  // become the factors. The colour is compared as an index, since the record does not keep the
  // stored number.
  EXPECT_EQ(record.textRuns[0], (UgTextRun{.x = 0,
                                           .y = 1,
                                           .angle = 2,
                                           .height = 3,
                                           .width = 4,
                                           .size = 5,
                                           .id = text.index(),
                                           .colour = GetColourIndex(kGrey),
                                           .fontNumber = 7,
                                           .widthCode = 0,
                                           .factor1 = 7,
                                           .factor2 = 8,
                                           .factor3 = 9,
                                           .layoutWord = UgTextRun::kVerticalLayout}));
  // The second run starts at double 10, so x is 10, y is 11 and angle is 12. There the list ends,
  // and height has to be 0 instead of a value from beyond it. The run's one integer other than
  // zero is 3.
  const UgTextRun& cut = record.textRuns[1];
  EXPECT_THAT(std::tie(cut.angle, cut.height, cut.justification), FieldsAre(12, 0, UgTextRun::kJustifyRight));

  // The scale is set after the record was read, so the change below comes from ScaleUgTextRuns
  // alone. With scale 2 the height, width and size go from 3, 4, 5 to 6, 8, 10, while y and angle
  // keep their 1 and 2.
  loaded->sheet->view_transform = st_transformation{.scale = 2};
  ScaleUgTextRuns(record);
  const UgTextRun& scaled = record.textRuns[0];
  EXPECT_THAT(std::tie(scaled.y, scaled.angle, scaled.height, scaled.width, scaled.size), FieldsAre(1, 2, 6, 8, 10));
}

// Three PMTEXT objects give three strings in link order. One is replaced by the text of the note
// it refers to, one has its template filled from the owner's MASS attribute, and one is empty but
// still keeps its place in the list.
TEST_P(ReadObject, ReferencedTextsComeFromLinksOrTemplates) {
  PartObject& quoted = part.Add("ANN_TEXT_other_text").Texts(key::kTextLines, {"quoted"});
  PartObject& note = part.Add("ANN_WELD");
  // One reference and five integers make a single text run, which is how the note leads on to
  // "quoted".
  note.Field("RM_link_record_area", key::kTextRuns).Count(6).Ref(quoted).Ints({0, 0, 0, 0, 0});
  PartObject& owner = part.Add("GROUP").Attributes({{"MASS", "12.5"}});
  PartObject& by_link = AddPmtext("unused", &note);
  PartObject& by_owner = AddPmtext("a <WRef1*0@MASS> b", &owner).Link(key::kTarget, owner);
  PartObject& empty = AddPmtext("");
  PartObject& text = part.Add("ANN_TEXT_other_text").Links(key::kReferencedTexts, {by_link, by_owner, empty});
  const LoadedPart loaded(part);

  // Reading the object sets view_state to 1, so it is cleared first to make that visible.
  loaded->view_state = 0;
  EXPECT_THAT(ReadUgObject(text.index()).strings, ElementsAre("quoted", "a 12.5 b", ""));
  EXPECT_EQ(loaded->view_state, 1);
}

// Reading follows references from object to object, so a part can send it round in a circle or
// down a tree that grows with each level. Both have to end with a plain result and not with a hang
// or a stack overflow.
TEST_P(ReadObject, ObjectsThatNameThemselvesOrEachOtherEnd) {
  PartObject& text = part.Add("ANN_TEXT_other_text");
  // The text names itself and also a PMTEXT that links back to it. The first gives an empty
  // string, and the second falls back to its own "x".
  text.Links(key::kReferencedTexts, {text, AddPmtext("x", &text)});
  PartObject& leaf = part.Add("Annot_LeaderAssociativity");
  leaf.Bare().Ref(text);
  PartObject& first = part.Add("Annot_Association");
  PartObject& second = part.Add("Annot_Association");
  // The first association holds itself and the second, which holds the first again and the leaf.
  // The way back adds nothing, so the text behind the leaf is found exactly once.
  first.Bare().Count(2).Refs({first, second});
  second.Bare().Count(2).Refs({first, leaf});
  // Followed to their end, these would take 20 to the power of 30 reads.
  const PartObject* ladder = &leaf;
  // Each step puts a new association on top that names the one below it 20 times. The pointer kept
  // in ladder needs the references from Add to stay valid while further objects are added.
  for (int step = 0; step < 30; ++step) {
    PartObject& above = part.Add("Annot_Association");
    above.Bare().Count(20).Refs(PartObjects(20, *ladder));
    ladder = &above;
  }
  const LoadedPart loaded(part);

  EXPECT_THAT(ReadUgObject(text.index()).strings, ElementsAre("", "x"));
  // Every path down the ladder leads to the same leaf, but the limit on nested reads stops the
  // search before it gets there, so the list is empty.
  EXPECT_THAT(ReadUgObject(ladder->index()).refs, IsEmpty());
  EXPECT_THAT(ReadUgObject(first.index()).refs, ElementsAre(text.index()));
}

// Titles and values lie in separate lists that may differ in length. An integer, real or date
// title without a value is dropped, here each time "LOST", whereas the string title "ODD" is kept
// with an empty value.
TEST_P(ReadObject, AttributesGoToTheEntryWhenTheyHaveTheirValues) {
  PartObject& scalar = part.Add("SCALAR");
  scalar.Data().Shorts(std::vector<int32_t>(7)).Double(2.5);
  PartObject& definition = part.Add("ATTR_reference_definition");
  definition.Data().Shorts({0, 0, 0, 0}).Byte(3).Int(3).Raw("LEN").Byte(0);
  PartObject& object =
      part.Add("GROUP").Texts(key::kIntegerAttributes, {"N", "LOST"}).Ints(key::kIntegerAttributes, {7});
  object.Texts(key::kRealAttributes, {"R", "LOST"}).Doubles(key::kRealAttributes, {0.5});
  // These texts come in pairs of title and value. For null attributes the value is ignored, so "V"
  // and "W" are titles and "x" disappears.
  object.Texts(key::kNullAttributes, {"V", "x", "W"}).Texts(key::kStringAttributes, {"S", "s", "ODD"});
  object.Texts(key::kDateAttributes, {"D", "LOST"}).Ints(key::kDateAttributes, {3, 10, 0, 3});
  // The first reference goes through a PMTEXT to its scalar and gives "LEN" with 2.5. The second
  // names the scalar directly and yields no attribute, although it has a title too.
  object.Links(key::kReferenceAttributes, {AddPmtext("").Link(key::kScalar, scalar), scalar});
  object.Links(key::kReferenceAttributeTitles, {definition, definition}).Display();
  const LoadedPart loaded(part);

  // The returned record is not needed. The call is made because reading the object stores its
  // attributes in the table entry that is looked up next.
  ReadUgObject(object.index());
  using enum UgAttributeType;
  // The entries are grouped by type in the order of the reader, so dates come before strings even
  // though the part received its strings first.
  EXPECT_THAT(FindUgObjectEntry(object.index())->attributes.entries,
              ElementsAre(FieldsAre(Integer, "N", 7, 0, ""), FieldsAre(Real, "R", 0, 0.5, ""),
                          FieldsAre(NoValue, "V", 0, 0, ""), FieldsAre(NoValue, "W", 0, 0, ""),
                          FieldsAre(Date, "D", 0, 0, "Thu Jan  1 00:01:00 1970\n"), FieldsAre(String, "S", 0, 0, "s"),
                          FieldsAre(String, "ODD", 0, 0, ""), FieldsAre(Reference, "LEN", 0, 2.5, "")));
}

// Meant for the sanitizers: every reader meets bytes that are not its own, up to the end of the part.
TEST_P(ReadObject, EveryClassSurvivesAnyBytes) {
  PartObject& victim = part.Add("GROUP");
  const LoadedPart loaded(part);
  UgObjectEntry& entry = *FindUgObjectEntry(victim.index());
  std::vector<uint8_t>& data = loaded->part_data;
  // The made-up records go behind the real data of the part, so cutting back to this offset before
  // each attempt leaves the tables and other objects intact.
  entry.recordStart = data.size();
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::minstd_rand random(1);
  // Zero fills 4 of the 14 places and 1 fills 2, so that small counts turn up often. Purely random
  // bytes would mostly end a reader at its first count.
  constexpr uint8_t kTellingBytes[] = {0, 0, 0, 0, 1, 1, 2, 3, 4, 64, 127, 128, 240, 255};
  for (size_t kind = 0; kind < kObjectKindCount; ++kind) {
    // Changing the kind of the one entry sends the same object through the reader of each class in
    // turn.
    entry.classKind = static_cast<ObjectKind>(kind);
    for (int attempt = 0; attempt < 4; ++attempt) {
      data.resize(entry.recordStart);
      std::generate_n(std::back_inserter(data), random() % 300,
                      [&] { return kTellingBytes[random() % std::size(kTellingBytes)]; });
      // The end has to be set after the fill, since the length changes with each attempt, from 0
      // to 299 bytes. The record then ends exactly where the vector does.
      entry.recordEnd = data.size();
      EXPECT_NO_THROW(ReadUgObject(victim.index())) << kind;
    }
  }
}

TEST(TextTemplate, QuotesOwnAttributesBeforeThoseOfThePart) {
  const ScopedUgPartContext part;
  SetUgPartAttribute(*part, "MASS", "part");
  SetUgPartAttribute(*part, "REV", "B");
  // Title and value alternate, so this is one attribute MASS with the value "REV". REV is not a
  // title here and has to be looked up in the part, which gives "B".
  const std::vector<std::string> own{"MASS", "REV"};
  // The question mark limits the search to the object's own attributes: MASS is found there, but
  // REV becomes empty instead of "B". An unknown title also becomes empty.
  EXPECT_EQ(ExpandUgTextTemplate("<W@MASS>,<W@?MASS>,<W@REV>,<W@?REV>,<W@NONE>.", own), "REV,REV,B,,.");
  // Text that only resembles a reference stays as it is: a tag without the at sign, an at sign
  // outside a tag, and a tag that is never closed.
  EXPECT_EQ(ExpandUgTextTemplate("<W1> a@b <W@REV> <W@REV", own), "<W1> a@b B <W@REV");
}

TEST(KeywordRefs, ExpandFromLeftToRight) {
  PartBuilder builder;
  AddPartTables(builder);
  builder.Add("SCALAR").Name("depth").Data().Shorts(std::vector<int32_t>(7)).Double(-3.9);
  const LoadedPart part(builder);
  // The order and the blank matter. "p1" has to find its own entry, stored as "p1 ", and not "p10"
  // in front of it, while "p" has no entry of its own and takes "p10", the first that begins with
  // it.
  part->tables->keyword_table = {{"p10", "ten"}, {"p1 ", "[<n>] mm"}};

  // The scalar named depth holds -3.9 and is cut towards zero, so <n> becomes -3. What follows the
  // closing bracket, here the "!", is kept behind the expansion.
  EXPECT_EQ(ExpandUgKeywordRefs("<F2>a <*KEYWORD p1(depth)!> b <*KEYWORD p> c"), "<F2>a [-3] mm! b ten c");
  // An unknown scalar leaves <n> empty, and an unknown keyword leaves only what follows its
  // brackets.
  EXPECT_EQ(ExpandUgKeywordRefs("<*KEYWORD p1(none)><*KEYWORD q(depth)x><*KEYWORD>"), "[] mmx");
  EXPECT_EQ(ExpandUgKeywordRefs("open <*KEYWORD p1"), "open <*KEYWORD p1");
}

TEST(RecordColours, IdsBecomeIndicesOnce) {
  PartBuilder builder;
  AddPartTables(builder);
  const LoadedPart part(builder);
  // A negative number marks a colour id that still has to be looked up, and a positive one is
  // already an index. This is why 5 is left alone and why a second pass changes nothing.
  UgObjectRecord record{.colour = 5, .lineStyle2 = {.colour = -kGreyNumber}};
  record.tableCell.colours[1] = -77;
  for (int pass = 0; pass < 2; ++pass) {
    ResolveUgRecordColours(record);
    EXPECT_EQ(record.colour, 5);
    EXPECT_EQ(record.lineStyle2.colour, GetColourIndex(kGrey));
    // No colour has the id 77, so it gets the index of the default colour.
    EXPECT_EQ(record.tableCell.colours[1], GetColourIndex({}));
  }
}

TEST(ClassKind, RecordsTellFewerClassesApartThanTheTable) {
  using enum ObjectKind;
  // Puts the kind from the table beside the one that records use. A major angular dimension is
  // recorded as a minor one, FCF is known to the table only, and names are matched with their
  // case.
  const auto kinds = [](std::string_view name) { return std::pair(GetUgClassKind(name), ClassifyUgClass(name)); };
  EXPECT_THAT(kinds("DIM_ANG_major"), FieldsAre(DIM_ANG_major, DIM_ANG_minor));
  EXPECT_THAT(kinds("FCF"), FieldsAre(FCF, UNKNOWN));
  EXPECT_THAT(kinds("point"), FieldsAre(UNKNOWN, UNKNOWN));
  // Pins the number itself, so a shift in the order of the kinds shows up here.
  EXPECT_EQ(static_cast<int>(ClassifyUgClass("LAYER_category")), 568);

  int classified = 0;
  int drawn = 0;
  // Counts over all kinds, so a class that is added to or dropped from either group fails the test
  // even if no other test names it.
  for (size_t kind = 0; kind < kObjectKindCount; ++kind) {
    classified += ClassifyUgClass(static_cast<ObjectKind>(kind)) != UNKNOWN;
    drawn += IsDrawingEntityKind(static_cast<ObjectKind>(kind));
  }
  EXPECT_EQ(classified, 334);
  EXPECT_EQ(drawn, 146);
  EXPECT_FALSE(IsDrawingEntityKind(HYPERBOLA));
}

}  // namespace
}  // namespace ostrel::test
