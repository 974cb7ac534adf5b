// The section directory, the merge with the part's bodies, and sections written out as transmit files.
#include "nx/partfile/sections.h"

#include <gmock/gmock.h>

#include "nx/partfile/opened_part.h"
#include "support/scratch_folder.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using enum UgSectionType;

// Checks how a part's section directory becomes the table of transmit sections, how body entries
// are merged into that table, and how sections are written to files. PartWith makes the bytes of a
// part, OpenedPart opens them, and the fixture's Build fills the table through two callbacks, one
// handing over the bodies and one receiving the directory. Column and the query functions take no
// part as argument and work on the current one, so the part under test has to stay open and be the
// last one opened.
const std::string kTextHeader = "**ABCDEFGHIJKLMNOPQRSTUVWXYZ\n**END_OF_HEADER" + std::string(65, '*') + "\n";
// The builder's own entries come first.
constexpr std::size_t kFirstSectionEntry = 552 + 4 * 16;

PartSection Section(std::int32_t key, std::int32_t type = 10, const std::string& stream = "PS data") {
  return {key, type, ByteView(kTextHeader + stream).Copy()};
}

Bytes PartWith(const std::vector<PartSection>& sections, PartFormat format = {}) {
  PartBuilder builder(format);
  for (const PartSection& section : sections) builder.AddSection(section);
  return builder.BuildPart();
}

UgSolidEntry Body(std::int32_t key, std::int32_t colour, std::int32_t layer = 1, UgSectionType type = Solid) {
  return {.colour = colour,
          .layer = layer,
          .section_key = key,
          .body_type = type,
          .partition_kind = type,
          .closing_values = {-1, 4}};
}

class SectionsTest : public testing::Test {
 protected:
  std::optional<std::size_t> Build(const OpenedPart& part, const UgSolidLists& lists = {}) {
    structure_read_ = false;
    // The comma expression notes that the structure was asked for and then returns the lists.
    // Tests use the flag to tell a directory refused early from one that was accepted.
    return BuildUgSectionTable(*part, {[&] { return structure_read_ = true, lists; },
                                       [&](auto entries) { directory_.assign(entries.begin(), entries.end()); }});
  }

  // Takes a pointer to member, such as &UgXmtSection::key, and gives that member of each section
  // in table order.
  template <class T>
  static std::vector<T> Column(T UgXmtSection::*member) {
    std::vector<T> values;
    for (const UgXmtSection& section : CurrentPart().section_table) values.push_back(section.*member);
    return values;
  }

  bool structure_read_ = false;
  std::vector<UgDirectoryEntry> directory_;
  ScratchFolder folder_;
};

TEST_F(SectionsTest, KeepsTheTransmitSectionsUpToTheEndEntry) {
  const std::vector<PartSection> sections = {Section(7, 10),  Section(8, 16),      Section(9, 9),  Section(10, 19),
                                             Section(11, 14), Section(12, 13, ""), Section(13, 5), Section(14, 10)};
  const OpenedPart older(PartWith(sections, {.format_code = 44, .order = ByteOrder::Big}));
  EXPECT_EQ(Build(older), 2u);
  // Key 14 is of the same type as key 7, but it stands behind the entry of type 5, which ends the
  // directory.
  EXPECT_THAT(Column(&UgXmtSection::key), ElementsAre(7, 11));

  // Opening this part makes it the one that Column reads, so the columns of the older part are
  // checked first.
  const OpenedPart newer(PartWith(sections, {.format_code = 45}));
  EXPECT_EQ(Build(newer), 4u);
  // These are the keys 7, 8, 10 and 11: from format 45 on, types 16 and 19 are transmit sections
  // too.
  EXPECT_THAT(Column(&UgXmtSection::section_type), ElementsAre(Solid, Solid, Sheet, Construction));
  // Four entries of the builder come first, so index 6 is the third section, key 9. It is in the
  // directory though not in the table.
  EXPECT_EQ(directory_.at(6).type, Facets);
  // Key 12 is a sheet with nothing behind its text header. It is counted but gets no row, so the
  // table shows one sheet and the count says two.
  EXPECT_EQ(newer->section_type_counts.sheets, 2);
}

TEST_F(SectionsTest, APartWithoutSectionsStillHasItsStructureRead) {
  // Zero sections is a valid result, unlike the empty optional of a directory that is refused.
  EXPECT_EQ(Build(OpenedPart(PartWith({}))), 0u);
  EXPECT_TRUE(structure_read_);
  EXPECT_EQ(directory_.size(), 4u);
}

