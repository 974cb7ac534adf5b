#include "nx/records/components/component_parts.h"

#include <gmock/gmock.h>

#include "nx/records/assembly/file_search.h"
#include "nx/records/components/component_files.h"
#include "platform/encoding.h"
#include "records/curves.h"
#include "runtime/file_services.h"
#include "support/loaded_part.h"
#include "support/runtime_scopes.h"
#include "support/scratch_folder.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

UgComponentInstance Edge(int32_t id) {
  return {.id = id, .colour = 9, .font = 2, .curve = st_new_curve_select(MakeLine({}, {1.0 * id, 0, 0}))};
}

class ComponentPartsTest : public testing::Test {
 protected:
  ComponentPartsTest() { AddPartTables(builder_); }

  PartObject& AddComponent(const UgOccurrenceComponent& component) {
    components_.push_back(component);
    return builder_.Add("OCC_part_occurrence", PartBlock::Occurrences);
  }

  // The part occurrences follow the root of their block.
  UgStructureHooks TreeOfComponents() {
    const auto find = [this](int32_t key) {
      UgOccurrenceComponent component = components_.at(static_cast<size_t>(key - 1));
      component.occurrence_id = key;
      return component;
    };
    return {.load_component_tree = [find] { CurrentPart().components->find_component = find; }};
  }

  ScopedConfig config_;
  PartBuilder builder_{{.format_code = 45}};
  std::vector<UgOccurrenceComponent> components_;
};

TEST_F(ComponentPartsTest, LoadsEachComponentOnceButNeverTheAssemblyItself) {
  const PartObject& bolt = AddComponent({.path = "bolt.prt", .reference_set = "NONE"});
  AddComponent({.path = "nut.prt", .reference_set = "empty"});
  AddComponent({.path = "elsewhere/BRACKET.prt"});
  AddComponent({.path = "washer.prt", .reference_set = "MODEL"});
  AddComponent({.path = "elsewhere/bracket.asm"});  // Another file of the same stem.
  builder_.Add("OCC_entity_occurrence", PartBlock::Occurrences).Display().Ref(bolt).Ints({0, 0});
  const LoadedPart part(builder_, TreeOfComponents());

  std::vector<std::string> loaded;
  LoadUgComponentParts(*part, [&loaded](const UgOccurrenceComponent& component) {
    loaded.push_back(component.path.string() + ":" + component.reference_set);
    return UgComponentInstanceTable();
  });
  EXPECT_THAT(loaded, ElementsAre("bolt.prt:", "washer.prt:MODEL", "elsewhere/bracket.asm:"));
}

TEST_F(ComponentPartsTest, AnEdgeThatAViewHidesIsDrawnThroughItsOccurrence) {
  PartObject& view = builder_.Add("VIEW_base").Name("TOP@1");
  view.Display({.type = 60});
  const PartObject& bolt = AddComponent({.path = "bolt.prt", .placement = {.scale = 2}, .layer = 40});
  // The block has three objects; its extra objects stand for the view and for an edge of the bolt.
  constexpr int32_t kView = 3;
  constexpr int32_t kEdge = 4;
  PartObject& occurrence = builder_.Add("OCC_entity_occurrence", PartBlock::Occurrences);
  occurrence.Ints(field_key::kHidingViews, {kView}).Display({.colour = 255}).Ref(bolt).Ints({0, kEdge});
  AddExtraObjects(builder_, PartBlock::Occurrences, {view.id(), 77});
  AddExtraObjects(builder_, PartBlock::Main, {occurrence.id()});
  const LoadedPart part(builder_, TreeOfComponents());
  LoadUgComponentParts(*part, [](const auto&) { return UgComponentInstanceTable{Edge(76), Edge(77), {.id = 78}}; });

  const UgComponentInstance& merged = part->components->edge_ref_table.at(0);
  ASSERT_TRUE(merged.curve);
  EXPECT_EQ(merged.curve->Get<st_line>()->end_pnt.x, 77);
  EXPECT_THAT(std::tie(merged.colour, merged.font, merged.curve->header.layer), FieldsAre(9, 2, 40));
  EXPECT_THAT(merged.refs, ElementsAre(view.index()));

  const SheetCurveList& groups = part->components->modelCurveGroups;
  ASSERT_EQ(groups.curves.size(), 1u);
  EXPECT_EQ(groups.curves[0]->Get<st_line>()->end_pnt.x, 76);
  EXPECT_THAT(std::tie(groups.curves[0]->header.material_id, groups.placements[0]->scale, groups.occurrenceIds[0]),
              FieldsAre(1, 2, bolt.index()));

  const int32_t extra_object = part->class_tables[0].object_count();
  EXPECT_EQ(FindUgOccurrenceComponent(extra_object, 0).value().occurrence_id, bolt.index());
  EXPECT_FALSE(FindUgOccurrenceComponent(extra_object, view.index()));
}

