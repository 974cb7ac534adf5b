// Compound documents: their streams, the searches in their tree, and damaged tables.
#include "formats/compound/compound_file.h"

#include <gmock/gmock.h>

#include <random>

#include "formats/compound/part_storage.h"
#include "support/compound_builder.h"
#include "support/scratch_folder.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;

// Byte offsets inside a directory entry of 128 bytes. They are added to what EntryOffset gives for
// the entry.
constexpr std::size_t kLeftLink = 68;
constexpr std::size_t kRightLink = 72;
constexpr std::size_t kChildLink = 76;
constexpr std::size_t kStartBlock = 116;
constexpr std::size_t kSize = 120;

// The period of 251 does not divide a block, so blocks in the wrong order show up: byte 512 is 10
// more than byte 0, modulo 256. Adding the size makes streams of 64 and 65 bytes differ from their
// first byte on.
Bytes Pattern(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i % 251 + size);
  return bytes;
}

// A stream that is not there reads as "none", which keeps it apart from an empty one.
std::string TextOf(const std::optional<Bytes>& bytes) { return bytes ? std::string(ByteView(*bytes).text()) : "none"; }

std::vector<std::string> Described(const std::vector<CompoundPicture>& pictures) {
  std::vector<std::string> lines;
  for (const CompoundPicture& picture : pictures) lines.push_back(picture.name + "=" + TextOf(picture.data));
  return lines;
}

class CompoundFileTest : public testing::Test {
 protected:
  // Each call overwrites the same a.prt. Checks that take the path, such as HasUgPartStorage,
  // therefore see the bytes that were opened last.
  std::optional<CompoundFileState> Open(const Bytes& bytes) { return OpenCompoundFile(folder_.Write("a.prt", bytes)); }

  ScratchFolder folder_;
  // Filled by Build, and valid only for the bytes of that build.
  CompoundLayout layout_;
};

TEST_F(CompoundFileTest, ReadsSmallAndBigStreamsWithBothBlockSizes) {
  // With small blocks, the last stream needs more FAT blocks than the header and one DIFAT block can name.
  const std::vector<std::size_t> sizes = {0, 1, 64, 65, 4095, 4096, 4097, 3000, 16'000'000};
  // Streams below 4096 bytes lie in small blocks of 64, the others in blocks of the given size. At
  // 512, the last stream takes 31250 blocks and so 245 FAT blocks of 128 links, while the header
  // names 109 and a DIFAT block 127, together 236.
  for (const std::size_t block_size : {512, 4096}) {
    CompoundBuilder builder(block_size);
    for (const std::size_t size : sizes) builder.Stream("of " + std::to_string(size), Pattern(size));
    std::optional<CompoundFileState> file = Open(builder.Build());
    ASSERT_TRUE(file);
    for (const std::size_t size : sizes) {
      const std::int32_t entry = FindCompoundEntryByPath(*file, "of " + std::to_string(size)).value();
      EXPECT_TRUE(ReadCompoundStream(*file, entry) == Pattern(size)) << block_size << " " << size;
    }
    // Numbers outside the directory give no value instead of an empty stream.
    EXPECT_FALSE(ReadCompoundStream(*file, -1));
    EXPECT_FALSE(ReadCompoundStream(*file, 1000));
  }
}

TEST_F(CompoundFileTest, FollowsAChainThatIsOutOfOrder) {
  const Bytes data = Pattern(5000);
  Bytes bytes = CompoundBuilder().Stream("s", data).Build(&layout_);
  // Block n starts at 512 * (n + 1), behind the header, so this swaps blocks 1 and 2. The links
  // then make the chain 0, 2, 1, 3 and on, which yields the data in its old order.
  std::swap_ranges(bytes.begin() + 1024, bytes.begin() + 1536, bytes.begin() + 1536);
  Poke(bytes, layout_.LinkOffset(0), 2);
  Poke(bytes, layout_.LinkOffset(2), 1);
  Poke(bytes, layout_.LinkOffset(1), 3);
  CompoundFileState file = Open(bytes).value();
  EXPECT_EQ(ReadCompoundStream(file, 1), data);
}

