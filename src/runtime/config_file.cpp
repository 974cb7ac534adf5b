// The interpreter of the table of configuration keys, and the few lines that have a form of their own.
#include "runtime/config_file.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "runtime/config_keys.h"
#include "runtime/config_text.h"
#include "runtime/progress.h"
#include "util/byte_view.h"
#include "util/number_text.h"
#include "util/text.h"

namespace ostrel {
namespace {

// A curve needs its two ends, and no curve is sampled more finely than this.
constexpr int kFewestSamples = 2;
constexpr int kMostSamples = 5000;
constexpr int kMostMappedColours = 65536;
constexpr int kPresetBaseDiscretisation = 50;
constexpr std::size_t kCatiaBasicColours = 7;

// The number wraps into -128 to 127 and is not clamped: 127 stays 127, while 200 becomes -56.
int SmallValue(std::string_view text) { return static_cast<std::int8_t>(ReadLeadingInt(text).value); }

// Three kinds escape the narrow range of SmallValue. A sample count of 1 becomes 2 and one of 9000
// becomes 5000. A colour count of -4 becomes 0, so ReadColourMap can use the result as a size.
int IntegerValue(ConfigValueKind kind, std::string_view text) {
  const int value = ReadLeadingInt(text).value;
  switch (kind) {
    case ConfigValueKind::Int:
      return value;
    case ConfigValueKind::SampleCount:
      return std::clamp(value, kFewestSamples, kMostSamples);
    case ConfigValueKind::ColourCount:
      return std::clamp(value, 0, kMostMappedColours);
    default:
      return SmallValue(text);
  }
}

// The type of the pointer that the key's accessor returns picks the branch, and the kind only
// refines the reading inside it. A Text key of width 12 keeps at most 11 characters, while a
// String key keeps the whole value.
void Store(const ConfigKey& key, std::string_view value, ConverterConfig& config) {
  const ConfigField field = key.field(config);
  if (int* const* integer = std::get_if<int*>(&field)) {
    **integer = IntegerValue(key.kind, value);
  } else if (double* const* real = std::get_if<double*>(&field)) {
    **real = key.kind == ConfigValueKind::SmallReal ? SmallValue(value) : ReadLeadingReal(value).value;
  } else {
    *std::get<std::string*>(field) = key.kind == ConfigValueKind::Text ? value.substr(0, key.width - 1) : value;
  }
}

// "red,green,blue=index". From the first place that does not match on, the entry stays 0.
ColourMapEntry ScanColourLine(std::string_view line) {
  ColourMapEntry entry;
  const std::pair<int*, char> fields[] = {{&entry.red, ','}, {&entry.green, ','}, {&entry.blue, '='}, {&entry.aci, 0}};
  for (const auto& [field, separator] : fields) {
    const LeadingNumber<int> number = ReadLeadingInt(line);
    *field = number.value;
    if (number.length == 0 || !line.substr(number.length).starts_with(separator)) break;
    line.remove_prefix(number.length + 1);
  }
  return entry;
}

// Has to run straight after MAX_COULEUR is stored: the entries are the lines that follow that key,
// and the count is by then limited to 0 to 65536.
void ReadColourMap(ConfigText& text, DxfWritingOptions& options) {
  options.colour_map.clear();
  while (std::ssize(options.colour_map) < options.max_couleur) {
    const auto line = text.ReadConfigLine();
    if (!line) break;
    options.colour_map.push_back(ScanColourLine(*line));
  }
  // With a count of 16 and only ten lines left, six default entries are added, so the size of the
  // map equals max_couleur on return.
  options.colour_map.resize(options.max_couleur);
}

// A line that cannot be read still adds a default entry, so a count of 3 adds three entries. A
// count of 0 or less adds none.
void ReadFolderLines(ConfigText& text, int count, std::vector<ConfigFolderEntry>& folders) {
  for (int i = 0; i < count; ++i) {
    const ConfigKeyLine line = text.ReadConfigKeyValue().value_or(ConfigKeyLine());
    folders.push_back({std::string(line.key), std::string(line.value)});
  }
}

void ReadKeys(ConfigText& text, const ConfigSection& section, ConverterConfig& config) {
  const bool to_end = section.form == ConfigSectionForm::KeysToLineEnd;
  while (const auto line = to_end ? text.ReadConfigKeyValueToEnd() : text.ReadConfigKeyValue()) {
    // The folder lines are consumed here, since the loop would otherwise take them for keys.
    // NB_FOLDER_SEARCH has no row in the table, so the lookup below then skips it.
    if (section.heading == "[CATIAV5 CONF]" && line->key == "NB_FOLDER_SEARCH") {
      ReadFolderLines(text, SmallValue(line->value), config.catia_v5.folders);
    }
    const auto key = std::ranges::find(section.keys, line->key, &ConfigKey::name);
    if (key == section.keys.end()) continue;
    Store(*key, line->value, config);
    if (key->kind == ConfigValueKind::ColourCount) ReadColourMap(text, config.dxf);
    // YIV at 1 overrules a DRUNEL line above it, but a DRUNEL line further down replaces the 2
    // again.
    if (key->name == "YIV" && config.attribute.yiv == 1) config.attribute.drunel = 2;
  }
}

// This heading has no row in the table of sections, so it is looked for only once [CATIA CONF] has
// been found.
void ReadCatiaColourCorrespondence(ConfigText& text, CatiaColourTable& colours) {
  if (!text.FindConfigSection("[CORRES COULEUR CATIA]")) return;
  const auto line = text.ReadConfigKeyValue();
  if (!line) return;
  std::string numbers[kCatiaBasicColours];
  std::size_t place = 0;
  // The commas passed so far give the place, and only digits are kept: 4, 12,7 fills the first
  // three places with 4, 12 and 7. Digits beyond the seventh place are dropped.
  for (const char c : line->key) {
    place += c == ',';
    if (IsDigit(c) && place < kCatiaBasicColours) numbers[place] += c;
  }
  std::ranges::transform(numbers, colours.begin(), SmallValue);
}

// A section that is present replaces the list, even when it holds no items.
void ReadConfigIntList(ConfigText& text, std::vector<int>& list) {
  list.clear();
  for (const std::string& item : text.ReadConfigListItems()) list.push_back(SmallValue(item));
}

// The comparison is exact, and a repeated name keeps its first position.
void AppendConfigDirectory(std::string_view name, ConfigDirectoryList& directories) {
  if (std::ranges::count(directories, name) == 0) directories.emplace_back(name);
}

// Names count only behind a line NB with a positive value.
void ReadDirectories(ConfigText& text, ConfigDirectoryList& directories) {
  directories.clear();
  auto line = text.ReadConfigKeyValue();
  while (line && line->key != "NB") line = text.ReadConfigKeyValue();
  // The number only opens the gate and does not limit the names: NB=1 followed by three different
  // directories gives all three.
  if (!line || SmallValue(line->value) <= 0) return;
  while ((line = text.ReadConfigKeyValue())) {
    if (line->key == "DIRECTORY NAME") AppendConfigDirectory(line->value, directories);
  }
}

void ReadSection(ConfigText& text, const ConfigSection& section, ConverterConfig& config) {
  switch (section.form) {
    case ConfigSectionForm::Keys:
    case ConfigSectionForm::KeysToLineEnd:
      return ReadKeys(text, section, config);
    case ConfigSectionForm::Catia:
      ReadKeys(text, section, config);
      return ReadCatiaColourCorrespondence(text, config.catia.colours);
    case ConfigSectionForm::EntityList:
      return ReadConfigIntList(text, config.entity_filter);
    case ConfigSectionForm::LayerList:
      return ReadConfigIntList(text, config.layer_filter);
    case ConfigSectionForm::EntityNumberList:
      return ReadConfigIntList(text, config.entity_number_filter);
    case ConfigSectionForm::Directories:
      return ReadDirectories(text, config.directories);
  }
}

bool ReadFile(const std::filesystem::path& path, ConverterConfig& config) {
  const auto bytes = platform::ReadWholeFile(path);
  // The text is a view of bytes, so nothing may hold on to it after this function returns.
  if (bytes) ReadAllConfigSections(ByteView(*bytes).text(), config);
  return bytes.has_value();
}

// Runs after the file has been read, so the file cannot change the options set here.
void ForceOptions(ConverterConfig& config) {
  config.transformation.bonvatec_to_bspline = 1;
  config.transformation.explose_group = 0;
  config.transformation.keep_assembly = 0;
  config.ug.read_2d = 0;
  config.ug.read_3d = 1;
  config.suppression.vue = 0;
  config.dxf.maintien = 1;
  config.file_split.par_404 = 1;  // one file for each sheet
  int& trim_curves = config.domain.courbe_lim_3d;
  // Without topology, 0 and 2 become 1 and other values stay. Both keys default to 0, so an empty
  // file ends with 1.
  if (config.xmt.read_topo == 0 && (trim_curves == 0 || trim_curves == 2)) trim_curves = 1;
}

}  // namespace

void ReadAllConfigSections(std::string_view text, ConverterConfig& config) {
  ConfigText lines(text);
  // The order of the table, not that of the file, decides which section is applied last. That
  // matters where two sections write the same field.
  for (const ConfigSection& section : ConfigSections()) {
    if (lines.FindConfigSection(section.heading)) ReadSection(lines, section, config);
  }
}

void LoadConfigurationFile(const std::filesystem::path& path) {
  if (!GetCurrentConfig()) SetCurrentConfig(NewConverterConfig());
  ConverterConfig& config = *GetCurrentConfig();
  SetConfigDefaults(&config);
  // Replaces the table's default of 10. It stands before the reading so that a BASE_DISCRETISATION
  // line in the file still wins.
  config.transformation.base_discretisation = kPresetBaseDiscretisation;
  ReadFile(path, config);
  ForceOptions(config);
}

void CheckConfigurationFile(const std::filesystem::path& path) {
  SetCurrentConfig(NewConverterConfig());
  SetConfigDefaults(nullptr);
  if (ReadFile(path, *GetCurrentConfig())) {
    FreeCurrentConfig();
  } else {
    platform::ShowErrorBox(GetParentWindow(), "No config file selected.", "Fatal...");
  }
}

}  // namespace ostrel