// The same search as the reader's: the search folders first, names in any case, and no more than 501 folders.
TEST(ComponentFiles, AreLookedForInTheSearchFoldersAndThenBelowTheAssemblyButNotEverywhere) {
  const ScratchFolder folder;
  const ScopedConfig config;
  const auto library_bolt = folder.Write("library/bolt.prt", "x");
  const auto nut = folder.Write("library/metric/NUT.prt", "x");
  folder.Write("job/parts/bolt.prt", "x");
  folder.Write("job/z/washer.prt", "x");  // Behind 510 folders.
  for (int i = 1000; i < 1510; ++i) std::filesystem::create_directories(folder / "job" / std::to_string(i));
  const auto pin = folder.Write("job/1003/pin.prt", "x");
  config->directories = {platform::NarrowText(library_bolt.parent_path())};

  UgComponentFileLocator locator(folder.Write("job/top.prt", "x"));
  EXPECT_EQ(locator.Locate(library_bolt), library_bolt);
  EXPECT_EQ(locator.Locate("gone/bolt.prt"), library_bolt);
  EXPECT_TRUE(std::filesystem::equivalent(locator.Locate("gone/nut.prt"), nut));  // Windows keeps the case asked for.
  EXPECT_EQ(locator.Locate("gone/pin.prt"), pin);
  EXPECT_EQ(locator.Locate("gone/washer.prt"), "gone/washer.prt");
}

// Each start of the search has a bound of its own, so that a library of more folders than that hides nothing below the
// assembly; and a folder that the search reaches again, through a link, is walked once.
TEST(ComponentFiles, NoStartOfTheSearchUsesUpTheBoundOfAnother) {
  const ScratchFolder library;
  const ScratchFolder folder;
  const ScopedConfig config;
  for (int i = 1000; i < 1600; ++i) std::filesystem::create_directories(library / std::to_string(i));
  config->directories = {platform::NarrowText(library.path())};
  const auto pin = folder.Write("job/parts/pin.prt", "x");
  const auto assembly = folder.Write("job/top.prt", "x");
  EXPECT_EQ(UgComponentFileLocator(assembly).Locate("gone/pin.prt"), pin);
  EXPECT_EQ(CollectSearchFolders(assembly).size(), 1 + 500 + 2U);

  // Three links to one folder of 200, which come before the component's folder.
  for (int i = 0; i < 200; ++i) std::filesystem::create_directories(folder / "job/many" / std::to_string(i));
  std::error_code links_may_be_unsupported;
  for (const char* link : {"a", "b", "c"}) {
    std::filesystem::create_directory_symlink(folder / "job/many", folder / "job" / link, links_may_be_unsupported);
  }
  const auto washer = folder.Write("job/z/washer.prt", "x");
  EXPECT_EQ(UgComponentFileLocator(assembly).Locate("gone/washer.prt"), washer);
  if (!links_may_be_unsupported) {
    EXPECT_EQ(CollectSearchFolders(assembly).size(), 1 + 500 + 204U);
  }
}

