/*
 * Checks how colour, layer, identifier and attribute lists of a body or face are looked up in
 * tables filled by hand, without reading a part. The fixture enters one section with key 7 and
 * four faces, then selects that section. The lookups work on this current part and selection, so a
 * test that changes the part's members changes later results too.
 */
#include "nx/records/solid_attributes.h"

#include <gmock/gmock.h>

#include <memory>

#include "nx/partfile/part_context.h"
#include "nx/records/appearance/user_colours.h"
#include "nx/records/tables/object_table.h"
#include "support/kernel_scope.h"
#include "util/keys.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class SolidAttributes : public testing::Test {
 protected:
  SolidAttributes() {
    // User colours are kept outside the part, so they are dropped before and after each test to
    // keep the tests independent.
    FreeUgUserColours();
    AddUgUserColour(2, {20, 0, 0, 200});
    AddUgUserColour(3, {30, 0, 0, 200});
    part_->colourCount = 60;
    part_->section_table = {
        {.key = 7, .object_index = 1, .colour = 2, .layer = 4, .name = "BODY", .colour_byte = kUgNoTranslucency}};
    // The first face belongs to a section that is not selected, and the second and fourth share
    // key 7 and identifier 11, where the earlier one must win.
    part_->face_table = {
        {.colour = 3, .layer = 9, .section_key = 8, .kernel_id = 10, .name = "ELSEWHERE"},
        {.colour = 3,
         .layer = 9,
         .section_key = 7,
         .kernel_id = 11,
         .name = "FACE",
         .object_index = 5,
         .colour_byte = 30},
        {.colour = 120, .section_key = 7, .kernel_id = 12, .colour_byte = kUgNoTranslucency},
        {.section_key = 7, .kernel_id = 11, .name = "SECOND"},
    };
    // Slot 0 stays null, and the section's object index 1 leads to the entry in slot 1.
    part_->objects->object_table.resize(2);
    part_->objects->object_table[1] = std::make_unique<UgObjectEntry>(UgObjectEntry{.id = 77, .refSets = {40, 41}});
    SelectUgSection(0);
  }
  ~SolidAttributes() override { FreeUgUserColours(); }

  static std::array<std::int32_t, 4> ColourOf(std::int32_t face) {
    return LookupKeyWords(GetUgSolidAttributes(face, 7).colour).value().words;
  }

  test::KernelScope kernel_;
  ScopedUgPartContext part_;
};

TEST_F(SolidAttributes, AFaceFallsBackOnItsSection) {
  const st_header face = GetUgSolidAttributes(11, 7);
  EXPECT_EQ(face.name, "FACE");
  EXPECT_THAT((std::array{face.id, face.use, face.layer, face.blanked}), ElementsAre(5, 1, 4, 0));
  EXPECT_EQ(GetUgSolidAttributes(10, 8).use, 0);
  // Face 11 has its own colour 3, and its colour byte of 30 turns the last word from 200 into 178.
  // Colour 120 of face 12 lies beyond the 60 colours of the part, so the section's colour 2 stands
  // in.
  EXPECT_THAT(ColourOf(11), ElementsAre(30, 0, 0, 178));
  EXPECT_THAT(ColourOf(12), ElementsAre(20, 0, 0, 200));

  part_->current_section.colour_byte = 30;
  part_->current_section.body_type = UgSectionType::Construction;
  EXPECT_THAT(ColourOf(10), ElementsAre(20, 0, 0, 178));
  EXPECT_EQ(GetUgSolidAttributes(11, 7).blanked, 1);
  EXPECT_EQ(GetUgSolidAttributes(10, 7).blanked, 0);
}

TEST_F(SolidAttributes, ABodyHasTheSetsOfItsObject) {
  st_header header;
  EXPECT_FALSE(GetUgEntityHeader(1, header, UgEntityKind::Body));
  ASSERT_TRUE(GetUgEntityHeader(0, header, UgEntityKind::Body));
  EXPECT_EQ(header.name, "BODY");
  EXPECT_EQ(header.id, 77);
  EXPECT_THAT(header.values->integers, ElementsAre(40, 41));
  part_->version_level = kUgLevelV13;
  GetUgSectionHeader(0, header);
  EXPECT_THAT(header.values->integers, ElementsAre(1));
}

// Both kernel faces have a table entry, but that of identifier 10 belongs to section 8 while 7 is
// selected, so it is not found. Unlike the lookup by section key, this one gives the face's own
// layer 9, not the section's 4.
TEST_F(SolidAttributes, AKernelFaceIsFoundByItsIdentifier) {
  test::TransmitBuilder builder;
  const test::BuiltBody cylinder = AddCylinder(builder, {}, 1, 1);
  builder.Set(cylinder.faces[0].node, "node_id", 11);
  builder.Set(cylinder.faces[1].node, "node_id", 10);
  const PkTags faces = PK_BODY_ask_faces(kernel_.Receive(builder, cylinder.node)).value;

  st_header header;
  EXPECT_FALSE(GetUgEntityHeader(faces[1], header, UgEntityKind::Face));
  ASSERT_TRUE(GetUgEntityHeader(faces[0], header, UgEntityKind::Face));
  EXPECT_EQ(header.layer, 9);
  EXPECT_EQ(GetUgAttributeList(faces[0], UgEntityKind::Face), &part_->face_table[1].keyed_fields);
  EXPECT_EQ(GetUgAttributeList(faces[1], UgEntityKind::Face), nullptr);
  EXPECT_EQ(GetUgAttributeList(0, UgEntityKind::Body), &part_->section_table[0].keyed_fields);
  EXPECT_EQ(GetUgAttributeList(0, UgEntityKind::Part), &part_->attribute_table);
  EXPECT_EQ(GetUgAttributeList(1, UgEntityKind::Object), &FindUgObjectEntry(1)->attributes);
}

}  // namespace
}  // namespace ostrel
