// The readers of tolerance features, control frames and specification symbols.

#include "nx/records/readers/pmi/control_frame.h"
#include "nx/records/readers/pmi/datums.h"
#include "nx/records/readers/reader_test.h"

namespace ostrel::test {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::FieldsAre;

// Provides the objects that an annotation's header refers to, and writers for the parts that
// several classes share. With these a test spells out only what is special to its class.
class PmiReaders : public ReaderTest {
 protected:
  PmiReaders() {
    // The anchor lies at (10, 20), and positions in the tests below are measured from it.
    anchor.Bare().Shorts({0, 0}).Ints({0, 0}).Point(10, 20);
    leaders.Bare().Ref(b);
    // The last short is the font. A text run has to reach this 5 by way of text_data, which the
    // header names, and then lettering.
    Floats(lettering.Bare(), {1, 0, 0, 1, 1, 1}).Shorts({0, 0, 5});
    text_data.Bare().Ref(lettering);
  }

  // A skipped field of two or four bytes.
  RecordWriter& Gap(RecordWriter& out, size_t bytes) const { return out.Zeros(packed ? 1 : bytes); }
  // An absent reference or short is the byte 0 when packed and 0xffff otherwise. It must be
  // written in the form of the format, or all that follows is shifted.
  RecordWriter& Absent(RecordWriter& out) const { return packed ? out.Byte(0) : out.Fixed16(0xffff); }

  // The header of an annotation with a text box of 8 by 14, and the frame around two shorts or a reference.
  RecordWriter& Header(PartObject& annotation, bool short_pair = false) {
    // The writer is returned at the first byte behind the header, so callers go on with the fields
    // of their class. Pass short_pair for classes that have two shorts where others have a
    // reference.
    RecordWriter& out = annotation.Display();
    if (nx3) out.Short(0);
    if (!nx6) out.Count(1).Ref(b);
    Absent(out.Ref(anchor)).Ref(c).Ref(text_data);
    if (nx4) Gap(out, 4);
    // From NX 6 on the leaders object replaces the counted list above, and both lead to b.
    if (nx6) out.Ref(leaders);
    // The two sides of the text box change places with NX 4, and the reference behind them is
    // gone. Either way a record has to report 8 as originX and 14 as originY.
    nx4 ? Floats(out, {14, 8}) : Floats(out, {8, 14}).NoRef();
    if (nx5) Gap(out.Zeros(16), 4);
    if (nx5 && !nx6) Gap(out, 4);
    short_pair ? out.Shorts(Fill(2)) : out.Ref(a);
    if (nx6) return Gap(out, 4).Zeros(4);
    if (nx5) return out.Zeros(3);
    return nx4 ? Gap(Gap(out, 4), 4).Byte(0) : out;
  }

  // Writes the header of the lightweight classes, which has the anchor but no text box. Its gaps
  // grow with NX 5 and again with NX 6, and the class's own fields follow directly.
  RecordWriter& Lightweight(PartObject& annotation) {
    return Anchored(annotation)
        .Short(0)
        .Ints(Fill(nx6 ? 4 : 3))
        .Zeros(nx5 ? 24 : 8)
        .Ints(Fill(3))
        .Zeros(nx6   ? 4
               : nx5 ? 3
                     : 1);
  }

  // The fields that a datum and a datum frame have in common. What precedes them differs, so the
  // caller passes a writer that already stands at the right place.
  RecordWriter& DatumOpening(RecordWriter& out) const {
    return Gap(Gap(out.Shorts(Fill(4)).Zeros(nx3 ? 1 : 0), 2), 4).Byte(0).Ints(Fill(4)).Short(0);
  }