TEST_F(CompoundFileTest, FindsStreamsByNameScopeAndPath) {
  CompoundFileState file = Open(CompoundBuilder()
                                    .Stream("Drawings/Sheet/Preview", "flat")
                                    .Stream("drawings2/preview", "solid")
                                    .Stream("Drawings/UG_PART", "hidden")
                                    .Stream("\005Summary", "properties")
                                    .Build())
                               .value();
  const auto read = [&](std::optional<std::int32_t> entry) { return TextOf(ReadCompoundStream(file, entry.value())); };
  // Without a scope, the search passes over what lies in Drawings, and drawings2 does not count as
  // that folder. Case does not matter here, whereas the full path below must match exactly.
  EXPECT_EQ(read(FindCompoundEntryByPath(file, "PREVIEW")), "solid");
  EXPECT_EQ(read(FindCompoundEntryByPath(file, "preview", CompoundScope::InsideDrawings)), "flat");
  EXPECT_FALSE(FindCompoundEntryByPath(file, "UG_PART"));
  EXPECT_FALSE(FindCompoundEntryByPath(file, "drawings2"));
  EXPECT_TRUE(FindCompoundStorage(file, "drawings2"));
  EXPECT_FALSE(HasUgPartStorage(folder_ / "a.prt"));

  EXPECT_EQ(read(FindCompoundStreamByFullPath(file, "\\Root Entry\\Drawings\\UG_PART")), "hidden");
  EXPECT_FALSE(FindCompoundStreamByFullPath(file, "\\Root Entry\\drawings\\UG_PART"));
  // Part of a name is enough for this overload, and it looks inside Drawings too. A storage such
  // as Sheet has no data to give.
  EXPECT_EQ(TextOf(ReadCompoundStream(file, "pre")), "flat");
  EXPECT_EQ(TextOf(ReadCompoundStream(file, "SUMMARY")), "properties");
  EXPECT_EQ(TextOf(ReadCompoundStream(file, "Sheet")), "none");
}

TEST_F(CompoundFileTest, ListsEverySheetOnceAndEachImageFromItsOwnStream) {
  CompoundBuilder builder;
  for (const std::string sheet : {"a", "b", "c", "d", "e", "f", "g"}) builder.Stream("drawings/" + sheet + "/P", sheet);
  builder.Stream("img1", "elsewhere").Stream("drafting/images/img10", "ten").Stream("drafting/images/img1", "one");
  CompoundFileState file = Open(builder.Build()).value();

  // This order is neither that of the names nor that in which the sheets were added, so a change
  // in how the tree is walked shows here.
  EXPECT_THAT(Described(ListDrawingPreviewStreams(file)), ElementsAre("d=d", "f=f", "g=g", "b=b", "a=a", "e=e", "c=c"));
  // The img1 at the root has the same name as one in the folder, and its data must not be taken
  // for it.
  EXPECT_THAT(Described(ListImageStreams(file, "\\Root Entry\\drafting\\images")),
              ElementsAre("img1=one", "img10=ten"));
}

TEST_F(CompoundFileTest, NamesANamelessRoot) {
  Bytes bytes = CompoundBuilder().Stream("UG_PART", "x").Build(&layout_);
  // A zero at the start of the name makes it empty, yet paths still begin with Root Entry.
  Poke(bytes, layout_.EntryOffset(0), 0);
  EXPECT_EQ(Open(bytes).value().streams.at(0).path, "\\Root Entry\\UG_PART");
  EXPECT_TRUE(HasUgPartStorage(folder_ / "a.prt"));
  // Byte 66 is the type of the entry: 5 marks a root and 1 a storage, so the first entry is no
  // longer a root.
  bytes[layout_.EntryOffset(0) + 66] = 1;
  EXPECT_FALSE(Open(bytes));
}

TEST_F(CompoundFileTest, RefusesOtherFilesAndBrokenDirectoryChains) {
  const Bytes sound = CompoundBuilder().Stream("s", "x").Build(&layout_);
  const auto with = [&](std::size_t offset, std::int32_t value) {
    Bytes bytes = sound;
    Poke(bytes, offset, value);
    return bytes;
  };
  // The header fills the first 512 bytes, hence the 1 that is taken off to get a block number from
  // an offset.
  const std::size_t directory_block = layout_.directory_offset / 512 - 1;
  EXPECT_FALSE(OpenCompoundFile(folder_ / "missing"));
  EXPECT_FALSE(Open(with(0, 0)));
  EXPECT_FALSE(Open(with(8, 1)));
  EXPECT_FALSE(Open(with(48, 100)));
  // The directory's block names itself as the next, a chain without an end.
  EXPECT_FALSE(Open(with(layout_.LinkOffset(directory_block), static_cast<std::int32_t>(directory_block))));
  EXPECT_FALSE(Open({sound.begin(), sound.begin() + 600}));
  // Counts that no file of this size can have are capped.
  for (const std::size_t count_offset : {64, 72}) {
    for (const std::int32_t count : {0x7FFFFFFF, -5}) EXPECT_TRUE(Open(with(count_offset, count)));
  }
}

