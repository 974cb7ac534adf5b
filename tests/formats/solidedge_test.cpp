#include <gmock/gmock.h>

#include "formats/solidedge/attachments.h"
#include "support/compound_builder.h"
#include "support/scratch_folder.h"

namespace ostrel {
namespace {

using namespace test;

// One attachment that claims `claimed` occurrences and holds three, at x = 0, 1 and 2.
Bytes Attachments(std::uint32_t claimed, std::size_t between) {
  const std::string path = "C:\\gone\\pin.par";
  Bytes bytes(33 + 15 + 1 + 17);
  bytes[16] = 5;
  Poke(bytes, 24, 3);
  const auto zeros = [&](std::size_t count) { bytes.resize(bytes.size() + count); };
  AppendNumber<std::uint32_t>(bytes, path.size());
  bytes.insert(bytes.end(), path.begin(), path.end());
  zeros(24 + 4 + 4);
  AppendNumber<std::uint32_t>(bytes, claimed);
  zeros(12);
  for (const int x : {0, 1, 2}) {
    for (const int value : {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, x, 7, 8, 1}) AppendNumber<double>(bytes, value);
    zeros(52 + 16 + between);
  }
  return bytes;
}

TEST(SolidEdge, ListsEachOccurrenceThatIsWhole) {
  const struct {
    std::uint8_t version;
    std::uint32_t claimed;
    std::size_t between;
  } cases[] = {{6, 3, 0}, {8, 3, 4}, {20, 3, 28}, {200, 3, 28}, {20, 0x7FFFFFFF, 28}};
  const ScratchFolder folder;
  for (const auto& [version, claimed, between] : cases) {
    CompoundBuilder document;
    document.Stream("DocVersion2", Bytes{0, 0, version, 0}).Stream("Attachments", Attachments(claimed, between));
    const ListedComponents list =
        ListSolidEdgeComponents(Zel_String(folder.Write("top.ASM", document.Build()))).value();
    ASSERT_EQ(list.components.size(), 3u) << int{version};
    EXPECT_EQ(list.components[2].path.path(), folder / "pin.par");
    EXPECT_THAT(list.components[2].placement, ::testing::ElementsAre(0, 1, 0, -1, 0, 0, 0, 0, 1, 2, 7, 8, 1));
  }
}

}  // namespace
}  // namespace ostrel