  // These are added in the order of their declaration, before the constructor body fills them and
  // before any object of a test.
  PartObject& anchor = part.Add("ASSOC_annotation_point");
  PartObject& leaders = part.Add("Annot_LeaderAssociativity");
  PartObject& lettering = part.Add("ANNOT_text_data");
  PartObject& text_data = part.Add("ANNOT_text_data_reference");
};
INSTANTIATE_TEST_SUITE_P(Formats, PmiReaders, ::testing::ValuesIn(ReaderFormats()), FormatName);

// The expected slots are built piece by piece, with -1 wherever nothing is set. The resize calls
// pad up to the start of the next group, so the layout follows the constants of frame_slot.
TEST_P(PmiReaders, ControlFrameOrdersItsRowForThePartsUnit) {
  PartObject& statistical = part.Add("SYMBOL_master");
  statistical.Bare().Shorts({0, 0}).Text("ST").Short(20);
  PartObject& frame = part.Add("FCF");
  RecordWriter& out = Gap(Header(frame), 2).Short(0).Refs({a, a, a, b}).Byte(0);
  // The references of the row are a, b, a, c. The record has each pair turned round, as b, a and
  // c, a, which is the order for this part's unit.
  out.Short(1).Type("TOL_cylindrical_zone").Short(0).Refs({a, b, a, c}).Shorts({0, 3, 0, 2}).Byte(0);
  // The statistical symbol is the third of these four but has to end up last in its group, behind
  // b and c.
  out.Refs({a, b, statistical, c}).NoRef().Shorts({0, 0, 0});
  Absent(Absent(out).Shorts({0, 0}).Ref(b)).Ref(c);

  const UgObjectRecord record = Read(frame);
  std::vector<int32_t> slots{a.index(), a.index(), a.index(), b.index(), c.index()};
  slots.resize(frame_slot::Row(0), -1);
  slots.insert(slots.end(),
               {b.index(), a.index(), c.index(), a.index(), a.index(), -1, b.index(), c.index(), statistical.index()});
  slots.resize(frame_slot::Row(0) + frame_slot::kDecimals, -1);
  slots.insert(slots.end(), {1002, b.index()});
  slots.resize(frame_slot::kCount, -1);
  EXPECT_THAT(record.refs, ElementsAreArray(slots));
  // The origin fields hold the size of the text box, 8 by 14, and not a position. The position is
  // in point and comes from the anchor.
  EXPECT_THAT(std::tie(record.frameRows, record.originX, record.originY, record.targetRef), FieldsAre(1, 8, 14, -1));
  EXPECT_EQ(record.point, Zel_Point3D(10, 20, 0));
}

// The note holds two lists of texts, the first empty and the second with three entries. The first
// text is named again at the end, but only two runs are expected.
TEST_P(PmiReaders, AppendedTextIsSpreadOverItsBox) {
  // Codes in angle brackets do not count towards the length, so this text has ten characters and
  // the next has five. That is why their widths are 8, the full box, and 4.
  PartObject& first = part.Add("ANN_TEXT_other_text").Texts(field_key::kTextLines, {"<&60><C3>0123456789"});
  PartObject& second = part.Add("ANN_TEXT_other_text").Texts(field_key::kTextLines, {"<H>01234"});
  PartObject& note = part.Add("NOTE_appended_text");
  Header(note).Count(2).Short(0).Count(0).Short(0).Count(3).Short(0).Ref(first).Short(0).Ref(second).Short(0).Ref(
      first);

  const UgObjectRecord record = Read(note);
  ASSERT_EQ(record.textRuns.size(), 2u);
  // The box is 14 high, and what 3 and 1.5 leave of it is shared out as three equal gaps of about
  // 3.17. The runs therefore lie at about 13.83 and 7.17, downwards from the anchor's 20.
  const double gap = (14 - 3 - 1.5) / 3;
  const auto placed = [](const UgTextRun& run) { return std::tie(run.id, run.x, run.y, run.width, run.fontNumber); };
  EXPECT_THAT(placed(record.textRuns[0]), FieldsAre(first.index(), 10, DoubleNear(20 - gap - 3, 1e-9), 8, 5));
  EXPECT_THAT(placed(record.textRuns[1]), FieldsAre(second.index(), 10, DoubleNear(20 - 2 * gap - 6.5, 1e-9), 4, 5));
  EXPECT_EQ(record.textFactor, 2);
  EXPECT_THAT(record.refs, ElementsAre(b.index()));
}

// Covers four classes with the same header. The dimension and the tolerance take its form with two
// shorts, the line and the hole the one with a reference.
TEST_P(PmiReaders, InstancesKeepTheirValuesAndReferences) {
  PartObject& dimension = part.Add("TOL_FEAT_DIM_perp");
  RecordWriter& out = Floats(Gap(Header(dimension, true), 4), {1, 2, 3, 4, 5, 6, 7}).Shorts({0, 0}).Zeros(4);
  // From NX 4 on four more bytes stand here.
  if (nx4) out.Byte(1).Zeros(3);
  Floats(Gap(out.Double(0.1), 4).Byte(0), {8, 9, 10});
  PartObject& line = part.Add("TOL_FEAT_line_instance");
  Header(line).Shorts({0, 0}).Ref(a).Doubles({2, 0}).Ref(b).Int(0).Short(0).Zeros(2).Refs({c, a});
  PartObject& member = part.Add("TOL_FEAT_step_hole_instance");
  Header(member).Short(0).Count(2).Refs({a, b});
  PartObject& tolerance = part.Add("TOL_FEAT_tolerance_instance");
  Gap(Header(tolerance, true).Short(0).Count(1).Ref(c).Short(1).Raw("x").Short(0), 4).Ref(a);

  // The first seven floats fill the places 0 to 6 and the last three the places 10 to 12. The
  // three in between stay 0.
  EXPECT_THAT(Read(dimension).targetPoints, ElementsAre(1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 8, 9, 10));
  const UgObjectRecord target = Read(line);
  // The line has length 2 and is laid around the anchor at (10, 20), so it starts at 9, which is
  // 10 less half of 2.
  EXPECT_THAT(target.targetPoints, ElementsAre(2, 0, 0, 0, 9, 20));
  EXPECT_THAT(target.objectArrays.objects, ElementsAre(c.index(), a.index()));
  EXPECT_THAT(std::tie(target.entityKind, target.anchorPoint, target.labelValue1, target.linkedRef, target.spareValue3),
              FieldsAre(ObjectKind::TOL_FEAT_line_instance, b.index(), a.index(), 0, c.index()));
  EXPECT_THAT(Read(member).textList4, ElementsAre(a.index(), b.index()));
  EXPECT_EQ(Read(tolerance).labelValue3, a.index());
}

// Most of the record is only stepped over, but a single wrong width on the way would spoil every
// list behind it. The lists that are kept hold different objects, so a mix-up would show.
TEST_P(PmiReaders, FeatureStepsOverItsRulesToItsLists) {
  PartObject& feature = part.Add("TOL_FEAT_feature").Name("bore");
  RecordWriter& out = feature.Data().Shorts({0, 0, 0, 251}).Byte(1).Byte(0).NoRef().Short(0);
  Gap(out, 4).Byte(0).Ints(Fill(4)).Shorts(Fill(2)).Ref(a).Count(1).Type("FEAT_feature_rule").Count(2);
  // A value of 300 does not fit in one byte, so a packed reader has to go by the coded length and
  // not assume that small fields take one byte.
  Gap((nx3 ? out.Ints(Fill(2)) : out.Shorts(Fill(2))).Count(1).Int(300), 4).Short(1).Raw("A").Short(2).Raw("BC");
  // This text must not replace the name: the feature is called "bore", as its name field says.
  Tagged(out, 3, "skipped").Count(1).Int(300).Refs({a, a}).Byte(0).Count(1).Ref(b);
  Absent(Absent(out).Count(1).Ref(c).Count(0).Short(0).NoRef()).Ref(b).Count(2).Refs({c, a});

  const UgObjectRecord record = Read(feature);
  EXPECT_THAT(std::tie(record.name, record.targetRef, record.spareValue2), FieldsAre("bore", a.index(), b.index()));
  EXPECT_THAT(record.strings, ElementsAre("A", "BC"));
  EXPECT_THAT(std::tie(record.textList4, record.labelArrays.objects, record.textList1),
              FieldsAre(ElementsAre(b.index()), ElementsAre(c.index()), ElementsAre(c.index(), a.index())));
}

TEST_P(PmiReaders, DatumsAndTheirFrames) {
  PartObject& area = part.Add("TOL_FEAT_datum");
  RecordWriter& out = DatumOpening(area.Bare().Shorts({0, 0}).Int(0).Short(0)).Type("TOL_FEAT_circular_area").Int(3);
  Gap(Gap(out, 4), 4).Ints(Fill(4)).Byte(0).Type("TOL_cache").Refs({a, b, c, a}).Shorts({0, 4, 0, 5});
  PartObject& frame = part.Add("TOL_FEAT_drf_single");
  RecordWriter& blocks = Tagged(DatumOpening(frame.Data()), 3, "name").Short(1).Ref(a).Count(1).Ref(b).Count(0).Ref(c);
  // The second block is absent and the third has nine members, one more than fits.
  Absent(blocks).Short(1).Ref(b).Count(9).Refs(PartObjects(9, a)).Count(1).Int(300).Ref(c);

  const UgObjectRecord target = Read(area);
  // The type name makes this datum a target area, and the integer behind it, 3, goes to the layer
  // field.
  EXPECT_THAT(std::tie(target.textValue, target.layer, target.symbolCode, target.labelValue3),
              FieldsAre(datum_kind::kTargetArea, 3, 1005, -1));
  const int32_t x = a.index(), y = b.index(), z = c.index();
  // Each block fills ten slots: its datum, up to eight members and a last reference. A shorter
  // member list ends in -1 with zeros behind it, an absent block has -1 in front, and of nine
  // members the ninth is dropped.
  EXPECT_THAT(Read(frame).textList2, ElementsAreArray({x,  y, -1, 0, 0, 0, 0, 0, 0, z,  //
                                                       -1, 0, 0,  0, 0, 0, 0, 0, 0, 0,  //
                                                       y,  x, x,  x, x, x, x, x, x, z}));
}

// After the common header each class has fields of its own with a reference near the end, which is
// found only if the header was passed correctly in every format.
TEST_P(PmiReaders, LightweightAnnotationsFollowTheirCommonHeader) {
  const auto attached = [&](std::string_view name, const PartObject& object) -> PartObject& {
    PartObject& annotation = part.Add(name);
    annotation.Members(field_key::kAssociations, 1).Type("ANASOC").Ref(object).Ints({0, 0, 0, 0});
    return annotation;
  };
  PartObject& carrier = attached("PMILW_FCF", b);
  Anchored(carrier);
  PartObject& datum = attached("PMILW_DATUM", c);
  Lightweight(datum).Int(0).Zeros(30).Type("ANN_DATUM_on_fcf").Doubles({0, 0}).Ints(Fill(3)).Ref(carrier);
  PartObject& chain = part.Add("PMILW_DIM_baseline");
  Lightweight(chain).Double(0.1).Count(2).Refs({b, c});
  PartObject& symbol = part.Add("PMILW_SYMBOL");
  Lightweight(symbol).Int(0).Zeros(30).Short(0).Doubles(std::vector(8, 0.1)).Ref(b);
  PartObject& balloon = part.Add("SMSP_INST_balloon_sym");
  Lightweight(balloon).Ints(Fill(3)).Ref(c);

  // The datum stands on a control frame, so the object of that frame, b, comes first and its own
  // object, c, second.
  EXPECT_THAT(Read(datum).spareList, ElementsAre(b.index(), c.index()));
  EXPECT_THAT(Read(chain).textList1, ElementsAre(b.index(), c.index()));
  EXPECT_EQ(Read(symbol).linkedRef, b.index());
  EXPECT_EQ(Read(balloon).linkedRef, c.index());
}

// Both a and c are written twice, as a pair behind the anchor and as two lists of one. The pair
// goes to the two label values and the lists to textList1 and textList2.
TEST_P(PmiReaders, CombinedSymbolHasItsLists) {
  PartObject& symbol = part.Add("SMSP_INST_combined");
  RecordWriter& out = symbol.Display().Shorts(Fill(nx3 ? 1 : 0));
  if (!nx6) out.Count(1).Ref(b);
  out.Ref(anchor).Short(0).Refs({a, c}).Ints(Fill(nx4 ? 1 : 0));
  if (nx6) out.Ref(leaders);
  // The number of integers around this gap depends on the format: four before NX 4, and from then
  // on three here and two more behind a further gap.
  out.Zeros(nx5 ? 24 : 8).Ints(Fill(nx4 ? 3 : 4));
  if (nx4) out.Zeros(nx6 ? 4 : nx5 ? 3 : 1).Ints(Fill(2));
  out.Count(1).Ref(a).Count(1).Ref(c);

  const UgObjectRecord record = Read(symbol);
  EXPECT_THAT(std::tie(record.labelValue3, record.labelValue2), FieldsAre(a.index(), c.index()));
  EXPECT_THAT(std::tie(record.refs, record.textList1, record.textList2),
              FieldsAre(ElementsAre(b.index()), ElementsAre(a.index()), ElementsAre(c.index())));
}

// The name and the value are joined with a colon and a blank. The joint stays when either side is
// empty, so a number without a name gives ": 2.75" and an empty address gives "Site: ".
TEST_P(PmiReaders, ValuesAndNotesBecomeTexts) {
  PartObject& integer = part.Add("SMSP_VAL_integer").Name("Torque");
  integer.Data().Shorts(Fill(4)).Byte(0).Int(-1);
  PartObject& number = part.Add("SMSP_VAL_number");
  number.Data().Shorts(Fill(4)).Byte(0).Double(2.75);
  PartObject& url = part.Add("SMSP_VAL_url").Name("Site");
  url.Data().Shorts(Fill(4)).Zeros(2);
  PartObject& note = part.Add("SMSP_ATT_coord_note");
  RecordWriter& out = Tagged(note.Data().Shorts(Fill(4)).Zeros(5), 4, "subject").SignedInts({0, 0});
  // The zero byte between "X=" and "Z=" is an empty text and yields no string, so the note has two
  // strings and not three.
  Tagged(Tagged(Tagged(out.Count(1), 4, "item").SignedInt(0).Byte(0), 4, "X=").Byte(0), 4, "Z=").Zeros(5);
  Tagged(out, 4, "mm").Zeros(7).SignedInts({0, 1, 0, 1, 0, 0, 0, 0, 0});

  EXPECT_EQ(Read(integer).name, "Torque: -1");
  EXPECT_EQ(Read(number).name, ": 2.75");
  EXPECT_EQ(Read(url).name, "Site: ");
  // Each text is followed by its unit. "X=" has "mm", while "Z=" has none and ends in a blank. The
  // subject and the item are read past and do not appear.
  EXPECT_THAT(Read(note).strings, ElementsAre("X=mm", "Z= "));
}

}  // namespace
}  // namespace ostrel::test
