// Display attributes on kernel entities, and the attribute dump.
#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "kernel/pk/attributes.h"
#include "parasolid/attribute_dump.h"
#include "parasolid/display_attributes.h"
#include "parasolid/kernel_arrays.h"
#include "platform/files.h"
#include "support/kernel_scope.h"
#include "util/keys.h"

namespace ostrel {
namespace {

using namespace std::string_view_literals;
using test::NodeType;
using testing::ElementsAre;
using Colour = std::array<std::int32_t, 4>;

Colour ColourOf(std::int32_t index) { return LookupKeyWords(index).value().words; }

// Takes just the first integer of each attribute, so an attribute with several values adds one
// number.
std::vector<std::int32_t> IntegersOf(PK_ENTITY_t entity, std::string_view name) {
  std::vector<std::int32_t> values;
  for (const PK_ENTITY_t attribute : PK_ENTITY_ask_attribs(entity, PK_ATTDEF_find(name).value).value) {
    values.push_back(PK_ATTRIB_ask_ints(attribute, 0)->at(0));
  }
  return values;
}

class Attributes : public testing::Test {
 protected:
  // Attributes have to be in the builder before this call, which makes the body from it. A further
  // call receives the same nodes again and puts the new body in body_, so the faces have to be
  // taken afresh.
  PkTags ReceiveFaces(SourceFormat format, const PkPartLookups& part) {
    kernel_.session->InputFormat = format;
    body_ = kernel_.Receive(builder_, box_.node, part);
    return PK_BODY_ask_faces(body_).value;
  }

