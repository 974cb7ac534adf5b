// Component trees: how they are made from records, counted, numbered, searched for and written.
#include "nx/reader/components/component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nx/reader/components/component_files.h"
#include "nx/reader/components/component_records.h"
#include "nx/reader/components/shared_models.h"
#include "nx/reader/components/xml_text.h"
#include "nx/records/appearance/user_colours.h"
#include "nx/records/components/component_files.h"
#include "support/runtime_scopes.h"
#include "support/scratch_folder.h"

namespace ostrel::test {
namespace {

using namespace ::testing;

// A node without children becomes a part and one with children an assembly, so the nesting of the
// calls alone sets the kinds that the counts and numbers below depend on.
ComponentPtr Node(const Zel_String& name, const std::vector<ComponentPtr>& children = {}) {
  ComponentPtr component = Zel_Component::Create();
  component->SetName(name);
  children.empty() ? component->SetPart() : component->SetAssembly();
  for (const ComponentPtr& child : children) component->AddChild(child);
  return component;
}

// The indices come in pre-order: a component's own first, then those of each child's whole subtree
// from left to right. The expected lists rely on this order.
std::vector<int> ModelIndices(const Zel_Component& component) {
  std::vector<int> indices{component.GetModelIndex()};
  for (const ComponentPtr& child : component.children()) {
    for (const int index : ModelIndices(*child)) indices.push_back(index);
  }
  return indices;
}

TEST(ComponentTree, IsMadeFromRecordsWithAChildForEachAssemblysOwnGeometry) {
  const ScopedConfig config;
  AddUgUserColour(6, {10, 20, 30, 255});
  ComponentInfo top{.data = {.fullPath = "top.prt", .key = 4, .active = false}};
  top.data.placement.SetOrigin({5, 0, 0});
  ComponentInfoData pin{.fullPath = "pin.prt", .configurationName = "MODEL ", .key = 9, .active = false};
  pin.attributes = {{"COUNT", 3}, {"NONE", {}}};
  pin.moreAttributes = {{"MASS", 1.5}};
  pin.colourSet = true;
  pin.colour = 6;
  top.children.push_back(std::make_unique<ComponentInfo>(ComponentInfo{.data = pin}));

  Zel_Component::ResetIdCounter();
  const ComponentPtr root = BuildComponentTreeFromRecords(top, true);
  // The colour table is freed before the tree is looked at, so the colour checked below must have
  // been taken into the component while the tree was built.
  FreeUgUserColours();
  root->SetId(Zel_Component::kRootId);
  // One child record gives two children: the pin first, then a part that carries the root's own
  // geometry. Index 2 is past the end and must give a null pointer.
  ASSERT_EQ(root->GetChildCount(), 2);
  EXPECT_FALSE(root->GetChild(2));
  // The root's record is inactive like the pin's, yet the root itself must stay shown.
  EXPECT_TRUE(root->IsAssembly() && root->IsShown());

  const ComponentBody& part = root->GetChild(0)->body();
  EXPECT_TRUE(part.Hidden && part.Suppressed && !part.Activated);
  // The blank that ends the name in the record is trimmed off.
  EXPECT_EQ(part.ConfigurationName, "MODEL");
  EXPECT_EQ(root->GetChild(0)->GetRecordKey(), 9);
  EXPECT_THAT(part.ColourSlot2, FieldsAre(FindKeyNumber({10, 20, 30, 255}), 10, 20, 30));
  std::vector<std::string> attributes;
  for (const auto& attribute : part.Attributes) {
    attributes.push_back((attribute->GetType() + ":" + attribute->GetTitle() + "=" + attribute->GetValue()).narrow());
  }
  EXPECT_THAT(attributes, ElementsAre("int:COUNT=3", ":NONE=", "double:MASS=1.500000"));

  // The root's own geometry has the root's Id too, and must not start the count anew.
  const ComponentPtr own = root->GetChild(1);
  // The origin at x = 5 stays with the root alone. Repeated here, it would move the geometry
  // twice, to x = 10.
  EXPECT_THAT(std::tuple(own->GetName(), own->GetId(), own->IsPart(), own->GetPlacement().IsIdentity()),
              FieldsAre("top.prt", 1, true, true));
  // The parts are a, the pin, the own geometry of top.prt and b, which makes 4. The assemblies are
  // all and top.prt, which makes 2.
  EXPECT_THAT(Node("all", {Node("a"), root, Node("b")})->CountParts(), FieldsAre(4, 2));
}

TEST(ComponentTree, RepeatedModelsShareTheirNumbersUnlessTheirChildrenDiffer) {
  const auto arm = [](const char* name) { return Node(name, {Node("pin.prt"), Node("nut.prt")}); };
  const ComponentPtr root = Node("top", {arm("c:/x/arm.prt"), arm("arm.prt"), arm("arm.prt"), arm("farm.prt")});
  // This colour is the single difference between the third arm and the two before it.
  root->GetChild(2)->GetChild(1)->SetColour({.index = 7});
  NumberModels(*root);

  // The second arm reuses 1, 2, 3 because the folder in a name does not count. The recoloured nut
  // needs a number of its own, 7, and so does the arm that holds it, 5, while its pin stays 2. The
  // name farm.prt merely ends like arm.prt and gets 8. The gaps at 4 and 6 are expected.
  EXPECT_THAT(ModelIndices(*root), ElementsAre(0, 1, 2, 3, 1, 2, 3, 5, 2, 7, 8, 2, 3));
  EXPECT_EQ(root->GetChild(1)->GetChild(1)->GetId(), root->GetChild(0)->GetChild(1)->GetId());
  EXPECT_FALSE(root->GetChild(1)->IsFlexible());
  EXPECT_TRUE(root->GetChild(2)->IsFlexible());
}

TEST(ComponentTree, ResolvingFindsMovedFilesAndSharesIds) {
  const ScratchFolder folder;
  folder.Write("x/y/pin.prt", "");
  const auto moved = [&folder](const char* reference) {
    const ComponentPtr pin = Node(Zel_String(folder / "pin.prt"));
    pin->body().ProductReference = reference;
    return pin;
  };
  // The first two references both end in x/y/pin.prt, which exists below the folder. For the
  // third, y/pin.prt does not exist there, so the component keeps the name it had.
  const ComponentPtr root = Node("top", {moved("D:\\w\\x\\y\\pin.prt"), moved("/x/y/pin.prt"), moved("D:\\y\\pin.prt"),
                                         moved("/x/y/pin.prt"), Node(""), Node("")});
  // Same file as the second child, but another configuration, which must be enough for a separate
  // Id.
  root->GetChild(3)->SetConfigurationName("MODEL");
  root->ResolveFiles();

  EXPECT_EQ(root->GetChild(0)->GetName().path(), folder / "x" / "y" / "pin.prt");
  EXPECT_EQ(root->GetChild(2)->GetName().path(), folder / "pin.prt");
  EXPECT_EQ(root->GetChild(2)->body().ParentComponent, root.get());
  std::set<int> ids;
  for (const ComponentPtr& child : root->children()) ids.insert(child->GetId());
  EXPECT_EQ(root->GetChild(1)->GetId(), root->GetChild(0)->GetId());
  // Six children with one shared pair leave five Ids, so the two nameless components must not be
  // taken for the same model.
  EXPECT_EQ(ids.size(), 5U);
}

TEST(ComponentTree, TheSearchFoldersComeBeforeTheAssemblysAndHaveAnEnd) {
  const ScratchFolder library;
  const ScratchFolder folder;
  const ScopedConfig config;
  config->directories = {library.path().string()};
  library.Write("deep/PIN.prt", "");
  // More folders than the search accepts, each with a pin.prt that would be found if the library
  // did not come first.
  for (int i = 0; i < 510; ++i) folder.Write(std::to_string(i) + "/pin.prt", "");

  // The library's two, and 501 of the assembly's.
  EXPECT_EQ(CollectSearchFolders(folder / "top.prt").size(), 2 + 501U);
  const auto locate = [&folder](const char* stored) {
    return LocateUgComponentFile(folder / "top.prt", Zel_String(stored).path());
  };
  // The files are compared by identity because the library spells the name in capitals, so the
  // path returned may differ in case.
  EXPECT_TRUE(std::filesystem::equivalent(locate("D:\\gone\\pin.prt"), library / "deep/PIN.prt"));
  // A file found nowhere still gets a path, the one beside the assembly.
  EXPECT_EQ(locate("D:\\gone\\nut.prt"), folder / "nut.prt");
}

TEST(ComponentTree, ListsEachSearchFolderOnceTheConfiguredOnesFirst) {
  const ScratchFolder first;
  const ScratchFolder second;
  const ScratchFolder folder;
  const ScopedConfig config;
  config->directories = {first.path().string(), second.path().string()};
  first.Write("a/pin.prt", "");
  second.Write("b/pin.prt", "");
  folder.Write("c/pin.prt", "");

  // Subfolders follow after both configured folders, not directly after their own parent. The
  // empty last element gives each path a trailing separator, without which the comparison would
  // fail.
  EXPECT_THAT(CollectSearchFolders(folder / "top.prt"),
              ElementsAre(first / "", second / "", first / "a/", second / "b/", folder / "", folder / "c/"));
}

TEST(AssemblyXml, NestsTheComponentsAndLetsNoNameBreakOut) {
  const ScratchFolder folder;
  Zel_Component::ResetIdCounter();
  // The name already looks escaped, so its ampersand must be escaped again. As element text it
  // keeps its double quote, while in the attribute the quote becomes an entity.
  const ComponentPtr part = Node(L"a&lt;<\"\u4e2d'.prt");
  // A quote in a title turns into an underscore, whereas the value is escaped.
  part->AddAttribute("string", "SI\"ZE", "2>1");
  part->SetUuid({{255, 0, 0, 0xFFFFFFFF}});
  part->SetSubType(ComponentSubType::Workspace);
  part->SetUnitInch();
  part->SetHidden();
  // The part was created first after the reset, so it has Id 0 and the root Id 1.
  const ComponentPtr root = Node("top", {part});
  ASSERT_TRUE(root->WriteXml(folder / "tree.xml"));
  EXPECT_FALSE(root->WriteXml(folder / "absent" / "tree.xml"));

  std::string text = FileText(folder / "tree.xml");
  // Carriage returns are dropped so that the expected text holds whichever line ending the
  // platform writes.
  std::erase(text, '\r');
  EXPECT_THAT(text, StartsWith(R"(<Zel_Assembly Name="top" FileRef="0" Id="1" Unit="MILLIMETER" Version="NULL" )"));
  EXPECT_THAT(
      text,
      EndsWith("Size=\"1\" ><Zel_Assembly Name=\"a&amp;lt;&lt;&quot;\xE4\xB8\xAD&apos;.prt\" "
               R"(FileRef="0" Id="0" Unit="INCH" Version="NULL" ConfigurationName="NULL" Attachment="NULL" )"
               R"(BodyAttachment="NULL" HelpName="NULL" IdFile="NULL" _DefaultIndex="0" _UUID="ff 0 0 ffffffff" )"
               R"(_ModelIndex="-1" ProductReference="NULL" InstanceName="NULL" Hidden="TRUE" Suppressed="FALSE" )"
               R"(Flexible="FALSE" Activated="TRUE" Type="PART" SubType="CatiaV4 WORKSPACE" Matrix="{1.000000 )"
               "0.000000 0.000000 0.000000 1.000000 0.000000 0.000000 0.000000 1.000000 0.000000 0.000000 0.000000 "
               R"(1.000000 }" Attribute_0="string SI_ZE 2&gt;1" Size="0" >)"
               "\"a&amp;lt;&lt;\"\xE4\xB8\xAD&apos;.prt\"</Zel_Assembly>\n</Zel_Assembly>\n"));
}

TEST(AssemblyXml, Utf8KeepsCharactersWhole) {
  const std::string clef = "\xF0\x9D\x84\x9E";
  EXPECT_EQ(EncodeUtf8(L"\U0001D11E"), clef);
  // Half a surrogate pair becomes U+FFFD, and the letter after it must survive.
  EXPECT_EQ(EncodeUtf8(std::wstring{static_cast<wchar_t>(0xD834), L'a'}), "\xEF\xBF\xBD\x61");
  EXPECT_THAT(DecodeUtf8("a" + clef), FieldsAre(L"a\U0001D11E", true, true));
  // The last field turns false when the input stops inside a character, but the text before the
  // cut is kept. Empty input is valid and has just the middle field false.
  EXPECT_THAT(DecodeUtf8("a" + clef.substr(0, 3)), FieldsAre(L"a", true, false));
  EXPECT_THAT(DecodeUtf8(""), FieldsAre(L"", false, true));
}

}  // namespace
}  // namespace ostrel::test
