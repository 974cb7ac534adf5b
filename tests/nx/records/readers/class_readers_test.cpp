// The readers of the drafting and model classes.

#include "nx/records/readers/reader_test.h"
#include "nx/records/record_info.h"

namespace ostrel::test {
namespace {

using ::testing::DoubleEq;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

// Adds nothing of its own: the part, the objects a, b and c and the format flags come from
// ReaderTest. The flags build on each other, so nx4 also holds for the later formats.
class ClassReaders : public ReaderTest {};
INSTANTIATE_TEST_SUITE_P(Formats, ClassReaders, ::testing::ValuesIn(ReaderFormats()), FormatName);

// Writes the same view twice with different types. The drawing sheet has to report scale 1
// although its record stores 0.5 just like the other.
TEST_P(ClassReaders, ViewHasItsFrameLayersScaleAndPoint) {
  // The return type has to be spelled out. Without it the lambda would return a copy, and the test
  // would go on with an object that is not the one in the part.
  const auto add_view = [&](std::string_view type) -> PartObject& {
    PartObject& view = part.Add("VIEW_base");
    RecordWriter& out = view.Display().Doubles({1, 2, 0, -3, 3, -4, 4, 0, 0, 0});
    // The words in front of that of layers 128 to 159 take more than 17 bytes when packed.
    out.Count(17).SignedInts({0x7ffffffd, 0x7fffffff, 0x7fffffff, 0x7fffffff, 2}).SignedInts(std::vector<int32_t>(12));
    out.Type(type).Type("VIEW_parametric");
    // Scale and point change places between formats. Before NX 4 three other values come first, in
    // NX 4 and 5 the point leads and the scale is last, and from NX 6 on the scale leads. All
    // three have to give 0.5 and (6, 7, 8).
    out.Doubles(!nx4  ? std::vector<double>{9, 9, 9, 0.5, 6, 7, 8}
                : nx6 ? std::vector{0.5, 6., 7., 8.}
                      : std::vector{6., 7., 8., 9., 0.5});
    return view;
  };
  PartObject& unlisted = add_view("Drawing_ViewImportedPMILightweightSection");
  PartObject& sheet = add_view("VIEW_drawing_sheet");

  const UgObjectRecord view = Read(unlisted);
  EXPECT_THAT(std::tie(view.originX, view.originY, view.scale, view.viewFlag), FieldsAre(1, 2, 0.5, 1));
  EXPECT_EQ(view.viewPoint, Zel_Point3D(6, 7, 8));
  EXPECT_THAT(view.viewBounds, ElementsAre(-3, 3, -4, 4));
  const UgLayerFlags& layers = view.layerVisible;
  // Layer n is bit n % 32 of word n / 32. The first word ends in binary 1101, so layer 1 is off
  // and layer 2 is on. Layer 129 is bit 1 of the fifth word, which holds 2, and layer 200 falls in
  // a word of zeros.
  EXPECT_THAT(std::tie(layers[1], layers[2], layers[129], layers[200]), FieldsAre(0, 1, 1, 0));
  EXPECT_EQ(Read(sheet).scale, 1);
}

// The three segments differ in what follows their common part, so each has to be read to its exact
// end for the next one to be found. Every segment adds its two ends to refs, repeated ones
// included.
TEST_P(ClassReaders, LeaderKeepsItsEndsAndItsLastArrowhead) {
  const auto segment = [&](RecordWriter& out, std::string_view type) -> RecordWriter& {
    out.Type(type).Short(2).Raw("id").Short(0).Ref(a).Ref(b);
    // From NX 6 on a segment has one more short behind its two ends.
    if (nx6) out.Short(0);
    return out.Int(0).NoRef().Short(0);
  };
  PartObject& leader = part.Add("LEADER");
  RecordWriter& out = leader.Display().Count(3);
  segment(out, "LEADER_non_terminated");
  segment(out, "LEADER_dot").Double(0).Byte(1).Double(9);
  // Length 3 and angle 30 are the values that have to remain, not the 9 of the dot before. The
  // angle is stored in degrees and read in radians, hence the pi / 6.
  segment(out, "LEADER_arrowhead").Double(0).Byte(0).Double(3).Double(30).Byte(1).Zeros(nx5 ? 2 : 0);
  // The stub gives elbow length 5 and circle diameter 6, and the object that the leader points to
  // comes last.
  out.Type("LEADER_stub").Doubles({5, 6, 0, 0}).Short(2).Byte(1).Ref(c);
  PartObject& bare = part.Add("LEADER");
  // With neither segments nor a stub the target still has to be found at the end.
  bare.Display().Zeros(2).Short(0).Ref(c);

  const UgObjectRecord record = Read(leader);
  EXPECT_THAT(record.refs, ElementsAre(a.index(), b.index(), a.index(), b.index(), a.index(), b.index()));
  EXPECT_THAT(std::tie(record.arrowType1, record.arrowLength, record.arrowAngle), FieldsAre(3, 3, DoubleEq(kPi / 6)));
  EXPECT_THAT(std::tie(record.elbowLength, record.circleDiameter, record.annotationCode4), FieldsAre(5, 6, 2));
  EXPECT_EQ(record.annotationValues2[UgObjectRecord::kLeaderCircle], -1);
  EXPECT_EQ(record.targetRef, c.index());
  EXPECT_EQ(Read(bare).targetRef, c.index());
}

TEST_P(ClassReaders, UserSymbolLeadsToItsMaster) {
  PartObject& leaders = part.Add("Annot_LeaderAssociativity");
  leaders.Bare().Ref(b);
  PartObject& master = part.Add("ANN_SYMBOL");
  RecordWriter& stored = master.Bare().Shorts({0, 0});
  // The text stands in front of the lists before NX 5 and behind them from then on. It is cut to
  // 255 characters in the record, but all 300 have to be stepped over to reach the lists.
  if (!nx5) stored.Text(std::string(300, 'x'));
  // Four lists are stored and the record keeps the first three. An empty list keeps its place
  // among them, so the second stays in the result.
  stored.Count(1).Ref(a).Count(0).Count(2).Refs({b, c}).Count(1).Ref(a);
  if (nx5) stored.Text(std::string(300, 'x'));
  PartObject& text = part.Add("ANN_SYMBOL_main_text");
  text.Bare().Shorts({0, 0}).Text(std::string(300, 'y')).Ref(c);

  PartObject& symbol = part.Add("ANN_USRSYM").Doubles(field_key::kSymbolPlacement, {0.5, 8, 9});
  RecordWriter& out = symbol.Ints(field_key::kSymbolPlacement, {1000, 0, 0, 2}).Display();
  if (nx3) out.Short(0);
  // Before NX 6 the leaders are listed in the symbol itself. From then on they are in an object of
  // their own, and both ways have to lead to b.
  if (!nx6) out.Count(1).Ref(b);
  out.Ref(a).Short(0).Ints(Fill(nx4 ? 3 : 2));
  if (nx6) out.Ref(leaders);
  out.Zeros(nx5 ? 24 : 8).Ints(Fill(3));
  if (nx4) out.Zeros(nx6 ? 4 : nx5 ? 3 : 1).Int(300);
  out.Zeros(30).Short(0).Doubles({2.5, 0, 0, 0, 0, 0, 0, 0}).Ref(master);

  const UgObjectRecord record = Read(symbol);
  // The placement field supplies 8 as the x of the origin, 0.5 as the angle, to which half a turn
  // is added, and 1000 for labelValue4. The scale 2.5 is the first double in front of the master.
  EXPECT_THAT(std::tie(record.targetRef, record.symbolScale, record.originX, record.leaderValue, record.labelValue4),
              FieldsAre(a.index(), 2.5, 8, 0.5 + kPi, 1000));
  EXPECT_THAT(record.refs, ElementsAre(b.index()));
  ASSERT_EQ(record.linkedRef, master.index());
  EXPECT_EQ(Read(master).text, std::string(255, 'x'));
  EXPECT_THAT(Read(master).textLists,
              ElementsAre(ElementsAre(a.index()), IsEmpty(), ElementsAre(b.index(), c.index())));
  EXPECT_EQ(Read(text).mainText, std::string(255, 'y'));
  // The reference stands behind the text of 300 characters, so finding it shows that the reader
  // passed the whole text and not just the 255 it keeps.
  EXPECT_EQ(Read(text).mainTextRef, c.index());
}

// From NX 6 on the size that NX draws across comes from the last of four further values.
TEST_P(ClassReaders, ImageHasItsTwoSizesAndItsPicture) {
  PartObject& image = part.Add("ANN_IMAGE");
  RecordWriter& out = image.Display().Short(0);
  if (!nx6) out.Byte(0);
  out.Ref(a).Short(0).Ints(Fill(nx6 ? 4 : 3));
  Floats(out, {1, 2, 3, 4, 5, 6}).Ints(Fill(3)).Zeros(nx6 ? 8 : 7).Ref(b);

  const UgObjectRecord record = Read(image);
  // The six floats are 1 to 6. Before NX 6 height and width are the first two, 1 and 2. From then
  // on the height is the last, 6, and the width is the first, 1.
  EXPECT_THAT(std::tie(record.anchorPoint, record.sheetHeight, record.sheetWidth, record.relatedObject),
              FieldsAre(a.index(), nx6 ? 6 : 1, nx6 ? 1 : 2, b.index()));
}

// A symbol with a text run is measured by the run, and one without by ten floats in its body. In
// the first case the box repeats the height: 14, 13, 12, 13 are width, height, angle and height,
// followed by x and y.
TEST_P(ClassReaders, IdSymbolTakesItsBoxFromItsTextOrItsBody) {
  PartObject& with_text = part.Add("ANN_IDSYM_circle").Doubles(field_key::kTextRuns, {10, 11, 12, 13, 14});
  Anchored(with_text);
  PartObject& without = part.Add("ANN_IDSYM_hexagon");
  Floats(Anchored(without).Zeros(19), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

  EXPECT_THAT(Read(with_text).targetPoints, ElementsAre(14, 13, 12, 13, 10, 11, 0, 0, 0, 0));
  EXPECT_THAT(Read(without).targetPoints, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_EQ(Read(without).anchorPoint, a.index());
}

// A section names its rows and columns, these name their cells, and a shadow cell names the cell
// it stands for. Each is read by itself, and the shadow has to return the same contents as its
// cell.
TEST_P(ClassReaders, TableSectionFindsItsListsAndCells) {
  PartObject& cell = part.Add("TABNOT_cell");
  RecordWriter& stored = cell.Display();
  if (nx5) stored.Short(0);
  // Several texts stand in a cell, and the record keeps "42". The formula "=A1" in front and the
  // texts behind it have to be passed over.
  stored.Text("=A1").Count(1).Ref(b).Ints({0, 0}).Count(0).Text("42").Count(0).Text("a").Text("").Text("").Text("d");
  Floats(stored, {1, 3.5, 1, 0, 0, 1, 0, 0, 0}).Ints({1, 1, 1, -1, 0, 3, kRedNumber, 8, 3}).Short(0).Byte(1).Byte(2);
  PartObject& shadow = part.Add("TABNOT_shadow_cell");
  shadow.Display().Shorts(Fill(nx5 ? 1 : 0)).Ref(cell);
  PartObject& column = part.Add("TABNOT_col");
  Floats(column.Display().Count(1).Ref(cell).Int(4), {11.5, 23});
  PartObject& row = part.Add("TABNOT_row");
  Floats(row.Display().Count(0).Int(0), {7, -7});
  PartObject& section = part.Add("TABNOT_section");
  // The rows are stored before the columns, while the record lists the columns first.
  RecordWriter& out = Anchored(section).Zeros(nx6 ? 74 : 15).Count(1).Ref(row).Count(1).Ref(column);
  Floats(out.Count(3).Ints({packed ? 200 : 1000, 8, 3}), {6, 6, 250}).Int(2).Byte(1).Byte(4).Byte(0);

  const UgObjectRecord table = Read(section);
  EXPECT_EQ(table.tableAnchor, a.index());
  EXPECT_THAT(table.tableSection,
              FieldsAre(ElementsAre(column.index()), ElementsAre(row.index()), 4, ElementsAre(GetColourIndex({}), 0)));
  EXPECT_THAT(Read(column).rowList, ElementsAre(cell.index()));
  EXPECT_THAT(Read(row).cellSize, ElementsAre(0, 7, -7));
  // The shadow also reports the cell itself as its related object, so the same expectations fit
  // both records.
  for (const UgObjectRecord& record : {Read(cell), Read(shadow)}) {
    EXPECT_EQ(record.relatedObject, cell.index());
    EXPECT_THAT(record.tableCell, FieldsAre(ElementsAre(1, 3.5, 1, 0, 0, 1, 0, 0, 0), ElementsAre(b.index()), "42", 0,
                                            ElementsAre(0, GetColourIndex(kRed)), ElementsAre(2, 1, 1, 0, 0, 8)));
  }
}

TEST_P(ClassReaders, TableSectionReachesAMemberSixtyFourObjectsBack) {
  if (!packed) GTEST_SKIP() << "only the packed coding has one-byte links";
  PartObject& row = part.Add("TABNOT_row");
  Floats(row.Display().Count(0).Int(0), {7, -7});
  // The row, these 62 and the column make 64 objects in front of the section, which puts the
  // section exactly 64 places after the first row.
  for (int filler = 0; filler < 62; ++filler) part.Add("TABNOT_row");  // objects stand class by class
  PartObject& column = part.Add("TABNOT_col");
  Floats(column.Display().Count(0).Int(4), {11.5, 23});
  PartObject& section = part.Add("TABNOT_section");
  // The lead 0 is the one-byte link to the object 64 places back, though it decodes to -1 as none does.
  RecordWriter& out = Anchored(section).Zeros(nx6 ? 74 : 15).Count(1).Byte(0).Count(1).Ref(column);
  Floats(out.Count(3).Ints({200, 8, 3}), {6, 6, 250}).Int(2).Byte(1).Byte(4).Byte(0);

  const UgObjectRecord table = Read(section);
  // Checked first, because a different distance would no longer test the one-byte link, whatever
  // the lists below contain.
  ASSERT_EQ(section.index() - row.index(), 64);
  EXPECT_THAT(table.tableSection.rows, ElementsAre(row.index()));
  EXPECT_THAT(table.tableSection.columns, ElementsAre(column.index()));
}

// A count or length may be negative, far too large or longer than a text buffer. A negative count
// is taken as an empty list and the reading goes on, whereas a count that the record cannot hold
// leaves the later fields at their defaults.
TEST_P(ClassReaders, CountsAndLengthsFromTheFileAreChecked) {
  PartObject& negative = part.Add("ANNOT_label");
  negative.Bare().Byte(3).Int(-1).Ref(a);
  PartObject& huge = part.Add("ANNOT_label");
  huge.Bare().Byte(3).Int(1'000'000).Ref(a);
  PartObject& list = part.Add("VIEW_set");
  list.Data().Shorts(Fill(4)).Byte(1).Int(1'000'000).Ref(a);
  PartObject& long_string = part.Add("SYMBOL_master");
  // The short behind the text is read as 17 only if all 2000 characters are stepped over.
  long_string.Bare().Shorts({0, 0}).Text(std::string(2000, 'x')).Short(17);
  PartObject& definition = part.Add("ATTR_reference_definition");
  definition.Data().Shorts(Fill(4)).Byte(0).Byte(4).Int(3).Raw("mm").Byte(0);
  PartObject& group = part.Add("SL_group");
  group.Data().Shorts(Fill(4)).Count(0);

  EXPECT_EQ(Read(negative).labelValue3, a.index());
  EXPECT_EQ(Read(huge).labelValue3, 0);
  EXPECT_THAT(Read(list).textList4, IsEmpty());
  EXPECT_EQ(Read(long_string).linkedRef, 17);
  // The length 3 includes the closing zero byte, which turns into a blank: "mm" comes back as "mm
  // ".
  EXPECT_THAT(Read(definition).strings, ElementsAre("", "mm "));
  EXPECT_THAT(Read(group).rowList, IsEmpty());
}

TEST_P(ClassReaders, CameraDecodesItsLens) {
  // The test ends here for older formats, before anything is added for them.
  if (!nx4) GTEST_SKIP() << "cameras came with NX 4";
  PartObject& eye = part.Add("POINT");
  eye.Display().Point(1, 2, 3).Short(0);
  PartObject& camera = part.Add("Display_Camera");
  RecordWriter& out =
      camera.Data().Shorts(Fill(4)).Doubles({1, 2, 3, 4, 5, 6}).Type("VIEW_perspective_relative").Double(9);
  out.Byte(1).Doubles({0, 0}).Ref(eye).Ref(a).Ints({0, 4, 10, 9, 0}).Raw(Bytes{0, 0, 1, 2, 1, 0});

  const UgCameraBlock block = Read(camera).cameraBlock;
  EXPECT_THAT(block.CameraPoint1, ElementsAre(1, 2, 3));
  // The record holds codes and not the lens values themselves: neither 105 nor 2.8 is written
  // above, so both have to come from looking up a code. CameraValue6 is simply the sixth double.
  EXPECT_THAT(std::tie(block.CameraValue6, block.LensFocalLength, block.CameraStyle, block.FNumber),
              FieldsAre(6, 105, 0, 2.8));
  EXPECT_THAT(std::tie(block.CameraFlag1, block.CameraFlag2, block.CameraFlag3, block.CameraFlag4, block.CameraFlag5),
              FieldsAre(1, 1, 0, 1, 0));
}

// Packed parts have to give no references and no info for these classes. In the fixed-width
// formats the box gives all ten of its references, three before its texts and seven after.
TEST_P(ClassReaders, SectionsAndTexturesAreReadInFixedWidthPartsOnly) {
  const auto add_box = [&](std::string_view type) -> PartObject& {
    PartObject& box = part.Add("Display_BoxSection");
    box.Bare().Type(type).Refs({a, a, a}).Text("name").Text("").Refs({b, b, c, c, c, c, c});
    return box;
  };
  PartObject& box = add_box("Display_SectionAttributes");
  // The same contents under a different type name must not be read as a box, in any format.
  PartObject& wrong = add_box("Display_LocalPlane");
  PartObject& texture = part.Add("ES_texture_type");
  Tagged(texture.Data().Shorts(Fill(4)).Type("MATTEX_texture"), 3, "oak").Byte(0).Type("MATTEX_texturespace_shader");
  texture.Data().Ints({0, 2, 0}).Doubles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}).Shorts({0, 0, 0});

  EXPECT_EQ(Read(box).refs.size(), packed ? 0u : 10u);
  EXPECT_THAT(Read(wrong).refs, IsEmpty());
  const UgObjectRecord record = Read(texture);
  ASSERT_EQ(record.info == nullptr, packed);
  // The checks below look into info, which is null for packed parts.
  if (packed) return;
  EXPECT_EQ(record.name, "oak");
  // Copies the info out of the record, so the checks also show that a copy keeps its tables and
  // classes.
  const UgRecordInfo copy = *record.info;
  ASSERT_EQ(copy.tableA->lists.size(), 12u);
  const Zel_Array<Zel_InfoValue>& values = copy.tableA->lists.back().values;
  ASSERT_EQ(values.size(), 12u);
  EXPECT_EQ(values.front().GetString(), Zel_String("UG_TEXTURE_SPACE_SPHERICAL"));
  EXPECT_EQ(values[2].GetDouble(), 3);
  EXPECT_TRUE(copy.IsA(4022) && copy.IsA(1000) && !copy.IsA(1002));
}

TEST_P(ClassReaders, PromotionStepsOverItsLists) {
  // The member numbers are in a field apart from the record and refer to the occurrence block, so
  // their base depends on the format: 5 stays 5, or becomes 6 in a packed part, where one root is
  // added.
  PartObject& promotion = part.Add("OCC_promotion").Ints(field_key::kPromotedMembers, {5});
  promotion.Data().Shorts(Fill(4)).Int(300).Ref(a).Short(0).Count(2).Ints(Fill(2)).Count(1).Int(0).Zeros(2).Ref(b);

  const UgObjectRecord record = Read(promotion);
  EXPECT_THAT(std::tie(record.targetRef, record.anchorPoint), FieldsAre(a.index(), b.index()));
  // Packed, the members count from the end of the occurrence block, which holds its root only.
  EXPECT_THAT(record.textList1, ElementsAre(packed ? 6 : 5));
}

}  // namespace
}  // namespace ostrel::test
