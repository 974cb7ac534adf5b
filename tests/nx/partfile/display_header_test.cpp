// The display block, and the solid records that carry it.
#include "nx/partfile/display_header.h"

#include <gmock/gmock.h>

#include "nx/partfile/opened_part.h"
#include "nx/partfile/record_fields.h"
#include "nx/partfile/solid_record.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;

// Every case runs once for each part format. Records are written through the builder and read back
// from an opened part, so the decoder meets them in the coding and byte order of that format.
class DisplayHeaderTest : public testing::TestWithParam<PartFormat> {
 protected:
  // The prepare step runs after the part is opened and before the record is decoded, so flags set
  // there are not overwritten by opening.
  template <class Prepare>
  UgDisplayHeader Decode(const PartDisplay& display, Prepare prepare) {
    PartObject& line = builder_.Add("LINE");
    // The short behind the display block is a sentinel: reading 4321 afterwards shows that the
    // decoder consumed the block exactly, no byte more or less.
    line.Display(display).Short(4321);
    const OpenedPart part(builder_);
    prepare(*part);
    RecordCursor in = part.Record(line);
    UgDisplayHeader header = DecodeUgDisplayHeader(*part, in, ReadUgRecord(*part, in).header_ids);
    EXPECT_EQ(in.Short(), 4321);
    return header;
  }
  UgDisplayHeader Decode(const PartDisplay& display) {
    return Decode(display, [](UgPartContext&) {});
  }

  // Gives nothing when the record is refused. The decoded fields go to fields_, where a case can
  // look them up after the part itself is gone.
  std::optional<UgSolidEntry> ReadSolid(const PartObject& object, UgSolidKind kind) {
    const OpenedPart part(builder_);
    UgSolidEntry entry;
    if (!ReadUgSolidRecord(*part, part.Record(object), kind, entry, fields_)) return std::nullopt;
    return entry;
  }

  PartBuilder builder_{GetParam()};
  UgFieldValueList fields_;
};

INSTANTIATE_TEST_SUITE_P(, DisplayHeaderTest, testing::ValuesIn(EveryPartFormat()),
                         [](const auto& test) { return test.param.Name(); });

TEST_P(DisplayHeaderTest, GivesColourLayerAndLineStyle) {
  // The stored width of 2 doesn't come through: the header has width 0. Layer 256 is still a valid
  // layer.
  const UgDisplayHeader header = Decode({.type = 9, .subtype = 5, .colour = 186, .layer = 256, .font = 4, .width = 2});
  EXPECT_THAT((std::array{header.colour, header.layer, header.font, header.width, header.header_group}),
              ElementsAre(186, 256, 4, 0, 2));
  EXPECT_FALSE(header.blanked);
  EXPECT_EQ(Decode({.type = 3, .subtype = 3, .group = 2}).header_group, 3);
  EXPECT_EQ(Decode({.group = 131}).header_group, 2);

  // Packed, this attribute word takes a single byte.
  const UgDisplayHeader plain = Decode({.font = 0, .status = 4});
  EXPECT_TRUE(plain.blanked);
  EXPECT_EQ(plain.font, 8);

  // One past the last layer: the object is blanked and its layer becomes 0.
  const UgDisplayHeader off_layer = Decode({.layer = 257});
  EXPECT_TRUE(off_layer.blanked);
  EXPECT_EQ(off_layer.layer, 0);
}

TEST_P(DisplayHeaderTest, BlanksTheObjectsOfAViewOnlyWhileTheModelIsWalked) {
  const auto walking = [](UgPartContext& part) { part.view_blanking_active = true; };
  // Bit 32 does the blanking. Bit 16 alone blanks nothing; set together with 32, as in 48, it
  // takes away view_dependent.
  const UgDisplayHeader owned = Decode({.status = 32}, walking);
  const UgDisplayHeader made = Decode({.status = 48}, walking);
  EXPECT_TRUE(owned.blanked && owned.view_dependent);
  EXPECT_TRUE(made.blanked && !made.view_dependent);
  EXPECT_FALSE(Decode({.status = 16}, walking).blanked);
  // Blanking needs the active flag, and either a view_state of -1 or the pass over the sheet
  // objects turns it off again.
  EXPECT_FALSE(Decode({.status = 32}).blanked);
  EXPECT_FALSE(Decode({.status = 32}, [&](auto& part) { walking(part), part.view_state = -1; }).blanked);
  EXPECT_FALSE(Decode({.status = 32}, [&](auto& part) { walking(part), part.sheet_objects_pass = true; }).blanked);
}

