// The life of the configuration record.
#include "runtime/config.h"

#include <utility>

#include "runtime/config_keys.h"

namespace ostrel {
namespace {

std::shared_ptr<ConverterConfig>& CurrentSlot() {
  static std::shared_ptr<ConverterConfig> current;
  return current;
}

void SetDefault(const ConfigKey& key, ConverterConfig& config) {
  // A key without a number leaves its field as it is, even when it has a default text.
  if (!key.number) return;
  const ConfigField field = key.field(config);
  if (int* const* integer = std::get_if<int*>(&field)) **integer = static_cast<int>(*key.number);
  if (double* const* real = std::get_if<double*>(&field)) **real = *key.number;
  if (std::string* const* text = std::get_if<std::string*>(&field)) **text = key.text;
}

// The seven basic colours, then bands of fifteen shades of each, then the two ranges that take a fixed colour.
int DefaultCatiaColour(int index) {
  if (index <= 6) return index;
  // Integer division: 7 to 20 give 1, 21 gives 2, and 96 to 110 give 7.
  if (index <= 110) return (index - 6) / 15 + 1;
  return index <= 116 ? 3 : 4;
}

}  // namespace

// make_unique goes through the class's own operator new, so the allocator counts the record;
// make_shared would put it in one block with the reference counts and bypass that operator.
std::shared_ptr<ConverterConfig> NewConverterConfig() { return std::make_unique<ConverterConfig>(); }

void SetConfigDefaults(ConverterConfig* config) {
  if (!config) config = CurrentSlot().get();
  if (!config) return;
  for (const ConfigSection& section : ConfigSections()) {
    for (const ConfigKey& key : section.keys) SetDefault(key, *config);
  }
  config->entity_filter.clear();
  config->layer_filter.clear();
  config->entity_number_filter.clear();
  config->dxf.colour_map.clear();
  // Comes after the loop, so that the axis name ends empty whatever default its key may have.
  ReleaseConfigTexts(*config);
  for (int index = 0; int& colour : config->catia.colours) colour = DefaultCatiaColour(index++);
}

void ReleaseConfigTexts(ConverterConfig& config) {
  config.general.axis_name.clear();
  config.directories.clear();
}

// The reference is to the slot itself and follows later changes; copy the pointer to hold on to a
// record.
const std::shared_ptr<ConverterConfig>& GetCurrentConfig() { return CurrentSlot(); }

const ConverterConfig& CurrentOptions() {
  // This reference lasts only as long as the record, which SetCurrentConfig may release.
  if (CurrentSlot()) return *CurrentSlot();
  static const ConverterConfig defaults = [] {
    ConverterConfig config;
    SetConfigDefaults(&config);
    return config;
  }();
  return defaults;
}

void SetCurrentConfig(std::shared_ptr<ConverterConfig> config) { CurrentSlot() = std::move(config); }

std::vector<Zel_SmartPtr<Zel_Object>>& ConfigObjectList() {
  static std::vector<Zel_SmartPtr<Zel_Object>> objects;
  return objects;
}

}  // namespace ostrel