  // Colour n is (n, 0, 255).
  const PkPartLookups with_colours_{.user_colour = [](std::int32_t id) { return Colour{-id, 0, 255, 255}; }};
  test::KernelScope kernel_;
  test::TransmitBuilder builder_;
  const test::BuiltBody box_ = AddBox(builder_, {}, {1, 1, 1});
  PK_ENTITY_t body_ = PK_ENTITY_null;
};

TEST_F(Attributes, StoredColoursAndNamesAreRead) {
  // 255 * 0.9999 is 254.97 and gives 255, while 255 * 0.5 is 127.5 and gives 127, so neither plain
  // truncation nor plain rounding gives both. A single real number is not taken as a colour, and
  // the second face reads as 0.
  builder_.Attribute(box_.faces[0].node, kPkColourAttribute, NodeType::RealValues, {0.9999, 0.5, 0});
  builder_.Attribute(box_.faces[0].node, kPkNameAttribute, NodeType::CharValues, "Base"sv);
  builder_.Attribute(box_.faces[1].node, kPkColourAttribute, NodeType::RealValues, 0.5);
  const PkTags faces = ReceiveFaces(SourceFormat::Unknown, {});
  EXPECT_THAT(ColourOf(ReadPkFaceColour(faces[0])), ElementsAre(255, 127, 0, 255));
  EXPECT_EQ(ReadPkFaceName(faces[0]), "Base");
  EXPECT_EQ(ReadPkFaceColour(faces[1]), 0);
  EXPECT_EQ(ReadPkFaceName(faces[1]), std::nullopt);
}

TEST_F(Attributes, TheFacesOfAnNxPartGetWhatThePartStores) {
  builder_.Attribute(box_.faces[0].node, kPkColourAttribute, NodeType::RealValues, {0, 1, 0});
  const PkPartLookups part{.face_header = [&](std::int32_t identifier) {
    // The header wins over the colour stored on the face. Its fourth component, 178, ends up in an
    // attribute of its own, and the colour is read back with 255 in that place.
    st_header header{.colour = LookupKeyNumber4(255, 3, 0, 178), .id = -42};
    if (identifier == box_.faces[0].identifier) header.name = "Boss";
    return header;
  }};
  PkTags faces = ReceiveFaces(SourceFormat::UgPart, part);
  EXPECT_THAT(ColourOf(ReadPkFaceColour(faces[0])), ElementsAre(255, 3, 0, 255));
  EXPECT_THAT(IntegersOf(faces[5], "TYSA_ALPHA"), ElementsAre(178));
  EXPECT_EQ(ReadPkFaceName(faces[0]), "Boss");
  EXPECT_EQ(ReadPkFaceName(faces[1]), std::nullopt);

  // With this setting the number of the id, 42, is put in front of the name, and stands alone
  // where the face has none.
  kernel_.config->ug.show_assembly = -1;
  faces = ReceiveFaces(SourceFormat::UgPart, part);
  EXPECT_EQ(ReadPkFaceName(faces[0]), "@VORN42@Boss");
  EXPECT_EQ(ReadPkFaceName(faces[1]), "@VORN42@");
}

TEST_F(Attributes, ASolidEdgeStyleOfTheFaceHidesThatOfTheBody) {
  // A style here is a small number on top of this base. The last such value wins: 9 on the first
  // face, and 7 on the body, where the 5 behind it is passed over. The 1 on the second face gives
  // no colour, yet it still hides the style of the body.
  constexpr double kStyled = -0x1000000;
  builder_.Attribute(box_.node, "SolidEdge/Styles", NodeType::IntValues, {0, kStyled + 7, 5});
  builder_.Attribute(box_.faces[0].node, "SolidEdge/Styles", NodeType::IntValues, {0, kStyled + 8, kStyled + 9});
  builder_.Attribute(box_.faces[1].node, "SolidEdge/Styles", NodeType::IntValues, 1);
  const PkTags faces = ReceiveFaces(SourceFormat::SolidEdge, with_colours_);
  EXPECT_EQ(ColourOf(ReadPkFaceColour(faces[0]))[0], 9);
  EXPECT_EQ(ReadPkFaceColour(faces[1]), 0);
  EXPECT_EQ(ColourOf(ReadPkFaceColour(faces[2]))[0], 7);
}

TEST_F(Attributes, ABodyTakesWhatItsReaderSets) {
  const PkTags faces = ReceiveFaces(SourceFormat::Unknown, {});
  st_header header;
  // The name is still empty here, and this call must not keep the next one from setting it.
  SetPkName(header, body_);
  header.name = "Block";
  SetPkName(header, body_);
  SetPkBodyBlanked(body_);
  SetPkAlpha(body_, 10);
  SetPkFacesAlpha(body_, 20);
  SetPkBodyColour(body_, 33, with_colours_);
  EXPECT_EQ(ReadPkFaceName(body_), "Block");
  EXPECT_THAT(IntegersOf(body_, "TYSA_BLANKED"), ElementsAre(1));
  EXPECT_THAT(IntegersOf(body_, "TYSA_ALPHA"), ElementsAre(10));
  EXPECT_THAT(IntegersOf(faces[3], "TYSA_ALPHA"), ElementsAre(20));
  EXPECT_THAT(ColourOf(ReadPkFaceColour(faces[3])), ElementsAre(33, 0, 255, 255));
  // Setting the alpha has already defined this type, so a second definition is refused.
  EXPECT_EQ(PK_ATTDEF_create({"TYSA_ALPHA"}).error, PK_ERROR_existing_attr_type);
}

TEST_F(Attributes, AShellWithoutFacesDoesNotEndTheWalk) {
  const int region = builder_.NodesOf(NodeType::Region).back();
  // The new shell goes in front of the region's chain, with the old first shell as its next one,
  // so a walk that ended at a shell without faces would find nothing.
  builder_.Set(region, "shell", builder_.Add(NodeType::Shell, {{"next", builder_.Get(region, "shell")}}));
  ReceiveFaces(SourceFormat::Unknown, {});
  EXPECT_THAT(ListPkFaceShells(body_), ElementsAre(PK_BODY_ask_shells(body_)->back()));
  EXPECT_THAT(DistinctTags(std::array{5, 7, 5, 9, 7}), ElementsAre(5, 7, 9));
}

TEST_F(Attributes, TheDumpWritesAllOrStopsAtAMarker) {
  builder_.Attribute(box_.node, "A/B", NodeType::RealValues, 0.5);
  builder_.Attribute(box_.node, "S", NodeType::CharValues, "Type96 Type86"sv);
  builder_.Attribute(box_.faces[1].node, "SolidEdge/MNKR_ATTR_CID", NodeType::IntValues, {1, 2});
  builder_.Attribute(box_.faces[2].node, "SolidEdge/MNKR_ATTR_CID", NodeType::IntValues, 7);
  const PkTags faces = ReceiveFaces(SourceFormat::Unknown, {});

  int marker = 0;
  // The 99 is gone afterwards, so the dump empties the list before it collects. Of the two integer
  // attributes only the one with a single value, 7, is taken.
  std::vector<std::int32_t> collected = {99};
  DumpPkAttributes(nullptr, body_, marker, &collected);
  EXPECT_EQ(marker, 96);
  EXPECT_THAT(collected, ElementsAre(7));

  platform::File file = platform::OpenFile(kernel_.folder / "dump", "wb");
  DumpPkAttributes(file.get(), body_, marker);
  DumpPkAttributes(file.get(), faces[2], marker);
  // Closing the file writes out what is still buffered, before the text is read back.
  file.reset();
  // Given a file, the dump does not stop at the text that gave 96: it is written out with the
  // rest, and the marker ends at 0.
  EXPECT_EQ(marker, 0);
  EXPECT_EQ(test::FileText(kernel_.folder / "dump"),
            "<S>\n<PK_ATTRIB_field_string_c>Type96 Type86\n</PK_ATTRIB_field_string_c>\n</S>\n"
            "<A_B>\n<PK_ATTRIB_field_real_c>\n<double>0.500000</double>\n</PK_ATTRIB_field_real_c>\n</A_B>\n"
            "<SolidEdge_MNKR_ATTR_CID>\n<PK_ATTRIB_field_integer_c>\n<integer>7</integer>\n"
            "</PK_ATTRIB_field_integer_c>\n</SolidEdge_MNKR_ATTR_CID>\n");
}

TEST_F(Attributes, TheSchemaOfTheModelHeaderSaysWhetherColoursAreWritten) {
  for (const int write_colour : {0, 1}) {
    kernel_.config->step.write_color = write_colour;
    // The same model is filled twice and holds one schema each time, so the second call replaces
    // what the first left.
    FillStepHeader(kernel_.model);
    EXPECT_THAT(kernel_.model.schemas,
                ElementsAre(testing::StartsWith(write_colour ? "AUTOMOTIVE" : "CONFIG_CONTROL")));
  }
}

}  // namespace
}  // namespace ostrel