TEST_P(DisplayHeaderTest, ReadsBodiesAndFaces) {
  // The first argument, 300, comes back as the section key, and the name as the string of field
  // 0x70166.
  const PartObject& body = builder_.AddBody(300, {.colour = 200, .layer = 130, .status = 4}).Name("BLOCK");
  const UgSolidEntry entry = ReadSolid(body, UgSolidKind::Body).value();
  EXPECT_THAT((std::array{entry.colour, entry.layer, entry.section_key}), ElementsAre(200, 130, 300));
  EXPECT_TRUE(entry.invisible);
  EXPECT_THAT(entry.closing_values, ElementsAre(0));
  EXPECT_EQ(GetUgFieldString(fields_, 0x70166), "BLOCK");

  PartObject& face = builder_.Add("SOLID_face");
  // The kernel id is the second integer. Only the low byte of the last short becomes the colour:
  // 0x132 gives 0x32.
  face.Display({.type = 70, .status = 4}).Ints({8, 4711}).Shorts({1, 2}).Int(3).Short(0x132);
  const UgSolidEntry face_entry = ReadSolid(face, UgSolidKind::Face).value();
  EXPECT_THAT((std::array{face_entry.kernel_id, face_entry.colour_byte}), ElementsAre(4711, 0x32));
  // Status 4 makes a body invisible in every format but a face only in the packed ones.
  EXPECT_EQ(face_entry.invisible, GetParam().packed);

  PartObject& other = builder_.Add("SOLID_body");
  // The class name alone doesn't make a body: with zeros behind the display block the record is
  // refused.
  other.Display({.type = 69}).Zeros(30);
  EXPECT_FALSE(ReadSolid(other, UgSolidKind::Body));
}

TEST(LayoutCodeTest, Format47HasTheLaterLayout) {
  PartBuilder builder({.format_code = 47});
  const OpenedPart part(builder);
  EXPECT_EQ(ReadFixedInt32(part->image(), part->class_tables[0].block_start + 19), 2337);
  // The three properties vary separately: this layout has the field order of later parts but
  // neither packed coding nor the object type in front.
  EXPECT_TRUE(part->field_order && !part->packed_coding && !IsUgObjectTypeFirst(*part));
}

TEST(CameraTest, HasNoDisplayBlock) {
  const OpenedPart part{PartBuilder()};
  RecordCursor in = part->Cursor(0, 100);
  // The blanked header is returned before anything is read. The cursor must stay at 0, since a
  // camera has no such block and reading one would eat its own data.
  EXPECT_TRUE(DecodeUgDisplayHeader(*part, in, {}, ObjectKind::Display_Camera).blanked);
  EXPECT_EQ(in.position(), 0u);
}

TEST(LineStyleTest, SplitsTheCode) {
  // The cases fit a font of code / 4, with the remainders 0, 1 and 2 giving the widths 1, 2 and 0:
  // 30 is 4 * 7 + 2, so font 7 and width 0. A remainder of 3 gives the fallback of 8 and 3, as
  // does 32.
  const std::vector<std::array<std::int32_t, 3>> cases = {{3, 8, 3}, {4, 1, 1},  {5, 1, 2},  {6, 1, 0},
                                                          {7, 8, 3}, {30, 7, 0}, {31, 8, 3}, {32, 8, 3}};
  for (const auto& [code, font, width] : cases) {
    EXPECT_EQ(MapUgFontWidthCode(code).font, font) << code;
    EXPECT_EQ(MapUgFontWidthCode(code).width, width) << code;
  }
}

}  // namespace
}  // namespace ostrel::test
