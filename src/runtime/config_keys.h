// The table that describes the configuration file: its sections, their keys, and the field that each key sets.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/config.h"

namespace ostrel {

enum class ConfigValueKind {
  Byte,         // the low 8 bits of an integer
  Small,        // an integer cut to -128..127 likewise
  Int,          // an integer in full
  SampleCount,  // an integer, held within what a curve can be sampled with
  ColourCount,  // the number of colour map lines that follow
  Real,
  SmallReal,  // a Small, kept as a real
  Text,       // cut to the key's width
  String,     // a text of any length
};

using ConfigField = std::variant<int*, double*, std::string*>;

struct ConfigKey {
  std::string_view name;
  ConfigValueKind kind;
  ConfigField (*field)(ConverterConfig&);
  std::optional<double> number = 0;  // the default of a number
  std::string_view text;             // the default of a text
  std::size_t width = 0;             // of a Text, with its closing zero
};

enum class ConfigSectionForm {
  Keys,
  KeysToLineEnd,  // values may hold blanks
  Catia,          // keys, and then the colour correspondence from its own section
  EntityList,
  LayerList,
  EntityNumberList,
  Directories,
};

struct ConfigSection {
  std::string_view heading;
  ConfigSectionForm form;
  std::span<const ConfigKey> keys;
};

// In the order of reading: where keys of two sections share a field, the later section wins.
std::span<const ConfigSection> ConfigSections();

}  // namespace ostrel