// A configured folder that cannot be searched is said once in a run, and a component that the search did not find
// where it stopped at its bound is said to be so, with the folder where it stopped. Run as root, a folder that may not
// be read is read all the same: a file and a path that is not there stand for it.
TEST(ComponentFiles, SayWhichFolderCannotBeSearchedAndWhereTheSearchStopped) {
  const ScratchFolder library;
  const ScratchFolder folder;
  const ScopedConfig config;
  const CapturedReports reports;
  for (int i = 1000; i < 1600; ++i) std::filesystem::create_directories(library / std::to_string(i));
  library.Write("1550/pin.prt", "x");
  const auto notes = folder.Write("notes.txt", "x");
  const auto assembly = folder.Write("job/top.prt", "x");
  const auto locate_all = [&assembly](const std::vector<const char*>& names) {
    const KeptUgComponentFiles kept;
    for (const char* name : names) {
      const std::filesystem::path file = LocateUgComponentFile(assembly, name);
      EXPECT_EQ(file, assembly.parent_path() / name);
      ReportMissingUgComponent(file);
    }
  };
  config->directories = {platform::NarrowText(folder / "gone"), platform::NarrowText(notes),
                         platform::NarrowText(library.path())};
  locate_all({"pin.prt", "nut.prt", "pin.prt"});
  config->directories.clear();
  locate_all({"washer.prt"});

  const std::string report = reports.ReadReport();
  const auto count = [&report](const std::string& text) {
    std::size_t found = 0;
    for (std::size_t at = report.find(text); at != std::string::npos; at = report.find(text, at + 1)) ++found;
    return found;
  };
  const std::string stopped = ", and is left out; the search went through no more than 501 folders in and below \"" +
                              platform::NarrowText(library.path()) + "\", and stopped there.";
  EXPECT_EQ(count("The search folder \"" + platform::NarrowText(folder / "gone") +
                  "\" is not there; no component is looked for in it."),
            1U);
  EXPECT_EQ(count("The search folder \"" + platform::NarrowText(notes) +
                  "\" is a file, not a folder; no component is looked for in it."),
            1U);
  EXPECT_EQ(count("The component pin.prt was not found" + stopped), 1U);
  EXPECT_EQ(count("The component nut.prt was not found" + stopped), 1U);
  EXPECT_EQ(count("The component washer.prt was not found, and is left out.\n"), 1U);
  EXPECT_EQ(count("WARNING"), 5U) << report;
}

// Where an earlier run's search stopped at its bound tells nothing of a later run, which searches less.
TEST(ComponentFiles, ASearchThatStoppedIsForgottenByTheNextRun) {
  const ScratchFolder library;
  const ScratchFolder folder;
  const ScopedConfig config;
  const CapturedReports reports;
  for (int i = 1000; i < 1600; ++i) std::filesystem::create_directories(library / std::to_string(i));
  const auto assembly = folder.Write("job/top.prt", "x");
  const auto run = [&assembly] {
    const KeptUgComponentFiles kept;
    ReportMissingUgComponent(LocateUgComponentFile(assembly, "nut.prt"));
  };
  config->directories = {platform::NarrowText(library.path())};
  run();
  config->directories.clear();
  run();
  EXPECT_THAT(reports.ReadReport(), testing::HasSubstr("The component nut.prt was not found, and is left out.\n"));
}

// A part that is read under settings of its own, as for the list of its components, leaves the search of a conversion
// as it was.
TEST(ComponentFiles, ASearchUnderOtherSettingsIsASearchOfItsOwn) {
  const ScratchFolder library;
  const ScratchFolder folder;
  const ScopedConfig config;
  const auto pin = library.Write("pin.prt", "x");
  const auto assembly = folder.Write("job/top.prt", "x");
  const KeptUgComponentFiles kept;
  EXPECT_EQ(LocateUgComponentFile(assembly, "pin.prt"), folder / "job/pin.prt");
  config->directories = {platform::NarrowText(library.path())};
  EXPECT_EQ(LocateUgComponentFile(assembly, "pin.prt"), pin);
}

