// Recognising, versioning and loading part files; the life of the part context.
#include "nx/partfile/part_file.h"

#include <gmock/gmock.h>

#include "nx/partfile/opened_part.h"
#include "platform/encoding.h"
#include "support/runtime_scopes.h"
#include "support/scratch_folder.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;

std::string TextOf(ByteView bytes) { return std::string(bytes.text()); }

// The context is shared by all the loads of a case, so a second load also shows that nothing of
// the previous part stays behind. Messages are captured and compared at the end of a case.
class PartFileTest : public testing::Test {
 protected:
  ScratchFolder folder_;
  ScopedUgPartContext part_;
  CapturedReports reports_;
};

TEST_F(PartFileTest, LoadsEveryContainerInBothByteOrders) {
  for (const PartContainer container : {PartContainer::Plain, PartContainer::Prefixed, PartContainer::Compound}) {
    for (const ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
      const PartBuilder builder({.format_code = 41, .order = order, .container = container});
      const std::filesystem::path path = folder_.Write("A.PRT", builder.Build());
      // The session starts with an unknown format, so that the value checked below can only have
      // been set by recognising the file.
      const ScopedUgSession session(SourceFormat::Unknown);
      EXPECT_TRUE(IsUgFilePath(path));
      EXPECT_EQ(session->InputFormat, SourceFormat::UgPart);
      EXPECT_EQ(ReadUgFileVersion(path), 21);

      ASSERT_TRUE(LoadUgPart(*part_, path));
      // Whatever the container, the loaded bytes are those of the bare part: a prefix or a
      // compound file around it is taken off.
      EXPECT_EQ(part_->part_data, builder.BuildPart());
      EXPECT_EQ(part_->byte_order, order);
      EXPECT_EQ(part_->version_text, "UNIGRAPHICS NXV3.0");
      EXPECT_EQ(part_->container_kind == UgContainerKind::Compound, container == PartContainer::Compound);
    }
  }
  EXPECT_EQ(reports_.ReadReport(), "");
}

TEST_F(PartFileTest, APartStreamAtThePlaceOfAPrefixedHeaderIsReadAsAStream) {
  Bytes part = PartBuilder().BuildPart();
  part.resize(5000);
  Bytes padding(4096);
  // The opening bytes of a part are planted in the first stream, where a prefixed file would have
  // its header. The loader must still take the data from the stream UG_PART.
  std::copy_n(part.begin(), 10, padding.begin() + 2048);
  ASSERT_TRUE(LoadUgPart(
      *part_, folder_.Write("a.prt", CompoundBuilder().Stream("a", padding).Stream("UG_PART", part).Build())));
  EXPECT_EQ(part_->part_data, part);
}

TEST_F(PartFileTest, FormatCodesGiveLevelsAndReleases) {
  struct Case {
    std::int32_t code, level, release;
    std::string text;
  };
  // Codes, levels and releases don't rise together: 47 has level 25 and 48 only 24, while 42 and
  // 48 share release 26. Comparisons must therefore use the value that is meant. 0x2D2D gives the
  // same as 48.
  for (const Case& c : std::vector<Case>{{20, 11, 10, "10.3.3"},
                                         {31, 11, 12, "V12WAVE"},
                                         {38, 15, 18, "V18.0"},
                                         {42, 21, 26, "NXV3.1"},
                                         {47, 25, 25, "NXV7.0"},
                                         {48, 24, 26, "NXV6.0"},
                                         {0x2D2D, 24, 26, "NXV6.0"}}) {
    const OpenedPart part(PartBuilder({.format_code = c.code}));
    EXPECT_EQ(part->version_level, c.level);
    EXPECT_EQ(part->version_text, "UNIGRAPHICS " + c.text);
    EXPECT_EQ(GetUgReleaseNumber(part->part_data), c.release);
  }
  Bytes late = PartBuilder({.format_code = 45}).BuildPart();
  EXPECT_EQ(OpenedPart(late)->version_level, 23);
  // The format code stays 45, but this word in the header lifts the level from 23 to 24, so the
  // code alone doesn't decide.
  Poke(late, 422, 0x400000);
  EXPECT_EQ(OpenedPart(late)->version_level, 24);
}

TEST_F(PartFileTest, SizeAndExtensionDecideToo) {
  Bytes bytes = PartBuilder().BuildPart();
  const ScopedUgSession session(SourceFormat::UgPart);
  // The bytes are good and only the extension is wrong. Refusing a file also sets the session's
  // format back to unknown.
  EXPECT_FALSE(IsUgFilePath(folder_.Write("a.prt.1", bytes)));
  EXPECT_EQ(session->InputFormat, SourceFormat::Unknown);
  EXPECT_FALSE(IsUgFilePath({}));

  // With 512 bytes a file is too small to be recognised by its path, yet its version can be read
  // and it loads.
  bytes.resize(512);
  const std::filesystem::path path = folder_.Write("a.prt", bytes);
  EXPECT_FALSE(IsUgFilePath(path));
  EXPECT_TRUE(ReadUgFileVersion(path));
  EXPECT_TRUE(LoadUgPart(*part_, path));

  // One byte less, 511, is refused by the version check and the load as well. The file is written
  // over in place, so the earlier path names the short one.
  bytes.pop_back();
  EXPECT_FALSE(ReadUgFileVersion(folder_.Write("a.prt", bytes)));
  EXPECT_FALSE(LoadUgPart(*part_, path));
  EXPECT_EQ(reports_.ReadReport(), "ERROR : bad file size " + platform::NarrowText(path) + "\n");
}

