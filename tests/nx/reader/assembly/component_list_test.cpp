#include "nx/reader/assembly/component_list.h"

#include <gmock/gmock.h>

#include "support/assembly_builder.h"
#include "support/loaded_part.h"
#include "support/runtime_scopes.h"
#include "support/scratch_folder.h"
#include "util/keys.h"

namespace ostrel::test {
namespace {

// A top part whose single component is pin.prt.
class BuiltComponents : public ::testing::TestWithParam<PartFormat> {
 protected:
  std::filesystem::path WriteTop(const std::string& stored_folder, OccurrenceSettings pin = {}) {
    PartBuilder part(GetParam());
    AddPartTables(part);
    AssemblyBuilder assembly(part, stored_folder);
    assembly.Add(assembly.top(), "pin.prt", std::move(pin));
    assembly.Finish();
    return folder_.Write("top.prt", part.Build());
  }

  ScratchFolder folder_;
};

// The folder that a component had where the assembly was saved, as callers get it back with the file's name.
TEST_P(BuiltComponents, StoredFoldersCloseWithTheirOwnSeparator) {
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
    const std::filesystem::path file = WriteTop(stored);

    const ListedComponents list = ListUgComponents(file);
    ASSERT_EQ(list.components.size(), 1U);
    EXPECT_EQ(list.components[0].path.narrow(), listed);
    const UgOpenedPart opened = ReadUgComponentTree(file, UgTreeDepth::AllLevels);
    ASSERT_TRUE(opened.tree);
    ASSERT_EQ(opened.tree->children.size(), 1U);
    EXPECT_EQ(opened.tree->children[0]->data.folder.narrow(), folder);
  }
}

// The tree reads the names of an instance whatever its words hold. The list takes its placement from it only where a
// release puts the type, which opens or closes the words.
TEST_P(BuiltComponents, InstancesGiveTheirNamesWhereverTheirTypeStands) {
  for (int place = 0; place < 4; ++place) {
    SCOPED_TRACE(place);
    const std::filesystem::path file = WriteTop(
        "D:\\parts", {.origin = {10, 0, 0}, .reference_set = "MODEL", .name = "LEFT", .instance_type_place = place});

    const UgOpenedPart opened = ReadUgComponentTree(file, UgTreeDepth::AllLevels);
    ASSERT_TRUE(opened.tree);
    ASSERT_EQ(opened.tree->children.size(), 1U);
    const ComponentInfoData& pin = opened.tree->children[0]->data;
    EXPECT_EQ(pin.instanceName.narrow(), "LEFT");
    EXPECT_TRUE(pin.hasInstanceName);
    EXPECT_EQ(pin.altName.narrow(), "MODEL");

    const ListedComponents list = ListUgComponents(file);
    ASSERT_EQ(list.components.size(), 1U);
    const bool typed = place == 0 || place == 3;
    EXPECT_EQ(list.components[0].path.Length() != 0, typed);
    EXPECT_DOUBLE_EQ(list.components[0].placement[9], typed ? 0.01 : 0);
  }
}

// The paths that a sub-assembly stores are read once while a keeper lives, as in a run, and anew in the next run, after
// the file may have been saved again. Without a keeper each call reads the file.
TEST_P(BuiltComponents, StoredPathsAreReadOnceARun) {
  const auto stored = [this] {
    std::vector<std::string> folders;
    for (const std::filesystem::path& path : ListUgStoredComponentPaths(folder_ / "top.prt"))
      folders.push_back(path.generic_string());
    return folders;
  };
  const auto in = [](const char* folder) { return std::vector<std::string>{std::string(folder) + "/pin.prt"}; };
  WriteTop("/first");
  EXPECT_EQ(stored(), in("/first"));
  WriteTop("/second");
  EXPECT_EQ(stored(), in("/second"));
  {
    const KeptUgStoredComponentPaths run;
    EXPECT_EQ(stored(), in("/second"));
    WriteTop("/third");
    const KeptUgStoredComponentPaths within;
    EXPECT_EQ(stored(), in("/second"));
  }
  const KeptUgStoredComponentPaths next_run;
  EXPECT_EQ(stored(), in("/third"));
}

// A part that a run reads anyway, as a view loads it or to convert it, gives the run the paths that it stores, which
// then reads the file no more for them; a part read outside a run leaves nothing behind for the next.
TEST_P(BuiltComponents, APartReadInARunGivesItsStoredPaths) {
  const std::filesystem::path top = folder_ / "top.prt";
  const auto stored = [&top] {
    std::vector<std::string> folders;
    for (const std::filesystem::path& path : ListUgStoredComponentPaths(top)) folders.push_back(path.generic_string());
    return folders;
  };
  const auto in = [](const char* folder) { return std::vector<std::string>{std::string(folder) + "/pin.prt"}; };
  WriteTop("/first");
  ASSERT_EQ(ListUgComponents(top).components.size(), 1U);
  WriteTop("/second");
  {
    const KeptUgStoredComponentPaths run;
    EXPECT_EQ(stored(), in("/second"));
  }
  const KeptUgStoredComponentPaths run;
  ASSERT_EQ(ListUgComponents(top).components.size(), 1U);
  WriteTop("/third");
  EXPECT_EQ(stored(), in("/second"));
}

// Paths that a run took from an earlier read of the part say, where they are asked for, that some of its instances have
// no file, as a read for them alone says it.
TEST_P(BuiltComponents, PathsFromAnEarlierReadSayThatInstancesHaveNoFile) {
  const std::filesystem::path top = WriteTop("D:\\parts", {.instance_type_place = 1});
  const KeptUgStoredComponentPaths run;
  {
    const CapturedReports earlier;
    ASSERT_EQ(ListUgComponents(top).components.size(), 1U);
  }
  const CapturedReports reports;
  EXPECT_TRUE(ListUgStoredComponentPaths(top).empty());
  EXPECT_THAT(reports.ReadReport(),
              ::testing::HasSubstr("keeps the names of components where this reader does not find them"));
}

// A part read for its stored paths while an assembly above it is read, as a component of it, leaves the colour numbers
// that the assembly has handed out.
TEST_P(BuiltComponents, AReadForStoredPathsLeavesTheColourNumbers) {
  const std::filesystem::path top = WriteTop("/first");
  CreateKeyTable();
  const int number = LookupKeyNumber4(7, 7, 7, 7);
  EXPECT_EQ(ListUgStoredComponentPaths(top).size(), 1U);
  EXPECT_EQ(FindKeyNumber({7, 7, 7, 7}), number);
}

INSTANTIATE_TEST_SUITE_P(Formats, BuiltComponents,
                         ::testing::Values(PartFormat{41}, PartFormat{44, true}, PartFormat{47, true, ByteOrder::Big}),
                         [](const auto& format) { return format.param.Name(); });

}  // namespace
}  // namespace ostrel::test
