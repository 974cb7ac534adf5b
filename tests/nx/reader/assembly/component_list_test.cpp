#include "nx/reader/assembly/component_list.h"

#include <gmock/gmock.h>

#include "support/assembly_builder.h"
#include "support/loaded_part.h"
#include "support/scratch_folder.h"

namespace ostrel::test {
namespace {

class StoredFolders : public ::testing::TestWithParam<PartFormat> {};

// The folder that a component had where the assembly was saved, as callers get it back with the file's name.
TEST_P(StoredFolders, JoinTheNameWithTheFoldersOwnSeparator) {
  const bool packed = GetParam().packed;
  const struct {
    const char* stored;
    const char* listed;  // Those of parts in the fixed coding have slashes only.
    const char* folder;  // In the tree, as stored.
  } cases[] = {
      {"C:\\apps\\nx4\\metric", packed ? "C:\\apps\\nx4\\metric\\pin.prt" : "C:/apps/nx4/metric/pin.prt",
       "C:\\apps\\nx4\\metric\\"},
      {"D:\\parts\\", packed ? "D:\\parts\\pin.prt" : "D:/parts/pin.prt", "D:\\parts\\"},
      {"/afs/users/model", "/afs/users/model/pin.prt", "/afs/users/model/"},
      {"C:\\jobs/metric", packed ? "C:\\jobs/metric/pin.prt" : "C:/jobs/metric/pin.prt", "C:\\jobs/metric/"},
      {"parts", packed ? "parts\\pin.prt" : "parts/pin.prt", "parts\\"},
  };
  for (const auto& [stored, listed, folder] : cases) {
    SCOPED_TRACE(stored);
    PartBuilder part(GetParam());
    AddPartTables(part);
    AssemblyBuilder assembly(part, stored);
    assembly.Add(assembly.top(), "pin.prt");
    assembly.Finish();
    const ScratchFolder folder_of_top;
    const std::filesystem::path file = folder_of_top.Write("top.prt", part.Build());

    const ListedComponents list = ListUgComponents(file);
    ASSERT_EQ(list.components.size(), 1U);
    EXPECT_EQ(list.components[0].path.narrow(), listed);
    const UgOpenedPart opened = ReadUgComponentTree(file, UgTreeDepth::AllLevels);
    ASSERT_TRUE(opened.tree);
    ASSERT_EQ(opened.tree->children.size(), 1U);
    EXPECT_EQ(opened.tree->children[0]->data.folder.narrow(), folder);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, StoredFolders,
                         ::testing::Values(PartFormat{41}, PartFormat{44, true}, PartFormat{47, true, ByteOrder::Big}),
                         [](const auto& format) { return format.param.Name(); });

}  // namespace
}  // namespace ostrel::test