TEST_F(CompoundFileTest, GivesOnlyBytesThatTheFileHolds) {
  Bytes bytes = CompoundBuilder().Stream("s", Pattern(5000)).Build(&layout_);
  // Opens the bytes anew on each call, so it sees the changes made up to then.
  const auto size_read = [&] {
    CompoundFileState file = Open(bytes).value();
    return ReadCompoundStream(file, 1).value().size();
  };
  // The size now claims far more than the file holds, and block 3 leads back to block 0. Reading
  // must stop by itself, with no more bytes than the file has.
  Poke(bytes, layout_.EntryOffset(1) + kSize, -1);
  Poke(bytes, layout_.LinkOffset(3), 0);
  EXPECT_LE(size_read(), bytes.size());

  // This block begins exactly where the file ended. After the resize only 100 of its bytes exist,
  // and the stream is cut to them rather than padded.
  Poke(bytes, layout_.EntryOffset(1) + kStartBlock, static_cast<std::int32_t>(bytes.size() / 512 - 1));
  bytes.resize(bytes.size() + 100);
  EXPECT_EQ(size_read(), 100u);

  // A small block that the mini-FAT does not reach belongs to no stream, though the file goes on behind it.
  bytes =
      CompoundBuilder().Stream("s", Pattern(100)).Stream("t", Pattern(4032)).Stream("u", Pattern(4032)).Build(&layout_);
  // The three streams take 2 + 63 + 63 = 128 small blocks, numbered 0 to 127, which fill one
  // mini-FAT block of 128 links. Number 128 is the first without a link.
  Poke(bytes, layout_.EntryOffset(1) + kStartBlock, 128);
  EXPECT_EQ(size_read(), 0u);
}

TEST_F(CompoundFileTest, WalksLoopsAndLongSiblingChains) {
  constexpr std::int32_t kCount = 3000;
  CompoundBuilder builder;
  for (std::int32_t i = 2; i <= kCount; ++i) builder.Stream("drawings/" + std::to_string(i), "");
  Bytes bytes = builder.Build(&layout_);
  // Entry 0 is the root and entry 1 the storage, so the streams are entries 2 to 3000, 2999 in
  // all. Each right link leads to the next entry and the last one back to 2, while each left link
  // leads to its own entry. A walk has to visit each entry once and cope with a chain this long.
  Poke(bytes, layout_.EntryOffset(1) + kChildLink, 2);
  for (std::int32_t i = 2; i <= kCount; ++i) {
    Poke(bytes, layout_.EntryOffset(i) + kRightLink, i < kCount ? i + 1 : 2);
    Poke(bytes, layout_.EntryOffset(i) + kLeftLink, i);
  }
  CompoundFileState file = Open(bytes).value();
  EXPECT_EQ(file.streams.size(), kCount - 1u);
  EXPECT_FALSE(FindCompoundStorage(file, "missing"));
  EXPECT_TRUE(ListDrawingPreviewStreams(file).empty());
}

TEST_F(CompoundFileTest, SurvivesFlippedBytes) {
  const Bytes sound = CompoundBuilder()
                          .Stream("drawings/a/P", Pattern(300))
                          .Stream("images/i", Pattern(4200))
                          .Stream("UG_PART", Pattern(100))
                          .Build();
  // The fixed seed gives the same damage on each run, so a failing round can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 1000; ++round) {
    Bytes bytes = sound;
    for (int i = 0; i < 40; ++i)
      bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random() % 4 ? random() : 1);
    std::optional<CompoundFileState> file = Open(bytes);
    // Refusing a damaged file is a valid outcome; only files that open are checked further.
    if (!file) continue;
    for (const CompoundStreamPath& stream : file->streams) {
      // A listed stream must be readable, if only as an empty one: value() throws when there is
      // nothing.
      EXPECT_LE(ReadCompoundStream(*file, stream.entry).value().size(), bytes.size());
    }
    // The results are dropped, since these calls need only return.
    ListDrawingPreviewStreams(*file);
    ListImageStreams(*file, "images");
  }
}

}  // namespace
}  // namespace ostrel::test
