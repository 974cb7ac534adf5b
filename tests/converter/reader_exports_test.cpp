#include <gmock/gmock.h>

#include "nx/reader/assembly/component_list.h"
#include "ostrel/ostrel.h"
#include "platform/encoding.h"
#include "runtime/allocator.h"
#include "support/assembly_builder.h"
#include "support/loaded_part.h"
#include "support/locations.h"
#include "support/runtime_scopes.h"

namespace ostrel {
namespace {

using namespace test;
using platform::NarrowText;
using platform::WideText;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

struct Listed {
  int result = -9;
  int has_geometry = -9;
  std::vector<std::string> names;
  std::vector<std::vector<double>> placements;
};

// Through the narrow exports, and gives everything back.
Listed List(const std::filesystem::path& file) {
  const std::int64_t blocks = GetAllocationCounts().live();
  Listed listed;
  char** paths = nullptr;
  double** placements = nullptr;
  int count = -9;
  listed.result = _GetListComponentUg(&listed.has_geometry, NarrowText(file).c_str(), &paths, &placements, &count);
  for (int i = 0; i < count; ++i) {
    listed.names.push_back(Zel_String(paths[i]).GetFileName().narrow());
    listed.placements.emplace_back(placements[i], placements[i] + 13);
  }
  EXPECT_EQ(_FreeListComponentUg(&paths, &placements, count), 0);
  EXPECT_EQ(paths, nullptr);
  EXPECT_EQ(GetAllocationCounts().live(), blocks);
  return listed;
}

void ExpectOrthonormal(const std::vector<double>& placement) {
  const auto axis = [&](int i) { return Zel_Vector3D(placement[3 * i], placement[3 * i + 1], placement[3 * i + 2]); };
  EXPECT_NEAR(axis(0).Length(), 1, 1e-9);
  EXPECT_NEAR(axis(0).Dot(axis(1)), 0, 1e-9);
  EXPECT_EQ(axis(0).Cross(axis(1)), axis(2));
}

TEST(ReaderExports, RealAssembliesListTheirComponentsAndAgreeWithTheirTrees) {
  SKIP_WITHOUT_CORPUS();
  const std::pair<const char*, std::vector<std::string>> assemblies[] = {
      {"nx3/assembly.prt", {"wheel", "wheel", "body"}},
      {"haas_express_link.prt", {"haas_Express_target"}},
      {"DMG DMC 100 MILLPLUS/Sample_part.prt", {"sim_blank", "sim_final"}},
      {"Pg14574.prt", {"pogo_2pins_pressed5066", "pogo_2pins_pressed4829", "pogo_2pins_pressed4592"}},
  };
  for (const auto& [name, components] : assemblies) {
    SCOPED_TRACE(name);
    const Listed listed = List(CorpusFile(name));
    EXPECT_THAT(listed.names, ::testing::UnorderedElementsAreArray(components));
    const UgOpenedPart opened = ReadUgComponentTree(CorpusFile(name), UgTreeDepth::AllLevels);
    ASSERT_TRUE(opened.tree);
    EXPECT_EQ(opened.tree->children.size(), components.size());
    for (std::size_t i = 0; i < listed.names.size(); ++i) {
      const std::vector<double>& placement = listed.placements[i];
      ExpectOrthonormal(placement);
      const Zel_Point3D millimetres = Zel_Point3D(placement[9], placement[10], placement[11]) * 1000;
      EXPECT_TRUE(std::ranges::any_of(opened.tree->children, [&](const auto& child) {
        return child->data.componentName == listed.names[i] && child->data.placement.GetOrigin() == millimetres;
      })) << listed.names[i];
    }
  }
}

TEST(ReaderExports, ANewerAssemblyNamesNoComponentsAndSaysSo) {
  SKIP_WITHOUT_CORPUS();
  const CapturedReports reports;
  EXPECT_THAT(List(CorpusFile("Drawer.prt")).names, ElementsAreArray(std::vector<std::string>(10)));
  EXPECT_THAT(reports.ReadReport(), HasSubstr("WARNING: The assembly Drawer.prt"));
}

TEST(ReaderExports, RealPartsGiveTheirReleaseAndJpegPreviews) {
  SKIP_WITHOUT_CORPUS();
  const std::int64_t blocks = GetAllocationCounts().live();
  int parts = 0, previews = 0;
  for (const std::filesystem::path& file : CorpusFiles(".prt")) {
    const std::wstring path = WideText(file);
    int release = 0;
    ASSERT_EQ(_GetUgFileVersion_U(path.c_str(), &release), _IsUgFile_U(path.c_str())) << file;
    if (release == -1) continue;
    ++parts;
    EXPECT_THAT(release, ::testing::AllOf(::testing::Ge(18), ::testing::Le(26))) << file;
    for (const auto get : {_ugr_GetPreview2d, _ugr_GetPreview3d}) {
      void* data = nullptr;
      int size = 0;
      EXPECT_EQ(get(path.c_str(), &data, &size), 0) << file;
      previews += size > 2 && std::string_view(static_cast<char*>(data), 2) == "\xFF\xD8";
      _ugr_FreePreview(&data, &size);
    }
  }
  EXPECT_GE(parts, 104);
  EXPECT_GE(previews, 90);
  EXPECT_EQ(GetAllocationCounts().live(), blocks);
}

class BuiltAssembly : public ::testing::TestWithParam<PartFormat> {};

TEST_P(BuiltAssembly, ListsPlacementsInMetres) {
  PartBuilder part(GetParam());
  AddPartTables(part, {.units = UgUnits::Inch});
  AssemblyBuilder assembly(part);
  assembly.Add(assembly.top(), "arm.prt", {.origin = {1, 2, 0}, .x = kUnitY, .y = -kUnitX});
  assembly.Add(assembly.top(), "pin.prt", {.origin = {5, 0, 0}, .divisor = 0});
  assembly.Finish();
  const Listed listed = List(ScratchFolder().Write("top.prt", part.Build()));
  ASSERT_THAT(listed.names, ::testing::ElementsAre("arm", "pin"));
  EXPECT_THAT(listed.placements[0],
              ::testing::Pointwise(::testing::DoubleNear(1e-12),
                                   {0.0, 1.0, 0.0, -1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0254, 0.0508, 0.0, 1.0}));
  EXPECT_THAT(listed.placements[1], ElementsAreArray({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST_P(BuiltAssembly, TheTreeIsRelativeFindsRevisionsAndEndsOnCircularLinks) {
  PartBuilder part(GetParam());
  AddPartTables(part);
  AssemblyBuilder assembly(part);
  Occurrence& arm = assembly.Add(assembly.top(), "arm001.prt",
                                 {.origin = {10, 0, 0}, .x = kUnitY, .y = -kUnitX, .name = "LEFT", .layer = 7});
  Occurrence& pin = assembly.Add(arm, "pin.prt", {.origin = {10, 5, 0}});
  assembly.Add(assembly.top(), "top.prt");
  pin.first_child = &arm;
  pin.next_sibling = &pin;
  assembly.Finish();
  const ScratchFolder folder;
  folder.Write("arm002.prt", "");
  folder.Write("arm003.prt", "");

  const auto tree = ReadUgComponentTree(folder.Write("top.prt", part.Build()), UgTreeDepth::AllLevels).tree;
  ASSERT_TRUE(tree);
  ASSERT_EQ(tree->children.size(), 1U);
  const ComponentInfo& child = *tree->children[0];
  EXPECT_EQ(child.data.fullPath.path(), folder / "arm003.prt");
  EXPECT_EQ(child.data.instanceName, "LEFT");
  EXPECT_EQ(child.data.layerSet ? child.data.layer : 0, 7);
  ASSERT_EQ(child.children.size(), 1U);
  EXPECT_EQ(child.children[0]->data.placement.GetOrigin(), Zel_Point3D(5, 0, 0));
  EXPECT_FALSE(child.children[0]->HasChildren());
}

INSTANTIATE_TEST_SUITE_P(Formats, BuiltAssembly,
                         ::testing::Values(PartFormat{41}, PartFormat{44, true}, PartFormat{47, false, ByteOrder::Big}),
                         [](const auto& format) { return format.param.Name(); });

TEST(ReaderExports, EachFamilyHasItsOwnAnswerForWhatIsNoPart) {
  const ScratchFolder folder;
  const std::wstring text_file = WideText(folder.Write("text.prt", std::string(4000, 'x')));
  int number = 0, count = 5;
  wchar_t** paths = nullptr;
  double** placements = nullptr;
  EXPECT_EQ(_IsUgFile(nullptr), -1);
  EXPECT_EQ(_ugr_IsValidFile(text_file.c_str()), 1);
  EXPECT_EQ(_ugr_GetFileVersion(text_file.c_str(), &number), 1);
  EXPECT_EQ(number, -1);
  EXPECT_EQ(_GetListComponentUg_U(&number, L"", &paths, &placements, &count), -1);
  EXPECT_EQ(_ugr_GetListComponent(&number, nullptr, &paths, &placements, &count), 1);
  EXPECT_EQ(_ugr_GetListComponent(&number, text_file.c_str(), &paths, &placements, &count), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(_FreeListComponentUg_U(&paths, &placements, count), 1);
  void* picture = nullptr;
  EXPECT_EQ(_ugr_GetPreview3d(text_file.c_str(), &picture, &count), 1);

  wchar_t* version = nullptr;
  _ugr_GetLastVersionProcessed(&version, &number);
  EXPECT_EQ(std::wstring(version, number), L"Unigraphics NX3");
  _ugr_FreeLastVersionProcessed(&version, &number);
  EXPECT_EQ(version, nullptr);
}

}  // namespace
}  // namespace ostrel