TEST_F(PartFileTest, AFileWithoutAPartGivesAWarning) {
  for (const Bytes& bytes : {Bytes(3000, 'x'), CompoundBuilder().Stream("Preview", Bytes(5000)).Build()}) {
    const std::filesystem::path path = folder_.Write("a.prt", bytes);
    EXPECT_FALSE(IsUgFilePath(path));
    EXPECT_FALSE(ReadUgPreview3d(path).has_part);
    // Loading succeeds even though no part was found, so a caller has to look at part_data and not
    // only at the result.
    EXPECT_TRUE(LoadUgPart(*part_, path));
    EXPECT_TRUE(part_->part_data.empty());
  }
  // One warning for each of the two files: looking for the format or the preview reports nothing,
  // only loading does.
  EXPECT_EQ(reports_.ReadReport(), "WARNING : can't find OLE file\nWARNING : can't find OLE file\n");
}

// As in a copy that broke off: the part stream names more bytes than its chain of blocks holds.
TEST_F(PartFileTest, APartThatIsCutShortIsReadAsFarAsItGoesWithAWarning) {
  Bytes part = PartBuilder().BuildPart();
  part.resize(40000);
  CompoundLayout layout;
  Bytes file = CompoundBuilder().Stream("UG_PART", part).Build(&layout);
  constexpr std::size_t kSizeInEntry = 120;
  // Entry 0 of the directory is the root, so entry 1 is the part stream. Its size is raised to
  // 60000 while its blocks still hold the 40000 bytes written.
  Poke(file, layout.EntryOffset(1) + kSizeInEntry, 60000);
  ASSERT_TRUE(LoadUgPart(*part_, folder_.Write("cut.prt", file)));
  // Data is read in whole blocks, so some filling may follow the part; only its own 40000 bytes
  // are compared.
  ASSERT_GE(part_->part_data.size(), part.size());
  EXPECT_TRUE(std::equal(part.begin(), part.end(), part_->part_data.begin()));
  EXPECT_THAT(reports_.ReadReport(), testing::HasSubstr("WARNING: The file cut.prt is cut short: "));
}

TEST_F(PartFileTest, CollectsPreviewsAndImages) {
  PartBuilder builder;
  // A part without a preview is told apart from a file without a part: has_part is true and only
  // the data is missing.
  const UgPreview none = ReadUgPreview3d(folder_.Write("a.prt", builder.Build()));
  EXPECT_TRUE(none.has_part && !none.data);

  builder.Storage()
      .Stream("drafting/images/Logo", "logo")
      .Stream("drawings/SH1/Preview", "flat")
      .Stream("images/preview", "solid");
  const std::filesystem::path path = folder_.Write("a.prt", builder.Build());
  EXPECT_EQ(TextOf(ReadUgPreview2d(path).data.value()), "flat");
  EXPECT_EQ(TextOf(ReadUgPreview3d(path).data.value()), "solid");

  ASSERT_TRUE(LoadUgPart(*part_, path));
  EXPECT_EQ(TextOf(part_->preview_data), "solid");
  // The drawing's preview is listed under its folder, SH1, and the drafting image under its stream
  // name. SH1 comes first although Logo was stored first.
  EXPECT_THAT(part_->image_table,
              ElementsAre(testing::Field(&UgImageEntry::name, "SH1"), testing::Field(&UgImageEntry::name, "Logo")));
  // No part is passed in: the lookup goes to the current one, which is part_ here. Names are
  // compared with their case.
  EXPECT_EQ(TextOf(GetUgPreviewImage("Logo").value()), "logo");
  EXPECT_FALSE(GetUgPreviewImage("logo"));
}

TEST(PartContextTest, AnInnerPartLeavesTheOuterOneAlone) {
  // Whatever context was current is kept aside and put back in the last line, so the cases that
  // follow find it unchanged.
  std::unique_ptr<UgPartContext> before = ResetUgPartContext();
  CurrentPart().work_layer = 7;
  {
    // A fresh context starts with work layer 1. Leaving the block brings back the outer context
    // with its 7.
    const ScopedUgPartContext inner;
    EXPECT_EQ(CurrentPart().work_layer, 1);
  }
  EXPECT_EQ(CurrentPart().work_layer, 7);
  DestroyUgPartContext();
  // Destroying twice is allowed; asking for the current part afterwards throws.
  DestroyUgPartContext();
  EXPECT_THROW(CurrentPart(), std::logic_error);
  ExchangeUgPartContext(std::move(before));
}

TEST(PartContextTest, LooksUpExpressionsOwnersAndNames) {
  UgPartContext part;
  part.expression_table = {{1.0, "p0"}, {2.0, "p0"}, {3.0, "P0"}};
  // Of two entries with the same name the later one counts, so 2.0 and not 1.0. Case matters, and
  // a mere beginning of a name finds nothing.
  EXPECT_EQ(FindUgExpression(part, "p0")->value, 2.0);
  EXPECT_EQ(FindUgExpression(part, "p"), nullptr);

  // The two lists run side by side, ids and their owners. Id 5 stands at places 1 to 3; the owner
  // 0 at the first is skipped, so the next one, 50, is the answer. An id that isn't listed gives
  // 0.
  part.extra_objects[2] = {{4, 5, 5, 5}, {40, 0, 50, 51}};
  EXPECT_EQ(FindUgExtraOwner(part, 5), 50);
  EXPECT_EQ(FindUgExtraOwner(part, 6), 0);

  const std::vector<std::string> names = {"MODEL"};
  // An empty list matches an empty name.
  EXPECT_TRUE(MatchesUgNameList(names, "MODEL") && MatchesUgNameList({}, ""));
  EXPECT_FALSE(MatchesUgNameList(names, "model"));
}

}  // namespace
}  // namespace ostrel::test