TEST_F(SectionsTest, RefusesAnUnusableDirectory) {
  // Pairs of a byte offset and the number written there. The directory's entries start at 552 and
  // take 16 bytes each, so the first added section has its entry at 616.
  const std::vector<std::pair<std::size_t, std::int32_t>> damages = {{548, 0},
                                                                     {548, 3'000'001},
                                                                     {544, 100'000},
                                                                     {544, -1},
                                                                     {kFirstSectionEntry + 8, 1 << 20},
                                                                     {kFirstSectionEntry + 4, 15}};
  for (const auto& [offset, value] : damages) {
    Bytes bytes = PartWith({Section(7)});
    Poke(bytes, offset, value);
    EXPECT_FALSE(Build(OpenedPart(bytes))) << offset << " " << value;
    EXPECT_FALSE(structure_read_);
  }
}

TEST_F(SectionsTest, DropsASectionThatRunsPastThePart) {
  Bytes bytes = PartWith({Section(7), Section(8)});
  // The entry holds at its byte 8 where the section lies, and the section's length stands four
  // bytes into it. A bad length costs only this section, while the damages above make the whole
  // directory unusable.
  Poke(bytes, ByteView(bytes).Read<std::uint32_t>(kFirstSectionEntry + 8) + 4, INT32_MAX);
  const OpenedPart part(bytes);
  Build(part);
  EXPECT_THAT(Column(&UgXmtSection::key), ElementsAre(8));
}

TEST_F(SectionsTest, MergesBodiesByKey) {
  const OpenedPart part(PartWith({Section(7), Section(8), Section(9), Section(10), Section(11)}));
  // Hides layer 5. This has to be set before Build, which works out the visibility of each
  // section.
  part->layer_status[5] = 0;
  UgSolidLists lists{{Body(8, 80, 5), Body(7, 70, 2, Deltas), Body(7, 71), Body(10, 100), Body(11, 110, 5)},
                     {Body(7, 1)}};
  // Longer than the 55 characters that a section keeps.
  lists.bodies[1].name = std::string(59, 'n');
  lists.bodies[1].keyed_fields.entries.resize(2);
  lists.bodies[3].closing_values = {-1};
  lists.bodies[4].view_tested = true;
  Build(part, lists);

  // For key 7 the first body wins, with colour 70 and not 71, and the second list does not replace
  // it. Key 9 has no body and stays at 0.
  EXPECT_THAT(Column(&UgXmtSection::colour), ElementsAre(70, 80, 0, 100, 110));
  // Key 8 is hidden by its layer, key 9 for want of a body, and key 10 by its shorter closing
  // values. Key 11 is on the hidden layer too, but view_tested keeps it visible.
  EXPECT_THAT(Column(&UgXmtSection::invisible), ElementsAre(false, true, true, true, false));
  EXPECT_THAT(Column(&UgXmtSection::body_type), ElementsAre(Sheet, Solid, Construction, Solid, Solid));
  EXPECT_THAT(Column(&UgXmtSection::partition_kind), ElementsAre(Deltas, Solid, Unknown, Solid, Solid));
  EXPECT_EQ(part->section_table[0].name.size(), 55u);
  EXPECT_EQ(part->section_table[0].keyed_fields.entries.size(), 2u);
  EXPECT_EQ(part->solid_records.size(), 5u);
  EXPECT_TRUE(part->has_solid_record);
  SetUgFaceColours(33);
  EXPECT_EQ(part->face_table.at(0).colour, 33);
}

TEST_F(SectionsTest, MergesByOrderWhenABodyHasTheKeyOfFacets) {
  const OpenedPart part(PartWith({Section(7), Section(8), Section(9, 9)}));
  Build(part, {{Body(9, 90), Body(7, 70)}});
  // Key 9 belongs to facets, which have no row, so keys are not used at all. The first body goes
  // to the first section although the second body names that section's key; by key the colours
  // would be 70 and 0.
  EXPECT_THAT(Column(&UgXmtSection::colour), ElementsAre(90, 70));
}

TEST_F(SectionsTest, AnswersQueriesInAndOutOfRange) {
  // No part is open yet, and the queries still answer. The layer is 0 here, but 1 for a section
  // out of range in an open part.
  EXPECT_EQ(GetUgSectionLayer(0), 0);
  EXPECT_FALSE(IsUgLayerHidden(1));
  // Layers run from 1 to 256, and numbers outside count as hidden.
  EXPECT_TRUE(IsUgLayerHidden(0) && IsUgLayerHidden(257));
  EXPECT_EQ(WriteUgSection(0, folder_ / "a").status, UgWriteStatus::NoSuchSection);

  const ScopedUgSession session(SourceFormat::UgPart);
  const OpenedPart part(PartWith({Section(7, 13)}));
  part->layer_status[5] = 0;
  Build(part, {{Body(7, 70, 5)}});
  EXPECT_TRUE(SelectUgSection(0));
  EXPECT_EQ(GetCurrentUgSectionKey(), 7);
  EXPECT_EQ(part->current_section.colour, 70);
  EXPECT_EQ(GetUgSectionLayer(0), 5);
  EXPECT_EQ(GetUgSectionType(0), Sheet);
  EXPECT_TRUE(session->sectionType == Sheet && session->sectionInvisible);

  for (const std::int32_t n : {-1, 1}) {
    EXPECT_FALSE(SelectUgSection(n));
    // A failed selection also clears the key 7 selected before.
    EXPECT_EQ(GetCurrentUgSectionKey(), 0);
    EXPECT_EQ(GetUgSectionType(n), None);
    EXPECT_EQ(GetUgSectionLayer(n), 1);
    EXPECT_EQ(WriteUgSection(n, folder_ / "a").status, UgWriteStatus::NoSuchSection);
  }
}

TEST_F(SectionsTest, WritesSectionsWholeUnderTheExtensionOfTheirKind) {
  const std::vector<std::string> streams = {"PS small", "PS TRANSMIT FILE (partition)" + std::string(40000, 'p'),
                                            "PS TRANSMIT FILE (deltas)", "PS told by its body"};
  const std::vector<std::string> names = {"tmp.x_b", "tmp.p_b", "tmp.d_b", "tmp.p_b"};
  std::vector<PartSection> sections;
  // Numbers the keys from 7 on, so the fourth section has key 10, the key of the only body below.
  for (const std::string& stream : streams) sections.push_back(Section(7 + std::ssize(sections), 10, stream));

  for (const PartFormat& format : EveryPartFormat()) {
    const OpenedPart part(PartWith(sections, format));
    // The fourth stream does not name its kind, so its extension p_b can only come from this body.
    Build(part, {{Body(10, 1, 1, SolidPartition)}});
    for (std::size_t n = 0; n < streams.size(); ++n) {
      const ScratchFolder folder;
      // The path asked for ends in x_b each time; the file's real name is in the result's path.
      const UgWrittenSection written = WriteUgSection(static_cast<std::int32_t>(n), folder / "tmp.x_b");
      EXPECT_TRUE(written.status == UgWriteStatus::Written && written.type == Solid);
      EXPECT_THAT(folder.Names(), ElementsAre(names[n]));
      EXPECT_TRUE(FileText(written.path) == kTextHeader + streams[n]) << format.Name() << " " << n;
    }
  }
}

TEST_F(SectionsTest, AFailedWriteLeavesNoFile) {
  const OpenedPart part(PartWith({Section(7), Section(8), Section(9, 10, std::string(30 << 20, 0))}, {.packed = true}));
  Build(part);
  EXPECT_EQ(WriteUgSection(0, folder_ / "no folder" / "tmp.x_b").status, UgWriteStatus::CannotWrite);

  // Damages the opened part after Build, so the table is sound and the fault is met only while
  // writing.
  part->part_data[part->section_table[0].data_start + 4] ^= 0xFF;
  part->section_table[1].data_length -= 6;
  for (const std::int32_t damaged_cut_or_bomb : {0, 1, 2}) {
    // The stale file is put in place before the call, and it has to be gone afterwards too.
    EXPECT_EQ(WriteUgSection(damaged_cut_or_bomb, folder_.Write("tmp.x_b", "stale")).status,
              UgWriteStatus::CannotWrite);
    EXPECT_TRUE(folder_.Names().empty());
  }
}

TEST_F(SectionsTest, AnOldPartHasOneSectionAndNoDirectory) {
  // The pointer stands at offset 16, and 20 is the offset just behind it. The numbers 3 and 6 add
  // up to the nine bytes of the text at the end.
  const auto old_part = [](std::int32_t pointer, std::int32_t length) {
    RecordWriter out({.order = ByteOrder::Big});
    return out.Short(0x010D)
        .Raw("UGII  ")
        .Short(30)
        .Zeros(6)
        .Int(pointer)
        .Zeros(10)
        .Ints({3, length})
        .Raw("**+S data")
        .bytes();
  };
  const OpenedPart part(old_part(20, 6));
  ASSERT_TRUE(ReadOldUgSection(*part));
  EXPECT_THAT(Column(&UgXmtSection::key), ElementsAre(-1));
  // The plus sign in the stored text comes out as a P.
  EXPECT_EQ(FileText(WriteUgSection(0, folder_ / "tmp.x_b").path), "**PS data");

  // No pointer, a length one byte past the end, and pointers behind and before the part.
  for (const Bytes& bytes : {old_part(0, 6), old_part(20, 7), old_part(INT32_MAX, 6), old_part(-4, 6)}) {
    EXPECT_FALSE(ReadOldUgSection(*OpenedPart(bytes)));
  }

  const OpenedPart with_directory(PartWith({Section(7), Section(8)}, {.format_code = 30}));
  EXPECT_EQ(Build(with_directory), 2u);
  // In a part this old the first section has no key of its own and gets -1, as in a part without a
  // directory.
  EXPECT_THAT(Column(&UgXmtSection::key), ElementsAre(-1, 8));
  EXPECT_TRUE(with_directory->version_level == kUgLevelV13 && !structure_read_);
}

}  // namespace
}  // namespace ostrel::test