// A component that stores no file is not taken for the folder of the part that holds it, which exists.
TEST(ComponentFiles, APathWithoutAFileNameNamesNoComponent) {
  const ScratchFolder folder;
  const ScopedConfig config;
  const auto assembly = folder.Write("job/top.prt", "x");
  for (const std::filesystem::path& stored : {std::filesystem::path(), std::filesystem::path("parts/")}) {
    EXPECT_EQ(LocateUgComponentFile(assembly, stored), stored) << stored;
    const KeptUgComponentFiles kept;
    EXPECT_EQ(LocateUgComponentFile(assembly, stored), stored) << stored;
  }
}

// A file is told from another by what the system knows it by, not by the spelling of its path.
TEST(ComponentFiles, OneFileHasOneIdentityWhateverItsPathIsCalled) {
  const ScratchFolder folder;
  const auto pin = folder.Write("job/Pin.prt", "x");
  const auto nut = folder.Write("job/nut.prt", "x");
  EXPECT_EQ(IdentityOfFile(pin), IdentityOfFile(folder / "job/../job/Pin.prt"));
  EXPECT_NE(IdentityOfFile(pin), IdentityOfFile(nut));
  if (std::filesystem::exists(folder / "job/PIN.PRT")) {
    EXPECT_EQ(IdentityOfFile(pin), IdentityOfFile(folder / "job/PIN.PRT"));
  }
  std::error_code links_may_be_unsupported;
  std::filesystem::create_hard_link(pin, folder / "job/linked.prt", links_may_be_unsupported);
  if (!links_may_be_unsupported) {
    EXPECT_EQ(IdentityOfFile(pin), IdentityOfFile(folder / "job/linked.prt"));
  }
  EXPECT_NE(IdentityOfFile(folder / "job/gone.prt"), IdentityOfFile(folder / "job/lost.prt"));
  EXPECT_EQ(IdentityOfFile(folder / "job/gone.prt"), IdentityOfFile(folder / "job/gone.prt"));
}

// The walk goes no further than the folder that holds the file: one after it is read only when a later search goes on
// to it, and then as it is by that time.
TEST(ComponentFiles, TheWalkStopsAtTheFirstFolderThatHoldsTheFile) {
  const ScratchFolder folder;
  const KeptFolderListings conversion;
  const auto pin = folder.Write("job/a/pin.prt", "x");
  std::filesystem::create_directories(folder / "job/b");
  UgComponentFileLocator locator(folder.Write("job/top.prt", "x"));

  EXPECT_EQ(locator.Locate("gone/pin.prt"), pin);
  const auto washer = folder.Write("job/b/c/washer.prt", "x");
  EXPECT_EQ(locator.Locate("gone/washer.prt"), washer);
}

// A name beside the assembly in another case counts: of several, the last in text order, as a listing gives them.
TEST(ComponentFiles, BesideTheAssemblyTheExactNameComesFirstThenAnyCase) {
  const ScratchFolder folder;
  const auto assembly = folder.Write("job/top.prt", "x");
  const auto bolt = folder.Write("job/bolt.prt", "x");
  folder.Write("job/BOLT.prt", "x");
  folder.Write("job/NUT.prt", "x");
  const auto nut = folder.Write("job/Nut.prt", "x");
  const auto stored_pin = folder.Write("old/pin.prt", "x");
  const bool case_counts = !std::filesystem::equivalent(nut, folder / "job/NUT.prt");

  const KeptFolderListings conversion;
  EXPECT_EQ(FindUgComponentFile(assembly, "old/bolt.prt"), bolt);
  EXPECT_EQ(FindUgComponentFile(assembly, "old/BOLT.PRT"), case_counts ? bolt : folder / "job/BOLT.PRT");
  EXPECT_TRUE(std::filesystem::equivalent(FindUgComponentFile(assembly, "old/nut.prt"), nut));
  if (case_counts) {
    EXPECT_EQ(FindUgComponentFile(assembly, "old/nut.prt"), nut);
  }
  EXPECT_EQ(FindUgComponentFile(assembly, stored_pin), stored_pin);
  EXPECT_EQ(FindUgComponentFile(assembly, "old/washer.prt"), folder / "job/washer.prt");
}

}  // namespace
}  // namespace ostrel::test
