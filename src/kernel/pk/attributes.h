// Attributes of bodies and their topology, and their definitions. A session knows the system definitions for colour and
// name, those that came with received attributes, and those that were created in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/pk/types.h"

namespace ostrel {

inline constexpr std::string_view kPkColourAttribute = "SDL/TYSA_COLOUR";  // Three reals from 0 to 1.
inline constexpr std::string_view kPkNameAttribute = "SDL/TYSA_NAME";      // One string.

// Received definitions also have types up to 5910, whose values no call answers.
enum PK_ATTRIB_field_t : std::int32_t {
  PK_ATTRIB_field_integer_c = 5901,
  PK_ATTRIB_field_real_c = 5902,
  PK_ATTRIB_field_string_c = 5903,
};

struct PK_ATTDEF_sf_t {
  std::string name;
  std::vector<PK_CLASS_t> owner_types;  // Empty: any.
  std::vector<PK_ATTRIB_field_t> field_types;
};

// Null, and no error, when there is none of that name.
PkResult<PK_ENTITY_t> PK_ATTDEF_find(std::string_view name);
// PK_ERROR_existing_attr_type when the name is taken.
PkResult<PK_ENTITY_t> PK_ATTDEF_create(const PK_ATTDEF_sf_t& definition);
PkResult<PK_ATTDEF_sf_t> PK_ATTDEF_ask(PK_ENTITY_t attdef);

// Those of one definition, or all of them for a null one; the oldest first.
PkResult<PkTags> PK_ENTITY_ask_attribs(PK_ENTITY_t entity, PK_ENTITY_t attdef);

PkResult<PK_ENTITY_t> PK_ATTRIB_create_empty(PK_ENTITY_t entity, PK_ENTITY_t attdef);
PkResult<PK_ENTITY_t> PK_ATTRIB_ask_attdef(PK_ENTITY_t attrib);

// These answer PK_ERROR_bad_field for a field that does not exist or is of another type.
PkResult<PkArray<std::int32_t>> PK_ATTRIB_ask_ints(PK_ENTITY_t attrib, std::size_t field);
PkResult<PkArray<double>> PK_ATTRIB_ask_doubles(PK_ENTITY_t attrib, std::size_t field);
PkResult<std::string> PK_ATTRIB_ask_string(PK_ENTITY_t attrib, std::size_t field);
PK_ERROR_code_t PK_ATTRIB_set_ints(PK_ENTITY_t attrib, std::size_t field, std::span<const std::int32_t> values);
PK_ERROR_code_t PK_ATTRIB_set_doubles(PK_ENTITY_t attrib, std::size_t field, std::span<const double> values);
PK_ERROR_code_t PK_ATTRIB_set_string(PK_ENTITY_t attrib, std::size_t field, std::string_view text);

}  // namespace ostrel
