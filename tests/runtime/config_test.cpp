/*
 * Feeds short configuration texts to the reader and checks the values that arrive in the
 * configuration record. Most tests go through ScopedConfig and look at the record through it,
 * while one fills a record of its own with ReadAllConfigSections and another checks a file on
 * disk. ValueOf and ValuesAfterReading print the fields behind the keys that ConfigSections lists,
 * so the tests built on them cover a new key without being changed.
 */
#include <gmock/gmock.h>

#include <random>

#include "runtime/config_file.h"
#include "runtime/config_keys.h"
#include "support/locations.h"
#include "support/runtime_scopes.h"

namespace ostrel {
namespace {

using test::ScopedConfig;
using ::testing::ElementsAre;
using ::testing::FieldsAre;

// The key hands out a pointer to its field in the given record, as a variant over the field types.
// PrintToString puts strings in quotes, which the expected texts have to repeat.
std::string ValueOf(const ConfigKey& key, ConverterConfig& config) {
  return std::visit([](const auto* field) { return ::testing::PrintToString(*field); }, key.field(config));
}

std::vector<std::string> ValuesAfterReading(std::string_view text) {
  const ScopedConfig config(text);
  std::vector<std::string> values;
  for (const ConfigSection& section : ConfigSections()) {
    for (const ConfigKey& key : section.keys) values.push_back(ValueOf(key, *GetCurrentConfig()));
  }
  return values;
}

TEST(Config, EveryKeyIsReadIntoAFieldOfItsKind) {
  for (const ConfigSection& section : ConfigSections()) {
    for (const ConfigKey& key : section.keys) {
      ConverterConfig config;
      // The value 77.5 tells the kinds apart: text keeps it as written, a real reads it whole, and
      // the other kinds stop at the point and give 77.
      ReadAllConfigSections(std::string(section.heading) + "\n" + std::string(key.name) + "=77.5\n", config);
      const bool is_text = key.kind == ConfigValueKind::Text || key.kind == ConfigValueKind::String;
      EXPECT_EQ(ValueOf(key, config), is_text                             ? "\"77.5\""
                                      : key.kind == ConfigValueKind::Real ? "77.5"
                                                                          : "77")
          << section.heading << key.name;
    }
  }
}

TEST(Config, FollowsTheLineSyntax) {
  // A result of 10 means that the setting was not taken, 0 that it was taken without a readable
  // number, as with the unquoted blank before the 4. The last of two settings wins, and its number
  // ends at the x. The value 200 wraps in a signed byte to 200 - 256 = -56.
  const std::pair<const char*, int> cases[] = {
      {"[TOLERANCE]\r\nNB_DECIMALE=4", 4},              // no line break at the end
      {"\xEF\xBB\xBF[TOLERANCE]\nNB_DECIMALE=4\n", 4},  // a byte-order mark first
      {"[TOLERANCE] note\n;NB_DECIMALE=4\n#NB_DECIMALE=5\n", 10},
      {"[TOLERANCE]\nNB_DECIMALE= 4\n", 0},
      {"[TOLERANCE]\nNB_DECIMALE=\" 4\"\n", 4},
      {"[TOLERANCE]\nNB_DECIMALE =4\n", 10},
      {"[TOLERANCE]\nNB_DECIMALE\n", 0},
      {"[TOLERANCE]\nNB_DECIMALE=3\nNB_DECIMALE=4x;5\n", 4},
      {"[TOLERANCE]\nNB_DECIMALE=200\n", -56},
      {"[TOLERANCE]\n[TOLERANCE]\nNB_DECIMALE=4\n", 10},
      {"[tolerance]\nNB_DECIMALE=4\n", 10},
  };
  for (const auto& [text, decimals] : cases) EXPECT_EQ(ScopedConfig(text)->tolerance.nb_decimale, decimals) << text;
}

TEST(Config, ReadsTheSpecialForms) {
  const ScopedConfig config(
      "[PRO CONF]\nREADTOPO=2\n[ACIS CONF]\nREADTOPO=1\nUNITE=0123456789abcdef\n"
      "[ECRITURE DXF]\nMAX_COULEUR=2\n255,0,0=1\n# note\n0, 9;3=5\nVERSION=14\n"
      "[FILTRAGE LAYER]\n100, 102, # one, two\n-3,\n130\n[FILTRAGE ENTITE]\n\n"
      "[CADDS CONF]\nCOLOR_TABLE_PATH=a b%c\n[MODIFICATION D'ATTRIBUT]\nDRUNEL=0\nYIV=1\n"
      "[CATIA CONF]\n[CORRES COULEUR CATIA]\n5,-6,7\n[CATIAV5 CONF]\nNB_FOLDER_SEARCH=1\nX=Y\nDUMP_FDT=1\n"
      "[FILE CONF]\nDIRECTORY NAME=early\nNB=1\nDIRECTORY NAME=\"a b\"\nDIRECTORY NAME=c\nDIRECTORY NAME=c\n");
  // The 2 comes from [PRO CONF]; the later 1 under [ACIS CONF] does not replace it.
  EXPECT_EQ(config->acis.readtopo, 2);
  // The text is cut to eleven characters.
  EXPECT_EQ(config->acis.unite, "0123456789a");
  // The note between the colour lines takes up no entry. In the second line the semicolon ends the
  // reading, so the 3 and the 5 are lost and stay 0.
  EXPECT_THAT(config->dxf.colour_map, ElementsAre(FieldsAre(255, 0, 0, 1), FieldsAre(0, 9, 0, 0)));
  EXPECT_EQ(config->dxf.version, 14);
  // The list runs over three lines, what follows the # adds nothing, and 130 wraps to 130 - 256 =
  // -126.
  EXPECT_THAT(config->layer_filter, ElementsAre(100, 102, -3, -126));
  EXPECT_TRUE(config->entity_filter.empty());
  EXPECT_EQ(config->cadds.color_table_path, "a b%c");
  EXPECT_EQ(config->attribute.drunel, 2);
  // The sign of -6 is dropped, and the eighth entry is 1 although the text gives only three
  // numbers.
  EXPECT_THAT(std::span(config->catia.colours).first(8), ElementsAre(5, 6, 7, 0, 0, 0, 0, 1));
  // The count of 1 makes the next line a folder pair; the line after that is read as a setting
  // again.
  EXPECT_THAT(config->catia_v5.folders, ElementsAre(FieldsAre("X", "Y")));
  EXPECT_EQ(config->catia_v5.dump_fdt, 1);
  // The name given before NB is not kept, a repeated one is kept once, and NB=1 does not limit the
  // list to one.
  EXPECT_THAT(config->directories, ElementsAre("a b", "c"));
}

TEST(Config, CountsAreNotCutToAByteAndSomeOptionsAreForced) {
  const ScopedConfig config(
      "[TRANSFORMATION ENTITES]\nDISCRETISATION=200\nBASE_DISCRETISATION=1\nEXPLOSE_GROUP=1\n"
      "[ECRITURE DXF]\nMAINTIEN=0\nMAX_COULEUR=2000000000\n");
  // Unlike the number of decimals, 200 does not wrap here. The base value of 1 is raised to 2, and
  // two billion colours are held to 65536 entries.
  EXPECT_EQ(config->transformation.discretisation, 200);
  EXPECT_EQ(config->transformation.base_discretisation, 2);
  EXPECT_EQ(config->dxf.colour_map.size(), 65536U);
  EXPECT_EQ(config->transformation.explose_group, 0);
  EXPECT_EQ(config->dxf.maintien, 1);
  EXPECT_EQ(config->domain.courbe_lim_3d, 1);
}

TEST(Config, JunkLongLinesAndTheExampleGiveTheDefaults) {
  // The fixed seed gives the same junk on each run, so a failure can be repeated.
  std::mt19937 random(1);
  std::string junk(1 << 18, 0);
  for (char& byte : junk) byte = static_cast<char>(random());
  const std::string long_lines = "[UG CONF]\n" + std::string(1 << 20, 'K') + "=" + std::string(1 << 20, '9');
  const std::string example = test::FileText(test::SourceFolder() / "examples" / "ostrel.ini");
  // An empty example would give the defaults as well and prove nothing.
  ASSERT_FALSE(example.empty());
  for (const std::string& text : {junk, long_lines, example})
    EXPECT_EQ(ValuesAfterReading(text), ValuesAfterReading(""));
}

TEST(Config, ACheckedFileLeavesNoRecordCurrent) {
  const std::int64_t blocks = GetAllocationCounts().live();
  CheckConfigurationFile(test::ScratchFolder().Write("a.ini", "[ECRITURE DXF]\nVERSION=9\n"));
  EXPECT_EQ(GetCurrentConfig(), nullptr);
  // With no record current, the options show 15 and not the 9 of the checked file. The live count
  // taken before the check must then be reached again, so the check has to release what it
  // allocated.
  EXPECT_EQ(CurrentOptions().dxf.version, 15);
  EXPECT_EQ(GetAllocationCounts().live(), blocks);
}

}  // namespace
}  // namespace ostrel
